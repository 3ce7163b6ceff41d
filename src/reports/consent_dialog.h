// The dialog of the consent document: the interested person (name, post, organisation), kept
// in the one row of "Согласие".
#pragma once

#include "reports/document_dialog.h"

class QFrame;

namespace zemdesk::reports {

class TfmConsent : public TGeneralDocumentForm {
 public:
  TfmConsent();

  QFrame* pnCI;
  QLineEdit* edF;
  QLineEdit* edI;
  QLineEdit* edO;
  QPlainTextEdit* mmPost;
  QLineEdit* edOrg;

 protected:
  void RowOpened(bool isNew) override;
  std::function<void(TReport&)> Builder() override;
};

}  // namespace zemdesk::reports
