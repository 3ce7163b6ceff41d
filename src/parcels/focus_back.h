// The editors' owner gets the focus back however an editor ends.
#pragma once

#include <QWidget>

namespace zemdesk::parcels {

class TFocusBack {
 public:
  explicit TFocusBack(QWidget* owner) : owner_(owner) {}
  ~TFocusBack() {
    if (owner_) owner_->setFocus();
  }
  TFocusBack(const TFocusBack&) = delete;
  TFocusBack& operator=(const TFocusBack&) = delete;

 private:
  QWidget* owner_;
};

}  // namespace zemdesk::parcels
