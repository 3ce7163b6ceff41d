// The signals a user or the system sends to ask a program to end are noted, never obeyed on the
// spot: the program ends at its next safe point with 128 plus the signal's number.
#include "platform/process/stop_signals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "support/waits.h"

namespace {

// Each stop signal, sent to a process that caught them, from the thread that caught them and from
// one started after: the process lives on and knows which one asked it to stop. Ctrl+\ (SIGQUIT)
// is one of them, not a kill that leaves a store half written.
TEST(StopSignals, EachStopSignalIsNotedAndTheProcessLivesOn) {
  for (const int signal : {SIGTERM, SIGINT, SIGQUIT, SIGHUP}) {
    for (const bool laterThread : {false, true}) {
      SCOPED_TRACE(zemdesk::process::SignalName(signal) + (laterThread ? " in a later thread" : ""));
      const pid_t child = ::fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        // A signal that ended the child leaves no core file in the build folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        zemdesk::process::CatchStopSignals();
        if (laterThread) {
          std::thread([signal] { ::kill(::getpid(), signal); }).join();
        } else {
          ::kill(::getpid(), signal);
        }
        ::_exit(zemdesk::process::StopSignal() == signal ? 0 : 1);
      }
      const std::optional<int> status = zdtest::WaitForChild(child, "the child that sent itself the signal");
      ASSERT_TRUE(status);
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
          << (WIFSIGNALED(*status) ? "ended by " + zemdesk::process::SignalName(WTERMSIG(*status)) : "not noted");
    }
  }
}

}  // namespace
