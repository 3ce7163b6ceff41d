#include "platform/office/document_opener.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
