// The editor of one customer or signer of the map-plan ("Сведения о заказчике"): a natural
// person, a Russian or foreign legal entity or a public authority, with the representative's
// power of attorney and its scan.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/row_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::db {
class TQuery;
}
namespace zemdesk::ui {
class TDateEdit;
class TLookupCombo;
}  // namespace zemdesk::ui

namespace zemdesk::parcels {
class TFormRows;
}

namespace zemdesk::land_management {

using parcels::TRowEditor;
using parcels::TConnectionPtr;

class TfmClientKPEdit : public TRowEditor {
 public:
  TfmClientKPEdit(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id);
  ~TfmClientKPEdit() override;

  void FormShow() override;
  void cbKindChange();
  void CheckInput();
  void sbOLDocImageClick();
  void llOLDocImageClearClick();
  void llAppliedFileViewClick();

  QComboBox* cbKind;
  QWidget *pnFiz, *pnOrg, *pnForeign, *pnOrgOL;
  QLineEdit *edFam, *edIm, *edOtch, *edOrgName;
  ui::TLookupCombo *cbCountry, *cbFizDocKind, *cbOLDocKind;
  ui::TDateEdit* dtSignDate;
  QLabel *lbFIO, *lbOrgName, *lbCountry, *lbSignDate;
  QLabel *llOLDocImage, *llOLDocImageName;

 protected:
  void BeforePost() override;

 private:
  // The panels laid out by the constructor: the person's, the organisation's with its foreign
  // registration and its representative.
  void BuildPersonPanel(parcels::TFormRows& top);
  void BuildOrgPanel(parcels::TFormRows& top);
  void BuildForeignPanel(parcels::TFormRows& org);
  void BuildRepresentativePanel(parcels::TFormRows& org);
  void ShowImageLabels();

  std::unique_ptr<db::TQuery> qDocKindDov, qDocKindFiz, qCountries;
};

// Edits the customer of `id` (empty: a new one); true on OK, `id` then holds the row's ID.
bool EditMapPlanClient(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                       int32_t winScale);

}  // namespace zemdesk::land_management
