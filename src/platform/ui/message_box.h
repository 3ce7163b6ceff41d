// The library's one message box: caption, text, buttons; returns the button pressed. Tests
// install a hook that records every box and answers it, so no test ever waits for a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zemdesk::ui {

enum class TMsgButtons { mbOK, mbYesNo, mbOKCancel, mbYesNoCancel };
enum class TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct TMessageBoxCall {
  uintptr_t owner = 0;  // 0: no owner window
  std::string text;     // UTF-8
  std::string caption;
  TMsgButtons buttons = TMsgButtons::mbOK;
};

TModalResult MessageBox(const TMessageBoxCall& call);

// Shorthands for the three kinds of box the system shows, all with an OK button.
void ShowError(const std::string& text, uintptr_t owner = 0);        // "Ошибка"
void ShowWarning(const std::string& text, uintptr_t owner = 0);      // "Предупреждение"
void ShowInformation(const std::string& text, uintptr_t owner = 0);  // "Информация"
// A plain box of the window framework: the application's title as caption, one OK button,
// centred on the screen.
void ShowMessage(const std::string& text);

using TMessageBoxHook = std::function<TModalResult(const TMessageBoxCall&)>;
// Without a hook a box is a Qt message box (on the standard error stream where no window can
// be shown). A hook replaces how boxes are shown (tests record and answer them); an empty
// hook restores the default. Returns the previous hook.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace zemdesk::ui
