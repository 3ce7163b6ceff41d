#include "support/file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

// 0: no rename fails.
std::atomic<int> failingRename{0};
std::atomic<int> renamesAsked{0};
std::atomic<bool> noHardLinks{false};
// 0: no step kills.
std::atomic<int> killingStep{0};
std::atomic<int> stepsTaken{0};
std::atomic<int> stepWait{0};

void CountStep() {
  if (const int wait = stepWait.load(); wait > 0) usleep(static_cast<useconds_t>(wait));
  const int nth = killingStep.load();
  if (nth > 0 && ++stepsTaken == nth) raise(SIGKILL);
}

template <typename TFunction>
TFunction Next(const char* name) {
  return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Visible, and exported by the program's link, so that the shared libraries' calls find them first.
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  CountStep();
  const int nth = failingRename.load();
  if (nth > 0 && ++renamesAsked == nth) {
    errno = EIO;
    return -1;
  }
  return next(from, to);
}

extern "C" __attribute__((visibility("default"))) int unlink(const char* path) {
  static const auto next = Next<int (*)(const char*)>("unlink");
  CountStep();
  return next(path);
}

extern "C" __attribute__((visibility("default"))) int remove(const char* path) {
  static const auto next = Next<int (*)(const char*)>("remove");
  CountStep();
  return next(path);
}

extern "C" __attribute__((visibility("default"))) int link(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("link");
  CountStep();
  if (noHardLinks) {
    errno = EPERM;
    return -1;
  }
  return next(from, to);
}

extern "C" __attribute__((visibility("default"))) int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                                                             int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  CountStep();
  if (noHardLinks) {
    errno = EPERM;
    return -1;
  }
  return next(fromFolder, from, toFolder, to, flags);
}

namespace zdtest {

TFailingRename::TFailingRename(int nth) : nth_(nth) {
  renamesAsked = 0;
  failingRename = nth;
}

TFailingRename::~TFailingRename() { failingRename = 0; }

int TFailingRename::Renames() const { return renamesAsked.load(); }

TNoHardLinks::TNoHardLinks() { noHardLinks = true; }

TNoHardLinks::~TNoHardLinks() { noHardLinks = false; }

void KillAtFileStep(int nth) {
  stepsTaken = 0;
  killingStep = nth;
}

void SlowFileSteps(int microseconds) { stepWait = microseconds; }

}  // namespace zdtest
