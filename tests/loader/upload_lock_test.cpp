// One upload of a store at a time: the store's lock excludes every other holder, in this process
// or another; a waiting upload says so; two uploads started at once each store their own files,
// once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/lock_probe.h"
#include "loader/store.h"
#include "loader/store_lock.h"
#include "loader/upload_batch.h"
#include "loader/xml_files.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const char* const kWaitNotice = "сейчас загружает другая программа";

// Waits until the file under `path` is locked by someone; false when it is not within a limit
// that only a fault reaches.
bool AwaitLocked(const std::string& path) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < limit) {
    if (regfeed_test::IsLocked(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// What a user or a sync tool does to the lock file while an upload holds it.
const struct {
  const char* name;
  void (*change)(const std::string& path, const std::string& spare);
} kLockFileChanges[] = {
    {"removed", [](const std::string& path, const std::string&) { fsys::remove(path); }},
    {"replaced", [](const std::string& path, const std::string& spare) {
       zdtest::WriteAll(spare, "");
       fsys::rename(spare, path);
     }},
};

// A wait that lets the holder go once it has been told, and fails, naming `name`, when it pauses
// untold: `tellAfter` is 0, so a wait is told before its first pause.
struct TReleasingWait {
  std::vector<std::string> notices;
  std::function<void()> release;

  regfeed::TStoreWait Wait(const std::string& name) {
    regfeed::TStoreWait wait;
    wait.tellAfter = std::chrono::milliseconds(0);
    wait.tell = [this](const std::string& notice) { notices.push_back(notice); };
    wait.pause = [this, name] {
      if (notices.empty()) throw std::runtime_error(name + ": the wait paused untold");
      if (release) std::exchange(release, nullptr)();
    };
    return wait;
  }
};

// A second holder waits for the first: it tells the wait once, however long it lasts, and takes
// the lock as soon as the first lets it go. The barriers are the notice and the pauses, never a time.
TEST(StoreLockTest, ASecondHolderWaitsSayingSoOnceUntilTheFirstLetsGo) {
  zdtest::TTempFolder folder;
  std::optional<regfeed::TStoreLock> first(std::in_place, folder.Path(), regfeed::TStoreWait{});
  std::mutex mutex;
  std::vector<std::string> notices;
  int pausesAfterNotice = 0;
  std::promise<void> waitedLong;
  regfeed::TStoreWait wait;
  wait.tellAfter = std::chrono::milliseconds(0);
  wait.tell = [&](const std::string& notice) {
    const std::lock_guard<std::mutex> lock(mutex);
    notices.push_back(notice);
  };
  wait.pause = [&] {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!notices.empty() && ++pausesAfterNotice == 5) waitedLong.set_value();
    std::this_thread::yield();
  };
  std::thread second([&] { const regfeed::TStoreLock lock(folder.Path(), wait); });
  waitedLong.get_future().get();
  first.reset();
  second.join();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_THAT(notices[0], HasSubstr(folder.Path()));
  EXPECT_THAT(notices[0], HasSubstr(kWaitNotice));
}

// A lock file a user or a sync tool removes, or replaces by another file, while an upload holds it:
// the holder takes the lock of what the name holds again, so the next holder still waits for it.
TEST(StoreLockTest, ALockFileRemovedOrReplacedWhileHeldKeepsTheNextHolderWaiting) {
  for (const auto& c : kLockFileChanges) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    std::optional<regfeed::TStoreLock> first(std::in_place, folder.Path(), regfeed::TStoreWait{});
    c.change(path, folder / "spare");
    ASSERT_TRUE(AwaitLocked(path)) << "the holder never took the lock under the name again";
    TReleasingWait second;
    second.release = [&first] { first.reset(); };
    EXPECT_NO_THROW(regfeed::TStoreLock(folder.Path(), second.Wait(c.name)));
    EXPECT_EQ(second.notices.size(), 1u) << "the second holder went in beside the first";
    EXPECT_FALSE(first.has_value());
  }
}

// The same, a second holder getting in before the first has looked at the name again: it makes the
// file anew or locks the replacement. The first claims that file at its look, and the second,
// settled, lets it go and waits. The first looks seldom here, so that the second is first.
TEST(StoreLockTest, AHolderGettingInBeforeTheFirstLooksAgainLetsTheFileGoToIt) {
  for (const auto& c : kLockFileChanges) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    regfeed::TStoreWait seldom;
    seldom.look = std::chrono::milliseconds(300);
    seldom.settle = [] {};
    std::optional<regfeed::TStoreLock> first(std::in_place, folder.Path(), seldom);
    c.change(path, folder / "spare");
    TReleasingWait second;
    second.release = [&first] { first.reset(); };
    regfeed::TStoreWait wait = second.Wait(c.name);
    wait.settle = [&first, &path] {
      if (first) zdtest::WaitUntil([&path] { return regfeed_test::IsClaimed(path); }, "the first holder's claim");
    };
    EXPECT_NO_THROW(regfeed::TStoreLock(folder.Path(), wait));
    EXPECT_EQ(second.notices.size(), 1u) << "the second holder went in beside the first";
    EXPECT_FALSE(first.has_value());
  }
}

// A lock file replaced while a second holder waits for the first, the new file held by a third:
// once the first lets go, the second waits for the third, whose file the name holds.
TEST(StoreLockTest, AHolderWaitingOnAReplacedLockFileWaitsForTheNewFilesHolder) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "EGRN.fdb.lock", spare = folder / "spare";
  std::optional<regfeed::TStoreLock> first(std::in_place, folder.Path(), regfeed::TStoreWait{});
  std::mutex mutex;
  std::condition_variable changed;
  bool told = false, firstGone = false, thirdGone = false, tookBeforeThirdWent = false;
  int pausesSinceFirstWent = 0;
  regfeed::TStoreWait wait;
  wait.tellAfter = std::chrono::milliseconds(0);
  wait.tell = [&](const std::string&) {
    const std::lock_guard<std::mutex> lock(mutex);
    told = true;
    changed.notify_all();
  };
  wait.pause = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (firstGone) ++pausesSinceFirstWent;
    changed.notify_all();
    changed.wait_for(lock, std::chrono::milliseconds(1));
  };
  std::thread second([&] {
    const regfeed::TStoreLock lock(folder.Path(), wait);
    const std::lock_guard<std::mutex> guard(mutex);
    tookBeforeThirdWent = !thirdGone;
    changed.notify_all();
  });
  const auto until = [&](const char* what, auto reached) {
    std::unique_lock<std::mutex> lock(mutex);
    if (!changed.wait_for(lock, std::chrono::seconds(20), reached)) ADD_FAILURE() << "waited in vain for " << what;
  };
  until("the second holder's notice", [&] { return told; });
  // The third holds its file before it stands under the name: the first never takes it.
  const int third = regfeed_test::LockAsAnotherProgram(spare, true);
  ASSERT_GE(third, 0);
  fsys::rename(spare, path);
  first.reset();
  {
    const std::lock_guard<std::mutex> lock(mutex);
    firstGone = true;
  }
  // Two pauses after the first went: the second has tried the old file since, and still waits.
  until("the second holder's tries", [&] { return pausesSinceFirstWent >= 2 || tookBeforeThirdWent; });
  {
    const std::lock_guard<std::mutex> lock(mutex);
    thirdGone = true;
  }
  ::close(third);
  second.join();
  EXPECT_FALSE(tookBeforeThirdWent) << "the second holder took the removed file's lock beside the third";
}

// Two programs making the lock file at once: the one whose exclusive make finds the other's file
// opens that file and waits for its holder, never stopping at "File exists".
TEST(StoreLockTest, AHolderThatLosesTheMakingOfTheLockFileWaitsForTheMaker) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "EGRN.fdb.lock";
  int opens = 0, maker = -1;
  // The first open finds no file; before the second (the exclusive make) the other program makes
  // its own and holds it.
  const zdtest::TOpenWatch race("EGRN.fdb.lock", [&] {
    if (++opens == 2) maker = regfeed_test::LockAsAnotherProgram(path, true);
    return 0;
  });
  TReleasingWait second;
  second.release = [&maker] { ::close(maker); };
  EXPECT_NO_THROW(regfeed::TStoreLock(folder.Path(), second.Wait("the lost make")));
  EXPECT_GE(maker, 0);
  EXPECT_EQ(second.notices.size(), 1u);
}

// The lock file is made writable by everyone, whatever the maker's umask, and so is one of this
// user's own that `touch`, a restore or a sync tool put under the name: another user who may
// change the project takes the same lock, and takes it back, instead of going on without it.
TEST(StoreLockTest, TheLockFileIsEveryUsersWhateverTheUmask) {
  const struct {
    const char* name;
    bool made;
    bool links;  // the file system makes hard links
  } cases[] = {
      {"made by the holder", true, true},
      {"made by the holder where the file system makes no links", true, false},
      {"one of this user's own found under the name", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    const mode_t before = ::umask(077);
    if (!c.made) zdtest::WriteAll(path, "");
    {
      std::optional<zdtest::TNoHardLinks> noLinks;
      if (!c.links) noLinks.emplace();
      const regfeed::TStoreLock lock(folder.Path(), {});
    }
    ::umask(before);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
  }
}

// A lock file that cannot be opened in a folder this program may change stops the holder, naming
// the file and the way out; only a folder where nothing can change goes unlocked. The suite runs as
// root, whom no permission stops: the open's failure is put in.
TEST(StoreLockTest, ALockFileThatCannotBeOpenedStopsTheHolderWhereTheFolderMayChange) {
  const struct {
    const char* name;
    bool lockExists;
    int error;  // 0: none put in
    const char* told;  // nullptr: not locked, and not refused
  } cases[] = {
      {"another user's lock file", true, EACCES, "нельзя открыть для записи: его создал другой пользователь"},
      {"this user's own lock file made read-only", true, EACCES,
       "нельзя открыть для записи: в этом файле снято право записи"},
      {"a lock file made immutable", true, EPERM, "нельзя открыть для записи"},
      {"no lock file and no right to make one", false, EACCES, "нельзя создать: в папку проекта нет права записи"},
      {"a broken disk", true, EIO, "не открыт: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string path = folder / "EGRN.fdb.lock";
    if (c.lockExists) zdtest::WriteAll(path, "");
    // The first row's file is another user's: "nobody"'s.
    if (&c == &cases[0]) {
      ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    const zdtest::TOpenWatch failing("EGRN.fdb.lock", [&c] { return c.error; });
    try {
      const regfeed::TStoreLock lock(folder.Path(), {});
      ADD_FAILURE() << "went on unlocked";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("\"" + path + "\" " + c.told));
    }
  }
  // A missing folder: nothing there can change, and the step that would change it says so.
  zdtest::TTempFolder folder;
  EXPECT_NO_THROW(regfeed::TStoreLock(folder / "missing/", {}));
  EXPECT_FALSE(fsys::exists(folder / "missing"));
}

// A disk with no inode left for the lock file stops the upload as a full disk, naming the lock file
// it could not make: the store itself was never touched.
TEST(StoreLockTest, NoRoomForTheLockFileIsToldNamingTheLockFile) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
  fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  const std::string before = zdtest::ReadAll(folder / "EGRN.fdb");
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  std::vector<std::string> boxes;
  store.Handle = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
  store.dbPath = folder.Path();
  store.dbName = "EGRN.fdb";
  {
    const zdtest::TOpenWatch full("EGRN.fdb.lock", [] { return ENOSPC; });
    EXPECT_FALSE(store.Connect());
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "В папке проекта \"" + folder.Path() + "\" не удалось создать файл блокировки \"" +
                          folder / "EGRN.fdb.lock" +
                          "\": на диске не хватило места. База сведений ЕГРН не изменена. Освободите место на этом диске, "
                          "затем повторите загрузку.");
  EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb"), before);
}

// A file system that refuses locks (a network share without them) never lets an upload go on
// beside another: the holder is stopped, naming the folder and why.
TEST(StoreLockTest, AFileSystemThatRefusesLocksStopsTheHolderNamingTheFolder) {
  zdtest::TTempFolder folder;
  const zdtest::TRefusedLocks refused(false);
  try {
    const regfeed::TStoreLock lock(folder.Path(), {});
    ADD_FAILURE() << "went on unlocked";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"" + folder / "EGRN.fdb.lock" + "\" не удалось запереть: файловая система папки \"" +
                                    folder.Path() + "\" не поддерживает блокировки"));
  }
}

// The lock file's name may hold anything: what is no plain file is neither followed nor waited
// on, and the refusal names it. A file of several names is someone's own file (the store, the
// project database, a user's private file): its mode and bytes are just as they were before.
TEST(StoreLockTest, ALockFileThatIsNoPlainFileIsRefusedByNameAndLeftAsItWas) {
  const struct {
    const char* name;
    std::string kind;
    void (*plant)(const std::string& path, const std::string& outside);
    // The file the name was linked to, in the test's folder; none for a kind that is no link.
    const char* linked;
  } cases[] = {
      {"folder", "папка, а не файл", [](const std::string& path, const std::string&) { fsys::create_directory(path); },
       nullptr},
      {"link", "символическая ссылка, а не файл",
       [](const std::string& path, const std::string& outside) { fsys::create_symlink(outside, path); }, "outside"},
      {"pipe", "именованный канал, а не файл",
       [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, nullptr},
      // A careless `ln`, a backup or a dedup tool: a lock of the store's whole would take the
      // engine's guard and the queue marks.
      {"the store's hard link", "еще одно имя (жесткая ссылка) самой базы сведений ЕГРН \"%STORE%\", а не файл блокировки",
       [](const std::string& path, const std::string&) {
         const std::string store = path.substr(0, path.size() - std::string(".lock").size());
         zdtest::WriteAll(store, "store pages");
         ASSERT_EQ(::chmod(store.c_str(), 0600), 0);
         ASSERT_EQ(::link(store.c_str(), path.c_str()), 0);
       },
       "project/EGRN.fdb"},
      {"the project database's hard link",
       "еще одно имя (жесткая ссылка) файла, у которого есть и другие имена, а не файл блокировки",
       [](const std::string& path, const std::string&) {
         const std::string database = fsys::path(path).parent_path() / "Проект.mdb";
         zdtest::WriteAll(database, "project database");
         ASSERT_EQ(::chmod(database.c_str(), 0644), 0);
         ASSERT_EQ(::link(database.c_str(), path.c_str()), 0);
       },
       "project/Проект.mdb"},
      {"a private file's hard link", "еще одно имя (жесткая ссылка) файла, у которого есть и другие имена, а не файл блокировки",
       [](const std::string& path, const std::string& outside) { ASSERT_EQ(::link(outside.c_str(), path.c_str()), 0); },
       "outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    const std::string outside = folder / "outside";
    zdtest::WriteAll(outside, "someone else's");
    ASSERT_EQ(::chmod(outside.c_str(), 0600), 0);
    fsys::create_directory(folder / "project");
    const std::string path = folder / "project/EGRN.fdb.lock";
    c.plant(path, outside);
    struct stat before {};
    const std::string linked = c.linked ? folder / c.linked : std::string();
    if (c.linked) {
      ASSERT_EQ(::stat(linked.c_str(), &before), 0);
    }
    const std::string bytes = c.linked ? zdtest::ReadAll(linked) : std::string();
    try {
      regfeed::TStoreLock lock(folder / "project/", {});
      ADD_FAILURE() << "locked";
    } catch (const std::runtime_error& e) {
      std::string kind = c.kind;
      if (const size_t store = kind.find("%STORE%"); store != std::string::npos) {
        kind.replace(store, 7, folder / "project/EGRN.fdb");
      }
      EXPECT_THAT(e.what(), HasSubstr("\"" + path + "\" - " + kind));
    }
    if (c.linked) {
      struct stat after {};
      ASSERT_EQ(::stat(linked.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode) << "the linked file's mode changed";
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(zdtest::ReadAll(linked), bytes);
    }
  }
}

// Two scripted uploads into one store started at once, while a third holds it: each waits, saying
// so, then each loads its own file; no parcel is stored twice and both end clean.
TEST(StoreLockTest, TwoUploadsStartedAtOnceStoreEachFileOnce) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int first = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb",
                                                 {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml"});
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(first, 0) << ::testing::internal::GetCapturedStderr();

  std::optional<regfeed::TStoreLock> held(std::in_place, folder.Path(), regfeed::TStoreWait{});
  const std::string program = std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                              zdtest::ShellQuote(folder / "EGRN.fdb") + " ";
  zdtest::TStartedProgram nine(program + zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml"));
  zdtest::TStartedProgram other(program + zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml"));
  EXPECT_TRUE(nine.ReadUntil(kWaitNotice)) << nine.Out();
  EXPECT_TRUE(other.ReadUntil(kWaitNotice)) << other.Out();
  held.reset();
  EXPECT_EQ(nine.Finish(), 0) << nine.Out();
  EXPECT_EQ(other.Finish(), 0) << other.Out();

  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder.Path();
  store.dbName = "EGRN.fdb";
  ASSERT_TRUE(store.Connect());
  const auto scalar = [&store](const std::string& sql) {
    zemdesk::firebird::TFbQuery query(store.Connection(), sql, true);
    query.Open();
    return zemdesk::firebird::ValueText(query.Field(0));
  };
  EXPECT_EQ(scalar("select count(*) from PARCELS_CONTOURS"),
            scalar("select count(*) from (select distinct \"BLOCK\", PARCEL_NUMBER, CONTOUR from PARCELS_CONTOURS)"));
  EXPECT_EQ(scalar("select count(*) from PARCELS_POINTS"),
            scalar("select count(*) from (select distinct SW_X, SW_Y from PARCELS_POINTS)"));
  EXPECT_EQ(scalar("select count(*) from XMLFILES where STATE = -1"), "3");
}

}  // namespace
