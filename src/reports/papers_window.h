// The drawing-sheet window: the one window of the library that stays open between the scripts'
// calls. It follows the map window in front of the GIS, lists the frames of that window's sheet
// table and creates, adds, moves, renumbers, deletes and labels them through a GIS wrapper of
// its own, kept (with its error state) until the window closes.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/frame_form.h"
#include "_common/gis/map_info_fwd.h"
#include "zemdesk/gis_automation.h"

class QListWidget;
class QToolButton;
class QFrame;

namespace zemdesk::reports {

struct TPaperSettings;

class TfmPapers : public TFrameForm {
 public:
  TfmPapers();
  ~TfmPapers() override;

  bool InForm = false;
  int32_t WinID = 0;
  std::string ShtLayer;
  std::string UpdateTable;

  void RefreshPapers();
  void SelectPapers();
  void DrawPaper(const std::string& Table, int32_t RowID, int32_t No, const std::string& ID, double X, double Y,
                 double Width, double Height, double Scale);
  void AddPaperAt(double X, double Y);

  void sbCreateClick();
  void sbLabelClick();
  void sbArrayClick();
  void sbMoveClick(int tag);
  void sbAddClick();
  void sbDelClick();
  void sbConfigClick();

  // Places the window at the right edge of the GIS main window and shows it.
  void ShowAtOwner();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void SetButtons();
  // The sheet-format dialog for the window's sheet table; true when confirmed with sizes and a
  // scale above zero, an error when confirmed with others.
  bool AskPaper(uint8_t kind, bool numberEditable, TPaperSettings& v);
  // A modal dialog of the window gave the activation back to the GIS main window.
  void DialogClosed() { InForm = false; }
  // Runs a handler that leaves its errors to the window's standard error box.
  template <typename Handler>
  void Handle(Handler&& handler);

  QListWidget* lbPapers;
  QFrame* pnButtons;
  QToolButton *sbCreate, *sbLabel, *sbArray, *sbD, *sbU, *sbAdd, *sbDel, *sbConfig, *sbL, *sbR;
  bool filling_ = false;
};

// The open window, or null.
TfmPapers* PapersWindow();

// The exports' bodies (see include/zemdesk/reports.h).
void ShowPapersWindow(ZdGisAutomation* automation, uintptr_t owner, const std::string& folder, int32_t winScale);
void ClosePapersWindow();

}  // namespace zemdesk::reports
