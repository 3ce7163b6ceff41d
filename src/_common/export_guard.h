// Nothing thrown may cross an export into the host. An export runs its work through one of
// these guards: an error that its own Part leaves uncaught is still shown in the library's
// "Ошибка" box with the error's text, and the export returns its neutral result.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/ui/message_box.h"

namespace zemdesk {

// The text of the error in flight, for the box.
std::string CurrentErrorText();

template <typename Result, typename Work>
Result GuardExport(Result neutral, Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    try {
      ui::ShowError(CurrentErrorText());
    } catch (...) {
    }
    return neutral;
  }
}

template <typename Work>
void GuardExport(Work&& work) noexcept {
  GuardExport(false, [&work] {
    std::forward<Work>(work)();
    return true;
  });
}

}  // namespace zemdesk
