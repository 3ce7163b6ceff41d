#include "loader/progress_log.h"

#include "loader/elapsed_time.h"

namespace regfeed {

void LogProgressStart(TdmFib& store, const std::string& Txt) {
  StartTimer();
  store.WriteLog(Txt);
}

void LogProgressStep(TdmFib& store, const std::string& Txt, bool IsEnd) {
  if (!Txt.empty()) store.WriteLog(Txt);
  if (IsEnd) store.WriteLog("Время работы: %s", {ElapsedTimeText()});
}

}  // namespace regfeed
