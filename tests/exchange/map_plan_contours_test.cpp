// The map-plan's contours: what version "02" adds to the walk it shares with the
// entry-boundaries file (contours numbered in order, numeric ordinates, the checks of a point and
// of the borders), and the differences between versions "01" and "02" as one table.
#include <gtest/gtest.h>

#include <algorithm>

#include "map_plan_fixture.h"

namespace zdtest {
namespace {

int Shown(const std::vector<std::string>& messages, const std::string& fragment) {
  return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                        [&](const std::string& m) { return m.find(fragment) != std::string::npos; }));
}

const std::vector<TObjectPoint> kLine = {
    {1, 5, 20, 7, 0, 0, "692001000000"}, {1, 6, 25, 7, 0, 0, "692001000000"}, {1, 7, 30, 9, 0, 0, "692001000000"}};

constexpr const char* kMissingBorders =
    "Не указано текстовое описание местоположения (описание прохождения границ, расположенных между двумя точками).";

TEST_F(MapPlanTest, ContoursAreNumberedInTheirOrderAndALineIsOpen) {
  AddSquare();
  AddObject("2", "образ", 7, false, kLine, "26");
  AddPassage(3, "5", "6", "по дороге");
  EXPECT_FALSE(RunMapPlan());
  // The line's coordinate system is no code of the register's form.
  EXPECT_EQ(Shown(Messages(), "Неправильный код системы координат \"26\" территороии."), 1);
  const auto doc = MapPlan();
  EXPECT_EQ(Texts(doc, "//" + L("contour") + "/" + L("number_pp")), "1|2");
  EXPECT_EQ(Texts(doc, "//" + L("type_unit")), "01|02");
  EXPECT_EQ(Texts(doc, "//" + L("contour") + "[2]//" + L("ord_nmb")), "1|2|3");
  EXPECT_EQ(Texts(doc, "//" + L("border") + "[3]/*"), "2|1|1|2|по дороге");
  // A line read after the region does not take the object's area away.
  EXPECT_EQ(Count(doc, "//" + L("area") + "/" + L("area_meter")), 1);
}

TEST_F(MapPlanTest, OfAMissingMethodAndAMissingErrorOnlyTheFirstIsShown) {
  std::vector<TObjectPoint> points = kMapPlanSquare;
  points[1].method = "";
  points[2].Mt = 0;
  AddObject("1", "образ", 1, true, points);
  AddPassage(1, "1", "2", "по меже");
  EXPECT_FALSE(RunMapPlan());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Не указан метод определения точки \"2\""});
  // Both are written all the same.
  EXPECT_EQ(Texts(MapPlan(), "//" + L("ordinate") + "[3]/" + L("delta_geopoint")), "0");
}

TEST_F(MapPlanTest, AnEstablishmentWithoutPassagesFailsAChangeWithoutThemDoesNot) {
  AddObject("1", "образ", 1, true, kMapPlanSquare);
  EXPECT_FALSE(RunMapPlan());
  EXPECT_EQ(Messages(), std::vector<std::string>{kMissingBorders});
  // The register takes no empty borders list: the failed check leaves it out.
  EXPECT_EQ(Count(MapPlan(), "//" + L("contours_location") + "/" + L("borders")), 0);

  Exec("Update Титульный_картаплан Set Статус_Объекта = 1");
  EXPECT_TRUE(RunMapPlan()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Count(MapPlan(), "//" + L("changing_subject_boundary") + "/" + L("reg_numb_border")), 1);
  EXPECT_EQ(Count(MapPlan(), "//" + L("contours_location") + "/" + L("borders")), 0);
}

TEST_F(MapPlanTest, AChangeWritesStretchesOnRegisteredPointsAndRefusesARegisteredRing) {
  Exec("Update Титульный_картаплан Set Статус_Объекта = 1");
  // Five points from one registered point to another, and a stretch of two registered points.
  AddObject("1", "измен", 4, false,
            {{1, 11, 5, 7, 5, 7, "692001000000"},
             {1, 12, 5, 9, 0, 0, "692001000000"},
             {1, 13, 6, 10, 0, 0, "692001000000"},
             {1, 14, 7, 10, 0, 0, "692001000000"},
             {1, 15, 9, 10, 9, 10, "692001000000"}});
  AddObject("2", "измен", 5, false, {{1, 21, 1, 1, 1, 1, "692001000000"}, {1, 22, 2, 2, 2, 2, "692001000000"}});
  AddObject("3", "учтен", 6, true, kMapPlanSquare);
  AddPassage(1, "11", "12", "по меже");
  EXPECT_FALSE(RunMapPlan());
  EXPECT_EQ(Shown(Messages(), "Для уточнения части границы контура 6 внесите ее полилинией."), 1);

  const auto doc = MapPlan();
  EXPECT_EQ(Count(doc, "//" + L("contours") + "/" + L("contour")), 2);
  const std::string changed = "//" + L("contour") + "[1]/" + L("change_contour");
  EXPECT_EQ(Texts(doc, changed + "/" + L("number_pp")), "4");
  const std::string element = changed + "//" + L("change_element");
  EXPECT_EQ(Texts(doc, element + "/" + L("type_unit")), "02");
  EXPECT_EQ(Texts(doc, element + "/" + L("ordinates") + "//" + L("ord_nmb")), "2|3|4");
  // The ends at their old positions, x and y crossed.
  EXPECT_EQ(Texts(doc, element + "/" + L("start_ordinate") + "/*[position() <= 3]"), "7|5|1");
  EXPECT_EQ(Texts(doc, element + "/" + L("end_ordinate") + "/*[position() <= 3]"), "10|9|5");
  const std::string removed = "//" + L("contour") + "[2]//" + L("delete_element");
  EXPECT_EQ(Texts(doc, removed + "/*/" + L("ord_nmb")), "1|2");
  EXPECT_EQ(Count(doc, removed + "/" + L("ordinates")), 0);
  EXPECT_EQ(Texts(doc, "//" + L("border") + "/*"), "4|1|1|2|по меже");
}

// A contour or an element without points has no place in the register's file: each version
// leaves it out and fails the export, naming the contour (and the element).
struct TPointless {
  const char* what;
  const char* gis;  // over the square (contour 1) and the line (contour 2)
  std::string message;
  bool lineKeepsElements;  // the line's spatials_elements are still written
  bool v01;  // version 01 fails too (it reads a point without a new position as it stands)
};

const TPointless kPointless[] = {
    {"a contour without any point", "Delete From Объекты_земл_точки Where ID_объекта = \"2\"",
     "Не указаны точки контура 2 объекта землеустройства.", false, true},
    {"an element number without points",
     "Update Объекты_земл_точки Set Nпол = 3 Where ID_объекта = \"2\" and Номер_точки = 7",
     "Не указаны точки элемента 2 контура 2 объекта землеустройства.", true, true},
    {"an element whose points have no new position", "Update Объекты_земл_точки Set Xнов = 0 Where ID_объекта = \"2\"",
     "Не указаны точки элемента 1 контура 2 объекта землеустройства.", false, false},
};

void PrintTo(const TPointless& c, std::ostream* os) { *os << c.what; }

class MapPlanPointless : public MapPlanTest, public ::testing::WithParamInterface<TPointless> {};

TEST_P(MapPlanPointless, IsLeftOutAndFailsTheExport) {
  const TPointless& c = GetParam();
  AddSquare();
  AddObject("2", "образ", 2, false, kLine);
  Do(c.gis);
  const std::string line = "//" + L("contours") + "/" + L("contour") + "[2]/" + L("entity_spatial");
  for (const bool v01 : {false, true}) {
    if (v01 && !c.v01) continue;
    SCOPED_TRACE(v01 ? "version 01" : "version 02");
    const size_t before = Messages().size();
    EXPECT_FALSE(RunMapPlan(v01));
    const std::vector<std::string> all = Messages();
    const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(Shown(shown, c.message), 1) << ::testing::PrintToString(shown);
    const auto doc = MapPlan();
    EXPECT_EQ(Count(doc, line + "/" + L("spatials_elements")), c.lineKeepsElements ? 1 : 0);
    EXPECT_EQ(Count(doc, "//" + L("spatials_elements") + "/" + L("spatial_element") + "[not(" + L("ordinates") + "/" + L("ordinate") + ")]"), 0);
    EXPECT_EQ(Count(doc, "//" + L("spatials_elements") + "[not(" + L("spatial_element") + ")]"), 0);
    // The square is whole.
    EXPECT_EQ(Count(doc, "//" + L("contour") + "[1]//" + L("ordinate")), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MapPlanPointless, ::testing::ValuesIn(kPointless));

// ---- the two versions side by side ----

struct TContourRow {
  const char* id;
  const char* type;
  int number;
  bool region;
  std::vector<TObjectPoint> points;
};

struct TPassageRow {
  const char* first;
  const char* second;
  const char* text;
};

struct TDifference {
  const char* what;
  int state;  // Статус_Объекта
  std::vector<TContourRow> contours;
  std::vector<TPassageRow> passages;
  const char* gis;  // a GIS statement after the contours, or ""
  std::string xpath;
  const char* v01;
  const char* v02;
  bool ok01, ok02;
};

std::vector<TObjectPoint> Silent(std::vector<TObjectPoint> points) {
  for (TObjectPoint& p : points) p.passage = "";
  return points;
}

const std::string kContourNumbers =
    "//*[local-name()='contour' or local-name()='new_contour' or local-name()='change_contour' or "
    "local-name()='delete_contour']/*[local-name()='number_pp' or local-name()='definition']";

const TDifference kDifferences[] = {
    {"points of a ring: a point without a new position",
     0,
     {{"1", "образ", 1, true, kMapPlanSquare}},
     {{"1", "2", "по меже"}},
     "Insert Into Объекты_земл_точки (ID_объекта, Nпол, ID_точки, Номер_точки, Метод_ОК, Xнов, Yнов, Mt) Values "
     "(\"1\", 1, \"1_99\", 99, \"692001000000\", 0, 3, 0.1)",
     "//" + L("ordinate") + "/" + L("num_geopoint"),
     "1|2|3|4|99|1",
     "1|2|3|4|1",
     true,
     true},
    {"closing ordinate of a ring",
     0,
     {{"1", "образ", 1, true, kMapPlanSquare}},
     {{"1", "2", "по меже"}},
     "",
     "//" + L("ordinate") + "/" + L("ord_nmb"),
     "1|2|3|4|5",
     "1|2|3|4|1",
     true,
     true},
    {"source of the borders",
     0,
     {{"1", "образ", 1, true, kMapPlanSquare}},
     {{"2", "3", "по дороге"}},
     "",
     "//" + L("border") + "/*",
     "1|1|1|2|по меже|1|1|3|4|по забору",
     "1|1|2|3|по дороге",
     true,
     true},
    {"an established ring without text of its own",
     0,
     {{"1", "образ", 1, true, Silent(kMapPlanSquare)}},
     {{"1", "2", "по меже"}},
     "",
     "//" + L("border") + "/*",
     "1|1|1|1",
     "1|1|1|2|по меже",
     true,
     true},
    {"no border text at all, establishment",
     0,
     {{"1", "образ", 1, true, Silent(kMapPlanSquare)}},
     {},
     "",
     "//" + L("borders") + "/*/*",
     "1|1|1|1",
     "",
     true,
     false},
    {"no border text at all, change",
     1,
     {{"1", "образ", 1, true, Silent(kMapPlanSquare)}},
     {},
     "",
     "//" + L("borders"),
     "",
     "",
     true,
     true},
    {"changed contours: kinds and numbers",
     1,
     {{"1", "удал", 5, true, kMapPlanSquare}, {"2", "образ", 6, true, Silent(kLine)}},
     {},
     "",
     kContourNumbers,
     "1|2",
     "5|6",
     true,
     true},
    {"tests of an ordinate",
     0,
     {{"1", "образ", 1, true, {{1, 1, 5, 7, 0, 0, "", 0, "по меже"}, {1, 2, 5, 17, 0, 0, "", 0}, {1, 3, 15, 17, 0, 0, "", 0}}}},
     {{"1", "2", "по меже"}},
     "",
     "//" + L("ordinate") + "[1]/" + L("geopoint_opred"),
     "",
     "",
     true,
     false},
};

class MapPlanVersions : public MapPlanTest, public ::testing::WithParamInterface<TDifference> {};

TEST_P(MapPlanVersions, BothWritersOverTheSameObject) {
  const TDifference& d = GetParam();
  Exec("Update Титульный_картаплан Set Статус_Объекта = " + std::to_string(d.state));
  for (const TContourRow& c : d.contours) AddObject(c.id, c.type, c.number, c.region, c.points);
  if (*d.gis) Do(d.gis);
  int nn = 0;
  for (const TPassageRow& p : d.passages) AddPassage(++nn, p.first, p.second, p.text);

  EXPECT_EQ(RunMapPlan(false), d.ok02) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Texts(MapPlan(), d.xpath), d.v02) << "version 02";
  const size_t shown = Messages().size();
  EXPECT_EQ(RunMapPlan(true), d.ok01) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Texts(MapPlan(), d.xpath), d.v01) << "version 01";
  // Version "01" checks nothing on the points and the borders.
  EXPECT_EQ(Messages().size(), shown);
}

INSTANTIATE_TEST_SUITE_P(Table, MapPlanVersions, ::testing::ValuesIn(kDifferences));

}  // namespace
}  // namespace zdtest
