/*
 * Sets up a grid for read-only browsing of right holders, with columns that find their data by
 * dataset position.
 */
#include "parcels/owner_grid.h"

#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

void SetOwnerColumns(ui::TDBGrid& grid, int ownerField, int rightField, int addressField) {
  std::vector<ui::TGridColumn> columns;
  // The order here is the order on screen; the positions come from the caller's Select, so the two
  // can differ.
  for (const auto& [field, title, width] : {std::tuple{ownerField, "Правообладатель", 250},
                                            {rightField, "Вид права", 150}, {addressField, "Адрес", 200}}) {
    ui::TGridColumn column;
    column.field = field;
    column.title = title;
    column.width = width;
    column.readOnly = true;
    column.fit = true;
    columns.push_back(column);
  }
  grid.SetColumns(columns);
  grid.SetFitColumns(true);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.SetTextLines(2);
}

}  // namespace zemdesk::parcels
