// A fresh start through the project database stopped by its user at each of its steps while its
// lock file is removed, and a later upload through the store that takes the lock: the stopped one
// never puts its new store over the later one's, the later one puts back only the store of an
// upload that is over, and every file an upload reported loaded is in the store at the end. The
// stopped upload is this test program run again (its file faults stop it at the step); the later
// one is regfeed itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/store.h"
#include "loader/store_aside.h"
#include "loader/store_hold.h"
#include "loader/store_template.h"
#include "loader/upload_batch.h"
#include "loader/xml_files.h"
#include "platform/process/process_stat.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/process_state.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const std::string kEarlierPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kStartPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";
const std::string kLaterPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml";

// The steps of a fresh start the holder is stopped at.
enum class TStep { kAfterSetAside, kAfterTemplateCopy, kJustBeforeRename };

// The fresh start stopped at a step: run by the test program started again with the folder and the
// step in its environment, never in a run of the suite.
TEST(FreshStartHolder, DISABLED_UploadStoppedAtAStep) {
  const char* folder = std::getenv("FRESH_START_FOLDER");
  const char* step = std::getenv("FRESH_START_STEP");
  if (!folder || !step) GTEST_SKIP() << "run by the lost lock table";
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  const auto stopAt = static_cast<TStep>(std::atoi(step));
  // The part file's open is the copy's; once the template is in it, the start stops before it
  // knows the file for its copy.
  const zdtest::TOpenWatch part("EGRN.fdb.part" + std::to_string(::getpid()), [stopAt] {
    if (stopAt == TStep::kAfterSetAside) ::raise(SIGSTOP);
    return 0;
  });
  if (stopAt == TStep::kAfterTemplateCopy) regfeed::SetTemplateCopiedHook([](const std::string&) { ::raise(SIGSTOP); });
  if (stopAt == TStep::kJustBeforeRename) zdtest::StopAtFileStepTo("EGRN.fdb");
  const int code = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", std::string(folder) + "Проект.mdb", {kStartPlan});
  std::fflush(stdout);
  std::_Exit(code);
}

std::string SelfPath() { return fsys::read_symlink("/proc/self/exe").string(); }

// What a later upload does once the holder is stopped and its lock file removed.
enum class TTaker {
  kWaitsForTheHolderRunningAgain,  // it waits while the holder lives; the holder runs again
  kPutsBackOnceTheHolderIsKilled,  // it waits; the holder is killed, and it puts the store back
  kLoadsWhileTheHolderRunsAgain,   // the user put the earlier store back: it loads as the holder runs
};

std::vector<std::string> LoadedFiles(const std::string& folder) {
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder;
  store.dbName = "EGRN.fdb";
  std::vector<std::string> files;
  if (!store.Connect()) return files;
  for (const regfeed::TXmlFileRow& row : regfeed::ReadXmlFiles(store)) {
    // A loaded file's state is below 0; a queued one's is its kind.
    if (row.State < 0) files.push_back(row.XmlFile);
  }
  return files;
}

TEST(FreshStartLostLockTest, TheStoppedStartNeverLandsOverTheLaterUploadsStoreAndEveryLoadedFileIsKept) {
  const struct {
    const char* name;
    TStep step;
  } steps[] = {{"after the set-aside", TStep::kAfterSetAside},
               {"after the template copy", TStep::kAfterTemplateCopy},
               {"just before the rename", TStep::kJustBeforeRename}};
  const struct {
    const char* name;
    TTaker taker;
  } takers[] = {{"a taker that waits for the holder running again", TTaker::kWaitsForTheHolderRunningAgain},
                {"a taker that puts back once the holder is killed", TTaker::kPutsBackOnceTheHolderIsKilled},
                {"a taker still loading as the holder runs again", TTaker::kLoadsWhileTheHolderRunsAgain}};
  for (const auto& s : steps) {
    for (const auto& t : takers) {
      SCOPED_TRACE(std::string(s.name) + ", " + t.name);
      zdtest::TTempFolder folder;
      zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
      fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
      const std::string regfeed = std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload ";
      const zdtest::TProgramRun earlier =
          zdtest::RunProgram(regfeed + zdtest::ShellQuote(folder / "Проект.mdb") + " " + kEarlierPlan);
      ASSERT_EQ(earlier.exitCode, 0) << earlier.err;

      zdtest::TStartedProgram holder(
          "echo \"pid $$\"; exec env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_OUTPUT FRESH_START_FOLDER=" +
          zdtest::ShellQuote(folder.Path()) + " FRESH_START_STEP=" + std::to_string(static_cast<int>(s.step)) + " " +
          zdtest::ShellQuote(SelfPath()) +
          " --gtest_filter=FreshStartHolder.DISABLED_UploadStoppedAtAStep --gtest_also_run_disabled_tests 2>&1");
      ASSERT_TRUE(holder.ReadUntil("pid "));
      const pid_t pid = std::stoi(holder.Out().substr(holder.Out().find("pid ") + 4));
      const bool stopped = zdtest::WaitUntil([pid] { return zdtest::ProcessStopped(pid); }, "the holder's stop",
                                             std::chrono::seconds(120));
      if (!stopped) ::kill(pid, SIGKILL);
      ASSERT_TRUE(stopped);
      ASSERT_TRUE(fsys::exists(folder / "EGRN.fdb.прежняя")) << "the earlier store was not set aside";
      fsys::remove(folder / "EGRN.fdb.lock");
      if (t.taker == TTaker::kLoadsWhileTheHolderRunsAgain) fsys::rename(folder / "EGRN.fdb.прежняя", folder / "EGRN.fdb");

      zdtest::TStartedProgram taker(regfeed + zdtest::ShellQuote(folder / "EGRN.fdb") + " " + kLaterPlan + " 2>&1");
      if (t.taker == TTaker::kLoadsWhileTheHolderRunsAgain) {
        EXPECT_TRUE(taker.ReadUntil("Соединение с базой данных")) << taker.Out();
      } else {
        EXPECT_TRUE(taker.ReadUntil("еще не закончилась")) << taker.Out();
      }
      ::kill(pid, t.taker == TTaker::kPutsBackOnceTheHolderIsKilled ? SIGKILL : SIGCONT);
      const int holderEnd = holder.Finish();
      if (t.taker != TTaker::kPutsBackOnceTheHolderIsKilled) {
        EXPECT_EQ(holderEnd, 1) << holder.Out();
        EXPECT_THAT(holder.Out(), ::testing::Not(HasSubstr("Импорт завершен."))) << holder.Out();
      }
      EXPECT_EQ(taker.Finish(), 0) << taker.Out();
      EXPECT_THAT(taker.Out(), HasSubstr("Импорт завершен."));
      if (t.taker != TTaker::kLoadsWhileTheHolderRunsAgain) {
        EXPECT_THAT(taker.Out(), HasSubstr("прежняя база возвращена на место"));
      }

      const std::vector<std::string> loaded = LoadedFiles(folder.Path());
      EXPECT_THAT(loaded, ::testing::UnorderedElementsAre(kEarlierPlan, kLaterPlan));
      std::set<std::string> left;
      for (const auto& entry : fsys::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("EGRN.fdb.")) left.insert(name);
      }
      EXPECT_EQ(left, std::set<std::string>{"EGRN.fdb.lock"}) << "left behind";
    }
  }
}

// The record beside a previous store set aside, as the upload that set it aside writes it.
std::string OwnerRecord(pid_t pid, unsigned long long start, const std::string& boot, const std::string& host,
                        const std::string& aside) {
  struct stat status {};
  ::lstat(aside.c_str(), &status);
  return "pid " + std::to_string(pid) + "\nstart " + std::to_string(start) + "\nboot " + boot + "\nhost " + host +
         "\nserial 1\ndevice " + std::to_string(status.st_dev) + "\nnumber " + std::to_string(status.st_ino) + "\n";
}

std::string FirstLine(const std::string& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

// A process that runs until End(): the upload a record names, still running.
class TRunningProcess {
 public:
  TRunningProcess() {
    int end[2];
    if (::pipe2(end, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(end[1]);
      char byte;
      while (::read(end[0], &byte, 1) != 0) {
      }
      ::_exit(0);
    }
    ::close(end[0]);
    end_ = end[1];
  }
  ~TRunningProcess() { EXPECT_TRUE(End()); }
  TRunningProcess(const TRunningProcess&) = delete;
  TRunningProcess& operator=(const TRunningProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // Lets it end, and waits for the end once.
  bool End() {
    if (end_ < 0) return true;
    ::close(std::exchange(end_, -1));
    return zdtest::WaitForChild(pid_, "the running upload's end").has_value();
  }
  // Lets it end without waiting, as a wait's notice does.
  void LetEnd() {
    if (end_ >= 0) ::close(std::exchange(end_, -1));
  }

 private:
  pid_t pid_ = -1;
  int end_ = -1;
};

// A previous store left aside goes back only once the upload that set it aside is over: one that
// still runs here is waited for, told; one of another computer, whose end cannot be seen from here,
// stops the upload, naming it and the record to remove.
TEST(FreshStartLostLockTest, ASetAsideStoreGoesBackOnlyOnceItsUploadIsOver) {
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  const std::string host = name, boot = FirstLine("/proc/sys/kernel/random/boot_id");
  TRunningProcess process;
  const pid_t running = process.Pid();
  ASSERT_GT(running, 0);
  const std::optional<zemdesk::process::TProcessStat> stat = zemdesk::process::ReadProcessStat(running);
  ASSERT_TRUE(stat);
  const struct {
    const char* name;
    pid_t pid;
    unsigned long long start;
    std::string boot, host;
    bool back;
    std::string told;
  } cases[] = {
      {"an upload still running here", running, stat->start, boot, host, true,
       "прежнюю базу сведений ЕГРН отложила загрузка через базу проекта, которая еще не закончилась (процесс " +
           std::to_string(running) + ")"},
      {"an upload of an earlier start of this machine", running, stat->start, "earlier", host, true, ""},
      {"an upload of another computer", 12, 1, "other", "другой", false,
       "которую отложила загрузка через базу проекта на другом компьютере (процесс 12 компьютера \"другой\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb.прежняя");
    zdtest::WriteAll(folder / "EGRN.fdb", "the cut upload's store");
    zdtest::WriteAll(folder / "EGRN.fdb.прежняя.чья", OwnerRecord(c.pid, c.start, c.boot, c.host, folder / "EGRN.fdb.прежняя"));
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    std::vector<std::string> log, boxes;
    store.Log = &log;
    store.Handle = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
    store.dbPath = folder.Path();
    store.dbName = "EGRN.fdb";
    store.Wait.tellAfter = std::chrono::milliseconds(0);
    bool told = false;
    // The running upload ends once the wait for it is told.
    store.Wait.tell = [&](const std::string& notice) {
      told = notice.find(c.told) != std::string::npos;
      process.LetEnd();
    };
    EXPECT_EQ(store.Connect(), c.back) << (boxes.empty() ? "" : boxes.front());
    EXPECT_EQ(fsys::exists(folder / "EGRN.fdb.прежняя"), !c.back);
    EXPECT_EQ(fsys::exists(folder / "EGRN.fdb.прежняя.чья"), !c.back);
    if (&c == &cases[0]) {
      EXPECT_TRUE(told) << "the wait was not told";
    }
    if (c.back) {
      EXPECT_THAT(log, ::testing::Contains(HasSubstr("прежняя база возвращена на место")));
    } else {
      EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb"), "the cut upload's store");
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_THAT(boxes[0], HasSubstr(c.told));
      EXPECT_THAT(boxes[0], HasSubstr("удалите файл \"EGRN.fdb.прежняя.чья\""));
    }
  }
  EXPECT_TRUE(process.End());
}

// A fresh start finds beside the store the record of an upload that writes whose it sets aside: an
// upload that lost its lock at that step and runs on. That record is never written over (its
// upload, told it lost the lock, would remove what then is the new record, leaving the store set
// aside unclaimed), nor is the store set aside under it. A record that names no one is cleared.
TEST(FreshStartLostLockTest, AFreshStartNeverWritesOverAnotherUploadsRecord) {
  TRunningProcess process;
  ASSERT_GT(process.Pid(), 0);
  const std::optional<zemdesk::process::TProcessStat> stat = zemdesk::process::ReadProcessStat(process.Pid());
  ASSERT_TRUE(stat);
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  const struct {
    const char* name;
    bool running;
  } cases[] = {{"the record of an upload still running", true}, {"a record that names no one", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    zdtest::WriteAll(folder / "EGRN.fdb", "the store");
    const std::string record =
        c.running ? OwnerRecord(process.Pid(), stat->start, FirstLine("/proc/sys/kernel/random/boot_id"), name,
                                folder / "EGRN.fdb")
                  : std::string();
    zdtest::WriteAll(folder / "EGRN.fdb.прежняя.чья", record);
    struct stat before {};
    ::lstat((folder / "EGRN.fdb").c_str(), &before);
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path();
    store.dbName = "Проект.mdb";
    std::string refusal;
    try {
      // The batch holds the store from before its start afresh to its end.
      const regfeed::TStoreHold hold(store);
      const regfeed::TAsideStore aside(store);
      EXPECT_FALSE(c.running) << "the store was set aside under another upload's record";
      EXPECT_TRUE(fsys::exists(folder / "EGRN.fdb.прежняя"));
    } catch (const std::exception& e) {
      refusal = e.what();
    }
    struct stat after {};
    ::lstat((folder / "EGRN.fdb").c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb"), "the store");
    EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb.прежняя"));
    if (c.running) {
      EXPECT_THAT(refusal, HasSubstr("потеряла блокировку, но еще не закончилась"));
      ASSERT_TRUE(fsys::exists(folder / "EGRN.fdb.прежняя.чья")) << "the other upload's record is gone";
      EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb.прежняя.чья"), record);
    } else {
      EXPECT_EQ(refusal, "");
      EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb.прежняя.чья"));
    }
    std::set<std::string> left;
    for (const auto& entry : fsys::directory_iterator(folder.Path())) left.insert(entry.path().filename().string());
    EXPECT_EQ(left.size(), c.running ? 3u : 2u) << "a part left behind";
  }
}

}  // namespace
