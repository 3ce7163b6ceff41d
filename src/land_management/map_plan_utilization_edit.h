// The editors of the permitted uses of a zone ("Вид использования") and of the buildings in it
// ("Вид использования ОКСа"). Neither is bound to its table: the row is read into the controls
// and written back by one statement on OK.
#pragma once

#include <cstdint>
#include <string>

#include "parcels/row_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zemdesk::land_management {

using parcels::TRecordEditor;
using parcels::TConnectionPtr;

class TfmUtilizationKP : public TRecordEditor {
 public:
  // `allowedUse` is the zone's code list of permitted uses ("dAllowedUse_04"); the pickers open
  // at the window scale.
  TfmUtilizationKP(QWidget* owner, TConnectionPtr con, std::string allowedUse, int32_t winScale, std::string id);

  void FormShow() override;
  void cbKindChange();
  void CheckInput();
  void sbZoneSprClick();
  void sbMapPlanSprClick();
  void sbZoneDelClick();
  void sbMapPlanDelClick();
  void sbBuildClick();

  QComboBox *cbKind, *cbParent;
  QLineEdit *edZone, *edMapPlan, *edRangeMax, *edRangeMin;
  QPlainTextEdit* mmByDoc;
  QLabel *lbParent, *lbRange, *lbByDoc, *lbRangeMax, *lbRangeMin;

 protected:
  void Save() override;

 private:
  void SetZoneCode(const std::string& code);
  void SetMapPlanCode(const std::string& code);

  std::string dAllowedUse;
  std::string zoneCode_, mapPlanCode_;
};

class TfmObjectPermittedUse : public TRecordEditor {
 public:
  TfmObjectPermittedUse(QWidget* owner, TConnectionPtr con, std::string id);

  void FormShow() override;

  QPlainTextEdit *mmPermittedUse, *mmLimitParameters;

 protected:
  void Save() override;
};

// The runners: `id` 0 makes a new row; true on OK, `id` then holds the row's ID. The zone's
// editor takes the version of its code list (the map-plan passes 4).
bool EditUtilizationKP(QWidget* owner, const TConnectionPtr& con, int64_t& id, int32_t version, int32_t winScale);
bool EditObjectPermittedUse(QWidget* owner, const TConnectionPtr& con, int64_t& id, int32_t winScale);

}  // namespace zemdesk::land_management
