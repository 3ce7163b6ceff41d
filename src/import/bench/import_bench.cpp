// The import window on large plans of territory: opening a plan up to the built tree (time, and
// the peak memory of the process, since the whole file stays one DOM while the window is open),
// and the import of a plan through the driver into register layers of the embedded GIS (tree
// nodes written a second). The plans are made by the target import_bench_input; others can be
// named in IMPORT_BENCH_SMALL and IMPORT_BENCH_LARGE.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/import_options_dialog.h"
#include "import/import_window.h"
#include "import/object_tree.h"
#include "platform/db/connection.h"
#include "platform/fs/private_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using zemdesk::import::TfmImport;

// A variable that is set wins even when empty. The null that getenv gives for an unset one is
// tested first, since a std::string must not be built from null.
std::string Plan(const char* variable, const char* made) {
  const char* named = std::getenv(variable);
  return named ? named : made;
}

// On Linux ru_maxrss is in kilobytes, so 524288 shows as 512 MB. It is the high-water mark of the
// whole process and never falls: a benchmark run later reports at least the peak of those before
// it.
void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The form lives for one pass, so its construction, the node count and its destruction at the end
// of the loop body are timed along with the opening.
void OpenPlan(benchmark::State& state, const std::string& file) {
  zemdesk::ui::EnsureApplication();
  int nodes = 0;
  for (auto _ : state) {
    TfmImport form;
    form.OpenFile(file);
    nodes = zemdesk::import::CountNodes(form.Tree);
    // Read while the form still holds the plan; the pause keeps the system call out of the
    // measured time.
    state.PauseTiming();
    ReportPeakMemory(state);
    state.ResumeTiming();
  }
  state.counters["tree_nodes"] = nodes;
  // Every pass reads the whole file, so three passes over 10 MB count as 30 MB.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}

void BM_OpenPlan10MB(benchmark::State& state) { OpenPlan(state, Plan("IMPORT_BENCH_SMALL", IMPORT_BENCH_SMALL_FILE)); }
void BM_OpenPlan100MB(benchmark::State& state) { OpenPlan(state, Plan("IMPORT_BENCH_LARGE", IMPORT_BENCH_LARGE_FILE)); }

// The layers the driver writes, made like regfeed's in a scratch folder.
void MakeLayers(gis::TEngine& engine, const std::string& folder) {
  // The leading blank matters: this text is appended straight after the table name.
  const std::string coordSys = " CoordSys NonEarth Units \"m\" Bounds (-10000000, -10000000) (10000000, 10000000)";
  const std::pair<const char*, const char*> layers[] = {
      {"ГКН_Кварталы", "Квартал Char(40), Площадь Float, Документ Char(100)"},
      {"ГКН_Участки",
       "Квартал Char(40), Номер Char(40), Тип Char(20), Статус Char(20), Номер_контура Char(25), Тип_контура Char(20), "
       "Площадь Float, Mt Float, Категория_земель Char(254), Код_КЛАДР Char(20), Местоположение Char(254), "
       "Стоимость Float, Дата_постановки Char(10), Документ Char(100)"},
      {"ГКН_Участки_точки", "Номер Integer, Статус Char(5), Привязка Char(5), Закрепление Char(150), Mt Float"},
      {"ГКН_Участки_части", "Квартал Char(40), Номер Char(40), Тип Char(20)"},
      {"ГКН_Объекты_КС", "Квартал Char(40), Тип Char(20), Номер Char(40), Номер_контура Char(25)"},
      {"ГКН_Границы", "Квартал Char(40), Учетный_номер Char(100), Наименование Char(254)"},
      {"ГКН_Зоны", "Квартал Char(40), Учетный_номер Char(100), Наименование Char(254)"},
  };
  for (const auto& [name, columns] : layers) {
    // `folder` and `name` are joined as they are, so `folder` has to end with a separator.
    engine.Do(std::string("Create Table ") + name + " (" + columns + ") File \"" + folder + name + ".TAB\"");
    engine.Do(std::string("Create Map For ") + name + coordSys);
  }
}

void BM_ImportPlan10MB(benchmark::State& state) {
  zemdesk::ui::EnsureApplication();
  const std::string file = Plan("IMPORT_BENCH_SMALL", IMPORT_BENCH_SMALL_FILE);
  int nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Locals are destroyed in reverse order: the form, whose MI points at the automation, goes
    // before the automation, the engine and the folder with the table files.
    const zemdesk::fs::TPrivateFolder folder("import_bench");
    gis::TEngine engine;
    gis::TAutomation automation(engine);
    MakeLayers(engine, folder.Path());
    TfmImport form;
    form.MI = std::make_unique<zemdesk::TMapInfo>(&automation, IMPORT_BENCH_PROGRAM_DIR "/");
    form.TempDir = folder.Path();
    form.conSpr = std::make_shared<zemdesk::db::TConnection>("Data Source=" IMPORT_BENCH_PROGRAM_DIR "/Справочники.mdb");
    form.OpenFile(file);
    nodes = zemdesk::import::CountNodes(form.Tree);
    // Registered before the click, because the options dialog opens inside it and would otherwise
    // wait for a user. A dialog of another class makes the cast throw std::bad_cast.
    zemdesk::ui::AnswerNextDialog([](QDialog& d) {
      auto& options = dynamic_cast<zemdesk::import::TfmImportDialog&>(d);
      options.chInDoc->setChecked(false);
      options.findChild<QPushButton*>("bbOk")->click();
    });
    state.ResumeTiming();
    form.sbImport->click();
  }
  // `nodes` is the count of one pass, which matches the elapsed time because the benchmark is
  // registered with one iteration: 200000 nodes in 4 s give 50000 a second.
  state.counters["tree_nodes_per_s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
}

// The small plan is registered before the large one, so its peak memory is not hidden by the
// larger one's.
BENCHMARK(BM_OpenPlan10MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenPlan100MB)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ImportPlan10MB)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be global.
BENCHMARK_MAIN();
