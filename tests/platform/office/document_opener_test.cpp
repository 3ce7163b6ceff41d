#include "platform/office/document_opener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/office/opener_processes.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::office::OpenCommandLine;

// Sets ZEMDESK_OPEN_COMMAND for one test and puts the previous value back.
class TOpenCommand {
 public:
  explicit TOpenCommand(const char* value) {
    if (const char* old = std::getenv("ZEMDESK_OPEN_COMMAND")) old_ = old;
    if (value) {
      setenv("ZEMDESK_OPEN_COMMAND", value, 1);
    } else {
      unsetenv("ZEMDESK_OPEN_COMMAND");
    }
  }
  ~TOpenCommand() {
    if (old_.empty()) {
      unsetenv("ZEMDESK_OPEN_COMMAND");
    } else {
      setenv("ZEMDESK_OPEN_COMMAND", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

TEST(DocumentOpener, BuildsTheArgumentVectorFromTheSetting) {
  const std::string file = "/tmp/a b;$(rm -rf x)/_Межевой план.xml";
  struct TCase {
    const char* setting;
    std::vector<std::string> argv;
  } cases[] = {
      {nullptr, {"xdg-open", file}},
      {"", {"xdg-open", file}},
      {"   ", {"xdg-open", file}},
      {"soffice", {"soffice", file}},
      {"  libreoffice   --writer ", {"libreoffice", "--writer", file}},
  };
  for (const TCase& c : cases) {
    TOpenCommand setting(c.setting);
    EXPECT_EQ(OpenCommandLine(file), c.argv) << (c.setting ? c.setting : "(unset)");
  }
}

TEST(DocumentOpener, HandsTheFileToTheInstalledOpener) {
  TOpenCommand setting("viewer --new");
  std::vector<std::vector<std::string>> calls;
  auto previous = zemdesk::office::SetOpenHook([&](const std::vector<std::string>& argv) { calls.push_back(argv); });
  zemdesk::office::OpenDocument("/p/_Согласие.xml");
  zemdesk::office::SetOpenHook(std::move(previous));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"viewer", "--new", "/p/_Согласие.xml"}));
}

TEST(DocumentOpener, ReportsAnOpenerThatCannotBeStarted) {
  // The program does not exist, so nothing is started.
  TOpenCommand setting("/nonexistent/zemdesk-opener");
  try {
    zemdesk::office::OpenDocument("/tmp/x.xml");
    FAIL() << "no error";
  } catch (const zemdesk::office::TOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/zemdesk-opener"), std::string::npos) << e.what();
  }
}

// Waits, at most ten seconds, until the condition holds; whether it did.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 1000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Whether the process has ended: gone, or a zombie nobody has reaped yet.
bool ProcessEnded(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(in, line)) return true;
  const size_t nameEnd = line.rfind(')');
  return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'Z';
}

TEST(DocumentOpener, RemembersTheViewerItStartedUntilItEnds) {
  // A viewer that writes its process number beside the document and stays open until the test
  // drops a ".stop" file there (or the document goes away with the test's folder).
  zdtest::TTempFolder folder;
  const std::string viewer = folder / "viewer.sh";
  zdtest::WriteAll(viewer,
                   "#!/bin/sh\necho $$ > \"$1.pid\"\n"
                   "while [ -e \"$1\" ] && [ ! -e \"$1.stop\" ]; do sleep 0.05; done\n");
  ASSERT_EQ(chmod(viewer.c_str(), 0755), 0);
  const std::string document = folder / "_Согласие.xml";
  zdtest::WriteAll(document, "<doc/>");
  TOpenCommand setting(viewer.c_str());
  ASSERT_FALSE(zemdesk::office::OpenerProcessRunning());

  zemdesk::office::OpenDocument(document);
  EXPECT_TRUE(zemdesk::office::OpenerProcessRunning());

  std::string pid;
  ASSERT_TRUE(Eventually([&] {
    if (!std::filesystem::exists(document + ".pid")) return false;
    pid = zdtest::ReadAll(document + ".pid");
    return !pid.empty() && pid.back() == '\n';
  }));
  pid.pop_back();
  EXPECT_TRUE(zemdesk::office::OpenerProcessRunning());
  zdtest::WriteAll(document + ".stop", "");
  ASSERT_TRUE(Eventually([&] { return ProcessEnded(pid); }));
  // Ended, though it may linger unreaped: no longer running.
  EXPECT_FALSE(zemdesk::office::OpenerProcessRunning());
}

}  // namespace
