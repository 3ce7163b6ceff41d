// The progress of the database update as the migration reports it. The update shows the library's
// progress window; tests put a progress of their own in its place to cancel at a chosen step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zemdesk::reference {

class TMigrationProgress {
 public:
  virtual ~TMigrationProgress() = default;
  virtual void Show(uintptr_t owner, const std::string& caption, int32_t totalMaximum) = 0;
  // True when the user has cancelled.
  virtual bool Update(const std::string& message, int32_t progress, int32_t maximum, int32_t totalProgress,
                      int32_t totalMaximum) = 0;
  virtual void Close(const std::string& message) = 0;
};

// The library's progress window, enhanced mode, without banner.
std::unique_ptr<TMigrationProgress> NewWindowProgress();

}  // namespace zemdesk::reference
