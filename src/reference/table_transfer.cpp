#include "reference/table_transfer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::reference {

namespace {

using db::TColumnType;

// Window states and the region list: the release's rows with the user's values laid over them.
constexpr std::array<std::string_view, 8> kPairedTables = {
    "Окно_Межевой_план",     "Окно_Межевой_план_xml",     "Окно_Проект_межевания",      "Окно_Карта_план",
    "Окно_технический_план", "Окно_технический_план_xml", "Окно_акт_обследования_xml", "dRegionsRF"};

// Code lists: the release's rows alone stand.
constexpr std::array<std::string_view, 108> kCodeLists = {
    "d_AssBuilding", "d_AssConstruction", "d_AssFlat", "d_AssFlatAssets", "d_AssFlatTypes",
    "d_CadastralContents", "d_FlatTypes", "d_OKSMethods", "d_GeoNets", "d_GeoTypes", "d_OKSTypes",
    "d_OKSWalls", "d_TPTypes", "dAction", "dAgriculturals_01", "dAllDocuments", "dAllDocuments_03",
    "dAllDocuments_05", "dAllowedUse_02", "dAllowedUse_03", "dApartment", "dApartment_02", "dAssBuilding",
    "dBoundaryTypes", "dBoundaryTypes_03", "dCadastralContents", "dCadastralRegions", "dCategories",
    "dCategoryOKN_01", "dCity", "dCountries", "dCoordSystems", "dCurrentChanges", "dDistrict",
    "dEncumbrances", "dEncumbrances_02", "dEncumbrances_03", "dForestCategory", "dForest_Use", "dForestUse",
    "dGeoNets", "dGeopointOpred", "dGeopointOpred_01", "dGeoTypes", "dGovernanceCode",
    "dInhabitedLocalities", "dLocation_01", "dLocationLevel1", "dLocationLevel2", "dLocationLevel3",
    "dMethods", "dNatural_Objects", "dNaturalObjects", "dNetworkPoints", "dNetworkPoints_01",
    "dNetworkPoints_02", "dOKSTypes", "dOldNumbers", "dOldNumbers_01", "dOldNumbers_02", "dOPF",
    "dPermitUse", "dPlanKinds", "dRealty", "dStreets", "dTPKinds", "dTypeParameter",
    "dUrbanDistrictSovietVillage_01", "dUtilizations", "dUtilizations_540", "dWalls", "dWaterObjects_01",
    "dZones_04", "dZoneInp_02", "Адрес_уровень_1", "Адрес_уровень_2", "Адрес_уровень_3", "Адрес_уровень_4",
    "Виды_жилого_помещения", "Виды_закрепления", "Виды_зон", "Виды_использования_зоны", "Виды_обременений",
    "Виды_объектов_ГКН", "Виды_правоотношений", "Виды_участков", "Действия_по_обращениям",
    "Категории_земель", "КЛАДР", "Методы_измерений", "Методы_определения_точек", "Назначение_зданий",
    "Назначение_помещений", "Назначение_сооружений", "Описания_КР", "Организационно_правовые_формы",
    "Параметры_сооружений", "Способы_закрепления_точек", "Способы_образования_объектов",
    "Способы_образования_участков", "Способы_определения_точек", "Субъекты_РФ", "Типы_геопунктов",
    "Типы_документов", "Типы_номеров", "Типы_этажей", "Приложения", "Собственники"};

// Tables whose counter values other tables refer to: an inserted row keeps its old counter. Tables
// that a foreign key of the release names as referenced keep theirs too (see TMigration).
constexpr std::array<std::string_view, 14> kCounterTables = {
    "Информация_о_участках", "Объекты_доступа", "Прохождения", "Системы_координат",
    "Системы_координат_картаплан", "Agreement_Document", "Basic_Documents", "Clients", "Flats",
    "Input_Data", "MethodGeopoints", "New_Parcels", "OKS", "Plans"};

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// One table being carried over: both tables open, sorted by their first columns.
struct TTableTransfer {
  TMigration& migration;
  const std::string& name;
  int index;
  std::vector<TColumnPair> columns;
  db::TTable newTable;
  db::TTable oldTable;
  int releaseRows = 0;
};

void OpenSorted(db::TTable& table) {
  table.SetSort("[" + db::Columns(*table.Connection(), table.TableName()).front().name + "]");
  table.Open();
}

// Window states are single rows the dialogs write; the region list is the release's list. The
// user's values go over them only when both files hold the same rows.
void OverlayPairedRows(TTableTransfer& t) {
  if (t.oldTable.RecordCount() != t.releaseRows || t.releaseRows == 0) return;
  t.newTable.Last();
  t.oldTable.Last();
  if (t.newTable.Field(0).AsString() != t.oldTable.Field(0).AsString()) return;
  t.oldTable.First();
  for (t.newTable.First(); !t.newTable.Eof(); t.newTable.Next(), t.oldTable.Next()) {
    t.newTable.Edit();
    for (const TColumnPair& c : t.columns) {
      if (!c.InOld() || c.newType == TColumnType::ctCounter || c.name == "Content") continue;
      t.newTable.FieldByName(c.name).SetValue(t.oldTable.FieldByName(c.oldName).Value());
    }
    t.newTable.Post();
  }
}

void KeepUserSettings(TTableTransfer& t) {
  for (t.newTable.First(); !t.newTable.Eof(); t.newTable.Next()) {
    const std::string key = t.newTable.FieldByName("Параметр").AsString();
    // The address-directory date and the time of the last update check describe the release.
    if (key == "kladr_date" || key == "last_update") continue;
    if (!t.oldTable.Locate("Параметр", db::TValue(key))) continue;
    t.newTable.Edit();
    t.newTable.FieldByName("Значение").SetValue(t.oldTable.FieldByName("Значение").Value());
    t.newTable.Post();
  }
}

// A Yes/No value as the new column takes it: Yes/No columns keep the stored form of true, other
// kinds get 1 or 0.
db::TValue YesNoValue(bool value, TColumnType newType) {
  if (newType == TColumnType::ctBoolean) return db::TValue(value);
  return db::TValue(value ? 1 : 0);
}

// Long binary values go through a temporary file, which is logged with the row it belongs to.
void CopyBlob(TTableTransfer& t, const TColumnPair& c) {
  const db::TField source = t.oldTable.FieldByName(c.oldName);
  if (source.IsNull()) return;
  const std::string path = t.migration.context.tempPath + NewGuidText() + ".blob";
  source.SaveToFile(path);
  t.newTable.FieldByName(c.name).LoadFromFile(path);
  t.migration.context.Log(text::Format("Документ: %s, Образ: %s", {t.oldTable.Field(0).AsString(), path}));
  std::error_code ignored;
  std::filesystem::remove(fs::NativePath(path), ignored);
}

// The old row's values into the new row being inserted; a filler row goes without long binary
// values, which only the real row needs.
void CopyOldRow(TTableTransfer& t, bool withBlobs) {
  for (const TColumnPair& c : t.columns) {
    if (!c.InOld() || c.newType == TColumnType::ctCounter) continue;
    if (!withBlobs && (c.oldType == TColumnType::ctBlob || c.newType == TColumnType::ctBlob)) continue;
    if (c.oldType == TColumnType::ctBlob) {
      CopyBlob(t, c);
      continue;
    }
    const db::TField source = t.oldTable.FieldByName(c.oldName);
    const db::TField target = t.newTable.FieldByName(c.name);
    if (c.oldType == TColumnType::ctBoolean && !source.IsNull()) {
      target.SetValue(YesNoValue(source.AsBoolean(), c.newType));
    } else {
      target.SetValue(source.Value());
    }
  }
}

const TColumnPair* CounterColumn(const std::vector<TColumnPair>& columns) {
  for (const TColumnPair& c : columns) {
    if (c.newType == TColumnType::ctCounter) return &c;
  }
  return nullptr;
}

// Rows of other tables refer to this table's counter values: filler rows, inserted and deleted
// again, move the counter up to the old row's value.
void OffsetCounter(TTableTransfer& t) {
  const TColumnPair* counter = CounterColumn(t.columns);
  if (!counter || !counter->InOld()) return;
  db::TQuery max(t.migration.newDb);
  max.SetSQL(text::Format("Select Max([%s]) From [%s]", {counter->name, t.name}));
  max.Open();
  int64_t next = max.Field(0).AsInteger() + 1;
  const int64_t oldValue = t.oldTable.FieldByName(counter->oldName).AsInteger();
  while (next < oldValue) {
    t.newTable.Insert();
    CopyOldRow(t, false);
    t.newTable.Post();
    const int64_t taken = t.newTable.FieldByName(counter->name).AsInteger();
    t.migration.context.Log("Смещение счетчика " + std::to_string(taken));
    t.newTable.Delete();
    // The value the counter really gave: a release copy whose counter ran past its largest row
    // needs fewer fillers.
    next = taken + 1;
  }
}

bool TransferRows(TTableTransfer& t) {
  TMigration& m = t.migration;
  std::unordered_set<std::string> releaseKeys;
  for (t.newTable.First(); !t.newTable.Eof(); t.newTable.Next()) {
    releaseKeys.insert(RowKeyText(t.newTable, t.columns, false));
  }
  const bool counterTable = Listed(kCounterTables, t.name) || m.referencedTables.count(t.name) != 0;
  // An order column that the old layout lacked numbers the rows as they arrive.
  const auto nn = std::find_if(t.columns.begin(), t.columns.end(), [](const TColumnPair& c) { return c.name == "Nn"; });
  const bool newOrderColumn = nn != t.columns.end() && !nn->InOld() && nn->newType != TColumnType::ctCounter;
  const int oldRows = t.oldTable.RecordCount();
  const int tableCount = static_cast<int>(m.tables.size());
  int k = 0;
  for (t.oldTable.First(); !t.oldTable.Eof(); t.oldTable.Next(), ++k) {
    if (m.progress.Update("", k, oldRows - 1, t.index + 1, tableCount - 1)) return false;
    if (releaseKeys.count(RowKeyText(t.oldTable, t.columns, true)) != 0) continue;
    if (counterTable) OffsetCounter(t);
    const int rowsNow = t.newTable.RecordCount();
    t.newTable.Insert();
    CopyOldRow(t, true);
    if (newOrderColumn) t.newTable.FieldByName("Nn").SetAsInteger(rowsNow + 1);
    t.newTable.Post();
    if (t.name == "OKS") m.lastOksKey = t.newTable.FieldByName("ID").AsInteger();
  }
  return true;
}

// Applies the first rule that fits the table; false when the user cancelled.
bool TransferTable(TTableTransfer& t) {
  if (Listed(kPairedTables, t.name)) {
    OverlayPairedRows(t);
    return true;
  }
  if (t.name == "Настройки") {
    KeepUserSettings(t);
    return true;
  }
  if (t.name == "CoordSystems" && t.migration.isReferenceBook) return true;
  if (Listed(kCodeLists, t.name)) return true;
  return TransferRows(t);
}

}  // namespace

std::vector<TColumnPair> PairColumns(const db::TConnection& newDb, const std::string& newTable,
                                     const db::TConnection& oldDb, const std::string& oldTable) {
  const std::vector<db::TColumnInfo> oldColumns = db::Columns(oldDb, oldTable);
  std::vector<TColumnPair> pairs;
  for (const db::TColumnInfo& c : db::Columns(newDb, newTable)) {
    TColumnPair pair{c.name, c.type, {}, db::TColumnType::ctUnknown};
    auto old = std::find_if(oldColumns.begin(), oldColumns.end(),
                            [&](const db::TColumnInfo& o) { return text::SameText(o.name, c.name); });
    if (old != oldColumns.end()) {
      pair.oldName = old->name;
      pair.oldType = old->type;
    }
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

std::string RowKeyText(const db::TDataSet& table, const std::vector<TColumnPair>& columns, bool oldSide) {
  std::string key;
  for (const TColumnPair& c : columns) {
    if (!c.InOld()) continue;
    const TColumnType type = oldSide ? c.oldType : c.newType;
    if (type == TColumnType::ctCounter || type == TColumnType::ctBlob) continue;
    key += table.FieldByName(oldSide ? c.oldName : c.name).AsString();
  }
  return key;
}

bool TransferTables(TMigration& m) {
  const int tableCount = static_cast<int>(m.tables.size());
  for (int i = 0; i < tableCount; ++i) {
    const TMigrationTable& table = m.tables[static_cast<size_t>(i)];
    if (m.progress.Update("\r\nТаблица - " + table.name, 0, 1, i, tableCount - 1)) return false;
    m.context.Log("Обновление данных в " + table.name);
    if (!table.InOld()) continue;
    try {
      TStepTransaction transaction(*m.newDb);
      TTableTransfer t{m, table.name, i, PairColumns(*m.newDb, table.name, *m.oldDb, table.oldName),
                       db::TTable(m.newDb, table.name), db::TTable(m.oldDb, table.oldName)};
      OpenSorted(t.newTable);
      OpenSorted(t.oldTable);
      t.releaseRows = t.newTable.RecordCount();
      if (!TransferTable(t)) return false;
    } catch (...) {
      m.context.ShowStepError(CurrentErrorText());
    }
  }
  return true;
}

}  // namespace zemdesk::reference
