// zemdesk_pdf: PDF copies of Word 2003 XML documents made as the system makes its own, pictures
// at their sizes, all the named documents in one office run. For scripts that need a document's
// copy outside a report (the demo's catalogue).
//   zemdesk_pdf OUT_FOLDER DOCUMENT...
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/office/pdf_export.h"
#include "platform/process/stop_signals.h"

int main(int argc, char** argv) {
  // A signal ends the conversion with its office program and private folder, not the tool alone.
  zemdesk::process::CatchStopSignals();
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT_FOLDER DOCUMENT...\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<std::string> sources(argv + 2, argv + argc);
    for (const std::string& pdf : zemdesk::office::ConvertToPdf(sources, argv[1])) std::printf("%s\n", pdf.c_str());
  } catch (const zemdesk::process::TStopAsked& stop) {
    std::fprintf(stderr, "zemdesk_pdf: остановлено сигналом %s\n", zemdesk::process::SignalName(stop.Signal()).c_str());
    return 128 + stop.Signal();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
