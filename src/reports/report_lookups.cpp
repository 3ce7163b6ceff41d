/*
 * Computes parcel areas, permissible area errors and their formula texts, coordinates, and
 * point-name lists by sending statements to the GIS and reading back the current row of a table.
 * The longest path runs from AdjacentBordersText through each contour and each neighbour row to
 * CollectNeighbourStretches, then to PolygonStretches, which walks a polygon's nodes and returns
 * stretches that become text. These steps share the GIS's row cursors and fixed query names such
 * as "q_pnt", so a query has to be filled before the helper that reads it is called. Functions
 * that read a row expect the caller to have fetched it first.
 */
#include "reports/report_lookups.h"

#include <cmath>
#include <exception>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

constexpr std::string_view kPointsTable = "Участки_точки";

// A stretch of border shared with a neighbouring object: from one point name to another.
struct TStretch {
  // An empty end marks a stretch of one point; its length then stays 0 and it prints as a single
  // name.
  std::string begin, end;
  double length = 0;
};

// A stretch that runs through the polygon's closing node was found twice, once at each end of
// the node walk; it is counted once.
void JoinStretchOverClosingNode(std::vector<TStretch>& stretches) {
  if (stretches.size() < 2) return;
  TStretch& first = stretches.front();
  const TStretch& last = stretches.back();
  // The closing node alone was hit at the end of the walk, so the last stretch repeats the first
  // one's starting point and adds no length.
  if (last.begin == first.begin) {
    stretches.pop_back();
  } else if (last.end == first.begin) {
    // With first A - B and last X - A the result is X - B with both lengths added. If first is the
    // lone point A, its empty end is filled from last, giving X - A.
    first.begin = last.begin;
    if (first.end.empty()) first.end = last.end;
    first.length += last.length;
    stretches.pop_back();
  }
}

// The stretches along polygon k of the neighbour in `neighbour`, found by the border points
// of "q_pnt" that lie on its nodes. The walk ends on the ring's closing node, the first node
// again, whether or not the GIS lists it twice, so that a stretch over it is not cut in two.
std::vector<TStretch> PolygonStretches(TMapInfo& MI, const std::string& neighbour, int32_t k) {
  std::vector<TStretch> stretches;
  // Attribute 21 holds the number of polygons, as the caller reads it, and 21 + k the number of
  // nodes in polygon k.
  const int32_t nodes = MI.ObjectInfo(neighbour, 21 + k).AsInteger;
  if (nodes <= 0) return stretches;
  const double firstX = MI.ObjectNodeX(neighbour, k, 1);
  const double firstY = MI.ObjectNodeY(neighbour, k, 1);
  const bool listsClosingNode =
      nodes > 1 && MI.ObjectNodeX(neighbour, k, nodes) == firstX && MI.ObjectNodeY(neighbour, k, nodes) == firstY;
  // A square listed as 4 nodes takes 5 steps, the fifth mapped back to node 1; listed as 5 nodes
  // with the first repeated, it also takes 5.
  const int32_t steps = listsClosingNode ? nodes : nodes + 1;

  bool previousFound = false;
  double px = 0, py = 0;
  for (int32_t step = 1; step <= steps; ++step) {
    const int32_t node = step > nodes ? 1 : step;
    const double x = node == 1 ? firstX : MI.ObjectNodeX(neighbour, k, node);
    const double y = node == 1 ? firstY : MI.ObjectNodeY(neighbour, k, node);
    // A node matches a border point within a buffer of 0.01 m, so tiny coordinate differences
    // don't break a stretch. The query reads "q_pnt", which the caller must have filled for this
    // same polygon.
    MI.Exec("Select * From %s Where obj Intersects Buffer(CreatePoint(%f,%f), 6, 0.01, \"m\") Into %s noSelect",
            {"q_pnt", x, y, "q_tmp"});
    TQueryTable tmp(MI, "q_tmp");
    const bool found = tmp.RowCount() > 0;
    if (found) {
      MI.Fetch(tmp.Name(), fdFirst);
      const std::string name = MI.Eval("%s.Номер_точки", {tmp.Name()}).AsString;
      if (previousFound) {
        stretches.back().end = name;
        // A side adds its length when both of its end nodes matched; one unmatched node ends the
        // stretch, and the next match starts a new one.
        stretches.back().length += MI.CartesianDistance(px, py, x, y, "m");
      } else {
        stretches.push_back({name, "", 0});
      }
    }
    previousFound = found;
    px = x;
    py = y;
  }
  JoinStretchOverClosingNode(stretches);
  return stretches;
}

// Appends the stretches along the neighbour in the current row of `other` whose points lie on the
// contour polyline `border`. Its queries are all closed when this returns, before the caller
// goes back to the neighbour's row.
void CollectNeighbourStretches(TMapInfo& MI, const std::string& other, const std::string& border,
                               const std::string& neighbour, std::string& pointText, std::string& lengthText) {
  MI.Exec(
      "Select * From %s Where ID_Участка = %s and Статус_точки in(\"образ\",\"уточн\",\"учтен\") and obj "
      "Intersects %s Into %s noSelect",
      {kPointsTable, TMapInfo::QuotedStr(MI.Eval("%s.ID_участка", {other}).AsString), border, "q_pnt_all"});
  TQueryTable onBorder(MI, "q_pnt_all");
  // Leaving here skips the node walk, which runs a query per node, for neighbours that have no
  // point on this contour.
  if (onBorder.RowCount() == 0) return;
  MI.Exec("%s = %s.Obj", {neighbour, other});
  const int32_t polygons = MI.ObjectInfo(neighbour, 21).AsInteger;
  for (int32_t k = 1; k <= polygons; ++k) {
    // The result name is fixed because PolygonStretches selects from "q_pnt" by that name;
    // changing it here means changing it there.
    MI.Exec("Select * From %s Where Nпол = %d Order By Nпп Into %s noSelect", {onBorder.Name(), k, "q_pnt"});
    TQueryTable polygonPoints(MI, "q_pnt");
    if (polygonPoints.RowCount() == 0) continue;
    for (const TStretch& s : PolygonStretches(MI, neighbour, k)) {
      // Both texts get one entry per stretch, so points and lengths stay parallel: a lone point 12
      // adds ", 12" and ",0.00".
      pointText += ", " + s.begin + (s.end.empty() ? "" : " - " + s.end);
      lengthText += "," + MI.RoundMIStr(s.length, "0.01");
    }
  }
}

// Appends what was collected; into an empty text without its leading separator.
void HandOver(std::string& target, const std::string& collected, size_t separatorLength) {
  if (collected.empty()) return;
  // Collected ", 5 - 9, 12" with separator length 2 becomes "5 - 9, 12" in an empty target and is
  // appended unchanged to a filled one.
  target += target.empty() ? collected.substr(separatorLength) : collected;
}

}  // namespace

double AreaAccuracy(TMapInfo& MI, uint8_t kind, double Mt, double P, double K, bool exact) {
  double value;
  if (kind == 1 || kind == 2) {
    // K = 0 would divide by zero, so it yields 0. With Mt = 0.1, P = 400 and K = 1 this gives 0.1
    // * 20 * √2 / √2 = 2, and kind 2 doubles it to 4.
    value = K == 0 ? 0 : Mt * std::sqrt(P) * std::sqrt(K * K + 1) / std::sqrt(2 * K);
    if (kind == 2) value *= 2;
  } else {
    value = 3.5 * Mt * std::sqrt(P);
  }
  if (exact) return MI.RoundMI(value, "0.01");
  // This has to precede the rounding, which would turn a small error such as 0.3 into 0.
  if (value > 0 && value < 1) return 1;
  return MI.RoundMI(value, "1");
}

double RowArea(TMapInfo& MI, std::string_view table) {
  const double declared = static_cast<double>(MI.Eval("%s.Площадь_декл", {table}).AsFloat);
  // Zero stands for "no declared area", so any other declared value wins over the measured one.
  if (declared != 0) return declared;
  return static_cast<double>(MI.Eval("%s.Площадь", {table}).AsFloat);
}

std::string CoordinateText(TMapInfo& MI, std::string_view table, std::string_view column) {
  return CoordinateText(MI, static_cast<double>(MI.Eval("%s.%s", {table, column}).AsFloat));
}

std::string CoordinateText(TMapInfo& MI, double value) {
  const std::string text = MI.RoundMIStr(value, "0.01");
  // The test is on the rounded text, so 0.004 also counts as no coordinate.
  return text == "0.00" ? std::string() : text;
}

double RowElongation(TMapInfo& MI, std::string_view table) {
  const double k1 = MI.Eval("%s.K1", {table}).AsFloat;
  return k1 == 0 ? 0 : MI.Eval("%s.K2", {table}).AsFloat / k1;
}

double ParcelsArea(TMapInfo& MI, std::string_view table, std::string_view condition, bool wholeMetres) {
  double total = 0;
  try {
    const std::string where = condition.empty() ? std::string() : "Where " + std::string(condition);
    // The measured area is given the column name "Площадь" so that RowArea can read this query
    // like a parcel table. Each row is rounded before summing, so the total adds up the rounded
    // figures.
    MI.Exec(
        "Select Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") "
        "\"Площадь_декл\" From %s %s Into q_sq NoSelect",
        {table, where});
    TQueryTable sq(MI, "q_sq");
    for (MI.Fetch(sq.Name(), fdFirst); !MI.EOT(sq.Name()); MI.Fetch(sq.Name(), fdNext)) {
      total += RowArea(MI, sq.Name());
    }
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
    return total;
  }
  // The floor also applies when no row matched: an empty selection gives 1 or 0.01, not 0.
  if (wholeMetres) return total >= 1 ? MI.RoundMI(total, "1") : 1;
  return total >= 0.01 ? MI.RoundMI(total, "0.01") : 0.01;
}

std::string AreaAccuracyFormulaText(TMapInfo& MI, uint8_t kind, bool withValues, bool exact, double Mt, double P,
                                    double dP, double K) {
  // Unlike AreaAccuracy, which treats unknown kinds as 0, this returns an empty text for them.
  if (Mt == 0 || P == 0 || dP == 0 || kind > 2) return {};
  // dP is printed as the caller computed it, never recalculated here; it should come from
  // AreaAccuracy with the same kind and exact flag, or the printed result won't match the formula.
  const std::string dPText = exact ? MI.RoundMIStr(dP, "0.01") : text::FloatToGeneral(dP);
  const std::string PText = text::FloatToGeneral(P);
  const std::string MtText = MI.RoundMIStr(Mt, "0.01");

  if (kind == 0) {
    std::string result = "∆P = 3.5*Mt*√P";
    if (withValues) result += " = 3.5*" + MtText + "*√" + PText + " = " + dPText;
    return result;
  }
  const std::string factor = kind == 2 ? "2*" : "";
  std::string result = "∆P = " + factor + "Mt*√P*√(1+K²)/√2*K";
  if (withValues) {
    result += " = " + factor + MtText + "*√" + PText + "*√" + text::Format("(1+%0.1f", {K}) + "²)/√" +
              text::Format("2*%0.1f = %s", {K, dPText});
  }
  return result;
}

std::string ExactAreaText(TMapInfo& MI, double P, double dP) {
  return MI.RoundMIStr(P, "0.01") + " ± " + MI.RoundMIStr(dP, "0.01");
}

std::string PointAccuracyFormulaText(TMapInfo& MI, std::string_view formula, double Mt) {
  std::string result(formula);
  auto replaceFirst = [&result](std::string_view from, std::string_view to) {
    const size_t at = result.find(from);
    if (at == std::string::npos) return false;
    result.replace(at, from.size(), to);
    return true;
  };
  if (replaceFirst("Vm02+m12", "√m0²+m1²")) {
    // Both terms get Mt/√2, since two equal squares then sum to Mt². For Mt = 0.1 the text ends in
    // " = √0.07²+0.07² = 0.10".
    result +=
        text::Format(" = √%0:s²+%0:s² = %1:s", {MI.RoundMIStr(Mt / std::sqrt(2.0), "0.01"), MI.RoundMIStr(Mt, "0.01")});
  }
  // Independent of the first replacement; this formula gets no value appended, and text matching
  // neither pattern comes back unchanged.
  replaceFirst("V(M2d+(m2p-d2)/p2)", "√(M²d+(m²p-d²)/p²)");
  return result;
}

void AdjacentBordersText(TMapInfo& MI, std::string_view quarter, std::string_view number, std::string_view otherTable,
                         std::string& points, std::string& lengths) {
  if (MI.TableInfo(otherTable, 8).AsInteger == 0) return;
  const std::string other(otherTable);
  TObjectVariable border(MI);
  TObjectVariable neighbour(MI);

  // Names come from the user's data: they enter the statement as quoted GIS strings only.
  MI.Exec(
      "Select * From %s Where Квартал = %s and Номер_участка = %s and Тип_участка "
      "in(\"ЗУ\",\"ЕЗ\",\"ЗУС\",\"ЕЗС\",\"ЗУСП\",\"ЕЗСП\") and Тип_контура in(\"образ\",\"уточн\",\"учтен\")"
      "Order By Статус_участка, Тип_контура, Номер_Контура Into %s Noselect",
      {"Участки", TMapInfo::QuotedStr(quarter), TMapInfo::QuotedStr(number), "q_smg"});
  // Sorting by status first keeps contours of one status together, which the loop below relies on
  // to stop at the first change.
  TQueryTable contours(MI, "q_smg");

  std::string pointText, lengthText;
  MI.Fetch(contours.Name(), fdFirst);
  // A parcel without contours leaves the texts alone instead of reading past the end.
  const std::string status =
      MI.EOT(contours.Name()) ? std::string() : MI.Eval("%s.Статус_участка", {contours.Name()}).AsString;
  // Contours are handled while their status equals that of the first row; later status groups are
  // left out.
  while (!MI.EOT(contours.Name()) && MI.Eval("%s.Статус_участка", {contours.Name()}).AsString == status) {
    // As a polyline the contour has no interior, so the intersection test picks points on the
    // border and not those inside the parcel.
    MI.Exec("%s = ConvertToPline(%s.Obj)", {border.Name(), contours.Name()});
    for (MI.Fetch(other, fdFirst); !MI.EOT(other); MI.Fetch(other, fdNext)) {
      // The queries run for a neighbour can move the current row, so its number is kept and
      // fetched again before fdNext continues from it.
      const int32_t row = MI.RowID(other);
      CollectNeighbourStretches(MI, other, border.Name(), neighbour.Name(), pointText, lengthText);
      MI.Fetch(other, fdRec, row);
    }
    MI.Fetch(contours.Name(), fdNext);
  }
  HandOver(points, pointText, 2);
  HandOver(lengths, lengthText, 1);
}

std::string BorderPointsText(TMapInfo& MI, std::string_view linkTable, int32_t firstRow) {
  const std::string table(linkTable);
  const int32_t count = MI.TableInfo(table, 8).AsInteger;
  // Stepping past the last row wraps to the first, so the link table is read as a ring from any
  // starting row.
  auto move = [&] {
    MI.Fetch(table, fdNext);
    if (MI.EOT(table)) MI.Fetch(table, fdFirst);
  };
  auto column = [&](std::string_view name) { return MI.Eval("%s.%s", {table, name}).AsString; };
  auto pointName = [&](const std::string& id) { return PointFieldById(MI, id, "Номер_точки"); };

  MI.Fetch(table, fdRec, firstRow);
  move();
  std::string result;
  for (int32_t used = 0; used < count;) {
    const std::string first = column("ID_точки1");
    std::string open = column("ID_точки2");
    std::string last;
    bool several = false;
    ++used;
    move();
    // Rows 2→3, 3→4, 7→8, 1→2 with firstRow 4 give "2-3, 7, 1": a run grows while a row starts at
    // the previous row's end, and its last starting point is printed. The used < count test stops
    // the final run from joining the already consumed first row after wrapping.
    while (used < count && column("ID_точки1") == open) {
      last = open;
      open = column("ID_точки2");
      several = true;
      ++used;
      move();
    }
    result += ", " + pointName(first) + (several ? "-" + pointName(last) : "");
  }
  return result.empty() ? result : result.substr(2);
}

std::string PointFieldById(TMapInfo& MI, std::string_view pointId, std::string_view column) {
  MI.Exec("Select * From %s Where ID_точки = %s Into q_get_pnt NoSelect", {kPointsTable, TMapInfo::QuotedStr(pointId)});
  TQueryTable found(MI, "q_get_pnt");
  // An identifier without a point gives an empty name, not a read past the end.
  if (found.RowCount() == 0) return {};
  MI.Fetch(found.Name(), fdFirst);
  return MI.Eval("q_get_pnt.%s", {column}).AsString;
}

void PointXY(TMapInfo& MI, std::string_view table, double& X, double& Y) {
  X = static_cast<double>(MI.Eval("%s.X", {table}).AsFloat);
  Y = static_cast<double>(MI.Eval("%s.Y", {table}).AsFloat);
  // Both being zero means nothing is stored; a single zero is kept as a real coordinate. Stored
  // values are returned unrounded, unlike the centroid.
  if (X != 0 || Y != 0) return;
  const std::string obj = std::string(table) + ".obj";
  X = MI.RoundMI(MI.CentroidX(obj), "0.01");
  Y = MI.RoundMI(MI.CentroidY(obj), "0.01");
}

}  // namespace zemdesk
