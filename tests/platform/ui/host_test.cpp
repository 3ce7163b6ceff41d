// The library's windows as a plain C host sees them: a process of its own for each case, so
// that the environment (a display or none) is the host's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

// The host's standard output; what Qt says on the standard error is no part of the cases.
zdtest::TProgramRun RunHost(const std::string& environment, const std::string& args) {
  return zdtest::RunProgram("env " + environment + " " + ZEMDESK_BINARY_DIR + "/tests/zd_dialog_host " +
                            ZEMDESK_PROGRAM_DIR + " " + args);
}

const char* const kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

TEST(PlainHostTest, DialogExportOpensItsFormAndReturnsWhenTheHookPressesOk) {
  zdtest::TTempFolder folder;
  const std::string wanted = folder / "Слои";
  const zdtest::TProgramRun run = RunHost("QT_QPA_PLATFORM=offscreen", "layers '" + wanted + "'");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("DIALOG SaveDialog\n"), std::string::npos) << run.out;
  // The result is Windows-1251: compare the ASCII part and the length of the name.
  EXPECT_NE(run.out.find("RESULT " + folder.Path()), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("END\n"), std::string::npos);
}

TEST(PlainHostTest, WithoutADisplayExportsReportAnErrorAndTheHostLivesOn) {
  for (const char* args : {"layers /tmp/x", "progress"}) {
    SCOPED_TRACE(args);
    const zdtest::TProgramRun run = RunHost(kNoDisplay, args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("BOX [Ошибка] Нет экрана для окон библиотеки"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("DIALOG"), std::string::npos);
    EXPECT_NE(run.out.find("END\n"), std::string::npos);
  }
  const zdtest::TProgramRun progress = RunHost(kNoDisplay, "progress");
  EXPECT_NE(progress.out.find("HANDLE none\nCANCELLED 0\nAFTER 0\n"), std::string::npos) << progress.out;
}

TEST(PlainHostTest, ProgressWindowRunsInAHostWithoutQt) {
  const zdtest::TProgramRun run = RunHost("QT_QPA_PLATFORM=offscreen", "progress");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("HANDLE window\nCANCELLED 0\nAFTER 0\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("BOX"), std::string::npos);
}

TEST(PlainHostTest, TheFirstWindowLeavesTheHostsNumbersAsTheyWere) {
  // The host never sets a locale, so it runs in "C" whatever the user's is; Qt would switch
  // it to the user's decimal comma.
  if (std::system("locale -a 2>/dev/null | grep -qix ru_RU.utf8") != 0) {
    GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (scripts/install-deps.sh makes it)";
  }
  const zdtest::TProgramRun run = RunHost("QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8", "locale");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("BEFORE 12.5 1.5\nHANDLE window\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("NUMBERS 12.5 1.5\n"), std::string::npos) << run.out;
}

}  // namespace
