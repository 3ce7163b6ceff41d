// A user's mistakes with gisdesk: a misspelt export is told at once, naming the nearest one; an
// export run on a folder that holds no project says so first, in an error box, without a crash
// and without leaving anything behind; and the exit code tells a script that an error box was shown.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"
#include "support/waits.h"

extern char** environ;

namespace {

zdtest::TProgramRun RunGisdesk(const std::string& args) {
  return zdtest::RunProgram("env ZEMDESK_OPEN_COMMAND=true QT_QPA_PLATFORM=offscreen " + std::string(ZEMDESK_BINARY_DIR) +
                            "/gisdesk " + args);
}

const std::string kProject = std::string("--project ") + ZEMDESK_BINARY_DIR + "/examples/quarter ";

TEST(GisdeskMistakes, AnExportTheCallCannotMakeIsToldBeforeAnyTableOpens) {
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"CatalogDialg", "gisdesk: the library has no export CatalogDialg; did you mean CatalogDialog?\n"},
      {"projectxmldialog", "gisdesk: the library has no export projectxmldialog; did you mean ProjectXmlDialog?\n"},
      {"--signature GWP:B CatalogDialg", "gisdesk: the library has no export CatalogDialg; did you mean CatalogDialog?\n"},
      {"NoSuchThing", "gisdesk: the library has no export NoSuchThing; gisdesk --help lists the exports it calls\n"},
      // The library has it, but only a signature says how to call it.
      {"MakeDir", "gisdesk: gisdesk does not know how to call MakeDir; declare it with --signature\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const zdtest::TProgramRun run = RunGisdesk(kProject + c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "") << "no table was opened";
  }
}

TEST(GisdeskMistakes, TheExitCodeSaysWhetherAnErrorBoxWasShown) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "a.xml", "<a><b>1</b></a>");
  const struct {
    std::string args;
    int exitCode;
  } cases[] = {
      {"XmlQuery " + tmp / "a.xml" + " //b", 0},
      {"XmlQuery " + tmp / "a.xml" + " '//b['", 3},  // "[Ошибка]" for the broken path
      {"--do 'Selekt 1' GetWindowsTempDirEx", 1},   // gisdesk's own statement failed
      {"--answer maybe GetCfgBase", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(RunGisdesk(c.args).exitCode, c.exitCode);
  }
  const std::string help = RunGisdesk("--help").out;
  EXPECT_NE(help.find("exit code: 0 done; 1 "), std::string::npos) << help;
  // Each code a run ends with is named, the mistakes of the options among the command line's.
  for (const char* code : {"; 2 a mistake in the command line (an option after", "; 3 ", "; 4 "}) {
    EXPECT_NE(help.find(code), std::string::npos) << code << "\n" << help;
  }
  EXPECT_NE(help.find(" CatalogDialog "), std::string::npos) << help;
}

// A reader of the output that goes away (`gisdesk ... | head`) does not end the run where it
// writes: the export and the statements after it go on to their end, and the exit code says what
// was printed is lost. The reader is gone before the first line; the run hears a closed pipe as a
// program started from a shell does, whatever this test process does with it.
TEST(GisdeskMistakes, AReaderThatGoesAwayLetsTheRunGoToItsEnd) {
  zdtest::TTempFolder tmp;
  std::string xml = "<a>";
  for (int i = 0; i < 2000; ++i) xml += "<b>" + std::string(60, 'x') + "</b>";  // output far beyond a buffer
  zdtest::WriteAll(tmp / "a.xml", xml + "</a>");
  const std::string gisdesk = std::string(ZEMDESK_BINARY_DIR) + "/gisdesk";
  std::vector<std::string> words = {"env", "QT_QPA_PLATFORM=offscreen", gisdesk, "--do", "Create Table Done (a Char(1))",
                                    "--then", "Commit Table Done As \"" + tmp / "Done.TAB" + "\"", "XmlQuery",
                                    tmp / "a.xml", "//b"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ::close(ends[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t closedPipe;
  sigemptyset(&closedPipe);
  sigaddset(&closedPipe, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &closedPipe);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, "env", &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  ASSERT_EQ(spawned, 0);
  const std::optional<int> status = zdtest::WaitForChild(pid, "gisdesk whose reader went away");
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
  EXPECT_EQ(WEXITSTATUS(*status), 4);
  EXPECT_TRUE(std::filesystem::exists(tmp / "Done.TAB")) << "the statements after the export did not run";
}

// A run that fails still shows what the message window was told before the failure: there lies
// what an open left alone (another program's save journal) or why a table was refused.
TEST(GisdeskMistakes, AFailedRunStillShowsTheMessageWindow) {
  const zdtest::TProgramRun run = RunGisdesk("--do 'Print \"до ошибки\"' --do 'Selekt 1' GetWindowsTempDirEx");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("--- message window\nдо ошибки\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("gisdesk: "), std::string::npos) << run.err;
}

struct TEmptyFolderCase {
  const char* call;
  const char* args;      // "%s" stands for the project folder
  const char* firstBox;  // none: the export needs no project of the GIS, and may show what it likes
};

constexpr const char* kNoParcels = "[Ошибка] Не найдена папка таблицы \"Участки\".";

// Every export of the host's list, on a project folder that holds no table, from a current folder
// of its own: the dialogs are answered "ok" (a package export's folder then takes its proposed
// name in the current folder).
const TEmptyFolderCase kEmptyFolderCases[] = {
    {"OpenSprDialog", "", nullptr},
    {"ProjectionDialog", "", nullptr},
    {"ActMZDialog", "", kNoParcels},
    {"ConsentDialog", "", kNoParcels},
    {"ProtocolDialog", "", kNoParcels},
    {"CatalogDialog", "", kNoParcels},
    {"CatalogAllDialog", "", kNoParcels},
    {"CatalogPMDialog", "", kNoParcels},
    {"SchemeKPTDialog", "", kNoParcels},
    {"ShowPapers", "1", nullptr},
    {"InfoDialog", "", kNoParcels},
    {"MPXmlDialog", "", kNoParcels},
    {"PlanDialog", "", kNoParcels},
    {"ProjectDialog", "", kNoParcels},
    {"KartaPlanDialog", "", kNoParcels},
    {"ProjectTerDialog", "", kNoParcels},
    {"OzuSchemeDialog", "", "[Ошибка] Не найдена папка таблицы \"Объекты_земл\"."},
    {"ProjectXmlDialog", "", kNoParcels},
    {"SignDialog", "", nullptr},
    {"ExtInfoDialog", "Участки 1 ЗУ1 1 100 0", kNoParcels},
    // Its project folder is an argument: the file it lacks is named.
    {"UpdateDBCadNumber", "%s 1 ЗУ1 2 ЗУ2", "[Ошибка] Could not find file '%s\\Проект.mdb'."},
    {"ImportDialog", "1", nullptr},
    {"SchemeKPTXmlDialog", "", kNoParcels},
    {"KPXmlDialog", "", kNoParcels},
};

std::string WithProject(const char* text, const std::string& project) {
  std::string result = text;
  if (const size_t at = result.find("%s"); at != std::string::npos) result.replace(at, 2, project);
  return result;
}

// Every message box in gisdesk's output, in order: its lines "[caption] text" (dialogs print
// "[dialog ...").
std::vector<std::string> Boxes(const std::string& out) {
  std::vector<std::string> boxes;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = std::min(out.find('\n', start), out.size());
    const std::string line = out.substr(start, end - start);
    if (line.starts_with("[") && !line.starts_with("[dialog ")) boxes.push_back(line);
    start = end + 1;
  }
  return boxes;
}

std::string FirstBox(const std::string& out) {
  const std::vector<std::string> boxes = Boxes(out);
  return boxes.empty() ? "" : boxes.front();
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.push_back(entry.path().lexically_relative(folder).string());
  }
  return names;
}

// Mistakes in the command line and in the folders it names: each is told in one message naming
// what the user typed, with the documented exit code, and nothing of the export runs.
TEST(GisdeskMistakes, AMistakenCommandLineOrFolderIsToldByName) {
  zdtest::TTempFolder tmp;
  const std::string gisdesk = zdtest::UnprivilegedGisdesk(tmp.Path());
  const std::string readOnly = tmp / "только_чтение";
  std::filesystem::create_directories(readOnly);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const std::string missing = tmp / "Проетк";
  // A project whose one table the host cannot open.
  const std::string project = tmp / "Проект";
  std::filesystem::create_directories(project);
  ASSERT_TRUE(zdtest::MakePipe(project + "/Лишний.TAB"));
  const struct {
    std::string args;
    int exitCode;
    std::string err;
    std::string box;
  } cases[] = {
      {"--project " + missing + " GetWindowsTempDirEx", 1, "gisdesk: there is no project folder " + missing + "\n", ""},
      {"GetWindowsTempDirEx --project " + missing, 2,
       "gisdesk: the option --project comes after the export's name GetWindowsTempDirEx; gisdesk's options go before "
       "it\n",
       ""},
      {"GetWindowsTempDirEx --help", 2,
       "gisdesk: the option --help comes after the export's name GetWindowsTempDirEx; gisdesk's options go before it\n", ""},
      {"--project", 2, "gisdesk: the option --project needs a value after it\n", ""},
      // A table the run names is one it needs.
      {"--project " + project + " --table лишний --do 'Print 1'", 1,
       "gisdesk: Cannot open table " + project + "/Лишний.TAB: " + project + "/Лишний.TAB is a pipe, not a file.\nStatement: Open Table \"" +
           project + "/Лишний.TAB\" As \"Лишний\"\n",
       ""},
      {"--do 'Print 1' --then", 2, "gisdesk: the option --then needs a value after it\n", ""},
      {"GetWindowsTempDirEx", 3, "",
       "[Ошибка] Не удалось создать временную папку в \"" + readOnly +
           "\": Permission denied. Укажите в TMPDIR папку, доступную для записи."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const zdtest::TProgramRun run = zdtest::RunProgram("TMPDIR=" + zdtest::ShellQuote(readOnly) + " " + gisdesk + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(FirstBox(run.out), c.box) << run.out;
  }
}

TEST(GisdeskMistakes, EveryExportOnAFolderWithoutAProjectSaysSoFirstAndLeavesNothing) {
  zdtest::TTempFolder tmp;
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  int n = 0;
  for (const TEmptyFolderCase& c : kEmptyFolderCases) {
    SCOPED_TRACE(c.call);
    const std::string work = tmp / ("work_" + std::to_string(++n));
    const std::string project = tmp / ("project_" + std::to_string(n));
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(project);
    const zdtest::TProgramRun run = zdtest::RunProgram(
        "cd " + zdtest::ShellQuote(work) + " && env ZEMDESK_OPEN_COMMAND=true QT_QPA_PLATFORM=offscreen " +
        ZEMDESK_BINARY_DIR + "/gisdesk --program " + zdtest::ShellQuote(program) + " --project " +
        zdtest::ShellQuote(project) + " --answer ok --answer ok --answer ok " + c.call + " " +
        WithProject(c.args, project));
    // No signal: the run ends with the host's own exit code.
    if (c.firstBox) {
      EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
      EXPECT_EQ(FirstBox(run.out), WithProject(c.firstBox, project)) << run.out;
      // The reason is told once: a dialog that opens after it has its OK button greyed, and says
      // no word about a row, a field or a folder that was never opened.
      EXPECT_EQ(Boxes(run.out), std::vector<std::string>{WithProject(c.firstBox, project)}) << run.out;
    } else {
      EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.exitCode << run.out << run.err;
    }
    EXPECT_EQ(Entries(work), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(Entries(project), std::vector<std::string>{}) << run.out;
  }
}

// Every file under `folder` by its path below it, with its bytes (a pipe by what it is).
std::map<std::string, std::string> TreeOf(const std::string& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    tree[name] = entry.is_regular_file() ? zdtest::ReadAll(entry.path().string()) : "not a file";
  }
  return tree;
}

// A table of the project folder that the host cannot open (a pipe under a table's name, a header
// the GIS does not read) is left out and told in one line naming it and why: an export that does
// not read it runs as without it, and one that reads it names it. The host's tables are opened
// from the folder only: nothing else in it changes.
TEST(GisdeskMistakes, ATableTheHostCannotOpenIsLeftOutAndToldAndOnlyAnExportThatNeedsItFails) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(tmp / "tmp");
  const std::string broken = "!table\n!version 300\nDefinition Table\n  Fields two\n";
  const auto run = [&] {
    return zdtest::RunProgram("env ZEMDESK_OPEN_COMMAND=true QT_QPA_PLATFORM=offscreen TMPDIR=" + zdtest::ShellQuote(tmp / "tmp") + " " +
                              ZEMDESK_BINARY_DIR + "/gisdesk --project " + zdtest::ShellQuote(project) + " --answer ok ProtocolDialog");
  };
  const auto leftOut = [&](const std::string& table, const std::string& why) {
    return "\nTable " + table + " was left out: Cannot open table " + project + "/" + table + ".TAB" + why;
  };
  const std::string document = "_Протокол образования ЗУ.xml";

  ASSERT_TRUE(zdtest::MakePipe(project + "/Лишний.TAB"));
  zdtest::WriteAll(project + "/Сломанный.TAB", broken);
  zdtest::WriteAll(project + "/Сломанный.DAT", "");
  std::map<std::string, std::string> expected = TreeOf(project);
  const zdtest::TProgramRun strays = run();
  EXPECT_EQ(strays.exitCode, 0) << strays.out << strays.err;
  EXPECT_EQ(FirstBox(strays.out), "") << strays.out;
  EXPECT_NE(strays.out.find(leftOut("Лишний", ": " + project + "/Лишний.TAB is a pipe, not a file.\n")), std::string::npos) << strays.out;
  EXPECT_NE(strays.out.find(leftOut("Сломанный", "")), std::string::npos) << strays.out;
  std::map<std::string, std::string> after = TreeOf(project);
  EXPECT_EQ(after.erase(document), 1u) << strays.out;
  EXPECT_TRUE(after == expected) << "the folder changed";

  zdtest::WriteAll(project + "/Участки.TAB", broken);
  std::filesystem::remove(project + "/" + document);
  expected = TreeOf(project);
  const zdtest::TProgramRun needed = run();
  EXPECT_EQ(needed.exitCode, 3) << needed.out << needed.err;
  EXPECT_EQ(FirstBox(needed.out), "[Ошибка] Не найдена папка таблицы \"Участки\".") << needed.out;
  EXPECT_NE(needed.out.find(leftOut("Участки", "")), std::string::npos) << needed.out;
  EXPECT_TRUE(TreeOf(project) == expected) << "the folder changed";
}

// A table an export needs that is a pipe: what the user reads first is the line naming it and why,
// before any box of the export; the box of the failed statement quotes it once, and nothing is
// said of the private files the failed GIS never wrote.
TEST(GisdeskMistakes, ATableAnExportNeedsThatIsAPipeIsNamedFirst) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project,
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(tmp / "tmp");
  const std::string table = project + "/Участки_точки.TAB";
  std::filesystem::remove(table);
  ASSERT_EQ(mkfifo(table.c_str(), 0644), 0);
  const zdtest::TProgramRun run = zdtest::RunProgram(
      "env ZEMDESK_OPEN_COMMAND=true QT_QPA_PLATFORM=offscreen TMPDIR=" + zdtest::ShellQuote(tmp / "tmp") + " " +
      ZEMDESK_BINARY_DIR + "/gisdesk --project " + zdtest::ShellQuote(project) + " --answer ok ActMZDialog");
  EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
  const std::string leftOut =
      "Table Участки_точки was left out: Cannot open table " + table + ": " + table + " is a pipe, not a file.\n";
  const size_t told = run.out.find(leftOut);
  ASSERT_NE(told, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(leftOut, told + 1), std::string::npos) << run.out;
  const std::vector<std::string> boxes = Boxes(run.out);
  ASSERT_FALSE(boxes.empty()) << run.out;
  EXPECT_LT(told, run.out.find(boxes.front())) << run.out;
  const std::string statement = "Select Номер_связи";
  const size_t quoted = run.out.find(statement);
  EXPECT_NE(quoted, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(statement, quoted + 1), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(tmp / "tmp"), std::string::npos) << run.out;
}

}  // namespace
