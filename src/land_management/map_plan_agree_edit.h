// The editor of one approving body of the map-plan ("Сведения об органе согласования"): the body
// with its representative, or the letter the approval rests on with its scan.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/row_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zemdesk::db {
class TQuery;
}
namespace zemdesk::ui {
class TDateEdit;
class TLookupCombo;
}  // namespace zemdesk::ui

namespace zemdesk::land_management {

using parcels::TRowEditor;
using parcels::TConnectionPtr;

class TfmAgreeEdit : public TRowEditor {
 public:
  TfmAgreeEdit(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id);
  ~TfmAgreeEdit() override;

  void FormShow() override;
  void cbKindChange();
  void CheckInput();
  void sbDocImageClick();
  void llDocImageClearClick();

  QComboBox* cbKind;
  QWidget *pnOrg, *pnLetter;
  QLineEdit *edOrg, *edFam, *edIm, *edPost, *edNumber, *edAuthor;
  ui::TLookupCombo* cbDocKind;
  ui::TDateEdit *dtSignDate, *dtDocDate;
  QLabel *lbOrg, *lbFIO, *lbPost, *lbSignDate, *lbDocKind, *lbNumber, *lbDocDate, *lbAuthor, *llDocImage;

 protected:
  void BeforePost() override;

 private:
  void ShowImageLabel();

  std::unique_ptr<db::TQuery> qDocKind;
};

// Edits the approving body of `id` (empty: a new one); true on OK, `id` then holds the row's ID.
bool EditAgreement(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                   int32_t winScale);

}  // namespace zemdesk::land_management
