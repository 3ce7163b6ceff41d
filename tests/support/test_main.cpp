// The test programs' entry. A program that dies of a fault first prints which case it was in and
// the calls that led there: a crash met once under load is then seen where it happened, not
// guessed at from the last case the log names.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

void Say(const char* text) { (void)!write(STDERR_FILENO, text, std::strlen(text)); }

void ReportFault(int signal) {
  Say("\n*** The test program dies of signal ");
  Say(strsignal(signal));
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test) {
    Say(" in ");
    Say(test->test_suite_name());
    Say(".");
    Say(test->name());
  }
  Say(". The calls that led there:\n");
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
  // The handler is reset: the program dies of the same signal, as it would have without it.
  raise(signal);
}

void InstallFaultReport() {
  // The report runs on a stack of its own: a fault may be an exhausted stack.
  static char stack[1 << 16];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  sigaltstack(&alternate, nullptr);
  // The first backtrace loads what it needs; a dying program may no longer load anything.
  void* frame;
  backtrace(&frame, 1);
  struct sigaction action {};
  action.sa_handler = ReportFault;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  InstallFaultReport();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
