// The description of the cadastral works made from a template: its placeholders are filled from
// the parcels of the GIS table "Участки", the parcels they are formed from and the project's
// addresses.
#pragma once

#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk {

namespace db {
class TConnection;
}

namespace boundary_plan {

// One group of parcels: 0 the totals of the formed and specified ones, 1 formed, 2 specified,
// 3 existing (registered or deleted, the sources of the others), 4 changed, 5 parts.
struct TInfo {
  int Count = 0;     // parcels counted
  int CountCnt = 0;  // their contours
  std::string Location;  // the last location text that was not empty
  std::string Cad;       // the last number
  std::string CadLst;    // every number, each followed by ", "
};

// The template with "%count_cnt", "%count", "%addr", "%cad_list" and "%cad" replaced, each at its
// first occurrence only. An error is shown in a message box "Ошибка" and gives an empty text.
std::string FillWorksDescription(TMapInfo& MI, const std::shared_ptr<db::TConnection>& con,
                                 const std::shared_ptr<db::TConnection>& conSpr, const std::string& text);

}  // namespace boundary_plan
}  // namespace zemdesk
