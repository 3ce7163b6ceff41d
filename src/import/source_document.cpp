/*
 * Enters an imported register file as a source document in the project's Access database.
 * AddSourceDocument finds the kind of document by the root element's name, checks the date and
 * looks for the database in the folder of the given GIS table. RecordDocument then writes a row to
 * Documents and one to Basic_Documents that points to it, and for "Проект.mdb" a further row to
 * Перечень_документов_картаплан. The kind, date and folder are settled before the connection is
 * opened, and the rows share one transaction.
 */
#include "import/source_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "_common/next_nn.h"
#include "_common/settings.h"
#include "import/document_kind.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"

namespace zemdesk::import {
namespace {

// The codes are kept as text and stored unchanged in Code_Document and, for "Проект.mdb", in Тип.
constexpr const char* kParcelDocument = "558214010000";
constexpr const char* kTerritoryPlan = "558217000000";
constexpr const char* kBoundaryOrZone = "558403990000";

struct TSourceKind {
  // Compared whole and with case, so "Region_Cadastr" does not catch "Region_Cadastr_Vidimus_KP"
  // and the order of the rows does not matter.
  const char* root;
  const char* code;
  const char* name;
};

// The array takes its size from the rows, so a new kind needs only a row here. Several roots may
// share a code and a name, but a root should stand once, as the first match is taken.
constexpr std::array kSourceKinds = {
    TSourceKind{"Region_Cadastr_Vidimus_KP", kParcelDocument, "Кадастровый паспорт земельного участка"},
    TSourceKind{"KPZU", kParcelDocument, "Кадастровый паспорт земельного участка"},
    TSourceKind{"Region_Cadastr_Vidimus_KV", kParcelDocument, "Кадастровая выписка о земельном участке"},
    TSourceKind{"KVZU", kParcelDocument, "Кадастровая выписка о земельном участке"},
    TSourceKind{"Region_Cadastr", kTerritoryPlan, "Кадастровый план территории"},
    TSourceKind{"KPT", kTerritoryPlan, "Кадастровый план территории"},
    TSourceKind{"KVOKS", kParcelDocument,
                "Кадастровая выписка о здании, сооружении, объекте незавершенного строительства"},
    TSourceKind{"KPOKS", kParcelDocument,
                "Кадастровый паспорт о здании, сооружении, объекте незавершенного строительства"},
    TSourceKind{"extract_base_params_land", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об основных характеристиках и "
                "зарегистрированных правах на объект недвижимости (земельный участок) в электронной форме"},
    TSourceKind{"extract_about_property_land", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об объекте недвижимости (земельном "
                "участке) в электронной форме"},
    TSourceKind{"extract_cadastral_plan_territory", kTerritoryPlan, "Кадастровый план территории в электронной форме"},
    TSourceKind{"extract_base_params_build", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об основных характеристиках и "
                "зарегистрированных правах на объект недвижимости (здание) в электронной форме"},
    TSourceKind{"extract_about_property_build", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об объекте недвижимости (здание) в "
                "электронной форме"},
    TSourceKind{"extract_base_params_construction", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об основных характеристиках и "
                "зарегистрированных правах на объект недвижимости (сооружение) в электронной форме"},
    TSourceKind{"extract_about_property_construction", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об объекте недвижимости (сооружение) в "
                "электронной форме"},
    TSourceKind{"extract_base_params_under_construction", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об основных характеристиках и "
                "зарегистрированных правах на объект недвижимости (объект незавершенного строительства) в "
                "электронной форме"},
    TSourceKind{"extract_about_property_under_construction", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об объекте недвижимости (объект "
                "незавершенного строительства) в электронной форме"},
    TSourceKind{"extract_about_property_unified_real_estate_complex", kParcelDocument,
                "Выписка из Единого государственного реестра недвижимости об объекте недвижимости (единый "
                "недвижимый комплекс) в электронной форме"},
    TSourceKind{"KVBound", kBoundaryOrZone,
                "Кадастровая выписка о границах между субъектами Российской Федерации, границах муниципальных "
                "образований и границах населенных пунктов в электронной форме"},
    TSourceKind{"KVZone", kBoundaryOrZone,
                "Кадастровая выписка о территориальной зоне, зоне с особыми условиями использования территории, "
                "территории объекта культурного наследия, включенного в ЕГР объектов культурного наследия"},
};

// The pointer leads into the constant table and stays valid for the whole run; null means the kind
// is not one recorded.
const TSourceKind* SourceKindOf(std::string_view root) {
  for (const TSourceKind& kind : kSourceKinds) {
    if (root == kind.root) return &kind;
  }
  return nullptr;
}

// Reads a number of exactly the given length at a fixed place. In "2015-3-07" the month part is
// "3-", where the parse stops at the dash, so the date is refused.
int DatePart(std::string_view date, size_t from, size_t length) {
  int value = 0;
  // substr throws std::out_of_range for a start beyond the end. The clamp turns that into an empty
  // part, which fails the length check below and gives the date message instead.
  const std::string_view part = date.substr(std::min(from, date.size()), length);
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (part.size() != length || error != std::errc() || end != part.data() + part.size()) {
    throw TImportError(text::Format("\"%s\" не является правильной датой.", {date}));
  }
  return value;
}

// The register writes dates as year-month-day; the parts are read by position.
std::optional<text::TDateTime> DocumentDate(std::string_view date) {
  // A file without a date is no error; the date columns are then left unset.
  if (date.empty()) return std::nullopt;
  text::TDateTime value = 0;
  // Three good numbers can still be no date, as in 2015-02-30, so the encoding is tested as well
  // and gives the same message.
  if (!text::TryEncodeDate(DatePart(date, 0, 4), DatePart(date, 5, 2), DatePart(date, 8, 2), value)) {
    throw TImportError(text::Format("\"%s\" не является правильной датой.", {date}));
  }
  return value;
}

// Takes either slash as the delimiter and drops it: "D:\Land\Parcels.tab" gives "D:\Land". A bare
// file name gives an empty folder, on which AddSourceDocument stops.
std::string FolderOf(const std::string& file) {
  const size_t delimiter = file.find_last_of("\\/");
  return delimiter == std::string::npos ? std::string() : file.substr(0, delimiter);
}

// Expects the caller to have begun a transaction and to roll back on an exception, because a
// failure halfway leaves rows already written.
void RecordDocument(const std::shared_ptr<db::TConnection>& con, const TSourceKind& kind, bool project,
                    std::string_view Number, const std::optional<text::TDateTime>& date, std::string_view Issuer) {
  db::TQuery documents(con);
  // The query only opens a set with the columns to fill. Append starts a new row, so the one it
  // may have fetched is not changed.
  documents.SetSQL("Select Top 1 Code_Document, NameDoc, Number, DateDoc, IssueOrgan From Documents");
  documents.Open();
  documents.Append();
  documents.FieldByName("Code_Document").SetAsString(kind.code);
  documents.FieldByName("NameDoc").SetAsString(kind.name);
  documents.FieldByName("Number").SetAsString(std::string(Number));
  if (date) documents.FieldByName("DateDoc").SetAsDateTime(*date);
  documents.FieldByName("IssueOrgan").SetAsString(std::string(Issuer));
  documents.Post();
  // Read right after Post, before the next insert, since this id ties the Basic_Documents row to
  // its document.
  const int64_t documentId = documents.LastInsertID();

  db::TQuery basic(con);
  basic.SetSQL(
      "Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Values(:Nn, False, True, :Document_ID)");
  // The number is drawn over the same connection and so within the same transaction as the insert.
  basic.SetParam("Nn", NextNn(con, "Basic_Documents"));
  basic.SetParam("Document_ID", documentId);
  basic.ExecSQL();
  // "Квадра.mdb" gets only the two rows above.
  if (!project) return;

  const int64_t nn = NextNn(con, "Перечень_документов_картаплан");
  db::TQuery list(con);
  list.SetSQL("Select Top 1 Nn, Тип, Наименование, Номер, Дата_выдачи, Автор, Включать_в_XML From "
              "Перечень_документов_картаплан");
  list.Open();
  list.Append();
  list.FieldByName("Nn").SetAsInteger(nn);
  list.FieldByName("Тип").SetAsString(kind.code);
  list.FieldByName("Наименование").SetAsString(kind.name);
  list.FieldByName("Номер").SetAsString(std::string(Number));
  if (date) list.FieldByName("Дата_выдачи").SetAsDateTime(*date);
  list.FieldByName("Автор").SetAsString(std::string(Issuer));
  // A new entry starts out marked for inclusion.
  list.FieldByName("Включать_в_XML").SetAsBoolean(true);
  list.Post();
}

}  // namespace

void AddSourceDocument(TMapInfo& MI, std::string_view ParcelTable, std::string_view RootName, std::string_view Number,
                       std::string_view Date, std::string_view Issuer) {
  const TSourceKind* kind = SourceKindOf(RootName);
  // Stops before the date is looked at, so a bad date in a file of another kind raises nothing.
  if (!kind) return;
  const std::optional<text::TDateTime> date = DocumentDate(Date);
  // The answer is used as the path of the table's file; only its folder matters here.
  const std::string folder = FolderOf(MI.TableInfo(ParcelTable, 19).AsString);
  if (folder.empty()) return;
  std::string file;
  // When both databases are in the folder, "Проект.mdb" is taken and the other is left untouched.
  if (fs::FileExists(folder + "\\Проект.mdb")) {
    file = "Проект.mdb";
  } else if (fs::FileExists(folder + "\\Квадра.mdb")) {
    file = "Квадра.mdb";
  } else {
    return;
  }
  auto con = std::make_shared<db::TConnection>(ConnectionString(folder, file));
  // The rows of one document go in together or not at all.
  con->BeginTrans();
  try {
    RecordDocument(con, *kind, file == "Проект.mdb", Number, date, Issuer);
    con->CommitTrans();
  } catch (...) {
    // Takes back what was written so far, then passes the same exception on, so the caller learns
    // that the document was not recorded.
    con->RollbackTrans();
    throw;
  }
}

}  // namespace zemdesk::import
