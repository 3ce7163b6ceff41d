#include "reports/stored_drawings.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "_common/stored_values.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/drawing_captions.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// A delivered run of a document: its row of Document_Runs and when it was made (none when the
// stored time is no date).
struct TRun {
  int64_t id = 0;
  std::optional<text::TDateTime> made;
};

// The rows a run of a document stored are named as their table.
constexpr std::string_view kStoredRow = "t.File_Name = :Table";

// When a run was made, read as the documents read a stored date; none when it is no date.
std::optional<text::TDateTime> RunTime(const db::TField& made) {
  const TStoredDate date = StoredDate(made, "yyyy-mm-dd");
  if (date.text.empty()) return std::nullopt;
  return date.day;
}

// The document's run last handed over; none when no run of it was recorded. A run recorded before
// runs were recorded by document is taken by its file.
std::optional<TRun> LastRun(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  if (!RunsRecorded(*con)) return std::nullopt;
  db::TQuery q(con);
  q.SetSQL(
      "Select ID, Made From Document_Runs Where Document = :Document Or (Document Is Null And File_Name = :Name) "
      "Order By ID Desc");
  q.SetParam("Document", std::string(document.name));
  q.SetParam("Name", std::string(document.file));
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TRun{q.FieldByName("ID").AsInteger(), RunTime(q.FieldByName("Made"))};
}

// Drawings runs stored: their captions, each quoted, joined with ", ", and when the newest of their
// runs was made (none when no run of theirs was recorded), and by which document.
struct TStoredDrawings {
  std::string captions;
  std::optional<text::TDateTime> made;
  std::string document;
};

// Adds the caption of a drawing whose stored rows `q` lists with their runs' times (and documents),
// each time read by itself, so that the newest is found among those that are dates.
void AddDrawing(TStoredDrawings& stored, std::string_view caption, db::TDataSet& q) {
  stored.captions += (stored.captions.empty() ? "\"" : ", \"") + std::string(caption) + "\"";
  for (; !q.Eof(); q.Next()) {
    const std::optional<text::TDateTime> made = RunTime(q.Field(0));
    if (!made || (stored.made && *made <= *stored.made)) continue;
    stored.made = made;
    if (q.FieldCount() > 1) stored.document = q.Field(1).AsString();
  }
}

// The drawings runs of the document stored, but not the run `besides`.
TStoredDrawings StoredDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document,
                               std::optional<int64_t> besides) {
  TStoredDrawings stored;
  const bool runsRecorded = RunsRecorded(*con);
  const std::string own = OwnRowsOnly(*con, document);
  for (const TDrawingTable& d : document.tables) {
    db::TQuery q(con);
    // The table names are fixed here, never outside text.
    // A database made before runs were recorded knows no run of its drawings.
    q.SetSQL(runsRecorded
                 ? text::Format("Select r.Made From %s t Left Join Document_Runs r On r.ID = t.Run_ID "
                                "Where %s%s%s",
                                {d.table, kStoredRow, own, besides ? " And (t.Run_ID Is Null Or t.Run_ID <> :Run)" : ""})
                 : text::Format("Select Null From %s t Where %s", {d.table, kStoredRow}));
    q.SetParam("Table", std::string(d.table));
    if (besides) q.SetParam("Run", *besides);
    q.Open();
    if (!q.Eof()) AddDrawing(stored, d.caption, q);
  }
  return stored;
}

// The drawings other documents' runs stored in the document's tables where none of its own is.
TStoredDrawings OthersDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  TStoredDrawings others;
  if (!RunsRecorded(*con)) return others;
  const std::string own = OwnRowsOnly(*con, document);
  for (const TDrawingTable& d : document.tables) {
    db::TQuery mine(con);
    mine.SetSQL(text::Format("Select Count(*) From %s t Where %s%s", {d.table, kStoredRow, own}));
    mine.SetParam("Table", std::string(d.table));
    mine.Open();
    if (mine.Field(0).AsInteger() > 0) continue;
    db::TQuery q(con);
    q.SetSQL(text::Format("Select r.Made, r.Document From %s t Join Document_Runs r "
                          "On r.ID = t.Run_ID Where %s And r.Document <> :Document",
                          {d.table, kStoredRow}));
    q.SetParam("Table", std::string(d.table));
    q.SetParam("Document", std::string(document.name));
    q.Open();
    if (!q.Eof()) AddDrawing(others, d.caption, q);
  }
  return others;
}

const std::vector<const TDrawingDocument*>& RecordedDocuments() {
  static const std::vector<const TDrawingDocument*> documents{&BoundaryPlanDrawings(), &MapPlanDrawings(),
                                                              &LocationDescriptionDrawings(), &SchemeOnPlanDrawings()};
  return documents;
}

// "описания местоположения границ, созданного" of a document by the name its runs are recorded by.
std::string MadeBy(std::string_view name) {
  for (const TDrawingDocument* document : RecordedDocuments()) {
    if (document->name == name) return std::string(document->made);
  }
  return text::Format("документа \"%s\", созданного", {name});
}

// " dd.mm.yyyy в hh:nn" of a run made then; " ранее" when that is not known.
std::string When(std::optional<text::TDateTime> made) {
  if (!made) return " ранее";
  return text::Format(" %s в %s", {text::FormatDateTime("dd.mm.yyyy", *made), text::FormatDateTime("hh:nn", *made)});
}

text::TDateTime LocalTime(std::filesystem::file_time_type written) {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  localtime_r(&t, &local);
  return text::EncodeDateTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0});
}

// When the newest of the document's runs set aside in the folder was written; none when none stands.
std::optional<text::TDateTime> NewestSetAside(std::string_view projectFolder, std::string_view file) {
  const std::string setAside = std::filesystem::path(std::string(file)).stem().string() + " (прежний";
  std::optional<std::filesystem::file_time_type> newest;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(fs::NativePath(projectFolder), failed)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(setAside) || !entry.is_regular_file(failed)) continue;
    const auto written = entry.last_write_time(failed);
    if (!failed && (!newest || written > *newest)) newest = written;
  }
  if (!newest) return std::nullopt;
  return LocalTime(*newest);
}

}  // namespace

std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder,
                            const TDrawingDocument& document) {
  const std::optional<TRun> last = LastRun(con, document);
  if (fs::FileExists(ProjectFile(projectFolder, document.file))) {
    if (!RunsRecorded(*con)) {
      // Any run since may have left these drawings of an earlier one in place.
      const TStoredDrawings stored = StoredDrawings(con, document, std::nullopt);
      if (stored.captions.empty()) return "";
      return text::Format("Чертежи %s могут быть взяты из %s ранее: база проекта создана прежней версией программы и не "
                          "записывает, каким документом созданы чертежи. Обновите базу проекта, создайте %s заново с "
                          "PDF-копиями и повторите экспорт.",
                          {stored.captions, document.earlier, document.remake});
    }
    // The document that stands is its last run handed over; a run that stored none of its drawings
    // (made without PDF copies) left an earlier run's in the tables.
    if (last) {
      const TStoredDrawings earlier = StoredDrawings(con, document, last->id);
      if (!earlier.captions.empty()) {
        return text::Format("Чертежи %s взяты из %s%s; чертежи %s%s без PDF-копий, в базе проекта не сохранены. "
                            "Создайте %s заново с PDF-копиями и повторите экспорт.",
                            {earlier.captions, document.earlier, When(earlier.made), document.latest,
                             When(last->made), document.remake});
      }
    }
    const TStoredDrawings others = OthersDrawings(con, document);
    if (others.captions.empty()) return "";
    return text::Format("Чертежи %s взяты из %s%s, а чертежей %s в базе проекта нет. Создайте %s заново с PDF-копиями "
                        "и повторите экспорт.",
                        {others.captions, MadeBy(others.document), When(others.made), document.of, document.remake});
  }
  const TStoredDrawings stored = StoredDrawings(con, document, std::nullopt);
  if (stored.captions.empty()) return "";
  const std::optional<text::TDateTime> setAside = NewestSetAside(projectFolder, document.file);
  if (!setAside) {
    if (!document.missingTold) return "";
    return text::Format("Чертежи %s взяты из %s нет в папке проекта (\"%s\"). Создайте %s заново и повторите экспорт.",
                        {stored.captions, document.missing, document.file, document.remake});
  }
  // The drawings are told by the run that stored them; a drawing of a project made before runs
  // were recorded, by the run set aside.
  return text::Format("Чертежи %s взяты из %s%s: %s чертежи не сохранены. Создайте %s заново и повторите экспорт.",
                      {stored.captions, document.earlier, When(stored.made ? stored.made : setAside), document.failed,
                       document.remake});
}

std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  return EarlierDrawings(con, std::filesystem::path(con->FileName()).parent_path().string(), document);
}

bool RunsRecorded(const db::TConnection& con) {
  if (!db::TableExists(con, "Document_Runs")) return false;
  for (const db::TColumnInfo& column : db::Columns(con, "Document_Runs")) {
    if (text::SameText(column.name, "Document")) return true;
  }
  return false;
}

std::string OwnRowsOnly(const db::TConnection& con, const TDrawingDocument& document) {
  if (!RunsRecorded(con)) return "";
  // The document's name is one of the fixed names above, never outside text.
  return text::Format(" And (Run_ID Is Null Or Run_ID Not In (Select ID From Document_Runs Where Document <> '%s'))",
                      {document.name});
}

std::string MissingDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  const std::string own = OwnRowsOnly(*con, document);
  std::string missing;
  for (const TDrawingTable& d : document.tables) {
    if (d.refusedWhenMissing) continue;
    db::TQuery q(con);
    q.SetSQL(text::Format("Select Count(*) From %s Where File_Obj Is Not Null%s", {d.table, own}));
    q.Open();
    if (q.Field(0).AsInteger() > 0) continue;
    missing += (missing.empty() ? "\"" : ", \"") + std::string(d.caption) + "\"";
  }
  if (missing.empty()) return "";
  return text::Format("Нет чертежей %s: %s. Создайте %s с PDF-копиями или прикрепите файлы чертежей и повторите "
                      "экспорт.",
                      {document.of, missing, document.remake});
}

const TDrawingDocument& BoundaryPlanDrawings() {
  static const TDrawingDocument document{"Межевой план",
                                         kBoundaryPlanFile,
                                         "межевого плана, которого",
                                         "прежнего межевого плана, созданного",
                                         "последнего межевого плана, созданного",
                                         "последний межевой план не создан целиком, и его",
                                         "межевой план",
                                         "межевого плана",
                                         "межевого плана, созданного",
                                         {{kPdfSchemeGeodesic, kSchemeGeodesicCaption},
                                          {kPdfSchemeDisposition, kSchemeDispositionCaption},
                                          {kPdfDiagramParcels, kDiagramParcelsCaption, true}},
                                         true};
  return document;
}

const TDrawingDocument& MapPlanDrawings() {
  static const TDrawingDocument document{
      "Карта (план)",
      kMapPlanFile,
      "карты (плана), которой",
      "прежней карты (плана), созданной",
      "последней карты (плана), созданной",
      "последняя карта (план) не создана целиком, и ее",
      "карту (план)",
      "карты (плана)",
      "карты (плана), созданной",
      {{kPdfBoundaryPlan, "План границ объекта землеустройства", true}}};
  return document;
}

const TDrawingDocument& LocationDescriptionDrawings() {
  static const TDrawingDocument document{
      "Описание местоположения границ",
      kMapPlanFile,
      "описания местоположения границ, которого",
      "прежнего описания местоположения границ, созданного",
      "последнего описания местоположения границ, созданного",
      "последнее описание местоположения границ не создано целиком, и его",
      "описание местоположения границ",
      "описания местоположения границ",
      "описания местоположения границ, созданного",
      {{kPdfBoundaryPlan, "План границ объекта", true}}};
  return document;
}

const TDrawingDocument& SchemeOnPlanDrawings() {
  static const TDrawingDocument document{
      "Схема расположения на КПТ",
      kSchemeOnPlanFile,
      "схемы расположения на кадастровом плане территории, которой",
      "прежней схемы расположения на кадастровом плане территории, созданной",
      "последней схемы расположения, созданной",
      "последняя схема расположения не создана целиком, и ее",
      "схему расположения на кадастровом плане территории",
      "схемы расположения на кадастровом плане территории",
      "схемы расположения на кадастровом плане территории, созданной",
      {{kPdfSchemeZuOnKpt, "Схема расположения земельных участков на кадастровом плане территории"}}};
  return document;
}

}  // namespace zemdesk::reports
