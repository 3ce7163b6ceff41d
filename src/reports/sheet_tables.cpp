#include "reports/sheet_tables.h"

#include <string>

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

TSheetRect FrameRect(double centreX, double centreY, TPaperSize paper, double scale) {
  const double halfWidth = paper.width / 2 * scale;
  const double halfHeight = paper.height / 2 * scale;
  return {centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight};
}

TPaperSize FramePaperSize(const TSheetRect& frame, double scale) {
  if (scale == 0) return {};
  return {(frame.maxX - frame.minX) / scale, (frame.maxY - frame.minY) / scale};
}

std::string SheetNumberValue(int number) { return std::to_string(number); }

std::string SheetParcelValue(std::string_view parcelNumber) { return QuoteMI(parcelNumber); }

std::string SheetScaleValue(double scale) { return text::FloatToGeneral(scale, 15); }

}  // namespace zemdesk::reports
