// Speed of the embedded GIS on a register-sized table: 200 000 points over 400 parcels.
// Run: build/gis_benchmark (not part of the tests).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/automation.h"
#include "engine/engine.h"

namespace {

constexpr int kPoints = 200000;
constexpr int kLinks = 20000;    // rows of the table the documents look links up in
constexpr int kSide = 20;        // parcels per row of the 20 x 20 grid
constexpr double kCell = 100.0;  // parcel size, metres

// The engine with "Точки" (200 000 points, 500 per parcel) and "Участки" (400 square parcels),
// made once for all benchmarks.
gis::TEngine& Engine() {
  static std::unique_ptr<gis::TEngine> engine = [] {
    auto e = std::make_unique<gis::TEngine>();
    const std::string cs = "CoordSys NonEarth Units \"m\" Bounds (0, 0) (10000, 10000)";
    e->Do("Create Table Точки (ID_точки Char(10), ID_участка Char(10), Nпол SmallInt, Статус_точки Char(10))");
    e->Do("Create Map For Точки " + cs);
    e->Do("Create Table Участки (ID_участка Char(10), Номер_участка Char(20))");
    e->Do("Create Map For Участки " + cs);
    auto& points = dynamic_cast<gis::TBaseTable&>(e->Table("Точки"));
    points.Reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      const size_t row = points.AppendRow();
      const int parcel = i % (kSide * kSide);
      const double x = (parcel % kSide) * kCell + (i / 400 % 20) * 5.0 + 1.0;
      const double y = (parcel / kSide) * kCell + (i / 8000 % 20) * 5.0 + 1.0;
      points.Set(row, 0, gis::TValue::String("p" + std::to_string(i)));
      points.Set(row, 1, gis::TValue::String("u" + std::to_string(parcel)));
      points.Set(row, 2, gis::TValue::Integer(1 + i % 3));
      points.Set(row, 3, gis::TValue::String(i % 7 ? "учтен" : "образ"));
      points.SetObject(row, gis::MakePoint(x, y));
    }
    auto& parcels = dynamic_cast<gis::TBaseTable&>(e->Table("Участки"));
    for (int p = 0; p < kSide * kSide; ++p) {
      const size_t row = parcels.AppendRow();
      parcels.Set(row, 0, gis::TValue::String("u" + std::to_string(p)));
      parcels.Set(row, 1, gis::TValue::String("ЗУ" + std::to_string(p)));
      auto region = std::make_shared<gis::TGeoObject>(gis::TObjectType::Region);
      const double x = (p % kSide) * kCell, y = (p / kSide) * kCell;
      region->sections = {{{x, y}, {x + kCell, y}, {x + kCell, y + kCell}, {x, y + kCell}}};
      parcels.SetObject(row, region);
    }
    e->Do("Create Table Связи (ID_точки Char(10), Номер Integer)");
    auto& links = dynamic_cast<gis::TBaseTable&>(e->Table("Связи"));
    for (int i = 0; i < kLinks; ++i) {
      const size_t row = links.AppendRow();
      links.Set(row, 0, gis::TValue::String("p" + std::to_string(i)));
      links.Set(row, 1, gis::TValue::Integer(i));
    }
    e->Do("Create Index On Связи (ID_точки)");
    return e;
  }();
  return *engine;
}

void BM_GroupedSelect(benchmark::State& state) {
  gis::TEngine& e = Engine();
  for (auto _ : state) {
    e.Do("Select ID_участка, Count(*) \"Количество\", Max(Nпол) \"Полигонов\" From Точки Where Статус_точки in (\"учтен\",\"образ\") "
         "Group By ID_участка Order By Количество Desc, ID_участка Into q_grp NoSelect");
  }
  state.counters["rows"] = static_cast<double>(kPoints);
  state.counters["groups"] = std::stod(e.Eval("TableInfo(q_grp, 8)"));
}

void BM_WithinAnyJoin(benchmark::State& state) {
  gis::TEngine& e = Engine();
  // Every fourth parcel: 100 contours holding 50 000 of the points.
  e.Do("Select * From Участки Where RowID Mod 4 = 0 Into q_cnt NoSelect");
  for (auto _ : state) {
    e.Do("Select * From Точки Where Obj Within Any (Select Obj From q_cnt) Into q_in NoSelect");
  }
  state.counters["found"] = std::stod(e.Eval("TableInfo(q_in, 8)"));
}

void BM_FetchLoopThroughAutomation(benchmark::State& state) {
  gis::TEngine& e = Engine();
  gis::TAutomation gis(e);
  e.Do("Select * From Точки Into q_all NoSelect");
  long rows = 0;
  for (auto _ : state) {
    rows = 0;
    char* value = nullptr;
    gis.vtbl->Do(&gis, "Fetch First From q_all", nullptr);
    for (;;) {
      gis.vtbl->Eval(&gis, "EOT(q_all)", &value, nullptr);
      const bool eot = value[0] == 'T';
      gis.vtbl->FreeText(&gis, value);
      if (eot) break;
      gis.vtbl->Eval(&gis, "q_all.ID_точки", &value, nullptr);
      gis.vtbl->FreeText(&gis, value);
      gis.vtbl->Eval(&gis, "q_all.Col3", &value, nullptr);
      gis.vtbl->FreeText(&gis, value);
      gis.vtbl->Do(&gis, "Fetch Next From q_all", nullptr);
      ++rows;
    }
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// One point looked up at a time, as the documents do: 1000 equality selects on 20 000 rows.
// Argument 0: on the column (the table's index serves it); 1: through an expression of the
// column, which reads every row (what each lookup costs without the index).
void BM_EqualitySelects(benchmark::State& state) {
  gis::TEngine& e = Engine();
  const std::string column = state.range(0) == 0 ? "ID_точки" : "ID_точки + \"\"";
  long found = 0;
  for (auto _ : state) {
    found = 0;
    for (int i = 0; i < 1000; ++i) {
      e.Do("Select * From Связи Where " + column + " = \"p" + std::to_string(i * 19 % kLinks) + "\" Into q_eq NoSelect");
      found += std::stol(e.Eval("TableInfo(q_eq, 8)"));
    }
  }
  state.counters["found"] = static_cast<double>(found);
}

// Saving the points as a TAB file and opening it again (the register layers' path).
void BM_SaveAndOpenTab(benchmark::State& state) {
  gis::TEngine& e = Engine();
  const std::string file = std::filesystem::temp_directory_path() / "gis_benchmark_points.TAB";
  for (auto _ : state) {
    e.Do("Commit Table Точки As \"" + file + "\"");
    e.Do("Open Table \"" + file + "\" As Копия");
    e.Do("Close Table Копия");
  }
  e.Do("Open Table \"" + file + "\" As Копия");
  e.Do("Drop Table Копия");
}

// A sheet picture of the whole quarter (17 x 22 cm at 300 dots per inch) with every point and
// parcel drawn; needs a Qt platform (QT_QPA_PLATFORM=offscreen without a display).
// Argument 0: the whole quarter; 1: one sheet at 1:500 (85 x 110 m of it).
void BM_SaveWindowPicture(benchmark::State& state) {
  gis::TEngine& e = Engine();
  e.Do("Set Paper Units \"cm\"");
  e.Do("Map From Точки, Участки Width 8.5 Height 11");
  if (state.range(0) == 1) e.Do("Set Map Center(1000, 1000) Scale 1 Units \"cm\" For 10 Units \"m\"");
  const std::string file = std::filesystem::temp_directory_path() / "gis_benchmark_sheet.exp";
  for (auto _ : state) {
    e.Do("Save Window FrontWindow() As \"" + file + "\" Type \"JPEG\" Width 17 Units \"cm\" Height 22 Units \"cm\" Resolution 300");
  }
  e.Do("Close Window FrontWindow()");
  std::filesystem::remove(file);
}

BENCHMARK(BM_GroupedSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WithinAnyJoin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualitySelects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchLoopThroughAutomation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndOpenTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWindowPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
