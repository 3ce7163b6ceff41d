// The file-signing dialog: any list of files, each signed into "<file>.sig" (a detached
// signature in DER) with a certificate the user picks from his personal store; a ".sig" that
// already exists is verified and gets the new signature added to it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <string>

#include "_common/frame_form.h"
#include "zemdesk/cfg_base.h"

class QFileDialog;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zemdesk::crypto {
struct TSigner;
}

namespace zemdesk::boundary_plan {

class TfmSign : public TFrameForm {
 public:
  TfmSign();
  ~TfmSign() override;

  // Fields of the dialog frame; the dialog reads no settings and is not scaled.

  QListWidget* lb;
  QPushButton* bbAdd;
  QPushButton* bbDel;
  QPushButton* bbClear;
  QPushButton* bbSign;
  QPushButton* bbClose;
  QProgressBar* pb;
  QFileDialog* od;

  // A row per file, its signature flag set when the file's ".sig" exists.
  void AddFiles(const QStringList& files);
  bool SignatureFlag(int row) const;
  void SetButtons();
  void bbAddClick();
  void bbDelClick();
  void bbClearClick();
  void bbSignClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Signs or co-signs one row's file; false when it failed and the user was told.
  bool SignRow(int row, const crypto::TSigner& signer);
  void ShowRowHint(int row);

  int32_t FHintRow = -1;
};

}  // namespace zemdesk::boundary_plan
