// What the next open makes of what a save left beside a table, when a project folder comes from
// someone else: a journal is followed only for the table's own files and its own save's, nothing
// outside them changes, a save's leftovers are no tables, one save is placed at a time and a
// reader finds one whole set.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "engine/table_set.h"
#include "platform/text/unicode.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/waits.h"
#include "table_save_fixture.h"

namespace gistest {
namespace {

namespace text = zemdesk::text;

// Every entry under `root` by its path below it: a file's bytes, or what else the entry is.
TFiles TreeOf(const std::string& root) {
  TFiles tree;
  for (const auto& e : stdfs::recursive_directory_iterator(root)) {
    const std::string name = e.path().lexically_relative(root).string();
    const stdfs::file_status status = e.symlink_status();
    if (stdfs::is_symlink(status)) tree[name] = "link to " + stdfs::read_symlink(e.path()).string();
    else if (stdfs::is_regular_file(status)) tree[name] = zdtest::ReadAll(e.path().string());
    else tree[name] = "entry of type " + std::to_string(static_cast<int>(status.type()));
  }
  return tree;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// What a name of a project folder may hold instead of a file.
enum class TOther { Folder, Link, Pipe };

const char* NameOf(TOther other) {
  switch (other) {
    case TOther::Folder: return "a folder";
    case TOther::Link: return "a link";
    case TOther::Pipe: return "a pipe";
  }
  return "";
}

// Puts `other` at `path` in place of what was there; a link leads to `linked`.
void PutOther(const std::string& path, TOther other, const std::string& linked) {
  stdfs::remove(path);
  switch (other) {
    case TOther::Folder: stdfs::create_directory(path); break;
    case TOther::Link: stdfs::create_symlink(linked, path); break;
    case TOther::Pipe: ASSERT_TRUE(zdtest::MakePipe(path)) << path; break;
  }
}

constexpr const char* kFormatLine = "zemdesk table save 1";
// A save of "Точки" cut short in a copied folder, and a neighbour table "Точки.0123456789abcdef".
const std::string kGroup = "~Точки.0123456789abcdef.";

class SaveJournalTest : public TableSaveTest {
 protected:
  // A sandbox of its own: "project/" holds "Точки" (the old set), "Соседи" (a copy of it) and a
  // workspace; beside it "outside/secret.txt" and another project's table.
  std::string Sandbox(const std::string& name) {
    const std::string root = work / name + "/";
    for (const char* folder : {"project", "outside", "other_project"}) stdfs::create_directories(root + folder);
    PutFiles(root + "project/", oldSet);
    for (const auto& [file, bytes] : oldSet) zdtest::WriteAll(root + "project/Соседи" + stdfs::path(file).extension().string(), bytes);
    zdtest::WriteAll(root + "project/Точки.wor", "!Workspace\n");
    zdtest::WriteAll(root + "outside/secret.txt", "the user's own file");
    zdtest::WriteAll(root + "other_project/Участки.TAB", "!table\n");
    return root;
  }

  // The new set of "Точки" written under the names of the save `group`, as a save that was cut
  // short leaves it; returns the journal that completes that save.
  std::string PlantNewSet(const std::string& project, const std::string& group = kGroup) {
    std::vector<std::string> lines = {kFormatLine};
    for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
      zdtest::WriteAll(project + group + ext, newSet.at(std::string("Точки.") + ext));
      lines.push_back(group + ext);
      lines.push_back(std::string("Точки.") + ext);
    }
    lines.push_back("end");
    return Lines(lines);
  }
};

// A journal found beside "Точки" that is not one of its own saves' is left alone, and the open
// says which file it left and how to be rid of it; nothing changes, in the folder or outside it.
// So is a save that would act on a name holding a folder, a link or a pipe. Each journal that
// names files is tried as it was written before it had a format line and with the format line.
TEST_F(SaveJournalTest, AJournalNamingAnythingButTheTablesOwnFilesIsLeftAloneAndTold) {
  enum TOutcome { Told, ToldAndRefused, Undone, Completed };
  struct TCase {
    std::string name;
    // Puts the journal at `journal` in the sandbox `root` (the new set planted or not).
    std::function<void(const std::string& root, const std::string& journal)> plant;
    TOutcome outcome;
  };
  const auto named = [](std::vector<std::string> lines) {
    return [lines](const std::string&, const std::string& journal) { zdtest::WriteAll(journal, Lines(lines) + "end\n"); };
  };
  std::vector<TCase> cases;
  for (const bool format : {false, true}) {
    const auto with = [format](std::vector<std::string> lines) {
      if (format) lines.insert(lines.begin(), kFormatLine);
      return lines;
    };
    const std::string f = format ? " (format line)" : "";
    cases.push_back({"absolute names" + f, [with](const std::string& root, const std::string& journal) {
                       zdtest::WriteAll(journal, Lines(with({root + "outside/secret.txt", root + "outside/moved.txt"})) + "end\n");
                     }, Told});
    cases.push_back({"names through .." + f, named(with({"../outside/secret.txt", "../outside/moved.txt"})), Told});
    cases.push_back({"an outside file over the table" + f, named(with({"../outside/secret.txt", "Точки.TAB"})), Told});
    cases.push_back({"another table's files" + f, [this, with](const std::string& root, const std::string& journal) {
                       PlantNewSet(root + "project/");
                       zdtest::WriteAll(journal, Lines(with({kGroup + "TAB", "Соседи.TAB"})) + "end\n");
                     }, Told});
    cases.push_back({"another project's folder" + f, named(with({"../other_project", "../moved_project"})), Told});
    cases.push_back({"a name of its own group over a workspace" + f, named(with({kGroup + "TAB", "Точки.wor"})), Told});
  }
  // Its own set with the data file placed elsewhere: under a longer name that begins with the
  // table's, through a folder of the table's name out of the project, over a neighbour whose name
  // has as many bytes.
  const auto dataPlacedAt = [this](const std::string& target) {
    return [this, target](const std::string& root, const std::string& journal) {
      std::string text = PlantNewSet(root + "project/");
      const std::string line = "\nТочки.DAT\n";
      text.replace(text.find(line), line.size(), "\n" + target + "\n");
      zdtest::WriteAll(journal, text);
    };
  };
  cases.push_back({"its data file under a longer name", dataPlacedAt("Точки_копия.DAT"), Told});
  cases.push_back({"its data file through a folder of the table's name",
                   [dataPlacedAt](const std::string& root, const std::string& journal) {
                     stdfs::create_directory(root + "project/Точки");
                     dataPlacedAt("Точки/../../outside/placed.DAT")(root, journal);
                   }, Told});
  cases.push_back({"its data file over a neighbour's of as many bytes", [dataPlacedAt](const std::string& root, const std::string& journal) {
                     zdtest::WriteAll(root + "project/Точка.DAT", "the neighbour's data");
                     dataPlacedAt("Точка.DAT")(root, journal);
                   }, Told});
  cases.push_back({"a data file with a MIF header", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     zdtest::WriteAll(root + "project/" + kGroup + "MIF", "Version 300\n");
                     zdtest::WriteAll(journal, Lines({kFormatLine, kGroup + "DAT", "Точки.DAT", kGroup + "MIF", "Точки.MIF", "end"}));
                   }, Told});
  cases.push_back({"a link among its own set's files", [this](const std::string& root, const std::string& journal) {
                     const std::string project = root + "project/";
                     zdtest::WriteAll(journal, PlantNewSet(project));
                     zdtest::WriteAll(root + "outside/data", newSet.at("Точки.DAT"));
                     stdfs::remove(project + kGroup + "DAT");
                     stdfs::create_symlink(root + "outside/data", project + kGroup + "DAT");
                   }, Told});
  // A journal is read up to its size limit: one cut short at exactly that size is undone, one a
  // byte longer is not read.
  for (const size_t size : {gis::kMaxJournalBytes, gis::kMaxJournalBytes + 1}) {
    cases.push_back({"a journal cut short at " + std::to_string(size) + " bytes", [this, size](const std::string& root, const std::string& journal) {
                       PlantNewSet(root + "project/");
                       std::string text = std::string(kFormatLine) + "\n";
                       while (text.size() < size) text += kGroup + "DAT\nТочки.DAT\n";
                       zdtest::WriteAll(journal, text.substr(0, size));
                     }, size == gis::kMaxJournalBytes ? Undone : Told});
  }
  cases.push_back({"a pipe", [](const std::string&, const std::string& journal) { ASSERT_TRUE(zdtest::MakePipe(journal)); }, Told});
  cases.push_back({"a link to a journal elsewhere", [this](const std::string& root, const std::string& journal) {
                     zdtest::WriteAll(root + "outside/journal", PlantNewSet(root + "project/"));
                     stdfs::create_symlink(root + "outside/journal", journal);
                   }, Told});
  cases.push_back({"a folder", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     stdfs::create_directory(journal);
                   }, Told});
  cases.push_back({"a huge file", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     zdtest::WriteAll(journal, "");
                     stdfs::resize_file(journal, 1 << 20);
                     std::FILE* file = std::fopen(journal.c_str(), "ab");
                     std::fputs("\nend\n", file);
                     std::fclose(file);
                   }, Told});
  cases.push_back({"garbage", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     const char garbage[] = "\x01\xfe\x7f garbage\nmore\x00 of it\nend\n";
                     zdtest::WriteAll(journal, std::string(garbage, sizeof garbage - 1));
                   }, Told});
  cases.push_back({"garbage cut short", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     zdtest::WriteAll(journal, "\x01\xfe garbage\n");
                   }, Undone});
  // A folder, a link or a pipe under a name the save would act on is someone else's: the new set's
  // files, the table's own files (whose open is then refused as well), an old file moved aside.
  for (const TOther other : {TOther::Folder, TOther::Link, TOther::Pipe}) {
    for (const std::string& name : {kGroup + "TAB", kGroup + "DAT", kGroup + "old.MAP", std::string("Точки.DAT"),
                                   std::string("Точки.TAB"), std::string("Точки.IND")}) {
      cases.push_back({std::string(NameOf(other)) + " as " + name, [this, other, name](const std::string& root, const std::string& journal) {
                         zdtest::WriteAll(journal, PlantNewSet(root + "project/"));
                         PutOther(root + "project/" + name, other, root + "outside/secret.txt");
                       }, name.starts_with("Точки") ? ToldAndRefused : Told});
    }
  }
  // Journals this program never writes: one without the header would put part of a set in place
  // and take the rest of the old one away, one that names a file twice is not the list of a set.
  cases.push_back({"its own set without the header", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     zdtest::WriteAll(journal, Lines({kFormatLine, kGroup + "DAT", "Точки.DAT", kGroup + "MAP", "Точки.MAP", "end"}));
                   }, Told});
  // Nor one that places part of a set: the files it does not list would be taken away as stale,
  // the table's data or its objects with them.
  for (const bool format : {false, true}) {
    for (const std::vector<std::string>& placed : std::vector<std::vector<std::string>>{{"MAP", "ID", "TAB"}, {"DAT", "TAB"}, {"DAT", "MAP", "TAB"}, {"DAT", "ID", "TAB"}}) {
      std::string name = std::string("its own set with ") + (format ? "" : "(no format line) ");
      for (const std::string& ext : placed) name += ext + " ";
      cases.push_back({name + "only", [this, format, placed](const std::string& root, const std::string& journal) {
                         PlantNewSet(root + "project/");
                         std::vector<std::string> lines;
                         if (format) lines.push_back(kFormatLine);
                         for (const std::string& ext : placed) {
                           lines.push_back(kGroup + ext);
                           lines.push_back("Точки." + ext);
                         }
                         lines.push_back("end");
                         zdtest::WriteAll(journal, Lines(lines));
                       }, Told});
    }
  }
  // Its own set in every way but one: the files it places are those moved aside, the names it
  // places them at are a case twin's (a table of its own on a folder that tells cases apart).
  cases.push_back({"its own set's aside files", [this](const std::string& root, const std::string& journal) {
                     const std::string project = root + "project/";
                     std::string text = PlantNewSet(project);
                     for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
                       stdfs::rename(project + kGroup + ext, project + kGroup + "old." + ext);
                       const std::string line = kGroup + ext + "\n";
                       text.replace(text.find(line), line.size(), kGroup + "old." + ext + "\n");
                     }
                     zdtest::WriteAll(journal, text);
                   }, Told});
  cases.push_back({"its own set over a case twin", [this](const std::string& root, const std::string& journal) {
                     const std::string project = root + "project/";
                     std::string text = PlantNewSet(project);
                     for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
                       zdtest::WriteAll(project + "ТОЧКИ." + ext, oldSet.at(std::string("Точки.") + ext));
                       const std::string line = std::string("\nТочки.") + ext + "\n";
                       text.replace(text.find(line), line.size(), std::string("\nТОЧКИ.") + ext + "\n");
                     }
                     zdtest::WriteAll(journal, text);
                   }, Told});
  cases.push_back({"a file of its own set twice", [this](const std::string& root, const std::string& journal) {
                     PlantNewSet(root + "project/");
                     std::vector<std::string> lines = {kFormatLine, kGroup + "DAT", "Точки.DAT"};
                     for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
                       lines.push_back(kGroup + ext);
                       lines.push_back(std::string("Точки.") + ext);
                     }
                     lines.push_back("end");
                     zdtest::WriteAll(journal, Lines(lines));
                   }, Told});
  cases.push_back({"its own save's journal", [this](const std::string& root, const std::string& journal) {
                     zdtest::WriteAll(journal, PlantNewSet(root + "project/"));
                   }, Completed});
  // A table whose files' extensions are in lower case saves them so.
  cases.push_back({"its own save's journal of a table in lower case", [this](const std::string& root, const std::string& journal) {
                     const std::string project = root + "project/";
                     std::vector<std::string> lines = {kFormatLine};
                     for (const std::string ext : {"dat", "map", "id", "tab"}) {
                       stdfs::rename(project + "Точки." + text::UpperCase(ext), project + "Точки." + ext);
                       zdtest::WriteAll(project + kGroup + ext, newSet.at("Точки." + text::UpperCase(ext)));
                       lines.insert(lines.end(), {kGroup + ext, "Точки." + ext});
                     }
                     lines.push_back("end");
                     zdtest::WriteAll(journal, Lines(lines));
                   }, Completed});
  // The previous version wrote the same journal without its format line.
  cases.push_back({"its own save's journal without the format line", [this](const std::string& root, const std::string& journal) {
                     zdtest::WriteAll(journal, PlantNewSet(root + "project/").substr(std::string(kFormatLine).size() + 1));
                   }, Completed});

  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string root = Sandbox("case" + std::to_string(&c - cases.data()));
    const std::string project = root + "project/";
    const std::string journal = project + kGroup + "save";
    c.plant(root, journal);
    const TFiles before = TreeOf(root);
    Do("Print Chr$(12)");

    const std::string rows = OpenedRows(project);

    TFiles after = TreeOf(root);
    // Told with the way out: the journal or what stands in the save's way moved away.
    const bool told = engine.Messages().find(journal) != std::string::npos &&
                      engine.Messages().find("the next open of the table") != std::string::npos;
    switch (c.outcome) {
      case Told:
      case ToldAndRefused:
        if (c.outcome == Told) EXPECT_EQ(rows, "60");
        else EXPECT_NE(rows.find(", not a file."), std::string::npos) << rows;
        EXPECT_TRUE(after == before) << "files changed";
        EXPECT_TRUE(told) << engine.Messages();
        break;
      case Undone:
      case Completed: {
        EXPECT_EQ(rows, c.outcome == Undone ? "60" : "65");
        EXPECT_FALSE(told) << engine.Messages();
        TFiles expected = before;
        for (auto it = expected.begin(); it != expected.end();) it = it->first.starts_with("project/~") ? expected.erase(it) : std::next(it);
        // The new set takes the names of the old one, in their letter case.
        if (c.outcome == Completed) {
          for (const auto& [file, bytes] : newSet) {
            const auto old = std::find_if(before.begin(), before.end(), [&](const auto& entry) { return text::SameText(entry.first, "project/" + file); });
            expected[old == before.end() ? "project/" + file : old->first] = bytes;
          }
        }
        EXPECT_TRUE(after == expected) << "files changed";
      }
    }
  }
}

// A save of the previous version, whose journal had no format line, cut short at each step of its
// placement: each file of the old set moved aside, then the new one put in its place, the header
// last; then what was moved aside removed. The host lists the table and the open completes the
// save: the new set in place, nothing else changed. Cut short while its journal was written, the
// save is undone.
TEST_F(SaveJournalTest, APreviousVersionsSaveCutShortAtAnyStepIsCompletedOrUndone) {
  std::vector<std::function<void(const std::string& project)>> steps;
  for (const char* ext : {"DAT", "MAP", "ID", "TAB"}) {
    steps.push_back([ext](const std::string& project) {
      stdfs::rename(project + "Точки." + ext, project + kGroup + "old." + ext);
    });
    steps.push_back([ext](const std::string& project) { stdfs::rename(project + kGroup + ext, project + "Точки." + ext); });
  }
  steps.push_back([](const std::string& project) { stdfs::remove(project + kGroup + "old.DAT"); });
  for (size_t taken = 0; taken <= steps.size(); ++taken) {
    for (const bool whole : {true, false}) {
      if (!whole && taken > 0) continue;  // the journal was whole before the first rename
      SCOPED_TRACE(std::to_string(taken) + " steps taken" + (whole ? "" : ", the journal cut short"));
      const std::string root = Sandbox("previous" + std::to_string(taken) + (whole ? "" : "_cut"));
      const std::string project = root + "project/";
      const std::string journal = PlantNewSet(project).substr(std::string(kFormatLine).size() + 1);
      zdtest::WriteAll(project + kGroup + "save", whole ? journal : journal.substr(0, journal.size() / 2));
      for (size_t i = 0; i < taken; ++i) steps[i](project);
      TFiles expected = TreeOf(root);
      for (auto it = expected.begin(); it != expected.end();) it = it->first.starts_with("project/~") ? expected.erase(it) : std::next(it);
      for (const auto& [file, bytes] : whole ? newSet : oldSet) expected["project/" + file] = bytes;

      const std::vector<std::string> tables = gis::FolderTables(project, ".TAB");
      const std::string rows = OpenedRows(project);

      EXPECT_NE(std::find(tables.begin(), tables.end(), project + "Точки.TAB"), tables.end()) << "the host lists the table";
      EXPECT_EQ(rows, whole ? "65" : "60");
      EXPECT_TRUE(TreeOf(root) == expected) << Names(FilesOf(project));
      EXPECT_EQ(engine.Messages(), "");
    }
  }
}

// A folder, a link or a pipe under a name of a table's own files is no file of it: the open is
// refused naming it, and nothing is read through it or changed. The host that opens the project
// leaves the table out, saying the same, instead of waiting for a writer of the pipe.
TEST_F(SaveJournalTest, AFolderALinkOrAPipeUnderATableFilesNameIsRefusedNamingIt) {
  for (const TOther other : {TOther::Folder, TOther::Link, TOther::Pipe}) {
    for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID"}) {
      SCOPED_TRACE(std::string(NameOf(other)) + " as " + ext);
      const std::string root = Sandbox(std::string("other_") + NameOf(other) + ext);
      const std::string file = root + "project/Точки" + ext;
      PutOther(file, other, root + "outside/secret.txt");
      const TFiles before = TreeOf(root);

      const std::string error = OpenedRows(root + "project/");

      EXPECT_NE(error.find(file + " is " + NameOf(other) + ", not a file."), std::string::npos) << error;
      EXPECT_TRUE(TreeOf(root) == before) << "files changed";
      if (other != TOther::Pipe || (ext != std::string(".TAB") && ext != std::string(".DAT"))) continue;
      // No run waits for ever: the timeout only turns a hang into a failure.
      const zdtest::TProgramRun run = zdtest::RunProgram("timeout 300 " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --project " +
                                                         zdtest::ShellQuote(root + "project") + " --do 'Print NumTables()'");
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
      // Told as the tables are opened, before what the run then prints.
      const size_t leftOut = run.out.find("Table Точки was left out: Cannot open table " + root + "project/Точки.TAB: " +
                                          file + " is a pipe, not a file.\n");
      EXPECT_NE(leftOut, std::string::npos) << run.out;
      EXPECT_LT(leftOut, run.out.find("--- message window\n1\n")) << run.out;
    }
  }
}

// Opening any table of a folder while another program holds the folder for a save (a process
// stopped by its user part way through placing its set) is told, naming the table being saved
// when its journal is held, and goes on once the folder is free. The holder here lets the folder
// go only once the wait is told, so the notice can never come too late or too early for the test.
TEST_F(SaveJournalTest, AWaitForAnotherProgramsSaveIsToldNamingTheTable) {
  for (const bool journalHeld : {true, false}) {
    SCOPED_TRACE(journalHeld ? "a save's journal held" : "the folder alone held");
    const std::string project = Sandbox(journalHeld ? "wait_save" : "wait_folder") + "project/";
    int held[2], release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    if (holder == 0) {
      const int folder = ::open(project.c_str(), O_RDONLY | O_DIRECTORY);
      const int journal = ::open((project + kGroup + "save").c_str(), O_RDWR | O_CREAT, 0644);
      const bool locked = ::flock(folder, LOCK_EX) == 0 && (!journalHeld || ::flock(journal, LOCK_EX) == 0);
      if (write(held[1], locked ? "1" : "0", 1) != 1) _exit(2);
      // Until the wait is told; a while at most, so that a wait never told fails the test
      // instead of hanging it.
      pollfd told{release[0], POLLIN, 0};
      poll(&told, 1, 30000);
      _exit(0);
    }
    char locked = '0';
    ASSERT_EQ(read(held[0], &locked, 1), 1);
    ASSERT_EQ(locked, '1');
    std::vector<std::string> notices;
    const gis::TFolderWaitNotice before = gis::SetFolderWaitNotice({std::chrono::milliseconds(0), [&](const std::string& sentence) {
                                                                      notices.push_back(sentence);
                                                                      EXPECT_EQ(write(release[1], "1", 1), 1);
                                                                    }});

    const std::string error = DoError("Open Table \"" + project + "Соседи.TAB\" As n");

    gis::SetFolderWaitNotice(before);
    const std::optional<int> status = zdtest::WaitForChild(holder, "the folder's holder to end");
    for (const int fd : {held[0], held[1], release[0], release[1]}) ::close(fd);
    ASSERT_TRUE(status);
    EXPECT_EQ(error, "");
    ASSERT_EQ(notices.size(), 1u);
    const std::string expected = journalHeld ? "Another program is saving table " + project + "Точки: waiting for the save to end."
                                             : "Another program is changing the tables of folder " + project.substr(0, project.size() - 1) +
                                                   ": waiting for it to finish.";
    EXPECT_EQ(notices[0], expected);
    if (error.empty()) {
      EXPECT_EQ(Eval("TableInfo(n, 8)"), "60");
      Do("Close Table n");
    }
  }
}

// Every name of a save is taken apart into what it was made of, whatever dots and hex digits the
// table's own name holds; a journal's place names only its own save's files.
TEST_F(SaveJournalTest, TheNamesOfASaveAreTakenApartAsTheyWereMade) {
  for (const std::string stem : {"Точки", "t.0123456789abcdef", "a.b"}) {
    const std::string group = gis::NewSaveGroup(stem);
    for (const std::string ext : {".TAB", ".dat", ".Id", ".MIF"}) {
      SCOPED_TRACE(stem + ext);
      const std::pair<std::string, gis::TSaveFile> names[] = {
          {gis::FreshName(group, ext), gis::TSaveFile::Fresh}, {gis::AsideName(group, ext), gis::TSaveFile::Aside}};
      for (const auto& [name, kind] : names) {
        const auto parsed = gis::ParseSaveName(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(parsed->stem, stem);
        EXPECT_EQ(parsed->group, group);
        EXPECT_EQ(parsed->kind, kind);
        EXPECT_EQ(parsed->ext, ext);
      }
    }
    const auto journal = gis::ParseSaveName(gis::JournalName(group));
    ASSERT_TRUE(journal.has_value());
    EXPECT_EQ(journal->stem, stem);
    EXPECT_EQ(journal->kind, gis::TSaveFile::Journal);
    std::vector<gis::TPlacement> set;
    for (const std::string ext : {".DAT", ".MAP", ".ID", ".TAB"}) set.push_back({gis::FreshName(group, ext), stem + ext});
    const std::string placed = gis::JournalText(set);
    EXPECT_EQ(gis::ParseJournal(placed, group).state, gis::TJournal::TState::Complete);
    EXPECT_EQ(gis::ParseJournal(placed, gis::NewSaveGroup(stem)).state, gis::TJournal::TState::Foreign) << "another save's journal";
  }
}

// A save cut short with the old header moved aside, its journal complete: the table opened under
// another letter case than its files' gets the new set in place, with the access the old files
// had, and loses the index the new set has not.
TEST_F(SaveJournalTest, ACompleteJournalFinishesItsSaveWhateverTheCaseTheTableIsOpenedUnder) {
  for (const char* opened : {"Точки", "ТОЧКИ", "точки"}) {
    SCOPED_TRACE(opened);
    const std::string project = Sandbox(std::string("case_") + opened) + "project/";
    zdtest::WriteAll(project + kGroup + "save", PlantNewSet(project));
    zdtest::WriteAll(project + "Точки.IND", "an index of the old data file");
    for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID", ".IND"}) {
      ASSERT_EQ(chmod((project + "Точки" + ext).c_str(), 0640), 0);
    }
    stdfs::rename(project + "Точки.TAB", project + kGroup + "old.TAB");

    const std::string error = DoError("Open Table \"" + project + opened + ".TAB\" As back");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Eval("TableInfo(back, 8)"), "65");
    Do("Close Table back");
    TFiles expected;
    for (const auto& [file, bytes] : newSet) expected[file] = bytes;
    TFiles tables;
    for (const auto& [file, bytes] : FilesOf(project)) {
      if (!file.starts_with("Соседи") && file != "Точки.wor") tables[file] = bytes;
    }
    EXPECT_TRUE(AreTheSet(tables, expected)) << AreTheSet(tables, expected).message();
    for (const auto& [file, bytes] : tables) {
      struct stat st {};
      ASSERT_EQ(stat((project + file).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u) << file;
    }
  }
}

// A MIF table's save cut short once its journal listed the new pair: the next open puts the pair
// in place.
TEST_F(SaveJournalTest, ACompleteJournalOfAMifTableFinishesItsSave) {
  const std::string project = work / "mif/", fresh = work / "mif_new/";
  stdfs::create_directories(project);
  stdfs::create_directories(fresh);
  Do("Open Table \"" + FolderWithTheOldSet("mif_old") + "Точки.TAB\" As Прежние");
  Do("Commit Table Прежние As \"" + project + "Точки.MIF\"");
  Do("Close Table Прежние");
  Do("Commit Table Новые As \"" + fresh + "Точки.MIF\"");
  const TFiles newPair = FilesOf(fresh);
  std::vector<std::string> lines = {kFormatLine};
  for (const char* ext : {"MID", "MIF"}) {
    zdtest::WriteAll(project + kGroup + ext, newPair.at(std::string("Точки.") + ext));
    lines.push_back(kGroup + ext);
    lines.push_back(std::string("Точки.") + ext);
  }
  lines.push_back("end");
  zdtest::WriteAll(project + kGroup + "save", Lines(lines));

  Do("Open Table \"" + project + "Точки.MIF\" As back");
  EXPECT_EQ(Eval("TableInfo(back, 8)"), "65");
  Do("Close Table back");
  EXPECT_TRUE(AreTheSet(FilesOf(project), newPair)) << AreTheSet(FilesOf(project), newPair).message();
}

// A table named "Точки.0123456789abcdef" whose save is at work beside "Точки": its files are its
// own, and opening "Точки" leaves them, its journal locked by its writer included.
TEST_F(SaveJournalTest, TheSaveOfANeighbourWhoseNameEndsInHexDigitsIsNotTakenForOne) {
  const std::string project = Sandbox("neighbour") + "project/";
  const std::string neighbour = kGroup + "fedcba9876543210.";
  for (const char* ext : {"TAB", "DAT"}) zdtest::WriteAll(project + neighbour + ext, "part of a new set");
  zdtest::WriteAll(project + neighbour + "save", "");
  const int journal = ::open((project + neighbour + "save").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(journal, LOCK_EX), 0);
  const TFiles before = FilesOf(project);

  EXPECT_EQ(OpenedRows(project), "60");
  EXPECT_TRUE(FilesOf(project) == before) << Names(FilesOf(project));
  EXPECT_EQ(gis::FolderTables(project, ".TAB"), (std::vector<std::string>{project + "Соседи.TAB", project + "Точки.TAB"}))
      << "the neighbour's new set is no table yet";
  ::close(journal);
}

// A save that cannot be completed (a rename of its folder fails) stops its own table only: the
// listing of the folder's tables names it once, for its open to say why, and the others; its
// header moved aside as it is, or still in place under its own letter case.
TEST_F(SaveJournalTest, ASaveThatCannotBeCompletedLeavesTheFoldersOtherTablesListed) {
  const struct {
    std::string header;  // where the save left the table's header, in the project folder
    std::string listed;  // the table as the listing names it
  } cases[] = {
      {kGroup + "old.TAB", "Точки.TAB"},
      {"Точки.tab", "Точки.tab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const std::string project = Sandbox("unsettled" + std::to_string(&c - cases)) + "project/";
    zdtest::WriteAll(project + kGroup + "save", PlantNewSet(project));
    stdfs::rename(project + "Точки.TAB", project + c.header);
    std::vector<std::string> tables;
    {
      const zdtest::TFailingRename failing(1);
      EXPECT_NO_THROW(tables = gis::FolderTables(project, ".TAB"));
      EXPECT_TRUE(failing.Failed());
    }
    EXPECT_EQ(tables, (std::vector<std::string>{project + "Соседи.TAB", project + c.listed}));
  }
}

// Names that only look like a save's (a user's copy, a name without the dot before its digits,
// one digit short, one without the leading "~", one without a table's name, digits in capitals,
// which no save writes, a journal's or an aside file's name in capitals or with more after it)
// are the user's files: opening the table and saving it leave them as they were, the save's own
// set takes the table's place, and the copies are tables.
TEST_F(SaveJournalTest, NamesThatOnlyLookLikeASavesAreTheUsersFiles) {
  const std::string project = Sandbox("lookalike") + "project/";
  for (const char* name : {"~Точки.backup_2024_0501.TAB", "~Точки_0123456789abcdef.DAT", "~Точки.0123456789abcde.DAT",
                           "_Точки.0123456789abcdef.DAT", "~.0123456789abcdef.TAB", "~Точки.0123456789ABCDEF.DAT",
                           "~Точки.0123456789ABCDEF.old.TAB", "~Точки.0123456789ABCDEF.save", "~Точки.0123456789abcdef.SAVE",
                           "~Точки.0123456789abcdef.save.txt", "~Точки.0123456789abcdef.OLD.TAB", "~Точки.0123456789abcdef.old_TAB",
                           "~Точки.0123456789abcdef.old.TAB.bak", "~Точки.0123456789abcdef.old.wor", "Точки.0123456789abcdef.save"}) {
    zdtest::WriteAll(project + name, "the user's own");
  }
  const TFiles before = FilesOf(project);
  EXPECT_EQ(OpenedRows(project), "60");
  EXPECT_TRUE(FilesOf(project) == before) << Names(FilesOf(project));
  EXPECT_EQ(gis::FolderTables(project, ".TAB"),
            (std::vector<std::string>{project + "~.0123456789abcdef.TAB", project + "~Точки.0123456789ABCDEF.old.TAB",
                                      project + "~Точки.0123456789abcdef.OLD.TAB", project + "~Точки.backup_2024_0501.TAB",
                                      project + "Соседи.TAB", project + "Точки.TAB"}));

  Do("Commit Table Новые As \"" + project + "Точки.TAB\"");
  TFiles expected = before;
  for (const auto& [file, bytes] : oldSet) expected.erase(file);
  for (const auto& [file, bytes] : newSet) expected[file] = bytes;
  EXPECT_TRUE(AreTheSet(FilesOf(project), expected)) << AreTheSet(FilesOf(project), expected).message();
  EXPECT_EQ(OpenedRows(project), "65");
}

// The parts of the names a save leaves, taken from the end: a table's name of one byte is the
// shortest, and may itself end in dots and hex digits.
TEST(SaveNameTest, ASavesNameIsTakenApartFromTheEnd) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // name, "stem|group|rest" or "" for a name no save leaves
      {"~Точки.0123456789abcdef.DAT", "Точки|~Точки.0123456789abcdef.|DAT"},
      {"~Точки.0123456789abcdef.old.TAB", "Точки|~Точки.0123456789abcdef.|old.TAB"},
      {"~Точки.0123456789abcdef.save", "Точки|~Точки.0123456789abcdef.|save"},
      {"~Точки.0123456789abcdef.mid", "Точки|~Точки.0123456789abcdef.|mid"},
      {"~T.0123456789abcdef.save", "T|~T.0123456789abcdef.|save"},
      {"~t.0123456789abcdef.fedcba9876543210.DAT", "t.0123456789abcdef|~t.0123456789abcdef.fedcba9876543210.|DAT"},
      {"~.0123456789abcdef.TAB", ""},
      {"_Точки.0123456789abcdef.DAT", ""},
      {"~Точки_0123456789abcdef.DAT", ""},
      {"~Точки.0123456789abcdeg.DAT", ""},
      {"~Точки.0123456789ABCDEF.DAT", ""},
      {"~Точки.0123456789abcdef.SAVE", ""},
      {"~Точки.0123456789abcdef.old_TAB", ""},
      {"~Точки.0123456789abcdef.wor", ""},
      {"~Точки.0123456789abcdef.old.save", ""},
      {"~Точки/0.0123456789abcdef.DAT", ""},
  };
  // The part after the group as the name spells it, read back from the parsed kind.
  const auto rest = [](const gis::TSaveName& n) {
    if (n.kind == gis::TSaveFile::Journal) return std::string("save");
    return (n.kind == gis::TSaveFile::Aside ? "old" + n.ext : n.ext.substr(1));
  };
  for (const auto& [name, parts] : cases) {
    const auto parsed = gis::ParseSaveName(name);
    EXPECT_EQ(parsed ? parsed->stem + "|" + parsed->group + "|" + rest(*parsed) : "", parts) << name;
  }
}

// What an earlier version of the save left when it was cut short: the old header and map file
// kept aside under second names, part of the new set, and a journal cut short or none. The open
// puts the old files back and takes the rest away: the old set is whole again.
TEST_F(SaveJournalTest, AnOlderSavesLeftoverGivesTheOldSetBack) {
  for (const bool journal : {false, true}) {
    SCOPED_TRACE(journal ? "a journal cut short" : "no journal");
    const std::string project = Sandbox(journal ? "older_cut" : "older") + "project/";
    const TFiles before = FilesOf(project);
    for (const char* ext : {"DAT", "TAB"}) zdtest::WriteAll(project + kGroup + ext, newSet.at(std::string("Точки.") + ext));
    for (const char* ext : {"TAB", "MAP"}) stdfs::rename(project + "Точки." + ext, project + kGroup + "old." + ext);
    if (journal) zdtest::WriteAll(project + kGroup + "save", Lines({kFormatLine, kGroup + "DAT"}));

    EXPECT_EQ(OpenedRows(project), "60");
    EXPECT_TRUE(AreTheSet(FilesOf(project), before)) << AreTheSet(FilesOf(project), before).message();
  }
}

// An older save's leftover whose old header, kept aside, is a link: it is someone else's, never
// put back in the table's place, and the old set stays as it was.
TEST_F(SaveJournalTest, ALinkUnderAnAsideNameIsNotPutBackInTheTablesPlace) {
  for (const bool journal : {false, true}) {
    SCOPED_TRACE(journal ? "a journal cut short" : "no journal");
    const std::string root = Sandbox(journal ? "aside_link_cut" : "aside_link"), project = root + "project/";
    zdtest::WriteAll(root + "outside/header", newSet.at("Точки.TAB"));
    stdfs::create_symlink(root + "outside/header", project + kGroup + "old.TAB");
    if (journal) zdtest::WriteAll(project + kGroup + "save", Lines({kFormatLine, kGroup + "DAT"}));
    const TFiles outside = FilesOf(root + "outside/");

    EXPECT_EQ(OpenedRows(project), "60");
    EXPECT_FALSE(stdfs::is_symlink(project + "Точки.TAB"));
    for (const auto& [file, bytes] : oldSet) EXPECT_EQ(zdtest::ReadAll(project + file), bytes) << file;
    EXPECT_TRUE(FilesOf(root + "outside/") == outside);
  }
}

// A read-only copy of a folder where two saves were cut short, one once its journal listed the
// new set and one before: whichever of them is taken first, the table opens read-only with the
// complete save's set, and the folder stays as it was.
TEST_F(SaveJournalTest, AReadOnlyFolderWithACompleteSaveAndACutOneOpensTheCompleteSet) {
  const std::string later = "~Точки.fedcba9876543210.";
  for (const bool completeFirst : {true, false}) {
    SCOPED_TRACE(completeFirst ? "the complete save first" : "the cut save first");
    const std::string project = Sandbox(completeFirst ? "complete_first" : "cut_first") + "project/";
    const std::string complete = completeFirst ? kGroup : later, cut = completeFirst ? later : kGroup;
    zdtest::WriteAll(project + complete + "save", PlantNewSet(project, complete));
    zdtest::WriteAll(project + cut + "DAT", newSet.at("Точки.DAT"));
    zdtest::WriteAll(project + cut + "save", Lines({kFormatLine, cut + "DAT"}));
    const TFiles before = FilesOf(project);
    const auto writable = stdfs::perms::owner_write | stdfs::perms::group_write | stdfs::perms::others_write;
    stdfs::permissions(project, writable, stdfs::perm_options::remove);

    Do("Open Table \"" + project + "Точки.TAB\" As back");
    EXPECT_EQ(Eval("TableInfo(back, 8)"), "65");
    EXPECT_EQ(Eval("TableInfo(back, 6)"), "T") << "read-only";
    Do("Close Table back");
    stdfs::permissions(project, stdfs::perms::owner_write, stdfs::perm_options::add);
    EXPECT_TRUE(FilesOf(project) == before) << Names(FilesOf(project));
  }
}

// Two processes save the table at once, each step of theirs slowed as on a network share: the
// table ends as one of the two saves, whole. Where the file system refuses locks (ENOLCK), for
// the folder alone or for every file, neither save goes on unlocked beside the other: each is
// refused naming the folder and why, and leaves the old set as it was.
TEST_F(SaveJournalTest, TwoSavesOfOneTableAtOnceEndAsOneOfThem) {
  // The old rows saved again from a copy of the old set: the second save's files.
  const std::string source = FolderWithTheOldSet("source"), again = work / "again/";
  stdfs::create_directory(again);
  Do("Open Table \"" + source + "Точки.TAB\" As Прежние");
  Do("Commit Table Прежние As \"" + again + "Точки.TAB\"");
  const TFiles resaved = FilesOf(again);
  enum class TLocks { Work, RefusedForFolders, RefusedForAll };
  const struct {
    const char* name;
    TLocks locks;
  } cases[] = {
      {"locks work", TLocks::Work},
      {"the folder's locks refused", TLocks::RefusedForFolders},
      {"every file's locks refused", TLocks::RefusedForAll},
  };
  for (const auto& c : cases) {
    for (int trial = 0; trial < 3; ++trial) {
      SCOPED_TRACE(std::string(c.name) + ", trial " + std::to_string(trial));
      const std::string f = FolderWithTheOldSet("both" + std::to_string(static_cast<int>(c.locks)) + std::to_string(trial));
      const std::string refusal = "Cannot change the tables of folder " + f.substr(0, f.size() - 1) +
                                  ": its file system refuses file locks (No locks available), and another program could change them at "
                                  "the same time.";
      pid_t children[2];
      for (const char* table : {"Новые", "Прежние"}) {
        const pid_t child = fork();
        if (child == 0) {
          std::optional<zdtest::TRefusedLocks> refused;
          if (c.locks != TLocks::Work) refused.emplace(c.locks == TLocks::RefusedForFolders);
          zdtest::SlowFileSteps(3000);
          const std::string error = DoError(std::string("Commit Table ") + table + " As \"" + f + "Точки.TAB\"");
          std::fprintf(stderr, "%s\n", error.c_str());
          _exit(error.empty() ? 0 : error.starts_with(refusal) ? 2 : 3);
        }
        children[table == std::string("Новые") ? 0 : 1] = child;
      }
      for (const pid_t child : children) {
        const std::optional<int> status = zdtest::WaitForChild(child, "a save to end");
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == (c.locks == TLocks::Work ? 0 : 2))
            << (c.locks == TLocks::Work ? "a save failed" : "a save was not refused naming the folder");
      }
      const TFiles files = FilesOf(f);
      if (c.locks == TLocks::Work) {
        EXPECT_TRUE(AreTheSet(files, newSet) || AreTheSet(files, resaved)) << AreTheSet(files, newSet).message();
      } else {
        EXPECT_TRUE(files == oldSet) << Names(files);
      }
    }
  }
}

// A table read again and again while another process saves it, each step of the save slowed:
// every read finds the old rows with their points or the new ones with theirs.
TEST_F(SaveJournalTest, AReaderDuringASaveFindsTheOldSetOrTheNewOne) {
  const std::string f = FolderWithTheOldSet("read");
  const pid_t child = fork();
  if (child == 0) {
    zdtest::SlowFileSteps(20000);
    _exit(DoError("Commit Table Новые As \"" + f + "Точки.TAB\"").empty() ? 0 : 2);
  }
  int status = 0;
  for (bool saved = false; !saved;) {
    saved = waitpid(child, &status, WNOHANG) == child;
    const std::string error = DoError("Open Table \"" + f + "Точки.TAB\" As r");
    ASSERT_EQ(error, "");
    const std::vector<std::string> rows = Values("r", "r.Номер + \" \" + Str$(CentroidY(r.obj))");
    Do("Close Table r");
    const bool old = rows.size() == 60;
    ASSERT_TRUE(old || rows.size() == 65) << rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(rows[i], (old ? "н" : "м") + std::to_string(i) + " " + std::to_string(old ? i : i + 1000)) << "a read mixed the sets";
    }
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
  EXPECT_TRUE(AreTheSet(FilesOf(f), newSet));
}

}  // namespace
}  // namespace gistest
