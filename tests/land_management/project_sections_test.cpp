// The land-survey project's sections over parcel layers made by the tests: the title page's
// placeholders, the contents' lines, the parcel tables row by row and the access rules.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "project_fixture.h"
#include "reports/word_fixture.h"

namespace zemdesk::reports {
namespace {

using Rows = std::vector<std::string>;
constexpr const char* kQuarter = "50:01:0101001";

class ProjectSectionsTest : public zdtest::TLandProjectFixture {
 protected:
  std::string Title(const std::string& surname, const std::string& name, const std::string& patronymic) {
    Exec("Delete From Титульный_проект");
    Exec("Insert Into Титульный_проект (КИ_Фамилия, КИ_Имя, КИ_Отчество, Организация) Values ('" + surname + "', '" +
         name + "', '" + patronymic + "', 'ООО Заказчик')");
    db::TTable title(con, "Титульный_проект");
    title.Open();
    auto doc = Build([&](TReport& r) { r.pmTitle(title, nullptr); });
    return zdtest::Texts(doc->Body);
  }
};

TEST_F(ProjectSectionsTest, TheTitlePageFillsItsPlaceholdersAndSignsWithInitials) {
  AddSquare("a", "ЗУ1", "образ", "образ", 1, 0, 0, 10, 1);
  AddSquare("b", "ЗУ2", "образ", "образ", 1, 20, 0, 10, 5, "ЕЗ");
  AddSquare("c", "ЗУ3", "измен", "учтен", 1, 40, 0, 10, 9);
  const struct {
    const char* surname;
    const char* name;
    const char* patronymic;
    const char* signature;
    const char* fullName;
  } cases[] = {
      {"Иванов", "Петр", "Сергеевич", "Иванов П. С.", "Иванов Петр Сергеевич"},
      {"Иванов", "Петр", "", "Иванов П.", "Иванов Петр"},
      {"Иванов", "", "", "Иванов", "Иванов"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signature);
    const std::string texts = Title(c.surname, c.name, c.patronymic);
    EXPECT_NE(texts.find(std::string("|") + c.signature + "|"), std::string::npos) << texts;
    EXPECT_NE(texts.find(std::string("|") + c.fullName + "|"), std::string::npos) << texts;
    // Two formed parcels ("ЗУ" and "ЕЗ"); the changed one does not count.
    EXPECT_NE(texts.find("|2|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("|ООО Заказчик|"), std::string::npos) << texts;
    // Unset values: "-" by default, the approval a blank, the year from the settings' default.
    EXPECT_EQ(texts.find('%'), std::string::npos) << texts;
    EXPECT_NE(texts.find("|2022"), std::string::npos) << texts;
  }
  auto doc = Build([&](TReport& r) {
    db::TTable title(con, "Титульный_проект");
    title.Open();
    r.pmTitle(title, nullptr);
  });
  EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation[@w:name='TITLE_PAGE']").Length(), 1);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ProjectSectionsTest, WithoutFormedParcelsTheTitleCountsNone) {
  AddSquare("c", "ЗУ3", "измен", "учтен", 1, 40, 0, 10, 9);
  EXPECT_NE(Title("Иванов", "", "").find("|0|"), std::string::npos);
}

TEST_F(ProjectSectionsTest, TheContentsListsTheSectionsThenTheAppendices) {
  Exec("Insert Into Documents (ID, NameDoc, Series, Number, DateDoc) Values (1, ' Выписка ', 'АБ', '17', "
       "'2021-03-05'), (2, 'Схема', NULL, NULL, '2021-03-05'), (3, 'Письмо', NULL, NULL, NULL)");
  const struct {
    const char* name;
    bool note, basic, newData, plan, resume;
    const char* appendices;  // the documents marked as appendix
    Rows appendixRows;       // the lines after the sections' ones
  } cases[] = {
      {"source data and plan", false, true, false, true, false, "", {}},
      {"the conclusion without appendices", true, false, false, false, true, "",
       {"2|Приложение|-", "3|Заключение кадастрового инженера|-"}},
      {"two appendices and the conclusion", false, false, true, false, true, "1,2",
       {"2|Приложение|-", "3|Выписка АБ №17 от 05.03.2021|-", "4|Схема от 05.03.2021|-",
        "5|Заключение кадастрового инженера|-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("Delete From Basic_Documents");
    if (*c.appendices) {
      Exec(std::string("Insert Into Basic_Documents (Document_ID, IsAppendix) Select ID, True From Documents Where ID "
                       "in (") + c.appendices + ")");
    }
    Exec("Insert Into Basic_Documents (Document_ID, IsAppendix) Values (3, False)");
    auto doc = Build([&](TReport& r) {
      r.pmContent(true, c.note, c.basic, c.newData, false, false, c.plan, c.resume);
    });
    const xml::TXmlNode table = doc->Body.SelectSingleNode("w:tbl");
    Rows rows = zdtest::TProjectFixture::TableRows(table);
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin());
    // Section lines hold their title and page as fields.
    const xml::TXmlNodeList fields = table.SelectNodes(".//w:fldSimple/@w:instr");
    std::vector<std::string> instr;
    for (int i = 0; i < fields.Length(); ++i) instr.push_back(fields.Item(i).Text());
    const int sections = (c.note ? 1 : 0) + (c.basic ? 1 : 0) + (c.newData ? 1 : 0) + (c.plan ? 1 : 0);
    ASSERT_EQ(static_cast<int>(instr.size()), sections * 2);
    if (c.basic) {
      EXPECT_NE(instr[0].find(" REF BASICDATA_NAME "), std::string::npos) << instr[0];
    }
    if (c.plan) {
      EXPECT_NE(instr.back().find(" PAGEREF PM_PLAN_PAGE "), std::string::npos) << instr.back();
    }
    ASSERT_EQ(rows.size(), sections + c.appendixRows.size());
    for (int i = 0; i < sections; ++i) EXPECT_EQ(rows[i].substr(0, rows[i].find('|')), std::to_string(i + 1));
    EXPECT_EQ(Rows(rows.begin() + sections, rows.end()), c.appendixRows);
  }
  // Made of its contents alone, each document refers to sections it does not hold: it is told once.
  EXPECT_EQ(boxes.Boxes().size(), std::size(cases));
  for (const auto& b : boxes.Boxes()) {
    EXPECT_EQ(b.text.rfind("Документ ссылается на то, чего в нем нет: раздел ", 0), 0u) << b.text;
  }
}

TEST_F(ProjectSectionsTest, FormedParcelsGetTheirListRingsAndParts) {
  // ЗУ1: one contour, two right holders, a part. ЗУ2: three contours, the second with two rings
  // of five and four links.
  AddSquare("a", "ЗУ1", "образ", "образ", 1, 0, 0, 10.005, 1);
  AddHolder(kQuarter, "ЗУ1", 1, "Петров", "Собственность");
  AddHolder(kQuarter, "ЗУ1", 2, "Сидоров", "Аренда");
  Exec("Insert Into Encumbrances (ID, Content) Values (7, 'Охранная зона')");
  Exec("Insert Into Encumbrances (ID, Content) Values (8, 'Зона всего участка')");
  Exec("Update Информация_о_участках Set Encumbrance_ID = 8 Where Номер_участка = 'ЗУ1'");
  AddSquare("p", "ЗУ1/1", "образ", "образ", 1, 1, 1, 2, 50, "ЧУ");
  Exec(std::string("Insert Into Информация_о_участках (Квартал, Номер_участка, Encumbrance_ID) Values ('") + kQuarter +
       "', 'ЗУ1/1', 7)");
  AddSquare("b1", "ЗУ2", "образ", "образ", 1, 100, 0, 10, 10);
  AddContour("b2", kQuarter, "ЗУ2", "ЗУ", "образ", "образ", 2, 0,
             {{{"o1", "20", 200, 0}, {"o2", "21", 200, 50}, {"o3", "22", 225, 60}, {"o4", "23", 250, 50}, {"o5", "24", 250, 0}},
              {{"i1", "25", 210, 10}, {"i2", "26", 210, 20}, {"i3", "27", 220, 20}, {"i4", "28", 220, 10}}});
  AddSquare("b3", "ЗУ2", "образ", "образ", 3, 300, 0, 10, 30);
  auto doc = Build([](TReport& r) { r.pmNewData(); });
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;

  const auto tables = BodyTables(*doc);
  // The list, the copy of the boundary table for ЗУ1 and one for each contour of ЗУ2, the two
  // copies of the parts table.
  ASSERT_EQ(tables.size(), 7u);
  EXPECT_EQ(Rows(tables[0].begin() + 2, tables[0].end()),
            (Rows{"1|50:01:0101001:ЗУ1|100|Петров|Собственность", " | | |Сидоров|Аренда",
                  "2|50:01:0101001:ЗУ2|2850|-|-"}));
  // ЗУ1: no contour heading, four links with their lengths to two decimals.
  EXPECT_EQ(Rows(tables[1].begin() + 1, tables[1].end()),
            (Rows{"Земельный участок |50:01:0101001:ЗУ1", "1|2|10.01|-", "2|3|10.01|-", "3|4|10.01|-", "4|1|10.01|-"}));
  // ЗУ1's part: its own encumbrance, as the boundary plan names the part, not the parcel's.
  EXPECT_EQ(tables[5].back(), "1|50:01:0101001:ЗУ1/1|4|Охранная зона");
  // ЗУ2: each contour's table keeps the column headings over the designation, as the first
  // parcel's does, and its contour's heading under them; the rings a blank row between them.
  const std::vector<Rows> contours = {
      {"Земельный участок |50:01:0101001:ЗУ2", "50:01:0101001:ЗУ2(1)", "10|11|10.00|-", "11|12|10.00|-",
       "12|13|10.00|-", "13|10|10.00|-"},
      {"Земельный участок |50:01:0101001:ЗУ2", "50:01:0101001:ЗУ2(2)", "20|21|50.00|-", "21|22|26.93|-",
       "22|23|26.93|-", "23|24|50.00|-", "24|20|50.00|-", " | | | ", "25|26|10.00|-", "26|27|10.00|-",
       "27|28|10.00|-", "28|25|10.00|-"},
      {"Земельный участок |50:01:0101001:ЗУ2", "50:01:0101001:ЗУ2(3)", "30|31|10.00|-", "31|32|10.00|-",
       "32|33|10.00|-", "33|30|10.00|-"},
  };
  for (size_t c = 0; c < contours.size(); ++c) {
    EXPECT_EQ(tables[2 + c].front(), tables[1].front());
    EXPECT_EQ(Rows(tables[2 + c].begin() + 1, tables[2 + c].end()), contours[c]);
  }
  EXPECT_EQ(tables[6].front(), tables[5].front());
  // No part: the parts table keeps its template row.
  EXPECT_EQ(Rows(tables[6].begin() + 1, tables[6].end()), (Rows{"Части земельного участка |50:01:0101001:ЗУ2", "-|-|-|-"}));
  // Between the parcels' copies stands the section's spacing paragraph.
  EXPECT_EQ(doc->Body.SelectNodes("w:tbl[2]/following-sibling::*[1][self::w:p]").Length(), 1);
  EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation[@w:name='NEWDATA_NAME']").Length(), 1);
  EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation[@w:name='NEWDATA_PAGE']").Length(), 1);
}

TEST_F(ProjectSectionsTest, WithoutFormedParcelsTheTemplatesStay) {
  AddSquare("c", "77", "измен", "учтен", 1, 0, 0, 10, 1);
  auto doc = Build([](TReport& r) { r.pmNewData(); });
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].size(), 2u) << "the list without its template row";
  EXPECT_NE(zdtest::Texts(doc->Body).find("%zu"), std::string::npos);
}

TEST_F(ProjectSectionsTest, AChangedParcelLeavesItsRemovedContourOut) {
  // The changed parcel keeps contour 1 and removes contour 2; ЗУ1 lies in the kept one, ЗУ2 only
  // in the removed one.
  AddSquare("k", "77", "измен", "учтен", 1, 0, 0, 100, 1);
  AddSquare("r", "77", "измен", "удал", 2, 200, 0, 100, 5);
  AddSquare("a", "ЗУ1", "образ", "образ", 1, 10, 10, 20, 10);
  AddSquare("b", "ЗУ2", "образ", "образ", 1, 210, 10, 20, 20);
  AddSquare("c", "ЗУ3", "образ", "образ", 1, 50, 50, 20, 30);
  AddHolder(kQuarter, "77", 1, "Петров", "Собственность");
  AddHolder(kQuarter, "77", 2, "Сидоров", "Аренда");
  auto doc = Build([](TReport& r) { r.pmChangeData(); });
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].back(), "1|50:01:0101001:77|-|10000|50:01:0101001:ЗУ1\r\n50:01:0101001:ЗУ3");
  EXPECT_EQ(Rows(tables[2].end() - 2, tables[2].end()),
            (Rows{"1|50:01:0101001:77|Петров|Собственность", "2|50:01:0101001:77|Сидоров|Аренда"}));
}

TEST_F(ProjectSectionsTest, AccessRowsFollowTheParcelsContours) {
  const struct {
    const char* name;
    int contours;
    std::vector<std::string> access;  // contour number (or NULL), cadastral number, other text
    Rows rows;
  } cases[] = {
      {"one row without contour serves every contour", 2, {"NULL|:12|"},
       {"1|50:01:0101001:ЗУ1(1)|:12", "2|50:01:0101001:ЗУ1(2)|:12"}},
      {"two rows without contour serve none", 2, {"NULL|:12|", "NULL||дорога"}, {"-|-|-"}},
      {"one contour and a row for contour 1", 1, {"1|:12|", "1||дорога"}, {"1|50:01:0101001:ЗУ1|:12, дорога"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Do("Delete From Участки");
    Exec("Delete From Объекты_доступа");
    for (int k = 1; k <= c.contours; ++k) AddSquare("a" + std::to_string(k), "ЗУ1", "образ", "образ", k, k * 50, 0, 10, k * 10);
    for (const std::string& row : c.access) {
      const size_t bar = row.find('|');
      const size_t bar2 = row.find('|', bar + 1);
      Exec("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Кадастровый_номер, Иное) Values ('" +
           std::string(kQuarter) + "', 'ЗУ1', " + row.substr(0, bar) + ", '" + row.substr(bar + 1, bar2 - bar - 1) +
           "', '" + row.substr(bar2 + 1) + "')");
    }
    auto doc = Build([](TReport& r) { r.pmAccessData(); });
    const auto tables = BodyTables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(Rows(tables[0].begin() + 1, tables[0].end()), c.rows);
  }
  // No parcel: the section is left out, bookmarks and all.
  Do("Delete From Участки");
  auto doc = Build([](TReport& r) { r.pmAccessData(); });
  EXPECT_EQ(doc->Body.SelectNodes("w:tbl").Length(), 0);
  EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation").Length(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ProjectSectionsTest, AQuoteInAParcelNumberStaysPartOfTheValue) {
  AddSquare("a", "ЗУ\"1", "образ", "образ", 1, 0, 0, 10, 1);
  AddSquare("p", "ЗУ\"1/1", "образ", "образ", 1, 1, 1, 2, 50, "ЧУ");
  auto doc = Build([](TReport& r) { r.pmNewData(); });
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;
  const auto tables = BodyTables(*doc);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[1].size(), 6u) << "the contour's four links found by the quoted number";
  EXPECT_EQ(tables[2].back(), "1|50:01:0101001:ЗУ\"1/1|4|-");
}

TEST_F(ProjectSectionsTest, AMissingTemplateCancelsTheDocumentWithItsMessage) {
  std::filesystem::remove(program / "Отчеты/Проект межевания/03 - Пояснительная записка.xml");
  bool cancelled = false;
  std::string untold;
  auto doc = Build(
      [&](TReport& r) {
        r.pmNote();
        r.pmContent(true, true, false, false, false, false, false, false);
        untold = r.UntoldCause;
      },
      &cancelled);
  EXPECT_TRUE(cancelled);
  // No box of its own: the box of the document not made tells it.
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_NE(untold.find("03 - Пояснительная записка.xml"), std::string::npos) << untold;
  EXPECT_EQ(doc->Body.SelectNodes("w:tbl").Length(), 0) << "the contents is skipped after the cancel";
}

}  // namespace
}  // namespace zemdesk::reports
