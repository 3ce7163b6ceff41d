// The scheme of a land-management object: the object's data (kept in the project table
// "Титульный_схема_ОЗУ"), which a tab-separated line from the clipboard can fill, and
// "Схема ОЗУ", which draws the object's sheets into "_Схема объекта землеустройства.xml" of the
// object layer's folder and opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "land_management/land_form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TTable;
}

namespace land_management {

class TfmOzuScheme : public TLandForm {
 public:
  TfmOzuScheme();
  ~TfmOzuScheme() override;

  TTitleRow& tabOzuSc = row_;

  QLineEdit* edOzuNumber;
  QPlainTextEdit* mmOzuName;
  QPlainTextEdit* mmOzuLoc;
  QLineEdit *edOzuLenDoc, *edOzuLen, *edSignerFIO, *edSignerPost;
  QToolButton* sbPaste;

  void FormShow() override;
  void sbPasteClick();
  // False when the document was not made for a failure (a cancel is no failure).
  bool bbOkClick();
};

// Fills the six columns after the key of the row being edited from a tab-separated line (the
// line trimmed first): numbers for numeric columns (0 when the value is none), texts cut to
// their column's length; missing values are empty, extra ones ignored.
void PasteRow(db::TTable& row, std::string_view line);

}  // namespace land_management
}  // namespace zemdesk
