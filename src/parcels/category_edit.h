// The land category of a parcel: one row of Categories (the category's code and the document
// that certifies it).
#pragma once

#include "parcels/attribute_editor.h"

namespace zemdesk::parcels {

class TCodeField;
class TDocumentBlock;

class TfmCategory : public TfmAttributeEditor {
 public:
  // The form can be resized: the name fields stretch, the buttons keep to the right.
  TfmCategory(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale);

  void FormShow() override;
  void RefreshDocument();
  void sbCategoryClick();
  void sbDocumentClick();
  void bbOkClick() override;

 private:
  TCodeField* category_;
  TDocumentBlock* document_;
};

bool EditCategory(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                  int32_t winScale);

}  // namespace zemdesk::parcels
