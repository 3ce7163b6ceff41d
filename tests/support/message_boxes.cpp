#include "support/message_boxes.h"

namespace zdtest {

TMessageBoxRecorder::TMessageBoxRecorder(zemdesk::ui::TModalResult answer) {
  previous_ = zemdesk::ui::SetMessageBoxHook([this, answer](const zemdesk::ui::TMessageBoxCall& call) {
    boxes_.push_back(call);
    return answer;
  });
}

TMessageBoxRecorder::~TMessageBoxRecorder() { zemdesk::ui::SetMessageBoxHook(std::move(previous_)); }

}  // namespace zdtest
