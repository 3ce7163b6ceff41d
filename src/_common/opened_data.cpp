/*
 * Open keeps the text of a failure instead of passing it on; Require throws it later, and a new
 * Open clears it first.
 */
#include "_common/opened_data.h"

#include <stdexcept>

#include "_common/export_guard.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

void TOpenedData::Open(const std::function<void()>& steps) {
  error_.clear();
  try {
    steps();
  } catch (...) {
    error_ = CurrentErrorText();
    ui::ShowError(error_);
  }
}

void TOpenedData::Require() const {
  if (!error_.empty()) throw std::runtime_error(error_);
}

}  // namespace zemdesk
