// What one call of the database update keeps for its whole length: the owner window of its boxes
// and of the progress window, the log it writes and the temporary folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemdesk::reference {

struct TUpdateSprContext {
  uintptr_t owner = 0;
  int32_t kind = 0;
  std::string appPath;   // folder of the log and of the provider file
  std::string tempPath;  // ends with a separator

  void Log(std::string_view line) const;
  // An error that ends one step but not the update: shown over the owner window and logged.
  void ShowStepError(std::string_view text) const;
};

}  // namespace zemdesk::reference
