/*
 * Keeps one address as an array of items indexed by level and fills it from either a regional FIAS
 * database file or the tax service's web API. For the local path FiasConnect must succeed first;
 * SetAddrByGuidLocal then finds the item's ID and level, and SetAddrByIdLocal climbs the hierarchy
 * table from that item to its parents. For the web path SetAddrByIdInet fetches the reply, and
 * ParseAddressItemReply spreads it over the levels. Both paths store through SetValue, which keeps
 * mutually exclusive levels from being filled together. AddressType selects the hierarchy in both.
 */
#include "parcels/fias.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

// Has no trailing slash: ServiceGet appends paths that begin with one.
constexpr std::string_view kDefaultServiceUrl = "https://fias-public-service.nalog.ru";

// Gives the select for the table that holds a level. Each branch returns the same column names,
// with "" where the table has no such data, so SetAddrByIdLocal can read any kind of item with one
// piece of code. %0:s stays open for the hierarchy table, and there is no Where clause yet. Levels
// without a case of their own read ADDR_OBJ.
std::string ItemQuery(int level) {
  switch (level) {
    case 9:
      return "Select a.Id, SteadNum as ItemName, \"з/у\" as ItemType, \"\" as BuildNum, \"\" as BuildType, "
             "\"\" as StructNum, \"\" as StructType, \"\" as Kladr, Oktmo, Okato, Postal, SteadGuid as ItemGuid, "
             "SteadLevel as ItemLevel, h.Parent_Id From STEADS a Inner Join %0:s h On a.Id = h.Id";
    case 10:
      return "Select a.Id, HouseNum as ItemName, (Select ShortName From dHouseTypes Where Id = a.HouseType) as "
             "ItemType, BuildNum, (Select ShortName From dHouseAddTypes Where Id = a.BuildType) as BuildType, "
             "StructNum, (Select ShortName From dHouseAddTypes Where Id = a.StructType) as StructType, \"\" as "
             "Kladr, Oktmo, Okato, Postal, HouseGuid as ItemGuid, HouseLevel as ItemLevel, h.Parent_Id From "
             "HOUSES a Inner Join %0:s h On a.Id = h.Id";
    case 11:
      return "Select a.Id, ApartNum as ItemName, (Select ShortName From dApartTypes Where Id = a.ApartType) as "
             "ItemType, \"\" as BuildNum, \"\" as BuildType, \"\" as StructNum, \"\" as StructType, \"\" as Kladr, "
             "\"\" as Oktmo, \"\" as Okato, \"\" as Postal, ApartGuid as ItemGuid, ApartLevel as ItemLevel, "
             "h.Parent_Id From APARTMENTS a Inner Join %0:s h On a.Id = h.Id";
    case 12:
      return "Select a.Id, RoomNum as ItemName, (Select ShortName From dRoomTypes Where Id = a.RoomType) as "
             "ItemType, \"\" as BuildNum, \"\" as BuildType, \"\" as StructNum, \"\" as StructType, \"\" as Kladr, "
             "\"\" as Oktmo, \"\" as Okato, \"\" as Postal, RoomGuid as ItemGuid, RoomLevel as ItemLevel, "
             "h.Parent_Id From ROOMS a Inner Join %0:s h On a.Id = h.Id";
    case 17:
      return "Select a.Id, CarplaceNum as ItemName, \"м/м\" as ItemType, \"\" as BuildNum, \"\" as BuildType, "
             "\"\" as StructNum, \"\" as StructType, \"\" as Kladr, \"\" as Oktmo, \"\" as Okato, \"\" as Postal, "
             "CarplaceGuid as ItemGuid, CarplaceLevel as ItemLevel, h.Parent_Id From CARPLACES a Inner Join %0:s "
             "h On a.Id = h.Id";
    default:
      return "Select a.Id, AddrName as ItemName, AddrType as ItemType, \"\" as BuildNum, \"\" as BuildType, "
             "\"\" as StructNum, \"\" as StructType, Kladr, Oktmo, Okato, \"\" as Postal, AddrGuid as ItemGuid, "
             "AddrLevel as ItemLevel, h.Parent_Id From ADDR_OBJ a Inner Join %0:s h On a.Id = h.Id";
  }
}

// Looks an ID up in all six tables when its level is not known. A union matches columns by
// position, so the branches must list them in the same order; that order differs from ItemQuery's,
// hence the result has to be read by column name. %1:d is a positional placeholder, so one ID
// argument serves all six branches.
constexpr std::string_view kAnyKindById =
    "Select h.Parent_Id, a.* From (Select Id, AddrGuid as ItemGuid, AddrLevel as ItemLevel, AddrName as ItemName, "
    "AddrType as ItemType, \"\" as BuildNum, \"\" as BuildType, \"\" as StructNum, \"\" as StructType, Kladr, Oktmo, "
    "Okato, \"\" as Postal From ADDR_OBJ Where Id = %1:d union Select Id, SteadGuid as ItemGuid, SteadLevel as "
    "ItemLevel, SteadNum as ItemName, \"з/у\" as ItemType, \"\" as BuildNum, \"\" as BuildType, \"\" as StructNum, "
    "\"\" as StructType, \"\" as Kladr, Oktmo, Okato, Postal From STEADS Where Id = %1:d union Select Id, HouseGuid "
    "as ItemGuid, HouseLevel as ItemLevel, HouseNum as ItemName, (Select ShortName From dHouseTypes Where Id = "
    "HOUSES.HouseType) as ItemType, BuildNum, (Select ShortName From dHouseAddTypes Where Id = HOUSES.BuildType) as "
    "BuildType, StructNum, (Select ShortName From dHouseAddTypes Where Id = HOUSES.StructType) as StructType, \"\" "
    "as Kladr, Oktmo, Okato, Postal From HOUSES Where Id = %1:d union Select Id, ApartGuid as ItemGuid, ApartLevel "
    "as ItemLevel, ApartNum as ItemName, (Select ShortName From dApartTypes Where Id = APARTMENTS.ApartType) as "
    "ItemType, \"\" as BuildNum, \"\" as BuildType, \"\" as StructNum, \"\" as StructType, \"\" as Kladr, \"\" as "
    "Oktmo, \"\" as Okato, \"\" as Postal From APARTMENTS Where Id = %1:d union Select Id, CarplaceGuid as ItemGuid, "
    "CarplaceLevel as ItemLevel, CarplaceNum as ItemName, \"м/м\" as ItemType, \"\" as BuildNum, \"\" as BuildType, "
    "\"\" as StructNum, \"\" as StructType, \"\" as Kladr, \"\" as Oktmo, \"\" as Okato, \"\" as Postal From "
    "CARPLACES Where Id = %1:d union Select Id, RoomGuid as ItemGuid, RoomLevel as ItemLevel, RoomNum as ItemName, "
    "(Select ShortName From dRoomTypes Where Id = ROOMS.RoomType) as ItemType, \"\" as BuildNum, \"\" as BuildType, "
    "\"\" as StructNum, \"\" as StructType, \"\" as Kladr, \"\" as Oktmo, \"\" as Okato, \"\" as Postal From ROOMS "
    "Where Id = %1:d) as a Inner Join %0:s as h On a.Id = h.Id";

// The GUID is bound as a parameter: it may come from the user's search text.
constexpr std::string_view kIdByGuid =
    "Select Id, AddrLevel as ItemLevel From ADDR_OBJ Where AddrGuid = :Guid union Select Id, SteadLevel as "
    "ItemLevel From STEADS Where SteadGuid = :Guid union Select Id, HouseLevel as ItemLevel From HOUSES Where "
    "HouseGuid = :Guid union Select Id, ApartLevel as ItemLevel From APARTMENTS Where ApartGuid = :Guid union "
    "Select Id, CarplaceLevel as ItemLevel From CARPLACES Where CarplaceGuid = :Guid union Select Id, RoomLevel as "
    "ItemLevel From ROOMS Where RoomGuid = :Guid";

// The levels a filled item of one level rules out.
void ExcludedLevels(int level, int (&out)[2], int& count) {
  // out has room for two levels, which level 17 uses up; a case with more needs a larger array
  // here and in SetValue. For example, a filled 10 rules out 9, and a filled 17 rules out 11 and
  // 12.
  count = 0;
  switch (level) {
    case 2: out[count++] = 3; break;
    case 3: out[count++] = 2; break;
    case 9: out[count++] = 10; break;
    case 10: out[count++] = 9; break;
    case 11: out[count++] = 17; break;
    case 17: out[count++] = 11; out[count++] = 12; break;
    default: break;
  }
}

// Levels count from 1, while items_ is indexed from 0 with level - 1; this check guards that
// index.
bool ValidLevel(int level) { return level >= 1 && level <= kFiasLevels; }

// An absent, null or numeric value gives an empty string, the same as an empty text.
std::string JsonText(const QJsonObject& o, const char* name) {
  const QJsonValue v = o.value(QLatin1String(name));
  return v.isString() ? v.toString().toStdString() : std::string();
}

}  // namespace

// The connection hint is shown with every error passed in, including a reply that arrived but
// lacks the expected address data.
void ShowServiceError(const std::string& error) {
  ui::ShowError("Ошибка связи с сайтом ФНС.\r\nПроверьте подключение к интернету.\r\n\r\n" + error);
}

// http is kept as a raw pointer, so it must outlive its use here; null is accepted and reported by
// ServiceGet on the first request. appPath must end with a separator, because FiasConnect appends
// the folder name directly.
TFias::TFias(std::string appPath, net::THttpClient* http)
    : http_(http), appPath_(std::move(appPath)), serviceUrl_(kDefaultServiceUrl) {}

// Opens the file of one region, e.g. "77" gives ФИАС_77.mdb. A missing file returns before the
// current connection is touched, while a file that fails to open leaves no connection at all.
bool TFias::FiasConnect(std::string_view regId) {
  const std::string folder = appPath_ + "КЛАДР\\";
  const std::string fileName = text::Format("ФИАС_%s.mdb", {regId});
  if (!fs::FileExists(fs::NativePath(folder + fileName))) {
    ui::ShowError(text::Format("Файл справочника ФИАС для региона \"%s\" не найден.", {regId}));
    return false;
  }
  conFias_.reset();
  try {
    auto connection = std::make_shared<db::TConnection>(ConnectionString(folder, fileName));
    // The file is only read on the first statement: prove here that it is a region database, so
    // that a broken file is reported as such instead of failing the first pick.
    db::TQuery probe(connection);
    // No row is expected for this ID and none is read; what counts is that the statement runs,
    // which needs ADDR_OBJ to exist.
    probe.SetSQL("Select Id From ADDR_OBJ Where Id = 0");
    probe.Open();
    // Published after the probe has passed, so conFias_ never holds a connection that failed it.
    conFias_ = std::move(connection);
    return true;
  } catch (const std::exception& e) {
    ui::ShowError(text::Format("Ошибка спрафочника ФИАС для региона \"%s\".", {regId}) + "\r\n\r\n" + e.what());
    return false;
  }
}

// Stores an item, then clears what contradicts it. With level 10, a positive Id and isClearChild
// set, slot 10 is filled, 9 is emptied as its alternative, and 11 up to the last level are emptied
// as children. An invalid level is ignored.
void TFias::SetValue(int level, const TFiasItem& item, bool isClearChild) {
  if (!ValidLevel(level)) return;
  items_[level - 1] = item;
  // An item without an ID, such as an empty one, is stored but does not displace its alternatives.
  if (item.Id > 0) {
    int excluded[2];
    int count = 0;
    ExcludedLevels(level, excluded, count);
    for (int i = 0; i < count; ++i) ClearItem(excluded[i]);
  }
  if (isClearChild) ClearItems(level + 1);
}

void TFias::ClearItems(int level) {
  // A start below 1 is raised to 1, and a start past the last level clears nothing, which is what
  // SetValue relies on when it passes level + 1 for the last level.
  for (int l = std::max(level, 1); l <= kFiasLevels; ++l) ClearItem(l);
}

void TFias::ClearItem(int level) {
  if (ValidLevel(level)) items_[level - 1] = TFiasItem{};
}

// Finds the nearest filled level above the given one and returns its ID, changing level to where
// it was found. For level 10 with 8 empty and 7 filled, the search starts at 8 and returns the ID
// of 7 with level = 7. If nothing is filled, both the result and level are 0.
int32_t TFias::GetParentId(int& level) const {
  int l;
  switch (level) {
    // These starting points skip levels that cannot be the parent: 2 is the alternative of 3, 9 is
    // the alternative of 10, and 17 hangs on a house at 10 rather than on 11 to 16.
    case 3: l = 1; break;
    case 10: l = 8; break;
    case 17: l = 10; break;
    default: l = level - 1; break;
  }
  for (; l >= 1; --l) {
    if (l <= kFiasLevels && GetId(l) > 0) {
      level = l;
      return GetId(l);
    }
  }
  level = 0;
  return 0;
}

// Unlike GetParentId, the search begins at the given level itself, and when no GUID is found level
// keeps its old value, so test the returned string.
std::string TFias::GetGuid(int& level) const {
  for (int l = std::min(level, kFiasLevels); l >= 1; --l) {
    if (!Item(l).Guid.empty()) {
      level = l;
      return Item(l).Guid;
    }
  }
  return {};
}

// Returns the field from the given level or, if it is empty there, from the nearest higher level
// that has it. A flat at 11, whose local query yields no postal code, thus gets the one of its
// house at 10.
std::string TFias::FirstUpwards(int level, std::string TFiasItem::*field) const {
  for (int l = std::min(level, kFiasLevels); l >= 1; --l) {
    if (!(Item(l).*field).empty()) return Item(l).*field;
  }
  return {};
}

std::string TFias::GetPostal(int level) const { return FirstUpwards(level, &TFiasItem::Postal); }
std::string TFias::GetKladr(int level) const { return FirstUpwards(level, &TFiasItem::Kladr); }
std::string TFias::GetOktmo(int level) const { return FirstUpwards(level, &TFiasItem::Oktmo); }
std::string TFias::GetOkato(int level) const { return FirstUpwards(level, &TFiasItem::Okato); }

// Any AddressType other than 1 means the municipal hierarchy.
std::string TFias::HierarchyTable() const { return AddressType == 1 ? "ADM_HIERARCHY" : "MUN_HIERARCHY"; }

// Fills in the table name; the trailing space lets a condition be appended directly.
std::string TFias::GetSql(int level) const { return text::Format(ItemQuery(level), {HierarchyTable()}) + " "; }

// Returns a template with two open arguments: %0:s for the hierarchy table and %1:d for the ID.
// Level 0 stands for an unknown level and searches all tables.
std::string TFias::GetSqlById(int level) {
  if (level == 0) return std::string(kAnyKindById);
  return ItemQuery(level) + " Where a.Id = %1:d";
}

// Takes the level of the child and gives the query for its parent's table: 11 and 17 lead to
// houses, 12 to apartments. For the remaining levels above 0 the parent is an address object, and
// 1 merely serves to pick the ADDR_OBJ branch; the level actually found comes from the row.
std::string TFias::GetSqlParent(int level) {
  switch (level) {
    case 11:
    case 17: return GetSqlById(10);
    case 12: return GetSqlById(11);
    case 0: return GetSqlById(0);
    default: return GetSqlById(1);
  }
}

std::string TFias::GuidQuery() { return std::string(kIdByGuid); }

// Needs an open conFias_. Columns are read by position, Id first and level second, so kIdByGuid
// must keep that order. An unknown GUID gives 0 with level = 0.
int32_t TFias::GetIdByGuid(std::string_view guid, int& level) const {
  db::TQuery q(conFias_);
  q.SetSQL(std::string(kIdByGuid));
  q.SetParam("Guid", db::TValue(std::string(guid)));
  q.Open();
  if (q.Eof()) {
    level = 0;
    return 0;
  }
  level = static_cast<int>(q.Field(1).AsInteger());
  return static_cast<int32_t>(q.Field(0).AsInteger());
}

// Loads the item and, with isBuildParent, its parents one query at a time. From a room the walk
// goes to the apartment, the house, then address objects up to level 1. The result is true even if
// no row was found, so callers that need to know must check the items.
bool TFias::SetAddrByIdLocal(int32_t id, int level, bool isBuildParent, bool isClearChild) {
  const std::string hierarchy = HierarchyTable();
  // Level 1 is kept here and is overwritten when the walk reaches it.
  if (isBuildParent) ClearItems(2);
  std::string sql = text::Format(GetSqlById(level), {hierarchy, id});
  for (;;) {
    db::TQuery q(conFias_);
    q.SetSQL(sql);
    q.Open();
    if (q.Eof()) break;
    auto text = [&q](std::string_view column) { return q.FieldByName(column).AsString(); };
    // The level stored in the row decides the slot, not the argument, which may be 0 and is used
    // for the first query alone.
    const int stored = static_cast<int>(q.FieldByName("ItemLevel").AsInteger());
    TFiasItem item;
    item.Id = static_cast<int32_t>(q.FieldByName("Id").AsInteger());
    item.Guid = text("ItemGuid");
    item.Kladr = text("Kladr");
    item.ItemName = text("ItemName");
    item.ItemType = text("ItemType");
    item.BuildNum = text("BuildNum");
    item.BuildType = text("BuildType");
    item.StructNum = text("StructNum");
    item.StructType = text("StructType");
    item.Oktmo = text("OKTMO");
    item.Okato = text("OKATO");
    item.Postal = text("Postal");
    SetValue(stored, item, isClearChild);
    // Without isBuildParent the parent counts as 0, which ends the loop after one item.
    const int32_t next = isBuildParent ? static_cast<int32_t>(q.FieldByName("Parent_Id").AsInteger()) : 0;
    // A level outside the register's range would never end the walk upwards.
    if (next == 0 || stored <= 1 || !ValidLevel(stored)) break;
    sql = text::Format(GetSqlParent(stored), {hierarchy, next});
  }
  return true;
}

bool TFias::SetAddrByGuidLocal(std::string_view guid) {
  int level = 0;
  const int32_t id = GetIdByGuid(guid, level);
  if (id <= 0) return false;
  // isClearChild must be false when parents are built: they are stored after their children, so
  // storing level 8 with it set would wipe the house just put in level 10.
  return SetAddrByIdLocal(id, level, true, false);
}

// Uses the first address of the reply. Both error returns come before the first SetValue, so on
// failure fias is unchanged by this function.
bool ParseAddressItemReply(const QJsonDocument& doc, TFias& fias, std::string& error) {
  const QJsonArray addresses = doc.object().value(QLatin1String("addresses")).toArray();
  if (addresses.isEmpty() || !addresses.first().isObject()) {
    error = "В ответе нет адреса (\"addresses\").";
    return false;
  }
  const QJsonObject address = addresses.first().toObject();
  const QJsonObject details = address.value(QLatin1String("address_details")).toObject();
  const QJsonValue hierarchyValue = address.value(QLatin1String("hierarchy"));
  if (!hierarchyValue.isArray()) {
    error = "В ответе нет иерархии адреса (\"hierarchy\").";
    return false;
  }
  // The service gives these codes once per address, so the same values are written to every stored
  // level, whereas the local path takes them from each row.
  const std::string postal = JsonText(details, "postal_code");
  const std::string oktmo = JsonText(details, "oktmo");
  const std::string okato = JsonText(details, "okato");
  for (const QJsonValue& v : hierarchyValue.toArray()) {
    const QJsonObject o = v.toObject();
    const int level = o.value(QLatin1String("object_level_id")).toInt();
    // toInt gives 0 for a missing or non-numeric level, so such entries are skipped here too.
    if (level <= 0 || level > kFiasLevels) continue;
    const std::string kind = JsonText(o, "object_type");
    TFiasItem item;
    item.Id = o.value(QLatin1String("object_id")).toInt();
    item.Guid = JsonText(o, "object_guid");
    item.Kladr = JsonText(o, "kladr_code");
    // Named objects carry their text in "name", numbered ones in "number". An unknown type still
    // stores its ID, GUID and codes, with an empty name.
    if (kind == "region" || kind == "address_object") {
      item.ItemName = JsonText(o, "name");
      item.ItemType = JsonText(o, "type_short_name");
    } else if (kind == "stead" || kind == "house" || kind == "apartment" || kind == "room" || kind == "car_place") {
      item.ItemName = JsonText(o, "number");
      item.ItemType = JsonText(o, "type_short_name");
      if (kind == "house") {
        item.BuildNum = JsonText(o, "add_number1");
        item.BuildType = JsonText(o, "add_type1_short_name");
        item.StructNum = JsonText(o, "add_number2");
        item.StructType = JsonText(o, "add_type2_short_name");
      }
    }
    item.Oktmo = oktmo;
    item.Okato = okato;
    item.Postal = postal;
    // Children are not cleared, so the result does not depend on the reply listing parents first.
    // If it holds two exclusive levels with positive IDs, such as 9 and 10, the later one stays.
    fias.SetValue(level, item, false);
  }
  return true;
}

bool TFias::SetAddrByIdInet(int32_t id) {
  std::string reply;
  if (!ServiceGet(*this,
                  text::Format("/api/spas/v2.0/GetAddressItemById?object_id=%d&address_type=%d",
                               {id, static_cast<int>(AddressType)}),
                  reply))
    return false;
  QJsonDocument doc;
  if (!ParseServiceJson(reply, doc)) return false;
  // Cleared after the reply has proved to be valid JSON: a failed request or broken JSON leaves
  // the old address in place, but a reply without address data leaves it empty.
  ClearItems(1);
  std::string error;
  if (!ParseAddressItemReply(doc, *this, error)) {
    ShowServiceError(error);
    return false;
  }
  return true;
}

bool ServiceGet(const TFias& fias, const std::string& path, std::string& reply) {
  try {
    // Thrown inside the try so that a missing client is shown and reported as false like a failed
    // request.
    if (fias.Http() == nullptr) throw std::runtime_error("Нет HTTP-клиента.");
    reply = text::Trim(fias.Http()->Get(fias.ServiceUrl() + path));
    return true;
  } catch (const std::exception& e) {
    ShowServiceError(e.what());
    return false;
  }
}

// Checks syntax alone. Valid JSON of another shape passes, and ParseAddressItemReply then rejects
// it, because object() of a non-object document is empty.
bool ParseServiceJson(const std::string& reply, QJsonDocument& doc) {
  QJsonParseError parseError{};
  doc = QJsonDocument::fromJson(QByteArray::fromStdString(reply), &parseError);
  if (parseError.error == QJsonParseError::NoError) return true;
  ui::ShowError("Ошибка разбора ответа сайта ФНС:\r\n\r\n" + reply);
  return false;
}

}  // namespace zemdesk
