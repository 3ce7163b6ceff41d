// The encumbrance of a parcel: one row of Encumbrances (kind, content, the parcel in whose favour
// a servitude is set or the register number of a zone's boundary, and the document it rests on).
#pragma once

#include "parcels/attribute_editor.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zemdesk::parcels {

class TCodeField;
class TDocumentBlock;

class TfmEncumbrance : public TfmAttributeEditor {
 public:
  TfmEncumbrance(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale);

  void FormShow() override;
  void RefreshDocument();
  void sbEncumbranceClick();
  void sbEncumbranceClearClick();
  void sbCopyClick();
  void sbDocumentClick();
  void bbOkClick() override;

  TCodeField* Kind() const { return kind_; }

 private:
  TCodeField* kind_;
  QPlainTextEdit* mmContent;
  QLineEdit *edCadastralNumber, *edRegNumbBorder;
  TDocumentBlock* document_;
};

bool EditEncumbrance(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                     int32_t winScale);

}  // namespace zemdesk::parcels
