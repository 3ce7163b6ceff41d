// The drawing-sheet tables: the five GIS tables that hold sheet frames, one per kind of scheme,
// and the layout of a frame row that the sheet window writes and the scheme builders read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

enum class TSheetScheme {
  ParcelDrawing,         // drawing of parcels
  GeodeticMeasurements,  // scheme of geodetic measurements
  ParcelLocation,        // scheme of parcel location
  ProjectPlan,           // project plan of the land-survey project
  LandObjects,           // plan of land-management objects
};

struct TSheetTable {
  std::string_view name;
  TSheetScheme scheme;
};

inline constexpr std::array<TSheetTable, 5> kSheetTables{{
    {"Участки_листы", TSheetScheme::ParcelDrawing},
    {"Геодезические_изм_листы", TSheetScheme::GeodeticMeasurements},
    {"Схема_участков_листы", TSheetScheme::ParcelLocation},
    {"Проектный_план_листы", TSheetScheme::ProjectPlan},
    {"Объекты_земл_листы", TSheetScheme::LandObjects},
}};

// The scheme a sheet table frames. Names match exactly, letter case included: a table that
// differs only in case is some other table of the project.
std::optional<TSheetScheme> SheetTableScheme(std::string_view tableName);
inline bool IsSheetTable(std::string_view tableName) { return SheetTableScheme(tableName).has_value(); }
std::string_view SheetTableName(TSheetScheme scheme);

// A sheet table's rows by sheet number, then scale. Arguments: sheet table, result table.
inline constexpr std::string_view kSheetsInOrder = "Select * From %s Into %s Order By Номер_листа, Масштаб NoSelect";

// Frames are drawn grey on light grey so that they never hide the drawing under them.
inline constexpr std::string_view kSheetFrameStyle = "Pen (1, 2, 12632256) Brush (17, 16053492)";

// Columns of a frame row, in the order the sheet window inserts them (the object follows).
inline constexpr std::string_view kSheetNumberColumn = "Номер_листа";
inline constexpr std::string_view kSheetParcelColumn = "ID_участка";
inline constexpr std::string_view kSheetScaleColumn = "Масштаб";

struct TSheetRect {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct TPaperSize {
  double width = 0, height = 0;  // cm
};

// `Масштаб` is metres of ground per centimetre of paper (the scale denominator / 100), so a
// frame of w x h cm at scale m covers w*m x h*m metres.
TSheetRect FrameRect(double centreX, double centreY, TPaperSize paper, double scale);
// The paper size read back from a frame; 0 x 0 for a frame without a scale.
TPaperSize FramePaperSize(const TSheetRect& frame, double scale);

// The values of a frame row as the GIS statements write them: the number unquoted, the parcel
// as a quoted GIS string, the scale in general format with "." and up to 15 digits.
std::string SheetNumberValue(int number);
std::string SheetParcelValue(std::string_view parcelNumber);
std::string SheetScaleValue(double scale);

// One frame row.
struct TSheetFrame {
  int number = 0;
  std::string parcel;  // `Номер_участка` of the parcel the frame was made for, or empty
  double scale = 0;
  TSheetRect rect;
};

// Writes the frame with the frame style: a new row of the sheet table, or the row `rowId` when
// it is above 0. Coordinates are in the session's coordinate system (the caller sets it to the
// sheet table's).
void WriteSheetFrame(TMapInfo& MI, std::string_view table, const TSheetFrame& frame, int32_t rowId = 0);
// Whether the sheet table is open in the GIS and holds at least one frame: the documents offer a
// graphic section only then.
bool HasSheetFrames(TMapInfo& MI, TSheetScheme scheme);

// The frame of the table's current row.
TSheetFrame ReadSheetFrame(TMapInfo& MI, std::string_view table);

}  // namespace zemdesk::reports
