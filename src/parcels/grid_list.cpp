/*
 * Builds the query and the multi-select grid over it that the list windows share.
 */
#include "parcels/grid_list.h"

#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

TGridList::TGridList(QWidget* owner, std::shared_ptr<db::TConnection> con)
    : TShownForm(owner), q(std::make_unique<db::TQuery>(std::move(con))) {
  grid_ = new ui::TDBGrid(*q, this);
  grid_->setObjectName("DBGrid1");
  grid_->SetMultiSelect(true);
}

// Defined here because unique_ptr needs the complete TQuery to delete it.
TGridList::~TGridList() = default;

}  // namespace zemdesk::parcels
