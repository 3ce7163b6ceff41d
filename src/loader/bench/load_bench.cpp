// regfeed's loading speed on a large plan of territory: the prepare pass alone, and both passes
// into a fresh store. The plan is made by the target regfeed_bench_input; another file can be
// named in REGFEED_BENCH_FILE.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "loader/kpt10_reader.h"

namespace {

namespace fs = std::filesystem;

std::string PlanFile() {
  const char* named = std::getenv("REGFEED_BENCH_FILE");
  return named ? named : REGFEED_BENCH_DEFAULT_FILE;
}

void ReportSpeed(benchmark::State& state, const std::string& file) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(file)));
}

void BM_PreparePass(benchmark::State& state) {
  const std::string file = PlanFile();
  regfeed::TdmFib store(REGFEED_PROGRAM_DIR "/");
  for (auto _ : state) {
    regfeed::TPrepareData data;
    regfeed::PrepareKPT10(file, store, data);
    benchmark::DoNotOptimize(data.Count);
  }
  ReportSpeed(state, file);
}

void BM_LoadIntoFreshStore(benchmark::State& state) {
  const std::string file = PlanFile();
  const fs::path folder = fs::temp_directory_path() / "regfeed_bench_store";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    regfeed::TdmFib store(REGFEED_PROGRAM_DIR "/");
    store.dbPath = folder.string() + "/";
    store.dbName = "Проект.mdb";
    if (!store.Connect()) state.SkipWithError("the store could not be opened");
    state.ResumeTiming();
    regfeed::TPrepareData data;
    regfeed::PrepareKPT10(file, store, data);
    data.XmlFile = file;
    if (regfeed::LoadKPT10(data, store, {}, {}) != 2) state.SkipWithError("the load failed");
  }
  fs::remove_all(folder);
  ReportSpeed(state, file);
}

BENCHMARK(BM_PreparePass)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LoadIntoFreshStore)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
