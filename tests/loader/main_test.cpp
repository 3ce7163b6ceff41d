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
      // A misspelt option is a mistake in the command line, not the name of a database.
      {"--uplod Проект.mdb plan.xml", 2, "",
       "regfeed: неизвестный параметр \"--uplod\"; параметры перечисляет regfeed --help.\n"},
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

// A window under Qt's offscreen platform is drawn nowhere: the file dialog that asks for the
// database would wait for ever. regfeed refuses as it does without a display.
TEST(RegfeedProgram, RefusesAWindowThatNobodyCanSee) {
  const std::string program = std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed";
  const std::string refusal =
      "regfeed: окно программы здесь не видно (QT_QPA_PLATFORM=offscreen); загрузите файлы без окна: regfeed --upload "
      "БАЗА ФАЙЛ.xml...\n";
  for (const std::string args : {"", " Проект.mdb"}) {
    SCOPED_TRACE(args);
    const zdtest::TProgramRun run =
        zdtest::RunProgram("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen " + program + args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, refusal);
  }
}

TEST(RegfeedProgram, HelpSaysWhatEachExitCodeMeans) {
  const zdtest::TProgramRun run = zdtest::RunProgram(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --help");
  for (const char* code : {"0 - ", "1 - ", "2 - "}) EXPECT_NE(run.out.find(code), std::string::npos) << code;
}

}  // namespace
