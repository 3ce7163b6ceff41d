// Programs started and waited for: their exit codes, a group stopped whole at its deadline or
// when its host dies, and the words of a start that fails.
#include "platform/process/group_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/process_state.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::process::TGroupProcess;
using zemdesk::process::TStartError;
using zdtest::Eventually;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(60);

// The number a shell line wrote into `file`, once it is there; 0 when it never is.
pid_t ReadPid(const std::string& file) {
  pid_t pid = 0;
  Eventually([&] {
    std::ifstream in(file);
    std::string line;
    return std::getline(in, line) && !in.eof() && (pid = static_cast<pid_t>(std::stol(line))) > 0;
  });
  return pid;
}

TEST(GroupProcess, GivesTheExitCodeOrTheSignalThatEndedTheProgram) {
  const struct {
    const char* script;
    int code;
  } cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"kill -TERM $$", 128 + SIGTERM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    TGroupProcess program({"/bin/sh", "-c", c.script}, {});
    EXPECT_EQ(program.WaitUntil(Clock::now() + kPatience), c.code);
  }
}

// A host that ignores a closed pipe or a request to end (as the programs that catch the stop
// signals may) starts a program that ends of them, as it would started on its own.
TEST(GroupProcess, AProgramEndsOfAClosedPipeOrARequestWhateverItsHostIgnores) {
  // A shell ignores SIGQUIT whatever it inherits: a program that sends it to itself tells.
  const struct {
    int signal;
    std::vector<std::string> argv;
  } cases[] = {
      {SIGPIPE, {"/bin/bash", "-c", "yes | true; exit ${PIPESTATUS[0]}"}},
      {SIGQUIT,
       {"/usr/bin/python3", "-c",
        "import os, resource, signal; resource.setrlimit(resource.RLIMIT_CORE, (0, 0)); "
        "os.kill(os.getpid(), signal.SIGQUIT)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argv.back());
    const auto before = ::signal(c.signal, SIG_IGN);
    TGroupProcess program(c.argv, {});
    const std::optional<int> code = program.WaitUntil(Clock::now() + kPatience);
    ::signal(c.signal, before);
    EXPECT_EQ(code, 128 + c.signal);
  }
}

TEST(GroupProcess, RunsInTheFolderItIsGiven) {
  zdtest::TTempFolder tmp;
  zemdesk::process::TStartOptions options;
  options.workFolder = tmp.Path();
  TGroupProcess program({"/bin/sh", "-c", "pwd > where.txt"}, options);
  ASSERT_EQ(program.WaitUntil(Clock::now() + kPatience), 0);
  const std::string folder = tmp.Path().substr(0, tmp.Path().size() - 1);
  EXPECT_EQ(zdtest::ReadAll(tmp / "where.txt"), folder + "\n");
}

TEST(GroupProcess, AProgramPastItsDeadlineIsStoppedWithWhatItStarted) {
  zdtest::TTempFolder tmp;
  const std::string helper = tmp / "helper.txt";
  pid_t child = 0;
  {
    TGroupProcess program({"/bin/sh", "-c", "sleep 600 & echo $! > '" + helper + "'; wait"}, {});
    child = ReadPid(helper);
    ASSERT_GT(child, 0) << "the program did not start its child";
    EXPECT_EQ(program.WaitUntil(Clock::now()), std::nullopt);
  }
  EXPECT_TRUE(Eventually([&] { return !zdtest::ProcessRuns(child); })) << "the program's own child outlived it";
}

TEST(GroupProcess, AWatchedProgramEndsWhenItsHostIsKilled) {
  zdtest::TTempFolder tmp;
  const std::string file = tmp / "program.txt";
  const pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    // The host's copy of the test program must never return into the test runner.
    try {
      zemdesk::process::TStartOptions options;
      options.watched = true;
      TGroupProcess program({"/bin/sh", "-c", "echo $$ > '" + file + "'; exec sleep 600"}, options);
      pause();
    } catch (...) {
    }
    _exit(0);
  }
  const pid_t program = ReadPid(file);
  const bool started = program > 0 && zdtest::ProcessRuns(program);
  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  ASSERT_TRUE(started) << "the program did not start";
  const bool ended = Eventually([&] { return !zdtest::ProcessRuns(program); });
  if (!ended) kill(program, SIGKILL);
  EXPECT_TRUE(ended) << "the program outlived its killed host";
}

// A program that has ended is waited for no more: what it left running in its group (a helper
// it started and forgot) ends with it rather than working on unseen.
TEST(GroupProcess, WhatAWatchedProgramLeftInItsGroupEndsWithIt) {
  zdtest::TTempFolder tmp;
  const std::string helper = tmp / "helper.txt";
  zemdesk::process::TStartOptions options;
  options.watched = true;
  TGroupProcess program({"/bin/sh", "-c", "sleep 600 & echo $! > '" + helper + "'"}, options);
  EXPECT_EQ(program.WaitUntil(Clock::now() + kPatience), 0);
  const pid_t child = ReadPid(helper);
  ASSERT_GT(child, 0) << "the program did not start its helper";
  const bool ended = Eventually([&] { return !zdtest::ProcessRuns(child); });
  if (!ended) kill(child, SIGKILL);
  EXPECT_TRUE(ended) << "the helper outlived the program";
}

TEST(GroupProcess, AStartThatFailsIsNamedWithTheSystemsWords) {
  const std::string missing = "/nonexistent/программа";
  try {
    TGroupProcess program({missing}, {});
    FAIL() << "started";
  } catch (const TStartError& e) {
    EXPECT_EQ(e.Error(), ENOENT);
    EXPECT_STREQ(e.what(), ("Не удалось запустить \"" + missing + "\": No such file or directory").c_str());
  }
  try {
    zemdesk::process::StartDetached({missing});
    FAIL() << "started";
  } catch (const TStartError& e) {
    EXPECT_STREQ(e.what(), ("Не удалось запустить \"" + missing + "\": No such file or directory").c_str());
  }
}

TEST(GroupProcess, ADetachedProgramIsNotTheHostsChild) {
  // The program itself, not a shell that may start it as a child of its own: a child would outlive
  // the kill below holding the test's output open.
  const pid_t program = zemdesk::process::StartDetached({"sleep", "600"});
  ASSERT_GT(program, 0);
  errno = 0;
  EXPECT_EQ(::waitpid(program, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  kill(program, SIGKILL);
}

}  // namespace
