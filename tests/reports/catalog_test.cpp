// The two Word coordinate catalogues over a project in the embedded GIS: the point rows with
// their coordinates, direction angles and lengths, the ring closures, the contour separators
// and the document left in place of the boundary plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "project_fixture.h"
#include "reports/catalog_texts.h"
#include "support/datasets.h"
#include "windowed_gis.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

using Rows = std::vector<std::string>;

class CatalogTest : public zdtest::TProjectFixture {
 protected:
  // ЗУ1 (being formed): a contour with an outer ring and a hole, and a second contour; ЗУ2
  // (being specified) of one square contour; a changed parcel that no catalogue lists.
  void MakeParcels() {
    AddContour(
        "c1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
        {{{"p1", "н1", 100.004, 200}, {"p2", "н2", 104, 203}, {"p3", "н3", 104, 253.5}, {"p4", "н4", 100, 253.5}},
         {{"h1", "н5", 101, 210}, {"h2", "н6", 101, 211}, {"h3", "н7", 102, 211}}});
    AddContour("c2", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 2, 0,
               {{{"t1", "н8", 200, 300}, {"t2", "н9", 200, 310}, {"t3", "н10", 210, 300}}});
    AddContour("c3", "50:01:0101001", "ЗУ2", "ЗУ", "уточн", "учтен", 1, 0,
               {{{"q1", "1", 300, 300}, {"q2", "2", 300, 320}, {"q3", "3", 320, 320}, {"q4", "4", 320, 300}}});
    AddContour("c4", "50:01:0101001", "77", "ЗУ", "измен", "учтен", 1, 0,
               {{{"r1", "11", 500, 500}, {"r2", "12", 500, 510}, {"r3", "13", 510, 510}}});
  }

  std::string ExportKind() const { return Setting("export_kind"); }
  std::string ExportSize() const { return Setting("export_size"); }
  std::string Setting(const std::string& key) const {
    TCfgBase cfg{};
    FillCfgBase(program.Path(), cfg);
    if (key == "export_kind") return CfgFieldText(cfg.export_kind, sizeof cfg.export_kind);
    return CfgFieldText(cfg.export_size, sizeof cfg.export_size);
  }

  std::vector<Rows> DocumentTables() { return TablesOf(*Document("_Межевой план.xml")); }
  static std::vector<Rows> TablesOf(const TXmlReport& doc) {
    std::vector<Rows> tables;
    const xml::TXmlNodeList list = doc.Body.SelectNodes("w:tbl");
    for (int i = 0; i < list.Length(); ++i) tables.push_back(TableRows(list.Item(i)));
    return tables;
  }
};

constexpr const char* kHeader = "Обозначение земельного участка|Обозначение точки|X, м|Y, м|Дирекционный угол|Длина, м";
// The parcel's own heading row, repeated with the column headings on every page its table runs to.
std::string Caption(const std::string& designation) { return "Земельный участок |" + designation; }
// A contour's title row, repeated with them over the contour's own table in a parcel of several.
std::string ContourCaption(const std::string& designation) { return "Контур |" + designation; }

// The seconds are rounded, and a rounding up carries into the minutes and degrees: a direction a
// hair short of a full turn reads as north.
TEST(CatalogAngleText, RoundsToTheWholeSecondIntoFieldsOfThree) {
  const struct {
    double degrees;
    const char* text;
  } cases[] = {
      {0, "  0°  0'  0\""},
      {90, " 90°  0'  0\""},
      {225, "225°  0'  0\""},
      {12.5, " 12° 30'  0\""},
      {53.13010235415598, " 53°  7' 48\""},
      {264 + 21 / 60.0 + 47.96 / 3600, "264° 21' 48\""},
      {264 + 21 / 60.0 + 47.4 / 3600, "264° 21' 47\""},
      {12 + 59 / 60.0 + 59.6 / 3600, " 13°  0'  0\""},
      {359.99999, "  0°  0'  0\""},
  };
  for (const auto& c : cases) EXPECT_EQ(AngleText(c.degrees), c.text) << c.degrees;
}

TEST_F(CatalogTest, PerParcelCatalogPrintsRoundedPointsAnglesAndLengthsRingByRing) {
  MakeParcels();
  EXPECT_EQ(CatalogDialog(&automation, 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(opened, Rows{project / "_Межевой план.xml"});

  const std::vector<Rows> tables = DocumentTables();
  // No drawing window: each parcel has its coordinate tables alone, no picture title over nothing.
  // Each contour of ЗУ1 has a table of its own under its title, which opens with its first point.
  ASSERT_EQ(tables.size(), 3u);
  const std::vector<Rows> zu1 = {
      {
          Caption("50:01:0101001:ЗУ1"),
          kHeader,
          ContourCaption("50:01:0101001:ЗУ1(1)"),
          "50:01:0101001:ЗУ1|н1|200.00|100.00| 53°  7' 48\"|5.00",
          "н2|203.00|104.00|  0°  0'  0\"|50.50",
          "н3|253.50|104.00|270°  0'  0\"|4.00",
          "н4|253.50|100.00|180°  0'  0\"|53.50",
          "н1|200.00|100.00|-|-",
          "н5|210.00|101.00|  0°  0'  0\"|1.00",
          "н6|211.00|101.00| 90°  0'  0\"|1.00",
          "н7|211.00|102.00|225°  0'  0\"|1.41",
          "н5|210.00|101.00|-|-",
      },
      {
          Caption("50:01:0101001:ЗУ1"),
          kHeader,
          ContourCaption("50:01:0101001:ЗУ1(2)"),
          "50:01:0101001:ЗУ1|н8|300.00|200.00|  0°  0'  0\"|10.00",
          "н9|310.00|200.00|135°  0'  0\"|14.14",
          "н10|300.00|210.00|270°  0'  0\"|10.00",
          "н8|300.00|200.00|-|-",
      },
  };
  EXPECT_EQ(Rows(tables[0]), zu1[0]);
  EXPECT_EQ(Rows(tables[1]), zu1[1]);
  // A parcel of one contour has no contour title.
  EXPECT_EQ(tables[2][0], Caption("50:01:0101001:ЗУ2"));
  EXPECT_EQ(tables[2][2], "50:01:0101001:ЗУ2|1|300.00|300.00|  0°  0'  0\"|20.00");
  EXPECT_EQ(tables[2].back(), "1|300.00|300.00|-|-");

  auto doc = Document("_Межевой план.xml");
  const std::string body = zdtest::Texts(doc->Body);
  EXPECT_NE(body.find("поворотных точек границ земельного участка |50:01:0101001:ЗУ1"), std::string::npos);
  // The area is measured by the GIS when none is declared: the outer ring's 207.99 less the
  // hole's 0.5 plus the second contour's 50, in whole metres.
  EXPECT_NE(body.find("Площадь, м²: |257|"), std::string::npos) << body;
  EXPECT_NE(body.find("Категория земель: |-|"), std::string::npos);
  // The parcel's other information stands under its own heading, not under the kind of right.
  EXPECT_NE(body.find("Иные сведения: |-|"), std::string::npos) << body;
  EXPECT_EQ(body.find("%gr_title"), std::string::npos) << body;
  EXPECT_EQ(body.find("%scale"), std::string::npos) << body;
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Each parcel's characteristics under their labels, compared with what the project's tables hold
// for it: the category by the name of its code, the note, the use as the document words it and
// the location; "-" for a parcel without information.
TEST_F(CatalogTest, PerParcelCatalogNamesEachParcelsCategoryNoteUseAndLocationUnderTheirLabels) {
  MakeParcels();
  auto con = std::make_shared<db::TConnection>("Data Source=" + project / "Проект.mdb");
  for (const char* sql :
       {"Insert Into Categories (Category) Values ('003002000000')",
        "Insert Into Utilizations (Kind, Utilization, ByDoc) Values (0, '141003000000', 'Для огородничества')",
        "Insert Into Locations (Is_Address, Note_Value) Values (0, 'у реки')",
        "Insert Into Информация_о_участках (Квартал, Номер_участка, Note, Location_ID, Category_ID, Utilization_ID) "
        "Values ('50:01:0101001', 'ЗУ1', 'Образуется из земель общего пользования', (Select Max(ID) From Locations), "
        "(Select Max(ID) From Categories), (Select Max(ID) From Utilizations))"}) {
    con->Execute(sql);
  }
  const auto value = [&](const std::string& sql) {
    const std::string v = zdtest::FirstValue(con, sql);
    return v.empty() ? std::string("-") : v;
  };
  const std::string info = " From Информация_о_участках p Where p.Номер_участка = '";
  const auto expected = [&](const std::string& number) {
    return Rows{
        value("Select (Select d.Content From dCategories d Inner Join Categories c On c.Category = d.ID Where c.ID = "
              "p.Category_ID)" + info + number + "'"),
        value("Select Note" + info + number + "'"),
        value("Select (Select ByDoc From Utilizations u Where u.ID = p.Utilization_ID)" + info + number + "'"),
        value("Select (Select Note_Value From Locations l Where l.ID = p.Location_ID)" + info + number + "'"),
    };
  };
  ASSERT_NE(expected("ЗУ1")[0], "-");

  EXPECT_EQ(CatalogDialog(&automation, 0, ProgramArg().c_str()), 0);
  auto doc = Document("_Межевой план.xml");
  // The paragraphs "label: |value" in document order, the values by label.
  std::map<std::string, Rows> byLabel;
  const xml::TXmlNodeList paragraphs = doc->Body.SelectNodes(".//w:p");
  for (int i = 0; i < paragraphs.Length(); ++i) {
    const std::string texts = zdtest::Texts(paragraphs.Item(i));
    const size_t bar = texts.find(": |");
    if (bar != std::string::npos) byLabel[texts.substr(0, bar + 1)].push_back(texts.substr(bar + 3));
  }
  const char* labels[] = {"Категория земель:", "Иные сведения:", "Разрешенное использование:", "Местоположение:"};
  const std::string numbers[] = {"ЗУ1", "ЗУ2"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(labels[k]);
    ASSERT_EQ(byLabel[labels[k]].size(), 2u);
    for (int n = 0; n < 2; ++n) EXPECT_EQ(byLabel[labels[k]][n], expected(numbers[n])[k]) << numbers[n];
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CatalogTest, PerParcelCatalogPicturesEverySheetAtItsScaleInAClonedWindow) {
  AddContour("c3", "50:01:0101001", "ЗУ2", "ЗУ", "уточн", "учтен", 1, 0,
             {{{"q1", "1", 300, 300}, {"q2", "2", 300, 320}, {"q3", "3", 320, 320}, {"q4", "4", 320, 300}}});
  // Sheet 1 at 1:500, 100 m by 50 m; sheet 2 without a scale, 40 m by 80 m.
  Do(RectangleRegion(0, 0, 100, 50));
  Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (1, 5, fixture_obj)");
  Do(RectangleRegion(1000, 0, 1040, 80));
  Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (2, 0, fixture_obj)");
  zdtest::TWindowedGis gis(automation);

  EXPECT_EQ(CatalogDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  const Rows statements = {
      "Map From Участки, Участки_листы",
      "Set Window 8 Title \"Отчет\" Position (0, 0) ScrollBars Off Printer Default Floating",
      "Remove Map Window 8 Layer Участки_листы",
      "Set Window 8 Width 15.50  Height 7.75",
      "Set Map Window 8 Center(50.00, 25.00)  Scale 1 Units \"cm\" For 6.45 Units \"m\" ",
      "Save Window 8 As \"" + GetTempDir() + "sheet.exp\" Type \"" + ExportKind() +
          "\" Width 20.00 Units \"cm\" "
          "Height 10.00 Units \"cm\" Resolution " +
          ExportSize() + " ",
      "Set Window 8 Width 7.75  Height 15.50",
      "Set Map Window 8 Center(1020.00, 40.00)  Scale 1 Units \"cm\" For 5.16 Units \"m\" ",
      "Save Window 8 As \"" + GetTempDir() + "sheet.exp\" Type \"" + ExportKind() +
          "\" Width 7.75 Units \"cm\" "
          "Height 15.50 Units \"cm\" Resolution " +
          ExportSize() + " ",
      "Close Window 8",
  };
  EXPECT_EQ(gis.WindowStatements(), statements);

  auto doc = Document("_Межевой план.xml");
  const xml::TXmlNode graphic = doc->Body.SelectNodes("w:tbl").Item(1);
  // Both sheets get a picture row under the parcel's name; the scale label is the first sheet's,
  // where it stood.
  const Rows rows = TableRows(graphic);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().rfind("Земельный участок |", 0), 0u) << rows.front();
  EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), (Rows{"Участки_листы", " ", " ", "Масштаб 1:500"}));
  const xml::TXmlNodeList shapes = graphic.SelectNodes(".//v:shape");
  ASSERT_EQ(shapes.Length(), 2);
  // Readers of the document look for a picture in a run of its paragraph.
  EXPECT_EQ(graphic.SelectNodes(".//w:p/w:r/w:pict/v:shape").Length(), 2);
  // The first sheet's frame at its true size at 1:500; the second fills 15.5 cm on its longer side.
  EXPECT_EQ(shapes.Item(0).GetAttribute("style"), "width:20.00cm;height:10.00cm");
  EXPECT_EQ(shapes.Item(1).GetAttribute("style"), "width:7.75cm;height:15.50cm");

  // On paper: the parcel's name, the title and every picture stay together down to the scale row,
  // no row of them split over two pages, so a picture opens its page under its parcel's name; the
  // coordinate table's closing row stays with its table, not carried over to the picture's page.
  const xml::TXmlNodeList graphicRows = graphic.SelectNodes("w:tr");
  ASSERT_EQ(graphicRows.Length(), 5);
  for (int i = 0; i < graphicRows.Length(); ++i) {
    const xml::TXmlNode row = graphicRows.Item(i);
    EXPECT_TRUE(static_cast<bool>(row.SelectSingleNode("w:trPr/w:cantSplit"))) << rows[i];
    EXPECT_EQ(static_cast<bool>(row.SelectSingleNode("w:tc/w:p/w:pPr/w:keepNext")), i + 1 < graphicRows.Length())
        << rows[i];
  }
  const xml::TXmlNode coordinates = doc->Body.SelectNodes("w:tbl").Item(0);
  EXPECT_EQ(coordinates.SelectNodes("w:tr[last()]/w:tc/w:p/w:pPr/w:keepNext").Length(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Every parcel's sheets whose pictures the GIS failed to save, or said it saved without writing,
// keep their rows empty, not filled with a picture an earlier export left; each picture is told by
// its parcel and sheet, the catalogue is not handed over and the one an earlier run left is renamed
// to say so; the picture window and the queries are closed.
TEST_F(CatalogTest, PerParcelCatalogSheetsTheGisFailedToSaveStayEmpty) {
  MakeParcels();
  Do(RectangleRegion(0, 0, 100, 50));
  Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (1, 5, fixture_obj)");
  const struct {
    const char* name;
    bool fails;  // the save fails; else it claims success and writes nothing
    std::string cause;
  } cases[] = {
      {"failed", true, "Unable to write the picture file."},
      {"not written", false, "ГИС не записала файл рисунка \"" + GetTempDir() + "sheet.exp\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t boxesBefore = boxes.Boxes().size();
    opened.clear();
    zdtest::WriteAll(GetTempDir() + "sheet.exp", "picture of another parcel");
    zdtest::WriteAll(project / "_Межевой план.xml", "an earlier catalogue");
    std::filesystem::remove(project / "_Межевой план (прежний).xml");
    const std::string tablesBefore = engine.Eval("NumTables()");
    zdtest::TWindowedGis gis(automation);
    gis.failSave = c.fails;
    gis.saveWritesNothing = !c.fails;

    EXPECT_EQ(CatalogDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(std::filesystem::exists(project / "_Межевой план.xml"));
    EXPECT_EQ(zdtest::ReadAll(project / "_Межевой план (прежний).xml"), "an earlier catalogue");
    auto doc = zdtest::ReadReport(GetTempDir() + "report.xml");
    EXPECT_EQ(doc->Body.SelectNodes(".//w:pict").Length(), 0);
    const std::vector<Rows> tables = TablesOf(*doc);
    ASSERT_EQ(tables.size(), 5u);  // ЗУ1's two contours and its pictures, ЗУ2's coordinates and pictures
    for (const size_t graphic : {2u, 4u}) EXPECT_EQ(Rows(tables[graphic].begin() + 1, tables[graphic].end()),
                                                     (Rows{"Участки_листы", " ", "Масштаб 1:500"})) << graphic;
    EXPECT_EQ(gis.WindowStatements().back(), "Close Window 8");
    EXPECT_EQ(engine.Eval("NumTables()"), tablesBefore);
    const std::vector<ui::TMessageBoxCall> told(boxes.Boxes().begin() + boxesBefore, boxes.Boxes().end());
    ASSERT_EQ(told.size(), 3u);
    for (const char* parcel : {"ЗУ1", "ЗУ2"}) {
      const auto& box = told[parcel == std::string("ЗУ1") ? 0 : 1];
      EXPECT_EQ(box.caption, "Ошибка");
      EXPECT_EQ(box.text.rfind(std::string("Раздел \"Каталог координат поворотных точек\": не сохранен рисунок \"лист 1 "
                                           "участка 50:01:0101001:") + parcel + "\":\r\n" + c.cause, 0),
                0u)
          << box.text;
    }
    EXPECT_EQ(told[2].text,
              "Документ \"_Межевой план.xml\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, "
              "сказано выше).\r\nПрежний документ переименован в \"_Межевой план (прежний).xml\".");
  }
}

// A drawing window without sheets gives no picture: no title over nothing.
TEST_F(CatalogTest, PerParcelCatalogWithoutSheetsHasNoPictureTable) {
  AddContour("c3", "50:01:0101001", "ЗУ2", "ЗУ", "уточн", "учтен", 1, 0,
             {{{"q1", "1", 300, 300}, {"q2", "2", 300, 320}, {"q3", "3", 320, 320}, {"q4", "4", 320, 300}}});
  zdtest::TWindowedGis gis(automation);
  EXPECT_EQ(CatalogDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  const std::vector<Rows> tables = DocumentTables();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0][0], Caption("50:01:0101001:ЗУ2"));
  EXPECT_EQ(zdtest::Texts(Document("_Межевой план.xml")->Body).find("%"), std::string::npos);
  EXPECT_EQ(gis.WindowStatements().back(), "Close Window 8");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CatalogTest, CommonCatalogNumbersNodesThroughAllContoursOfAParcel) {
  MakeParcels();
  EXPECT_EQ(CatalogAllDialog(&automation, 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(opened, Rows{project / "_Межевой план.xml"});

  const std::vector<Rows> tables = DocumentTables();
  ASSERT_EQ(tables.size(), 3u);  // one per contour of ЗУ1 and one for ЗУ2, the template table removed
  const std::vector<Rows> zu1 = {
      {
          Caption("50:01:0101001:ЗУ1"),
          kHeader,
          ContourCaption("50:01:0101001:ЗУ1(1)"),
          // The nodes are taken as the GIS holds them, unrounded: the first point lies 4 mm east, so
          // the last side runs at 179° 59' 44.58".
          "50:01:0101001:ЗУ1|1|200.00|100.00| 53°  6'  9\"|5.00",
          "2|203.00|104.00|  0°  0'  0\"|50.50",
          "3|253.50|104.00|270°  0'  0\"|4.00",
          "4|253.50|100.00|179° 59' 45\"|53.50",
          "1|200.00|100.00|-|-",
          "5|210.00|101.00|  0°  0'  0\"|1.00",
          "6|211.00|101.00| 90°  0'  0\"|1.00",
          "7|211.00|102.00|225°  0'  0\"|1.41",
          "5|210.00|101.00|-|-",
      },
      {
          Caption("50:01:0101001:ЗУ1"),
          kHeader,
          ContourCaption("50:01:0101001:ЗУ1(2)"),
          "50:01:0101001:ЗУ1|8|300.00|200.00|  0°  0'  0\"|10.00",
          "9|310.00|200.00|135°  0'  0\"|14.14",
          "10|300.00|210.00|270°  0'  0\"|10.00",
          "8|300.00|200.00|-|-",
      },
  };
  EXPECT_EQ(Rows(tables[0]), zu1[0]);
  EXPECT_EQ(Rows(tables[1]), zu1[1]);
  EXPECT_EQ(tables[2].size(), 7u);
  EXPECT_EQ(tables[2][0], Caption("50:01:0101001:ЗУ2"));
  EXPECT_EQ(tables[2][2], "50:01:0101001:ЗУ2|1|300.00|300.00|  0°  0'  0\"|20.00");
  EXPECT_EQ(tables[2][6], "1|300.00|300.00|-|-");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CatalogTest, ACancelKeepsTheParcelsDoneInThePerParcelCatalogAndNoneInTheCommonOne) {
  MakeParcels();
  zdtest::TWindowedGis gis(automation);
  gis.CancelAt("Into q_cnt", 1);  // while the first parcel is written
  EXPECT_EQ(CatalogDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  // The first parcel's coordinates alone, a table per contour: the drawing has no sheet to picture.
  std::vector<Rows> tables = DocumentTables();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0][3].substr(0, tables[0][3].find('|')), "50:01:0101001:ЗУ1");

  gis.CancelAt("Into q_cnt", 1);
  EXPECT_EQ(CatalogAllDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(DocumentTables().empty());
  // Both documents are still shown, and no progress window is left behind.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_FALSE(zdtest::TWindowedGis::ProgressWindowOpen());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CatalogTest, CommonCatalogDropsTheLeadingColonOfAWholeCadastralNumberOnly) {
  const struct {
    const char* number;
    const char* printed;
  } cases[] = {{"50:01:0101001:7", "50:01:0101001:7"}, {"ЗУ5", ":ЗУ5"}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = "e" + std::to_string(++n);
    AddContour(id, "", c.number, "ЗУ", "образ", "образ", 1, 0,
               {{{(id + "a").c_str(), "1", 0, 0}, {(id + "b").c_str(), "2", 0, 10}, {(id + "c").c_str(), "3", 10, 0}}});
  }
  EXPECT_EQ(CatalogAllDialog(&automation, 0, ProgramArg().c_str()), 0);
  Rows printed;
  for (const Rows& table : DocumentTables()) printed.push_back(table[2].substr(0, table[2].find('|')));
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(printed, (Rows{"50:01:0101001:7", ":ЗУ5"}));
}

TEST_F(CatalogTest, WithoutNewParcelsTheCataloguesHoldNoParcelTable) {
  AddContour("c4", "50:01:0101001", "77", "ЗУ", "измен", "учтен", 1, 0,
             {{{"r1", "11", 500, 500}, {"r2", "12", 500, 510}, {"r3", "13", 510, 510}}});
  EXPECT_EQ(CatalogDialog(&automation, 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(DocumentTables().empty());
  EXPECT_EQ(CatalogAllDialog(&automation, 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(DocumentTables().empty());
  auto doc = Document("_Межевой план.xml");
  EXPECT_NE(zdtest::Texts(doc->Body).find("КАТАЛОГ КООРДИНАТ"), std::string::npos);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace zemdesk::reports
