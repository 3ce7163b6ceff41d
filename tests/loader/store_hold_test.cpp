// The holds of one store by this program nest: the first takes the store's lock, a nested one never
// waits for it, and the last lets it go while the store lives on. A wait for another program is
// told by the store's own notice (the window's, which redraws its log), or else in its log.
#include "loader/store_hold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "loader/lock_probe.h"
#include "loader/store.h"
#include "support/temp_folder.h"

namespace {

using ::testing::HasSubstr;

// A wait that must never come: it fails, naming `name`, where a fault would keep it waiting.
regfeed::TStoreWait NeverWaits(const std::string& name) {
  regfeed::TStoreWait wait;
  wait.tellAfter = std::chrono::hours(1);
  wait.pause = [name] { throw std::runtime_error(name + " waited for the store's lock"); };
  return wait;
}

TEST(StoreHoldTest, NestedHoldsTakeTheLockOnceAndTheLastLetsItGoWhileTheStoreLives) {
  zdtest::TTempFolder folder;
  const std::string lockFile = folder / "EGRN.fdb.lock";
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder.Path();
  store.Wait = NeverWaits("a nested hold");
  {
    const regfeed::TStoreHold outer(store);
    EXPECT_TRUE(regfeed_test::IsLocked(lockFile));
    { const regfeed::TStoreHold nested(store); }
    EXPECT_TRUE(regfeed_test::IsLocked(lockFile)) << "the nested hold let the outer one's lock go";
  }
  EXPECT_FALSE(regfeed_test::IsLocked(lockFile)) << "the lock was kept after the last hold ended";
  EXPECT_NO_THROW(regfeed::TStoreLock(folder.Path(), NeverWaits("a holder after the last hold")));
}

TEST(StoreHoldTest, AWaitIsToldByTheStoresOwnNoticeOrElseInItsLog) {
  for (const bool ownNotice : {true, false}) {
    SCOPED_TRACE(ownNotice ? "the store's own notice" : "no notice of its own");
    zdtest::TTempFolder folder;
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path();
    std::vector<std::string> log, told;
    store.Log = &log;
    std::optional<regfeed::TStoreLock> other(std::in_place, folder.Path(), regfeed::TStoreWait{});
    store.Wait.tellAfter = std::chrono::milliseconds(0);
    if (ownNotice) store.Wait.tell = [&told](const std::string& notice) { told.push_back(notice); };
    // Told before the first pause; the other program lets go once it is.
    store.Wait.pause = [&] {
      if (log.empty() && told.empty()) throw std::runtime_error("the hold waited untold");
      other.reset();
    };
    EXPECT_NO_THROW(regfeed::TStoreHold{store});
    const std::vector<std::string>& notices = ownNotice ? told : log;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], HasSubstr("сейчас загружает другая программа"));
    EXPECT_TRUE((ownNotice ? log : told).empty());
  }
}

}  // namespace
