// The object's contours as the entry-boundaries writer writes them: full rings of an
// establishment, the change form, and the borders from the passages the points resolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "entry_boundaries_fixture.h"

namespace zdtest {
namespace {

// Corners of a 10 by 10 square: contour part, point number, new coordinates, old coordinates (zero
// here), then the method. The closing point is not listed, yet a ring drawn from these four points
// is written with five ordinates.
const std::vector<TObjectPoint> kSquare = {
    {1, 1, 5, 7, 0, 0, "692001000000"},
    {1, 2, 5, 17, 0, 0, "692001000000"},
    {1, 3, 15, 17, 0, 0, "692001000000"},
    {1, 4, 15, 7, 0, 0, "692001000000"},
};

// True when at least one message contains the fragment, so a test can look for one report without
// fixing the whole list. An empty list gives false.
bool Shows(const std::vector<std::string>& messages, const std::string& fragment) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const std::string& m) { return m.find(fragment) != std::string::npos; });
}

// Follows one closed contour from the stored points to the file and back to the passage table. A
// stored point 5, 7 must come out as x 7.00 and y 5.00. The closing ordinate must carry ordinal 1
// again, not 5.
TEST_F(EntryBoundariesTest, AnEstablishedRingRepeatsItsFirstPointWithOrdinalOneAndSwapsTheAxes) {
  AddObject("1", "образ", 1, true, kSquare);
  // A point without new coordinates is left out and takes no ordinal.
  Do("Insert Into Объекты_земл_точки (ID_объекта, Nпол, ID_точки, Номер_точки, Метод_ОК, Xнов, Yнов, Mt) Values "
     "(\"1\", 1, \"1_99\", 99, \"692001000000\", 0, 3, 0.1)");
  // The passages are given by point numbers, and the writer has to turn them into ordinals. The
  // second one runs along the closing link from 4 back to 1, so its end must resolve to ordinal 1.
  AddPassage(1, "1", "2", "по меже");
  AddPassage(2, "4", "1", "по забору");
  ASSERT_TRUE(Run(ZoneInfo(0))) << ::testing::PrintToString(Messages());

  const auto doc = Saved();
  const std::string ord = "//*[local-name()='contours_location']//*[local-name()='ordinate']";
  // Point 99 has a zero in one coordinate, which is enough to leave it out. Were it counted, a
  // further ordinal would show up here.
  EXPECT_EQ(Texts(doc, ord + "/*[local-name()='ord_nmb']"), "1|2|3|4|1");
  EXPECT_EQ(Texts(doc, ord + "/*[local-name()='num_geopoint']"), "1|2|3|4|1");
  EXPECT_EQ(Texts(doc, ord + "[1]/*[local-name()='x']") + " " + Texts(doc, ord + "[1]/*[local-name()='y']"),
            "7.00 5.00");
  EXPECT_EQ(Texts(doc, "//*[local-name()='type_unit']"), "01");
  // One contour: no number.
  EXPECT_EQ(Count(doc, "//*[local-name()='contour']/*[local-name()='definition']"), 0);
  const std::string border = "//*[local-name()='borders']/*[local-name()='border']";
  EXPECT_EQ(Texts(doc, border + "/*[local-name()='point1']"), "1|4");
  EXPECT_EQ(Texts(doc, border + "/*[local-name()='point2']"), "2|1");
  EXPECT_EQ(Texts(doc, border + "/*[local-name()='definition']"), "по меже|по забору");

  // The export also stores the resolved numbers in the passage rows. Reading them back in Nn order
  // gives contour 1, part 1, points 1 to 2 for the first passage and 4 to 1 for the second.
  zemdesk::db::TQuery q(con_);
  q.SetSQL("Select Ncnt, Npol, Npnt1, Npnt2 From Прохождения Order By Nn");
  q.Open();
  std::string numbers;
  for (q.First(); !q.Eof(); q.Next()) {
    for (int i = 0; i < 4; ++i) numbers += q.Field(i).AsString() + (i < 3 ? "," : ";");
  }
  EXPECT_EQ(numbers, "1,1,1,2;1,1,4,1;");
}

// Covers a parcel of one contour, a parcel of two and a parcel without passages in one export.
// Unlike an object's ring, a parcel's ring gives its repeated first point the next ordinal, so
// four corners end with 5.
TEST_F(EntryBoundariesTest, AParcelRingTakesTheNextOrdinalAndItsBordersCountEveryLink) {
  // Links 2 and 4 carry no passage and still take their ordinals.
  AddParcel({"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ",
             {{"н7", 5, 7}, {"н8", 5, 17}, {"9", 15, 17}, {"н10", 15, 7}}, {"по меже", "", "по дороге"}});
  // Two contours, the first without passages: the borders the first leaves empty are made again.
  AddParcel({"26:05:060402", "ЗУ2", "ЗУ", "образ", "образ", Square(100, 100, 10)});
  // The same number with contour 2 extends the parcel added just before, which is why four calls
  // give three forming parcels. The empty first passage puts the text on link 2.
  AddParcel({"26:05:060402", "ЗУ2", "ЗУ", "образ", "образ", Square(200, 200, 10), {"", "по ручью"}, 2});
  // No passage at all: no borders. Without a quarter the parcel goes by its bare number.
  AddParcel({"", "ЗУ3", "ЗУ", "образ", "образ", Square(300, 300, 10)});
  ASSERT_TRUE(Run(Info(17, 0))) << ::testing::PrintToString(Messages());

  const auto doc = Saved();
  // XPath positions start at 1 and follow the order in which the parcels are written, so
  // location(2) is the parcel of two contours.
  const auto location = [](int parcel) {
    return "//*[local-name()='forming_parcel'][" + std::to_string(parcel) + "]/*[local-name()='zu_contours_location']";
  };
  EXPECT_EQ(Texts(doc, "//*[local-name()='forming_parcel']/*[local-name()='nominal_number']"),
            "26:05:060402:ЗУ1|26:05:060402:ЗУ2|ЗУ3");
  EXPECT_EQ(Texts(doc, "//*[local-name()='forming_parcel']/*[local-name()='subtype']"), "01|05|01");
  // Only the contours of a parcel of several carry their number and area.
  EXPECT_EQ(Count(doc, location(1) + "//*[local-name()='area']"), 0);
  // Each square has a side of 10, hence 100.00 for both contours.
  EXPECT_EQ(Texts(doc, location(2) + "/*/*/*[local-name()='area']/*[local-name()='value']"), "100.00|100.00");
  const std::string ord = location(1) + "//*[local-name()='ordinate']";
  EXPECT_EQ(Texts(doc, ord + "/*[local-name()='ord_nmb']"), "1|2|3|4|5");
  // The letter before a new point's number is dropped: "н7" becomes 7, while "9" stays as it is.
  // The last 7 is the first point repeated.
  EXPECT_EQ(Texts(doc, ord + "/*[local-name()='num_geopoint']"), "7|8|9|10|7");
  EXPECT_EQ(Texts(doc, ord + "[1]/*[local-name()='x']") + " " + Texts(doc, ord + "[1]/*[local-name()='y']"),
            "7.00 5.00");
  const std::string border = "/*[local-name()='borders']/*[local-name()='border']";
  // Link n joins ordinals n and n + 1. The texts sit on links 1 and 3, giving 1 to 2 and 3 to 4;
  // skipping the empty link 2 in the count would turn the second border into 2 to 3.
  EXPECT_EQ(Texts(doc, location(1) + border + "/*[local-name()='point1']"), "1|3");
  EXPECT_EQ(Texts(doc, location(1) + border + "/*[local-name()='point2']"), "2|4");
  EXPECT_EQ(Texts(doc, location(1) + border + "/*[local-name()='definition']"), "по меже|по дороге");

  EXPECT_EQ(Texts(doc, location(2) + "/*[local-name()='contours']/*/*[local-name()='definition']"), "1|2");
  // Taken in order, the children of the single border end with points 2 and 3 and the text: link 2
  // of the second contour.
  EXPECT_EQ(Texts(doc, location(2) + border + "/*"), "2|1|2|3|по ручью");
  // The borders must be the second child, after the contours, and occur once although both
  // contours pass through the code that makes them.
  EXPECT_EQ(Count(doc, location(2) + "/*[2][local-name()='borders']"), 1);
  EXPECT_EQ(Count(doc, location(3) + "/*"), 1);
  EXPECT_EQ(Count(doc, location(3) + "/*[local-name()='contours']"), 1);
}

// A parcel contour the register would get without points: left out, and the export fails
// naming the parcel.
TEST_F(EntryBoundariesTest, AParcelContourWithoutPointsIsLeftOutAndFailsTheExport) {
  // The order of these calls matters: the statements below find the second parcel as u102 and the
  // third as u103.
  AddParcel({"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(100, 100, 10)});
  AddParcel({"26:05:060402", "ЗУ2", "ЗУ", "образ", "образ", Square(200, 200, 10)});
  AddParcel({"26:05:060402", "ЗУ3", "ЗУ", "образ", "образ", Square(300, 300, 10)});
  // ЗУ2 lost its points; ЗУ3 has none of the statuses a boundary is written from.
  Do("Delete From Участки_точки Where ID_участка = \"u102\"");
  // Here the point rows stay in the table and just their status changes, so the contour must come
  // out empty by the status filter and not for lack of rows.
  Do("Update Участки_точки Set Статус_точки = \"проект\" Where ID_участка = \"u103\"");
  EXPECT_FALSE(Run(Info(17, 0)));
  for (const char* parcel : {"ЗУ2", "ЗУ3"}) {
    EXPECT_TRUE(Shows(Messages(), std::string("Не указаны точки контура земельного участка \"26:05:060402:") + parcel +
                                      "\"."))
        << parcel << " " << ::testing::PrintToString(Messages());
  }
  EXPECT_FALSE(Shows(Messages(), "ЗУ1\"."));
  // The file is read although the export has failed: the faulty contours are left out, but the
  // rest is still saved.
  const auto doc = Saved();
  const auto elements = [&](int parcel) {
    return Count(doc, "//*[local-name()='forming_parcel'][" + std::to_string(parcel) +
                          "]//*[local-name()='spatials_elements']/*[local-name()='spatial_element']");
  };
  EXPECT_EQ(elements(1), 1);
  EXPECT_EQ(elements(2), 0);
  EXPECT_EQ(elements(3), 0);
  // Leaving a contour out must not leave its empty containers behind, so no element of either name
  // may be without children.
  EXPECT_EQ(Count(doc, "//*[local-name()='spatials_elements'][not(*)]"), 0);
  EXPECT_EQ(Count(doc, "//*[local-name()='ordinates'][not(*)]"), 0);
}

// The square has points 1 to 4, so 7, 8 and 9 resolve to nothing. A border needs both ends;
// passages 2, 3 and 4 lack one or both, and each gets its own message while passage 1 is still
// written.
TEST_F(EntryBoundariesTest, APassageWhosePointsWereNotWrittenIsLeftOutAndFailsTheExport) {
  AddObject("1", "образ", 1, true, kSquare);
  AddPassage(1, "1", "2", "по меже");
  AddPassage(2, "7", "8", "по дороге");
  // Half resolved, either way round: one end on the contour is not a border.
  AddPassage(3, "2", "8", "по оврагу");
  AddPassage(4, "9", "3", "по ручью");
  EXPECT_FALSE(Run(ZoneInfo(0)));

  for (const char* ends : {"7 - 8", "2 - 8", "9 - 3"}) {
    EXPECT_TRUE(Shows(Messages(), std::string("Точки прохождения ") + ends + " не найдены в контурах объекта."))
        << ends << " " << ::testing::PrintToString(Messages());
  }
  const auto doc = Saved();
  EXPECT_EQ(Texts(doc, "//*[local-name()='border']/*[local-name()='definition']"), "по меже");
  // The numbers of an earlier export are gone.
  zemdesk::db::TQuery q(con_);
  // Joined into one column so that a single comparison covers the contour and both points. A
  // passage that was not resolved must hold zeros.
  q.SetSQL("Select Ncnt || ',' || Npnt1 || ',' || Npnt2 From Прохождения Where Nn = 2");
  q.Open();
  EXPECT_EQ(q.Field(0).AsString(), "0,0,0");
}

// Three objects take the three paths of the change form: a stretch with new inner points, a
// stretch to delete and a whole contour to delete. Their third arguments 3, 4 and 5 come back as
// the contour numbers.
TEST_F(EntryBoundariesTest, AChangeWritesNewChangedAndDeletedContoursWithTheirStretches) {
  // A line of five points: its inner points new, its ends on registered points.
  AddObject("1", "измен", 3, false,
            {{1, 21, 0, 0, 100, 200, "692001000000"},
             {1, 22, 110, 210, 0, 0, "692001000000"},
             {1, 23, 120, 220, 0, 0, "692001000000"},
             {1, 24, 130, 230, 0, 0, "692001000000"},
             {1, 25, 0, 0, 140, 240, "692001000000"}});
  // A line of two points: a stretch to delete; its end lies on no registered point.
  AddObject("2", "измен", 4, false, {{1, 31, 0, 0, 300, 400, "692001000000"}, {1, 32, 0, 0, 0, 0, ""}});
  AddObject("3", "удал", 5, true, {{1, 41, 0, 0, 1, 1, ""}, {1, 42, 0, 0, 1, 2, ""}, {1, 43, 0, 0, 2, 2, ""}});
  // Old points only have no new coordinates: give them some so that they are read.
  Do("Update Объекты_земл_точки Set Xнов = Xст, Yнов = Yст Where Xнов = 0");
  // Must run after the copy above. By then point 32 alone still has a zero, because its old
  // coordinates are zero too; run first, this would put 1, 1 on every point that has just old
  // coordinates.
  Do("Update Объекты_земл_точки Set Xнов = 1, Yнов = 1 Where Xнов = 0");
  AddPassage(1, "22", "23", "по оврагу");
  ASSERT_TRUE(Run(ZoneInfo(1))) << ::testing::PrintToString(Messages());

  const auto doc = Saved();
  const std::string contour = "//*[local-name()='contours_location']/*[local-name()='contours']/*";
  EXPECT_EQ(Texts(doc, contour + "/*/*[local-name()='number_pp']"), "3|4|5");
  EXPECT_EQ(Count(doc, contour + "/*[local-name()='delete_contour']"), 1);
  const std::string change = "//*[local-name()='change_element']";
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='type_unit']"), "02");
  // Ordinals run along the whole line of five points: the ends take 1 and 5 in elements of their
  // own, and the new inner points keep 2 to 4.
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='ordinates']/*/*[local-name()='ord_nmb']"), "2|3|4");
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='start_ordinate']/*[local-name()='ord_nmb']"), "1");
  // The ends come from the registered points with the axes swapped: 100, 200 gives x 200.00 at the
  // start, and 140, 240 gives y 140.00 at the end.
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='start_ordinate']/*[local-name()='x']"), "200.00");
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='end_ordinate']/*[local-name()='ord_nmb']"), "5");
  EXPECT_EQ(Texts(doc, change + "/*[local-name()='end_ordinate']/*[local-name()='y']"), "140.00");
  const std::string removal = "//*[local-name()='delete_element']";
  // A line of two points has just its ends, so there are no inner ordinates to write.
  EXPECT_EQ(Texts(doc, removal + "/*/*[local-name()='ord_nmb']"), "1|2");
  EXPECT_EQ(Count(doc, removal + "/*[local-name()='ordinates']"), 0);
  EXPECT_EQ(Texts(doc, "//*[local-name()='border']/*[local-name()='new_definition']"), "по оврагу");
  EXPECT_EQ(Count(doc, "//*[local-name()='border']/*[local-name()='definition']"), 0);
  // The end without old coordinates is only reported.
  EXPECT_TRUE(Shows(Messages(), "Конечная точка уточняемой части границы контура 4 не расположена"));
}

// A closed contour marked as registered has no place in the change form. The message names it by
// its contour number, 7, and nothing is written under the contours.
TEST_F(EntryBoundariesTest, ARegisteredRingInAChangeIsNotWrittenAndFailsTheExport) {
  AddObject("1", "учтен", 7, true, kSquare);
  EXPECT_FALSE(Run(ZoneInfo(1)));
  EXPECT_TRUE(Shows(Messages(), "Для уточнения части границы контура 7 внесите ее полилинией."));
  EXPECT_EQ(Count(Saved(), "//*[local-name()='contours']/*"), 0);
}

// Points without a method of determination.
const std::vector<TObjectPoint> kSquareWithoutMethods = {
    {1, 1, 5, 7, 0, 0, ""}, {1, 2, 5, 17, 0, 0, ""}, {1, 3, 15, 17, 0, 0, ""}, {1, 4, 15, 7, 0, 0, ""}};

// All four points lack a method, but the report stops at the first one. Comparing the whole list
// catches a repeated message, which a search for a fragment would miss.
TEST_F(EntryBoundariesTest, PointsWithoutAMethodAreReportedOnce) {
  AddObject("1", "образ", 1, true, kSquareWithoutMethods);
  EXPECT_FALSE(Run(ZoneInfo(0)));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Не указан метод определения точки \"1\""});
}

TEST_F(EntryBoundariesTest, AnEarlierFailureLeavesPointsWithoutAMethodUnreportedAndTheFileListed) {
  AddObject("1", "образ", 1, true, kSquareWithoutMethods);
  // The values are SQL expressions, so a text carries its own quotes inside the string.
  EXPECT_FALSE(Run(Info(6, 0, {{"RegionRF", "'2605'"}})));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Неправильный номер кадастрового района: \"2605\"."});
  // Four corners and the repeated first point: the ordinates are written in full even though the
  // district number was already wrong. The file is also handed on in signFiles_ despite the
  // failure.
  EXPECT_EQ(Count(Saved(), "//*[local-name()='geopoint_opred']"), 5);
  EXPECT_EQ(signFiles_, std::vector<std::string>{XmlPath()});
}

// An unknown type stops the export before anything is saved, unlike the failures above, which
// still leave a file and list it.
TEST_F(EntryBoundariesTest, ABoundaryTypeOutsideTheBookWritesNoFile) {
  EXPECT_FALSE(Run("Select 999 as BoundaryType, 0 as BoundaryState"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Указан неправильный тип объекта."});
  EXPECT_FALSE(std::filesystem::exists(XmlPath()));
  EXPECT_TRUE(signFiles_.empty());
}

// State 2 is not an error: the export succeeds without a message being required, the contours are
// not written under a kind, and the file is still listed.
TEST_F(EntryBoundariesTest, AStateOtherThanEstablishmentOrChangeLeavesTheKindEmpty) {
  AddObject("1", "образ", 1, true, kSquare);
  EXPECT_TRUE(Run(ZoneInfo(2)));
  const auto doc = Saved();
  EXPECT_EQ(Count(doc, "//*[local-name()='zones_and_territories']/*"), 0);
  EXPECT_EQ(signFiles_, std::vector<std::string>{XmlPath()});
}

}  // namespace
}  // namespace zdtest
