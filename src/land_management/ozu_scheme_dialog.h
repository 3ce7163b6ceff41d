// The scheme of a land-management object: the object's data (kept in the project table
// "Титульный_схема_ОЗУ"), which a tab-separated line from the clipboard can fill, and
// "Схема ОЗУ", which draws the object's sheets into "_Схема объекта землеустройства.xml" of the
// object layer's folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "land_management/title_row.h"
#include "reference/shown_form.h"
#include "zemdesk/cfg_base.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TTable;
}  // namespace db

namespace land_management {

class TfmOzuScheme : public TShownForm {
 public:
  TfmOzuScheme();
  ~TfmOzuScheme() override;

  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string AppPath;
  std::string PrjPath;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  TTitleRow tabOzuSc;

  QLineEdit* edOzuNumber;
  QPlainTextEdit* mmOzuName;
  QPlainTextEdit* mmOzuLoc;
  QLineEdit *edOzuLenDoc, *edOzuLen, *edSignerFIO, *edSignerPost;
  QToolButton* sbPaste;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  void FormShow() override;
  void done(int result) override;
  void sbPasteClick();
  void bbOkClick();
};

// Fills the six columns after the key of the row being edited from a tab-separated line (the
// line trimmed first): numbers for numeric columns (0 when the value is none), texts cut to
// their column's length; missing values are empty, extra ones ignored.
void PasteRow(db::TTable& row, std::string_view line);

}  // namespace land_management
}  // namespace zemdesk
