// The dialog of the act of handing over boundary marks: the receiver of the marks and the scale
// of the marks' scheme, kept in the one row of "Акт_сдачи_МЗ".
#pragma once

#include "reports/document_dialog.h"

class QCheckBox;
class QFrame;

namespace zemdesk::reports {

class TfmActMZ : public TGeneralDocumentForm {
 public:
  TfmActMZ();

  QFrame* pnCI;
  QLineEdit* edOLF;
  QLineEdit* edOLI;
  QLineEdit* edOLO;
  QPlainTextEdit* mmOLPost;
  QLineEdit* edOLPresent;
  QLineEdit* edScale;
  QCheckBox* cbScaleType;

 protected:
  void RowOpened(bool isNew) override;
  void PersonPicked() override;
  std::function<void(TReport&)> Builder() override;

 private:
  void cbScaleTypeClick(bool checked);
};

}  // namespace zemdesk::reports
