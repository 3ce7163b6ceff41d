// The section of specified parcels: contours, rings and coordinates of an ordinary parcel, the
// adjacent parcels without area data, the single-use groups with their totals, and a cancel in
// the single-use pass.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "_common/progress.h"
#include "boundary_plan/plan_rows.h"
#include "plan_fixture.h"
#include "platform/ui/application.h"

namespace {

using zemdesk::reports::TPointCoordinates;
using zemdesk::reports::TReport;

class SpecifiedParcelsTest : public zdtest::TPlanFixture {};

TEST(PointCoordinatesTest, StaleCoordinatesAreEmptiedByPointParcelAndContour) {
  struct Case {
    const char* point;
    const char* parcel;
    const char* contour;
    const char* shown;  // "both", "refined" or "existing"
  };
  const Case cases[] = {
      {"уточн", "уточн", "учтен", "both"},     {"Образ", "уточн", "учтен", "refined"},
      {"уточн", "образ", "учтен", "refined"},  {"уточн", "уточн", "образ", "refined"},
      {"УДАЛ", "уточн", "учтен", "existing"},  {"уточн", "уточн", "удал", "existing"},
      {"учтен", "уточн", "учтен", "both"},     {"удал", "уточн", "образ", "refined"},
      {"образ", "уточн", "удал", "refined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.point) + "/" + c.parcel + "/" + c.contour);
    TPointCoordinates coordinates{"1.00", "2.00", "3.00", "4.00"};
    zemdesk::reports::EmptyStaleCoordinates(c.point, c.parcel, c.contour, coordinates);
    const std::string shown = std::string(coordinates.x.empty() ? "" : "refined") + (coordinates.xOld.empty() ? "" : "existing");
    EXPECT_EQ(shown, std::string(c.shown) == "both" ? "refinedexisting" : c.shown);
    EXPECT_EQ(coordinates.x.empty(), coordinates.y.empty());
    EXPECT_EQ(coordinates.xOld.empty(), coordinates.yOld.empty());
  }
}

// The rows below the first `heading` rows of `count` tables from `first` on, one after another: the
// contours' tables of one kind read as one list. Each repeats the first one's heading rows.
std::vector<std::string> ContourRows(const std::vector<std::vector<std::string>>& tables, size_t first, size_t count,
                                     size_t heading) {
  std::vector<std::string> rows;
  for (size_t t = first; t < first + count; ++t) {
    EXPECT_EQ(std::vector<std::string>(tables[t].begin(), tables[t].begin() + heading),
              std::vector<std::string>(tables[first].begin(), tables[first].begin() + heading));
    rows.insert(rows.end(), tables[t].begin() + heading, tables[t].end());
  }
  return rows;
}

// Contours "образ" 1, "удал" 2 and "учтен" 3, each with a hole: contour 1's hole is printed after
// a separator, contour 3's hole starts at a removed point and is left out. Each contour's points
// and each titled contour's parts stand in a table of their own.
TEST_F(SpecifiedParcelsTest, ContoursRingsAndCoordinatesOfAnOrdinaryParcel) {
  AddPlanContour("c1", "12", "ЗУ", "уточн", "образ", 1, {Square("c1a", 0, 0, 10, 1), Square("c1b", 2, 2, 2, 21)});
  AddPlanContour("c2", "12", "ЗУ", "уточн", "удал", 2, {Square("c2a", 20, 0, 10, 5)});
  AddPlanContour("c3", "12", "ЗУ", "уточн", "учтен", 3, {Square("c3a", 40, 0, 10, 9), Square("c3b", 42, 2, 2, 31)});
  SetPointStatus("c3b0", "удал");
  SetPointStatus("c1a1", "Образ");
  Do("Update Участки_точки Set Закрепление = \"626003000000\" Where ID_точки = \"c3a0\"");
  Do("Update Участки_точки Set Закрепление = \"999\", Xст = 0 Where ID_точки = \"c3a1\"");
  const int64_t id = AddInfo("12", ", Area_GKN, Min_Area, Max_Area, Note", ", 190, 0, 2500, 'Уточнение'");
  Exec("Insert Into ObjectsRealty (Parcel_ID, Number) Values (" + std::to_string(id) + ", '50:01:0101001:300')");
  Exec(std::string("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Иное) Values ('") +
       zdtest::kQuarter + "', '12', 1, 'улица')");
  Exec(std::string("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Иное) Values ('") +
       zdtest::kQuarter + "', '12', 3, 'проезд')");
  Exec(std::string("Insert Into Объекты_доступа (Квартал, Номер_участка, Иное) Values ('") + zdtest::kQuarter +
       "', '12', 'общее')");

  bool cancelled = true;
  auto doc = Build([&](TReport& r) { r.mpAccurateData1(*qCS, *q, false, true); }, &cancelled);
  ASSERT_FALSE(cancelled);
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 7u);
  ASSERT_GE(tables[1].size(), 6u);
  EXPECT_EQ(tables[1][1], "Система координат: |МСК-50, зона 1");
  const std::vector<std::string> pointRows = ContourRows(tables, 1, 3, 5);
  const std::string cad = std::string(zdtest::kQuarter) + ":12";
  const std::vector<std::string> expected = {
      cad + "(1)",
      // a new contour shows no existing coordinates
      // a coordinate that rounds to 0.00 prints "-"
      "1|-|-|-|-|Геодезический метод|Mt = 0.1|-",
      "2|-|-|10.00|-|Геодезический метод|Mt = 0.1|-",
      "3|-|-|10.00|10.00|Геодезический метод|Mt = 0.1|-",
      "4|-|-|-|10.00|Геодезический метод|Mt = 0.1|-",
      "1|-|-|-|-|Геодезический метод|Mt = 0.1|-",
      " | | | | | | |-",
      "21|-|-|2.00|2.00|Геодезический метод|Mt = 0.1|-",
      "22|-|-|4.00|2.00|Геодезический метод|Mt = 0.1|-",
      "23|-|-|4.00|4.00|Геодезический метод|Mt = 0.1|-",
      "24|-|-|2.00|4.00|Геодезический метод|Mt = 0.1|-",
      "21|-|-|2.00|2.00|Геодезический метод|Mt = 0.1|-",
      cad + "(3)",
      "9|0.50|40.50|-|40.00|Геодезический метод|Mt = 0.1|-",
      "10|10.50|-|10.00|40.00|Геодезический метод|Mt = 0.1|999",
      "11|10.50|50.50|10.00|50.00|Геодезический метод|Mt = 0.1|-",
      "12|0.50|50.50|-|50.00|Геодезический метод|Mt = 0.1|-",
      "9|0.50|40.50|-|40.00|Геодезический метод|Mt = 0.1|-",
      // the hole that starts at a removed point is left out; the separator before it stays
      " | | | | | | |-",
      cad + "(2)",
      // a removed contour shows no refined coordinates
      "5|0.50|20.50|-|-|Геодезический метод|Mt = 0.1|-",
      "6|10.50|20.50|-|-|Геодезический метод|Mt = 0.1|-",
      "7|10.50|30.50|-|-|Геодезический метод|Mt = 0.1|-",
      "8|0.50|30.50|-|-|Геодезический метод|Mt = 0.1|-",
      "5|0.50|20.50|-|-|Геодезический метод|Mt = 0.1|-",
  };
  EXPECT_EQ(pointRows, expected);

  const std::vector<std::string> partRows = ContourRows(tables, 4, 2, 3);
  ASSERT_EQ(partRows.size(), 3u * 10 - 6);
  EXPECT_EQ(partRows[0], cad + "(1)");
  EXPECT_EQ(partRows[1], "1|2|10.00|-");
  EXPECT_EQ(partRows[5], " | | | ");
  EXPECT_EQ(partRows[6], "21|22|2.00|-");
  EXPECT_EQ(partRows[10], cad + "(3)");
  // the removed contour's parts follow those of contour 3 without a heading
  EXPECT_EQ(partRows[20], "5|6|10.00|-");

  const std::vector<std::string>& data = tables[6];
  auto valueOf = [&](const std::string& number) {
    for (const std::string& row : data) {
      if (row.rfind(number + "|", 0) == 0) return row.substr(row.rfind('|') + 1);
    }
    return std::string("<none>");
  };
  // the holes and the removed contour do not count
  EXPECT_EQ(valueOf("1"), "192 ± 5");
  EXPECT_EQ(valueOf("3"), "190");
  EXPECT_EQ(valueOf("4"), "2");
  EXPECT_EQ(valueOf("5"), "-");
  EXPECT_EQ(valueOf("6"), "2500");
  EXPECT_EQ(valueOf("7"), "50:01:0101001:300");
  EXPECT_EQ(valueOf("8"), "(1) улица");
  EXPECT_EQ(valueOf("9"), "Уточнение");
  const std::string all = [&] {
    std::string s;
    for (const std::string& row : data) s += row + "\n";
    return s;
  }();
  EXPECT_NE(all.find("(1) 96.00 ± 3.43\n"), std::string::npos) << all;
  EXPECT_NE(all.find("(3) 96.00 ± 3.43\n"), std::string::npos) << all;
  EXPECT_NE(all.find("(3) проезд\n"), std::string::npos) << all;
  EXPECT_EQ(all.find("(2)"), std::string::npos) << all;
  EXPECT_EQ(all.find("общее"), std::string::npos) << all;
  EXPECT_EQ(doc->Body.SelectNodes(".//w:t[starts-with(., '%')]").Length(), 0);
}

// An adjacent parcel: no area data, one points table per coordinate system in the book's order;
// a contour in no known system is in no table.
TEST_F(SpecifiedParcelsTest, AdjacentParcelHasNoAreaDataAndOneTablePerSystem) {
  AddPlanContour("a2", "40", "ЗУС", "уточн", "учтен", 1, {Square("a2a", 0, 0, 10, 1)}, "2");
  AddPlanContour("a1", "40", "ЗУС", "уточн", "учтен", 2, {Square("a1a", 20, 0, 10, 5)}, "1");
  AddPlanContour("a9", "40", "ЗУС", "уточн", "учтен", 3, {Square("a9a", 40, 0, 10, 9)}, "9");
  AddPlanContour("z1", "12", "ЗУ", "уточн", "учтен", 1, {Square("z1a", 60, 0, 10, 1)});

  auto doc = Build([&](TReport& r) { r.mpAccurateData1(*qCS, *q, true, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 7u);  // the title, a points table per system, the parts of each contour, the data
  EXPECT_EQ(tables[1][1], "Система координат: |МСК-50, зона 1");
  EXPECT_EQ(tables[1][5], std::string(zdtest::kQuarter) + ":40(2)");
  EXPECT_EQ(tables[2][1], "Система координат: |МСК-50 зона 2");
  EXPECT_EQ(tables[2][5], std::string(zdtest::kQuarter) + ":40(1)");
  const std::string data = [&] {
    std::string s;
    for (const std::string& row : tables[6]) s += row + "\n";
    return s;
  }();
  for (const std::string& row : tables[6]) {
    if (row.size() > 2 && std::string("1234569").find(row[0]) != std::string::npos && row[1] == '|') {
      EXPECT_EQ(row.substr(row.rfind('|')), "|-") << row;
    }
  }
  EXPECT_EQ(data.find("\n(1)"), std::string::npos) << data;
  EXPECT_EQ(doc->Body.SelectNodes(".//w:t[starts-with(., '%')]").Length(), 0);
  EXPECT_EQ(doc->Body.SelectNodes(".//w:t[. = '" + std::string(zdtest::kQuarter) + ":12']").Length(), 0);
}

// One group of three members: a specified one listed with its points and area, a registered one
// with its area only, a removed one neither; the group's area and error are the sums of the areas
// and errors listed; realty numbers of both merged.
TEST_F(SpecifiedParcelsTest, SingleUseGroupTotalsAndMembers) {
  AddPlanContour("e1", "20", "ЕЗ", "уточн", "учтен", 1, {Square("e1a", 0, 0, 10, 1)});
  AddPlanContour("e2", "21", "ЕЗ", "учтен", "учтен", 1, {Square("e2a", 20, 0, 20, 5)});
  AddPlanContour("e3", "22", "ЕЗ", "удал", "учтен", 1, {Square("e3a", 50, 0, 10, 9)});
  const std::string group = ", Номер_ЕЗ";
  const std::string number = ", '50:01:0000000:5'";
  const int64_t a = AddInfo("20", group + ", Area_GKN, Min_Area, Max_Area, Note", number + ", 480, 300, 0, 'Первый'");
  const int64_t b = AddInfo("21", group + ", Min_Area, Max_Area, Note", number + ", 0, 900, 'Второй'");
  AddInfo("22", group, number);
  for (const auto& [parcel, realty] : std::vector<std::pair<int64_t, std::string>>{
           {a, "50:01:0101001:101"}, {a, "50:01:0101001:100"}, {b, "50:01:0101001:100"}, {b, "сарай"}}) {
    Exec("Insert Into ObjectsRealty (Parcel_ID, Number) Values (" + std::to_string(parcel) + ", '" + realty + "')");
  }

  auto doc = Build([&](TReport& r) { r.mpAccurateData1(*qCS, *q, false, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(tables[0][0], "Кадастровый номер уточняемого земельного участка|50:01:0000000:5");
  const std::string member = std::string(zdtest::kQuarter) + ":20";
  EXPECT_EQ(tables[1][5], member);
  EXPECT_EQ(tables[1].size(), 5u + 1 + 5);
  EXPECT_EQ(tables[2][3], member);
  std::string data;
  for (const std::string& row : tables[3]) data += row + "\n";
  EXPECT_NE(data.find("1|Площадь земельного участка ± величина погрешности определения площади (P ± ∆P), м²|500 ± 11\n"),
            std::string::npos)
      << data;
  EXPECT_NE(data.find("\n(" + member + ") 100.00 ± 3.50\n"), std::string::npos) << data;
  EXPECT_NE(data.find("\n(" + std::string(zdtest::kQuarter) + ":21) 400.00 ± 7.00\n"), std::string::npos) << data;
  EXPECT_NE(data.find("\n(" + std::string(zdtest::kQuarter) + ":21) ∆P = 3.5*Mt*√P = 3.5*0.10*√400 = 7"),
            std::string::npos)
      << data;
  EXPECT_EQ(data.find(":22)"), std::string::npos) << data;
  EXPECT_NE(data.find("|480\n"), std::string::npos) << data;
  EXPECT_NE(data.find("|20\n"), std::string::npos) << data;
  EXPECT_NE(data.find("(Pmin), м²|-\n"), std::string::npos) << data;
  EXPECT_NE(data.find("(Pmax), м²|900\n"), std::string::npos) << data;
  EXPECT_NE(data.find("|50:01:0101001:100, 50:01:0101001:101\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Иные сведения|Первый\n"), std::string::npos) << data;
  EXPECT_EQ(doc->Body.SelectNodes(".//w:t[starts-with(., '%')]").Length(), 0);
}

// P - Pкад is a difference: a parcel or group smaller than the register says shows a minus.
TEST_F(SpecifiedParcelsTest, TheAreaDifferenceKeepsItsSign) {
  AddPlanContour("z1", "12", "ЗУ", "уточн", "учтен", 1, {Square("z1a", 0, 0, 10, 1)});
  AddInfo("12");
  AddPlanContour("e1", "20", "ЕЗ", "уточн", "учтен", 1, {Square("e1a", 20, 0, 10, 5)});
  AddInfo("20", ", Номер_ЕЗ", ", '50:01:0000000:5'");
  for (const auto& [registry, shown] : std::vector<std::pair<int, std::string>>{{90, "10"}, {110, "-10"}, {100, "0"}}) {
    SCOPED_TRACE(registry);
    Exec("Update Информация_о_участках Set Area_GKN = " + std::to_string(registry));
    auto doc = Build([&](TReport& r) { r.mpAccurateData1(*qCS, *q, false, true); });
    const auto tables = BodyTables(*doc);
    ASSERT_EQ(tables.size(), 8u);
    for (const size_t data : {3u, 7u}) {
      std::string difference = "<none>";
      for (const std::string& row : tables[data]) {
        if (row.rfind("4|", 0) == 0) difference = row.substr(row.rfind('|') + 1);
      }
      EXPECT_EQ(difference, shown) << (data == 3 ? "the group" : "the parcel");
    }
  }
}

// A cancel in the single-use pass ends the section: the ordinary parcels are not written after it.
TEST_F(SpecifiedParcelsTest, CancelInTheSingleUsePassLeavesTheRestUnbuilt) {
  zemdesk::ui::EnsureApplication();
  AddPlanContour("e1", "20", "ЕЗ", "уточн", "учтен", 1, {Square("e1a", 0, 0, 10, 1)});
  AddInfo("20", ", Номер_ЕЗ", ", '50:01:0000000:5'");
  AddPlanContour("z1", "12", "ЗУ", "уточн", "учтен", 1, {Square("z1a", 20, 0, 10, 5)});
  AddPlanContour("n1", "ЗУ1", "ЗУ", "образ", "образ", 1, {Square("n1a", 40, 0, 10, 9)});

  for (const bool act : {false, true}) {
    SCOPED_TRACE(act ? "act" : "specified parcels");
    bool cancelled = false;
    auto doc = Build(
        [&](TReport& r) {
          r.PBHandle = zemdesk::ShowProgressWindow(0, true, "", 0, 1, 0, 1, false);
          QPointer<zemdesk::TfmProgress> form = zemdesk::FindProgress(r.PBHandle);
          ASSERT_TRUE(form);
          form->bbCancel->click();
          if (act) {
            r.mpAct("Иванов И. И.", 0, true);
          } else {
            r.mpAccurateData1(*qCS, *q, false, true);
          }
          zemdesk::CloseProgressWindow(r.PBHandle, "", false);
        },
        &cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(doc->Body.SelectNodes("w:tbl").Length(), 0);
  }
}

}  // namespace
