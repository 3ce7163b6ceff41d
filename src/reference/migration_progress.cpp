#include "reference/migration_progress.h"

#include <algorithm>

#include "_common/progress.h"

namespace zemdesk::reference {

namespace {

class TWindowProgress : public TMigrationProgress {
 public:
  ~TWindowProgress() override {
    try {
      CloseProgressWindow(handle_, "", false);
    } catch (...) {
    }
  }

  void Show(uintptr_t owner, const std::string& caption, int32_t totalMaximum) override {
    handle_ = ShowProgressWindow(owner, true, caption, 0, 1, 0, std::max(totalMaximum, 0), false);
  }

  bool Update(const std::string& message, int32_t progress, int32_t maximum, int32_t totalProgress,
              int32_t totalMaximum) override {
    // A table of one row makes a bar of maximum 0; an empty one would make it negative.
    return UpdateProgressWindow(handle_, "", message, progress, std::max(maximum, 0), totalProgress,
                                std::max(totalMaximum, 0));
  }

  void Close(const std::string& message) override { CloseProgressWindow(handle_, message, false); }

 private:
  uintptr_t handle_ = 0;
};

}  // namespace

std::unique_ptr<TMigrationProgress> NewWindowProgress() { return std::make_unique<TWindowProgress>(); }

}  // namespace zemdesk::reference
