#include "reports/document_run.h"

#include <string>

#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "reports/report.h"

namespace zemdesk::reports {

void SaveDocument(reports::TReport& report, TDocumentRun& run) {
  run.document = report.Save();
  run.failed = report.SectionFailed;
  run.cause = report.UntoldCause;
  run.copies = report.TakePdfCopies();
}

TDocumentRun RunDocument(TMapInfo& MI, std::unique_ptr<reports::TReport> report, std::string_view start,
                         std::string_view caption, int32_t totalMax,
                         const std::function<bool(reports::TReport&)>& build, TTimeLine timeLine) {
  TDocumentRun run;
  if (!start.empty()) MI.Print(start, true);
  const int32_t started = MI.Timer();
  {
    struct TFinish {
      TMapInfo& MI;
      std::unique_ptr<reports::TReport>& report;
      int32_t started;
      bool printTime;
      TDocumentRun& run;
      ~TFinish() {
        try {
          CloseProgressWindow(report->PBHandle, "\r\nСоздание закончено.", false);
        } catch (...) {
          // The error that is leaving matters more than a failed closing window.
        }
        // Saving writes the document and makes its PDF copies: the time includes both.
        SaveDocument(*report, run);
        report.reset();
        try {
          if (printTime) {
            MI.Print(text::Format("Время создания - %s", {TMapInfo::TimerToStr(MI.Timer() - started)}), false);
          }
        } catch (...) {
          // The error that is leaving matters more than a failed closing line.
        }
      }
    } finish{MI, report, started, timeLine == TTimeLine::Always, run};
    report->PBPosTotal = 0;
    report->PBMaxTotal = totalMax;
    report->PBHandle = ShowProgressWindow(ui::OwnerWindow(), true, std::string(caption), 0, 10, 0, totalMax, false);
    run.show = build(*report);
    if (run.show) finish.printTime = true;
  }
  return run;
}

}  // namespace zemdesk::reports
