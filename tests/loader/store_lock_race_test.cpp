// The store's lock at the look it runs with in use: a holder in a process of its own, as another
// user where the suite runs as root, and a second holder started at once beside it while its lock
// file is removed or replaced, or while the holder is stopped by its user. The second never goes on
// beside the first: it waits, or it gets in once the first has learnt that it lost the lock (or
// while the first is stopped, which learns it as soon as it runs again). The barriers are the
// second's settles and pauses, never a time: a loaded machine meets the same order of steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "loader/lock_probe.h"
#include "loader/store_lock.h"
#include "support/process_state.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;
using std::chrono::milliseconds;

// The second user where the suite runs as root; the holder of a file it may not write is a third.
constexpr uid_t kHolderUser = 65534;
constexpr uid_t kThirdUser = 1;

// The lock's holder in a forked process: it takes the lock with the default timings, says "held",
// and then checks it every few milliseconds, as an upload before each of its steps, until its end
// is asked (its pipe closed). A loss is reported ("lost: " and the text) and ends it with 3.
class THolder {
 public:
  explicit THolder(const std::string& folder) {
    int report[2], end[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(end, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(report[0]);
      ::close(end[1]);
      Hold(folder, report[1], end[0]);
    }
    ::close(report[1]);
    ::close(end[0]);
    report_ = report[0];
    end_ = end[1];
  }

  ~THolder() { End(); }

  // Waits until the holder said "held"; false when it never did.
  bool AwaitHeld() {
    return zdtest::WaitUntil([this] { return Reported().find("held\n") != std::string::npos; }, "the holder's lock",
                             std::chrono::seconds(30));
  }

  // What the holder has reported so far.
  std::string Reported() {
    const std::lock_guard<std::mutex> lock(mutex_);
    char buffer[4096];
    for (;;) {
      pollfd ready{report_, POLLIN, 0};
      if (::poll(&ready, 1, 0) <= 0 || (ready.revents & POLLIN) == 0) break;
      const ssize_t got = ::read(report_, buffer, sizeof buffer);
      if (got <= 0) break;
      reported_.append(buffer, static_cast<size_t>(got));
    }
    return reported_;
  }

  bool ReportedLost() { return Reported().find("lost: ") != std::string::npos; }

  // Asks the holder to look at the lock file's name at once and waits until it has; false when it
  // never did (it lost its lock, or ended).
  bool Look() {
    const size_t before = Count("looked\n");
    if (::write(end_, "l", 1) != 1) return false;
    return zdtest::WaitUntil([this, before] { return Count("looked\n") > before || ReportedLost(); }, "the holder's look",
                             std::chrono::seconds(30)) &&
           !ReportedLost();
  }

  // Returns once every thread of the holder has stopped; false when it never did.
  bool Stop() {
    ::kill(pid_, SIGSTOP);
    stopped_ = true;
    return zdtest::Eventually([this] { return zdtest::ProcessStopped(pid_); });
  }
  void Resume() {
    stopped_ = false;
    ::kill(pid_, SIGCONT);
  }
  bool Stopped() const { return stopped_; }
  // Whether its end was asked: it lets the lock go then.
  bool Ending() const { return ending_; }

  // Asks the end and waits for it: the exit code, -1 when it ended otherwise.
  int End() {
    if (pid_ <= 0) return exitCode_;
    ending_ = true;
    if (end_ >= 0) ::close(std::exchange(end_, -1));
    ::kill(pid_, SIGCONT);
    const std::optional<int> status = zdtest::WaitForChild(std::exchange(pid_, 0), "the holder's end");
    Reported();
    exitCode_ = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    if (report_ >= 0) ::close(std::exchange(report_, -1));
    return exitCode_;
  }

 private:
  [[noreturn]] static void Hold(const std::string& folder, int report, int end) {
    const auto say = [report](const std::string& text) { (void)!::write(report, text.data(), text.size()); };
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kHolderUser, kHolderUser, kHolderUser) != 0 ||
                             ::setresuid(kHolderUser, kHolderUser, kHolderUser) != 0)) {
      say("error: no second user\n");
      ::_exit(4);
    }
    try {
      regfeed::TStoreWait silent;
      silent.tell = [](const std::string&) {};
      regfeed::TStoreLock lock(folder, silent);
      say("held\n");
      for (;;) {
        lock.CheckHeld();
        pollfd asked{end, POLLIN, 0};
        if (::poll(&asked, 1, 5) <= 0) continue;
        char request = 0;
        if (::read(end, &request, 1) != 1) ::_exit(0);
        // A look asked: the check above may have come before what the test did to the name.
        lock.CheckHeld();
        say("looked\n");
      }
    } catch (const regfeed::TStoreLockLost& e) {
      say(std::string("lost: ") + e.what() + "\n");
      ::_exit(3);
    } catch (const std::exception& e) {
      say(std::string("error: ") + e.what() + "\n");
      ::_exit(4);
    }
  }

  size_t Count(const std::string& line) {
    const std::string reported = Reported();
    size_t count = 0;
    for (size_t at = reported.find(line); at != std::string::npos; at = reported.find(line, at + 1)) ++count;
    return count;
  }

  pid_t pid_ = -1;
  int report_ = -1, end_ = -1;
  std::mutex mutex_;
  std::string reported_;
  std::atomic<bool> stopped_{false}, ending_{false};
  int exitCode_ = -1;
};

// How the first holder is kept while a second settles in the file it took.
enum class THolderState {
  kRunning,
  kStoppedWhileSettling,  // stopped before the change and running again as the second settles
  kStoppedPastSettling,   // stopped until the second has got in
};

// A second holder with the default look on a thread of its own, started at once. Its settle is the
// barrier in place of a time: it lasts until the first holder has acted on the change (claimed the
// file, learnt its loss), or at once while the first is kept stopped or ends; `onSettle` runs first. When
// it gets in, it notes what the first had done by then.
class TTaker {
 public:
  TTaker(const std::string& folder, THolder& holder, std::function<void()> onSettle) : holder_(holder) {
    thread_ = std::thread([this, folder, onSettle = std::move(onSettle)] {
      regfeed::TStoreWait wait;
      wait.tell = [](const std::string&) {};
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      wait.check = [this, limit] {
        if (std::chrono::steady_clock::now() > limit || quit_) throw std::runtime_error("the second holder's wait");
      };
      wait.pause = [this] {
        pausedAfter_ = settles_.load();
        ++pauses_;
        std::this_thread::sleep_for(milliseconds(5));
      };
      const std::string path = folder + "EGRN.fdb.lock";
      wait.settle = [this, path, &onSettle] {
        ++settles_;
        if (onSettle) onSettle();
        zdtest::WaitUntil(
            [&] {
              return holder_.Stopped() || holder_.Ending() || regfeed_test::IsClaimed(path) || holder_.ReportedLost();
            },
            "the first holder's claim or loss");
      };
      try {
        const regfeed::TStoreLock lock(folder, wait);
        besideRunningHolder_ = !holder_.Ending() && !holder_.Stopped() && !holder_.ReportedLost();
        in_ = true;
        while (!quit_) std::this_thread::sleep_for(milliseconds(5));
      } catch (const std::exception& e) {
        failure_ = e.what();
        failed_ = true;
      }
    });
  }
  ~TTaker() {
    quit_ = true;
    thread_.join();
  }

  bool In() const { return in_; }
  bool AwaitIn() {
    return zdtest::WaitUntil([this] { return in_ || failed_; }, "the second holder", std::chrono::seconds(60)) && in_;
  }
  // Why its wait ended without the lock; "" while it did not.
  std::string Failure() const { return failed_ ? failure_ : std::string(); }
  // Waits until it is in, or has tried twice and stayed out after every settle of its.
  void AwaitTries() {
    zdtest::WaitUntil([this] { return in_ || (pauses_ >= 2 && pausedAfter_ == settles_); }, "the second holder's tries");
  }
  // Whether it got in while the first held the lock as far as the first knew, and was running.
  bool BesideRunningHolder() const { return besideRunningHolder_; }

 private:
  THolder& holder_;
  std::atomic<bool> in_{false}, quit_{false}, failed_{false};
  std::atomic<int> settles_{0}, pauses_{0}, pausedAfter_{-1};
  bool besideRunningHolder_ = false;
  std::string failure_;
  std::thread thread_;
};

// A file put under the lock file's name over the holder's own, owned by `owner` with `mode`.
void ReplaceLockFile(const zdtest::TTempFolder& folder, uid_t owner, mode_t mode) {
  const std::string spare = folder / "spare";
  { const int made = ::open(spare.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); ::close(made); }
  ASSERT_EQ(::chown(spare.c_str(), owner, owner), 0);
  ASSERT_EQ(::chmod(spare.c_str(), mode), 0);
  fsys::rename(spare, folder / "EGRN.fdb.lock");
}

const struct {
  const char* name;
  // What happens to the lock file while the holder holds it; `owner` -1: removed.
  int owner;
  mode_t mode;
  THolderState holder;
  // The file removed again while the second holder first settles in the one it made (the holder
  // then takes a third).
  bool removedAgain;
  bool lost;  // the holder cannot take its lock back
} kCases[] = {
    {"a new file the holder may not write", kThirdUser, 0644, THolderState::kRunning, false, true},
    {"a new file every user may write", kThirdUser, 0666, THolderState::kRunning, false, false},
    {"no file", -1, 0, THolderState::kRunning, false, false},
    {"no file, and none again while the second holder settles", -1, 0, THolderState::kRunning, true, false},
    {"no file while the holder is stopped, running again as the second settles", -1, 0,
     THolderState::kStoppedWhileSettling, false, false},
    {"no file while the holder is stopped until the second is in", -1, 0, THolderState::kStoppedPastSettling, false,
     true},
};

TEST(StoreLockRaceTest, ASecondHolderNeverGoesOnBesideTheFirstAndAFirstThatLostItsLockLearnsIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "the holder and the lock file's owners are other users: run as root";
  // A umask that keeps others from writing: a file the second holder makes is met by the first,
  // another user, only once it is every user's.
  const struct TUmask {
    mode_t before = ::umask(022);
    ~TUmask() { ::umask(before); }
  } umask;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    fsys::permissions(folder.Path(), fsys::perms::all);
    const std::string path = folder / "EGRN.fdb.lock";
    THolder holder(folder.Path());
    ASSERT_TRUE(holder.AwaitHeld()) << holder.Reported();
    if (c.holder != THolderState::kRunning) {
      ASSERT_TRUE(holder.Stop());
    }
    if (c.owner < 0) {
      fsys::remove(path);
    } else {
      ReplaceLockFile(folder, static_cast<uid_t>(c.owner), c.mode);
    }
    bool firstSettle = true;
    TTaker taker(folder.Path(), holder, [&] {
      // A holder that made the file first keeps the second out until it ends: nothing to change then.
      if (!std::exchange(firstSettle, false) || holder.Ending()) return;
      if (c.removedAgain) {
        fsys::remove(path);
        zdtest::WaitUntil([&] { return regfeed_test::IsLocked(path); }, "the first holder's file made anew");
      }
      if (c.holder == THolderState::kStoppedWhileSettling) holder.Resume();
    });
    if (c.lost) {
      EXPECT_TRUE(taker.AwaitIn()) << taker.Failure();
      if (c.holder == THolderState::kStoppedPastSettling) holder.Resume();
      EXPECT_TRUE(zdtest::WaitUntil([&] { return holder.ReportedLost(); }, "the holder's loss", std::chrono::seconds(30)));
      EXPECT_THAT(holder.Reported(), HasSubstr("остановлена: файл блокировки"));
      EXPECT_EQ(holder.End(), 3) << holder.Reported();
    } else {
      taker.AwaitTries();
      EXPECT_FALSE(taker.In()) << "the second holder went in while the first held the lock";
      EXPECT_EQ(holder.End(), 0) << holder.Reported();
      EXPECT_TRUE(taker.AwaitIn()) << taker.Failure();
    }
    EXPECT_FALSE(taker.BesideRunningHolder()) << "the second holder went on while the first ran unaware";
  }
}

// The store's own file put under the lock file's name (`ln -f EGRN.fdb EGRN.fdb.lock`) while a
// holder in another process holds the lock, the holder running or stopped by its user: a second
// holder is refused, naming the store, and the first keeps its lock once it has looked at the name
// again; no one ever locks the store's file, whose whole would take the engine's guard and the
// queue marks.
TEST(StoreLockRaceTest, TheStoreLinkedUnderTheLockNameIsNeverLockedAndTheHolderKeepsItsLock) {
  if (::geteuid() != 0) GTEST_SKIP() << "the holder is another user: run as root";
  const struct {
    const char* name;
    bool stopped;
    mode_t storeMode;  // the holder may write the store, or not
  } cases[] = {
      {"the holder running, the store every user's", false, 0666},
      {"the holder stopped, the store its owner's alone", true, 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    fsys::permissions(folder.Path(), fsys::perms::all);
    const std::string store = folder / "EGRN.fdb", lock = folder / "EGRN.fdb.lock";
    zdtest::WriteAll(store, "store pages");
    ASSERT_EQ(::chmod(store.c_str(), c.storeMode), 0);
    THolder holder(folder.Path());
    ASSERT_TRUE(holder.AwaitHeld()) << holder.Reported();
    if (c.stopped) {
      ASSERT_TRUE(holder.Stop());
    }
    // As `ln -f` does it: the link made beside, then put over the name.
    ASSERT_EQ(::link(store.c_str(), (folder / "spare").c_str()), 0);
    fsys::rename(folder / "spare", lock);
    try {
      regfeed::TStoreWait refusedAtOnce;
      refusedAtOnce.tell = [](const std::string&) {};
      refusedAtOnce.check = [] { throw std::runtime_error("the second holder waited on the store's file"); };
      const regfeed::TStoreLock second(folder.Path(), refusedAtOnce);
      ADD_FAILURE() << "a second holder locked the store's file";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("\"" + lock + "\" - еще одно имя (жесткая ссылка) самой базы сведений ЕГРН \"" +
                                      store + "\""));
    }
    if (c.stopped) holder.Resume();
    EXPECT_TRUE(holder.Look()) << holder.Reported();
    EXPECT_FALSE(regfeed_test::IsLocked(store)) << "the store's file was locked";
    EXPECT_EQ(holder.End(), 0) << holder.Reported();
    EXPECT_EQ(zdtest::ReadAll(store), "store pages");
  }
}

}  // namespace
