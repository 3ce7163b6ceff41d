// One address held as a chain of register items, filled from a region's local address database
// or from the federal address service.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QJsonDocument;
class QWidget;

namespace zemdesk {

namespace db {
class TConnection;
}
namespace net {
class THttpClient;
}

// One item of an address: an object of one register level. Id 0 means the level is empty.
struct TFiasItem {
  int32_t Id = 0;
  std::string Guid;
  std::string Kladr;
  std::string ItemName;
  std::string ItemType;
  std::string BuildNum;
  std::string BuildType;
  std::string StructNum;
  std::string StructType;
  std::string Oktmo;
  std::string Okato;
  std::string Postal;
};

inline constexpr int kFiasLevels = 17;

class TFias {
 public:
  // The program folder ends in a backslash. The client belongs to the caller and must outlive
  // this object; the region database is opened by FiasConnect.
  TFias(std::string appPath, net::THttpClient* http);

  // Opens the database of one region ("КЛАДР\ФИАС_<code>.mdb" of the program folder); reports a
  // missing or broken file in a box and returns false.
  bool FiasConnect(std::string_view regId);
  // The open region database (null before the first successful FiasConnect).
  const std::shared_ptr<db::TConnection>& ConFias() const { return conFias_; }
  void CloseFias() { conFias_.reset(); }

  // 1 administrative division, 2 (or anything else) municipal division.
  uint8_t AddressType = 0;

  void SetValue(int level, const TFiasItem& item, bool isClearChild);
  void ClearItems(int level);
  void ClearItem(int level);
  const TFiasItem& Item(int level) const { return items_.at(level - 1); }

  int32_t GetId(int level) const { return Item(level).Id; }
  int32_t GetParentId(int& level) const;
  std::string GetGuid(int& level) const;
  std::string GetPostal(int level) const;
  std::string GetKladr(int level) const;
  std::string GetOktmo(int level) const;
  std::string GetOkato(int level) const;

  int32_t GetIdByGuid(std::string_view guid, int& level) const;
  bool SetAddrByIdLocal(int32_t id, int level, bool isBuildParent, bool isClearChild);
  bool SetAddrByGuidLocal(std::string_view guid);
  bool SetAddrByIdInet(int32_t id);

  // Opens the search window scaled by ws percent; the identifier of the chosen object when it
  // was closed with "Выбрать" (the object is then already loaded), else 0.
  int32_t OpenSearch(QWidget* owner, int ws);

  std::string HierarchyTable() const;
  std::string GetSql(int level) const;
  static std::string GetSqlById(int level);
  static std::string GetSqlParent(int level);
  // Identifier and level of the object of a GUID in any of the six object tables; the GUID is
  // the parameter ":Guid".
  static std::string GuidQuery();

  // The base address of the address service, to which the request paths are appended.
  void SetServiceUrl(std::string url) { serviceUrl_ = std::move(url); }
  const std::string& ServiceUrl() const { return serviceUrl_; }
  net::THttpClient* Http() const { return http_; }

 private:
  std::string FirstUpwards(int level, std::string TFiasItem::*field) const;

  net::THttpClient* http_;
  std::shared_ptr<db::TConnection> conFias_;
  std::string appPath_;
  std::array<TFiasItem, kFiasLevels> items_{};
  std::string serviceUrl_;
};

// The box of a failed call of the address service, with the failure's text.
void ShowServiceError(const std::string& error);

// GET of a request path of the address service: true with the trimmed reply, false after the
// failure was shown.
bool ServiceGet(const TFias& fias, const std::string& path, std::string& reply);
// The reply parsed as JSON; false after "no JSON" was shown with the reply text.
bool ParseServiceJson(const std::string& reply, QJsonDocument& doc);

// The parsed reply of "GetAddressItemById" turned into items by level; false when the reply
// holds no address (the reason in the error text). Throws nothing: the reply is outside input.
bool ParseAddressItemReply(const QJsonDocument& doc, TFias& fias, std::string& error);

}  // namespace zemdesk
