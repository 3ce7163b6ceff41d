#include "_common/packaging.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "_common/files.h"
#include "_common/package_finish.h"
#include "platform/db/db_fixture.h"
#include "platform/db/query.h"
#include "platform/office/opener_processes.h"
#include "platform/text/codepage.h"
#include "platform/zip/zip_archive.h"
#include "support/file_faults.h"
#include "support/message_boxes.h"
#include "support/process_state.h"
#include "support/temp_folder.h"
#include "support/waits.h"

extern char** environ;

namespace zemdesk {
namespace {

namespace stdfs = std::filesystem;

std::vector<std::string> FolderContent(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : stdfs::recursive_directory_iterator(folder)) {
    names.push_back(e.path().lexically_relative(folder).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Sets an environment variable for the length of a test.
class TEnvironment {
 public:
  TEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~TEnvironment() {
    if (old_.empty()) {
      ::unsetenv(name_);
    } else {
      ::setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

// ---- ZipFolder ----

class ZipFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = tmp_ / "GKUZU_1/";
    stdfs::create_directories(folder_ + "AppliedFiles/sub");
    stdfs::create_directories(folder_ + "empty");
    zdtest::WriteAll(folder_ + "GKUZU_1.xml", "<xml/>");
    zdtest::WriteAll(folder_ + "AppliedFiles/Схема.pdf", "%PDF");
    zdtest::WriteAll(folder_ + "AppliedFiles/sub/a.sig", "sig");
    zdtest::WriteAll(folder_ + "GKUZU_1.zip", "an archive of an earlier run");
  }
  zdtest::TTempFolder tmp_;
  std::string folder_;
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_F(ZipFolderTest, PacksSubfoldersWithSlashNamesAndNeverItself) {
  // The folder as the system writes it, with a closing backslash.
  ASSERT_TRUE(ZipFolder(tmp_ / "GKUZU_1\\", "GKUZU_1", false));
  const auto entries = zip::ReadZipEntries(folder_ + "GKUZU_1.zip", true);
  std::vector<std::string> names;
  for (const auto& e : entries) {
    names.push_back(e.name);
    EXPECT_EQ(e.flags & zip::kUtf8NameFlag, zip::kUtf8NameFlag) << e.name;
    EXPECT_EQ(e.method, 8) << e.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"AppliedFiles/sub/a.sig", "AppliedFiles/Схема.pdf", "GKUZU_1.xml"}));
  EXPECT_EQ(entries[1].bytes, "%PDF");
  EXPECT_TRUE(stdfs::exists(folder_ + "GKUZU_1.xml"));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ZipFolderTest, DeletingLeavesOnlyTheArchive) {
  ASSERT_TRUE(ZipFolder(folder_, "GKUZU_1", true));
  EXPECT_EQ(FolderContent(folder_), (std::vector<std::string>{"GKUZU_1.zip"}));
  EXPECT_EQ(zip::ReadZipEntries(folder_ + "GKUZU_1.zip").size(), 3u);
}

// The archive is made in the private folder and moved into the export's folder; where the two lie
// on different file systems it cannot be renamed there and is copied, over an earlier archive of
// the same name. Both a failing rename and a private folder on another file system take that way.
TEST_F(ZipFolderTest, AnArchiveMadeOnAnotherFileSystemIsCopiedIntoPlace) {
  struct stat package {};
  ASSERT_EQ(::stat(folder_.c_str(), &package), 0);
  std::string otherFileSystem;
  for (const char* candidate : {"/dev/shm", "/run/shm", "/var/tmp", "/tmp"}) {
    struct stat st {};
    if (::stat(candidate, &st) == 0 && st.st_dev != package.st_dev && ::access(candidate, W_OK) == 0) {
      otherFileSystem = candidate;
      break;
    }
  }
  for (const bool renameFails : {true, false}) {
    SCOPED_TRACE(renameFails ? "a rename that fails" : otherFileSystem);
    if (!renameFails && otherFileSystem.empty()) continue;
    const std::string folder = tmp_ / (renameFails ? "renamed/" : "copied/");
    stdfs::create_directories(folder + "AppliedFiles");
    zdtest::WriteAll(folder + "GKUZU_1.xml", "<xml/>");
    zdtest::WriteAll(folder + "AppliedFiles/Схема.pdf", "%PDF");
    // The archive of the export before, under the same name.
    zdtest::WriteAll(folder + "GKUZU_1.zip", "an archive of an earlier run");
    std::optional<zdtest::TTempFolder> temp;
    std::optional<TEnvironment> tmpdir;
    if (!renameFails) {
      temp.emplace(otherFileSystem);
      tmpdir.emplace("TMPDIR", temp->Path());
    }
    std::optional<zdtest::TFailingRename> failing;
    if (renameFails) failing.emplace(1);
    ASSERT_TRUE(ZipFolder(folder, "GKUZU_1", true));
    if (failing) {
      EXPECT_TRUE(failing->Failed());
    }
    EXPECT_EQ(FolderContent(folder), (std::vector<std::string>{"GKUZU_1.zip"}));
    std::vector<std::string> names;
    for (const auto& e : zip::ReadZipEntries(folder + "GKUZU_1.zip", true)) names.push_back(e.name + "=" + e.bytes);
    EXPECT_EQ(names, (std::vector<std::string>{"AppliedFiles/Схема.pdf=%PDF", "GKUZU_1.xml=<xml/>"}));
    if (temp) {
      EXPECT_TRUE(stdfs::is_empty(temp->Path()));
    }
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Copied into place across file systems, the archive is written under a name of its own first: a
// copy cut short part way, by a full disk or by a kill, leaves no part of an archive under the
// archive's name, and nothing packed is deleted. A kill leaves the part it was writing, under a
// name no one takes for the archive.
TEST_F(ZipFolderTest, ACopyCutShortLeavesNoArchiveUnderItsNameAndDeletesNothing) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "a kill" : "a full disk");
    const std::string folder = tmp_ / (killed ? "killed" : "full");
    stdfs::copy(folder_, folder, stdfs::copy_options::recursive);
    const auto copy = [&] {
      const zdtest::TFailingRename failing(1);
      const zdtest::TFailingWrite cut(folder, 100, killed);
      const bool zipped = ZipFolder(folder, "GKUZU_1", true);
      EXPECT_TRUE(cut.Failed());
      return zipped;
    };
    if (killed) {
      // The killed child's private folder stays behind: in this test's own folder.
      stdfs::create_directories(tmp_ / "private");
      const pid_t child = fork();
      if (child == 0) {
        ::setenv("TMPDIR", (tmp_ / "private").c_str(), 1);
        copy();
        _exit(0);
      }
      const std::optional<int> status = zdtest::WaitForChild(child, "the packing to be killed");
      EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
    } else {
      EXPECT_FALSE(copy());
      EXPECT_EQ(boxes_.Boxes().size(), 1u);
    }
    std::vector<std::string> left = FolderContent(folder);
    if (killed) std::erase_if(left, [](const std::string& name) { return name.starts_with("GKUZU_1.zip.part"); });
    EXPECT_EQ(left, (std::vector<std::string>{"AppliedFiles", "AppliedFiles/sub", "AppliedFiles/sub/a.sig", "AppliedFiles/Схема.pdf",
                                              "GKUZU_1.xml", "empty"}));
    if (killed) {
      // The next packing neither packs nor keeps the killed one's part; a running process's part
      // (process 1 always runs) is not the package's either, and stays its writer's.
      zdtest::WriteAll(folder + "/GKUZU_1.zip.part1", "another packing's archive");
      ASSERT_TRUE(ZipFolder(folder, "GKUZU_1", true));
      EXPECT_EQ(FolderContent(folder), (std::vector<std::string>{"GKUZU_1.zip", "GKUZU_1.zip.part1"}));
      EXPECT_EQ(zip::ReadZipEntries(folder + "/GKUZU_1.zip").size(), 3u);
    }
  }
}

// A name that only looks like the part of the archive a packing writes (no process number, more
// than one, a process number with more after it, another archive's, in a subfolder) is a file of
// the package: packed with its bytes and removed only as packed, never taken for a killed packing's
// part and removed unpacked.
TEST_F(ZipFolderTest, NamesThatOnlyLookLikeAnArchivesPartArePackedWithTheRest) {
  const std::string gone = std::to_string(zdtest::EndedProcess());
  const std::vector<std::string> lookAlikes = {"GKUZU_1.zip.part",
                                               "GKUZU_1.zip.part" + gone + "x",
                                               "GKUZU_1.zip.part-" + gone,
                                               "GKUZU_1.zip.part+" + gone,
                                               "GKUZU_1.zip.part1234567890",
                                               "GKUZU_1.zip.parts" + gone,
                                               "GKUZU_1.ZIP.part" + gone,
                                               "GKUZU_1.xml.part" + gone,
                                               "GKUZU_10.zip.part" + gone,
                                               "Копия GKUZU_1.zip.part" + gone,
                                               "AppliedFiles/GKUZU_1.zip.part" + gone};
  std::vector<std::string> expected = {"AppliedFiles/sub/a.sig=sig", "AppliedFiles/Схема.pdf=%PDF", "GKUZU_1.xml=<xml/>"};
  for (const std::string& name : lookAlikes) {
    zdtest::WriteAll(folder_ + name, "the user's " + name);
    expected.push_back(name + "=the user's " + name);
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_TRUE(ZipFolder(folder_, "GKUZU_1", true));
  std::vector<std::string> packed;
  for (const auto& e : zip::ReadZipEntries(folder_ + "GKUZU_1.zip", true)) packed.push_back(e.name + "=" + e.bytes);
  std::sort(packed.begin(), packed.end());
  EXPECT_EQ(packed, expected);
  EXPECT_EQ(FolderContent(folder_), (std::vector<std::string>{"GKUZU_1.zip"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// A name may hold a backslash on this system: that file is packed with its own bytes, not with
// those of the file its name would lead to were the backslash a separator, before both are removed.
TEST_F(ZipFolderTest, ANameWithABackslashIsPackedWithItsOwnBytes) {
  zdtest::WriteAll(folder_ + "AppliedFiles\\Схема.pdf", "the signer's own file");
  ASSERT_TRUE(ZipFolder(folder_, "GKUZU_1", true));
  std::vector<std::string> entries;
  for (const auto& e : zip::ReadZipEntries(folder_ + "GKUZU_1.zip", true)) entries.push_back(e.name + "=" + e.bytes);
  EXPECT_EQ(entries, (std::vector<std::string>{"AppliedFiles/sub/a.sig=sig", "AppliedFiles/Схема.pdf=%PDF",
                                               "AppliedFiles\\Схема.pdf=the signer's own file", "GKUZU_1.xml=<xml/>"}));
  EXPECT_EQ(FolderContent(folder_), (std::vector<std::string>{"GKUZU_1.zip"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ZipFolderTest, MissingFolderShowsTheBoxAndGivesFalse) {
  EXPECT_FALSE(ZipFolder(tmp_ / "missing/", "GKUZU_1", true));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
}

TEST_F(ZipFolderTest, FailedPackingDeletesNothing) {
  // The archive cannot be created where the name points.
  EXPECT_FALSE(ZipFolder(folder_, "no_such_folder/GKUZU_1", true));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(FolderContent(folder_), (std::vector<std::string>{"AppliedFiles", "AppliedFiles/sub", "AppliedFiles/sub/a.sig",
                                                             "AppliedFiles/Схема.pdf", "GKUZU_1.xml", "GKUZU_1.zip", "empty"}));
}

// An export that ends with errors, in folder mode or with an archive that could not be made, leaves
// nothing it wrote in the folder; a sound one in folder mode keeps its files as they are.
TEST_F(ZipFolderTest, AnExportThatEndsWithErrorsLeavesNothingInItsFolder) {
  const struct {
    const char* name;
    bool zip;
    bool sound;
    std::string zipName;
    bool kept;
  } cases[] = {
      {"folder mode, errors", false, false, "GKUZU_1", false},
      {"archive, errors", true, false, "GKUZU_1", false},
      {"archive that cannot be made", true, true, "no_such_folder/GKUZU_1", false},
      {"folder mode, sound", false, true, "GKUZU_1", true},
  };
  const std::vector<std::string> written = FolderContent(folder_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EXPECT_EQ(SignAndPack(tmp_.Path(), {}, folder_, c.zipName, false, c.zip, c.sound), c.kept);
    EXPECT_TRUE(stdfs::is_directory(folder_));
    EXPECT_EQ(FolderContent(folder_), c.kept ? written : std::vector<std::string>{});
  }
}

// ---- SignFiles ----

class SignFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = tmp_ / "Программа с пробелом/";
    temp_ = tmp_ / "temp folder/";
    stdfs::create_directories(program_ + "Win64");
    stdfs::create_directories(temp_);
    // The stub records its arguments, its working folder and the request it was given.
    zdtest::WriteAll(program_ + "Win64/sign.exe",
                     "#!/bin/sh\n"
                     "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > report.txt\n"
                     "cp \"$1\" request.txt\n"
                     "sleep ${SIGN_SECONDS:-0}\n"
                     "[ -z \"$SIGN_SIGNAL\" ] || kill -$SIGN_SIGNAL $$\n"
                     "exit ${SIGN_EXIT:-0}\n");
    ::chmod((program_ + "Win64/sign.exe").c_str(), 0755);
  }

  std::vector<std::string> ReportLines() {
    std::vector<std::string> lines;
    std::string all = zdtest::ReadAll(program_ + "report.txt");
    for (size_t at = 0, next; (next = all.find('\n', at)) != std::string::npos; at = next + 1) {
      lines.push_back(all.substr(at, next - at));
    }
    return lines;
  }

  zdtest::TTempFolder tmp_;
  std::string program_;
  std::string temp_;
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_F(SignFilesTest, ProgramGetsTheWholeRequestPathInItsFolder) {
  TEnvironment tmpdir("TMPDIR", temp_);
  const TSignFiles files = {tmp_ / "Выгрузка\\GKUZU.xml", tmp_ / "b c.pdf"};
  ASSERT_TRUE(SignFiles(program_, files));
  const auto lines = ReportLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1].rfind(temp_, 0), 0u) << lines[1];  // whole, blank included
  EXPECT_EQ(stdfs::path(lines[1]).filename(), "sing.txt");
  EXPECT_EQ(stdfs::path(lines[2]), stdfs::path(program_).parent_path());
  EXPECT_EQ(zdtest::ReadAll(program_ + "request.txt"),
            text::Utf8ToAnsi(tmp_ / "Выгрузка/GKUZU.xml\r\n" + tmp_ / "b c.pdf\r\n"));
  EXPECT_TRUE(stdfs::is_empty(temp_));  // the request and its folder are gone
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(SignFilesTest, EmptyListGivesAnEmptyRequest) {
  ASSERT_TRUE(SignFiles(program_, {}));
  EXPECT_EQ(zdtest::ReadAll(program_ + "request.txt"), "");
}

TEST_F(SignFilesTest, RelativeFoldersAreTakenFromTheCallersFolder) {
  const std::string relativeTemp = stdfs::relative(temp_).string() + "/";
  ASSERT_TRUE(stdfs::path(relativeTemp).is_relative()) << relativeTemp;
  TEnvironment tmpdir("TMPDIR", relativeTemp);
  ASSERT_TRUE(SignFiles(stdfs::relative(program_).string() + "/", {"a"}));
  EXPECT_EQ(zdtest::ReadAll(program_ + "request.txt"), "a\r\n");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(SignFilesTest, FailuresAreReportedAndTheRequestRemoved) {
  TEnvironment tmpdir("TMPDIR", temp_);
  {
    TEnvironment exitCode("SIGN_EXIT", "3");
    EXPECT_FALSE(SignFiles(program_, {"a"}));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_NE(boxes_.Boxes()[0].text.find("3"), std::string::npos) << boxes_.Boxes()[0].text;
  }
  stdfs::remove(program_ + "Win64/sign.exe");
  EXPECT_FALSE(SignFiles(program_, {"a"}));
  ASSERT_EQ(boxes_.Boxes().size(), 2u);
  // The box names the program that is missing.
  EXPECT_EQ(boxes_.Boxes()[1].text, stdfs::absolute(program_ + "Win64/sign.exe").string() + ": " + std::strerror(ENOENT));
  EXPECT_EQ(boxes_.Boxes()[1].caption, "Ошибка");
  EXPECT_TRUE(stdfs::is_empty(temp_));
}

// What the export hears of the signer's end: its exit code, or for a signer a signal ended the
// code a shell gives it (128 and the signal's number).
TEST_F(SignFilesTest, TheBoxNamesTheSignersExitCode) {
  const std::string program = stdfs::absolute(program_ + "Win64/sign.exe").string();
  struct TCase {
    const char* variable;
    const char* value;
    std::string box;
  };
  const TCase cases[] = {
      {"SIGN_EXIT", "3", "Программа подписи " + program + " завершилась с ошибкой (код 3)."},
      {"SIGN_SIGNAL", "TERM", "Программа подписи " + program + " завершилась с ошибкой (код 143)."},
      {"SIGN_SIGNAL", "KILL", "Программа подписи " + program + " завершилась с ошибкой (код 137)."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    TEnvironment setting(c.variable, c.value);
    zdtest::TMessageBoxRecorder boxes;
    EXPECT_FALSE(SignFiles(program_, {"a"}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
    EXPECT_EQ(boxes.Boxes()[0].text, c.box);
  }
}

// The time limit is a number of seconds above zero; anything else leaves the half hour, so a
// signer that takes a moment is never stopped. A minute is far beyond the moment on a loaded
// machine, and a limit read in any smaller unit would stop it.
TEST_F(SignFilesTest, ATimeLimitIsAPositiveNumberOfSeconds) {
  TEnvironment slow("SIGN_SECONDS", "0.3");
  for (const char* limit : {"60", "0", "-5", "abc", "", "100000"}) {
    SCOPED_TRACE(limit);
    TEnvironment setting("ZEMDESK_SIGN_TIMEOUT", limit);
    zdtest::TMessageBoxRecorder boxes;
    EXPECT_TRUE(SignFiles(program_, {"a"}));
    EXPECT_EQ(boxes.Boxes().size(), 0u);
  }
}

TEST_F(SignFilesTest, APathOfSeveralLinesIsRefusedBeforeTheProgramRuns) {
  TEnvironment tmpdir("TMPDIR", temp_);
  for (const std::string& path : {std::string("a.xml\r\nC:\\Windows\\evil.dll"), std::string("a\nb"), std::string("a\r")}) {
    EXPECT_FALSE(SignFiles(program_, {"ok.xml", path})) << path;
  }
  EXPECT_FALSE(stdfs::exists(program_ + "report.txt"));
  ASSERT_EQ(boxes_.Boxes().size(), 3u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("перевод строки"), std::string::npos) << boxes_.Boxes()[0].text;
  EXPECT_TRUE(stdfs::is_empty(temp_));
}

// A name the request cannot carry in the ANSI code page is refused: the signer would get "?" in
// its place and the file would go unsigned.
TEST_F(SignFilesTest, ANameOutsideTheCodePageIsRefusedBeforeTheProgramRuns) {
  TEnvironment tmpdir("TMPDIR", temp_);
  for (const char* name : {"Выписка é.pdf", "план 😀.xml", "Ω.xml"}) {
    EXPECT_FALSE(SignFiles(program_, {"ok.xml", tmp_ / name})) << name;
  }
  EXPECT_FALSE(stdfs::exists(program_ + "report.txt"));
  ASSERT_EQ(boxes_.Boxes().size(), 3u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("Выписка é.pdf"), std::string::npos) << boxes_.Boxes()[0].text;
  EXPECT_NE(boxes_.Boxes()[0].text.find("Windows-1251"), std::string::npos) << boxes_.Boxes()[0].text;
  EXPECT_TRUE(stdfs::is_empty(temp_));
}

// A signer that never ends is stopped after the set time, with what it started, and the export
// hears of it.
TEST_F(SignFilesTest, ASignerThatNeverEndsIsStopped) {
  TEnvironment tmpdir("TMPDIR", temp_);
  TEnvironment limit("ZEMDESK_SIGN_TIMEOUT", "0.3");
  zdtest::WriteAll(program_ + "Win64/sign.exe", "#!/bin/sh\nsleep 60 &\necho $! > child.txt\nwait\n");
  EXPECT_FALSE(SignFiles(program_, {"a"}));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("не завершилась за 1 с"), std::string::npos) << boxes_.Boxes()[0].text;
  const pid_t child = std::stoi(zdtest::ReadAll(program_ + "child.txt"));
  // The signer's own child went with it (a zombie at most, until its parent's parent reaps it).
  EXPECT_TRUE(zdtest::WaitUntil([child] { return !zdtest::ProcessRuns(child); }, "the signer's own child to end"));
  EXPECT_TRUE(stdfs::is_empty(temp_));
}

// A signer waiting for a PIN does not outlive a host that dies meanwhile.
TEST_F(SignFilesTest, ASignerEndsWhenItsHostIsKilled) {
  TEnvironment tmpdir("TMPDIR", temp_);
  const std::string pidFile = program_ + "signer.pid";
  zdtest::WriteAll(program_ + "Win64/sign.exe", "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 600\n");
  const pid_t host = ::fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    // The host's copy of the test program never returns into the test runner.
    try {
      SignFiles(program_, {"a"});
    } catch (...) {
    }
    ::_exit(0);
  }
  pid_t signer = 0;
  zdtest::WaitUntil(
      [&] {
        const std::string text = stdfs::exists(pidFile) ? zdtest::ReadAll(pidFile) : "";
        if (text.ends_with("\n")) signer = std::stoi(text);
        return signer > 0;
      },
      "the signer to start");
  const bool started = signer > 0 && zdtest::ProcessRuns(signer);
  ::kill(host, SIGKILL);
  zdtest::WaitForChild(host, "the killed host to end");
  ASSERT_TRUE(started) << "the signer did not start";
  if (!zdtest::WaitUntil([signer] { return !zdtest::ProcessRuns(signer); }, "the signer to end with its killed host")) {
    ::kill(signer, SIGKILL);
  }
}

// ---- The list and attachments ----

TEST(SignList, AddSignFileAppendsInOrderAndIgnoresNoList) {
  TSignFiles list;
  AddSignFile(&list, "a");
  AddSignFile(&list, "b");
  AddSignFile(nullptr, "c");
  EXPECT_EQ(list, (TSignFiles{"a", "b"}));
  for (const char* bad : {"x\ny", "x\r", "\nx"}) EXPECT_THROW(AddSignFile(&list, bad), std::runtime_error) << bad;
  EXPECT_EQ(list, (TSignFiles{"a", "b"}));
  list.resize(kMaxSignFiles);
  EXPECT_THROW(AddSignFile(&list, "d"), std::runtime_error);
}

// Attachments as a project database keeps them: a stored file name beside its bytes.
class SaveBlobToFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, db::TValue>>{
             {"Схема.pdf", db::TValue(db::TBlob{0, 1, 2, 255})},
             {"..\\..\\evil.bin", db::TValue(db::TBlob{7})},
             {"/etc/passwd", db::TValue(db::TBlob{8})},
             {"sub/../x.sig", db::TValue(db::TBlob{9})},
             {"empty.txt", db::TValue()},
             {"..", db::TValue(db::TBlob{1})}}) {
      db::TQuery insert(db_.Connection());
      insert.SetSQL("INSERT INTO Attachments (FileName, Data) VALUES (:FileName, :Data)");
      insert.SetParam("FileName", db::TValue(name));
      insert.SetParam("Data", bytes);
      insert.ExecSQL();
    }
    rows_.SetSQL("SELECT FileName, Data FROM Attachments ORDER BY ID");
    rows_.Open();
  }
  // Saves the current row's attachment, then moves to the next row.
  bool SaveRow(const std::string& folder, TSignFiles& list) {
    const db::TField data = rows_.FieldByName("Data");
    const bool saved = SaveBlobToFile(folder, rows_.FieldByName("FileName").AsString(), &data, &list);
    rows_.Next();
    return saved;
  }

  zdtest::TScratchDatabase db_{"CREATE TABLE Attachments (ID COUNTER PRIMARY KEY, FileName TEXT(255), Data LONGBINARY)"};
  db::TQuery rows_{db_.Connection()};
  zdtest::TTempFolder out_;
};

TEST_F(SaveBlobToFileTest, WritesEachFieldUnderASafeNameAndListsIt) {
  const std::string folder = out_ / "AppliedFiles\\";  // created on the first save
  TSignFiles list;
  const std::vector<std::string> written = {"Схема.pdf", "evil.bin", "passwd", "x.sig"};
  for (const std::string& name : written) ASSERT_TRUE(SaveRow(folder, list)) << name;
  EXPECT_EQ(zdtest::ReadAll(out_ / "AppliedFiles/Схема.pdf"), std::string("\0\1\2\xFF", 4));
  EXPECT_EQ(zdtest::ReadAll(out_ / "AppliedFiles/evil.bin"), "\7");
  EXPECT_EQ(list, (TSignFiles{folder + written[0], folder + written[1], folder + written[2], folder + written[3]}));
  EXPECT_EQ(FolderContent(out_.Path()), (std::vector<std::string>{"AppliedFiles", "AppliedFiles/evil.bin", "AppliedFiles/passwd",
                                                                  "AppliedFiles/x.sig", "AppliedFiles/Схема.pdf"}));

  // A NULL field or no field writes nothing; a name with no file in it is an error.
  EXPECT_FALSE(SaveRow(folder, list));
  EXPECT_FALSE(SaveBlobToFile(folder, "a.bin", nullptr, &list));
  EXPECT_THROW(SaveRow(folder, list), std::runtime_error);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(FolderContent(out_.Path()).size(), 5u);
}

TEST_F(SaveBlobToFileTest, UniqueSavesKeepEveryFileAndItsSignatureApart) {
  const std::string folder = out_.Path();
  zdtest::WriteAll(out_ / "passwd_2.sig", "signature of an earlier attachment");
  TSignFiles list;
  const db::TField data = rows_.FieldByName("Data");
  EXPECT_EQ(SaveBlobToUniqueFile(folder, "plan.pdf", &data, &list), "plan.pdf");
  EXPECT_EQ(SaveBlobToUniqueFile(folder, "sub\\plan.pdf", &data, &list), "plan_2.pdf");
  EXPECT_EQ(SaveBlobToUniqueFile(folder, "passwd", &data, &list), "passwd");
  EXPECT_EQ(SaveBlobToUniqueFile(folder, "/etc/passwd", &data, &list), "passwd_3");
  EXPECT_EQ(SaveBlobToUniqueFile(folder, "plan.pdf", nullptr, &list), "");
  EXPECT_EQ(list, (TSignFiles{folder + "plan.pdf", folder + "plan_2.pdf", folder + "passwd", folder + "passwd_3"}));
  EXPECT_EQ(UniqueFileName(folder, ".profile"), ".profile");
  EXPECT_EQ(UniqueFileName(folder, "a.b.pdf"), "a.b.pdf");
}

// A NULL attachment writes no file and names none: the exchange file gets no element for it.
TEST_F(SaveBlobToFileTest, ANullAttachmentIsNeitherSavedNorNamed) {
  while (rows_.FieldByName("FileName").AsString() != "empty.txt") rows_.Next();
  const db::TField data = rows_.FieldByName("Data");
  ASSERT_TRUE(data.IsNull());
  TSignFiles list;
  EXPECT_EQ(SaveBlobToUniqueFile(out_.Path(), "empty.txt", &data, &list), "");
  EXPECT_FALSE(SaveBlobToFile(out_.Path(), "empty.txt", &data, &list));
  EXPECT_EQ(list, TSignFiles{});
  EXPECT_EQ(FolderContent(out_.Path()), std::vector<std::string>{});
}

// The number goes before the last extension; a name whose only dot leads it has no extension.
TEST(UniqueFileName, NumbersATakenNameBeforeItsExtension) {
  struct TCase {
    std::vector<std::string> taken;
    std::string name, unique;
  };
  const std::vector<TCase> cases = {
      {{".profile"}, ".profile", ".profile_2"},
      {{".profile", ".profile_2.sig"}, ".profile", ".profile_3"},
      {{"a.b.pdf"}, "a.b.pdf", "a.b_2.pdf"},
      {{"plan"}, "plan", "plan_2"},
      {{"x.pdf.sig"}, "x.pdf", "x_2.pdf"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    for (const std::string& file : c.taken) zdtest::WriteAll(folder / file, "taken");
    EXPECT_EQ(UniqueFileName(folder.Path(), c.name), c.unique);
  }
}

TEST(PreparePackageFolder, TakesOnlyANewOrEmptyFolder) {
  zdtest::TTempFolder root;
  ASSERT_TRUE(MakeDirectory(root / "empty"));
  ASSERT_TRUE(MakeDirectory(root / "used"));
  zdtest::WriteAll(root / "used/letter.doc", "the user's own file");
  zdtest::WriteAll(root / "file", "x");
  // What an earlier package of an export leaves, without the prefix of an export that names one:
  // an export that names none takes no folder for its earlier package.
  const std::string guid = "0f6b8c1e-3d2a-4b5c-9e8f-7a6b5c4d3e2f";
  ASSERT_TRUE(MakeDirectory(root / "archive"));
  zdtest::WriteAll(root / ("archive/" + guid + ".zip"), "the user's own archive");
  ASSERT_TRUE(MakeDirectory(root / "exchange"));
  zdtest::WriteAll(root / ("exchange/" + guid + ".xml"), "<a Name=\"b.pdf\"/>");
  zdtest::WriteAll(root / "exchange/b.pdf", "%PDF");
  struct TCase {
    std::string folder;
    bool ready;
  };
  for (const TCase& c : std::vector<TCase>{{root / "new", true},
                                           {root / "empty", true},
                                           {root / "used", false},
                                           {root / "file", false},
                                           {root / "missing/new", false},
                                           {root / "archive", false},
                                           {root / "exchange", false}}) {
    zdtest::TMessageBoxRecorder boxes;
    EXPECT_EQ(PreparePackageFolder(c.folder), c.ready) << c.folder;
    EXPECT_EQ(boxes.Boxes().size(), c.ready ? 0u : 1u) << c.folder;
    if (!c.ready) {
      EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
    }
  }
  EXPECT_TRUE(stdfs::is_directory(root / "new"));
  EXPECT_EQ(zdtest::ReadAll(root / "used/letter.doc"), "the user's own file");
  EXPECT_EQ(zdtest::ReadAll(root / ("archive/" + guid + ".zip")), "the user's own archive");
  EXPECT_EQ(FolderContent(root / "exchange"), (std::vector<std::string>{guid + ".xml", "b.pdf"}));
}

TEST(PreparePackageFolder, TakesAFolderHoldingOnlyTheExportsEarlierPackageAndEmptiesIt) {
  const std::string guid = "0f6b8c1e-3d2a-4b5c-9e8f-7a6b5c4d3e2f";
  const std::string exchange = "GKUZU_" + guid + ".xml";
  const std::string named =
      "<MP><SchemeDisposition Kind=\"01\" Name=\"AppliedFiles\\Схема_1.PDF\"/><Document><AppliedFile Kind=\"01\" "
      "Name=\"Выписка.pdf\"/></Document></MP>";
  struct TCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path in the folder, content
    bool taken;
  };
  const TCase cases[] = {
      {"the earlier archive alone", {{"GKUZU_" + guid + ".zip", "PK"}}, true},
      {"the earlier file with its attachments and signatures",
       {{exchange, named},
        {exchange + ".sig", "s"},
        {"AppliedFiles/Схема_1.PDF", "%PDF"},
        {"AppliedFiles/Схема_1.PDF.sig", "s"},
        {"Выписка.pdf", "%PDF"}},
       true},
      {"an archive beside another file", {{"GKUZU_" + guid + ".zip", "PK"}, {"письмо.doc", "своё"}}, false},
      {"a file the earlier package does not name", {{exchange, named}, {"AppliedFiles/чужой.pdf", "своё"}}, false},
      {"an archive of another export", {{"SchemaParcels_" + guid + ".zip", "PK"}}, false},
      {"two exchange files", {{exchange, named}, {"GKUZU_1f6b8c1e-3d2a-4b5c-9e8f-7a6b5c4d3e2f.xml", named}}, false},
      {"a file named like the package without a GUID", {{"GKUZU_старый.zip", "PK"}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder root;
    const std::string folder = root / "Пакет";
    for (const auto& [path, content] : c.files) {
      stdfs::create_directories(stdfs::path(folder + "/" + path).parent_path());
      zdtest::WriteAll(folder + "/" + path, content);
    }
    zdtest::TMessageBoxRecorder boxes;
    EXPECT_EQ(PreparePackageFolder(folder, "GKUZU_"), c.taken);
    EXPECT_EQ(boxes.Boxes().size(), c.taken ? 0u : 1u);
    EXPECT_EQ(stdfs::is_empty(folder), c.taken);
    if (!c.taken) {
      for (const auto& [path, content] : c.files) EXPECT_EQ(zdtest::ReadAll(folder + "/" + path), content) << path;
    }
    // Without the export's prefix no package is recognised.
    if (c.taken) {
      for (const auto& [path, content] : c.files) {
        stdfs::create_directories(stdfs::path(folder + "/" + path).parent_path());
        zdtest::WriteAll(folder + "/" + path, content);
      }
      EXPECT_FALSE(PreparePackageFolder(folder));
    }
  }
}

TEST(SafeFileName, KeepsOnlyTheLastComponent) {
  EXPECT_EQ(SafeFileName("a\\b/c.txt"), "c.txt");
  EXPECT_EQ(SafeFileName("Схема.pdf"), "Схема.pdf");
  for (const char* bad : {"", ".", "..", "a\\..", "dir/", "Схема.pdf\r\nevil.dll", "a\nb.sig"}) {
    EXPECT_THROW(SafeFileName(bad), std::runtime_error) << bad;
  }
}

// ---- IsWordRunning ----

TEST(IsWordRunning, FollowsTheProcessesTheOpenerStarted) {
  EXPECT_FALSE(IsWordRunning());
  pid_t pid = 0;
  char sleepName[] = "sleep";
  char seconds[] = "30";
  char* argv[] = {sleepName, seconds, nullptr};
  ASSERT_EQ(posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
  office::RememberOpenerProcess(pid);
  EXPECT_TRUE(IsWordRunning());
  ::kill(pid, SIGKILL);
  EXPECT_TRUE(zdtest::WaitUntil([] { return !IsWordRunning(); }, "the killed office to count as ended"));
}

}  // namespace
}  // namespace zemdesk
