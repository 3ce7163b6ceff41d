// What the progress callbacks write to the store's log: the main window shows its bar beside it,
// the upload without a window has only the log.
#pragma once

#include <cstdint>
#include <string>

#include "loader/store.h"

namespace regfeed {

// A pass starts: the elapsed-time clock restarts and `Txt` is logged.
void LogProgressStart(TdmFib& store, const std::string& Txt);
// A step of the pass: `Txt` logged when there is one; at the end of the pass the elapsed time too.
void LogProgressStep(TdmFib& store, const std::string& Txt, bool IsEnd);

// The share of a long load pass read so far, for a log that has no bar beside it: a line at each
// tenth of a pass over kLongPass elements or more, so that a big file does not keep the screen
// still for a minute; nothing for a shorter pass, which ends before anyone waits for it.
class TPassShare {
 public:
  static constexpr std::int32_t kLongPass = 200000;

  // A pass over `count` elements starts.
  void Start(std::int32_t count);
  // The pass has read `position` elements: the line to log when a tenth more of it has been
  // read since the last line; empty otherwise.
  std::string Step(std::int32_t position);

 private:
  std::int32_t count_ = 0;
  std::int32_t tenths_ = 0;
};

}  // namespace regfeed
