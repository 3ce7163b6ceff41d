#include "reference/old_layout.h"

#include <array>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "_common/export_guard.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"

namespace zemdesk::reference {

namespace {

using TFieldValues = std::initializer_list<std::pair<std::string_view, db::TValue>>;

void InsertRow(db::TTable& table, TFieldValues values) {
  table.Insert();
  for (const auto& [field, value] : values) table.FieldByName(field).SetValue(value);
  table.Post();
}

bool IsEmptyTable(const std::shared_ptr<db::TConnection>& connection, const char* name) {
  db::TQuery query(connection);
  query.SetSQL(text::Format("Select Count(*) From [%s]", {name}));
  query.Open();
  return query.Field(0).AsInteger() == 0;
}

// The old database's parcel of a quarter and number; 0 when there is none.
class TOldParcels {
 public:
  explicit TOldParcels(const std::shared_ptr<db::TConnection>& oldDb) : query_(oldDb) {
    query_.SetSQL("Select ID From Информация_о_участках Where Квартал=:Квартал and Номер_участка=:Номер_участка");
  }

  int64_t Find(const db::TDataSet& row) {
    query_.Close();
    query_.SetParam("Квартал", row.FieldByName("Квартал").Value());
    query_.SetParam("Номер_участка", row.FieldByName("Номер_участка").Value());
    query_.Open();
    return query_.IsEmpty() ? 0 : query_.Field(0).AsInteger();
  }

 private:
  db::TQuery query_;
};

void NeighboursFromOwners(TMigration& m) {
  db::TTable owners(m.oldDb, "Собственники");
  owners.Open();
  db::TTable neighbours(m.newDb, "Neighbours");
  neighbours.Open();
  TOldParcels parcels(m.oldDb);
  for (owners.First(); !owners.Eof(); owners.Next()) {
    const int64_t parcel = parcels.Find(owners);
    if (parcel == 0) continue;
    const std::string share = owners.FieldByName("Размер_доли").AsString();
    const std::string right = owners.FieldByName("Реквизиты").AsString();
    InsertRow(neighbours, {{"Parcel_ID", parcel},
                           {"NameRight", share.empty() ? right : text::Format("%s (%s)", {right, share})},
                           {"NameOwner", owners.FieldByName("Субъект").Value()},
                           {"ContactAddress", owners.FieldByName("Адрес").Value()}});
  }
}

// `Documents` column and the older list's column it comes from.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kDocumentColumns = {{
    {"Code_Document", "Тип"},
    {"NameDoc", "Наименование"},
    {"ShortNameDoc", "Вид_документа"},
    {"Series", "Серия"},
    {"Number", "Номер"},
    {"DateDoc", "Дата_выдачи"},
    {"IssueOrgan", "Автор"},
    {"NumberReg", "Номер_регистрации"},
    {"DateReg", "Дата_регистрации"},
    {"Duration_Started", "Дата_начала_действ"},
    {"Duration_Stopped", "Дата_прекращения_действ"},
    {"Register", "Нотариус"},
    {"Desc", "Особые_отметки"},
    {"IssueOrgan_Code", "Код_подразделения"},
    {"AppliedFile", "Изображение"},
    {"AppliedFile_Type", "Изображение_тип"},
    {"AppliedFile_Sign", "Изображение_подпись"},
    {"AppliedFile_Name", "Изображение_название"},
}};

void DocumentsFromOldList(TMigration& m) {
  if (!IsEmptyTable(m.newDb, "Basic_Documents")) return;
  db::TTable list(m.newDb, "Перечень_документов");
  list.Open();
  db::TTable documents(m.newDb, "Documents");
  documents.Open();
  db::TTable basic(m.newDb, "Basic_Documents");
  basic.Open();
  for (list.First(); !list.Eof(); list.Next()) {
    documents.Insert();
    for (const auto& [target, source] : kDocumentColumns) {
      documents.FieldByName(target).SetValue(list.FieldByName(source).Value());
    }
    documents.Post();
    InsertRow(basic, {{"Document_ID", documents.LastInsertID()},
                      {"Nn", list.FieldByName("Nn").Value()},
                      {"IsInputData", list.FieldByName("В_исходные_документы").Value()},
                      {"IsAppendix", list.FieldByName("В_приложение").Value()}});
    list.Edit();
    list.FieldByName("Перенос").SetAsBoolean(true);
    list.Post();
  }
}

void DefaultFloorPlan(TMigration& m) {
  if (!IsEmptyTable(m.newDb, "План_этажей")) return;
  db::TTable plans(m.newDb, "План_этажей");
  plans.Open();
  InsertRow(plans, {{"ID_плана", 1}});
}

void ClientFromTitle(TMigration& m) {
  if (!IsEmptyTable(m.newDb, "Clients")) return;
  // The technical-plan module titles its projects in `TP`, with its own names for two columns.
  const bool technicalPlan = m.context.kind == 2;
  db::TTable title(m.newDb, technicalPlan ? "TP" : "Титульный");
  title.Open();
  auto value = [&](std::string_view field) { return title.FieldByName(field).Value(); };
  db::TTable clients(m.newDb, "Clients");
  clients.Open();
  InsertRow(clients, {{"Nn", 1},
                      {"Client_Type", value(technicalPlan ? "Тип_заказчика" : "Заказчик_тип")},
                      {"Person_FamilyName", value("Заказчик_фамилия")},
                      {"Person_FirstName", value("Заказчик_имя")},
                      {"Person_Patronymic", value("Заказчик_отчество")},
                      {"Person_SNILS", value("Заказчик_СНИЛС")},
                      {"Person_Location_ID", value("Заказчик_Location_ID")},
                      {"Person_Document_ID", value("Заказчик_Document_ID")},
                      {"Organization_Name", value(technicalPlan ? "Заказчик_Наименование" : "Заказчик_организация")},
                      {"Organization_INN", value("Заказчик_ИНН")},
                      {"Organization_OGRN", value("Заказчик_ОГРН")},
                      {"Organization_Country", value("Заказчик_страна")}});
}

// Rows that older layouts kept without a link to their object belong to the one object that the
// first pass carried over last.
std::function<void(TMigration&)> LinkToLastOks(const char* table) {
  return [table](TMigration& m) {
    db::TQuery update(m.newDb);
    update.SetSQL(text::Format("Update [%s] Set Oks_ID = :Oks_ID Where Oks_ID Is Null", {table}));
    update.SetParam("Oks_ID", m.lastOksKey);
    update.ExecSQL();
  };
}

// The code of an old coordinate system; a system without one gets "00." and its zone, and the
// user is asked to enter the code the register expects.
std::string CoordSystemCode(const TMigration& m, const db::TTable& system) {
  const std::string code = system.FieldByName("Код").AsString();
  if (!code.empty()) return code;
  std::string zone = system.FieldByName("Зона").AsString();
  if (zone.empty()) zone = "0";
  ui::MessageBox({m.context.owner,
                  "Код для системы координат \"" + system.FieldByName("Система").AsString() +
                      "\" не указан.\r\nВнесите код согласно требований xml-схемы.",
                  "Предупреждение", ui::TMsgButtons::mbOK});
  return "00." + zone;
}

// The characters of a code from the first (1-based) on.
std::string CodeChars(const std::string& code, size_t first, size_t count) {
  const std::u32string chars = text::DecodeUtf8(code);
  if (first > chars.size()) return {};
  return text::EncodeUtf8(chars.substr(first - 1, count));
}

int64_t ZoneOfCode(const std::string& code) {
  const std::string zone = CodeChars(code, 4, std::u32string::npos);
  int64_t value = 0;
  const char* end = zone.data() + zone.size();
  const auto [stop, error] = std::from_chars(zone.data(), end, value);
  if (zone.empty() || error != std::errc() || stop != end) return 0;
  return value;
}

void CoordSystemsFromOldTables(TMigration& m) {
  if (m.isReferenceBook || !db::TableExists(*m.oldDb, "Системы_координат")) return;
  if (!IsEmptyTable(m.newDb, "CoordSystems")) return;
  db::TTable systems(m.newDb, "CoordSystems");
  systems.Open();
  for (const char* source : {"Системы_координат", "Системы_координат_картаплан"}) {
    db::TTable old(m.oldDb, source);
  old.Open();
    for (old.First(); !old.Eof(); old.Next()) {
      const std::string code = CoordSystemCode(m, old);
      if (systems.Locate("ID", db::TValue(code))) continue;
      InsertRow(systems, {{"ID", code},
                          {"SRF", CodeChars(code, 1, 2)},
                          {"Content", old.FieldByName("Система").Value()},
                          {"CsZone", ZoneOfCode(code)},
                          {"CsId", old.FieldByName("CsId").Value()}});
    }
  }
}

void RegistryNumbersFromOldTables(TMigration& m) {
  if (!IsEmptyTable(m.newDb, "ObjectsRealty")) return;
  db::TTable objects(m.newDb, "ObjectsRealty");
  objects.Open();
  db::TTable numbers(m.oldDb, "Номера_объектов");
  numbers.Open();
  TOldParcels parcels(m.oldDb);
  for (numbers.First(); !numbers.Eof(); numbers.Next()) {
    if (numbers.FieldByName("Учтенный").AsBoolean()) continue;
    const std::string number = text::Trim(numbers.FieldByName("Кадастровый_номер").AsString());
    const int64_t parcel = parcels.Find(numbers);
    if (number.empty() || parcel <= 0) continue;
    InsertRow(objects, {{"Parcel_ID", parcel}, {"Kind", "03"}, {"Number", number}});
  }
  db::TTable oldNumbers(m.oldDb, "OldNumbers");
  oldNumbers.Open();
  for (oldNumbers.First(); !oldNumbers.Eof(); oldNumbers.Next()) {
    const std::string number = text::Trim(oldNumbers.FieldByName("Number").AsString());
    if (number.empty()) continue;
    InsertRow(objects, {{"Parcel_ID", oldNumbers.FieldByName("Parcel_ID").Value()},
                        {"Kind", oldNumbers.FieldByName("Kind").Value()},
                        {"Number", number}});
  }
}

// The map plan's default document list, copied by position: both tables share one column order.
void DefaultMapPlanDocuments(TMigration& m) {
  if (!IsEmptyTable(m.newDb, "Перечень_документов_картаплан")) return;
  db::TTable defaults(m.newDb, "Перечень_документов_отп_картаплан");
  defaults.Open();
  db::TTable documents(m.newDb, "Перечень_документов_картаплан");
  documents.Open();
  for (defaults.First(); !defaults.Eof(); defaults.Next()) {
    documents.Insert();
    for (int i = 1; i < documents.FieldCount(); ++i) documents.Field(i).SetValue(defaults.Field(i).Value());
    documents.Post();
  }
}

using TConversion = std::function<void(TMigration&)>;

const std::vector<std::pair<std::string_view, TConversion>>& Conversions() {
  static const std::vector<std::pair<std::string_view, TConversion>> conversions = {
      {"Информация_о_участках", NeighboursFromOwners},
      {"Basic_Documents", DocumentsFromOldList},
      {"План_этажей", DefaultFloorPlan},
      {"Clients", ClientFromTitle},
      {"KeyParameters", LinkToLastOks("KeyParameters")},
      {"CoordSystems", CoordSystemsFromOldTables},
      {"ObjectsRealty", RegistryNumbersFromOldTables},
      {"DiagramContour", LinkToLastOks("DiagramContour")},
      {"SchemeDisposition", LinkToLastOks("SchemeDisposition")},
      {"SchemeGeodesicPlotting", LinkToLastOks("SchemeGeodesicPlotting")},
      {"Перечень_документов_картаплан", DefaultMapPlanDocuments},
  };
  return conversions;
}

}  // namespace

void ConvertOldLayouts(TMigration& m) {
  for (const TMigrationTable& table : m.tables) {
    m.context.Log("Дополнительные данные в " + table.name);
    for (const auto& [trigger, conversion] : Conversions()) {
      if (trigger != table.name) continue;
      try {
        TStepTransaction transaction(*m.newDb);
        conversion(m);
      } catch (...) {
        m.context.ShowStepError(CurrentErrorText());
      }
    }
  }
}

}  // namespace zemdesk::reference
