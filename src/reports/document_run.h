// How the document dialogs build their documents: a line in the GIS message window, the
// report over a progress window, and the time it took; the document is then copied into the
// project folder and opened.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {
class TReport;
class TDocumentCopies;
}

namespace zemdesk::reports {

// How a document run ended: whether the document is to be shown, where it was saved, and whether
// it is unfinished (a section or a picture failed: it is not to be handed over).
struct TDocumentRun {
  bool show = false;
  std::string document;
  bool failed = false;
  // Why it is unfinished when no box has said it yet; the box of the document not made says it.
  std::string cause;
  // Its PDF copies, stored when it is handed over; none when none were asked for or made.
  std::shared_ptr<TDocumentCopies> copies;
  // The user cancelled it: nothing is handed over and nothing is told.
  bool Cancelled() const { return !failed && !show; }
};

// Saves the report (Save) and notes in `run` where the document went and whether, and why, it is
// unfinished.
void SaveDocument(reports::TReport& report, TDocumentRun& run);

// When the time a document took is printed: always, or only when its build went to its end (not
// after a cancel on the progress window nor after an error).
enum class TTimeLine { Always, WhenFinished };

// Prints `start` (when given) into the cleared message window, opens the progress window with `caption`
// (sections 0 of 10, document 0 of `totalMax`) over the report and runs `build`; then, also
// after an error of `build`, closes the progress window, prints "Время создания - ..." (as
// `timeLine` says) and saves the report. Returns what `build` returned (whether the document is
// to be shown), the saved document's path and whether the document is unfinished.
TDocumentRun RunDocument(TMapInfo& MI, std::unique_ptr<reports::TReport> report, std::string_view start,
                         std::string_view caption, int32_t totalMax,
                         const std::function<bool(reports::TReport&)>& build, TTimeLine timeLine = TTimeLine::Always);

}  // namespace zemdesk::reports
