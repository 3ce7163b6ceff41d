/*
 * Fills a result table with grouped parcels and turns query rows into text for a document. The
 * tables read must already be open: DesignationLines walks one from its first row and leaves it at
 * the end, while LinkRow reads whichever row of q_lnk is current.
 */
#include "reports/parcel_group_queries.h"

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"

namespace zemdesk::reports {

void SelectParcelGroups(TMapInfo& MI, std::string_view types, std::string_view statuses, std::string_view condition,
                        std::string_view result) {
  MI.Exec(kParcelGroups, {"Участки", types, statuses, condition, result});
}

std::string DesignationLines(TMapInfo& MI, std::string_view table, bool withoutSlashAndRemoved) {
  std::string lines;
  for (MI.Fetch(table, fdFirst); !MI.EOT(table); MI.Fetch(table, fdNext)) {
    const std::string designation = ColumnText(MI, table, "Кад_номер");
    if (withoutSlashAndRemoved && (designation.find('/') != std::string::npos ||
                                   ColumnText(MI, table, "Статус_участка") == "удал")) {
      continue;
    }
    lines += designation + "\r\n";
  }
  // Each line brought its own line break, so the last two bytes go; an empty text has none, and
  // size() - 2 would wrap round.
  if (!lines.empty()) lines.resize(lines.size() - 2);
  return lines;
}

std::vector<std::string> LinkRow(TMapInfo& MI) {
  std::string next;
  {
    // The first point's number is read from q_lnk itself, but the second point is taken from there
    // by identifier, so its number needs a lookup.
    MI.Exec("Select Номер_точки From %s Where ID_точки = \"%s\" Into %s NoSelect",
            {"Участки_точки", TMapInfo::StrToMI(ColumnText(MI, "q_lnk", "ID_точки2")), "q_tmp"});
    TQueryTable point(MI, "q_tmp");
    next = ColumnText(MI, point.Name(), "Номер_точки");
  }
  return {ColumnText(MI, "q_lnk", "Номер_точки"), next,
          MI.RoundMIStr(MI.CartesianObjectLen("q_lnk.obj", QuoteMI("m")), "0.01"),
          ColumnText(MI, "q_lnk", "Прохождение")};
}

}  // namespace zemdesk::reports
