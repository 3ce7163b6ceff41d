// The source-data section shared by the boundary plan, the land-survey project and the map-plan:
// one table row per document the cadastral engineer worked from.
#pragma once

#include <cstdint>
#include <string_view>

namespace zemdesk::reports {

// The documents that carry the section (the `RType` of TReport::BasicData).
enum class TBasicDataKind : uint8_t {
  BoundaryPlan = 0,
  LandSurveyProject = 1,
  MapPlan = 2,
};

// The section's template of each kind ("%s" is the program folder).
inline constexpr std::string_view kBasicDataBoundaryPlan = "%sОтчеты\\Межевой план\\02 - Исходные данные.xml";
inline constexpr std::string_view kBasicDataLandSurveyProject = "%sОтчеты\\Проект межевания\\04 - Исходные данные.xml";
inline constexpr std::string_view kBasicDataMapPlan =
    "%sОтчеты\\Карта (план)\\03 - Основания для проведения землеустроительных работ и исходные данные.xml";

// The project's documents with their source-data marks, as the boundary-plan dialog lists them
// (by Nn, then by entry) and the land-survey project dialog (in no particular order).
inline constexpr std::string_view kSourceDocumentsSql =
    "Select Basic_Documents.IsInputData, Documents.Series, Documents.Number, Documents.DateDoc, "
    "Basic_Documents.Scale, Basic_Documents.Date_Create, Basic_Documents.Date_Update, Documents.NameDoc, "
    "Documents.AppliedFile_Name, Documents.ShortNameDoc, Documents.Code_Document "
    "From Basic_Documents Left Join Documents On Basic_Documents.Document_ID = Documents.ID";
inline constexpr std::string_view kSourceDocumentsOrder = " Order By Basic_Documents.Nn, Basic_Documents.ID";

// The title a map-plan document prints for its report kind: "КАРТА (ПЛАН)" (0), "ОПИСАНИЕ
// МЕСТОПОЛОЖЕНИЯ ГРАНИЦ" (1), empty for any other.
std::string_view DocumentTitle(int64_t reportType);

}  // namespace zemdesk::reports
