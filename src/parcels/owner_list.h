// The library of right holders kept in the reference books: the user maintains its holders and
// picks some, which are copied with their documents to a parcel of the project.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

class TfmSprOwners : public QDialog {
 public:
  TfmSprOwners(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> con_src,
               int32_t parcelId, int32_t winScale);
  ~TfmSprOwners() override;

  db::TQuery& Query() { return *q; }
  ui::TDBGrid& Grid() { return *grid_; }

  void FormShow();
  // Toolbar actions by tag: 0 add, 1 edit, 2 delete.
  void ToolClick(int tag);
  // "&Выбрать": copies the selected holders to the parcel.
  void bbSelectClick();

 private:
  void Reopen(const std::string& id);
  void CopyHolder();

  std::shared_ptr<db::TConnection> con, con_src;
  int32_t WinScale, ParcelID;
  std::unique_ptr<db::TQuery> q;
  ui::TDBGrid* grid_ = nullptr;
};

// Shows the library `con` and copies the chosen holders with their documents into `con_src` for
// the parcel `parcelId`; true on "&Выбрать".
bool SelectOwners(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                  const std::shared_ptr<db::TConnection>& con_src, int32_t parcelId, int32_t winScale);

}  // namespace zemdesk::parcels
