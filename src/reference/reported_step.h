// Errors inside a window's handlers end in the library's "Ошибка" box, as the window
// framework's own error handler showed them, and the handler's remaining steps are skipped:
// nothing thrown may unwind through the window platform's event loop.
#pragma once

#include <functional>

#include "_common/export_guard.h"

namespace zemdesk {

// True when the step ran through without an error.
inline bool RunReported(const std::function<void()>& step) {
  return GuardExport<bool>(false, [&] {
    step();
    return true;
  });
}

}  // namespace zemdesk
