// The boundary plan's sections built through its window on the sample project: a formed parcel of
// two contours and two rings in two coordinate systems, the access entries per contour, the
// outline pictures, the dates, and a cancel that a section notices.
#include <gtest/gtest.h>

#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "_common/files.h"
#include "boundary_plan/plan_dates.h"
#include "boundary_plan/plan_dialog.h"
#include "boundary_plan/plan_sample_fixture.h"
#include "platform/text/datetime.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::boundary_plan {
namespace {

class PlanSectionsTest : public zdtest::TPlanSampleTest {
 protected:
  using Rows = std::vector<std::string>;

  // The rows from the first one starting with `from`, `count` of them, each cut to its first
  // `fields` texts.
  static Rows Slice(const Rows& rows, const std::string& from, size_t count, size_t fields) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(from, 0) == 0; });
    Rows out;
    for (; it != rows.end() && out.size() < count; ++it) {
      size_t cut = 0;
      for (size_t f = 0; f < fields && cut != std::string::npos; ++f) cut = it->find('|', f ? cut + 1 : 0);
      out.push_back(it->substr(0, cut));
    }
    return out;
  }

  // A point of contour "7" (ЗУ2's plot) on its second ring.
  void HolePoint(const std::string& id, const std::string& number, double x, double y) {
    Do("Insert Into Участки_точки (ID_участка, Nпол, ID_точки, Номер_точки, Статус_точки, Mt, Закрепление, "
       "Метод_измерений, X, Y, obj) Values (\"7\", 2, \"" + id + "\", \"" + number +
       "\", \"образ\", 0.1, \"626003000000\", \"Аналитический метод\", " + std::to_string(x) + ", " + std::to_string(y) +
       ", CreatePoint(" + std::to_string(x) + ", " + std::to_string(y) + "))");
  }
  void HoleLink(int n, const std::string& a, const std::string& b, double ax, double ay, double bx, double by) {
    Do("Insert Into Участки_связи (ID_участка, Номер_полигона, Номер_связи, Статус_связи, ID_точки1, ID_точки2, "
       "Прохождение, obj) Values (\"7\", 2, " + std::to_string(n) + ", \"образ\", \"" + a + "\", \"" + b +
       "\", \"по меже\", CreateLine(" + std::to_string(ax) + ", " + std::to_string(ay) + ", " + std::to_string(bx) +
       ", " + std::to_string(by) + "))");
  }
};

TEST_F(PlanSectionsTest, AFormedParcelListsEachContourAndRingClosedPerCoordinateSystem) {
  // ЗУ2's plot gets a hole and moves into a second coordinate system.
  const double x[] = {1345542, 1345548, 1345545};
  const double y[] = {537778, 537778, 537784};
  for (int i = 0; i < 3; ++i) HolePoint("h" + std::to_string(i + 1), "н" + std::to_string(i + 7), x[i], y[i]);
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    HoleLink(i + 1, "h" + std::to_string(i + 1), "h" + std::to_string(j + 1), x[i], y[i], x[j], y[j]);
  }
  Exec("Insert Into CoordSystems (ID, Content, CsZone) Values ('26.2', 'МСК-26 от СК-95, зона 2', 2)");
  Do("Update Участки Set Система_координат = \"26.2\" Where ID_участка = \"7\"");

  ASSERT_TRUE(Build({piNewData}));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
  const Rows rows = DocumentRows();
  // The second system's table: the contour's heading, ring 1 closed, a blank row, ring 2 closed.
  EXPECT_EQ(Slice(rows, "Система координат |МСК-26 от СК-95, зона 2", 14, 3),
            (Rows{"Система координат |МСК-26 от СК-95, зона 2", "Зона №|2", "Обозначение характерных точек границы|X, м|Y, м",
                  "26:05:060402:ЗУ2(2)", "3|537774.84|1345540.04", "н4|537786.79|1345538.88", "н3|537787.97|1345550.83",
                  "н2|537776.02|1345551.99", "3|537774.84|1345540.04", " | | ", "н7|537778.00|1345542.00",
                  "н8|537778.00|1345548.00", "н9|537784.00|1345545.00", "н7|537778.00|1345542.00"}));
  // The first system's table of ЗУ2 holds its first contour only.
  EXPECT_EQ(Slice(rows, "26:05:060402:ЗУ2(1)", 8, 1),
            (Rows{"26:05:060402:ЗУ2(1)", "н5", "7", "8", "1", "н1", "н5",
                  "1. Сведения о характерных точках границы образуемого земельного участка "}));
  // Boundary parts: the rings apart.
  const Rows parts = Slice(rows, "3|н4|", 8, 3);
  EXPECT_EQ(parts, (Rows{"3|н4|12.01", "н4|н3|12.01", "н3|н2|12.01", "н2|3|12.01", " | | ", "н7|н8|6.00",
                         "н8|н9|6.71", "н9|н7|6.71"}));
  // Area and formula per contour, after the whole parcel's.
  EXPECT_EQ(Slice(rows, "(1) 408.66", 2, 1), (Rows{"(1) 408.66 ± 7.08", "(2) 144.17 ± 4.20"}));
  EXPECT_EQ(Slice(rows, "(1) ∆P", 2, 1),
            (Rows{"(1) ∆P = 3.5*Mt*√P = 3.5*0.10*√408.66 = 7.08", "(2) ∆P = 3.5*Mt*√P = 3.5*0.10*√144.17 = 4.20"}));
}

TEST_F(PlanSectionsTest, AContourListsItsOwnAccessThenOneGeneralEntry) {
  Exec("Delete From Объекты_доступа");
  Exec("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Иное) Values "
       "('26:05:060402', 'ЗУ2', 2, 'проезд'), ('26:05:060402', 'ЗУ2', NULL, 'улица'), "
       "('26:05:060402', 'ЗУ2', 0, 'переулок'), ('26:05:060402', 'ЗУ1', NULL, 'улица'), "
       "('26:05:060402', 'ЗУ1', 0, 'переулок')");
  ASSERT_TRUE(Build({piNewData}));
  const Rows rows = DocumentRows();
  const std::string access = "11|Сведения о земельных участках (землях общего пользования), посредством которых обеспечивается доступ|";
  // ЗУ1: of two general entries the first; ЗУ2: contour 1 the first general one, contour 2 its own and the first general.
  EXPECT_EQ(Slice(rows, access + "переулок", 2, 3), (Rows{access + "переулок", "12|Условный номер земельного участка|-"}));
  EXPECT_EQ(Slice(rows, access + "(1) переулок", 3, 3),
            (Rows{access + "(1) переулок", "(2) проезд", "(2) переулок"}));
}

TEST_F(PlanSectionsTest, OutlinesGoTwoToARowPairPaddedToAMultipleOfThreePairs) {
  const struct {
    int windows;
    int pairs;
  } cases[] = {{0, 3}, {1, 3}, {3, 3}, {6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    for (int i = 0; i < c.windows; ++i) OpenPlanWindow("м/п - абрис - т" + std::to_string(i + 1), "Участки");
    opened_.clear();
    ASSERT_TRUE(Build({piAbris}));
    for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
    bool noBody = true;
    reports::TXmlReport doc(GetTempDir() + "report.xml", noBody);
    const xml::TXmlNode table = doc.Body.SelectSingleNode("w:tbl");
    ASSERT_TRUE(table);
    EXPECT_EQ(table.SelectNodes("w:tr").Length(), 1 + 2 * c.pairs);
    EXPECT_EQ(table.SelectNodes(".//w:binData").Length(), c.windows);
    EXPECT_EQ(table.SelectNodes(".//v:shapetype").Length(), c.windows ? 1 : 0) << "the picture definition once";
    Rows labels;
    const xml::TXmlNodeList texts = table.SelectNodes("w:tr[position() mod 2 = 0]/w:tc//w:t");
    for (int i = 0; i < texts.Length(); ++i) labels.push_back(texts.Item(i).Text());
    Rows expected;
    for (int i = 0; i < 2 * c.pairs; ++i) expected.push_back(i < c.windows ? "т" + std::to_string(i + 1) : " ");
    EXPECT_EQ(labels, expected);
    for (int i = 0; i < c.windows; ++i) Do("Close Window FrontWindow()");
  }
}

// The agreement acts of the sample's formed parcels: the owner agrees each contour whole, and the
// neighbour 125 every stretch it shares with a contour, the stretches ending at the new point н5
// where the cut between ЗУ1 and ЗУ2 meets its border included; the owner's lengths are the
// contours' perimeters, each the sum of the contour's boundary parts.
TEST_F(PlanSectionsTest, TheSampleActsListEveryStretchSharedWithTheNeighbour) {
  ASSERT_TRUE(Build({piNewData, piAct}));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
  const Rows rows = DocumentRows();
  // ЗУ1: н1-2 24.81, 2-н2 30.85, н2-н3 12.01, н3-н4 12.01, н4-4 37.27, 4-5 12.84, 5-6 6.45,
  // 6-н5 4.06, н5-н1 32.57; ЗУ2: н5-7 4.14, 7-8 6.50, 8-1 24.21, 1-н1 24.64, н1-н5 32.57 and
  // the plot of four sides of 12.01.
  EXPECT_EQ(Slice(rows, "н1|н1|", 2, 5),
            (Rows{"н1|н1|172.86| |Заказчиков Иван Петрович", "5|н5|10.51|26:05:060402:125|Соседова Анна Юрьевна"}));
  // ЗУ2's owner record holds one border part per contour, a paragraph each.
  EXPECT_EQ(Slice(rows, "н5|3|н5|3|", 2, 8), (Rows{"н5|3|н5|3|92.05|48.03| |Заказчиков Иван Петрович",
                                                   "н5|8|10.64|26:05:060402:125|Соседова Анна Юрьевна|Паспорт "
                                                   "гражданина РФ 07 02 №123452|-"}));
}

TEST_F(PlanSectionsTest, ACancelNoticedByASectionLeavesTheProjectDocumentAlone) {
  zdtest::WriteAll(project_ / "_Межевой план.xml", "earlier");
  CancelAt("Into q_cnt", 1);
  EXPECT_FALSE(Build({piTitle, piNewData, piChangeData, piCadResume}));
  EXPECT_EQ(zdtest::ReadAll(project_ / "_Межевой план.xml"), "earlier");
  const Rows rows = DocumentRows();
  // The title and the parcel in hand went in before the cancel was noticed; nothing after them.
  EXPECT_FALSE(Slice(rows, "Общие сведения о кадастровых работах", 1, 1).empty());
  EXPECT_FALSE(Slice(rows, "26:05:060402:ЗУ1", 1, 1).empty());
  EXPECT_TRUE(Slice(rows, "26:05:060402:ЗУ2", 1, 1).empty());
  EXPECT_TRUE(Slice(rows, "Кадастровый номер земельного участка", 1, 1).empty());
  EXPECT_TRUE(Slice(rows, "Заключение кадастрового инженера", 1, 1).empty());
  EXPECT_NE(engine_.Messages().find("Время создания - "), std::string::npos);
}

TEST(PlanDates, TheMonthIsWrittenByItsRussianGenitiveName) {
  const struct {
    int year, month, day;
    const char* quoted;
    const char* longDate;
  } cases[] = {
      {2024, 3, 5, "\"5\" марта 2024", "05 марта 2024 г."},
      {2023, 12, 31, "\"31\" декабря 2023", "31 декабря 2023 г."},
      {2024, 1, 10, "\"10\" января 2024", "10 января 2024 г."},
  };
  for (const auto& c : cases) {
    const text::TDateTime date = text::EncodeDate(c.year, c.month, c.day);
    EXPECT_EQ(QuotedDayDate(date), c.quoted);
    EXPECT_EQ(LongDate(date), c.longDate);
  }
  EXPECT_THROW(GenitiveMonth(13), std::invalid_argument);
}

}  // namespace
}  // namespace zemdesk::boundary_plan
