// A process whose numbers are written with "," (a Russian desktop): the locale is built into a
// folder of the test and selected for the life of the object.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace zdtest {

class TCommaLocale {
 public:
  // Selects ru_RU.UTF-8; Why() tells what kept it from being selected.
  TCommaLocale();
  ~TCommaLocale();
  TCommaLocale(const TCommaLocale&) = delete;
  TCommaLocale& operator=(const TCommaLocale&) = delete;

  bool Active() const { return why_.empty(); }
  const std::string& Why() const { return why_; }
  // The decimal separator the C library now prints with.
  static std::string Separator();

 private:
  TTempFolder folder_;
  std::string why_;
};

}  // namespace zdtest
