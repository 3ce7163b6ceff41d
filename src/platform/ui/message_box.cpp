#include "platform/ui/message_box.h"

#include <cstdio>

namespace zemdesk::ui {
namespace {

// Until a window framework backs the boxes, they are written to the standard error stream
// and answered with the first button.
TModalResult ShowOnStderr(const TMessageBoxCall& call) {
  std::fprintf(stderr, "[%s] %s\n", call.caption.c_str(), call.text.c_str());
  return call.buttons == TMsgButtons::mbYesNo || call.buttons == TMsgButtons::mbYesNoCancel
             ? TModalResult::mrYes
             : TModalResult::mrOk;
}

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

}  // namespace

TModalResult MessageBox(const TMessageBoxCall& call) {
  if (Hook()) return Hook()(call);
  return ShowOnStderr(call);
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

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace zemdesk::ui
