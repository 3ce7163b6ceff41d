// regfeed started from a shell: its help, its command line, a clean refusal where no window can be
// shown, and its log as the upload goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/table_set.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

using ::testing::HasSubstr;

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
      {"Проект.mdb --force", 2, "", "regfeed: неизвестный параметр \"--force\"; параметры перечисляет regfeed --help.\n"},
      // A name of one dash may be a file's, which is given after "--".
      {"--upload Проект.mdb -plan.xml", 2, "",
       "regfeed: неизвестный параметр \"-plan.xml\"; параметры перечисляет regfeed --help.\nИмя базы или файла, "
       "начинающееся с \"-\", указывается после \"--\".\n"},
      // "--" ends the options: a name after it is a name, whatever it starts with.
      {"-- -Проект.mdb", 1, "", refusal},
      {"Проект.mdb -- --force", 1, "", refusal},
      {"--uplod -- Проект.mdb plan.xml", 2, "",
       "regfeed: неизвестный параметр \"--uplod\"; параметры перечисляет regfeed --help.\n"},
      // It is no file to load.
      {"--upload Проект.mdb --", 2, "", "Использование: regfeed --upload БАЗА ФАЙЛ.xml...\n"},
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

// The whole command line is checked before anything is done: an option after the files is a
// mistake in it, not a file to load, and the project stays as it was.
TEST(RegfeedProgram, AnOptionAfterTheFilesChangesNothing) {
  const zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "Проект.mdb", "the project");
  zdtest::WriteAll(folder / "EGRN.fdb", "the store");
  const zdtest::TProgramRun run =
      zdtest::RunProgram("QT_QPA_PLATFORM=offscreen " + std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                         zdtest::ShellQuote(folder / "Проект.mdb") + " " +
                         zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml") + " --force");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "regfeed: неизвестный параметр \"--force\"; параметры перечисляет regfeed --help.\n");
  EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb"), "the store");
  EXPECT_EQ(zdtest::ReadAll(folder / "Проект.mdb"), "the project");
}

// A file whose name starts with "-" is loaded when it follows "--".
TEST(RegfeedProgram, AFileAfterTheEndOfTheOptionsMayStartWithADash) {
  const zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  std::filesystem::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  std::filesystem::copy_file(ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml", folder / "-выписка.xml");
  const zdtest::TProgramRun run =
      zdtest::RunProgram("cd " + zdtest::ShellQuote(folder.Path()) + " && QT_QPA_PLATFORM=offscreen " +
                         std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload -- Проект.mdb -выписка.xml");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\n  -выписка.xml\n"));
  EXPECT_THAT(run.out, HasSubstr("Импорт завершен."));
}

// The log reaches standard output line by line as the upload goes, also through a pipe: while the
// upload waits for the project folder that the test holds, what it has logged so far is there,
// before the notice of the wait on its standard error.
TEST(RegfeedProgram, TheLogReachesTheOutputWhileTheUploadGoesOn) {
  const zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  std::filesystem::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  std::optional<gis::TTableFolderLock> held(std::in_place, folder / "ГКН_Участки.TAB", true);
  zdtest::TStartedProgram upload(
      "QT_QPA_PLATFORM=offscreen " + std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
      zdtest::ShellQuote(folder / "Проект.mdb") + " " +
      zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml") + " 2>&1");
  ASSERT_TRUE(upload.ReadUntil("Another program is changing the tables of folder")) << upload.Out();
  EXPECT_THAT(upload.Out(), HasSubstr("Соединение с базой данных \"" + folder / "EGRN.fdb" + "\"\n"));
  EXPECT_THAT(upload.Out(), HasSubstr("\nДобавлен 1 файл.\n"));
  held.reset();
  EXPECT_EQ(upload.Finish(), 0) << upload.Out();
  EXPECT_THAT(upload.Out(), HasSubstr("\nИмпорт завершен.\n"));
}

TEST(RegfeedProgram, HelpSaysWhatEachExitCodeMeans) {
  const zdtest::TProgramRun run = zdtest::RunProgram(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --help");
  for (const char* code : {"0 - ", "1 - ", "2 - ", "3 - ", "128+N - "}) EXPECT_NE(run.out.find(code), std::string::npos) << code;
}

}  // namespace
