/*
 * Turns the current rows of GIS tables into cell texts and inserts them as rows of the template
 * tables. The cell functions read whichever row `table` stands on, so the caller positions it
 * first, and the order of their results has to match the template's columns. `WriteContourRings`
 * joins the pieces: it takes the rings of a contour through `q_lnk`, lets the caller's `rule`
 * decide on each by its first point, and writes the caller's `cells` for each point walked. An
 * error in one row is shown and does not stop the walk.
 */
#include "boundary_plan/plan_rows.h"

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/text_routines.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/contour_rings.h"
#include "reports/fixing_kind.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

std::string Column(TMapInfo& MI, std::string_view table, std::string_view column) {
  return MI.Eval("%s.%s", {table, column}).AsString;
}

// The formula cell of the current row of `table`.
std::string RowFormulaCell(TMapInfo& MI, std::string_view table) {
  return PointFormulaCell(MI, Column(MI, table, "Формула_погрешности"),
                          static_cast<double>(MI.Eval("%s.Mt", {table}).AsFloat));
}

}  // namespace

std::string PointFormulaCell(TMapInfo& MI, std::string_view formula, double mt) {
  std::string text = PointAccuracyFormulaText(MI, formula, mt);
  // An empty text stays empty and one that contains "=" is left alone. Otherwise the value is
  // appended: a text "F" with mt = 0 becomes "F = 0".
  if (!text.empty() && text.find('=') == std::string::npos) text += " = " + (mt != 0 ? MI.RoundMIStr(mt, "0.01") : "0");
  return text;
}

void EmptyStaleCoordinates(std::string_view pointStatus, std::string_view parcelStatus, std::string_view contourType,
                           TPointCoordinates& c) {
  // Only the point's status is lowered; the parcel's status and the contour's type must arrive in
  // lower case to match.
  const std::string status = text::LowerCase(pointStatus);
  // Being new is tested first and wins: a removed point of a new parcel loses its existing pair
  // and keeps the refined one.
  if (status == "образ" || parcelStatus == "образ" || contourType == "образ") {
    c.xOld.clear();
    c.yOld.clear();
  } else if (status == "удал" || contourType == "удал") {
    c.x.clear();
    c.y.clear();
  }
}

std::vector<std::string> AccuratePointCells(TMapInfo& MI, const TFixingKinds& fixing, std::string_view table, std::string_view parcelStatus,
                                            std::string_view contourType) {
  // The order follows the fields x, y, xOld, yOld. All four are strings, so a swap would compile
  // unnoticed.
  TPointCoordinates c{CoordinateText(MI, table, "X"), CoordinateText(MI, table, "Y"), CoordinateText(MI, table, "Xст"),
                      CoordinateText(MI, table, "Yст")};
  EmptyStaleCoordinates(Column(MI, table, "Статус_точки"), parcelStatus, contourType, c);
  return {Column(MI, table, "Номер_точки"),
          c.yOld,
          c.xOld,
          c.y,
          c.x,
          Column(MI, table, "Метод_измерений"),
          RowFormulaCell(MI, table),
          fixing.Text(Column(MI, table, "Закрепление"))};
}

std::vector<std::string> NewPointCells(TMapInfo& MI, const TFixingKinds& fixing, std::string_view table) {
  // The coordinates are taken from the point's object, not from the columns X and Y.
  const std::string obj = std::string(table) + ".obj";
  return {Column(MI, table, "Номер_точки"),
          MI.RoundMIStr(static_cast<double>(MI.ObjectGeography(obj, 2).AsFloat), "0.01"),
          MI.RoundMIStr(static_cast<double>(MI.ObjectGeography(obj, 1).AsFloat), "0.01"),
          Column(MI, table, "Метод_измерений"),
          RowFormulaCell(MI, table),
          fixing.Text(Column(MI, table, "Закрепление"))};
}

std::vector<std::string> BoundaryPartCells(TMapInfo& MI, std::string_view table) {
  // The row itself holds the number of the first point only; the second is looked up by its
  // identifier.
  return {Column(MI, table, "Номер_точки"), PointFieldById(MI, Column(MI, table, "ID_точки2"), "Номер_точки"),
          MI.RoundMIStr(MI.CartesianObjectLen(std::string(table) + ".obj", QuoteMI("m")), "0.01"),
          Column(MI, table, "Прохождение")};
}

void AddValueRow(TXmlReport& part, const TXmlTable& table, const std::vector<std::string>& cells) {
  part.InsertRow(table.xmlRoot, table.th, table.tr, cells, true);
}

void AddSeparatorRow(TXmlReport& part, const TXmlTable& table, size_t blanks) {
  // Blanks are used because an empty cell would be printed as "-".
  part.InsertRow(table.xmlRoot, table.th, table.tr, std::vector<std::string>(blanks, " "), true);
}

bool WriteContourRings(TMapInfo& MI, TXmlReport& part, const TXmlTable& table, std::string_view contourId,
                       size_t blanks, const std::function<TRingRule(const std::string& firstStatus)>& rule,
                       const std::function<std::vector<std::string>(std::string_view points)>& cells) {
  bool written = false;
  ForEachRing(MI, contourId, TRingRows::Points, [&](const TRing& ring) {
    // The rule depends on the first point, so the cursor is set there before the status is read. A
    // ring without points gets the default rule and `rule` is not called.
    MI.Fetch("q_lnk", fdFirst);
    const TRingRule r = MI.EOT("q_lnk") ? TRingRule{} : rule(text::LowerCase(Column(MI, "q_lnk", "Статус_точки")));
    // Leaves this ring only, along with its separator; the next ring is still visited.
    if (r.skip) return;
    WalkRing(MI, "q_lnk", r.close ? TRingEnd::Closed : TRingEnd::Open, [&](bool) {
      WriteRowShowingError([&] { AddValueRow(part, table, cells("q_lnk")); });
      written = true;
    });
    if (ring.more) AddSeparatorRow(part, table, blanks);
  });
  return written;
}

void WriteRowShowingError(const std::function<void()>& write) {
  try {
    // Nothing is rethrown, so the caller is not told that the row failed.
    write();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
}

}  // namespace zemdesk::reports
