/*
 * Maps schemes to their sheet tables and moves sheet frames between TSheetFrame and GIS table
 * rows. Both lookups walk kSheetTables, the frame geometry converts between paper centimetres and
 * ground metres, and the writer and reader use the same column constants, so a change to the row
 * layout has to suit both.
 */
#include "reports/sheet_tables.h"

#include <string>

#include "_common/gis/map_info.h"
#include "_common/text_routines.h"
#include "platform/text/format.h"

namespace zemdesk::reports {

std::optional<TSheetScheme> SheetTableScheme(std::string_view tableName) {
  for (const TSheetTable& t : kSheetTables) {
    if (t.name == tableName) return t.scheme;
  }
  return std::nullopt;
}

std::string_view SheetTableName(TSheetScheme scheme) {
  for (const TSheetTable& t : kSheetTables) {
    if (t.scheme == scheme) return t.name;
  }
  return {};
}

// Half the paper size times the scale is laid off each side of the centre: 20 x 30 cm at scale 5
// around (100, 200) gives (50, 125, 150, 275).
TSheetRect FrameRect(double centreX, double centreY, TPaperSize paper, double scale) {
  const double halfWidth = paper.width / 2 * scale;
  const double halfHeight = paper.height / 2 * scale;
  return {centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight};
}

// Inverse of FrameRect: that rectangle at scale 5 gives back 100 / 5 = 20 by 150 / 5 = 30. Zero
// scale is caught before the division.
TPaperSize FramePaperSize(const TSheetRect& frame, double scale) {
  if (scale == 0) return {};
  return {(frame.maxX - frame.minX) / scale, (frame.maxY - frame.minY) / scale};
}

std::string SheetNumberValue(int number) { return std::to_string(number); }

std::string SheetParcelValue(std::string_view parcelNumber) { return QuoteMI(parcelNumber); }

std::string SheetScaleValue(double scale) { return text::FloatToGeneral(scale, 15); }

void WriteSheetFrame(TMapInfo& MI, std::string_view table, const TSheetFrame& frame, int32_t rowId) {
  // The rectangle is built in a GIS variable whose name then stands as the value for "obj"; it
  // must exist until the row is written.
  const std::string rect = MI.Dim("Object");
  MI.CreateRect(iiVariable, rect, frame.rect.minX, frame.rect.minY, frame.rect.maxX, frame.rect.maxY, kSheetFrameStyle);
  const TTextList fields{std::string(kSheetNumberColumn), std::string(kSheetParcelColumn),
                         std::string(kSheetScaleColumn), "obj"};
  // Values pair with the fields by position, so both lists must keep one order.
  const TTextList values{SheetNumberValue(frame.number), SheetParcelValue(frame.parcel), SheetScaleValue(frame.scale),
                         rect};
  if (rowId > 0) {
    MI.Update(table, fields, values, rowId);
  } else {
    MI.Insert(table, fields, values);
  }
  MI.UnDim(rect);
}

bool HasSheetFrames(TMapInfo& MI, TSheetScheme scheme) {
  const std::string_view table = SheetTableName(scheme);
  // The table is looked up first, so its information is asked for only when it was found.
  return MI.FindTable(table) && MI.TableInfo(table, 8).AsInteger > 0;
}

TSheetFrame ReadSheetFrame(TMapInfo& MI, std::string_view table) {
  auto column = [&](std::string_view name) { return MI.Eval("%s.%s", {table, name}); };
  const std::string obj = std::string(table) + ".obj";
  auto bound = [&](int32_t code) { return static_cast<double>(MI.ObjectGeography(obj, code).AsFloat); };
  TSheetFrame frame;
  frame.number = column(kSheetNumberColumn).AsInteger;
  frame.parcel = column(kSheetParcelColumn).AsString;
  frame.scale = static_cast<double>(column(kSheetScaleColumn).AsFloat);
  // Codes 1 to 4 fill minX, minY, maxX and maxY in the member order of TSheetRect.
  frame.rect = {bound(1), bound(2), bound(3), bound(4)};
  return frame;
}

}  // namespace zemdesk::reports
