// The data an export window opens when it is shown. Its failure is shown and the window stays, as
// the user may still look at it; the export started from it is refused with the same words
// before it asks for a folder or writes anything, instead of running over tables never opened.
#pragma once

#include <functional>
#include <string>

namespace zemdesk {

class TOpenedData {
 public:
  // Runs the steps that open the window's data; their error is shown in the "Ошибка" box and kept.
  void Open(const std::function<void()>& steps);
  // Throws the kept error, when the data did not open.
  void Require() const;

 private:
  std::string error_;
};

}  // namespace zemdesk
