// What the progress callbacks write to the store's log: the main window shows its bar beside it,
// the upload without a window has only the log.
#pragma once

#include <string>

#include "loader/store.h"

namespace regfeed {

// A pass starts: the elapsed-time clock restarts and `Txt` is logged.
void LogProgressStart(TdmFib& store, const std::string& Txt);
// A step of the pass: `Txt` logged when there is one; at the end of the pass the elapsed time too.
void LogProgressStep(TdmFib& store, const std::string& Txt, bool IsEnd);

}  // namespace regfeed
