// regfeed's speed and memory on a large plan of territory, one measurement per process so that
// the peak memory is the measured step's own:
//   regfeed_benchmark sax FILE      a bare SAX2 parse of the file (the yardstick of the others)
//   regfeed_benchmark load FILE     both passes of the reader into a fresh store, as an upload
//                                   runs them: the vertex indexes, which an upload builds beside
//                                   its layers, are built once the clock has stopped and are
//                                   timed on their own
//   regfeed_benchmark upload FILE [FOLDER]
//                                   the whole upload the upload button runs: load, the eight
//                                   register layers and the project's documents, without a window;
//                                   with FOLDER (a new or empty one) the store and the layers stay
//                                   there, to compare the layers of two builds
// Each prints one line "result: MODE SECONDS PEAK_MB PARCELS ORDINATES INDEX_SECONDS" (the last
// the load's index build, 0 for the others). upload_ratios.sh beside
// this file runs all three on several plans and prints the ratios. Plans are made by
// tools/big_plan/make_big_plan.py (the target regfeed_bench_input makes a 100 MB one).
#include <libxml/parser.h>
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/kpt10_reader.h"
#include "loader/upload_batch.h"
#include "platform/firebird/firebird.h"

namespace {

namespace fs = std::filesystem;
namespace fb = zemdesk::firebird;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double Seconds(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The parse every reader stands on, with no handler doing any work: elements and texts only.
bool BareSaxParse(const std::string& file) {
  xmlSAXHandler handler{};
  xmlSAXVersion(&handler, 2);
  handler.startElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                              const xmlChar**) {};
  handler.endElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*) {};
  handler.characters = [](void*, const xmlChar*, int) {};
  return xmlSAXUserParseFile(&handler, nullptr, file.c_str()) == 0;
}

// A fresh database folder for one run, emptied on the way out unless the caller named it.
struct TRunFolder {
  fs::path path = fs::temp_directory_path() / ("regfeed_bench_" + std::to_string(getpid()));
  bool keep = false;
  explicit TRunFolder(const char* kept = nullptr) {
    if (kept) {
      path = fs::absolute(kept);
      keep = true;
    }
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TRunFolder() {
    if (!keep) fs::remove_all(path);
  }
};

// Parcels (distinct numbers) and points in the store of `folder`.
std::pair<long, long> StoredCounts(const fs::path& folder) {
  fb::PrepareEmbeddedEngine();
  fb::TFbDatabase db;
  db.Open((folder / "EGRN.fdb").string());
  fb::TFbQuery q(db,
                 "select (select count(distinct PARCEL_NUMBER) from PARCELS_CONTOURS), "
                 "(select count(*) from PARCELS_POINTS) from RDB$DATABASE",
                 true);
  q.Open();
  return {static_cast<long>(fb::ValueNumber(q.Field(0))), static_cast<long>(fb::ValueNumber(q.Field(1)))};
}

// The load's seconds and the index build's after it; none when the load failed.
std::optional<std::pair<double, double>> Load(const std::string& file, const fs::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  regfeed::TdmFib store(REGFEED_PROGRAM_DIR "/");
  store.dbPath = folder.string() + "/";
  store.dbName = "Проект.mdb";
  if (!store.Connect()) return std::nullopt;
  regfeed::TPrepareData data;
  regfeed::PrepareKPT10(file, store, data);
  data.XmlFile = file;
  regfeed::TdmFib::TUploadIndexes indexes(store);
  if (regfeed::LoadKPT10(data, store, {}, {}) != 2) return std::nullopt;
  const double loaded = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return std::pair{loaded, Seconds([&] {
                     indexes.BuildOnThread();
                     indexes.Wait();
                   })};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::strcmp(argv[1], "upload") == 0)) {
    std::fprintf(stderr, "usage: regfeed_benchmark sax|load|upload FILE.xml [FOLDER]\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string file = fs::absolute(argv[2]).string();
  bool done = false;
  double seconds = 0, indexSeconds = 0;
  std::pair<long, long> counts{0, 0};
  if (mode == "sax") {
    seconds = Seconds([&] { done = BareSaxParse(file); });
  } else if (mode == "load") {
    TRunFolder folder;
    const auto times = Load(file, folder.path);
    done = times.has_value();
    if (done) {
      std::tie(seconds, indexSeconds) = *times;
      counts = StoredCounts(folder.path);
    }
  } else if (mode == "upload") {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
    TRunFolder folder(argc == 4 ? argv[3] : nullptr);
    const std::string database = (folder.path / "Проект.mdb").string();
    seconds = Seconds([&] { done = regfeed::UploadWithoutWindow(REGFEED_PROGRAM_DIR "/", database, {file}) == 0; });
    if (done) counts = StoredCounts(folder.path);
  } else {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
  }
  if (!done) {
    std::fprintf(stderr, "%s of %s failed\n", mode.c_str(), file.c_str());
    return 1;
  }
  std::printf("result: %s %.3f %.1f %ld %ld %.3f\n", mode.c_str(), seconds, PeakMegabytes(), counts.first, counts.second,
              indexSeconds);
  return 0;
}
