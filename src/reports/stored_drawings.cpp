#include "reports/stored_drawings.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "reports/document_export.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// The captions of the drawings a run of the document stored, each quoted, joined with ", ".
std::string StoredDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  std::string captions;
  for (const TDrawingTable& d : document.tables) {
    db::TQuery q(con);
    // The table names are fixed here, never outside text.
    q.SetSQL(text::Format("Select Count(*) From %0:s Where File_Name = \"%0:s\"", {d.table}));
    q.Open();
    if (q.Field(0).AsInteger() == 0) continue;
    captions += (captions.empty() ? "\"" : ", \"") + std::string(d.caption) + "\"";
  }
  return captions;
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
  if (fs::FileExists(ProjectFile(projectFolder, document.file))) return "";
  const std::string drawings = StoredDrawings(con, document);
  if (drawings.empty()) return "";
  const std::optional<text::TDateTime> made = NewestSetAside(projectFolder, document.file);
  if (!made) {
    if (!document.missingTold) return "";
    return text::Format("Чертежи %s взяты из %s нет в папке проекта (\"%s\"). Создайте %s заново и повторите экспорт.",
                        {drawings, document.missing, document.file, document.remake});
  }
  return text::Format("Чертежи %s взяты из %s %s в %s: %s чертежи не сохранены. Создайте %s заново и повторите "
                      "экспорт.",
                      {drawings, document.earlier, text::FormatDateTime("dd.mm.yyyy", *made),
                       text::FormatDateTime("hh:nn", *made), document.failed, document.remake});
}

std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document) {
  return EarlierDrawings(con, std::filesystem::path(con->FileName()).parent_path().string(), document);
}

const TDrawingDocument& MapPlanDrawings() {
  static const TDrawingDocument document{
      "_Карта (план).xml",
      "карты (плана), которой",
      "прежней карты (плана), созданной",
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
      "последняя схема расположения не создана целиком, и ее",
      "схему расположения на кадастровом плане территории",
      {{kPdfSchemeZuOnKpt, "Схема расположения земельных участков на кадастровом плане территории"}}};
  return document;
}

}  // namespace zemdesk::reports
