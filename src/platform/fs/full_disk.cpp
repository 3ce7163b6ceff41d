/*
 * Recognises a failure caused by a full disk or a used-up quota, by its error code or else by its
 * text, and words the Russian sentence that asks the user to make room.
 */
#include "platform/fs/full_disk.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/fs/paths.h"

namespace zemdesk::fs {

bool TellsFullDisk(std::string_view failure) {
  // The system's own reason, which every layer quotes, or the embedded database's words for it.
  for (const char* reason : {static_cast<const char*>(std::strerror(ENOSPC)),
                             static_cast<const char*>(std::strerror(EDQUOT)), "database or disk is full"}) {
    // The match is exact in letter case, but the reason may stand anywhere in a longer message.
    if (failure.find(reason) != std::string_view::npos) return true;
  }
  return false;
}

bool FailedForRoom(const std::exception& failure) {
  // The code alone decides here: a system error with another code gives false even if its text
  // quotes a full disk.
  if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) return IsDiskFull(system->code());
  return TellsFullDisk(failure.what());
}

std::string NoRoomSentence(const TNoRoom& noRoom) {
  std::string told(noRoom.lead);
  told += told.empty() ? "На диске" : "на диске";
  if (!noRoom.folder.empty()) told += " папки \"" + std::string(noRoom.folder) + "\"";
  told += " не хватило места";
  if (!noRoom.forWhat.empty()) told += " для " + std::string(noRoom.forWhat);
  told += ".";
  if (!noRoom.kept.empty()) told += " " + std::string(noRoom.kept);
  // `again` is added without a test for empty, so a caller has to give it.
  told += " Освободите место на этом диске, затем " + std::string(noRoom.again) + ".";
  return told;
}

}  // namespace zemdesk::fs
