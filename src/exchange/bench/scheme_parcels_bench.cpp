// The parcel scheme's writer on a project of a few hundred new parcels: the sample project's two
// new parcels (three contours, 16 vertices) copied over and over, each copy with parcel, link and
// point identifiers of its own and its own information row. Every vertex is one GIS query over
// the whole point table, so the time grows with vertices times points: the benchmark reports
// both. The copies are made by SCHEME_BENCH_COPIES (default 150, 300 new parcels).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "exchange/scheme_parcels_writer.h"
#include "platform/db/db.h"
#include "platform/fs/private_folder.h"
#include "platform/ui/message_box.h"

namespace {

namespace fs = std::filesystem;

int Copies() {
  const char* named = std::getenv("SCHEME_BENCH_COPIES");
  return named ? std::atoi(named) : 150;
}

// Copy k of the sample's new parcels: "_k" after every identifier and parcel number.
void AddCopy(gis::TEngine& engine, zemdesk::db::TConnection& con, int k) {
  const std::string s = "\"_" + std::to_string(k) + "\"";
  const std::string original = " Where InStr(1, ID_участка, \"_\") = 0 and ID_участка In (\"1\", \"2\", \"7\")";
  engine.Do("Insert Into Участки Select ID_участка+" + s + ", Квартал, Номер_участка+" + s +
            ", Тип_участка, Статус_участка, Тип_контура, Номер_контура, Система_координат, Mt, Формула_погрешности, "
            "Вид_права, Площадь_декл From Участки" + original);
  engine.Do("Insert Into Участки_связи Select ID_участка+" + s + ", Номер_полигона, Номер_связи, Статус_связи, ID_точки1+" +
            s + ", ID_точки2+" + s + ", Номер_в_схеме, Примечание, Прохождение From Участки_связи" + original);
  engine.Do("Insert Into Участки_точки Select ID_участка+" + s + ", Nпол, ID_точки+" + s +
            ", Номер_точки, Nпп, Статус_точки, Mt, Закрепление, Формула_погрешности, Метод_измерений, X, Y, "
            "Номер_в_схеме, Примечание, Прохождение From Участки_точки" + original);
  con.Execute("Insert Into Информация_о_участках (Квартал, Номер_участка, Тип_участка, Статус_участка, Квартал_факт, "
              "Location_ID, Category_ID, Utilization_ID) Select Квартал, Номер_участка || '_" + std::to_string(k) +
              "', Тип_участка, Статус_участка, Квартал_факт, Location_ID, Category_ID, Utilization_ID From "
              "Информация_о_участках Where Номер_участка In ('ЗУ1', 'ЗУ2')");
}

void BM_WriteNewParcels(benchmark::State& state) {
  int boxes = 0;
  zemdesk::ui::SetMessageBoxHook([&boxes](const zemdesk::ui::TMessageBoxCall&) {
    ++boxes;
    return zemdesk::ui::TModalResult::mrOk;
  });
  const zemdesk::fs::TPrivateFolder folder("scheme_bench");
  for (const auto& entry : fs::directory_iterator(SCHEME_BENCH_SAMPLE_DIR)) {
    fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
  }
  gis::TEngine engine;
  gis::TAutomation automation(engine);
  for (const char* table : {"Участки", "Участки_связи", "Участки_точки"}) {
    engine.Do(std::string("Open Table \"") + folder.Path() + table + ".TAB\"");
  }
  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder.Path() + "Проект.mdb");
  auto spr = std::make_shared<zemdesk::db::TConnection>("Data Source=" SCHEME_BENCH_PROGRAM_DIR "/Справочники.mdb");
  const int copies = Copies();
  for (int k = 1; k <= copies; ++k) AddCopy(engine, *con, k);
  zemdesk::TMapInfo MI(&automation, SCHEME_BENCH_PROGRAM_DIR "/");

  int parcels = 0;
  for (auto _ : state) {
    bool CheckOK = true;
    zemdesk::TSignFiles files;
    zemdesk::exchange::TSchemeParcelsWriter writer(MI, con, spr, CheckOK, files, folder.Path(), "");
    writer.WriteNewParcels();
    parcels = writer.xml.SelectNodes("//NewParcel").Length();
  }
  state.counters["new_parcels"] = parcels;
  state.counters["points"] = std::stod(engine.Eval("TableInfo(Участки_точки, 8)"));
  state.counters["boxes"] = boxes;
  zemdesk::ui::SetMessageBoxHook({});
}

BENCHMARK(BM_WriteNewParcels)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
