// The permitted use of a parcel for the current exchange schema: one row of Utilizations, either
// as recorded in the register (a text) or established by other documents (a code of the
// permitted-use list, a text and the document).
#pragma once

#include "parcels/attribute_editor.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace zemdesk::parcels {

class TCodeField;
class TDocumentBlock;

class TfmUtilization : public TfmAttributeEditor {
 public:
  TfmUtilization(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale);

  void FormShow() override;
  // Shows the panel of the chosen kind (the document's texts only in the second) and checks.
  void cbKindChange();
  void Check();
  void sbLandUseClick();
  void sbLandUseClearClick();
  void sbCopyClick();
  void sbDocumentClick();
  void bbOkClick() override;

 private:
  QComboBox* cbKind;
  QWidget *pnRegister, *pnDocument;
  QLabel* lbRegisterText;
  QPlainTextEdit *mmRegisterText, *mmDocumentText;
  TCodeField* landUse_;
  TDocumentBlock* document_;
};

bool EditUtilization(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                     int32_t winScale);

}  // namespace zemdesk::parcels
