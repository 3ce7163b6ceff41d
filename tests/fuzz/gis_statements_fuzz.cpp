// Fuzz target: each line of the input as one statement of the embedded GIS, against a fresh
// engine with two small tables. A statement may fail with the GIS's error; a crash, a
// sanitizer finding or any other exception is a fault. Run it in a folder of its own: statements
// that write files write them there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace {

void MakeTables(gis::TEngine& engine) {
  engine.Do("Create Table Участки (ID_участка Char(10), Номер_участка Char(20), Номер_контура SmallInt, "
            "Площадь_декл Decimal(12,2))");
  engine.Do("Create Map For Участки CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
  engine.Do("Dim o As Object");
  engine.Do("Create Region Into Variable o 1 4 (0,0) (100,0) (100,100) (0,100)");
  engine.Do("Insert Into Участки (ID_участка, Номер_участка, Номер_контура, Площадь_декл, obj) Values "
            "(\"u1\", \"ЗУ1\", 1, 9600.004, o)");
  engine.Do("Create Table Точки (ID_точки Char(10), Nпп SmallInt, X Float)");
  engine.Do("Insert Into Точки (ID_точки, Nпп, X) Values (\"p1\", 1, 1.5)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  gis::TEngine engine;
  MakeTables(engine);
  size_t start = 0;
  while (start <= input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string statement(input.substr(start, end - start));
    try {
      if (statement.starts_with("?")) {
        engine.Eval(statement.substr(1));
      } else {
        engine.Do(statement);
      }
    } catch (const gis::TGisError&) {
      // the GIS's own refusal of a statement
    }
    start = end + 1;
  }
  return 0;
}
