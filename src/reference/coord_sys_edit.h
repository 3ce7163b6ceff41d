// The window of one coordinate system, over the current row of the caller's dataset.
#pragma once

#include <cstdint>
#include <memory>

#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
}  // namespace db

class TfmSprCoordSysEdit : public TShownForm {
 public:
  TfmSprCoordSysEdit(QWidget* owner, int32_t winScale);

  TMapInfo* CallerMI = nullptr;  // the wrapper of the window that opened this one
  db::TDataSet* tab = nullptr;  // the data source's dataset
  bool IsEdit = false;

  QComboBox* cbRegion;
  QLineEdit* edCode;
  QLineEdit* edZone;
  QLineEdit* edContent;
  QLineEdit* edProjection;
  QToolButton* sbProjection;

  void accept() override;
  void done(int result) override;

 protected:
  void FormShow() override;

 private:
  void CheckOk();
  void RegionChange();
  void ProjectionClick();
  void LoadRow();
  void StoreRow();
};

}  // namespace zemdesk
