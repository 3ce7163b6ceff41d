// The window of the scheme of the new parcels on the cadastral plan: the document the scheme
// refers to (kept in the project's title row) and the button that builds the scheme.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "zemdesk/cfg_base.h"

class QLineEdit;
class QPushButton;

namespace zemdesk {

namespace db {
class TConnection;
class TTable;
class TQuery;
}  // namespace db

namespace ui {
class TDateEdit;
}

class TfmSKPTDoc : public QDialog {
 public:
  TfmSKPTDoc();
  ~TfmSKPTDoc() override;

  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string AppPath;
  std::string PrjPath;

  QLineEdit* edDocName;
  QLineEdit* edDocNumber;
  ui::TDateEdit* dtDocDate;
  QLineEdit* edDocIssueOrgan;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  std::unique_ptr<db::TTable> tabTitle;
  std::unique_ptr<db::TQuery> qCS;

  // Opens the connections and shows the title row; errors end the call.
  void FormShow();
  // Builds the document, saves it into the project folder and opens it.
  void bbOkClick();
  void done(int result) override;

 private:
  // Writes the controls into the title row and posts it.
  void PostTitle();
};

}  // namespace zemdesk
