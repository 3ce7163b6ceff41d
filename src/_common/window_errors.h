// An error inside an open window of the library is the application's: it is shown in the
// "Ошибка" box and the window stays open, as the window framework's own handler did. Qt slots
// must not let anything escape, so every handler runs through this.
#pragma once

#include "_common/export_guard.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

template <typename Handler>
void RunHandled(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    try {
      ui::ShowError(CurrentErrorText());
    } catch (...) {
    }
  }
}

}  // namespace zemdesk
