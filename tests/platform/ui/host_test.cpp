// The library's windows as a plain C host sees them: a process of its own for each case, so
// that the environment (a display or none) is the host's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace {

struct THostRun {
  int exitCode;
  std::string output;
};

THostRun RunHost(const std::string& environment, const std::string& args) {
  const std::string command = "env " + environment + " " + ZEMDESK_BINARY_DIR + "/tests/zd_dialog_host " +
                              ZEMDESK_PROGRAM_DIR + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  THostRun run{-1, ""};
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.exitCode = pclose(pipe);
  return run;
}

const char* const kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

TEST(PlainHostTest, DialogExportOpensItsFormAndReturnsWhenTheHookPressesOk) {
  zdtest::TTempFolder folder;
  const std::string wanted = folder / "Слои";
  const THostRun run = RunHost("QT_QPA_PLATFORM=offscreen", "layers '" + wanted + "'");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("DIALOG SaveDialog\n"), std::string::npos) << run.output;
  // The result is Windows-1251: compare the ASCII part and the length of the name.
  EXPECT_NE(run.output.find("RESULT " + folder.Path()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("END\n"), std::string::npos);
}

TEST(PlainHostTest, WithoutADisplayExportsReportAnErrorAndTheHostLivesOn) {
  for (const char* args : {"layers /tmp/x", "progress"}) {
    SCOPED_TRACE(args);
    const THostRun run = RunHost(kNoDisplay, args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("BOX [Ошибка] Нет экрана для окон библиотеки"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("DIALOG"), std::string::npos);
    EXPECT_NE(run.output.find("END\n"), std::string::npos);
  }
  const THostRun progress = RunHost(kNoDisplay, "progress");
  EXPECT_NE(progress.output.find("HANDLE none\nCANCELLED 0\nAFTER 0\n"), std::string::npos) << progress.output;
}

TEST(PlainHostTest, ProgressWindowRunsInAHostWithoutQt) {
  const THostRun run = RunHost("QT_QPA_PLATFORM=offscreen", "progress");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("HANDLE window\nCANCELLED 0\nAFTER 0\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("BOX"), std::string::npos);
}

TEST(PlainHostTest, TheFirstWindowLeavesTheHostsNumbersAsTheyWere) {
  // The host never sets a locale, so it runs in "C" whatever the user's is; Qt would switch
  // it to the user's decimal comma.
  if (std::system("locale -a 2>/dev/null | grep -qix ru_RU.utf8") != 0) {
    GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (scripts/install-deps.sh makes it)";
  }
  const THostRun run = RunHost("QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8", "locale");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("BEFORE 12.5 1.5\nHANDLE window\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("NUMBERS 12.5 1.5\n"), std::string::npos) << run.output;
}

}  // namespace
