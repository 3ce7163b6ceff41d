// The list of the reference book's coordinate systems, from which systems are chosen for a
// project.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"

class QComboBox;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TQuery;
}  // namespace db
namespace ui {
class TDBGrid;
}

class TfmSprCoordSys : public TShownForm {
 public:
  TfmSprCoordSys(QWidget* owner, int32_t winScale);
  ~TfmSprCoordSys() override;

  TMapInfo* CallerMI = nullptr;  // the wrapper of the window that opened this one
  std::string SRFFilter;  // on entry the region to preselect, then the filter of "Все"

  QComboBox* cbRegion;
  QToolButton* sbCsAdd;
  QToolButton* sbCsEdit;
  QToolButton* sbCsDel;
  ui::TDBGrid* grCs;
  std::unique_ptr<db::TQuery> qCs;

  // The buttons by tag: 0 adds, 1 changes, 2 deletes a system.
  void tbScClick(int tag);
  void accept() override;

 protected:
  void FormShow() override;

 private:
  void RegionFilter();
  void SelectCurrentRow();
  void ChangeBook(int tag);
  void CopyChosen();
};

}  // namespace zemdesk
