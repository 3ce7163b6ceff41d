// The progress window of long operations: one or two bars, a details list in which every
// step's message piles up, and a button that cancels the operation or, at its end, closes the
// window. The library has no message loop of its own: the window repaints and sees its button
// only while UpdateProgress and CloseProgress process the pending messages.
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include <QProgressBar>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace zemdesk {

class TBannerPanel;

// A bar from 0 to its maximum. The value is kept between 0 and the maximum (a larger value
// counts as the maximum, a new maximum below the value lowers it); a negative maximum is
// refused with an error.
class TGauge : public QProgressBar {
 public:
  explicit TGauge(QWidget* parent);
  void Set(int32_t maximum, int32_t value);
  void Fill() { Set(max_, max_); }
  int32_t Maximum() const { return max_; }
  int32_t Value() const { return value_; }
  // The whole part of 100 × value ÷ maximum, 0 when the maximum is 0.
  int32_t Percent() const;

 private:
  int32_t max_ = 0;
  int32_t value_ = 0;
};

class TfmProgress : public QDialog {
 public:
  TfmProgress();
  ~TfmProgress() override;

  bool IsEnhanced = false;
  bool InProgress = false;
  bool IsDetail = false;
  bool IsCancel = false;
  int32_t EOffset = 0;
  bool IsBanner = false;
  std::unique_ptr<TBannerPanel> BannerPanel;

  QLabel* llTotal;
  TGauge* pbTotal;
  QLabel* ll;
  TGauge* pb;
  QLabel* llDetail;
  QPushButton* bbCancel;
  QPlainTextEdit* mmMsg;
  QFrame* pnBanner;

  // Shows or hides the details and sets the height that goes with them.
  void llDetailClick();
  void bbCancelClick();

  void FillBars();

  // Adds a message to the details; line breaks inside it start new lines.
  void AddLine(const std::string& line);
  QStringList DetailLines() const;

  // The window's outer height in pixels, as the mode, the banner and the details make it.
  void SetOuterHeight(int height);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

// The progress window named by a handle, or null when the handle names no live progress
// window of the library.
TfmProgress* FindProgress(uintptr_t handle);

uintptr_t ShowProgressWindow(uintptr_t owner, bool enhanced, const std::string& caption, int32_t progress,
                             int32_t maximum, int32_t totalProgress, int32_t totalMaximum, bool banner);
bool UpdateProgressWindow(uintptr_t& handle, const std::string& caption, const std::string& message,
                          int32_t progress, int32_t maximum, int32_t totalProgress, int32_t totalMaximum);
void CloseProgressWindow(uintptr_t& handle, const std::string& message, bool keepDetails);

}  // namespace zemdesk
