// The one road of every document built from templates: a line in the GIS message window, the
// parcels it draws checked, the report built over a progress window, the time it took, and then
// the gate (DeliverDocument), which alone puts a document into the project folder. A run has no
// other end: whatever stopped it reaches the gate as the cause of a document not made.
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
struct TDrawingDocument;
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
  // Its PDF copies (none when none were asked for), stored with the record of the run when it is
  // handed over; no copies object when the run made none it may store.
  std::shared_ptr<TDocumentCopies> copies;
  // The user cancelled it: nothing is handed over and nothing is told.
  bool Cancelled() const { return !failed && !show; }
};

// Saves the report (Save) and notes in `run` where the document went, whether, and why, it is
// unfinished, and its PDF copies, to be stored when it is handed over.
void SaveDocument(reports::TReport& report, TDocumentRun& run);

// When the time a document took is printed: always, only when its build went to its end (not
// after a cancel on the progress window nor after an error), or never (the stand-alone documents,
// which leave the message window alone).
enum class TTimeLine { Always, WhenFinished, Never };

// The parcels of "Участки" a document draws or measures, as the GIS lists take them ("\"ЗУ\",...");
// none when `types` is empty.
struct TDrawnParcels {
  std::string_view types;
  std::string_view statuses;
};

// What a run makes and where it goes.
struct TDocumentJob {
  // The project folder and the document's name there.
  std::string projectFolder;
  std::string_view fileName;
  // The document whose run this is, when its runs are recorded (an export packs its drawings or
  // they share a table with such a document's); none for every other document.
  const TDrawingDocument* document = nullptr;
  // The progress window's caption and its overall bar's length.
  std::string_view caption;
  int32_t totalMax = 1;
  // The first line of the cleared message window; none when empty.
  std::string_view start = {};
  TTimeLine timeLine = TTimeLine::Always;
  // For a document saved under another one's name, the text it begins with (see DeliverDocument).
  std::string_view heading = {};
  TDrawnParcels parcels = {};
  // The length of the progress window's operation bar.
  int32_t operationMax = 10;
};

// How a run ended for the user.
enum class TDocumentOutcome { Delivered, Cancelled, NotMade };

// Prints `job.start`, opens the progress window over the report, checks the parcels the document
// draws (RequireMeasurableParcels) and runs `build` (false: the run stopped short); then, whatever
// happened, closes the window, prints the time (as `job.timeLine` says), saves the report and hands
// the document to DeliverDocument. A blank sheet that did not load, a parcel that cannot be drawn,
// an error leaving `build`, a failed section, or a run that stopped short while nobody cancelled
// it, make the document one not made, told at the gate with its cause.
TDocumentOutcome RunDocument(TMapInfo& MI, std::unique_ptr<reports::TReport> report, const TDocumentJob& job,
                             const std::function<bool(reports::TReport&)>& build);

// A document dialog's answer to "Создать": true when the document reached the project folder or
// the user cancelled it; false after a document that was not made (the dialog stays open).
inline bool Answered(TDocumentOutcome outcome) { return outcome != TDocumentOutcome::NotMade; }

}  // namespace zemdesk::reports
