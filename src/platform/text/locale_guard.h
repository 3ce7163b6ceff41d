// Keeps the process's C and C++ locales across a call that changes them. Creating Qt's
// application object switches the whole process to the user's locale, and a host that printed
// "12.5" would print "12,5" afterwards: the host's locales are put back when the guard ends.
// Qt takes the language of its own texts from QLocale, not from the C locale.
#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace zemdesk::text {

class TLocaleGuard {
 public:
  TLocaleGuard() : c_(std::setlocale(LC_ALL, nullptr)) {}
  ~TLocaleGuard() {
    std::locale::global(cpp_);  // a named locale sets the C locale too: the C one comes last
    std::setlocale(LC_ALL, c_.c_str());
  }
  TLocaleGuard(const TLocaleGuard&) = delete;
  TLocaleGuard& operator=(const TLocaleGuard&) = delete;

 private:
  std::string c_;
  std::locale cpp_;
};

}  // namespace zemdesk::text
