// The parcel scheme's exchange document "SchemaParcels": the scheme of the new parcels on the
// cadastral plan of territory, built element by element from the GIS layers of the parcels
// ("Участки", "Участки_связи", "Участки_точки") and the project database. There is no typed
// binding for it: the register's schema is small and the element order is the writer's own.
//
// Field checks clear the caller's check flag and show their message in the "Ошибка" box; the
// writing goes on, so the file is always complete enough to look at.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"
#include "_common/packaging.h"
#include "_common/stored_values.h"
#include "platform/xml/xml_document.h"

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
}  // namespace db

namespace exchange {

// What the scheme's document element says about the approving document (the title row's
// "СКПТ_*" columns); an unset date stands for a missing one.
struct TSchemeDocument {
  std::string name, number, author;
  TStoredDate date;
};

class TSchemeParcelsWriter {
 public:
  // The document gets its root "SchemaParcels". Attachments go to imgPath (the package folder
  // and the attachment subfolder, ending with "\"); their names in the file begin with
  // appliedFilesDir ("AppliedFiles\" or empty).
  TSchemeParcelsWriter(TMapInfo& MI, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr,
                       bool& CheckOK, TSignFiles& signFiles, std::string imgPath, std::string appliedFilesDir);

  xml::TXmlDocument xml;

  void WriteEDocument(std::string_view version, std::string_view guid);
  // The register knows three forming methods; the boundary plan's kinds map onto them.
  void WriteFormingMethod(int32_t method);
  void WriteSchemeDocument(const TSchemeDocument& document);
  // The parcels being formed; a parcel whose number is no new designation is named in a warning
  // and left out, since the register cannot take it.
  void WriteNewParcels();
  // The systems of qCS (the project's "CoordSystems") that some object of "Участки" uses.
  void WriteCoordSystems(db::TDataSet& qCS);
  // Saves every stored attachment of the scheme and names it in the file.
  void WriteAppliedFiles();

  // The register's code for the boundary plan's kind of work, 0 when it has none.
  static int32_t FormingMethodCode(int32_t method);

 private:
  // Every text and attribute value goes through these two: a value with a character XML 1.0
  // forbids fails the export, naming the field, rather than being left out by the XML tree.
  xml::TXmlNode Add(xml::TXmlNode parent, std::string_view name, std::string_view text = {});
  void Attr(xml::TXmlNode node, std::string_view name, std::string_view value);
  void Fail(const std::string& message);
  void WriteNewParcel(xml::TXmlNode parcels, bool named);
  void WriteSchemeArea(xml::TXmlNode parcel, const std::string& area);
  void WriteEntitySpatial(xml::TXmlNode parcel, std::string_view contours);
  void WriteSpatialElements(xml::TXmlNode entity, const std::string& contourId);
  void WriteSpelementUnit(xml::TXmlNode element);
  void WriteNewOrdinate(xml::TXmlNode unit, const std::string& x, const std::string& y, int32_t number);
  bool WriteUtilization(xml::TXmlNode parcel, const std::string& utilizationId);
  bool WriteCategory(xml::TXmlNode parcel, const db::TDataSet& info);
  void WriteTerritorialZone(xml::TXmlNode parcel, const std::string& number, const std::string& designation,
                            const std::string& kind);
  void WritePrevNumbers(xml::TXmlNode parcel, const std::string& quarter, const std::string& number);

  TMapInfo& MI;
  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  bool& CheckOK;
  TSignFiles& signFiles;
  std::string imgPath;
  std::string AppliedFilesDir;
  xml::TXmlNode root_;
};

}  // namespace exchange
}  // namespace zemdesk
