// An upload that loses its lock at one of its write steps writes nothing more of what follows: the
// loss is put in at the step itself (the point where the upload hands memory back, a line of its
// log), never after a sleep, and every step is tried in turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/layer_names.h"
#include "loader/queued_store.h"
#include "loader/store.h"
#include "loader/store_lock.h"
#include "loader/upload_action.h"
#include "loader/xml_files.h"
#include "platform/ui/application.h"
#include "support/file_faults.h"

namespace {

// Run where an upload hands its free memory back to the system: at a load's end, before the
// vertices it noted are written, and once every file is loaded, before the layers.
std::function<void()> atFreeMemory;

}  // namespace

// The thread-caching allocator's call, which the loader calls when the program has it: the test
// program stands in for it, as the stop shim of those two steps.
extern "C" void MallocExtension_ReleaseFreeMemory() {
  if (atFreeMemory) atFreeMemory();
}

namespace {

namespace fsys = std::filesystem;
namespace fb = zemdesk::firebird;

// Where the loss is put in: at the `nth` hand-back of memory, or when the log gets `line`.
struct TStep {
  const char* name;
  int freeMemoryCall;  // 0: at a line of the log
  std::string line;
  size_t knownVertices;  // the load's bound of vertices known in memory: 0 notes every vertex
  // What reaches the store and the folder once the loss is known.
  bool parcelsStored;
  bool indexesActive;
  bool layersWritten;
};

const TStep kSteps[] = {
    {"after the vertices are written", 1, "", 0, false, false, false},
    {"before the layers", 1, "", SIZE_MAX, true, false, false},
    {"before the first layer", 0, "Сохранение слоев в проекте...", SIZE_MAX, true, true, false},
    {"before the files' state", 0, std::string("  ") + std::end(regfeed::kRegisterLayers)[-1], SIZE_MAX, true, true,
     true},
};

std::string Count(fb::TFbDatabase& database, const std::string& sql) {
  fb::TFbQuery query(database, sql, true);
  query.Open();
  return fb::ValueText(query.Field(0));
}

bool AnyLayer(const std::string& folder) {
  for (const auto& entry : fsys::directory_iterator(folder)) {
    if (entry.path().extension() == ".TAB") return true;
  }
  return false;
}

TEST(UploadWriteStepsTest, AnUploadThatLosesItsLockAtAStepWritesNothingAfterIt) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  for (const TStep& step : kSteps) {
    SCOPED_TRACE(step.name);
    regfeed_test::TQueuedStore queued(step.knownVertices);
    regfeed::TdmFib& store = queued.store;
    const zdtest::TTempFolder& folder = queued.folder;
    const std::vector<std::string>& boxes = queued.boxes;
    auto MI = std::make_unique<zemdesk::TMapInfo>();

    // The lock file replaced by another user's, which this one may not write; the suite runs as
    // root, whom no permission stops: the open's refusal is put in.
    std::atomic<bool> replaced{false};
    const zdtest::TOpenWatch refused("EGRN.fdb.lock", [&replaced] { return replaced ? EACCES : 0; });
    const auto lose = [&] {
      if (replaced.exchange(true)) return;
      zdtest::WriteAll(folder / "spare", "");
      fsys::rename(folder / "spare", folder / "EGRN.fdb.lock");
    };
    int freeMemoryCalls = 0;
    atFreeMemory = [&] {
      if (++freeMemoryCalls == step.freeMemoryCall) lose();
    };
    store.Logged = [&](const std::string& line) {
      if (step.freeMemoryCall == 0 && line == step.line) lose();
    };
    bool lost = false;
    try {
      regfeed::UploadListedFiles(store, *MI, [](const std::string&, std::int32_t) {},
                                 [](const std::string&, bool, std::int32_t) {});
    } catch (const regfeed::TStoreLockLost&) {
      lost = true;
    }
    atFreeMemory = nullptr;
    store.Logged = nullptr;
    ASSERT_TRUE(replaced) << "the step was never reached";
    EXPECT_TRUE(lost) << "the upload went on to its end without its lock";
    EXPECT_TRUE(boxes.empty()) << "the file was refused for the lost lock: " << boxes.front();
    const std::vector<regfeed::TXmlFileRow> rows = regfeed::ReadXmlFiles(store);
    ASSERT_EQ(rows.size(), 1u) << "the file left the list";
    EXPECT_GT(rows[0].State, 0) << "the file is not waiting";
    store.Disconnect();
    fb::TFbDatabase other;
    other.Open(folder / "EGRN.fdb");
    EXPECT_EQ(Count(other, "select count(*) from PARCELS_CONTOURS") != "0", step.parcelsStored);
    EXPECT_EQ(Count(other, "select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'PARCELS_POINTS_PNT_NO' and "
                           "coalesce(RDB$INDEX_INACTIVE, 0) = 0") == "1",
              step.indexesActive);
    EXPECT_EQ(AnyLayer(folder.Path()), step.layersWritten);
  }
}

}  // namespace
