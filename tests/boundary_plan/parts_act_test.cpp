// The sections of the parts of parcels and of the act of agreement.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "boundary_plan/act.h"
#include "plan_fixture.h"
#include "platform/xml/xml_document.h"

namespace {

using zemdesk::reports::TReport;

class PlanPartsActTest : public zdtest::TPlanFixture {
 protected:
  std::string Cad(const std::string& number) const { return std::string(zdtest::kQuarter) + ":" + number; }

  // Registered parcels of one contour, 10 m squares at (x, y), their points numbered from `first`.
  void AddRegistered(const std::vector<std::tuple<std::string, double, double, int>>& parcels) {
    for (const auto& [number, x, y, first] : parcels) {
      AddPlanContour("g" + number, number, "ЗУ", "учтен", "учтен", 1, {Square("g" + number, x, y, 10, first)});
    }
  }
};

// Parts 12/1 (new, one contour, a realty object and an encumbrance on it) and 12/2 (specified,
// two contours): one list, a six-cell points table and an eight-cell one for each contour of 12/2
// under the same heading rows, every ring closed.
TEST_F(PlanPartsActTest, PartsListAndPointTables) {
  AddPlanContour("p", "12", "ЗУ", "уточн", "учтен", 1, {Square("pa", 0, 0, 40, 1)});
  AddPlanContour("p1", "12/1", "ЧУ", "образ", "образ", 1, {Square("p1a", 2, 2, 8, 11)});
  AddPlanContour("p2", "12/2", "ЧУ", "уточн", "учтен", 1, {Square("p2a", 20, 2, 5, 21)});
  AddPlanContour("p3", "12/2", "ЧУ", "уточн", "учтен", 2, {Square("p3a", 20, 20, 5, 31)});
  Exec("Insert Into Encumbrances (Content) Values ('Сервитут')");
  AddInfo("12/1", ", SubParcel_Realty, Encumbrance_ID", ", 1, (Select Max(ID) From Encumbrances)");
  AddInfo("12/2", ", SubParcel_Realty", ", 1");

  auto doc = Build([&](TReport& r) { r.mpPartsData(*qCS, *q, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 6u);
  EXPECT_EQ(tables[0][0], "Кадастровый номер земельного участка, части которого приведены|" + Cad("12"));
  const std::vector<std::string> newPart(tables[1].begin() + 4, tables[1].end());
  EXPECT_EQ(newPart, (std::vector<std::string>{"11|2.00|2.00|Геодезический метод|Mt = 0.1|-",
                                               "12|10.00|2.00|Геодезический метод|Mt = 0.1|-",
                                               "13|10.00|10.00|Геодезический метод|Mt = 0.1|-",
                                               "14|2.00|10.00|Геодезический метод|Mt = 0.1|-",
                                               "11|2.00|2.00|Геодезический метод|Mt = 0.1|-"}));
  EXPECT_EQ(tables[1][0].find(Cad("12/1")) != std::string::npos, true) << tables[1][0];
  const std::vector<std::string>& first = tables[3];
  const std::vector<std::string>& second = tables[4];
  ASSERT_EQ(first.size(), 5u + 6);
  ASSERT_EQ(second.size(), 5u + 6);
  EXPECT_EQ(first[5], Cad("12/2") + "(1)");
  EXPECT_EQ(first[6], "21|2.50|20.50|2.00|20.00|Геодезический метод|Mt = 0.1|-");
  EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 5),
            std::vector<std::string>(first.begin(), first.begin() + 5));
  EXPECT_EQ(second[5], Cad("12/2") + "(2)");
  EXPECT_EQ(second[6], "31|20.50|20.50|20.00|20.00|Геодезический метод|Mt = 0.1|-");
  const std::vector<std::string> list(tables[5].begin() + 3, tables[5].end());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].substr(0, list[0].find('|', list[0].find('|') + 1)), "1|" + Cad("12/1"));
  EXPECT_EQ(list[0].substr(list[0].rfind('|') + 1), "Сервитут; Часть земельного участка занята объектом недвижимости");
  EXPECT_EQ(list[1].substr(0, list[1].find('|', list[1].find('|') + 1)), "2|" + Cad("12/2"));
  EXPECT_EQ(list[1].substr(list[1].rfind('|') + 1), "Часть земельного участка занята объектом недвижимости");
  EXPECT_EQ(list[2].substr(0, list[2].find("|∆")), " |(1)|25");
  EXPECT_EQ(list[3].substr(0, list[3].find("|∆")), " |(2)|25");
  EXPECT_EQ(doc->Body.SelectNodes(".//w:t[starts-with(., '%')]").Length(), 0);
}

TEST_F(PlanPartsActTest, NoPartsAppendsNothing) {
  AddPlanContour("p", "12", "ЗУ", "уточн", "учтен", 1, {Square("pa", 0, 0, 40, 1)});
  auto doc = Build([&](TReport& r) { r.mpPartsData(*qCS, *q, true); });
  EXPECT_EQ(doc->Body.SelectNodes("w:tbl").Length(), 0);
}

// A project of parts only: the parcel is the register's that holds them.
TEST_F(PlanPartsActTest, PartsOfARegisterParcel) {
  AddRegisterContour(zdtest::kQuarter, "12", 1, 1600, "", -1, -1, 41, 41);
  AddPlanContour("p1", "12/1", "ЧУ", "образ", "образ", 1, {Square("p1a", 2, 2, 8, 11)});
  auto doc = Build([&](TReport& r) { r.mpPartsData(*qCS, *q, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 5u);
  EXPECT_EQ(tables[0][0], "Кадастровый номер земельного участка, части которого приведены|" + Cad("12"));
  EXPECT_EQ(tables[1][0], "1. Сведения о характерных точках границы части (частей) земельного участка |" + Cad("12/1"));
  // the specified parts' model table stays with "-" in its placeholders
  EXPECT_EQ(tables[3][0], "1. Сведения о характерных точках границы уточняемой части земельного участка |-");
  EXPECT_EQ(tables[4].size(), 4u);
}

// Single-use land does not hide the other parcels' parts, and its parts are listed once however
// many of its members the plan holds.
TEST_F(PlanPartsActTest, PartsOfSingleUseLandAndOfEveryOtherParcel) {
  AddPlanContour("e1", "20", "ЕЗ", "уточн", "учтен", 1, {Square("e1a", 0, 0, 10, 1)});
  AddPlanContour("e2", "21", "ЕЗ", "учтен", "учтен", 1, {Square("e2a", 20, 0, 10, 5)});
  for (const char* member : {"20", "21"}) AddInfo(member, ", Номер_ЕЗ", ", '" + Cad("5") + "'");
  AddPlanContour("e3", "5/1", "ЧУ", "образ", "образ", 1, {Square("e3a", 2, 2, 4, 11)});
  AddPlanContour("z1", "12", "ЗУ", "уточн", "учтен", 1, {Square("z1a", 40, 0, 10, 21)});
  AddPlanContour("z2", "12/1", "ЧУ", "уточн", "учтен", 1, {Square("z2a", 42, 2, 4, 31)});
  AddPlanContour("n1", "ЗУ1", "ЗУ", "образ", "образ", 1, {Square("n1a", 60, 0, 10, 41)});
  AddPlanContour("n2", "ЗУ1/1", "ЧУ", "образ", "образ", 1, {Square("n2a", 62, 2, 4, 51)});

  auto doc = Build([&](TReport& r) { r.mpPartsData(*qCS, *q, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 3u * 5);
  const std::string heading = "Кадастровый номер земельного участка, части которого приведены|";
  EXPECT_EQ(tables[0][0], heading + Cad("5"));
  EXPECT_EQ(tables[5][0], heading + Cad("12"));
  EXPECT_EQ(tables[10][0], heading + Cad("ЗУ1"));
  for (const auto& [list, part] : {std::pair{4u, "5/1"}, {9u, "12/1"}, {14u, "ЗУ1/1"}}) {
    ASSERT_EQ(tables[list].size(), 4u) << part;
    EXPECT_EQ(tables[list][3].rfind("1|" + Cad(part) + "|", 0), 0u) << tables[list][3];
  }
}

TEST(ActCellParagraphsTest, BorderPartsBecomeParagraphs) {
  zemdesk::xml::TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML(
      "<w:tr xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:tc><w:p><w:r><w:t>-</w:t></w:r></w:p></w:tc>"
      "<w:tc><w:p><w:r><w:t>-</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>-</w:t></w:r></w:p></w:tc>"
      "<w:tc><w:p><w:r><w:t>50:01</w:t></w:r></w:p></w:tc></w:tr>"));
  // Ranges are joined by " - "; a hyphen without blanks belongs to a point's name.
  zemdesk::reports::FillActCellParagraphs("1 - 4, 7, 128-1 - 117-1, н2-1, ", "12.50,0.00,3.00,1.00,",
                                          doc.DocumentElement());
  const zemdesk::xml::TXmlNodeList cells = doc.DocumentElement().SelectNodes("w:tc");
  auto paragraphs = [&](int cell) {
    std::vector<std::string> texts;
    const zemdesk::xml::TXmlNodeList ps = cells.Item(cell).SelectNodes("w:p");
    for (int i = 0; i < ps.Length(); ++i) texts.push_back(ps.Item(i).Text());
    return texts;
  };
  EXPECT_EQ(paragraphs(0), (std::vector<std::string>{"1", "7", "128-1", "н2-1"}));
  EXPECT_EQ(paragraphs(1), (std::vector<std::string>{"4", "", "117-1", ""}));
  EXPECT_EQ(paragraphs(2), (std::vector<std::string>{"12.50", "", "3.00", "1.00"}));
  EXPECT_EQ(paragraphs(3), (std::vector<std::string>{"50:01"}));
}

// A formed parcel with two right holders touches a registered neighbour with one; a third parcel
// does not touch it.
TEST_F(PlanPartsActTest, ActRecordsOfTheParcelAndItsNeighbour) {
  AddPlanContour("n", "ЗУ1", "ЗУ", "образ", "образ", 1, {Square("na", 0, 0, 10, 1)});
  AddPlanContour("g", "77", "ЗУ", "учтен", "учтен", 1, {Square("ga", 10, 0, 10, 5)});
  AddPlanContour("f", "78", "ЗУ", "учтен", "учтен", 1, {Square("fa", 40, 0, 10, 9)});
  Exec("Insert Into Documents (NameDoc, Series, Number, DateDoc, IssueOrgan) Values ('Паспорт', '45 01', '123456', "
       "'2001-02-03', 'ОВД')");
  Exec("Insert Into Documents (NameDoc, Number) Values ('Доверенность', 'Б/Н')");
  const int64_t own = AddInfo("ЗУ1");
  AddInfo("77");
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameOwner, Person_ID, Dover_ID) Values (" + std::to_string(own) +
       ", 1, ' Петров П. П. ', 1, 2)");
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameOwner) Values (" + std::to_string(own) + ", 2, 'Сидоров С. С.')");

  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    auto doc = Build([&](TReport& r) { r.mpAct("Иванов И. И.", static_cast<uint8_t>(kind), true); });
    const auto tables = BodyTables(*doc);
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[1][0], "Кадастровый инженер|Иванов И. И.");
    EXPECT_EQ(tables[2][0], "Площадь земельного участка|100 кв. м.");
    const std::vector<std::string> records(tables[0].begin() + 4, tables[0].end());
    if (kind == 1) {
      EXPECT_EQ(records, (std::vector<std::string>{"Согласование не требуется"}));
      continue;
    }
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "1|1|40.00| |Петров П. П.|Паспорт 45 01 №123456 выдан 03.02.2001 ОВД|Доверенность");
    EXPECT_EQ(records[1], "1|1|40.00| |Сидоров С. С.|-|-");
    EXPECT_EQ(records[2].substr(records[2].find("|10.00|")), "|10.00|" + Cad("77") + "| | | ");
  }
}

// The agreement table ends with one record per neighbour that shares a border with the parcel,
// in the order of their numbers, each naming its own shared stretch; neither the specified
// parcel itself nor a parcel that touches nothing is listed, and a removed contour is no border.
TEST_F(PlanPartsActTest, ActRecordsEndWithEveryTouchingNeighbourInTheirOrder) {
  AddPlanContour("n", "12", "ЗУ", "уточн", "учтен", 1, {Square("na", 0, 0, 10, 1)});
  AddPlanContour("r", "12", "ЗУ", "уточн", "удал", 2, {Square("ra", 80, 0, 10, 17)});
  AddRegistered({{"79", 10, 0, 5}, {"78", 0, 10, 9}, {"80", 40, 0, 13}});
  AddInfo("12");
  const int64_t south = AddInfo("78");
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameOwner) Values (" + std::to_string(south) + ", 1, 'Южанов Ю. Ю.')");

  auto doc = Build([&](TReport& r) { r.mpAct("Иванов И. И.", 0, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 4u);
  const std::vector<std::string> records(tables[0].begin() + 4, tables[0].end());
  EXPECT_EQ(records, (std::vector<std::string>{"1|1|40.00| | | | ", "2|3|10.00|" + Cad("78") + "|Южанов Ю. Ю.|-|-",
                                               "3|4|10.00|" + Cad("79") + "| | | "}));
}

// A single-use parcel's act: the whole borders of every member, then the neighbours outside the
// group that touch a member; a member of the same group is no neighbour.
TEST_F(PlanPartsActTest, ASingleUseActListsTheGroupsBordersAndItsOutsideNeighbours) {
  const std::string group = "50:01:0000000:5";
  AddPlanContour("e1", "20", "ЕЗ", "уточн", "учтен", 1, {Square("e1a", 0, 0, 10, 1)});
  AddPlanContour("e2", "21", "ЕЗ", "уточн", "учтен", 1, {Square("e2a", 10, 0, 10, 5)});
  AddRegistered({{"76", 20, 0, 9}, {"77", 0, 10, 13}, {"78", 60, 0, 17}});
  for (const auto& [number, holder] : {std::pair{"20", "Единов Е. Е."}, {"21", "Вторых В. В."}}) {
    const int64_t member = AddInfo(number, ", Номер_ЕЗ", ", '" + group + "'");
    Exec("Insert Into Neighbours (Parcel_ID, Nn, NameOwner) Values (" + std::to_string(member) + ", 1, '" + holder +
         "')");
  }

  auto doc = Build([&](TReport& r) { r.mpAct("Иванов И. И.", 0, true); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(tables[2][0], "Площадь земельного участка|200 кв. м.");
  // The members' rings 1-4 and 5-8 from their first point back to it; 77 touches member 21 at
  // its corner 6 alone, a point without a length.
  const std::vector<std::string> records(tables[0].begin() + 4, tables[0].end());
  EXPECT_EQ(records, (std::vector<std::string>{"1|5|1|5|40.00|40.00| |Единов Е. Е.|-|-",
                                               "1|5|1|5|40.00|40.00| |Вторых В. В.|-|-",
                                               "7|8|10.00|" + Cad("76") + "| | | ",
                                               "2|6|3||10.00||" + Cad("77") + "| | | "}));
}

}  // namespace
