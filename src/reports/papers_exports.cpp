// The scripts' entry points of the drawing-sheet window and the numbering dialog.
#include "_common/export_guard.h"
#include "_common/result_buffers.h"
#include "platform/text/codepage.h"
#include "reports/paper_settings.h"
#include "reports/papers_window.h"
#include "zemdesk/zemdesk.h"

using zemdesk::reports::PapersWindow;

ZD_EXPORT void ShowPapers(ZdGisAutomation* automation, uintptr_t owner, const char* folder, int32_t winScale) {
  zemdesk::GuardExport([&] {
    zemdesk::reports::ShowPapersWindow(automation, owner, zemdesk::text::FromAnsiArg(folder), winScale);
  });
}

// Empty while the window is active, which leaves UpdateTable as it is for a later call.
ZD_EXPORT const char* UpdatePapers(void) {
  return zemdesk::GuardExport<const char*>(zemdesk::EmptyText(), [] {
    zemdesk::reports::TfmPapers* window = PapersWindow();
    if (!window || window->InForm) return zemdesk::EmptyText();
    // Taken before RefreshPapers, which clears UpdateTable: in the other order the scripts would
    // not learn of the change.
    const char* changed = zemdesk::ReturnText(zemdesk::TResultBuffer::rbDialog, window->UpdateTable);
    window->RefreshPapers();
    return changed;
  });
}

ZD_EXPORT void ClosePapers(void) {
  zemdesk::GuardExport([] { zemdesk::reports::ClosePapersWindow(); });
}

// The map tool started by sbAddClick ends here with the clicked point; without an open window
// nothing happens.
ZD_EXPORT void AddPaper(intptr_t, double x, double y) {
  zemdesk::GuardExport([&] {
    if (zemdesk::reports::TfmPapers* window = PapersWindow()) window->AddPaperAt(x, y);
  });
}

// The three pointers must be valid, as they are dereferenced at once; startNumber and mode are
// changed by a confirmed dialog.
ZD_EXPORT uint8_t PapersNumber(uintptr_t owner, int32_t* startNumber, int32_t* mode, int32_t* winScale) {
  return zemdesk::GuardExport<uint8_t>(0, [&]() -> uint8_t {
    return zemdesk::reports::ShowPapersNumber(owner, *startNumber, *mode, *winScale) ? 1 : 0;
  });
}
