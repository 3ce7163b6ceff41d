// The source-document editor: one entry of Basic_Documents (the document it cites, whether it is
// listed among the source data and goes into the appendix, and the data of a cartographic work).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/document_block.h"
#include "parcels/record_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::ui {
class TDateEdit;
}

namespace zemdesk::parcels {

class TfmBasicDocEdit : public TRecordForm {
 public:
  TfmBasicDocEdit(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr,
                  std::string id, int32_t winScale);

  const std::string& DocumentID() const { return documentId_; }

  void FormShow() override;
  void RefreshDocument();
  void sbDocumentClick();
  void bbOkClick();

 private:
  std::string documentId_;

  QCheckBox *cbInputData, *cbAppendix;
  QLabel* lbDocument;
  std::unique_ptr<TDocumentFields> document_;
  QLineEdit* edScale;
  ui::TDateEdit *dtCreate, *dtUpdate;
};

// Edits the entry of `id` (empty: a new one); true on OK, `id` then holds the entry's ID.
bool EditBasicDocument(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                       const std::shared_ptr<db::TConnection>& conSpr, std::string& id, int32_t winScale);

}  // namespace zemdesk::parcels
