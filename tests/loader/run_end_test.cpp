// How a regfeed run ends when it is not let run to its end: a signal (a kill, Ctrl+C, a closed
// terminal), a reader of its log that goes away, a display that goes away. Each ends at a point
// where the store and the layers agree, frees what it locked, leaves no process behind and says
// so in its exit code. Every moment a signal is sent at is one the run waits in, never a time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/table_set.h"
#include "loader/store.h"
#include "loader/store_lock.h"
#include "loader/xml_files.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const std::string kProgram = ZEMDESK_PROGRAM_DIR "/regfeed/regfeed";
const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
// Long enough for an upload on a loaded machine; a run past it is a hang, and the test says so.
constexpr auto kLimit = std::chrono::minutes(5);

// regfeed started with its standard output and error on one pipe the test reads, its pid known.
class TRegfeedRun {
 public:
  TRegfeedRun(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    std::vector<std::string> line = {kProgram};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& arg : line) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(env);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    out_ = ends[0];
    if (spawned != 0) throw std::runtime_error("regfeed did not start");
  }
  ~TRegfeedRun() {
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  TRegfeedRun(const TRegfeedRun&) = delete;
  TRegfeedRun& operator=(const TRegfeedRun&) = delete;

  pid_t Pid() const { return pid_; }
  const std::string& Out() const { return text_; }

  // Reads until the output holds `text`; false when the program ended first or the limit passed.
  bool ReadUntil(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + kLimit;
    while (text_.find(text) == std::string::npos) {
      if (out_ < 0 || std::chrono::steady_clock::now() > end || !ReadSome()) return false;
    }
    return true;
  }

  // Reads `lines` lines, then closes the reading end: the program's reader goes away.
  void CloseAfterLines(size_t lines) {
    size_t newlines = 0;
    while (out_ >= 0 && ReadSome()) {
      newlines = 0;
      for (const char c : text_) newlines += c == '\n';
      if (newlines >= lines) break;
    }
    ::close(out_);
    out_ = -1;
  }

  // Reads the rest and waits for the end; the exit code, -1 when it did not end by itself within
  // the limit (it is killed then) or ended by a signal.
  int Finish() {
    while (out_ >= 0 && ReadSome()) {
    }
    const auto end = std::chrono::steady_clock::now() + kLimit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return -1;
      ::usleep(20000);
    }
    // Reaped: its number may already be another program's, so nothing more is asked of it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  bool ReadSome() {
    pollfd ready{out_, POLLIN, 0};
    if (::poll(&ready, 1, 1000) == 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(out_, buffer, sizeof buffer);
    if (got <= 0) {
      ::close(out_);
      out_ = -1;
      return false;
    }
    text_.append(buffer, static_cast<size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string text_;
};

std::vector<std::string> Layers(const std::string& folder) {
  std::vector<std::string> layers;
  for (const auto& entry : fsys::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".TAB") layers.push_back(name);
  }
  return layers;
}

// The states of the store's list, in its order; none when there is no store.
std::vector<std::int16_t> ListedStates(const std::string& folder) {
  if (!fsys::exists(folder + "EGRN.fdb")) return {};
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder;
  store.dbName = "EGRN.fdb";
  EXPECT_TRUE(store.Connect());
  std::vector<std::int16_t> states;
  for (const regfeed::TXmlFileRow& row : regfeed::ReadXmlFiles(store)) states.push_back(row.State);
  return states;
}

// Whether another holds the store's lock of the folder: a try that would wait gives up at once.
bool StoreLockHeld(const std::string& folder) {
  regfeed::TStoreWait once;
  once.check = [] { throw std::runtime_error("held"); };
  try {
    const regfeed::TStoreLock lock(folder, once);
    return false;
  } catch (const std::runtime_error&) {
    return true;
  }
}

class TRunEndTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshProject(); }
  // The folder holding nothing but a fresh project database.
  void FreshProject() {
    fsys::remove_all(folder.Path());
    fsys::create_directories(folder.Path());
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  }
  std::vector<std::string> UploadArgs() const { return {"--upload", folder / "Проект.mdb", kPlan}; }

  zdtest::TTempFolder folder;
};

// Every way a run is ended against what it leaves. A signal while the upload waits for the store
// ends it before anything changed; one while the layers are written lets the upload finish them (a
// layer half written would show no store at all); a reader of the log that goes away lets the
// upload run to its end. None leaves the lock held or the process running, and each has its code.
TEST_F(TRunEndTest, EachWayARunEndsLeavesTheStoreAndTheLayersAgreeing) {
  const std::string kStoreWait = "сейчас загружает другая программа";
  const std::string kTableWait = "Another program is changing the tables of folder";
  const struct {
    const char* name;
    int signal;  // 0: the log's reader goes away after three lines
    std::string waitsAt;  // the wait the signal is sent in
    int exitCode;
    std::string told;
    bool uploaded;  // the plan is in the store, loaded, and the layers are written
  } cases[] = {
      {"SIGTERM while the store is held", SIGTERM, kStoreWait, 143,
       "regfeed: загрузка остановлена сигналом SIGTERM до записи слоев", false},
      {"SIGHUP while the store is held", SIGHUP, kStoreWait, 129,
       "regfeed: загрузка остановлена сигналом SIGHUP до записи слоев", false},
      // Ctrl+\ in the terminal: a stop like the others, not a kill.
      {"SIGQUIT while the store is held", SIGQUIT, kStoreWait, 131,
       "regfeed: загрузка остановлена сигналом SIGQUIT до записи слоев", false},
      {"SIGINT while a layer waits", SIGINT, kTableWait, 130,
       "regfeed: получен сигнал SIGINT: загрузка доведена до конца, затем программа остановлена.", true},
      {"SIGTERM while a layer waits", SIGTERM, kTableWait, 143,
       "regfeed: получен сигнал SIGTERM: загрузка доведена до конца", true},
      {"the log's reader goes away", 0, "", 3, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProject();
    std::optional<regfeed::TStoreLock> store;
    std::optional<gis::TTableFolderLock> table;
    if (c.waitsAt == kStoreWait) store.emplace(folder.Path(), regfeed::TStoreWait{});
    if (c.waitsAt == kTableWait) table.emplace(folder / "ГКН_Участки.TAB", true);
    TRegfeedRun run(UploadArgs(), {"QT_QPA_PLATFORM=offscreen"});
    if (c.signal != 0) {
      ASSERT_TRUE(run.ReadUntil(c.waitsAt)) << run.Out();
      ASSERT_EQ(::kill(run.Pid(), c.signal), 0);
      // The signal is noted at once; the wait goes on until the holder lets go.
      store.reset();
      table.reset();
    } else {
      run.CloseAfterLines(3);
    }
    EXPECT_EQ(run.Finish(), c.exitCode) << run.Out();
    if (!c.told.empty()) {
      EXPECT_THAT(run.Out(), HasSubstr(c.told));
    }
    EXPECT_FALSE(StoreLockHeld(folder.Path()));
    if (c.uploaded) {
      EXPECT_EQ(ListedStates(folder.Path()), std::vector<std::int16_t>{-1});
      EXPECT_EQ(Layers(folder.Path()).size(), 8u);
    } else {
      EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb"));
      EXPECT_EQ(Layers(folder.Path()), std::vector<std::string>{});
    }
  }
}

// The engine takes a lock of its own as it starts; one held by another program of the user (one
// hanging in its end) makes the start wait, and the wait is told, not spent in silence.
TEST_F(TRunEndTest, AWaitForTheEnginesOwnLockIsTold) {
  const zdtest::TTempFolder temp;
  const std::string lockFolder = temp / "zemdesk-firebird-" + std::to_string(::getuid()) + "/lock/";
  fsys::create_directories(lockFolder);
  const int init = ::open((lockFolder + "fb_init").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  ASSERT_GE(init, 0);
  ASSERT_EQ(::flock(init, LOCK_EX), 0);
  TRegfeedRun run(UploadArgs(), {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + temp.Path(),
                                  "FIREBIRD_LOCK=" + lockFolder});
  EXPECT_TRUE(run.ReadUntil("Движок базы данных ждет свою блокировку в папке \"" + lockFolder)) << run.Out();
  ::close(init);
  EXPECT_EQ(run.Finish(), 0) << run.Out();
}

// The GUI library ends the process with exit(1) when the display goes away, whatever the program
// holds: a store still open is shut down on the way out and the process ends, instead of the
// engine spinning in its exit handlers over the lock every later program of the user waits for.
TEST_F(TRunEndTest, AnExitWithTheStoreOpenEndsTheProcess) {
  // The child runs the test program afresh (no engine of the parent's in it) and opens the store
  // of the parent's folder, which its environment names.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv("REGFEED_TEST_PROJECT", folder.Path().c_str(), 0);
  const auto lostDisplay = [] {
    // A hang fails the test instead of holding it.
    ::alarm(300);
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = std::getenv("REGFEED_TEST_PROJECT");
    store.dbName = "Проект.mdb";
    if (!store.Connect()) std::_Exit(2);
    std::exit(1);
  };
  EXPECT_EXIT(lostDisplay(), ::testing::ExitedWithCode(1), "");
  ::unsetenv("REGFEED_TEST_PROJECT");
  // The store it opened is whole and free.
  EXPECT_FALSE(StoreLockHeld(folder.Path()));
  ASSERT_TRUE(fsys::exists(folder / "EGRN.fdb"));
  EXPECT_EQ(ListedStates(folder.Path()), std::vector<std::int16_t>{});
}

}  // namespace
