// The embedded GIS with a small "Участки" of the test's own, for the editors that list the
// project's parcels.
#pragma once

#include <string>

#include "engine/automation.h"
#include "engine/engine.h"

namespace zemdesk::parcels {

struct TParcelGis {
  // One square object per key; a key listed twice is two objects of one parcel.
  explicit TParcelGis(std::initializer_list<std::pair<std::string, std::string>> parcels) {
    engine.Do("Create Table Участки (Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10))");
    engine.Do("Create Map For Участки CoordSys NonEarth Units \"m\" Bounds (0, 0) (10000, 10000)");
    engine.Do("Dim o As Object");
    int x = 0;
    for (const auto& [kv, no] : parcels) {
      engine.Do("Create Region Into Variable o 1 4 (" + std::to_string(x) + ",0) (" + std::to_string(x + 10) + ",0) (" +
                std::to_string(x + 10) + ",10) (" + std::to_string(x) + ",10)");
      engine.Do("Insert Into Участки (Квартал, Номер_участка, Тип_участка, obj) Values (\"" + Quote(kv) + "\", \"" +
                Quote(no) + "\", \"ЗУ\", o)");
      x += 20;
    }
  }

  static std::string Quote(const std::string& s) {
    std::string out;
    for (char c : s) {
      out.push_back(c);
      if (c == '"') out.push_back('"');
    }
    return out;
  }

  gis::TEngine engine;
  gis::TAutomation automation{engine};
};

}  // namespace zemdesk::parcels
