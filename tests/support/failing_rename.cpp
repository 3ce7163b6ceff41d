#include "support/failing_rename.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace {

// 0: no rename fails.
std::atomic<int> failing{0};
std::atomic<int> asked{0};

}  // namespace

// Visible, and exported by the program's link, so that the shared libraries' renames find it first.
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
  using TRename = int (*)(const char*, const char*);
  static const auto next = reinterpret_cast<TRename>(dlsym(RTLD_NEXT, "rename"));
  const int nth = failing.load();
  if (nth > 0 && ++asked == nth) {
    errno = EIO;
    return -1;
  }
  return next(from, to);
}

namespace zdtest {

TFailingRename::TFailingRename(int nth) : nth_(nth) {
  asked = 0;
  failing = nth;
}

TFailingRename::~TFailingRename() { failing = 0; }

int TFailingRename::Renames() const { return asked.load(); }

}  // namespace zdtest
