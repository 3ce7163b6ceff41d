/*
 * Checks the lookups that supply figures and texts for reports: accuracy of areas and points,
 * parcel areas, borders shared with neighbours, runs of linked points and point coordinates. A
 * test that needs tables makes them by running statements straight in the fixture's engine, then
 * calls the lookup through the TMapInfo wrapper over that same engine. Shapes travel through one
 * GIS variable, "o": it has to be declared before the first shape, and each Insert stores whatever
 * was created last. Besides the results, several tests check that the lookup closed its query
 * tables and raised no message box. One test slips a recording object between wrapper and engine
 * to see the order of statements.
 */
#include "reports/report_lookups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::TMapInfo;

std::string Num(double v) { return zemdesk::text::FloatToGeneral(v); }

// The engine's automation object behind one that notes every statement on its way, for tests
// of the order of the steps.
struct TStatementTap {
  // Has to stay the first member: callers hold a pointer to this base, and Self casts it straight
  // back to the whole tap.
  ZdGisAutomation base{&kVtbl};
  // Borrowed, not owned, so the wrapped object must outlive the tap.
  ZdGisAutomation* inner;
  std::vector<std::string> statements;

  explicit TStatementTap(ZdGisAutomation* to) : inner(to) {}
  static TStatementTap& Self(ZdGisAutomation* self) { return *reinterpret_cast<TStatementTap*>(self); }
  // The statement is noted before it is passed on, so one that fails is in the list as well; the
  // inner object's error text and return code go back unchanged.
  static int Do(ZdGisAutomation* self, const char* statement, char** error) {
    Self(self).statements.push_back(statement);
    return Self(self).inner->vtbl->Do(Self(self).inner, statement, error);
  }
  // Expressions are passed through without being noted, so the list holds statements only.
  static int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    return Self(self).inner->vtbl->Eval(Self(self).inner, expression, value, error);
  }
  static int SetCallBack(ZdGisAutomation* self, void* callback, char** error) {
    return Self(self).inner->vtbl->SetCallBack(Self(self).inner, callback, error);
  }
  // The texts handed out come from the inner object, so it must also be the one that frees them.
  static void FreeText(ZdGisAutomation* self, char* text) { Self(self).inner->vtbl->FreeText(Self(self).inner, text); }
  static constexpr ZdGisAutomationVtbl kVtbl{ZD_GIS_AUTOMATION_VERSION, Do, Eval, SetCallBack, FreeText};
};

// The embedded GIS with the project's tables made by statements, and the wrapper over it.
// "Участки" holds parcel :ЗУ1, a 100 x 100 square at the origin, with a far second contour and
// a contour of another status; "Смежные" holds its neighbours: N1 east of it with a point in the
// middle of the shared side, N2 south of it with its first node in the middle of the shared
// side, N3 touching nothing. "Участки_точки" holds the neighbours' points and the points that
// the link table "Связи" runs through.
class ReportLookups : public ::testing::Test {
 protected:
  void SetUp() override { MI = std::make_unique<TMapInfo>(&automation, "/program/"); }

  void Do(const std::string& s) { engine.Do(s); }

  // The plane metre coordinate system makes expected values plain arithmetic: a 30 x 40 rectangle
  // measures 1200. Shapes have to lie within the bounds of 10000 either way.
  void MakeTable(const std::string& name, const std::string& columns) {
    Do("Create Table " + name + " (" + columns + ")");
    Do("Create Map For " + name + " CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
  }

  // Gives the statement for a region of one ring, for example "Create Region Into Variable o 1 4
  // (0,0) (100,0) (100,100) (0,100)". The ring is written as passed, with no closing node added.
  // The caller still has to run the statement.
  static std::string Region(std::initializer_list<std::pair<double, double>> nodes) {
    std::string s = "Create Region Into Variable o 1 " + std::to_string(nodes.size());
    for (const auto& [x, y] : nodes) s += " (" + Num(x) + "," + Num(y) + ")";
    return s;
  }

  // Stores one contour as one row, so a parcel of several contours is several calls with the same
  // number. The contour number is appended to the row's identifier to keep the rows apart: contour
  // 2 of ":ЗУ1" becomes "u:ЗУ12".
  void AddParcel(const std::string& number, const std::string& status, int contour, double declared,
                 std::initializer_list<std::pair<double, double>> nodes) {
    Do(Region(nodes));
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_Контура, Площадь_декл, obj) Values (\"u" +
       number + std::to_string(contour) + "\", \"50:01:0101\", " + TMapInfo::QuotedStr(number) + ", \"ЗУ\", \"" +
       status + "\", \"образ\", " + std::to_string(contour) + ", " + Num(declared) + ", o)");
  }

  // Writes the same position to the X and Y columns and to the point object, so lookups by column
  // and by geometry agree. Only the identifier goes through QuotedStr, because one test passes an
  // identifier with a quote in it; the other texts must be free of quotes.
  void AddPoint(const std::string& id, const std::string& parcel, const std::string& name, int ring, int order,
                double x, double y, const std::string& status = "образ") {
    Do("Create Point Into Variable o (" + Num(x) + ", " + Num(y) + ")");
    Do("Insert Into Участки_точки (ID_точки, ID_Участка, Номер_точки, Nпол, Nпп, Статус_точки, X, Y, obj) Values (" +
       TMapInfo::QuotedStr(id) + ", \"" + parcel + "\", \"" + name + "\", " + std::to_string(ring) + ", " +
       std::to_string(order) + ", \"" + status + "\", " + Num(x) + ", " + Num(y) + ", o)");
  }

  // Declares "o" itself, so a test calls this once and before making shapes of its own; tests that
  // do without it declare the variable themselves.
  void MakeParcels() {
    Do("Dim o As Object");
    MakeTable("Участки",
              "ID_участка Char(20), Квартал Char(20), Номер_участка Char(40), Тип_участка Char(10), "
              "Статус_участка Char(10), Тип_контура Char(10), Номер_Контура SmallInt, Площадь_декл Decimal(12,2)");
    AddParcel(":ЗУ1", "образ", 1, 0, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AddParcel(":ЗУ1", "образ", 2, 0, {{500, 500}, {510, 500}, {510, 510}, {500, 510}});
    // A contour of a later status: the walk stops before it, so N3 beside it is never reported.
    AddParcel(":ЗУ1", "уточн", 3, 0, {{1000, 0}, {1100, 0}, {1100, 100}, {1000, 100}});

    MakeTable("Смежные", "ID_участка Char(20), Номер_участка Char(40)");
    auto neighbour = [&](const std::string& id, std::initializer_list<std::pair<double, double>> nodes) {
      Do(Region(nodes));
      Do("Insert Into Смежные (ID_участка, Номер_участка, obj) Values (\"" + id + "\", \"" + id + "\", o)");
    };
    neighbour("N1", {{100, 0}, {100, 50}, {100, 100}, {200, 100}, {200, 0}});
    neighbour("N2", {{50, 0}, {0, 0}, {0, -50}, {100, -50}, {100, 0}});
    neighbour("N3", {{1100, 0}, {1200, 0}, {1200, 100}, {1100, 100}});

    MakeTable("Участки_точки",
              "ID_точки Char(20), ID_Участка Char(20), Номер_точки Char(20), Nпол SmallInt, Nпп SmallInt, "
              "Статус_точки Char(10), X Float, Y Float");
    // The order number of each point is the position of its node in the neighbour's region. N2 has
    // points at positions 1, 2 and 5 only, since its third and fourth nodes lie away from the
    // parcel.
    AddPoint("a1", "N1", "5", 1, 1, 100, 0);
    AddPoint("a2", "N1", "9", 1, 2, 100, 50);
    AddPoint("a3", "N1", "8", 1, 3, 100, 100);
    AddPoint("a4", "N1", "7", 1, 4, 200, 100);
    AddPoint("a5", "N1", "6", 1, 5, 200, 0);
    AddPoint("b1", "N2", "21", 1, 1, 50, 0);
    AddPoint("b2", "N2", "22", 1, 2, 0, 0);
    AddPoint("b5", "N2", "25", 1, 5, 100, 0);
    AddPoint("c1", "N3", "31", 1, 1, 1100, 0);
    AddPoint("c2", "N3", "32", 1, 2, 1100, 100);
    // Points for the link table: each is named by its own identifier, so the expected runs can be
    // read directly from the links. They all lie at the origin and belong to "L", which is no
    // neighbour's identifier.
    for (const char* id : {"1", "2", "3", "4", "7", "8"}) AddPoint(id, "L", id, 1, 1, 0, 0);
    MI->SetCoordSys("Table", "Участки");
  }

  gis::TEngine engine;
  gis::TAutomation automation{engine};
  // Declared after the engine and its automation object so that it is destroyed before them; it
  // works through a pointer to the latter.
  std::unique_ptr<TMapInfo> MI;
  zdtest::TMessageBoxRecorder boxes;
};

// Kind 0 gives 3.5*Mt*√P: for 0.1 and 1200 that is 12.124, so 12.12 when exact and 12 when whole.
// Kind 1 gives Mt*√P*√((1+K²)/(2K)): 0.1, 1500 and 1.5 make 4.03, and kind 2 doubles it. A whole
// result is at least 1, so 0.08 becomes 1, but a zero area, or a zero K for kinds 1 and 2, gives
// 0. The unknown kind 7 is computed like kind 0.
TEST_F(ReportLookups, AreaAccuracyByKind) {
  const struct {
    int kind;
    double Mt, P, K;
    bool exact;
    double expected;
  } cases[] = {
      {0, 0.1, 400, 0, false, 7},      {0, 0.1, 400, 0, true, 7},      {0, 0.1, 4, 0, false, 1},
      {0, 0.1, 4, 0, true, 0.7},       {0, 0.1, 1200, 0, true, 12.12}, {0, 0.1, 1200, 0, false, 12},
      {1, 0.1, 1500, 1.5, true, 4.03}, {1, 0.1, 1500, 1.5, false, 4},  {2, 0.1, 1500, 1.5, true, 8.06},
      {2, 0.1, 1500, 1.5, false, 8},   {1, 0.1, 1500, 0, false, 0},    {2, 0.1, 1500, 0, true, 0},
      {1, 0.02, 16, 1, false, 1},      {1, 0.02, 16, 1, true, 0.08},   {7, 0.1, 400, 3, false, 7},
      {0, 0.1, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(zemdesk::AreaAccuracy(*MI, static_cast<uint8_t>(c.kind), c.Mt, c.P, c.K, c.exact), c.expected)
        << "kind " << c.kind << " Mt " << c.Mt << " P " << c.P << " K " << c.K << " exact " << c.exact;
  }
}

TEST_F(ReportLookups, AreaAccuracyFormulaTexts) {
  const struct {
    int kind;
    bool withValues, exact;
    double Mt, P, dP, K;
    std::string expected;
  } cases[] = {
      {0, false, false, 0.1, 400, 7, 0, "∆P = 3.5*Mt*√P"},
      {0, true, false, 0.1, 400, 7, 0, "∆P = 3.5*Mt*√P = 3.5*0.10*√400 = 7"},
      {0, true, true, 0.1, 4, 0.7, 0, "∆P = 3.5*Mt*√P = 3.5*0.10*√4 = 0.70"},
      {0, true, true, 0.123, 1500.5, 12, 0, "∆P = 3.5*Mt*√P = 3.5*0.12*√1500.5 = 12.00"},
      {1, true, false, 0.1, 1500, 5, 1.5, "∆P = Mt*√P*√(1+K²)/√2*K = 0.10*√1500*√(1+1.5²)/√2*1.5 = 5"},
      {1, false, false, 0.1, 1500, 5, 1.5, "∆P = Mt*√P*√(1+K²)/√2*K"},
      {2, true, true, 0.1, 1500, 8.06, 1.55, "∆P = 2*Mt*√P*√(1+K²)/√2*K = 2*0.10*√1500*√(1+1.6²)/√2*1.6 = 8.06"},
      {2, false, true, 0.1, 1500, 8.06, 1.5, "∆P = 2*Mt*√P*√(1+K²)/√2*K"},
      {1, true, false, 0.02, 16, 0.4, 1, "∆P = Mt*√P*√(1+K²)/√2*K = 0.02*√16*√(1+1.0²)/√2*1.0 = 0.4"},
      {0, true, false, 0.1, 0, 7, 0, ""},
      {0, true, false, 0, 400, 7, 0, ""},
      {1, true, false, 0.1, 400, 0, 1, ""},
      {3, true, false, 0.1, 400, 7, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zemdesk::AreaAccuracyFormulaText(*MI, static_cast<uint8_t>(c.kind), c.withValues, c.exact, c.Mt, c.P,
                                               c.dP, c.K),
              c.expected)
        << "kind " << c.kind << " P " << c.P << " dP " << c.dP;
  }
}

// Both parts are taken as equal, so each is Mt/√2: 0.10 gives 0.0707, shown as 0.07, and 0.2 gives
// 0.14. Values are appended once, at the end, and only if the text holds the two-part sum. Only
// the first occurrence of that sum is rewritten, and a text with no known formula comes back
// unchanged.
TEST_F(ReportLookups, PointAccuracyFormulaText) {
  const struct {
    const char* formula;
    double Mt;
    std::string expected;
  } cases[] = {
      {"Mt = Vm02+m12", 0.10, "Mt = √m0²+m1² = √0.07²+0.07² = 0.10"},
      {"Mt = Vm02+m12", 0.2, "Mt = √m0²+m1² = √0.14²+0.14² = 0.20"},
      {"Mt = V(M2d+(m2p-d2)/p2)", 0.10, "Mt = √(M²d+(m²p-d²)/p²)"},
      {"Vm02+m12 и V(M2d+(m2p-d2)/p2)", 0.10, "√m0²+m1² и √(M²d+(m²p-d²)/p²) = √0.07²+0.07² = 0.10"},
      {"Vm02+m12, Vm02+m12", 0.10, "√m0²+m1², Vm02+m12 = √0.07²+0.07² = 0.10"},
      {"Mt = 0.10", 0.10, "Mt = 0.10"},
      {"", 0.10, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zemdesk::PointAccuracyFormulaText(*MI, c.formula, c.Mt), c.expected) << c.formula;
  }
}

TEST_F(ReportLookups, ParcelsAreaWithItsMinima) {
  Do("Dim o As Object");
  MakeTable("Участки", "Номер_участка Char(20), Площадь_декл Decimal(12,2)");
  auto add = [&](const char* number, double declared, double w, double h) {
    Do(Region({{0, 0}, {w, 0}, {w, h}, {0, h}}));
    Do(std::string("Insert Into Участки (Номер_участка, Площадь_декл, obj) Values (\"") + number + "\", " +
       Num(declared) + ", o)");
  };
  add("A", 0, 30, 40);      // measured 1200
  add("B", 1200, 10, 10);   // declared 1200 wins over the measured 100
  add("C", 0, 0.2, 0.1);    // 0.02
  add("D", 0, 0.06, 0.05);  // 0.003: nothing once rounded to centimetres

  // All four parcels add up to 1200 + 1200 + 0.02 + 0.003, hence 2400.02, or 2400 when whole. The
  // result never falls below 0.01, or 1 when whole, even for "Z", which matches no row.
  const struct {
    const char* condition;
    bool whole;
    double expected;
  } cases[] = {
      {"", false, 2400.02},
      {"", true, 2400},
      {"Номер_участка = \"A\"", true, 1200},
      {"Номер_участка = \"B\"", false, 1200},
      {"Номер_участка = \"C\"", false, 0.02},
      {"Номер_участка = \"C\"", true, 1},
      {"Номер_участка = \"D\"", false, 0.01},
      {"Номер_участка = \"D\"", true, 1},
      {"Номер_участка = \"Z\"", false, 0.01},
      {"Номер_участка = \"Z\"", true, 1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(zemdesk::ParcelsArea(*MI, "Участки", c.condition, c.whole), c.expected)
        << c.condition << " whole " << c.whole;
  }
  EXPECT_EQ(engine.FindTable("q_sq"), nullptr);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportLookups, ParcelsAreaOfAMissingTableReportsAndGivesTheMinimum) {
  EXPECT_DOUBLE_EQ(zemdesk::ParcelsArea(*MI, "Нет_такой", "", true), 1);
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

TEST_F(ReportLookups, AdjacentBordersTextFindsTheSharedStretches) {
  MakeParcels();
  std::string points, lengths;
  zemdesk::AdjacentBordersText(*MI, "50:01:0101", ":ЗУ1", "Смежные", points, lengths);
  // N1: from 5 over 9 to 8 along the east side; N2: from 25 through its closing node 21 to 22
  // along the south side, counted once.
  EXPECT_EQ(points, "5 - 8, 25 - 22");
  // One length per stretch, in the order of the stretches. N1's is 50 from point 5 to 9 plus 50
  // from 9 to 8; the point in between counts towards the length but is not named.
  EXPECT_EQ(lengths, "100.00,100.00");
  for (const char* q : {"q_smg", "q_pnt_all", "q_pnt", "q_tmp"}) EXPECT_EQ(engine.FindTable(q), nullptr) << q;
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportLookups, AdjacentBordersTextClosesTheBorderPointsBeforeReturningToTheNeighbour) {
  MakeParcels();
  TStatementTap tap(&automation);
  // A second wrapper over the same engine: it sees the tables made through the fixture, while the
  // tap notes only what this wrapper runs.
  TMapInfo tapped(&tap.base, "/program/");
  std::string points, lengths;
  zemdesk::AdjacentBordersText(tapped, "50:01:0101", ":ЗУ1", "Смежные", points, lengths);
  EXPECT_EQ(points, "5 - 8, 25 - 22");

  // Every neighbour row is fetched again by number only after its query of border points is
  // closed, whether that query found points or not.
  int refetches = 0;
  // Evaluated expressions are not in the list, so one that comes between the closing and the fetch
  // does not disturb this check of direct neighbours.
  for (size_t i = 0; i < tap.statements.size(); ++i) {
    if (tap.statements[i].rfind("Fetch Rec ", 0) != 0) continue;
    ++refetches;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(tap.statements[i - 1].rfind("Close Table q_pnt_all", 0), 0u) << tap.statements[i - 1];
  }
  EXPECT_EQ(refetches, 6);  // three neighbours beside each of the two contours of the first status
}

TEST_F(ReportLookups, AdjacentBordersTextByShapeOfTheNeighbour) {
  MakeParcels();
  struct TNode {
    double x, y;
    const char* name;  // the neighbour's point on this node; none when empty
    const char* status;
  };
  const struct {
    std::vector<TNode> ring;
    std::string points, lengths;
  } cases[] = {
      // The ring written with its closing node: the stretch over it is still counted once.
      {{{50, 0, "21", "образ"},
        {0, 0, "22", "уточн"},
        {0, -50, "", ""},
        {100, -50, "", ""},
        {100, 0, "25", "учтен"},
        {50, 0, "", ""}},
       "25 - 22",
       "100.00"},
      // Touching in one corner only.
      {{{-50, 100, "40", "образ"}, {0, 100, "41", "образ"}, {0, 150, "", ""}, {-50, 150, "", ""}}, "41", "0.00"},
      // A deleted point on the shared side cuts the stretch.
      {{{100, 0, "5", "образ"}, {100, 50, "9", "удал"}, {100, 100, "8", "образ"}, {200, 100, "", ""}, {200, 0, "", ""}},
       "5, 8",
       "0.00,0.00"},
  };
  // Each case gets a table and a neighbour identifier of its own, because the points of earlier
  // cases stay in the shared points table.
  int n = 0;
  for (const auto& c : cases) {
    const std::string table = "Один" + std::to_string(++n);
    const std::string id = "E" + std::to_string(n);
    MakeTable(table, "ID_участка Char(20)");
    std::string region = "Create Region Into Variable o 1 " + std::to_string(c.ring.size());
    int order = 0;
    for (const TNode& node : c.ring) {
      region += " (" + Num(node.x) + "," + Num(node.y) + ")";
      // Counts unnamed nodes too, so a point's order still matches its node: in the first case
      // "25" gets 5, not 3.
      ++order;
      if (*node.name) AddPoint(id + node.name, id, node.name, 1, order, node.x, node.y, node.status);
    }
    Do(region);
    Do("Insert Into " + table + " (ID_участка, obj) Values (\"" + id + "\", o)");
    std::string points, lengths;
    zemdesk::AdjacentBordersText(*MI, "50:01:0101", ":ЗУ1", table, points, lengths);
    EXPECT_EQ(points, c.points) << table;
    EXPECT_EQ(lengths, c.lengths) << table;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportLookups, AdjacentBordersTextAppendsToTheCallersTexts) {
  MakeParcels();
  std::string points = "1 - 2", lengths = "5.00";
  zemdesk::AdjacentBordersText(*MI, "50:01:0101", ":ЗУ1", "Смежные", points, lengths);
  EXPECT_EQ(points, "1 - 2, 5 - 8, 25 - 22");
  EXPECT_EQ(lengths, "5.00,100.00,100.00");
}

TEST_F(ReportLookups, AdjacentBordersTextLeavesTheTextsWithoutMatches) {
  MakeParcels();
  MakeTable("Пустая", "ID_участка Char(20)");
  const struct {
    const char* number;
    const char* table;
  } cases[] = {
      {":ЗУ1", "Пустая"},
      {":ЗУ2", "Смежные"},
      // A number from the data cannot widen the statement's condition.
      {"x\" or Номер_участка <> \"", "Смежные"},
  };
  for (const auto& c : cases) {
    std::string points = "1", lengths = "2.00";
    zemdesk::AdjacentBordersText(*MI, "50:01:0101", c.number, c.table, points, lengths);
    EXPECT_EQ(points, "1") << c.number;
    EXPECT_EQ(lengths, "2.00") << c.number;
  }
  // Prints the text of an unexpected box, which a bare check for emptiness would not show.
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;
}

TEST_F(ReportLookups, BorderPointsTextWalksTheLinksInRuns) {
  MakeParcels();
  MakeTable("Связи", "ID_точки1 Char(20), ID_точки2 Char(20)");
  for (const auto& [from, to] : {std::pair{"1", "2"}, {"2", "3"}, {"3", "4"}, {"7", "8"}}) {
    Do(std::string("Insert Into Связи (ID_точки1, ID_точки2) Values (\"") + from + "\", \"" + to + "\")");
  }
  // The number is a row of the link table: the walk begins after that row, wraps round and ends on
  // it, naming each row's first point. The rows start at 1, 2, 3 and 7, so after row 1 come 2, 3,
  // 7 and 1, with neighbours joined into "2-3". Row 4 is the last, so the walk after it begins
  // again at the first row.
  EXPECT_EQ(zemdesk::BorderPointsText(*MI, "Связи", 1), "2-3, 7, 1");
  EXPECT_EQ(zemdesk::BorderPointsText(*MI, "Связи", 4), "1-3, 7");
  EXPECT_EQ(zemdesk::BorderPointsText(*MI, "Связи", 2), "3, 7, 1-2");
  EXPECT_EQ(engine.FindTable("q_get_pnt"), nullptr);
}

TEST_F(ReportLookups, PointFieldByIdQuotesTheIdentifier) {
  MakeParcels();
  AddPoint("z\"1", "L", "42", 1, 1, 0, 0);
  EXPECT_EQ(zemdesk::PointFieldById(*MI, "z\"1", "Номер_точки"), "42");
  EXPECT_EQ(zemdesk::PointFieldById(*MI, "a2", "Номер_точки"), "9");
  // An unknown identifier gives an empty text and, as the check below shows, no message box.
  EXPECT_EQ(zemdesk::PointFieldById(*MI, "нет", "Номер_точки"), "");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportLookups, PointXYFallsBackToTheCentroid) {
  Do("Dim o As Object");
  MakeTable("Т", "X Float, Y Float");
  // The object's position, rounded to two decimals, is used only when both columns are zero; in
  // the second case X is 0 but Y is 5, so the columns stand.
  const struct {
    double x, y, objX, objY, expectedX, expectedY;
  } cases[] = {
      {0, 0, 12.3449, 67.8951, 12.34, 67.9},
      {0, 5, 12.3449, 67.8951, 0, 5},
      {10.5, 20.25, 1, 1, 10.5, 20.25},
  };
  MI->SetCoordSys("Table", "Т");
  for (const auto& c : cases) {
    Do("Create Point Into Variable o (" + Num(c.objX) + ", " + Num(c.objY) + ")");
    Do("Insert Into Т (X, Y, obj) Values (" + Num(c.x) + ", " + Num(c.y) + ", o)");
  }
  MI->Fetch("Т", zemdesk::fdFirst);
  // PointXY reads the table's current row, so this loop has to fetch in step with the order in
  // which the cases were inserted.
  for (const auto& c : cases) {
    double x = -1, y = -1;
    zemdesk::PointXY(*MI, "Т", x, y);
    EXPECT_DOUBLE_EQ(x, c.expectedX);
    EXPECT_DOUBLE_EQ(y, c.expectedY);
    MI->Fetch("Т", zemdesk::fdNext);
  }
}

TEST_F(ReportLookups, AWrapperInItsErrorStateGivesTheQuietResults) {
  MakeParcels();
  // Set only after the tables are made, so that the quiet results come from the error state and
  // not from missing data.
  MI->ErrorState(true, "earlier failure");
  std::string points = "1", lengths = "2.00";
  zemdesk::AdjacentBordersText(*MI, "50:01:0101", ":ЗУ1", "Смежные", points, lengths);
  EXPECT_EQ(points, "1");
  EXPECT_EQ(lengths, "2.00");
  EXPECT_EQ(zemdesk::BorderPointsText(*MI, "Участки_точки", 1), "");
  EXPECT_DOUBLE_EQ(zemdesk::ParcelsArea(*MI, "Участки", "", true), 1);
  EXPECT_DOUBLE_EQ(zemdesk::ParcelsArea(*MI, "Участки", "", false), 0.01);
}

}  // namespace
