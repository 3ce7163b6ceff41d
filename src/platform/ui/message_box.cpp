#include "platform/ui/message_box.h"

#include <QMessageBox>
#include <cstdio>

#include "platform/ui/application.h"

namespace zemdesk::ui {
namespace {

const char* const kApplicationTitle = "zemdesk";

TModalResult FirstButton(TMsgButtons buttons) {
  return buttons == TMsgButtons::mbYesNo || buttons == TMsgButtons::mbYesNoCancel ? TModalResult::mrYes
                                                                                  : TModalResult::mrOk;
}

// Without a window platform, or where nobody can see a window (offscreen), a box is written
// to the standard error stream and answered with its first button instead of waiting forever.
TModalResult ShowOnStderr(const TMessageBoxCall& call) {
  std::fprintf(stderr, "[%s] %s\n", call.caption.c_str(), call.text.c_str());
  return FirstButton(call.buttons);
}

QMessageBox::StandardButtons QtButtons(TMsgButtons buttons) {
  switch (buttons) {
    case TMsgButtons::mbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::mbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgButtons::mbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TMsgButtons::mbOK: break;
  }
  return QMessageBox::Ok;
}

TModalResult FromQt(int button) {
  switch (button) {
    case QMessageBox::Ok: return TModalResult::mrOk;
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    default: return TModalResult::mrCancel;
  }
}

QMessageBox::Icon IconOf(const std::string& caption) {
  if (caption == "Ошибка") return QMessageBox::Critical;
  if (caption == "Предупреждение") return QMessageBox::Warning;
  if (caption == "Информация") return QMessageBox::Information;
  return QMessageBox::NoIcon;
}

TModalResult ShowWithQt(const TMessageBoxCall& call) {
  try {
    EnsureApplication();
  } catch (const TNoDisplayError&) {
    return ShowOnStderr(call);
  }
  if (IsOffscreen()) return ShowOnStderr(call);
  QMessageBox box(IconOf(call.caption), QString::fromStdString(call.caption), QString::fromStdString(call.text),
                  QtButtons(call.buttons));
  PlaceTopLevel(box, true, call.owner != 0 ? call.owner : OwnerWindow());
  return FromQt(box.exec());
}

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

}  // namespace

TModalResult MessageBox(const TMessageBoxCall& call) {
  if (Hook()) return Hook()(call);
  return ShowWithQt(call);
}

void ShowError(const std::string& text, uintptr_t owner) {
  MessageBox({owner, text, "Ошибка", TMsgButtons::mbOK});
}

void ShowWarning(const std::string& text, uintptr_t owner) {
  MessageBox({owner, text, "Предупреждение", TMsgButtons::mbOK});
}

void ShowInformation(const std::string& text, uintptr_t owner) {
  MessageBox({owner, text, "Информация", TMsgButtons::mbOK});
}

void ShowMessage(const std::string& text) { MessageBox({0, text, kApplicationTitle, TMsgButtons::mbOK}); }

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace zemdesk::ui
