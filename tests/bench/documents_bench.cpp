// The boundary plan of the sample project with every section, built by gisdesk as a GIS script
// builds it, without and with its PDF copies (the setting "export_pdf"), and the ratio of the two
// times: the copies of one document share one office run, so the ratio stays small. The work goes
// into TMPDIR. Run by hand
// (build/documents_benchmark); each build is timed once, on a fresh copy of the sample.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/db/connection.h"
#include "support/command.h"
#include "support/program_copy.h"
#include "support/sample_plan.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

double secondsWithout = 0;
double secondsWith = 0;

void BM_BoundaryPlan(benchmark::State& state) {
  const bool copies = state.range(0) != 0;
  // The projects and program copies go where the machine keeps its temporary files, not into the
  // build tree.
  const zdtest::TTempFolder tmp(zdtest::SystemTempDir());
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  zemdesk::db::TConnection("Data Source=" + program + "/Справочники.mdb")
      .Execute(std::string("Update Настройки Set Значение = '") + (copies ? "да" : "нет") +
               "' Where Параметр = 'export_pdf'");
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string project = tmp / ("quarter" + std::to_string(state.iterations()));
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
    const std::string command = "env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) +
                                "/gisdesk --program " + zdtest::ShellQuote(program + "/") + " --project " +
                                zdtest::ShellQuote(project) + zdtest::SamplePlanStatements(project) +
                                " --answer ok:cbCheckAll=click PlanDialog 2>&1";
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const zdtest::TCommandRun run = zdtest::RunCommand(command);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.output.find("[Ошибка]") != std::string::npos || !fsys::exists(project + "/_Межевой план.xml")) {
      state.SkipWithError(run.output.c_str());
    }
  }
  (copies ? secondsWith : secondsWithout) = seconds;
  state.SetLabel(copies ? "with its PDF copies" : "without PDF copies");
}

BENCHMARK(BM_BoundaryPlan)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (secondsWithout > 0 && secondsWith > 0) {
    std::printf("boundary plan: %.1f s without PDF copies, %.1f s with them, ratio %.1f\n", secondsWithout,
                secondsWith, secondsWith / secondsWithout);
  }
  return 0;
}
