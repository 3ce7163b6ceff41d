// The realty-number editor: one row of ObjectsRealty on the caller's list.
#pragma once

#include <cstdint>
#include <memory>

#include "_common/shown_form.h"

class QCheckBox;
class QLineEdit;

namespace zemdesk::db {
class TDataSet;
class TQuery;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TLookupCombo;
}

namespace zemdesk::parcels {

enum class TNumObjKind { noInsert, noUpdate };

class TfmNumObjEdit : public TShownForm {
 public:
  explicit TfmNumObjEdit(QWidget* owner);
  ~TfmNumObjEdit() override;

  TNumObjKind EditKind = TNumObjKind::noInsert;
  db::TDataSet* tab = nullptr;
  int32_t ParcelID = 0;

  void FormShow() override;
  void FormClose();
  void bbOkClick();

 private:
  std::unique_ptr<db::TQuery> qKinds;
  ui::TLookupCombo* cbKind;
  QLineEdit* edNumber;
  QCheckBox *chApartHouse, *chPropertyComplex;
};

// Edits the current row of `tab` (noUpdate) or a new one of the parcel (noInsert).
void EditObjectNumber(QWidget* owner, db::TDataSet& tab, TNumObjKind editKind, int32_t parcelId, int32_t winScale);

}  // namespace zemdesk::parcels
