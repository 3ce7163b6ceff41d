/*
 * Words the upload's stop on a full disk and gives one wrapper that turns a step's failure for
 * want of room into it.
 */
#include "loader/full_disk.h"

#include "platform/fs/full_disk.h"
#include "platform/text/format.h"

namespace regfeed {

TFullDisk::TFullDisk(const std::string& folder, const std::string& step, const std::string& kept)
    : std::runtime_error(zemdesk::fs::NoRoomSentence(
          {.lead = zemdesk::text::Format("В папке проекта \"%s\" %s: ", {folder, step}), .kept = kept,
           .again = "повторите загрузку"})) {}

void WriteOrTellFullDisk(const std::string& folder, const std::string& step, const std::string& kept,
                         const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& e) {
    // A bare throw passes on the caught exception with its own type; throwing `e` would cut it
    // down to std::exception.
    if (!zemdesk::fs::FailedForRoom(e)) throw;
    throw TFullDisk(folder, step, kept);
  }
}

}  // namespace regfeed
