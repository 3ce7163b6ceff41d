// The geodetic-point picker ("Перечень геодезических пунктов"): the reference book of geodetic
// points, narrowed by three filter fields and edited in place; the chosen points are copied
// into the caller's point list, one posted row each.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/shown_form.h"

class QLineEdit;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
class TQuery;
}  // namespace db
namespace ui {
class TDBGrid;
}

namespace boundary_plan {

// The filter of the three fields (network name, point name, network class): the columns that
// contain each text given, joined by " and "; empty when no field holds text.
std::string GeopointFilter(const std::string& net, const std::string& point, const std::string& cls);

class TfmGeopoints : public TShownForm {
 public:
  TfmGeopoints(QWidget* owner, int32_t progId, int32_t winScale);
  ~TfmGeopoints() override;

  void FormShow() override;
  void edFilterChange();
  void sbClearFilterClick();
  // The tool buttons by tag: 0 add, 1 edit, 2 delete.
  void tbGeosClick(int tag);
  // Copies the selected points into `tab`; nothing when no row is selected.
  void bbOkClick();

  db::TDataSet* tab = nullptr;
  int32_t ProgId;
  std::unique_ptr<db::TQuery> qGeos;
  ui::TDBGrid* grGeos;
  QLineEdit *edFilterNet, *edFilterPoint, *edFilterClass;
};

// True when the window closed with OK.
bool SelectGeopoints(QWidget* owner, int32_t progId, const std::shared_ptr<db::TConnection>& con, db::TDataSet& tab,
                     int32_t winScale);

}  // namespace boundary_plan
}  // namespace zemdesk
