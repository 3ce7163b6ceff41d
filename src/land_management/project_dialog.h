// The land-survey project's window: the project's title (customer, engineer, approval), its
// source documents and the sections to build; "Проект" builds "_Проект межевания.xml" in the
// project folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "land_management/land_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zemdesk {

namespace db {
class TQuery;
}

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

class TfmPMDoc : public TLandForm {
 public:
  TfmPMDoc();
  ~TfmPMDoc() override;

  TTitleRow& tabTitle = row_;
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

  void FormShow() override;

  void cbCheckClick(int tag);
  void clbDblClick(int index);
  void clbClick();
  void sbCustSprClick();
  void bbCISprClick();
  void sbZUCngBldClick();
  void tbDocClick(int tag);
  // False when the document was not made for a failure (a cancel is no failure).
  bool bbOkClick();

 private:
  // The window laid out a panel at a time.
  void BuildSectionList();
  void BuildPages();
  void BuildBasicPage(QWidget* tsBasic);
  void BuildCadPage(QWidget* tsCad);
  void BuildDocsPage(QWidget* tsDocs);
  void BindTitle();
  void ConnectHandlers();
  void OfferSections();
  void ReloadDocs(const std::string& id);
  // The source documents closed and the section choices kept.
  void BeforeClose() override;
};

}  // namespace land_management
}  // namespace zemdesk
