// Fuzz target: a table of the embedded GIS built from the input (texts, numbers and points) is
// saved as a TAB file over an older saved version and opened again. The save may fail with the
// GIS's error, and then the older version must still open with its rows; after a save the table
// must open with every row; no file of a save may stay behind. Anything else aborts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/errors.h"
#include "work_folder.h"

namespace {

std::string WorkFolder() {
  static const std::string folder = zdfuzz::WorkFolder("table_save_fuzz_");
  return folder;
}

// The input's values, a row a line: "text|number|x|y"; the text is written as a GIS string.
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += "\"\"";
    else if (c != '\n' && c != '\r') out += c;
  }
  return out + "\"";
}

std::string Number(std::string_view text) {
  double value = std::strtod(std::string(text).c_str(), nullptr);
  if (!std::isfinite(value) || std::fabs(value) > 1e9) value = 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

std::string RowCount(gis::TEngine& engine, const std::string& table) { return engine.Eval("TableInfo(" + table + ", 8)"); }

void Abort(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = WorkFolder();
  const std::string tab = folder + "Участки_точки.TAB";
  gis::TEngine engine;
  // The older version: two rows, saved.
  engine.Do("Create Table T (Номер Char(20), Примечание Char(254), Mt Float) File \"" + tab + "\"");
  engine.Do("Create Map For T CoordSys NonEarth Units \"m\" Bounds (-1000000000, -1000000000) (1000000000, 1000000000)");
  engine.Do("Insert Into T (Номер, Mt, obj) Values (\"н1\", 0.1, CreatePoint(1, 1))");
  engine.Do("Insert Into T (Номер, Mt, obj) Values (\"н2\", 0.2, CreatePoint(2, 2))");
  engine.Do("Commit Table T");

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start < input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    std::string_view parts[4];
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
      const size_t bar = std::min(line.find('|', at), line.size());
      parts[i] = at <= line.size() ? line.substr(at, bar - at) : std::string_view();
      at = bar + 1;
    }
    try {
      engine.Do("Insert Into T (Номер, Примечание, Mt, obj) Values (" + Literal(parts[0].substr(0, 20)) + ", " +
                Literal(parts[0]) + ", " + Number(parts[1]) + ", CreatePoint(" + Number(parts[2]) + ", " +
                Number(parts[3]) + "))");
    } catch (const gis::TGisError&) {
      // a text the GIS refuses
    }
  }
  const std::string rows = RowCount(engine, "T");
  bool saved = true;
  try {
    engine.Do("Commit Table T");
  } catch (const gis::TGisError&) {
    saved = false;
  }
  engine.Do("Close All");
  engine.Do("Open Table \"" + tab + "\" As Back");
  if (RowCount(engine, "Back") != (saved ? rows : "2")) Abort("the table on disk lost or gained rows");
  engine.Do("Close All");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("~", 0) == 0) Abort("a file of the save stayed behind");
  }
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return 0;
}
