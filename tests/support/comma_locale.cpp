/*
 * Builds a Russian locale in a temporary folder and selects it for the whole process; destruction
 * selects "C", whatever was active before.
 */
#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>

namespace zdtest {

TCommaLocale::TCommaLocale() {
  const std::string command = "localedef -i ru_RU -f UTF-8 '" + folder_.Path() + "ru_RU.UTF-8' >/dev/null 2>&1";
  // The locale sources come with the "locales" package of scripts/install-deps.sh.
  if (std::system(command.c_str()) != 0) {
    why_ = "localedef cannot build ru_RU here";
    return;
  }
  // glibc looks for locales in LOCPATH, so this must precede setlocale.
  setenv("LOCPATH", folder_.Path().c_str(), 1);
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) why_ = "ru_RU.UTF-8 cannot be selected";
}

TCommaLocale::~TCommaLocale() {
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

std::string TCommaLocale::Separator() { return std::localeconv()->decimal_point; }

}  // namespace zdtest
