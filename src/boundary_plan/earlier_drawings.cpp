#include "boundary_plan/earlier_drawings.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "boundary_plan/mp_xml_captions.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "reports/document_export.h"

namespace zemdesk::boundary_plan {

namespace {

struct TDrawingTable {
  const char* table;
  const char* caption;
};

// The plan's drawing tables the export packs; a row the plan stored is named by its table.
constexpr TDrawingTable kDrawingTables[] = {{"Scheme_Geodesic", kSchemeGeodesicCaption},
                                            {"Scheme_Disposition", kSchemeDispositionCaption},
                                            {"Diagram_Parcels", kDiagramParcelsCaption}};

// The captions of the drawings a plan stored, each quoted, joined with ", ".
std::string StoredDrawings(const std::shared_ptr<db::TConnection>& con) {
  std::string captions;
  for (const TDrawingTable& d : kDrawingTables) {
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
  const std::time_t t =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  localtime_r(&t, &local);
  return text::EncodeDateTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0});
}

// When the newest plan set aside in the folder was written; none when none stands.
std::optional<text::TDateTime> NewestPlanSetAside(std::string_view projectFolder) {
  std::optional<std::filesystem::file_time_type> newest;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(fs::NativePath(projectFolder), failed)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPlanSetAside) || !entry.is_regular_file(failed)) continue;
    const auto written = entry.last_write_time(failed);
    if (!failed && (!newest || written > *newest)) newest = written;
  }
  if (!newest) return std::nullopt;
  return LocalTime(*newest);
}

}  // namespace

std::string EarlierPlanDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder) {
  if (fs::FileExists(reports::ProjectFile(projectFolder, kPlanDocument))) return "";
  const std::string drawings = StoredDrawings(con);
  if (drawings.empty()) return "";
  const std::optional<text::TDateTime> made = NewestPlanSetAside(projectFolder);
  if (!made) {
    return text::Format("Чертежи %s взяты из межевого плана, которого нет в папке проекта (\"%s\"). Создайте "
                        "межевой план заново и повторите экспорт.",
                        {drawings, kPlanDocument});
  }
  return text::Format("Чертежи %s взяты из прежнего межевого плана, созданного %s в %s: последний межевой план не "
                      "создан целиком, и его чертежи не сохранены. Создайте межевой план заново и повторите экспорт.",
                      {drawings, text::FormatDateTime("dd.mm.yyyy", *made), text::FormatDateTime("hh:nn", *made)});
}

}  // namespace zemdesk::boundary_plan
