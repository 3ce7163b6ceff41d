// regfeed started from a shell: its help, and a clean refusal where no window can be shown.
#include <gtest/gtest.h>

#include <string>

#include "support/command.h"

namespace {

TEST(RegfeedProgram, PrintsItsHelpAndRefusesToStartWithoutADisplay) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  const std::string program = std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed";
  const std::string refusal =
      "regfeed: нет экрана для окна программы: не заданы DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM.\n";
  const struct {
    std::string args;
    int exitCode;
    std::string outStart;
    std::string err;
  } cases[] = {
      {"--help", 0, "Использование: regfeed [БАЗА]\n", ""},
      {"-h", 0, "Использование: regfeed [БАЗА]\n", ""},
      // One line on the standard error instead of Qt ending the process.
      {"", 1, "", refusal},
      {"Проект.mdb", 1, "", refusal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const zdtest::TProgramRun run = zdtest::RunProgram(noDisplay + program + " " + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart);
    if (c.outStart.empty()) {
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
