// Session statements: Set ..., Print, Run Menu Command.
#include "engine/coordsys.h"
#include "engine/statements.h"
#include "engine/styles.h"
#include "engine/units.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Carries out statements that act on the session, reading them token by token from t. DoSet takes
// the word after Set and either stores the setting itself or hands over to a helper; the values
// end up in engine.Settings(), where later statements such as Create Map find them. Some interface
// settings, and menu commands, are appended to engine.RecordedCommands() instead. Reading a value
// moves the cursor, so the clauses must be parsed in the order they are written.
void SetCoordSys(TEngine& engine, TTokens& t) {
  if (t.Accept("TABLE")) {
    const TTable& table = engine.Table(NameOrText(engine, t));
    ExpectEnd(t);
    if (table.CoordSys().empty()) throw TGisError("Table " + table.Name() + " is not mappable.");
    engine.Settings().coordSys = table.CoordSys();
    return;
  }
  if (t.Is("WINDOW") || t.Is("LAYOUT")) throw TGisError("There is no such window.");
  if (!t.Is("EARTH") && !t.Is("NONEARTH")) throw TGisError("Found [" + t.Peek().text + "] while searching for [Earth], [NonEarth] or [Table]");
  // The whole rest of the statement is one clause; the loop below then moves the cursor to the end
  // of the statement.
  engine.Settings().coordSys = NormalizeCoordSys(t.Rest());
  while (!t.AtEnd()) t.Next();
}

void SetStyle(TEngine& engine, TTokens& t) {
  const std::string kind = t.Next().upper;
  const TValue v = EvalIn(engine, t);
  ExpectEnd(t);
  // Checked before anything is stored, so a Brush clause given to Set Style Pen leaves the current
  // pen as it was.
  if (StyleKind(v.AsString()) != kind) throw TGisError("Set Style " + kind + ": the value is no " + kind + " clause");
  TSessionSettings& s = engine.Settings();
  if (kind == "PEN") s.pen = v.AsString();
  else if (kind == "BRUSH") s.brush = v.AsString();
  else if (kind == "SYMBOL") s.symbol = v.AsString();
  else if (kind == "FONT") s.font = v.AsString();
}

std::string UnitsValue(TEngine& engine, TTokens& t) {
  t.Expect("UNITS");
  const std::string units = EvalIn(engine, t).AsString();
  ExpectEnd(t);
  return units;
}

}  // namespace

void DoSet(TEngine& engine, TTokens& t) {
  const std::string what = t.Next().upper;
  TSessionSettings& s = engine.Settings();
  if (what == "COORDSYS") return SetCoordSys(engine, t);
  if (what == "DISTANCE") {
    s.distanceUnits = UnitsValue(engine, t);
    DistanceUnitFactor(s.distanceUnits);
    return;
  }
  if (what == "AREA") {
    s.areaUnits = UnitsValue(engine, t);
    AreaUnitFactor(s.areaUnits);
    return;
  }
  if (what == "PAPER") {
    s.paperUnits = UnitsValue(engine, t);
    DistanceUnitFactor(s.paperUnits);
    return;
  }
  if (what == "PROGRESSBARS") {
    if (t.Accept("OFF")) s.progressBars = false;
    else if (t.Accept("ON")) s.progressBars = true;
    else throw TGisError("Found [" + t.Peek().text + "] while searching for [On] or [Off]");
    return ExpectEnd(t);
  }
  if (what == "STYLE") return SetStyle(engine, t);
  // Settings of the user interface that change nothing in tables: taken and kept for hosts.
  if (what == "EVENT" || what == "FORMAT" || what == "APPLICATION" || what == "NEXT" || what == "DATE") {
    // The complete statement is recorded as written, and its remaining tokens are skipped without
    // being checked.
    engine.RecordedCommands().push_back(std::string(t.Text()));
    while (!t.AtEnd()) t.Next();
    return;
  }
  if (what == "MAP") return DoSetMap(engine, t);
  if (what == "WINDOW") return DoSetWindow(engine, t);
  if (what == "LAYOUT") throw TGisError("There is no such window.");
  throw TGisError("Unrecognized command: Set " + what + ".");
}

void DoPrint(TEngine& engine, TTokens& t) {
  const TValue v = EvalIn(engine, t);
  ExpectEnd(t);
  engine.Print(v.AsString());
}

void DoRunMenuCommand(TEngine& engine, TTokens& t) {
  t.Expect("COMMAND");
  const bool byId = t.Accept("ID");
  const int64_t n = EvalIn(engine, t).AsInteger();
  ExpectEnd(t);
  // 304 clears the selection; the others work on windows and dialogs and are only recorded.
  constexpr int64_t kUnselectAll = 304;
  // Only the plain form clears the selection: "Run Menu Command ID 304" is just recorded.
  if (!byId && n == kUnselectAll) engine.SetSelection("");
  // The evaluated number is recorded, not the source text, so 300 + 4 is kept as "Run Menu Command
  // 304".
  engine.RecordedCommands().push_back(std::string("Run Menu Command ") + (byId ? "ID " : "") + std::to_string(n));
}

}  // namespace gis
