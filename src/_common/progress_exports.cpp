// The progress window as the GIS scripts and the library's own builders reach it.
#include "_common/export_guard.h"
#include "_common/progress.h"
#include "platform/text/codepage.h"
#include "platform/ui/message_box.h"
#include "zemdesk/zemdesk.h"

using zemdesk::text::FromAnsiArg;

ZD_EXPORT uintptr_t ShowProgress(uintptr_t owner, int32_t enhanced, const char* caption, void*,
                                 int32_t progress, int32_t maximum, int32_t totalProgress,
                                 int32_t totalMaximum, uint8_t banner) {
  try {
    return zemdesk::ShowProgressWindow(owner, enhanced != 0, FromAnsiArg(caption), progress, maximum,
                                       totalProgress, totalMaximum, banner != 0);
  } catch (...) {
    // Reported over the owner window; 0 names no window, so the later updates do nothing.
    try {
      zemdesk::ui::ShowError(zemdesk::CurrentErrorText(), owner);
    } catch (...) {
    }
    return 0;
  }
}

ZD_EXPORT uint8_t UpdateProgress(uintptr_t* handle, const char* caption, const char* message,
                                 int32_t progress, int32_t maximum, int32_t totalProgress,
                                 int32_t totalMaximum) {
  if (!handle) return 0;
  return zemdesk::GuardExport<uint8_t>(0, [&] {
    return zemdesk::UpdateProgressWindow(*handle, FromAnsiArg(caption), FromAnsiArg(message), progress, maximum,
                                         totalProgress, totalMaximum);
  });
}

ZD_EXPORT void CloseProgress(uintptr_t* handle, const char* message, int32_t keepDetails) {
  if (!handle) return;
  try {
    zemdesk::CloseProgressWindow(*handle, FromAnsiArg(message), keepDetails != 0);
  } catch (...) {
    // Closing the window must never disturb the caller's own ending.
  }
}
