// The coordinate-system book: the editor of one system and the list window that copies the
// reference book's systems into a project. The document dialogs that keep a project's systems
// open both with their own connections and their GIS wrapper.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"

class QWidget;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
}  // namespace db
namespace ui {
class TDBGrid;
}

// A document's list of the project's coordinate systems.
inline constexpr const char* kCoordSystemsSql = "Select * From CoordSystems Order By ID";

// Edits the current row of `tab` (a CoordSystems dataset of the reference book or of a
// project) when `isEdit`, else adds one. True when the window closed with OK and the row was
// saved; false at once when there is no row to change.
bool EditCoordSys(QWidget* owner, TMapInfo& MI, const std::shared_ptr<db::TConnection>& conSpr,
                  db::TDataSet& tab, bool isEdit, int32_t winScale);

// Shows the reference book's systems, preselecting the region `srf`; the systems chosen are
// copied into the project's CoordSystems (a system the project has is overwritten). True when
// the window closed with OK.
bool SelectCoordSystems(QWidget* owner, TMapInfo& MI, const std::shared_ptr<db::TConnection>& con,
                        const std::shared_ptr<db::TConnection>& conSpr, const std::string& srf, int32_t winScale);

// A document dialog's list of the project's systems, by its button's tag: 0 adds and 1 edits the
// current row in the editor, 2 deletes it once the user agrees, 5 copies systems of the region
// `srf` from the reference book (the list is then read again and stands on its last row). The
// grid's selection is cleared first; it shows the list on its current row after.
void CoordSystemListClick(QWidget* owner, TMapInfo& MI, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& conSpr, db::TDataSet& list, ui::TDBGrid& grid,
                          int tag, const std::string& srf, int32_t winScale);

// Sets ID, SRF, Content, CsZone and Projection of `to` (in Edit or Insert state) to the values
// of `from`'s current row, as text.
void CopyCoordSystem(const db::TDataSet& from, db::TDataSet& to);

}  // namespace zemdesk
