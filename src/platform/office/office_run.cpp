#include "platform/office/office_run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/office/pdf_export.h"
#include "platform/process/group_process.h"
#include "platform/process/idle_watch.h"
#include "platform/process/stop_signals.h"

namespace zemdesk::office {

namespace {

using namespace std::chrono_literals;

// The office program takes no pause of a minute while it works, even on a busy machine, where
// a working program still gets its share of the processor.
constexpr int kIdleSeconds = 60;

int IdleSeconds() {
  const char* setting = std::getenv("ZEMDESK_OFFICE_IDLE_SECONDS");
  const int seconds = setting ? std::atoi(setting) : 0;
  return seconds > 0 ? seconds : kIdleSeconds;
}

// A process group of its own (the office program starts helpers), its output discarded. Its
// watch ends the group however the host ends: the office program keeps running when the caller
// that waits for it is killed, and a crash or a signal runs none of the host's own clean-up.
process::TStartOptions OfficeOptions(const std::string& tempFolder) {
  process::TStartOptions options;
  options.tempFolder = tempFolder;
  options.searchPath = true;
  options.discardStreams = true;
  options.watched = true;
  return options;
}

}  // namespace

std::unique_ptr<process::TGroupProcess> StartWatchedOffice(const std::vector<std::string>& argv, const std::string& tempFolder) {
  return std::make_unique<process::TGroupProcess>(argv, OfficeOptions(tempFolder));
}

std::optional<int> RunOffice(const std::vector<std::string>& argv, const std::vector<pid_t>& helpers,
                             const std::string& tempFolder) {
  try {
    process::TGroupProcess program(argv, OfficeOptions(tempFolder));
    std::vector<pid_t> groups = helpers;
    groups.push_back(program.Group());
    // Group 0 holds the kernel's own threads, never an office program: an ended helper's.
    std::erase(groups, 0);
    const std::chrono::steady_clock::duration idle = std::chrono::seconds(IdleSeconds());
    process::TIdleWatch watch(groups, idle);
    // Readings often enough to stop a hung program soon after the idle time, seldom enough to cost
    // nothing.
    const std::chrono::steady_clock::duration step = std::clamp<std::chrono::steady_clock::duration>(idle / 30, 50ms, 1s);
    for (;;) {
      if (const std::optional<int> code = program.WaitUntil(std::chrono::steady_clock::now() + step)) return code;
      // A caller that catches the stop signals ends the office with the conversion, whose private
      // folder then goes as the error unwinds.
      if (process::StopSignal() != 0) {
        program.Stop();
        process::ThrowIfStopAsked();
      }
      if (watch.Hung()) {
        program.Stop();
        return std::nullopt;
      }
    }
  } catch (const process::TStartError& e) {
    throw TPdfError(e.what());
  }
}

std::string HungText(const std::string& program) {
  return "\"" + program + "\" перестал отвечать: " + std::to_string(IdleSeconds()) +
         " с он не расходовал процессорного времени и был остановлен.";
}

}  // namespace zemdesk::office
