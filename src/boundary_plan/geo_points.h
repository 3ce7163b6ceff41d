// The geodetic points of the boundary plan: the in-memory list the information dialog shows and
// its mirror, the GIS point table "Геодезические_измерения". The list is loaded from the table,
// and every row posted or deleted in the list is written to the table at once (nothing is
// committed there: the user saves the table in the GIS).
#pragma once

#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk {

namespace db {
class TClientDataSet;
class TConnection;
class TDataSet;
}  // namespace db

namespace boundary_plan {

inline constexpr const char* kGeoTable = "Геодезические_измерения";

// The map symbol of a network type (the ID of its dGeoNets row); empty for an unknown type.
std::string GeoNetSymbol(int64_t type);

// Declares the list's fields and makes it empty and open.
void CreatePointList(db::TClientDataSet& tab);

class TGeoPoints {
 public:
  // `isProcessing` is the dialog's guard: while it is set, posts of the list write nothing.
  TGeoPoints(TMapInfo& MI, std::shared_ptr<db::TConnection> con, db::TClientDataSet& tab, bool& isProcessing);

  // Hangs the write-back on the list's BeforePost and BeforeDelete.
  void Attach();
  // Fills the list from the GIS table: points of the network types 0 to 2 only. Run with the
  // guard set, so that the loading posts write nothing back.
  void Load();
  // tabPointsBeforePost: writes the list's current row to its GIS row (a new row when it has
  // none, or when that row has gone) and keeps the GIS row's RowID in the list.
  void BeforePost(db::TDataSet& tab);
  // tabPointsBeforeDelete: deletes the row's GIS row.
  void BeforeDelete(db::TDataSet& tab);

 private:
  TMapInfo& MI;
  std::shared_ptr<db::TConnection> con;
  db::TClientDataSet& tab;
  bool& IsProcessing;
};

}  // namespace boundary_plan
}  // namespace zemdesk
