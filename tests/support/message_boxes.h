// Records the boxes that code linked into the test shows, answering each with a fixed button.
#pragma once

#include <vector>

#include "platform/ui/message_box.h"

namespace zdtest {

class TMessageBoxRecorder {
 public:
  explicit TMessageBoxRecorder(zemdesk::ui::TModalResult answer = zemdesk::ui::TModalResult::mrOk);
  ~TMessageBoxRecorder();

  const std::vector<zemdesk::ui::TMessageBoxCall>& Boxes() const { return boxes_; }

 private:
  std::vector<zemdesk::ui::TMessageBoxCall> boxes_;
  zemdesk::ui::TMessageBoxHook previous_;
};

}  // namespace zdtest
