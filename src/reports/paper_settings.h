// The two small dialogs of the drawing-sheet window: the sheet format (number, scale, sheet
// sizes, arrangement) and the numbering of sheets. Neither touches the GIS.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "_common/shown_form.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zemdesk::ui {
class TRadioGroup;
}

namespace zemdesk::reports {

// What the sheet-format dialog shows on entry and returns on OK.
struct TPaperSettings {
  int32_t No = 0;
  double FirstWidth = 0, FirstHeight = 0;  // cm; out only
  double Width = 0, Height = 0;            // cm
  double Scale = 0;                        // metres of ground per cm of paper
  int32_t Arrangement = 0;                 // 0 "Общий чертеж", 1 "На каждый участок"; out only
  bool WithoutPoints = false;              // "Включать листы без точек"; out only
};

// Kinds of the dialog: all frames of a sheet table at once, or one frame.
inline constexpr uint8_t psCreateAll = 1;
inline constexpr uint8_t psOneFrame = 2;

class TfmPaperSettings : public TShownForm {
 public:
  TfmPaperSettings();

  uint8_t psKind = psCreateAll;
  int32_t No = 0;
  double Scale = 0;
  double PaperWidth = 0, PaperHeight = 0;
  bool IsUchNo = false;
  std::string ShtLayer;

  // Sets the controls from the fields: which rows the kind shows, the size names, the scales of
  // the reference book.
  void FormShow() override;
  // The name of a sheet size in the reference book, "Другой" when it holds none.
  std::string GetPaperName(double width, double height) const;

 private:
  void cFirstPaperClick();
  void edPaperKeyUp(QLineEdit* width, QLineEdit* height, QLabel* name);
  void sbPaperSprClick(QLabel* name, QLineEdit* width, QLineEdit* height);
  void bbOkClick();
  void resizeEvent(QResizeEvent* event) override;

  QLabel* llNo;
  QLineEdit* edNo;
  QLabel* llScale;
  QComboBox* cbScale;
  QLabel* llPaper;
  QFrame* pnPaper;
  QLabel* llPaperName;
  QLineEdit* edPaperWidth;
  QLineEdit* edPaperHeight;
  QToolButton* sbPaperSpr;
  QCheckBox* cFirstPaper;
  QFrame* pnFirstPaper;
  QLabel* llFirstPaperName;
  QLineEdit* edFirstPaperWidth;
  QLineEdit* edFirstPaperHeight;
  QToolButton* sbFirstPaperSpr;
  QLabel* llArrange;
  QComboBox* cbArrange;
  QCheckBox* cPaperInfo;
};

// The sheet-format dialog with `owner` as the library's application window. The values are
// written back only on OK. A number or scale that is not a number throws after the dialog is
// gone, before the caller changes anything.
bool ShowPaperSettings(uintptr_t owner, const std::string& appPath, uint8_t kind, const std::string& shtLayer,
                       bool isUchNo, TPaperSettings& values, int32_t winScale);

class TfmPapersNumber : public TFrameForm {
 public:
  TfmPapersNumber();

  QLineEdit* edNo;
  ui::TRadioGroup* rg;

 private:
  void edNoChange();
};

// The numbering dialog: start number in/out, mode in/out (below 0 on entry: the all/selected
// choice is greyed and "Все" returned). True when confirmed.
bool ShowPapersNumber(uintptr_t owner, int32_t& startNumber, int32_t& mode, int32_t winScale);

}  // namespace zemdesk::reports
