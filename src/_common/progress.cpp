/*
 * Shows a progress window for a long operation and drives it through an integer handle, the native
 * window id, which a shared map ties to the live form. An operation opens the window, calls the
 * update function after its steps and ends with the close function. Cancel merely raises a flag;
 * the next update that finds the window answers it by closing the form, zeroing the caller's
 * handle and returning true. A closed form leaves the map at once but is deleted later, from the
 * event queue.
 */
#include "_common/progress.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <map>
#include <stdexcept>

#include "_common/banner_panel.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace zemdesk {
namespace {

const QColor kNavy(0, 0, 128);

// Keyed by native window id. A QPointer turns null when Qt destroys the form, so an entry that
// outlives its window does not dangle.
std::map<uintptr_t, QPointer<TfmProgress>>& Windows() {
  static std::map<uintptr_t, QPointer<TfmProgress>> windows;
  return windows;
}

// A closed window names no progress window any more, also before it has freed itself.
void Forget(const TfmProgress& form) {
  for (auto it = Windows().begin(); it != Windows().end();) {
    it = it->second == &form || it->second.isNull() ? Windows().erase(it) : std::next(it);
  }
}

// The link that opens and hides the details.
class TLinkLabel : public QLabel {
 public:
  TLinkLabel(QWidget* parent, TfmProgress& form) : QLabel(parent), form_(form) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override { form_.llDetailClick(); }

 private:
  TfmProgress& form_;
};

// A width left at -1 sizes the widget to its content, so text and font have to be set before the
// call; otherwise the given rectangle is used as it stands.
template <typename TWidget>
TWidget* Place(TWidget* w, const char* name, int left, int top, int width = -1, int height = -1) {
  w->setObjectName(name);
  if (width < 0) {
    w->adjustSize();
    w->move(left, top);
  } else {
    w->setGeometry(left, top, width, height);
  }
  return w;
}

void Colour(QWidget& w, QPalette::ColorRole role) {
  QPalette p = w.palette();
  p.setColor(role, kNavy);
  w.setPalette(p);
}

}  // namespace

TGauge::TGauge(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 1);
  setValue(0);
  Colour(*this, QPalette::Highlight);
}

void TGauge::Set(int32_t maximum, int32_t value) {
  if (maximum < 0) throw std::invalid_argument(text::Format("Недопустимое значение максимума: %d", {maximum}));
  max_ = maximum;
  value_ = std::clamp(value, 0, maximum);
  // A range of 0 to 0 would turn the bar into a busy indicator; an empty bar shows 0 % instead.
  setRange(0, std::max(max_, 1));
  setValue(value_);
}

int32_t TGauge::Percent() const {
  // The product is taken in 64 bits, because 100 × 30,000,000 would overflow an int32_t. The
  // division drops the fraction: 2 of 3 gives 66.
  return max_ == 0 ? 0 : static_cast<int32_t>(100LL * value_ / max_);
}

TfmProgress::TfmProgress() {
  setObjectName("fmProgress");
  setWindowTitle("Процесс");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ui::SetFormFont(*this);
  resize(416, 405);

  llTotal = Place(new QLabel("Общий статус", this), "llTotal", 8, 13);
  pbTotal = Place(new TGauge(this), "pbTotal", 8, 30, 402, 20);
  pbTotal->setTextVisible(true);
  ll = Place(new QLabel("Статус операции", this), "ll", 8, 58);
  pb = Place(new TGauge(this), "pb", 8, 75, 402, 20);
  pb->setTextVisible(false);
  auto* link = new TLinkLabel(this, *this);
  link->setText("Показать детали >>");
  QFont linkFont = font();
  linkFont.setUnderline(true);
  link->setFont(linkFont);
  Colour(*link, QPalette::WindowText);
  link->setCursor(Qt::PointingHandCursor);
  llDetail = Place(link, "llDetail", 8, 115);
  bbCancel = Place(new QPushButton("&Отмена", this), "bbCancel", 325, 110, 85, 25);
  bbCancel->setDefault(true);
  connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
  mmMsg = Place(new QPlainTextEdit(this), "mmMsg", 8, 158, 402, 153);
  mmMsg->setReadOnly(true);
  mmMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmMsg->setFrameShape(QFrame::Box);
  mmMsg->setFocusPolicy(Qt::NoFocus);
  pnBanner = new QFrame(this);
  pnBanner->setObjectName("pnBanner");
  pnBanner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnBanner->setFixedHeight(88);
  pnBanner->setGeometry(0, height() - 88, width(), 88);
  setTabOrder(bbCancel, llDetail);
}

TfmProgress::~TfmProgress() {
  BannerPanel.reset();
  Forget(*this);
}

void TfmProgress::SetOuterHeight(int height) {
  resize(416, height);
  // The banner panel is aligned to the bottom of the window.
  pnBanner->setGeometry(0, height - 88, 416, 88);
}

void TfmProgress::llDetailClick() {
  IsDetail = !IsDetail;
  mmMsg->setVisible(IsDetail);
  llDetail->setText(IsDetail ? "Скрыть детали <<" : "Показать детали >>");
  llDetail->adjustSize();
  // Heights with the banner; 112 comes off without it, and EOffset for a missing second bar.
  // Hidden details, no banner and one bar give 320 - 112 - 45 = 163.
  int height = IsDetail ? 480 : 320;
  if (!IsBanner) height -= 112;
  SetOuterHeight(height - EOffset);
  ui::ProcessMessages();
}

void TfmProgress::bbCancelClick() {
  // While the operation runs, the click only leaves a flag that the next update picks up. Once
  // CloseProgressWindow has cleared InProgress, the same button closes the window.
  if (InProgress) {
    IsCancel = true;
    return;
  }
  close();
}

void TfmProgress::FillBars() {
  pb->Fill();
  if (IsEnhanced) pbTotal->Fill();
}

void TfmProgress::AddLine(const std::string& line) {
  QString text = QString::fromStdString(line);
  text.replace("\r\n", "\n").replace('\r', '\n');
  mmMsg->appendPlainText(text);
}

QStringList TfmProgress::DetailLines() const { return mmMsg->toPlainText().split('\n'); }

void TfmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Built on the first show, so IsBanner must be set before show().
  if (IsBanner && !BannerPanel) BannerPanel = std::make_unique<TBannerPanel>(pnBanner);
}

void TfmProgress::closeEvent(QCloseEvent* event) {
  // A close request is refused while the operation runs, until a cancel has been asked for;
  // otherwise the work would go on without its window.
  if (InProgress && !IsCancel) {
    event->ignore();
    return;
  }
  BannerPanel.reset();
  IsCancel = true;
  event->accept();
  QDialog::closeEvent(event);
  Forget(*this);
  // The window frees itself once the handler that closed it has returned.
  QMetaObject::invokeMethod(this, [this] { delete this; }, Qt::QueuedConnection);
  ui::ActivateOwner();
}

// Escape must not slip past the close query.
void TfmProgress::reject() { close(); }

TfmProgress* FindProgress(uintptr_t handle) {
  if (handle == 0) return nullptr;
  const auto it = Windows().find(handle);
  return it == Windows().end() ? nullptr : it->second.data();
}

uintptr_t ShowProgressWindow(uintptr_t owner, bool enhanced, const std::string& caption, int32_t progress,
                             int32_t maximum, int32_t totalProgress, int32_t totalMaximum, bool banner) {
  ui::SetOwnerWindow(owner);
  ui::EnsureApplication();
  QPointer<TfmProgress> form = new TfmProgress;
  const uintptr_t handle = static_cast<uintptr_t>(form->winId());
  Windows()[handle] = form;
  try {
    form->setWindowTitle(QString::fromStdString(caption));
    form->IsEnhanced = enhanced;
    form->InProgress = true;
    form->IsBanner = banner;
    // Set to true so that the toggle in the next line ends with the details hidden. EOffset is
    // still 0 there, so the height is worked out for two bars and the offset comes off once,
    // further down; setting EOffset earlier would subtract it twice.
    form->IsDetail = true;
    form->llDetailClick();
    form->pb->Set(maximum, progress);
    form->pbTotal->setVisible(enhanced);
    form->llTotal->setVisible(enhanced);
    if (enhanced) {
      form->pbTotal->Set(totalMaximum, totalProgress);
      form->EOffset = 0;
    } else {
      form->EOffset = 45;
    }
    // With one bar, everything below the hidden total bar moves up 45 pixels: pb goes from 75 to
    // 30, the place of pbTotal.
    for (QWidget* w : {static_cast<QWidget*>(form->pb), static_cast<QWidget*>(form->ll),
                       static_cast<QWidget*>(form->llDetail), static_cast<QWidget*>(form->bbCancel),
                       static_cast<QWidget*>(form->mmMsg)}) {
      w->move(w->x(), w->y() - form->EOffset);
    }
    form->SetOuterHeight(form->height() - form->EOffset);
    form->mmMsg->clear();
    form->AddLine(caption);
    form->pnBanner->setVisible(banner);
    ui::PlaceTopLevel(*form, false);
    form->show();
    ui::ProcessMessages();
  } catch (...) {
    Windows().erase(handle);
    delete form.data();
    throw;
  }
  return handle;
}

bool UpdateProgressWindow(uintptr_t& handle, const std::string& caption, const std::string& message,
                          int32_t progress, int32_t maximum, int32_t totalProgress, int32_t totalMaximum) {
  if (handle == 0) return false;
  TfmProgress* form = FindProgress(handle);
  if (!form) return false;
  if (!caption.empty()) form->setWindowTitle(QString::fromStdString(caption));
  // A negative maximum leaves its bar as it was; the message still goes to the details.
  if (maximum >= 0) form->pb->Set(maximum, progress);
  if (form->IsEnhanced) {
    if (totalMaximum >= 0) form->pbTotal->Set(totalMaximum, totalProgress);
    if (!message.empty()) {
      // The percentages are read after the bars are set, the total first: 1 of 4 overall and 1 of
      // 2 in the step append "(25%, 50%)".
      form->AddLine(text::Format("%s (%d%%, %d%%)", {message, form->pbTotal->Percent(), form->pb->Percent()}));
    }
  } else if (!message.empty()) {
    form->AddLine(text::Format("%s (%d%%)", {message, form->pb->Percent()}));
  }
  // Copied out because close() queues the form's deletion and ProcessMessages may run it, so the
  // form must not be touched after that. The handle is zeroed first, so the caller never holds the
  // name of a closing window.
  const bool cancelled = form->IsCancel;
  if (cancelled) {
    handle = 0;
    form->close();
  }
  ui::ProcessMessages();
  return cancelled;
}

void CloseProgressWindow(uintptr_t& handle, const std::string& message, bool keepDetails) {
  TfmProgress* form = FindProgress(handle);
  if (!form) return;
  form->setWindowTitle(QString::fromStdString(message));
  // Cleared before the close further down, which closeEvent would otherwise refuse.
  form->InProgress = false;
  form->bbCancel->setText("&Закрыть");
  if (!message.empty()) form->AddLine(message);
  if (keepDetails && !form->IsDetail) form->llDetailClick();
  form->FillBars();
  // With the details open the window stays for the user to read and close. Either way the caller's
  // handle is zeroed, and a window left open then lives on its own.
  if (!form->IsDetail) form->close();
  handle = 0;
  ui::ProcessMessages();
}

}  // namespace zemdesk
