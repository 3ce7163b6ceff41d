// The documents of the sample project and the PDF copies the system makes of them, read page by
// page as the engineer prints and signs them: how many pages, each page's paper and the header
// over it. Every document kind here has a known break (a page break, a section with a paper or
// header of its own); the documents are made once, as the GIS scripts make them, and converted in
// one run of the system's own PDF route (build/zemdesk_pdf); the boundary plan's stored copies
// are the ones its build made.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "continued_tables.h"
#include "printed_documents.h"
#include "support/command.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using zdtest::Count;
using zdtest::HoldsEveryWord;
using zdtest::Lines;
using zdtest::PicturesByPage;
using zdtest::Pages;
using zdtest::Shell;
using zdtest::TPage;
using zdtest::Texts;

std::string FirstLine(const TPage& page) {
  const Texts lines = Lines(page.text);
  return lines.empty() ? "" : lines.front();
}

// Each page as "paper: first line".
Texts Summary(const std::vector<TPage>& pages) {
  Texts out;
  for (const TPage& p : pages) out.push_back(p.paper + ": " + FirstLine(p));
  return out;
}

class DocumentPagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!zdtest::CanPrintDocuments()) return;
    tmp_ = std::make_unique<zdtest::TTempFolder>();
    const std::string program = zdtest::MakeProgramCopy(*tmp_ / "program") + "/";
    const std::string project = *tmp_ / "quarter";
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
    const zdtest::TMadeDocuments made = zdtest::MakeDocuments(program, project, zdtest::EveryDocument(project), tmp_->Path());
    files_ = made.pdfs;
    words_ = made.words;
    logs_ = made.logs;
    const std::string pdfs = *tmp_ / "pdf";
    // The plan's stored copies, as its exchange package takes them.
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
    for (const char* table : {"Input_Data", "New_Parcels", "Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}) {
      zemdesk::db::TQuery q(con);
      q.SetSQL(std::string("Select File_Obj From ") + table + " Where File_Name = '" + table + "'");
      q.Open();
      if (q.Eof()) continue;
      const zemdesk::db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
      files_[table] = pdfs + "/" + table + ".pdf";
      zdtest::WriteAll(files_[table], std::string(blob.begin(), blob.end()));
    }
  }

  static void TearDownTestSuite() {
    tmp_.reset();
    files_.clear();
    words_.clear();
    logs_.clear();
  }

  void SetUp() override {
    if (!tmp_) GTEST_SKIP() << "soffice, pdfinfo or pdftotext is not installed";
  }

  // The pages of a document kind or stored copy; empty (with a failure) when it was not made.
  static std::vector<TPage> PagesOf(const std::string& kind) {
    const auto file = files_.find(kind);
    if (file == files_.end() || !fsys::exists(file->second)) {
      ADD_FAILURE() << kind << " was not made:\n" << logs_[kind] << "\n" << logs_["pdf"];
      return {};
    }
    return Pages(file->second);
  }

  static std::unique_ptr<zdtest::TTempFolder> tmp_;
  static std::map<std::string, std::string> files_;
  static std::map<std::string, std::string> words_;  // the Word documents of the kinds
  static std::map<std::string, std::string> logs_;
};

std::unique_ptr<zdtest::TTempFolder> DocumentPagesTest::tmp_;
std::map<std::string, std::string> DocumentPagesTest::files_;
std::map<std::string, std::string> DocumentPagesTest::words_;
std::map<std::string, std::string> DocumentPagesTest::logs_;

// Where each page's header names its section or sheet: the line under the document's title, a
// sheet's number left out ("Лист № 9 Схема" reads "Лист № Схема"; the numbers are checked apart).
std::string SecondLine(const TPage& page) {
  const Texts lines = Lines(page.text);
  return lines.size() < 2 ? "" : std::regex_replace(lines[1], std::regex("^Лист № \\d+ "), "Лист № ");
}

// Each act and each consent is a section of its own that starts a new page, under its centred
// title: as many pages open with the title as the document has acts or consents.
TEST_F(DocumentPagesTest, EachActAndConsentStartsAPageOfItsOwn) {
  const struct {
    const char* kind;
    const char* title;
    const char* subtitle;  // printed once per act or consent
  } cases[] = {
      {"act", "АКТ", "о сдаче межевых знаков на наблюдение за сохранностью"},
      {"consent", "СОГЛАСИЕ", "на перераспределение земельных участков"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<TPage> pages = PagesOf(c.kind);
    ASSERT_FALSE(pages.empty());
    int starts = 0;
    int subtitles = 0;
    for (const TPage& page : pages) {
      EXPECT_EQ(page.paper, "A4");
      const Texts lines = Lines(page.text);
      if (!lines.empty() && lines[0] == c.title) ++starts;
      subtitles += Count(page.text, c.subtitle);
    }
    EXPECT_GT(starts, 1) << testing::PrintToString(Summary(pages));
    EXPECT_EQ(starts, subtitles) << testing::PrintToString(Summary(pages));
    EXPECT_EQ(FirstLine(pages.front()), c.title);
  }
}

// The text sections are A4 and the sheets of the graphic sections the paper their pictures take;
// every page carries its own section's header, under the document's title.
TEST_F(DocumentPagesTest, SectionsKeepTheirPaperAndTheirHeaders) {
  const struct {
    const char* kind;
    const char* title;
    Texts sections;  // the first words of each section's header line, in order
  } cases[] = {
      {"boundary plan",
       "МЕЖЕВОЙ ПЛАН",
       {"Общие сведения о кадастровых работах", "Исходные данные", "Сведения о выполненных измерениях",
        "Сведения об образуемых", "Сведения об уточняемых", "Сведения о частях",
        "Заключение кадастрового инженера", "Лист № Схема геодезических построений", "Лист № Схема расположения",
        "Лист № Чертеж земельных участков", "Абрисы узловых точек", "Акт согласования"}},
      {"land-survey project", "ПРОЕКТ МЕЖЕВАНИЯ ЗЕМЕЛЬНЫХ УЧАСТКОВ", {}},
      {"map-plan", "КАРТА (ПЛАН)", {}},
      {"location description", "ОПИСАНИЕ МЕСТОПОЛОЖЕНИЯ ГРАНИЦ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<TPage> pages = PagesOf(c.kind);
    ASSERT_FALSE(pages.empty());
    const std::string summary = testing::PrintToString(Summary(pages));
    int sheets = 0;
    Texts sections;
    for (size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const TPage& page = pages[i];
      // A drawing sheet ends with its legend.
      const bool sheet = page.text.find("Условные обозначения") != std::string::npos;
      sheets += sheet;
      EXPECT_EQ(page.paper, sheet ? "A3" : "A4") << summary;
      // A sheet's header may wrap the title in its narrow cell.
      EXPECT_TRUE(HoldsEveryWord(page.text, c.title)) << page.text;
      if (c.sections.empty()) continue;
      EXPECT_EQ(FirstLine(page), c.title);
      const std::string header = SecondLine(page);
      if (sections.empty() || header.rfind(sections.back(), 0) != 0) {
        for (const std::string& s : c.sections) {
          if (header.rfind(s, 0) == 0) sections.push_back(s);
        }
      }
    }
    EXPECT_GT(sheets, 0) << summary;
    if (!c.sections.empty()) {
      EXPECT_EQ(sections, c.sections) << summary;
    }
  }
}

// The contents name each section by its header and give the page it starts on: the names are
// references to bookmarks in the sections' headers, the pages to bookmarks in their bodies. A name
// too long for its cell goes on under it.
TEST_F(DocumentPagesTest, ContentsNameEachSectionAndItsPage) {
  const struct {
    const char* kind;
    int rows;  // the numbered rows with a page
  } cases[] = {{"land-survey project", 5}, {"map-plan", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<TPage> pages = PagesOf(c.kind);
    ASSERT_FALSE(pages.empty());
    const auto contents = std::find_if(pages.begin(), pages.end(), [](const TPage& p) {
      const Texts lines = Lines(p.text);
      return std::find(lines.begin(), lines.begin() + std::min<size_t>(3, lines.size()), "Содержание") !=
             lines.begin() + std::min<size_t>(3, lines.size());
    });
    ASSERT_NE(contents, pages.end()) << testing::PrintToString(Summary(pages));
    static const std::regex kRow(R"((\d+) (.*\S) (\d+))");
    std::vector<std::pair<std::string, size_t>> rows;  // each row's name and page
    bool inRow = false;
    for (const std::string& line : Lines(contents->text)) {
      if (!std::regex_match(line, std::regex(R"(\d+( .*)?)"))) {
        if (inRow) rows.back().first += " " + line;
        inRow = false;
        continue;
      }
      // The numbered rows before the appendix: the appendix lists documents, not pages.
      inRow = false;
      if (line.ends_with(" -")) continue;
      std::smatch row;
      inRow = std::regex_match(line, row, kRow);
      if (!inRow) {
        ADD_FAILURE() << "a row without its name or page: " << line;
        continue;
      }
      rows.emplace_back(row[2].str(), std::stoul(row[3]));
    }
    for (const auto& [name, page] : rows) {
      ASSERT_TRUE(page >= 1 && page <= pages.size()) << name;
      // The section's header holds its name; a sheet's header puts its number beside it.
      const Texts lines = Lines(pages[page - 1].text);
      EXPECT_TRUE(std::any_of(lines.begin(), lines.begin() + std::min<size_t>(5, lines.size()),
                              [&](const std::string& line) { return line.find(name) != std::string::npos; }))
          << name << " / " << testing::PrintToString(lines);
    }
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << contents->text;
  }
}

// The sample divides the registered parcel 77, which the project also holds as the parcel the
// division ends: the protocol lists it once among the source parcels, with its pieces, and each
// new parcel once.
TEST_F(DocumentPagesTest, TheProtocolListsTheDividedParcelOnce) {
  const std::vector<TPage> pages = PagesOf("protocol");
  ASSERT_EQ(pages.size(), 1u);
  const Texts lines = Lines(pages[0].text);
  const Texts expected = {"1 26:05:060402:77 2106 Земли населённых пунктов",
                          "1 26:05:060402:77 3 :77/п1; :77/п2; :77/п3", "1 26:05:060402:ЗУ1 :77/п1 1553 м²",
                          "2 26:05:060402:ЗУ2 :77/п2 + :77/п3 409 м² + 144 м²"};
  for (const std::string& line : expected) EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_EQ(Count(pages[0].text, "26:05:060402:77 "), 2) << pages[0].text;
}

// The scheme on the plan of territory names the sample's new parcels by their provisional numbers
// and the parcels whose boundaries the sample specifies by their cadastral numbers, each number on
// the first line of its heading.
TEST_F(DocumentPagesTest, TheSchemeOnThePlanHeadsEachParcelByItsKindOfNumber) {
  std::string text;
  for (const TPage& page : PagesOf("scheme on the plan")) text += page.text;
  Texts heads;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("Условный номер", 0) == 0 || line.rfind("Кадастровый номер", 0) == 0) heads.push_back(line);
  }
  EXPECT_EQ(heads, (Texts{"Условный номер земельного 26:05:060402:ЗУ1", "Кадастровый номер 26:05:060402:128",
                          "Условный номер земельного 26:05:060402:ЗУ2", "Кадастровый номер 26:05:060402:135"}))
      << text;
}

// The scheme on the plan of territory gives each point one number, whichever parcels pass it, and
// its coordinates under their unit; its sheet is drawn at a scale at which the new parcels and
// their points' numbers are legible.
TEST_F(DocumentPagesTest, TheSchemeOnThePlanNumbersEachPointOnce) {
  std::string text;
  for (const TPage& page : PagesOf("scheme on the plan")) text += page.text + "\n";
  std::map<std::string, std::set<std::string>> placesOf;
  std::map<std::string, std::set<std::string>> numbersAt;
  static const std::regex kPoint(R"((\d+) (\d{6,7}\.\d\d) (\d{6,7}\.\d\d))");
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (!std::regex_match(line, m, kPoint)) continue;
    placesOf[m[1]].insert(m[2].str() + " " + m[3].str());
    numbersAt[m[2].str() + " " + m[3].str()].insert(m[1]);
  }
  EXPECT_GT(placesOf.size(), 10u) << text;
  for (const auto& [number, places] : placesOf) EXPECT_EQ(places.size(), 1u) << number << " names several places";
  for (const auto& [place, numbers] : numbersAt) EXPECT_EQ(numbers.size(), 1u) << place << " has several numbers";
  EXPECT_TRUE(HoldsEveryWord(text, "X, м Y, м")) << text;
  std::smatch scale;
  ASSERT_TRUE(std::regex_search(text, scale, std::regex(R"(Масштаб 1:(\d+))"))) << text;
  EXPECT_LE(std::stoi(scale[1]), 1000) << text;
}

// A part of a formed parcel is what the boundary plan says it is in the land-survey project too:
// the sample's part of ЗУ1 lies in the gas pipeline's zone and under a building.
TEST_F(DocumentPagesTest, TheProjectNamesThePartAsThePlanDoes) {
  const std::string note = "Охранная зона газопровода; Часть земельного участка занята объектом недвижимости";
  for (const char* kind : {"boundary plan", "land-survey project"}) {
    SCOPED_TRACE(kind);
    std::string text;
    for (const TPage& page : PagesOf(kind)) text += page.text + "\n";
    EXPECT_TRUE(HoldsEveryWord(text, note)) << text;
  }
}

// The plans and schemes draw the new parcels, the registered ones, the stretch of the neighbour's
// border the works specify, the parts of parcels and the characteristic points: each legend names
// a sign for each its sheet draws, in the order of the legend table.
TEST_F(DocumentPagesTest, EachLegendNamesEachBoundaryItsSheetDraws) {
  const std::string newBorder = "Граница образуемого земельного участка";
  const std::string registered = "Граница земельного участка, сведения о которой содержатся в ЕГРН";
  const std::string stretch = "Уточняемая часть границы земельного участка";
  const std::string part = "Граница части земельного участка";
  const std::string point = "Характерная точка границы";
  const struct {
    const char* kind;
    const char* sheet;  // the start of the sheet's header line
    Texts signs;
  } cases[] = {
      {"land-survey project", "Лист № Проектный план", {newBorder, registered, stretch, part, point}},
      {"boundary plan", "Лист № Чертеж земельных участков", {newBorder, registered, stretch, part, point}},
      {"boundary plan", "Лист № Схема расположения", {newBorder, registered, stretch, part, "Граница кадастрового квартала"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    const std::vector<TPage> pages = PagesOf(c.kind);
    const auto sheet = std::find_if(pages.begin(), pages.end(), [&](const TPage& p) {
      return SecondLine(p).rfind(c.sheet, 0) == 0 && p.text.find("Условные обозначения:") != std::string::npos;
    });
    ASSERT_NE(sheet, pages.end()) << testing::PrintToString(Summary(pages));
    const Texts lines = Lines(sheet->text);
    const auto legend = std::find(lines.begin(), lines.end(), "Условные обозначения:");
    const Texts signs(legend + 1, std::min(legend + 1 + static_cast<std::ptrdiff_t>(c.signs.size()), lines.end()));
    EXPECT_EQ(signs, c.signs) << sheet->text;
  }
}

// The sample's legend signs print at the size a legend sign has on paper, 1 x 0.5 cm: the legend
// shows each sign at a quarter of its extent on the legend's plane.
TEST_F(DocumentPagesTest, LegendSignsPrintAtTheirSize) {
  for (const char* kind : {"boundary plan", "land-survey project", "map-plan"}) {
    SCOPED_TRACE(kind);
    zemdesk::xml::TXmlDocument word;
    ASSERT_TRUE(word.Load(words_[kind])) << logs_[kind];
    // A legend row: the sign's picture in its first cell, the sign's text in the second.
    const zemdesk::xml::TXmlNodeList signs =
        word.DocumentElement().SelectNodes("//w:tr[count(w:tc) = 2 and w:tc[2]//w:t]/w:tc[1]//v:shape");
    ASSERT_GT(signs.Length(), 0);
    for (int i = 0; i < signs.Length(); ++i) {
      EXPECT_EQ(signs.Item(i).GetAttribute("style"), "width:1.00cm;height:0.50cm") << "sign " << i + 1;
    }
  }
}

// Every picture that prints a scale is drawn at it, as an engineer measures the printed sheet: the
// ground the picture shows (which the GIS records in the picture) over the picture's width on the
// page. Each row: the document, the scale printed with the picture and the one it is drawn at.
TEST_F(DocumentPagesTest, EachPictureIsDrawnAtTheScaleItPrints) {
  std::vector<std::string> rows, expected;
  for (const char* kind : {"catalogue", "act", "boundary plan", "land-survey project", "map-plan",
                           "location description", "object scheme", "scheme on the plan"}) {
    zemdesk::xml::TXmlDocument word;
    ASSERT_TRUE(word.Load(words_[kind])) << logs_[kind];
    const zemdesk::xml::TXmlNodeList shapes = word.DocumentElement().SelectNodes("//w:pict/v:shape");
    int scaled = 0;
    for (int i = 0; i < shapes.Length(); ++i) {
      // A legend's sign (beside its text) is drawn at its own size.
      if (shapes.Item(i).SelectSingleNode("ancestor::w:tr[1][count(w:tc) = 2 and w:tc[2]//w:t]")) continue;
      // The scale a picture prints stands in the outermost table that holds it, or in the
      // paragraph above a picture of its own.
      const zemdesk::xml::TXmlNode table = shapes.Item(i).SelectSingleNode("ancestor::w:tbl[last()]");
      const zemdesk::xml::TXmlNode scale =
          table ? table.SelectSingleNode(".//w:t[starts-with(., 'Масштаб 1:')]")
                : shapes.Item(i).SelectSingleNode(
                      "ancestor::w:p[1]/preceding-sibling::w:p[1]//w:t[starts-with(., 'Масштаб 1:')]");
      if (!scale) continue;
      ++scaled;
      std::smatch width;
      const std::string style = shapes.Item(i).GetAttribute("style");
      ASSERT_TRUE(std::regex_search(style, width, std::regex(R"(width:([\d.]+)cm)"))) << style;
      const std::string data = shapes.Item(i).SelectSingleNode("../w:binData").Text();
      const QImage picture = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(data)));
      double west = 0, south = 0, east = 0, north = 0;
      ASSERT_EQ(std::sscanf(picture.text("Ground").toStdString().c_str(), "%lf %lf %lf %lf", &west, &south, &east,
                            &north),
                4)
          << kind << " picture " << i + 1;
      const long measured = std::lround((east - west) * 100 / std::stod(width[1]));
      const std::string printed = scale.Text().substr(scale.Text().find("1:"));
      rows.push_back(std::string(kind) + ": " + printed + " drawn at 1:" + std::to_string(measured));
      expected.push_back(std::string(kind) + ": " + printed + " drawn at " + printed);
    }
    EXPECT_GT(scaled, 0) << kind << " prints no scale";
  }
  EXPECT_EQ(rows, expected);
}

// The boxes of the text objects of a sample table, as its MIF file gives them: west, south, east, north.
std::vector<std::array<double, 4>> SampleTextBoxes(const std::string& table) {
  const std::string mif = zdtest::ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/examples/quarter/" + table + ".mif");
  std::vector<std::array<double, 4>> boxes;
  static const std::regex kText(R"(Text\s+"[^"]*"\s+(\S+) (\S+) (\S+) (\S+))");
  for (std::sregex_iterator m(mif.begin(), mif.end(), kText), end; m != end; ++m) {
    boxes.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  }
  return boxes;
}

// The outline of a point fits its half of the outline table, and the texts it shows (the parcels'
// designations, the points' numbers, the ties' lengths) stand whole in it: none is cut by the
// picture's edge.
TEST_F(DocumentPagesTest, TheOutlineFitsItsCellAndShowsItsTextsWhole) {
  zemdesk::xml::TXmlDocument word;
  ASSERT_TRUE(word.Load(words_["boundary plan"])) << logs_["boundary plan"];
  const zemdesk::xml::TXmlNodeList shapes =
      word.DocumentElement().SelectNodes("//w:tbl[w:tr[1]//w:t = 'Абрисы узловых точек']//w:pict/v:shape");
  ASSERT_EQ(shapes.Length(), 1);
  std::smatch width;
  const std::string style = shapes.Item(0).GetAttribute("style");
  ASSERT_TRUE(std::regex_search(style, width, std::regex(R"(width:([\d.]+)cm)"))) << style;
  const zemdesk::xml::TXmlNode cell = shapes.Item(0).SelectSingleNode("ancestor::w:tc[1]");
  EXPECT_LE(std::stod(width[1]) * 567 + 2 * 108, std::stod(cell.SelectSingleNode("w:tcPr/w:tcW").GetAttribute("w:w")))
      << style;

  const std::string data = shapes.Item(0).SelectSingleNode("../w:binData").Text();
  const QImage picture = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(data)));
  double west = 0, south = 0, east = 0, north = 0;
  ASSERT_EQ(std::sscanf(picture.text("Ground").toStdString().c_str(), "%lf %lf %lf %lf", &west, &south, &east, &north),
            4);
  int shown = 0;
  for (const char* table : {"Участки_оформление", "Абрисы"}) {
    for (const auto& [x1, y1, x2, y2] : SampleTextBoxes(table)) {
      if (x2 <= west || x1 >= east || y2 <= south || y1 >= north) continue;
      ++shown;
      EXPECT_TRUE(x1 >= west && x2 <= east && y1 >= south && y2 <= north)
          << table << " text at " << x1 << " " << y1 << " cut by " << west << " " << south << " " << east << " " << north;
    }
  }
  EXPECT_GT(shown, 5);
}

// Each parcel's section of the coordinate catalogue ends with the pictures of the drawing's sheets,
// each on the paper its size at the sheet's scale takes.
TEST_F(DocumentPagesTest, TheCatalogueShowsTheSheetPictureOfEachParcel) {
  const std::vector<TPage> pages = PagesOf("catalogue");
  ASSERT_FALSE(pages.empty());
  const std::map<int, int> pictures = PicturesByPage(files_["catalogue"]);
  int sections = 0;
  const auto picturesOn = [&](size_t page) { return pictures.count(static_cast<int>(page) + 1) ? pictures.at(static_cast<int>(page) + 1) : 0; };
  for (size_t i = 0; i < pages.size(); ++i) {
    if (FirstLine(pages[i]) != "КАТАЛОГ КООРДИНАТ") continue;
    ++sections;
    // The picture follows the parcel's table on its page, or opens the next page together with
    // its scale when the table leaves no room for it.
    const size_t at = picturesOn(i) == 0 && i + 1 < pages.size() && FirstLine(pages[i + 1]) != "КАТАЛОГ КООРДИНАТ" ? i + 1 : i;
    EXPECT_EQ(picturesOn(at), 1) << "page " << i + 1;
    EXPECT_NE(pages[at].text.find("Масштаб 1:"), std::string::npos) << "page " << at + 1;
    // A picture that opens the next page takes no row of the coordinates with it: a contour's
    // closing row carried over would leave the table's page short of it and mostly empty.
    if (at != i) {
      for (const std::string& line : Lines(pages[at].text)) {
        EXPECT_FALSE(std::regex_match(line, std::regex(R"((\S+ )?(н)?\d+ \d{6,7}.*)"))) << "page " << at + 1 << ": " << line;
      }
    }
    // The sample's sheet is 18 x 27 cm at its scale: more than A4 leaves beside the parcel's table.
    EXPECT_EQ(pages[i].paper, "A3");
  }
  EXPECT_EQ(sections, 4) << testing::PrintToString(Summary(pages));
  // Each picture, with its cell's margins, sits inside its cell and the table's column: a cell
  // laid out for A4 would let an 18 cm frame run past the table's right edge.
  zemdesk::xml::TXmlDocument word;
  ASSERT_TRUE(word.Load(words_["catalogue"])) << logs_["catalogue"];
  const zemdesk::xml::TXmlNodeList cells = word.DocumentElement().SelectNodes("//w:tc[.//v:shape]");
  ASSERT_EQ(cells.Length(), sections);
  for (int i = 0; i < cells.Length(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i + 1));
    const std::string style = cells.Item(i).SelectSingleNode(".//v:shape").GetAttribute("style");
    std::smatch cm;
    ASSERT_TRUE(std::regex_search(style, cm, std::regex(R"(width:([\d.]+)cm)"))) << style;
    const double picture = std::stod(cm[1]) * 567 + 2 * 108;
    EXPECT_LE(picture, std::stod(cells.Item(i).SelectSingleNode("w:tcPr/w:tcW").GetAttribute("w:w")));
    const zemdesk::xml::TXmlNode table = cells.Item(i).SelectSingleNode("ancestor::w:tbl[1]");
    EXPECT_LE(picture, std::stod(table.SelectSingleNode("w:tblGrid/w:gridCol").GetAttribute("w:w")));
  }
}

// The scheme of each act's marks is printed under its heading and scale: the heading never stays
// alone at the foot of the page before its picture.
TEST_F(DocumentPagesTest, EachActsMarkSchemeKeepsItsHeadingAndScale) {
  const std::vector<TPage> pages = PagesOf("act");
  ASSERT_FALSE(pages.empty());
  const std::map<int, int> pictures = PicturesByPage(files_["act"]);
  int acts = 0;
  int schemes = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    acts += FirstLine(pages[i]) == "АКТ";
    if (pages[i].text.find("Схема расположения межевых знаков") == std::string::npos) continue;
    ++schemes;
    EXPECT_TRUE(std::regex_search(pages[i].text, std::regex("Масштаб 1:\\d+"))) << "page " << number;
    EXPECT_EQ(pictures.count(number), 1u) << "page " << number << ":\n" << pages[i].text;
  }
  EXPECT_EQ(schemes, acts) << testing::PrintToString(Summary(pages));
}

// A caption over an empty fill-in line reads as written: a justified paragraph whose blank line
// of underscores wraps would spread the caption's words across the page.
TEST_F(DocumentPagesTest, CaptionsOfEmptyLinesKeepTheirWordsTogether) {
  const struct {
    const char* kind;
    const char* caption;
    int blanks;  // the sample's captions over an empty line
  } cases[] = {
      // The new parcels have a note, the specified one none.
      {"act", "Иные сведения:", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    std::string text;
    for (const TPage& page : PagesOf(c.kind)) text += page.text;
    const std::string first = std::string(c.caption).substr(0, std::string(c.caption).find(' '));
    int blanks = 0;
    for (size_t at = text.find(first + " "); at != std::string::npos; at = text.find(first + " ", at + 1)) {
      EXPECT_EQ(text.compare(at, std::string(c.caption).size(), c.caption), 0)
          << text.substr(at, text.find('\n', at) - at);
      blanks += text.compare(text.find('\n', at) + 1, 3, "___") == 0;
    }
    EXPECT_EQ(blanks, c.blanks) << text;
  }
}

// The text of every stretch of a document's pages from a heading to the text that follows it or
// the heading again (a table repeats it on each page and over each contour), each cut at the
// heading and before the end, one after the other.
std::string Stretches(const std::vector<TPage>& pages, const std::string& from, const std::string& to) {
  std::string all;
  for (const TPage& page : pages) all += page.text + "\n";
  std::string out;
  for (size_t at = all.find(from); at != std::string::npos; at = all.find(from, at + from.size())) {
    out += all.substr(at, std::min(all.find(to, at), all.find(from, at + from.size())) - at) + "\n";
  }
  return out;
}

// The tables of coordinates, read as the engineer checks them against the network's catalogue
// and the survey: each point's coordinates (and the network points' states) stay whole on the
// first line of its row, their columns wide enough for them.
TEST_F(DocumentPagesTest, CoordinateTablesKeepTheirValuesWhole) {
  const struct {
    const char* kind;
    const char* what;
    const char* from;   // the table's heading
    const char* to;     // what follows the table
    const char* point;  // the first line of a point's row
    Texts whole;        // what that line holds
    int points;         // the sample's rows
  } cases[] = {
      // A network point's line: its number, the network, both coordinates and the three states.
      {"boundary plan", "geodetic base", "Сведения о геодезической основе", "Сведения о средствах измерений", R"(\d+ .*)",
       {R"( \d{6,7}\.\d{2} \d{6,7}\.\d{2} \S+ \S+ \S+$)", R"((сохранил(ся|ась|ось)|утрачен\S*|не обнаружен\S*)$)"},
       2},
      // A source document: its number, the start of its kind and its whole date.
      {"boundary plan", "source documents", "1. Перечень документов", "Сведения о выполненных измерениях", R"(\d+ .*)",
       {R"(^\d+ .* \d\d\.\d\d\.\d{4} )"}, 1},
      // A new parcel's or part's point: its name, X and Y, then the method.
      {"boundary plan", "formed parcels", "1. Сведения о характерных точках границы образуемого",
       "2. Сведения о частях границ образуемых", R"((н)?\d+ \d+\..*)", {R"(^(н)?\d+ \d{6,7}\.\d{2} \d{6,7}\.\d{2} \S)"}, 21},
      // The new parts of the single-use land 500 and of ЗУ1, five rows each.
      {"boundary plan", "parts", "1. Сведения о характерных точках границы части", "Сведения о частях границ",
       R"((н)?\d+ \d+\..*)", {R"(^(н)?\d+ \d{6,7}\.\d{2} \d{6,7}\.\d{2} \S)"}, 10},
      // A refined parcel's point: its name, the existing and the refined X and Y (or "-" where the
      // point is new or dropped), then the method.
      {"boundary plan", "refined parcels", "1. Сведения о характерных точках границы уточняемого",
       "2. Сведения о частях границ уточняемого", R"((н)?\d+ .*\d\..*)",
       {R"(^(н)?\d+( (\d{6,7}\.\d{2}|-)){4} [^ \d])"},
       22},
      // A catalogue's point: the parcel's whole number on its first row, the point's name, its
      // coordinates (with two decimals, as every other table prints them), the direction angle and
      // the length to the next.
      {"catalogue", "catalogue", "КАТАЛОГ КООРДИНАТ", "Участки_листы", R"((\S+ )?(н)?\d+ \d{6,7}.*)",
       {R"(^(\d+:\d+:\d+:(ЗУ)?\d+ )?(н)?\d+ \d{6,7}\.\d\d \d{6,7}\.\d\d (\d+° \d+' \d+"|-) (\d+\.\d\d|-)$)"},
       36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Texts lines = Lines(Stretches(PagesOf(c.kind), c.from, c.to));
    int points = 0;
    for (const std::string& line : lines) {
      if (!std::regex_match(line, std::regex(c.point))) continue;
      ++points;
      for (const std::string& whole : c.whole) EXPECT_TRUE(std::regex_search(line, std::regex(whole))) << line;
    }
    EXPECT_EQ(points, c.points) << testing::PrintToString(lines);
  }
}

// The headings of the documents' tables keep their words whole in their cells: a heading broken
// into syllables is read as a fault of the document.
TEST_F(DocumentPagesTest, TableHeadingsKeepTheirWordsWhole) {
  const struct {
    const char* kind;
    const char* table;  // a text of each page the table is on
    const char* words;  // the words of its headings
  } cases[] = {
      {"boundary plan", "1. Перечень документов",
       "Вид документа Дата документа Серия номер Наименование документа Примечание"},
      {"boundary plan", "1. Сведения о характерных точках границы образуемого",
       "Обозначение характерных точек границы Метод определения координат примененные квадратической погрешности "
       "Описание закрепления"},
      {"boundary plan", "1. Сведения о характерных точках границы уточняемого",
       "Обозначение характерных точек границы Существующие Уточненные координаты определения примененные "
       "квадратической погрешности Описание закрепления"},
      {"boundary plan", "1. Сведения о характерных точках границы части",
       "Обозначение характерных точек границы Координаты Метод определения координат примененные квадратической "
       "погрешности Описание закрепления"},
      {"boundary plan", "1. Сведения о характерных точках границы уточняемой части",
       "Обозначение характерных точек границы Существующие Уточненные координаты определения примененные "
       "квадратической погрешности Описание закрепления"},
      {"boundary plan", "Сведения о местоположении границ земельного участка и их согласовании",
       "Обозначение характерной точки или части границы Кадастровый номер смежного земельного участка "
       "правообладателя представителя Реквизиты документа удостоверяющего личность Реквизиты документа "
       "подтверждающего полномочия представителя"},
      {"catalogue", "КАТАЛОГ КООРДИНАТ", "Обозначение земельного участка Обозначение точки Дирекционный угол Длина"},
      {"location description", "Раздел 2. Сведения о местоположении границ ЗОУИТ",
       "Обозначение характерных точек границ Метод определения координат Средняя квадратическая погрешность "
       "положения точки Описание закрепления точки"},
      {"location description", "Раздел 3. Сведения о местоположении измененных (уточненных) границ ЗОУИТ",
       "Обозначение характерных точек границ Существующие Уточненные координаты Метод определения Средняя "
       "квадратическая погрешность положения точки Описание обозначения точки"},
      {"map-plan", "Сведения о местоположении измененных (уточненных) границ ЗОУИТ",
       "Обозначение характерных точек границ Существующие Уточненные координаты Метод определения квадратическая "
       "погрешность положения точки Описание закрепления точки Обозначение части границы Горизонтальное проложение "
       "Описание прохождения части границы"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    int pages = 0;
    for (const TPage& page : PagesOf(c.kind)) {
      if (page.text.find(c.table) == std::string::npos) continue;
      ++pages;
      EXPECT_TRUE(HoldsEveryWord(page.text, c.words)) << page.text;
    }
    EXPECT_GT(pages, 0);
  }
}

// The boundary plan's source documents: a document's kind, named in full, keeps its words whole in
// its cell.
TEST_F(DocumentPagesTest, TheSourceDocumentsNameTheirKindInWholeWords) {
  const std::string table =
      Stretches(PagesOf("boundary plan"), "1. Перечень документов", "Сведения о выполненных измерениях");
  EXPECT_TRUE(HoldsEveryWord(table, "Документы в виде которых предоставляются сведения Единого государственного реестра"))
      << table;
}

// A plan sheet's header names its document as the document's other pages do, with the kind of its
// object said once, and its section beside the sheet's number; the row over the picture names what
// it shows; the object scheme names itself over its object and leaves its signature line to be
// signed where nobody is named to sign it.
TEST_F(DocumentPagesTest, PlanSheetsNameTheirDocumentAndSection) {
  const struct {
    const char* kind;
    Texts header;         // the header's lines above the sheet-number line
    const char* section;  // on the sheet-number line
    const char* picture;  // the title over the picture, the line after the sheet-number line
    const char* last;     // the sheet's last line; any when null
  } cases[] = {
      {"map-plan",
       {"КАРТА (ПЛАН)", "в отношении зоны с особыми условиями использования территорий (далее - ЗОУИТ)"},
       "Раздел 4. План границ: ЗОУИТ",
       "Раздел 4. План границ: ЗОУИТ",
       nullptr},
      {"location description", {"ОПИСАНИЕ МЕСТОПОЛОЖЕНИЯ ГРАНИЦ"}, "Раздел 4. План границ ЗОУИТ",
       "Раздел 4. План границ ЗОУИТ", nullptr},
      {"object scheme",
       {"СХЕМА ОБЪЕКТА ЗЕМЛЕУСТРОЙСТВА", "Охранная зона воздушной линии электропередачи ВЛ-10 кВ"},
       "",
       "Схема границ объекта землеустройства",
       "_________________________"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    int sheets = 0;
    for (const TPage& page : PagesOf(c.kind)) {
      if (page.text.find("Условные обозначения") == std::string::npos) continue;
      ++sheets;
      const Texts lines = Lines(page.text);
      const auto number = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Лист", 0) == 0; });
      ASSERT_NE(number, lines.end()) << page.text;
      ASSERT_GE(number - lines.begin(), static_cast<std::ptrdiff_t>(c.header.size())) << page.text;
      EXPECT_EQ(Texts(number - static_cast<std::ptrdiff_t>(c.header.size()), number), c.header) << page.text;
      EXPECT_NE(number->find(c.section), std::string::npos) << *number;
      ASSERT_NE(number + 1, lines.end()) << page.text;
      EXPECT_EQ(*(number + 1), c.picture) << page.text;
      if (c.last) {
        EXPECT_EQ(lines.back(), c.last) << page.text;
      }
    }
    EXPECT_GT(sheets, 0);
  }
}

// A table with nothing to list prints its row of dashes: the map-plan's parts of the boundary, which
// the sample does not describe, read as the location description's, not as headings of parts over
// blank rows.
TEST_F(DocumentPagesTest, PassageTablesWithoutPassagesPrintDashes) {
  const struct {
    const char* kind;
    const char* from;  // the table's heading
    const char* to;    // what follows the table
    int tables;
  } cases[] = {
      {"map-plan", "Сведения о частях границ", "Раздел", 2},
      {"location description", "Раздел 5.", "the end of the document", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const Texts lines = Lines(Stretches(PagesOf(c.kind), c.from, c.to));
    int dashes = 0;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.rfind("Часть N", 0), std::string::npos) << line;
      dashes += std::regex_match(line, std::regex("-( -){2,3}"));
    }
    EXPECT_EQ(dashes, c.tables) << testing::PrintToString(lines);
  }
}

// A table longer than its page goes on under its headings repeated, and a row is never split
// between pages: a continued coordinate table is read by its X and Y heading on every page.
TEST_F(DocumentPagesTest, LongTablesRepeatTheirHeadingsAndKeepRowsWhole) {
  const struct {
    const char* kind;
    const char* row;      // the first line of a row of the long table
    const char* heading;  // a line of its heading
    const char* next;     // the line that follows each row's first line; any when null
    int continued;        // the sample's pages that go on with a table of the page before
  } cases[] = {
      {"boundary plan", R"((н)?\d+ \d{6,7}\.\d{2} \d{6,7}\.\d{2}( .*)?)", R"((^| )X(, м)?( .*)?)", nullptr, 0},
      {"map-plan", R"(\d+ \d{6,7}\.\d{2} \d{6,7}\.\d{2}( .*)?)", R"((^| )X(, м)?( .*)?)", nullptr, 0},
      {"location description", R"(\d+ \d{6,7}\.\d{2} \d{6,7}\.\d{2}( .*)?)", R"((^| )X(, м)?( .*)?)", "метод",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    int continued = 0;  // pages that go on with the rows of the page before
    bool rowsBefore = false;
    for (const TPage& page : PagesOf(c.kind)) {
      const Texts lines = Lines(page.text);
      bool heading = false;
      bool rows = false;
      for (size_t l = 0; l < lines.size(); ++l) {
        heading = heading || std::regex_search(lines[l], std::regex(c.heading));
        if (!std::regex_match(lines[l], std::regex(c.row))) continue;
        if (!rows) {
          EXPECT_TRUE(heading) << "rows without their heading: " << page.text;
          continued += rowsBefore;
        }
        rows = true;
        if (c.next) {
          EXPECT_TRUE(l + 1 < lines.size() && lines[l + 1] == c.next) << "a row split from its page: " << lines[l];
        }
      }
      rowsBefore = rows;
    }
    EXPECT_GE(continued, c.continued);
  }
}

// The general-information tables of the boundary plan go on to the next page under their headings
// repeated, and a row (its caption over several lines) is never split between pages: a page that
// goes on with the table opens with the table's title, and its first row after the column headings
// starts with the row's number (or is a contour's or member's own line).
TEST_F(DocumentPagesTest, GeneralTablesRepeatTheirHeadingsAndKeepRowsWhole) {
  const struct {
    const char* title;     // the table's first heading line
    const char* partMark;  // a line each part of the section holds once, on its first page
    const char* headEnd;   // the last line of the column headings; none when the table has none
    int continued;         // the sample's pages that go on with the table
  } cases[] = {
      {"Общие сведения о кадастровых работах", "1. Межевой план подготовлен", nullptr, 1},
      {"4. Общие сведения об образуемых земельных участках", "Обозначение земельного участка", R"(п/п( .*)?)", 0},
      {"3. Общие сведения об уточняемом земельном участке", "Кадастровый номер уточняемого", R"(п/п( .*)?)", 3},
  };
  const std::vector<TPage> pages = PagesOf("boundary plan");
  ASSERT_FALSE(pages.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    int continued = 0;
    for (size_t i = 1; i < pages.size(); ++i) {
      const Texts before = Lines(pages[i - 1].text);
      const Texts lines = Lines(pages[i].text);
      const auto holds = [](const Texts& l, const std::string& start) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
      };
      // A page of the same section, not a part's first, after a page that holds the table.
      if (lines.size() < 3 || before.size() < 2 || lines[1] != before[1] || holds(lines, c.partMark) ||
          !holds(before, c.title)) {
        continue;
      }
      ++continued;
      SCOPED_TRACE("page " + std::to_string(i + 1));
      EXPECT_EQ(lines[2].rfind(c.title, 0), 0u) << pages[i].text;
      if (!c.headEnd) continue;
      const auto headEnd = std::find_if(lines.begin() + 2, lines.end(),
                                        [&](const std::string& l) { return std::regex_match(l, std::regex(c.headEnd)); });
      ASSERT_TRUE(headEnd != lines.end() && headEnd + 1 != lines.end()) << pages[i].text;
      EXPECT_TRUE(std::regex_match(*(headEnd + 1), std::regex(R"((\d+|\(.*\)) .*)"))) << "a row split: " << *(headEnd + 1);
    }
    EXPECT_GE(continued, c.continued) << testing::PrintToString(Summary(pages));
  }
}

// Every page of every document that goes on with a table opens with its heading and names the
// parcel, part or object the table lists; every page that shows a parcel's picture names the
// parcel.
TEST_F(DocumentPagesTest, EveryPageNamesTheTableItContinuesAndThePictureItShows) {
  zdtest::ExpectEveryPageNamesWhatItShows({words_, files_, logs_});
}

// The boundary plan's stored copies, each a section alone: the schemes on their sheet with the
// sheet header and legend, the source data on A4 under the plan's header.
TEST_F(DocumentPagesTest, StoredCopiesKeepTheSheetHeaderAndPaper) {
  const struct {
    const char* table;
    const char* paper;
    const char* header;  // the start of the section's header line
  } cases[] = {
      {"Scheme_Geodesic", "A3", "Лист № Схема геодезических построений"},
      {"Scheme_Disposition", "A3", "Лист № Схема расположения"},
      {"Diagram_Parcels", "A3", "Лист № Чертеж земельных участков"},
      {"Input_Data", "A4", "Сведения о выполненных измерениях"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const std::vector<TPage> pages = PagesOf(c.table);
    ASSERT_FALSE(pages.empty());
    for (const TPage& page : pages) {
      EXPECT_EQ(page.paper, c.paper) << page.text;
      EXPECT_EQ(FirstLine(page), "МЕЖЕВОЙ ПЛАН") << page.text;
      EXPECT_EQ(SecondLine(page).rfind(c.header, 0), 0u) << page.text;
    }
  }
}

// Each graphic sheet's header carries its number, the page it is of its document or of its stored
// copy, beside its title and nothing after it: a PDF in a package cannot be numbered by hand.
TEST_F(DocumentPagesTest, EveryGraphicSheetCarriesItsNumber) {
  for (const char* kind : {"boundary plan", "land-survey project", "map-plan", "location description",
                           "Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}) {
    SCOPED_TRACE(kind);
    const std::vector<TPage> pages = PagesOf(kind);
    int sheets = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      const Texts lines = Lines(pages[i].text);
      const auto header =
          std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Лист №", 0) == 0; });
      if (header == lines.end()) continue;
      ++sheets;
      std::smatch number;
      ASSERT_TRUE(std::regex_match(*header, number, std::regex(R"(Лист № (\d+)( [^,]*[^,\d ])?)"))) << *header;
      EXPECT_EQ(std::stoul(number[1]), i + 1) << *header;
    }
    EXPECT_GT(sheets, 0) << testing::PrintToString(Summary(pages));
  }
}

// The lines of a document that print an area with its permissible error.
Texts AreaLines(const std::vector<TPage>& pages) {
  Texts out;
  for (const TPage& page : pages) {
    for (const std::string& line : Lines(page.text)) {
      if (line.find(" ± ") != std::string::npos && std::regex_search(line, std::regex(R"(\d ± \d)"))) out.push_back(line);
    }
  }
  return out;
}

// An area and its error print as many decimals as their formula prints: a contour's or a group
// member's exact error with two, as the "= 4.20" under it, and a parcel's in whole metres.
TEST_F(DocumentPagesTest, AreasPrintTheirErrorsWithTheDecimalsOfTheirFormula) {
  const struct {
    const char* kind;
    const char* line;  // the pattern of every area line
    int lines;         // the sample's: each new and refined parcel, ЗУ2's contours, a group's members
  } cases[] = {
      {"boundary plan", R"((.* )?(\d+ ± \d+|\([^)]+\) \d+\.\d\d ± \d+\.\d\d)( .*)?)", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    int lines = 0;
    for (const std::string& line : AreaLines(PagesOf(c.kind))) {
      if (line.find("P ± ") != std::string::npos) continue;  // the row's heading
      ++lines;
      EXPECT_TRUE(std::regex_match(line, std::regex(c.line))) << line;
    }
    EXPECT_EQ(lines, c.lines);
  }
}

// The catalogue's direction of each side is the one from the point's printed coordinates to the
// next point's, rounded to the whole second (47.96" prints 48").
TEST_F(DocumentPagesTest, TheCatalogueDirectionsAreItsSidesRoundedToTheSecond) {
  static const std::regex kPoint(
      R"re((?:\S+:\S+ )?((?:н)?\d+) (\d+\.\d\d) (\d+\.\d\d) (?:(\d+)° (\d+)' (\d+)" \d+\.\d\d|- -))re");
  struct TRow {
    double x, y;
    long seconds;  // -1 on a ring's closing row
  };
  std::vector<TRow> rows;
  for (const std::string& line : Lines(Stretches(PagesOf("catalogue"), "КАТАЛОГ КООРДИНАТ", "Участки_листы"))) {
    std::smatch m;
    if (!std::regex_match(line, m, kPoint)) continue;
    rows.push_back({std::stod(m[2]), std::stod(m[3]),
                    m[4].matched ? std::stol(m[4]) * 3600 + std::stol(m[5]) * 60 + std::stol(m[6]) : -1});
  }
  int sides = 0;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].seconds < 0) continue;
    ++sides;
    const double angle = zemdesk::DirectionAngle(rows[i].x, rows[i].y, rows[i + 1].x, rows[i + 1].y);
    EXPECT_EQ(rows[i].seconds, std::lround(angle * 3600) % (360 * 3600)) << "row " << i + 1 << ": " << angle;
  }
  EXPECT_EQ(sides, 31);  // the 36 rows of the sample less the closing rows of its five rings
}

// The sign of a picture's dark pixels: its extent and whether the given points are dark.
struct TSign {
  int left = 0, top = 0, width = 0, height = 0;
  std::function<bool(double, double)> dark;  // at a fraction of the extent across and down
  int WidthAt(double down) const {           // from the first to the last dark pixel of a row
    int first = width, last = -1;
    for (int x = 0; x < width; ++x) {
      if (!dark(static_cast<double>(x) / width, down)) continue;
      first = std::min(first, x), last = x;
    }
    return last - first + 1;
  }
};

TSign SignOf(const QImage& image) {
  const auto isDark = [image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!isDark(x, y)) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  TSign sign{minX, minY, maxX - minX + 1, maxY - minY + 1, {}};
  sign.dark = [=](double across, double down) {
    return isDark(minX + static_cast<int>(across * (sign.width - 1)), minY + static_cast<int>(down * (sign.height - 1)));
  };
  return sign;
}

// The state geodetic network point prints as its conventional sign, a triangle with a dot in its
// centre, on the geodetic scheme's legend: the GIS draws it from the symbol font the program
// folder ships, where a missing font printed a text font's "!".
TEST_F(DocumentPagesTest, TheNetworkPointsLegendSignIsATriangleWithItsCentreDot) {
  zemdesk::xml::TXmlDocument word;
  ASSERT_TRUE(word.Load(words_["boundary plan"])) << logs_["boundary plan"];
  const zemdesk::xml::TXmlNode data = word.DocumentElement().SelectSingleNode(
      "//w:tr[w:tc[2]//w:t = 'Пункт государственной геодезической сети']/w:tc[1]//w:binData");
  ASSERT_TRUE(data);
  const QImage picture = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(data.Text())));
  ASSERT_FALSE(picture.isNull());
  const TSign sign = SignOf(picture);
  ASSERT_GT(sign.height, 10) << "no sign drawn";
  // A triangle standing on its base: about as wide as high, narrow at the top, wide at the bottom.
  EXPECT_GT(sign.width, sign.height * 0.9) << sign.width << " x " << sign.height;
  EXPECT_LT(sign.WidthAt(0.2), sign.WidthAt(0.9) / 2);
  // Its centre (two thirds down) is dark, the space between the dot and the base is not.
  EXPECT_TRUE(sign.dark(0.5, 2 / 3.0));
  EXPECT_FALSE(sign.dark(0.5, 0.83));
}

}  // namespace
