#include "reports/document_run.h"

#include <string>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "reports/document_gate.h"
#include "reports/parcel_checks.h"
#include "reports/pdf_copies.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// A run that stopped short though nobody cancelled it and nothing said why: no step may end a
// document that way, and the user still learns that it was not made.
constexpr std::string_view kStoppedUntold =
    "Создание документа остановилось, не сообщив причины. Создайте документ снова; если так выйдет снова, "
    "сообщите об этом разработчикам программы.";

// Runs the parcel check and the builder; true when the builder went to its end. Whatever leaves
// them, and a GIS statement that failed on the way, makes the document one not made.
bool Build(TMapInfo& MI, TReport& report, const TDocumentJob& job, const std::function<bool(TReport&)>& build) {
  // A blank sheet that did not load leaves nothing to build on: its cause is told at the gate.
  if (report.SectionFailed) return false;
  const bool gisWasReady = MI.IsSuccess;
  bool finished = false;
  try {
    if (!job.parcels.types.empty()) RequireMeasurableParcels(MI, job.parcels.types, job.parcels.statuses);
    finished = build(report);
  } catch (...) {
    report.Unfinished(CurrentErrorText());
  }
  // The GIS answers nothing more after a failed statement, so all that was built after it is
  // empty. Its own box, or its section's, has told why.
  if (gisWasReady && !MI.IsSuccess) report.SectionFailed = true;
  return finished;
}

}  // namespace

void SaveDocument(TReport& report, TDocumentRun& run) {
  run.document = report.Save();
  run.failed = report.SectionFailed;
  run.cause = report.UntoldCause;
  run.copies = report.TakePdfCopies();
}

TDocumentOutcome RunDocument(TMapInfo& MI, std::unique_ptr<TReport> report, const TDocumentJob& job,
                             const std::function<bool(TReport&)>& build) {
  if (!job.start.empty()) MI.Print(job.start, true);
  const int32_t started = MI.Timer();
  TDocumentRun run;
  bool finished = false;
  {
    TReport& r = *report;
    r.PBPosTotal = 0;
    r.PBMaxTotal = job.totalMax;
    r.PBHandle = ShowProgressWindow(ui::OwnerWindow(), true, std::string(job.caption), 0, job.operationMax, 0,
                                    job.totalMax, false);
    const bool shown = r.PBHandle != 0;
    finished = Build(MI, r, job, build);
    // A cancel on the window closes it and clears the handle, wherever it was noticed.
    const bool cancelled = shown && r.PBHandle == 0;
    try {
      CloseProgressWindow(r.PBHandle, "\r\nСоздание закончено.", false);
    } catch (...) {
      // The document's own verdict matters more than a failed closing window.
    }
    if (!cancelled && !r.SectionFailed && (!finished || r.IsCancel)) r.Unfinished(kStoppedUntold);
    // Nobody receives a cancelled document: the office program is not started for its copies.
    if (cancelled) r.DropPdfCopies();
    // Saving writes the document and makes its PDF copies: the time includes both.
    SaveDocument(r, run);
    if (run.copies) run.copies->MadeBy(job.document);
    run.show = finished && !run.failed;
    report.reset();
  }
  if (job.timeLine == TTimeLine::Always || (job.timeLine == TTimeLine::WhenFinished && run.show)) {
    try {
      MI.Print(text::Format("Время создания - %s", {TMapInfo::TimerToStr(MI.Timer() - started)}), false);
    } catch (...) {
      // The document reaches the gate whatever became of the closing line.
    }
  }
  if (DeliverDocument(run, job.projectFolder, ui::OwnerWindow(), job.fileName, job.heading)) {
    return TDocumentOutcome::Delivered;
  }
  return run.Cancelled() ? TDocumentOutcome::Cancelled : TDocumentOutcome::NotMade;
}

}  // namespace zemdesk::reports
