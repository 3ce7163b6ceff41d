/*
 * Turns a contour into a series of callbacks, one per ring and, inside it, one per row.
 * ForEachRing lists the rings in q_lnk_pol and selects each ring's rows into q_lnk before calling
 * back; WalkRing can then step through that table.
 */
#include "reports/contour_rings.h"

#include <string>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "reports/parcel_queries.h"

namespace zemdesk::reports {

void ForEachRing(TMapInfo& MI, std::string_view contourId, TRingRows rows,
                 const std::function<void(const TRing& ring)>& ring) {
  const std::string id = TMapInfo::StrToMI(contourId);
  const bool pointRings = rows == TRingRows::Points;
  if (pointRings) {
    MI.Exec(kContourPointRings, {"Участки_точки", id, "q_lnk_pol"});
  } else {
    MI.Exec(kContourPolygons, {id, "q_lnk_pol"});
  }
  TQueryTable rings(MI, "q_lnk_pol");
  TRing current;
  for (MI.Fetch(rings.Name(), fdFirst); !MI.EOT(rings.Name());) {
    // The two ring queries name the number column differently, so the expression must match the
    // query run above.
    current.number = MI.Eval(pointRings ? "%s.Nпол" : "%s.Номер_полигона", {rings.Name()}).AsInteger;
    ++current.ordinal;
    switch (rows) {
      case TRingRows::Links:
        MI.Exec(kPolygonLinks, {id, current.number, "q_lnk"});
        break;
      case TRingRows::Points:
        MI.Exec(kRingPoints, {"Участки_точки", id, current.number, "образ", "уточн", "учтен", "удал", "q_lnk"});
        break;
      case TRingRows::PointsOfLinkRings:
        MI.Exec(kRingAllPoints, {"Участки_точки", id, current.number, "q_lnk"});
        break;
    }
    TQueryTable ringRows(MI, "q_lnk");
    // Stepping ahead before the callback is what makes `more` known: it is false on the last ring.
    MI.Fetch(rings.Name(), fdNext);
    current.more = !MI.EOT(rings.Name());
    ring(current);
  }
}

void WalkRing(TMapInfo& MI, std::string_view table, TRingEnd end, const std::function<void(bool closing)>& row) {
  for (MI.Fetch(table, fdFirst); !MI.EOT(table); MI.Fetch(table, fdNext)) row(false);
  if (end == TRingEnd::Open) return;
  // A closed walk over points 1, 2, 3 gives 1, 2, 3, 1; an empty table gives nothing.
  MI.Fetch(table, fdFirst);
  if (!MI.EOT(table)) row(true);
}

}  // namespace zemdesk::reports
