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
#include "reports/document_export.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// A delivered run of a document: its row of Document_Runs and when it was made (none when the
// stored time is no date).
struct TRun {
  int64_t id = 0;
  std::optional<text::TDateTime> made;
};

// When a run was made, read as the documents read a stored date; none when it is no date.
std::optional<text::TDateTime> RunTime(const db::TField& made) {
  const TStoredDate date = StoredDate(made, "yyyy-mm-dd");
  if (date.text.empty()) return std::nullopt;
  return date.day;
}

// The document's run last handed over; none when no run of it was recorded (a project made
// before runs were).
std::optional<TRun> LastRun(const std::shared_ptr<db::TConnection>& con, std::string_view file) {
  if (!db::TableExists(*con, "Document_Runs")) return std::nullopt;
  db::TQuery q(con);
  q.SetSQL("Select ID, Made From Document_Runs Where File_Name = :Name Order By ID Desc");
  q.SetParam("Name", std::string(file));
  q.Open();
  if (q.Eof()) return std::nullopt;
  return TRun{q.FieldByName("ID").AsInteger(), RunTime(q.FieldByName("Made"))};
}

// Drawings runs of a document stored: their captions, each quoted, joined with ", ", and when the
// newest of their runs was made (none when no run of theirs was recorded).
struct TStoredDrawings {
  std::string captions;
  std::optional<text::TDateTime> made;
};

// The drawings runs of the document stored, but not the run `besides`.
TStoredDrawings StoredDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document,
                               std::optional<int64_t> besides) {
  TStoredDrawings stored;
  const bool runsRecorded = db::TableExists(*con, "Document_Runs");
  for (const TDrawingTable& d : document.tables) {
    db::TQuery q(con);
    // The table names are fixed here, never outside text.
    // A database made before runs were recorded knows no run of its drawings.
    // Each drawing's run time is read by itself: the newest is found among those that are dates.
    q.SetSQL(runsRecorded
                 ? text::Format("Select r.Made From %s t Left Join Document_Runs r On r.ID = t.Run_ID "
                                "Where t.File_Name = :Table%s",
                                {d.table, besides ? " And (t.Run_ID Is Null Or t.Run_ID <> :Run)" : ""})
                 : text::Format("Select Null From %s t Where t.File_Name = :Table", {d.table}));
    q.SetParam("Table", std::string(d.table));
    if (besides) q.SetParam("Run", *besides);
    q.Open();
    if (q.Eof()) continue;
    stored.captions += (stored.captions.empty() ? "\"" : ", \"") + std::string(d.caption) + "\"";
    for (; !q.Eof(); q.Next()) {
      const std::optional<text::TDateTime> made = RunTime(q.Field(0));
      if (made && (!stored.made || *made > *stored.made)) stored.made = made;
    }
  }
  return stored;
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
  const std::optional<TRun> last = LastRun(con, document.file);
  if (fs::FileExists(ProjectFile(projectFolder, document.file))) {
    // The document that stands is its last run handed over; a run that stored none of its drawings
    // (made without PDF copies) left an earlier run's in the tables.
    if (!last) return "";
    const TStoredDrawings earlier = StoredDrawings(con, document, last->id);
    if (earlier.captions.empty()) return "";
    return text::Format("Чертежи %s взяты из %s%s; чертежи %s%s без PDF-копий, в базе проекта не сохранены. "
                        "Создайте %s заново с PDF-копиями и повторите экспорт.",
                        {earlier.captions, document.earlier, When(earlier.made), document.latest, When(last->made),
                         document.remake});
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

const TDrawingDocument& MapPlanDrawings() {
  static const TDrawingDocument document{
      "_Карта (план).xml",
      "карты (плана), которой",
      "прежней карты (плана), созданной",
      "последней карты (плана), созданной",
      "последняя карта (план) не создана целиком, и ее",
      "карту (план)",
      {{kPdfBoundaryPlan, "План границ объекта землеустройства"}}};
  return document;
}

const TDrawingDocument& SchemeOnPlanDrawings() {
  static const TDrawingDocument document{
      "_Схема расположения на КПТ.xml",
      "схемы расположения на кадастровом плане территории, которой",
      "прежней схемы расположения на кадастровом плане территории, созданной",
      "последней схемы расположения, созданной",
      "последняя схема расположения не создана целиком, и ее",
      "схему расположения на кадастровом плане территории",
      {{kPdfSchemeZuOnKpt, "Схема расположения земельных участков на кадастровом плане территории"}}};
  return document;
}

}  // namespace zemdesk::reports
