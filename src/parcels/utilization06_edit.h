// The permitted use of a parcel for the older exchange schema: one row of Utilizations with a use
// code or a permitted-use code (choosing one empties the other), the use in words and the
// document that certifies it.
#pragma once

#include "parcels/attribute_editor.h"

class QPlainTextEdit;

namespace zemdesk::parcels {

// The book of the kinds of use of the older form.
inline constexpr const char* kUtilizations01Sql = "Select ID, Content From dUtilizations_01";

class TCodeField;
class TDocumentBlock;

class TfmUtilization_06 : public TfmAttributeEditor {
 public:
  TfmUtilization_06(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale);

  void FormShow() override;
  void RefreshDocument();
  void sbUtilizationClick();
  void sbLandUseClick();
  void sbCopyClick();
  void sbDocumentClick();
  void bbOkClick() override;

 private:
  TCodeField *utilization_, *landUse_;
  QPlainTextEdit* mmByDoc;
  TDocumentBlock* document_;
};

bool EditUtilization_06(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                        int32_t winScale);

}  // namespace zemdesk::parcels
