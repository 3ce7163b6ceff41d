// The window of the scheme of the new parcels on the cadastral plan: the document the scheme
// refers to (kept in the project's title row) and the button that builds the scheme.
#pragma once

#include <string>

#include "_common/column_binder.h"
#include "reports/scheme_kpt_form.h"

class QLineEdit;

namespace zemdesk {

namespace ui {
class TDateEdit;
}

class TfmSKPTDoc : public TSchemeKPTForm {
 public:
  TfmSKPTDoc();
  ~TfmSKPTDoc() override;

  std::string PrjPath;

  QLineEdit* edDocName;
  QLineEdit* edDocNumber;
  ui::TDateEdit* dtDocDate;
  QLineEdit* edDocIssueOrgan;

  // Opens the connections and shows the title row; errors end the call.
  void FormShow() override;
  // Builds the document, saves it into the project folder and opens it.
  // False when the document was not made for a failure (a cancel is no failure).
  bool bbOkClick();
  // Keeps what the user changed of the document's fields in the title row on OK (Cancel writes
  // nothing), then closes as every scheme window does.
  void done(int result) override;

 private:
  // Writes the changed controls into the title row and posts it.
  void PostTitle();

  TColumnBinder edits_;
};

}  // namespace zemdesk
