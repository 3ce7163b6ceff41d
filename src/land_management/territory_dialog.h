// The drawing of a territory's land-survey project: its title block (kept in the project's
// title row) and "Проект", which draws the project plan's sheets into
// "_Проект межевания территории.xml" of the project folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "land_management/land_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace ui {
class TDateEdit;
}

namespace land_management {

class TfmPMTDoc : public TLandForm {
 public:
  TfmPMTDoc();
  ~TfmPMTDoc() override;

  TTitleRow& tabTitle = row_;

  QLineEdit *edHeader, *edName, *edOrg, *edBuild, *edCheck, *edControl, *edPage;
  QToolButton *sbOrgSpr, *sbBuildSpr, *sbCheckSpr, *sbControlSpr;
  ui::TDateEdit *dtBuildDate, *dtCheckDate, *dtControlDate;
  QComboBox* cbUslPlan;

  void FormShow() override;
  // False when the document was not made for a failure (a cancel is no failure).
  bool bbOkClick();

 private:
  // The window laid out a group of rows at a time.
  void BuildDrawingRows();
  int BuildPersonRows();
  void BuildOptionRows(int top);
  void BindTitle();
  void ConnectHandlers();
};

}  // namespace land_management
}  // namespace zemdesk
