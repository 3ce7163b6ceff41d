// The right-holder editor: one row of Neighbours with the documents confirming the right, of the
// holder's identity and of the holder's representative.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "parcels/record_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::parcels {

class TDocumentFields;

class TfmOwnerEdit : public TRecordForm {
 public:
  TfmOwnerEdit(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr,
               std::string id, int32_t parcelId, int32_t winScale);
  ~TfmOwnerEdit() override;

  void FormShow() override;
  void RefreshDocuments();
  // The pickers: 0 the document confirming the right, 1 the identity document, 2 the
  // representative's document.
  void sbDocumentClick(int which);
  void bbOkClick();

 private:
  int32_t ParcelID;
  std::array<std::string, 3> documentIds_;  // Document_ID, Person_ID, Dover_ID
  std::array<std::unique_ptr<TDocumentFields>, 3> documents_;

  QLineEdit *edOwner, *edRight, *edAddress;
  QLabel *lbOwner, *lbRight, *lbAddress;
};

// Edits the holder of `id` (empty: a new one) of the parcel `parcelId`; true on OK, `id` then
// holds the row's ID.
bool EditOwner(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
               const std::shared_ptr<db::TConnection>& conSpr, std::string& id, int32_t parcelId, int32_t winScale);

}  // namespace zemdesk::parcels
