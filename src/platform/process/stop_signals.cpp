#include "platform/process/stop_signals.h"

#include <fcntl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

namespace zemdesk::process {

namespace {

std::atomic<int> asked{0};
// The stop signals, blocked in every thread, arrive here: a signal handler would break into
// whatever call the thread it lands on is making (the engine's threads take that badly).
int signals = -1;

sigset_t StopSet() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signal : {SIGTERM, SIGINT, SIGQUIT, SIGHUP}) sigaddset(&stops, signal);
  return stops;
}

}  // namespace

TStopAsked::TStopAsked(int signal)
    : std::runtime_error("Работа остановлена сигналом " + SignalName(signal) + "."), signal_(signal) {}

void CatchStopSignals() {
  const sigset_t stops = StopSet();
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  if (signals < 0) signals = signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
  IgnoreClosedPipe();
}

namespace {

// The pipe a stop signal's handler writes its number into for EndOnStopSignal's thread.
int stopPipe[2] = {-1, -1};

void NoteStopInPipe(int signal) {
  const unsigned char number = static_cast<unsigned char>(signal);
  const int saved = errno;
  (void)!::write(stopPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

void EndOnStopSignal(std::function<void()> last) {
  if (::pipe2(stopPipe, O_CLOEXEC) != 0) return;
  std::thread([last = std::move(last)] {
    unsigned char number = 0;
    while (::read(stopPipe[0], &number, 1) != 1) {
    }
    last();
    // The signal again with its default action, which ends the program: its parent learns what
    // ended it.
    std::signal(number, SIG_DFL);
    ::raise(number);
  }).detach();
  // A handler, not a blocked signal: the programs this one starts get the signals as ever.
  struct sigaction note {};
  note.sa_handler = NoteStopInPipe;
  sigemptyset(&note.sa_mask);
  note.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGQUIT, SIGHUP}) sigaction(signal, &note, nullptr);
}

void IgnoreClosedPipe() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

int StopSignal() {
  signalfd_siginfo info{};
  if (asked.load() == 0 && signals >= 0 && read(signals, &info, sizeof info) == sizeof info) {
    AskStop(static_cast<int>(info.ssi_signo));
  }
  return asked.load();
}

void ThrowIfStopAsked() {
  if (const int signal = StopSignal(); signal != 0) throw TStopAsked(signal);
}

int StopDescriptor() { return signals; }

void AskStop(int signal) {
  int none = 0;
  asked.compare_exchange_strong(none, signal);
}

void ForgetStop() { asked.store(0); }

std::string SignalName(int signal) {
  const char* name = sigabbrev_np(signal);
  return name ? std::string("SIG") + name : std::to_string(signal);
}

}  // namespace zemdesk::process
