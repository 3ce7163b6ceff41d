// Fuzz target: a table of the embedded GIS built from the input (texts, numbers and points) is
// saved as a TAB file over an older saved version and opened again. The save may fail with the
// GIS's error, and then the older version must still open with its rows and values; after a save
// the table must open with every row, each number as it was given and each point within half a
// centimetre of it; no file of a save may stay behind. Anything else aborts.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// A row's number and point as the input gives them.
struct TRowValues {
  double mt = 0, x = 0, y = 0;
};

// The number the text starts with; false for none that is finite, which the GIS cannot be given.
bool ReadNumber(std::string_view text, double& value) {
  value = std::strtod(std::string(text).c_str(), nullptr);
  return std::isfinite(value);
}

// A number so close to zero that its literal underflows: the GIS may refuse it as no number.
bool Underflows(double value) { return std::fpclassify(value) == FP_SUBNORMAL; }

// A literal the GIS reads back as `value` exactly.
std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string RowCount(gis::TEngine& engine, const std::string& table) { return engine.Eval("TableInfo(" + table + ", 8)"); }

void Abort(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Half a centimetre, the most a save may move a node, with the rounding of a double as large as
// the coordinate.
bool WithinHalfCentimetre(double kept, double given) {
  return std::fabs(kept - given) <= 0.005 + 1e-9 + std::fabs(given) * 4 * DBL_EPSILON;
}

// Checks every row of the opened table `table` against `rows`, in their order: the number exactly,
// the point within half a centimetre.
void CheckRows(gis::TEngine& engine, const std::string& table, const std::vector<TRowValues>& rows) {
  if (RowCount(engine, table) != std::to_string(rows.size())) Abort("the table on disk lost or gained rows");
  for (size_t n = 0; n < rows.size(); ++n) {
    engine.Do("Fetch Rec " + std::to_string(n + 1) + " From " + table);
    if (engine.EvalValue(table + ".Mt").AsFloat() != rows[n].mt) Abort("a number changed through the save");
    if (engine.Eval("Str$(" + table + ".obj)") != "Point") Abort("a point was lost through the save");
    if (!WithinHalfCentimetre(engine.EvalValue("CentroidX(" + table + ".obj)").AsFloat(), rows[n].x) ||
        !WithinHalfCentimetre(engine.EvalValue("CentroidY(" + table + ".obj)").AsFloat(), rows[n].y)) {
      Abort("a point moved by more than half a centimetre through the save");
    }
  }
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

  const std::vector<TRowValues> older = {{0.1, 1, 1}, {0.2, 2, 2}};
  std::vector<TRowValues> rows = older;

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
    TRowValues row;
    if (!ReadNumber(parts[1], row.mt) || !ReadNumber(parts[2], row.x) || !ReadNumber(parts[3], row.y)) continue;
    try {
      engine.Do("Insert Into T (Номер, Примечание, Mt, obj) Values (" + Literal(parts[0].substr(0, 20)) + ", " +
                Literal(parts[0]) + ", " + Number(row.mt) + ", CreatePoint(" + Number(row.x) + ", " +
                Number(row.y) + "))");
      rows.push_back(row);
    } catch (const gis::TGisError&) {
      if (!Underflows(row.mt) && !Underflows(row.x) && !Underflows(row.y)) Abort("a row of finite numbers was refused");
    }
  }
  if (RowCount(engine, "T") != std::to_string(rows.size())) Abort("an insert lost or added rows");
  bool saved = true;
  try {
    engine.Do("Commit Table T");
  } catch (const gis::TGisError&) {
    saved = false;
  }
  engine.Do("Close All");
  engine.Do("Open Table \"" + tab + "\" As Back");
  CheckRows(engine, "Back", saved ? rows : older);
  engine.Do("Close All");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("~", 0) == 0) Abort("a file of the save stayed behind");
  }
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return 0;
}
