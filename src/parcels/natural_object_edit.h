// The characteristics of a forest parcel: one row of Natural_Objects (forestry, purpose of the
// forests, category of protective forests) with its forest-quarter numbers, which are edited in
// place and stored as they are posted, whatever button closes the dialog.
#pragma once

#include <memory>

#include "parcels/attribute_editor.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

class TCodeField;

class TfmNaturalObject : public TfmAttributeEditor {
 public:
  TfmNaturalObject(QWidget* owner, TConnectionPtr con, std::string id, int32_t winScale);
  ~TfmNaturalObject() override;

  void FormShow() override;
  void sbForestUseClick();
  void sbProtectiveForestClick();
  void bbOkClick() override;

  ui::TDBGrid& Numbers() { return *grNumbers; }
  // Posts a quarter number being edited and closes the numbers, however the dialog ends.
  void done(int result) override;

 private:
  TCodeField *forestUse_, *protectiveForest_;
  QLineEdit* edForestry;
  QWidget* pnNumbers;
  QLabel* lbNumbersLater;
  std::unique_ptr<db::TQuery> qNumbers;
  ui::TDBGrid* grNumbers;
};

bool EditNaturalObject(QWidget* owner, const TConnectionPtr& con, std::string& id, int32_t winScale);

}  // namespace zemdesk::parcels
