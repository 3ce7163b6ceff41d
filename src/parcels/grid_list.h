// The windows that show a query's rows in a grid where several rows may be selected: the
// libraries of documents and of right holders, and the list of attached files.
#pragma once

#include <QDialog>
#include <memory>

#include "_common/shown_form.h"

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

class TGridList : public TShownForm {
 public:
  ~TGridList() override;

  db::TQuery& Query() { return *q; }
  ui::TDBGrid& Grid() { return *grid_; }

 protected:
  // The grid is "DBGrid1" over a query of `con`.
  TGridList(QWidget* owner, std::shared_ptr<db::TConnection> con);

  std::unique_ptr<db::TQuery> q;
  ui::TDBGrid* grid_ = nullptr;
};

}  // namespace zemdesk::parcels
