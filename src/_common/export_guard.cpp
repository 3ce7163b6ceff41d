#include "_common/export_guard.h"

#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk {

std::string CurrentErrorText() {
  try {
    throw;
  } catch (const fs::TFileError& e) {
    // A full disk is the same cause wherever a file meets it, and is told as one in the user's words.
    if (!fs::IsDiskFull(e.code())) return e.what();
    return fs::NoRoomSentence({.lead = text::Format("Не удалось записать файл \"%s\": ", {e.Path()}), .again = "повторите"});
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace zemdesk
