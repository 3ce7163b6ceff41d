// The land-survey project's window: the project's title (customer, engineer, approval), its
// source documents and the sections to build; "Проект" builds "_Проект межевания.xml" in the
// project folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "land_management/title_row.h"
#include "reference/shown_form.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TQuery;
}  // namespace db

namespace ui {
class TCheckListBox;
class TDBGrid;
}  // namespace ui

namespace land_management {

// The sections of the document in their order, as the list offers them.
enum TProjectSection : int {
  psTitle = 0,
  psContent,
  psNote,
  psBasicData,
  psNewData,
  psChangeData,
  psAccessData,
  psPlan,
  psCount
};

class TfmPMDoc : public TShownForm {
 public:
  TfmPMDoc();
  ~TfmPMDoc() override;

  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string AppPath;
  std::string PrjPath;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  TTitleRow tabTitle;
  std::unique_ptr<db::TQuery> qDocs;
  std::unique_ptr<db::TQuery> q;

  ui::TCheckListBox* clb;
  QToolButton* cbCheckAll;
  QToolButton* cbCheckNone;
  QTabWidget* pc;
  QPlainTextEdit* mmZUCng;
  QToolButton* sbZUCngBld;
  QLineEdit* edCustOrg;
  QPlainTextEdit* mmCustPost;
  QLineEdit* edCustSign;
  QToolButton* sbCustSpr;
  QPlainTextEdit* mmSigned;
  QLineEdit *edCadF, *edCadI, *edCadO, *edCadNo, *edCadPhone, *edCadAddr, *edCadEmail, *edCadOrg;
  QPlainTextEdit* mmCadPost;
  QToolButton* bbCISpr;
  QCheckBox* cbCadResume;
  QComboBox* cbUslPlan;
  QToolButton *tbDocAdd, *tbDocEdit, *tbDocDel, *tbDocSpr;
  ui::TDBGrid* grDocs = nullptr;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  void FormShow() override;
  // Closing in any way: the title stored, the choices kept, the databases closed.
  void done(int result) override;

  void cbCheckClick(int tag);
  void clbDblClick(int index);
  void clbClick();
  void sbCustSprClick();
  void bbCISprClick();
  void sbZUCngBldClick();
  void tbDocClick(int tag);
  void bbOkClick();

 private:
  void OfferSections();
  void ReloadDocs(const std::string& id);
  void PickPerson(const std::string& table, const std::vector<std::string>& fields);
  void FormClose();
  bool closed_ = false;
};

}  // namespace land_management
}  // namespace zemdesk
