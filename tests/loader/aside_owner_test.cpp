// Whose the previous store set aside is, by the record beside it: an upload of this machine is known
// by its process's number and start time together (a later process that got the number is another),
// one of this process by its own set-aside still under way; a record of an earlier start of this
// machine names no one, one of another computer names it.
#include "loader/aside_owner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "loader/store_names.h"
#include "platform/fs/paths.h"
#include "platform/process/process_stat.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

// A process that runs until it is let go; its number and start time as the system gives them.
class TChild {
 public:
  TChild() {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipe[1]);
      char byte;
      (void)!::read(pipe[0], &byte, 1);
      ::_exit(0);
    }
    ::close(pipe[0]);
    release_ = pipe[1];
    start_ = zemdesk::process::ReadProcessStat(pid_)->start;
  }
  ~TChild() {
    End();
    Reap();
  }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  pid_t Pid() const { return pid_; }
  unsigned long long Start() const { return start_; }
  // Lets it end, not reaped: a zombie.
  void End() {
    if (release_ < 0) return;
    ::close(release_);
    release_ = -1;
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
  }
  void Reap() {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  unsigned long long start_ = 0;
};

std::string FirstLine(const std::string& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

class AsideOwnerTest : public ::testing::Test {
 protected:
  AsideOwnerTest() { zdtest::WriteAll(previous, "the previous store"); }

  // A record naming `pid`, started at `start`, of the machine's start `boot` and `host`, for the
  // file `aside` (the store set aside when none).
  void Record(pid_t pid, unsigned long long start, const std::string& boot, const std::string& host,
              std::optional<zemdesk::fs::TFileId> aside = std::nullopt, unsigned long serial = 0) {
    if (!aside) aside = zemdesk::fs::FileIdOf(previous);
    zdtest::WriteAll(record, "pid " + std::to_string(pid) + "\nstart " + std::to_string(start) + "\nboot " + boot +
                                 "\nhost " + host + "\nserial " + std::to_string(serial) + "\ndevice " +
                                 std::to_string(aside->device) + "\nnumber " + std::to_string(aside->number) + "\n");
  }

  zdtest::TTempFolder folder;
  const std::string previous = folder / regfeed::kPreviousStoreName;
  const std::string record = folder / regfeed::kPreviousOwnerName;
  const std::string boot = FirstLine("/proc/sys/kernel/random/boot_id");
};

TEST_F(AsideOwnerTest, AnUploadIsKnownByItsProcessesNumberAndStartAndItsMachine) {
  ASSERT_FALSE(boot.empty());
  TChild child;
  zdtest::WriteAll(folder / "other file", "not the store set aside");
  enum class TChildIs { Running, Ended, Reaped };
  const struct {
    const char* name;
    TChildIs child;
    int startShift;   // added to the child's start time
    bool sameBoot;    // this start of this machine, or an earlier one
    bool sameHost;
    bool otherFile;   // the record names a file other than the one set aside
    regfeed::TAsideOwnerState state;
    std::string who;  // with "%pid" for the child's number
  } cases[] = {
      {"its upload runs", TChildIs::Running, 0, true, true, false, regfeed::TAsideOwnerState::kRunning, "процесс %pid"},
      {"a process started after it got its number", TChildIs::Running, 1, true, true, false,
       regfeed::TAsideOwnerState::kGone, ""},
      {"a process started before it got its number", TChildIs::Running, -1, true, true, false,
       regfeed::TAsideOwnerState::kGone, ""},
      {"the record names another file", TChildIs::Running, 0, true, true, true, regfeed::TAsideOwnerState::kGone, ""},
      {"an earlier start of this machine", TChildIs::Running, 0, false, true, false, regfeed::TAsideOwnerState::kGone,
       ""},
      {"another computer", TChildIs::Running, 0, false, false, false, regfeed::TAsideOwnerState::kElsewhere,
       "процесс %pid компьютера \"другой-компьютер\""},
      {"its upload has ended, not yet reaped", TChildIs::Ended, 0, true, true, false, regfeed::TAsideOwnerState::kGone,
       ""},
      {"its upload has ended", TChildIs::Reaped, 0, true, true, false, regfeed::TAsideOwnerState::kGone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases go in the order the child's life goes.
    if (c.child == TChildIs::Ended) child.End();
    const pid_t pid = child.Pid();
    if (c.child == TChildIs::Reaped) child.Reap();
    const std::optional<zemdesk::fs::TFileId> named =
        c.otherFile ? zemdesk::fs::FileIdOf(folder / "other file") : std::nullopt;
    Record(pid, child.Start() + c.startShift, c.sameBoot ? boot : "another-boot",
           c.sameHost ? HostName() : "другой-компьютер", named);
    std::string who;
    EXPECT_EQ(regfeed::AsideOwnerState(folder.Path(), who), c.state);
    std::string expected = c.who;
    if (const size_t at = expected.find("%pid"); at != std::string::npos) expected.replace(at, 4, std::to_string(pid));
    EXPECT_EQ(who, expected);
  }
}

// An upload of this process is known by its set-aside under way: once it is over, its record names
// no one, though the process runs on; another one of this process is never taken for it.
TEST_F(AsideOwnerTest, AnUploadOfThisProcessRunsWhileItsSetAsideIsUnderWay) {
  const unsigned long long start = zemdesk::process::ReadProcessStat(::getpid())->start;
  std::string who;
  {
    const regfeed::TAsideOwner owner(folder.Path(), *zemdesk::fs::FileIdOf(previous));
    EXPECT_EQ(regfeed::AsideOwnerState(folder.Path(), who), regfeed::TAsideOwnerState::kRunning);
    EXPECT_EQ(who, "процесс " + std::to_string(::getpid()));
  }
  ASSERT_TRUE(fsys::exists(record));
  EXPECT_EQ(regfeed::AsideOwnerState(folder.Path(), who), regfeed::TAsideOwnerState::kGone);
  Record(::getpid(), start, boot, HostName(), std::nullopt, 0);
  EXPECT_EQ(regfeed::AsideOwnerState(folder.Path(), who), regfeed::TAsideOwnerState::kGone);
}

// A record left behind goes only once the store it names is gone and its upload is over.
TEST_F(AsideOwnerTest, ALeftRecordGoesOnlyWithoutItsStoreAndItsUpload) {
  TChild child;
  const std::optional<zemdesk::fs::TFileId> aside = zemdesk::fs::FileIdOf(previous);
  const struct {
    const char* name;
    bool storeThere;
    bool uploadRuns;
    bool removed;
  } cases[] = {
      {"the store still set aside", true, false, false},
      {"its upload still runs", false, true, false},
      {"the store back and its upload over", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::WriteAll(previous, "the previous store");
    Record(child.Pid(), child.Start() + (c.uploadRuns ? 0 : 1), boot, HostName(), aside);
    if (!c.storeThere) fsys::remove(previous);
    regfeed::RemoveLeftOwner(folder.Path());
    EXPECT_EQ(fsys::exists(record), !c.removed);
  }
}

}  // namespace
