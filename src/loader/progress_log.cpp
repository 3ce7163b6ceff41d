#include "loader/progress_log.h"

#include "loader/elapsed_time.h"
#include "platform/text/format.h"
#include "platform/text/plural.h"

namespace regfeed {

void LogProgressStart(TdmFib& store, const std::string& Txt) {
  StartTimer();
  store.WriteLog(Txt);
}

void LogProgressStep(TdmFib& store, const std::string& Txt, bool IsEnd) {
  if (!Txt.empty()) store.WriteLog(Txt);
  if (IsEnd) store.WriteLog("Время работы: %s", {ElapsedTimeText()});
}

void TPassShare::Start(std::int32_t count) {
  count_ = count;
  tenths_ = 0;
}

std::string TPassShare::Step(std::int32_t position) {
  // The count is the prepare pass's, which a file changed since may outrun: no share to tell then.
  if (count_ < kLongPass || position <= 0 || position >= count_) return {};
  const std::int64_t tenths = std::int64_t{position} * 10 / count_;
  if (tenths <= tenths_) return {};
  tenths_ = static_cast<std::int32_t>(tenths);
  return zemdesk::text::Format(
      "    прочитано %d%%: %d %s из %d",
      {tenths_ * 10, position, zemdesk::text::Plural(position, "элемент", "элемента", "элементов"), count_});
}

}  // namespace regfeed
