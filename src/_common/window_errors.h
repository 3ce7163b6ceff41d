// An error inside an open window of the library is the application's: it is shown in the
// "Ошибка" box and the window stays open, as the window framework's own handler did. Qt slots
// must not let anything escape, so every handler runs through this.
#pragma once

#include <utility>

#include "_common/export_guard.h"

namespace zemdesk {

// The same guard as an export's: the box, and nothing thrown reaches the caller.
template <typename Handler>
void RunHandled(Handler&& handler) noexcept {
  GuardExport(std::forward<Handler>(handler));
}

}  // namespace zemdesk
