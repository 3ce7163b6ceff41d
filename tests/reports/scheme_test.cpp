// Graphic sections over the embedded GIS: one picture per sheet frame, at the frame's size on
// paper, with the legend the mode asks for, and the GIS left as it was found.
#include "reports/scheme.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "_common/files.h"
#include "gis_report_fixture.h"
#include "support/dialogs.h"

namespace zemdesk::reports {
namespace {

using zdtest::EmbeddedPicture;
using zdtest::Texts;

class SchemeTest : public zdtest::GisReportTest {
 protected:
  // Parcels shown in a map window titled as the drawing of the parcels, and the frames of its
  // sheet table: sheet 2 first in the table, so the order by sheet number shows.
  void MakeDrawing() {
    Do("Create Table Участки (Номер_участка Char(20))");
    Do("Create Map For Участки CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    Do("Dim o As Object");
    Do("Create Region Into Variable o 1 4 (10,10) (90,10) (90,40) (10,40) Brush (2,16711680,16777215)");
    Do("Insert Into Участки (Номер_участка, obj) Values (\"ЗУ1\", o)");
    Do("Create Table Участки_листы (Номер_листа SmallInt, ID_участка Char(40), Масштаб Float)");
    Do("Create Map For Участки_листы CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    // 50 x 100 m at 10 m per cm: 5 x 10 cm on paper.
    Do("Create Rect Into Variable o (200, 0) (250, 100)");
    Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (2, 10, o)");
    // 100 x 50 m at 5 m per cm: 20 x 10 cm on paper.
    Do("Create Rect Into Variable o (0, 0) (100, 50)");
    Do("Insert Into Участки_листы (Номер_листа, Масштаб, obj) Values (1, 5, o)");
    Do("Undim o");
    Do("Map From Участки, Участки_листы Position (0, 0) Width 10 Height 8");
    drawing_ = Eval("FrontWindow()");
    Do("Set Window " + drawing_ + " Title \"Чертеж земельных участков\"");
  }

  // Builds the scheme into a document of its own; true when the document is left unfinished.
  bool RunScheme(uint8_t kind, uint8_t legendMode) {
    auto report = NewReport(kBlankBoundaryPlan);
    report->Scheme(kind, legendMode, false, false, 0, 0, "", "Объект", "", "", nullptr);
    SaveAndStoreCopies(*report);
    return report->SectionFailed;
  }

  // The body tables of the saved document in order: frame and legend of each sheet, and the
  // legend sheet where one was added.
  std::vector<xml::TXmlNode> BodyTables() {
    doc_ = Saved();
    std::vector<xml::TXmlNode> out;
    const xml::TXmlNodeList tables = doc_.SelectNodes("/w:wordDocument/w:body/w:tbl");
    for (int i = 0; i < tables.Length(); ++i) out.push_back(tables.Item(i));
    return out;
  }

  static std::string Bookmarks(xml::TXmlNode node) {
    std::string out;
    const xml::TXmlNodeList marks = node.SelectNodes(".//aml:annotation[@w:type='Word.Bookmark.Start']");
    for (int i = 0; i < marks.Length(); ++i) out += (i ? "," : "") + marks.Item(i).GetAttribute("w:name");
    return out;
  }

  static int Pictures(xml::TXmlNode node) { return node.SelectNodes(".//w:binData").Length(); }

  std::string drawing_;
  xml::TXmlDocument doc_;
};

TEST_F(SchemeTest, EachFrameBecomesAPictureOfItsSizeOnPaperWithItsScale) {
  MakeDrawing();
  MakeLegend("ЧЗУ", 3);
  const std::string windowsBefore = Eval("NumWindows()");
  const std::string tablesBefore = Eval("NumTables()");
  RunScheme(3, umFirstSheet);
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  const std::vector<xml::TXmlNode> tables = BodyTables();
  // Kept for a look at the pages.
  zdtest::WriteAll(zdtest::PicturePath("scheme_drawing_document.xml"), zdtest::ReadAll(zemdesk::GetTempDir() + "report.xml"));
  ASSERT_EQ(tables.size(), 4u);  // frame and legend of two sheets
  const struct {
    int width, height;
    const char* scale;
  } sheets[] = {{1000, 500, "Масштаб 1:500"}, {250, 500, "Масштаб 1:1000"}};
  for (int s = 0; s < 2; ++s) {
    const xml::TXmlNode frame = tables[2 * s];
    EXPECT_EQ(Pictures(frame), 1) << s;
    const QImage image = EmbeddedPicture(frame);
    ASSERT_FALSE(image.isNull()) << s;
    EXPECT_EQ(image.width(), sheets[s].width) << s;
    EXPECT_EQ(image.height(), sheets[s].height) << s;
    const std::string texts = Texts(frame);
    EXPECT_NE(texts.find(sheets[s].scale), std::string::npos) << texts;
    EXPECT_EQ(texts.find("%page_title"), std::string::npos) << "a frame page has no title line: " << texts;
    EXPECT_NE(texts.find("Чертеж земельных участков и их частей"), std::string::npos) << texts;
    EXPECT_NE(texts.find("2026"), std::string::npos) << texts;
  }
  // The parcel's brush is drawn in the first picture; the frames' own layer is not.
  const QImage first = EmbeddedPicture(tables[0]);
  EXPECT_EQ(first.pixelColor(500, 250).rgb() & 0xFFFFFF, 0xFF0000u) << "the parcel's red brush in the middle";

  // Legend on the first sheet: three symbols with pictures, the bookmark the later sheets
  // point at; the second sheet refers to it.
  EXPECT_EQ(Texts(tables[1]), "Условные обозначения:|Знак 1|Знак 2|Знак 3");
  EXPECT_EQ(Pictures(tables[1]), 3);
  const QImage symbol = EmbeddedPicture(tables[1]);
  EXPECT_EQ(symbol.width(), 50);  // 4 cm shown at a quarter
  EXPECT_EQ(symbol.height(), 25);
  EXPECT_EQ(Bookmarks(tables[1]), "MP_PLAN_USL_PAGE");
  EXPECT_EQ(Bookmarks(tables[0]), "MP_PLAN_PAGE");
  EXPECT_EQ(Texts(tables[3]), "Условные обозначения:|Условные обозначения представлены на листе |1");
  EXPECT_EQ(tables[3].SelectSingleNode(".//w:fldSimple").GetAttribute("w:instr"),
            " PAGEREF MP_PLAN_USL_PAGE \\* MERGEFORMAT ");
  EXPECT_NE(Bookmarks(doc_.DocumentElement()).find("MP_PLAN_NAME"), std::string::npos);

  // The GIS as it was: the report and legend windows closed, the queries too, redrawing on.
  EXPECT_EQ(Eval("NumWindows()"), windowsBefore);
  EXPECT_EQ(Eval("NumTables()"), tablesBefore);
}

// The real office program, once: the drawing's PDF copy shows each sheet's map and the legend's
// symbols in their table cells at their size on paper (50 dots per centimetre, 127 per inch),
// on pages of different sizes, not shrunk to dots.
TEST_F(SchemeTest, ThePdfCopyShowsItsPicturesAtTheirSizeOnPaper) {
  if (!HasPdfTools()) GTEST_SKIP() << "soffice or pdfimages is not installed";
  zdtest::SetCfgText(cfg_.export_pdf, "да");
  MakeDrawing();
  MakeLegend("ЧЗУ", 3);
  RunScheme(3, umFirstSheet);
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  EXPECT_EQ(PdfCopyPictures("Diagram_Parcels", "scheme_drawing_pdf_copy"),
            (std::vector<std::string>{"1000x500 at 127x127", "50x25 at 127x127", "50x25 at 127x127",
                                      "50x25 at 127x127", "250x500 at 127x127"}));
}

TEST_F(SchemeTest, LegendModesGiveEachSheetItsLegend) {
  const struct {
    uint8_t mode;
    const char* symbolsOf;  // the kind whose symbols the legend table holds
    std::vector<std::string> legends;  // the texts of the legend tables in document order
  } cases[] = {
      {umSeparateSheet, "ЧЗУ",
       {"Условные обозначения:|Условные обозначения представлены на листе |1",
        "Условные обозначения:|Знак 1|Знак 2",
        "Условные обозначения:|Условные обозначения представлены на листе |1"}},
      {umEverySheet, "ЧЗУ", {"Условные обозначения:|Знак 1|Знак 2", "Условные обозначения:|Знак 1|Знак 2"}},
      {umNone, "ЧЗУ", {"Условные обозначения:| ", "Условные обозначения:| "}},
      {umFirstSheet, "СГИ", {"Условные обозначения:| ", "Условные обозначения:| "}},
  };
  MakeDrawing();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    MakeLegend(c.symbolsOf, 2);
    RunScheme(3, c.mode);
    std::vector<std::string> legends;
    for (const xml::TXmlNode& t : BodyTables())
      if (Texts(t).rfind("Условные обозначения:", 0) == 0) legends.push_back(Texts(t));
    EXPECT_EQ(legends, c.legends);
    Do("Drop Table Условные_обозначения");
  }
}

TEST_F(SchemeTest, TheLayoutWindowGivesAnOverviewPageBeforeTheFrames) {
  MakeDrawing();
  MakeLegend("ЧЗУ", 1);
  Do("Map From Участки_листы Position (0, 0) Width 8 Height 6");
  Do("Set Window FrontWindow() Title \"Схема листов чертежа ЗУ\"");
  RunScheme(3, umNone);

  const std::vector<xml::TXmlNode> tables = BodyTables();
  ASSERT_EQ(tables.size(), 6u);
  const QImage overview = EmbeddedPicture(tables[0]);
  EXPECT_EQ(overview.width(), 400);  // the layout window as it is, 8 x 6 cm
  EXPECT_EQ(overview.height(), 300);
  EXPECT_NE(Texts(tables[0]).find("Схема расположения листов"), std::string::npos);
  // Then the frames from the first.
  EXPECT_EQ(EmbeddedPicture(tables[2]).width(), 1000);
  EXPECT_EQ(EmbeddedPicture(tables[4]).width(), 250);
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 1)"), "Схема листов чертежа ЗУ");
}

// A scheme that would draw nothing appends nothing, tells its section with what to change and
// leaves the document unfinished; the GIS keeps only the window it had.
TEST_F(SchemeTest, NoWindowOrNoFramesIsToldAndLeavesTheDocumentUnfinished) {
  MakeDrawing();
  MakeLegend("ЧЗУ", 1);
  const struct {
    uint8_t kind;
    const char* setup;
    const char* section;
    const char* cause;
  } cases[] = {
      {2, "", "Схема расположения земельных участков",
       "не открыто окно карты \"Схема расположения земельных участков\", с которого рисуется раздел. Откройте"},
      {3, "Delete From Участки_листы", "Чертеж земельных участков и их частей",
       "в таблице листов \"Участки_листы\" нет ни одного листа."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    const size_t before = boxes_.Boxes().size();
    if (*c.setup) Do(c.setup);
    EXPECT_TRUE(RunScheme(c.kind, umFirstSheet));
    EXPECT_TRUE(BodyTables().empty());
    ASSERT_EQ(boxes_.Boxes().size(), before + 1);
    const std::string& told = boxes_.Boxes().back().text;
    EXPECT_EQ(told.rfind("Раздел \"" + std::string(c.section) + "\": не создан ни один рисунок:", 0), 0u) << told;
    EXPECT_NE(told.find(c.cause), std::string::npos) << told;
    EXPECT_EQ(Eval("NumWindows()"), "1");
  }
}

TEST_F(SchemeTest, AFailingStatementIsShownAndTheDocumentGoesOn) {
  MakeDrawing();
  // A legend table without the symbol column the query reads makes the legend fail.
  Do("Create Table Условные_обозначения (Nn SmallInt)");
  Do("Insert Into Условные_обозначения (Nn) Values (1)");
  auto report = NewReport(kBlankBoundaryPlan);
  report->Scheme(3, umFirstSheet, false, false, 0, 0, "", "", "", "", nullptr);
  EXPECT_FALSE(report->IsCancel);
  EXPECT_FALSE(boxes_.Boxes().empty());
}

// The GIS fails to save every picture (a type it cannot write): pictures an earlier export left
// stand in for none of them, every place stays empty, and the GIS is left as it was found.
TEST_F(SchemeTest, PicturesTheGisFailedToSaveLeaveTheirPlacesEmpty) {
  MakeDrawing();
  MakeLegend("ЧЗУ", 2);
  for (const char* file : {"sheet.exp", "usl.exp"}) {
    QImage earlier(8, 8, QImage::Format_RGB32);
    earlier.fill(Qt::green);
    ASSERT_TRUE(earlier.save(QString::fromStdString(zemdesk::GetTempDir() + file), "PNG"));
  }
  zdtest::SetCfgText(cfg_.export_kind, "XYZ");
  const std::string windowsBefore = Eval("NumWindows()");
  const std::string tablesBefore = Eval("NumTables()");
  RunScheme(3, umFirstSheet);

  const std::vector<xml::TXmlNode> tables = BodyTables();
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(doc_.SelectNodes("//w:pict").Length(), 0);
  EXPECT_EQ(Texts(tables[1]), "Условные обозначения:|Знак 1|Знак 2");
  // The format stops every picture: told once, naming the setting to change.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("ГИС не сохраняет рисунки в формате \"XYZ\", выбранном в настройках программы "
                                        "(\"Формат рисунков\")"),
            std::string::npos)
      << boxes_.Boxes()[0].text;
  EXPECT_EQ(Eval("NumWindows()"), windowsBefore);
  EXPECT_EQ(Eval("NumTables()"), tablesBefore);
}

TEST_F(SchemeTest, KindsFillTheirSheetsOneByOne) {
  const struct {
    uint8_t kind;
    const char* layer;
    const char* window;
    std::vector<std::string> sheets;  // a text each sheet holds, in order
    const char* pageStart;            // the first page number the document starts from
    const char* overview;             // the title of an open sheet layout window, if any
  } cases[] = {
      // The signed scheme first, then the unsigned sheets under their own title.
      {8,
       "Объекты_земл_листы",
       "Объекты землеустройства",
       {"Местоположение", "План границ объекта", "План границ объекта"},
       "",
       ""},
      // The territory survey sheets count themselves; the first sets where the numbering starts.
      {5, "Проектный_план_листы", "Проектный план", {"Лист |1|", "Лист |2|", "Лист |3|"}, "7", ""},
      // With the layout window the map-plan starts with an overview; the frames are detached sheets.
      {6,
       "Объекты_земл_листы",
       "Объекты землеустройства",
       {"Обзорная схема границ объекта землеустройства", "Выносной лист № 1", "Выносной лист № 2",
        "Выносной лист № 3"},
       "",
       "Схема листов карты-плана"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const std::string layer = c.layer;
    Do("Create Table " + layer + " (Номер_листа SmallInt, Масштаб Float)");
    Do("Create Map For " + layer + " CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    Do("Dim o As Object");
    for (int n = 1; n <= 3; ++n) {
      Do("Create Rect Into Variable o (" + std::to_string(n * 100) + ", 0) (" + std::to_string(n * 100 + 50) + ", 50)");
      Do("Insert Into " + layer + " (Номер_листа, Масштаб, obj) Values (" + std::to_string(n) + ", 0, o)");
    }
    Do("Undim o");
    Do("Map From " + layer);
    Do("Set Window FrontWindow() Title \"" + std::string(c.window) + "\"");
    if (*c.overview) {
      Do("Map From " + layer + " Width 6 Height 4");
      Do("Set Window FrontWindow() Title \"" + std::string(c.overview) + "\"");
    }

    auto report = NewReport(kBlankBoundaryPlan);
    report->Scheme(c.kind, umNone, false, false, 0, 2, "Объект", "", "", "7", nullptr);
    report->Save();
    report.reset();
    for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

    // The sheets: each ends with the paragraph that carries its page setup (the last one with
    // the body's own).
    doc_ = Saved();
    std::vector<std::string> sheets(1);
    const xml::TXmlNodeList children = doc_.SelectNodes("/w:wordDocument/w:body/*");
    for (int i = 0; i < children.Length(); ++i) {
      sheets.back() += Texts(children.Item(i)) + "|";
      if (children.Item(i).SelectSingleNode("w:pPr/w:sectPr")) sheets.emplace_back();
    }
    if (sheets.back().empty()) sheets.pop_back();
    ASSERT_EQ(sheets.size(), c.sheets.size()) << testing::PrintToString(sheets);
    for (size_t i = 0; i < sheets.size(); ++i)
      EXPECT_NE(sheets[i].find(c.sheets[i]), std::string::npos) << i << ": " << sheets[i];
    EXPECT_EQ(sheets[0].find("План границ объекта"), std::string::npos);
    // The object scheme's sheets, of no document's section, name what the picture shows over it.
    for (const std::string& sheet : sheets) {
      EXPECT_EQ(sheet.find("Схема границ объекта землеустройства") != std::string::npos, c.kind == 8) << sheet;
    }
    // Each sheet headed "Лист №" carries its number, counted by the word processor.
    if (c.kind != 5) {
      EXPECT_EQ(doc_.SelectNodes("//w:hdr//w:r[w:t = 'Лист № ']/w:fldSimple[@w:instr = ' PAGE \\* MERGEFORMAT ']")
                    .Length(),
                static_cast<int>(sheets.size()));
    }
    const xml::TXmlNodeList starts = doc_.SelectNodes("//w:pgNumType");
    if (*c.pageStart) {
      ASSERT_EQ(starts.Length(), 1);
      EXPECT_EQ(starts.Item(0).GetAttribute("w:start"), c.pageStart);
    }
    EXPECT_EQ(doc_.SelectNodes("//v:shape[@path]").Length(), 0) << "the wind rose is left out";
    while (Eval("NumWindows()") != "0") Do("Close Window FrontWindow()");
    Do("Drop Table " + layer);
  }
}

// The kinds of a sheet, and the section title each sheet's header and the contents name: the plan
// of an object's boundary names the object by its kind (0 a zone, 1 an object, 2 a land-management
// object).
TEST(SchemeKindTest, KindsNameTheirWindowsTablesAndBookmarks) {
  const struct {
    uint8_t kind;
    uint8_t object;
    const char* window;
    const char* layer;
    const char* usl;
    const char* pageRef;
    int tables;
    const char* section;
    const char* title;
  } cases[] = {
      {1, 0, "Схема геодезических измерений", "Геодезические_изм_листы", "СГИ", "PAGEREF MP_GEO_USL_PAGE", 2,
       "Схема геодезических построений", "МЕЖЕВОЙ ПЛАН"},
      {2, 0, "Схема расположения земельных участков", "Схема_участков_листы", "СЗУ", "PAGEREF MP_USM_USL_PAGE", 2,
       "Схема расположения земельных участков", "МЕЖЕВОЙ ПЛАН"},
      {5, 0, "Проектный план", "Проектный_план_листы", "ППЛ", "PAGEREF PM_PLAN_USL_PAGE", 2,
       "Чертеж межевания территории", "Чертеж межевания территории"},
      {6, 0, "Объекты землеустройства", "Объекты_земл_листы", "ОЗУ", "PAGEREF KP_PLAN_USL_PAGE", 3,
       "Раздел 4. План границ: ЗОУИТ", ""},
      {61, 2, "Объекты землеустройства", "Объекты_земл_листы", "ОЗУ", "PAGEREF KP_PLAN_USL_PAGE", 2,
       "Раздел 4. План границ: объекта землеустройства", ""},
      {7, 1, "Объекты землеустройства", "Объекты_земл_листы", "ОЗУ", "PAGEREF KP_PLAN_USL_PAGE", 3,
       "Раздел 4. План границ объекта", ""},
      {71, 0, "Объекты землеустройства", "Объекты_земл_листы", "ОЗУ", "PAGEREF KP_PLAN_USL_PAGE", 2,
       "Раздел 4. План границ ЗОУИТ", ""},
      {8, 0, "Объекты землеустройства", "Объекты_земл_листы", "ОЗУ", "PAGEREF KP_PLAN_USL_PAGE", 2, "",
       "СХЕМА ОБЪЕКТА ЗЕМЛЕУСТРОЙСТВА"},
      {9, 0, "", "", "", "", 0, "", ""},
  };
  for (const auto& c : cases) {
    const TSchemeKind k = SchemeKind(c.kind, c.object);
    EXPECT_EQ(k.sheet.Window, c.window) << int(c.kind);
    EXPECT_EQ(k.sheet.Layer, c.layer) << int(c.kind);
    EXPECT_EQ(k.sheet.Usl, c.usl) << int(c.kind);
    EXPECT_EQ(k.sheet.UslPageRef, c.pageRef) << int(c.kind);
    EXPECT_EQ(k.tables, c.tables) << int(c.kind);
    EXPECT_EQ(k.sheet.Report, c.section) << int(c.kind);
    EXPECT_EQ(k.title, c.title) << int(c.kind);
  }
  // Every template a kind names is installed and has a body.
  for (uint8_t kind : {1, 2, 3, 4, 5, 6, 61, 7, 71, 8}) {
    const TSchemeKind k = SchemeKind(kind, 0);
    for (const std::string& path : {k.part, k.laterPart, k.legendPart}) {
      if (path.empty()) continue;
      bool noBody = true;
      TXmlReport part(text::Format(path, {std::string(ZEMDESK_PROGRAM_DIR) + "/"}), noBody);
      EXPECT_FALSE(noBody) << path;
      EXPECT_GE(part.Body.SelectNodes("w:tbl").Length(), path == k.legendPart ? 1 : k.tables) << path;
    }
  }
}

// What a kind's sheets show besides their templates: the plans of an object's boundary are titled
// by the object and their overview names its boundaries; the sheets of the object kinds follow an
// overview as detached sheets; the drawings at a scale state it; the boundary plan's schemes and
// the object plans are collected into a PDF copy.
TEST(SchemeKindTest, KindsSayWhatTheirSheetsShow) {
  const struct {
    uint8_t kind;
    bool objectPlan, showsScale, detached, pdfCopy;
  } cases[] = {
      {1, false, false, false, true},  {2, false, false, false, true}, {3, false, true, false, true},
      {4, false, true, false, false},  {5, false, false, false, false}, {6, true, true, true, true},
      {61, true, true, true, true},    {7, true, true, true, true},     {71, true, true, true, true},
      {8, false, true, true, false},   {9, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const TSchemeKind k = SchemeKind(c.kind, 0);
    EXPECT_EQ(k.objectPlan, c.objectPlan);
    EXPECT_EQ(k.showsScale, c.showsScale);
    EXPECT_EQ(k.detached, c.detached);
    EXPECT_EQ(!k.pdfBlank.empty() && !k.sheet.PDFTable.empty(), c.pdfCopy);
  }
}

TEST(SchemeColumnWidthsTest, OneCellOfEachRowTakesTheExtraPageWidth) {
  const struct {
    bool header;
    std::vector<int> cells;
    std::vector<int> expected;
  } cases[] = {
      {false, {1000, 2000, 3000}, {1000, 2000, 4000}},
      {true, {1000, 2000, 3000}, {1000, 3000, 3000}},
      {true, {1000, 2000}, {2000, 2000}},
      {false, {}, {}},
  };
  for (const auto& c : cases) {
    zdtest::TTempFolder folder;
    std::string row = "<w:tbl><w:tr>";
    for (int w : c.cells) row += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(w) + "\"/></w:tcPr></w:tc>";
    row += "</w:tr></w:tbl>";
    auto doc = zdtest::LoadWordBody(folder, row);
    SetTableColumnWidths(doc->Body.SelectSingleNode("w:tbl"), 11320, c.header);
    std::vector<int> widths;
    const xml::TXmlNodeList found = doc->Body.SelectNodes(".//w:tcW");
    for (int i = 0; i < found.Length(); ++i) widths.push_back(std::stoi(found.Item(i).GetAttribute("w:w")));
    EXPECT_EQ(widths, c.expected) << c.header;
  }
}

TEST(SchemeRoundingTest, HalvesGoToTheEvenNumber) {
  EXPECT_EQ(RoundHalfEven(500.0), 500);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(999.9999), 1000);
}

}  // namespace
}  // namespace zemdesk::reports
