// The drawing of a territory's land-survey project: its title block (kept in the project's
// title row) and "Проект", which draws the project plan's sheets into
// "_Проект межевания территории.xml" of the project folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "land_management/title_row.h"
#include "reference/shown_form.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
}

namespace ui {
class TDateEdit;
}

namespace land_management {

class TfmPMTDoc : public TShownForm {
 public:
  TfmPMTDoc();
  ~TfmPMTDoc() override;

  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string AppPath;
  std::string PrjPath;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  TTitleRow tabTitle;

  QLineEdit *edHeader, *edName, *edOrg, *edBuild, *edCheck, *edControl, *edPage;
  QToolButton *sbOrgSpr, *sbBuildSpr, *sbCheckSpr, *sbControlSpr;
  ui::TDateEdit *dtBuildDate, *dtCheckDate, *dtControlDate;
  QComboBox* cbUslPlan;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  void FormShow() override;
  void done(int result) override;
  // A picker: the organisation by its column's name, a person by the book's second column.
  void PickInto(const char* table, const char* field, bool byName);
  // The date edit's minus button: the date removed and the row posted.
  void dtClearClick(ui::TDateEdit* edit);
  void bbOkClick();
};

}  // namespace land_management
}  // namespace zemdesk
