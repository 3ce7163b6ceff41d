// Unpacking archives of many small entries into a new folder, where each name is matched without
// regard to letter case: the time per entry should not grow with their number (items_per_second
// stays level).
// Run: build/unzip_benchmark (not part of the tests); the archives are made once under build/bench/.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/zip/zip_archive.h"

namespace {

namespace stdfs = std::filesystem;

std::string BenchArchive(int64_t entries) {
  const stdfs::path file = stdfs::path(ZEMDESK_BENCH_DIR) / ("unzip_" + std::to_string(entries) + ".zip");
  if (stdfs::exists(file)) return file.string();
  stdfs::create_directories(file.parent_path());
  zemdesk::zip::TZipWriter writer(file.string());
  for (int64_t i = 0; i < entries; ++i) writer.AddBytes("КЛАДР/Дом_" + std::to_string(i) + ".txt", "x");
  writer.Close();
  return file.string();
}

void BM_UnpackManyEntries(benchmark::State& state) {
  const std::string archive = BenchArchive(state.range(0));
  const stdfs::path target = stdfs::path(ZEMDESK_BENCH_DIR) / "unzip_out";
  for (auto _ : state) {
    state.PauseTiming();
    stdfs::remove_all(target);
    stdfs::create_directories(target / "КЛАДР");
    state.ResumeTiming();
    zemdesk::zip::ExtractZipEntries(archive, [&](const zemdesk::zip::TZipEntry& e) { return (target / e.name).string(); });
  }
  stdfs::remove_all(target);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_UnpackManyEntries)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
