// The scheme of the new parcels on the cadastral plan over the sample project in the embedded
// GIS: one table per new parcel with its closed coordinate lists, one picture per sheet frame,
// and the dialog that saves the document into the project folder and opens it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gis_report_fixture.h"
#include "_common/progress.h"
#include "platform/office/document_opener.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"
#include "reports/scheme_kpt_dialog.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/unreadable_values.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;
using zdtest::EmbeddedPicture;
using zdtest::Texts;

constexpr const char* kScheme = "Схема расположения земельных участков";

class SchemeKptTest : public zdtest::GisReportTest {
 protected:
  SchemeKptTest() {
    for (const auto& entry : stdfs::directory_iterator(stdfs::path(ZEMDESK_BINARY_DIR) / "examples" / "quarter"))
      stdfs::copy_file(entry.path(), stdfs::path(project_.Path()) / entry.path().filename());
    for (const char* table : {"Участки", "Участки_точки", "Участки_связи", "Схема_участков_листы", "Участки_листы"})
      Do("Open Table \"" + project_ / (std::string(table) + ".TAB") + "\"");
    // The scheme of this project shows its two formed parcels: the sample's specified ones go.
    Do("Delete From Участки Where Статус_участка = \"уточн\"");
    con_ = std::make_shared<db::TConnection>("Data Source=" + project_ / "Проект.mdb");
    Exec("Delete From CoordSystems");
    Exec("Insert Into CoordSystems (ID, Content) Values ('26.1', 'МСК-26 зона 1 ')");
    // Nothing is ever started: what would be opened is recorded.
    previousOpener_ = office::SetOpenHook([this](const std::vector<std::string>& argv) { opened_.push_back(argv.back()); });
  }

  // The project's title row with the document the scheme refers to.
  void MakeTitle() {
    Exec("Update Титульный Set СКПТ_Наименование_документа = 'Выписка', СКПТ_Номер_документа = ' 17 ', "
         "СКПТ_Автор_документа = '', СКПТ_Дата_документа = NULL");
  }

  ~SchemeKptTest() override { office::SetOpenHook(std::move(previousOpener_)); }

  void Exec(const std::string& sql) { zdtest::ExecSql(con_, sql); }

  void OpenSchemeWindow() {
    Do("Map From Участки, Схема_участков_листы Position (0, 0) Width 12 Height 12");
    Do("Set Window FrontWindow() Title \"" + std::string(kScheme) + "\"");
  }

  // Runs the builder over the project's title row and coordinate systems.
  void RunBuilder(TReport& report) {
    db::TTable title(con_, "Титульный");
    title.Open();
    db::TQuery qCS(con_);
    qCS.SetSQL("Select *\r\nFrom CoordSystems\r\nOrder By ID");
    qCS.Open();
    report.SchemeKPT(title, qCS);
  }

  // Runs the builder into a document and returns the saved body's tables.
  std::vector<xml::TXmlNode> Build() {
    auto report = NewReport(kBlankCommon);
    RunBuilder(*report);
    SaveAndStoreCopies(*report);
    failed_ = report->SectionFailed;
    report.reset();
    doc_ = Saved();
    std::vector<xml::TXmlNode> out;
    const xml::TXmlNodeList tables = doc_.SelectNodes("/w:wordDocument/w:body/w:tbl");
    for (int i = 0; i < tables.Length(); ++i) out.push_back(tables.Item(i));
    return out;
  }

  // The coordinate lines of a parcel table: the rows after its number, area and column heads.
  static std::vector<std::string> Lines(xml::TXmlNode table) {
    std::vector<std::string> out;
    const xml::TXmlNodeList rows = table.SelectNodes("w:tr");
    for (int i = 3; i < rows.Length(); ++i) out.push_back(Texts(rows.Item(i)));
    return out;
  }

  std::string BodyText() { return Texts(doc_.DocumentElement()); }

  // The tests of the parcels' tables open no window to draw from: the one box they may show tells
  // the scheme undrawn.
  void ExpectNoBoxButTheUndrawnScheme() const {
    for (const auto& b : boxes_.Boxes()) {
      if (b.text.find("не создан ни один рисунок:\r\nне открыто окно карты") == std::string::npos) ADD_FAILURE() << b.text;
    }
  }

  zdtest::TTempFolder project_;
  xml::TXmlDocument doc_;
  bool failed_ = false;  // the document Build made is unfinished
  std::vector<std::string> opened_;
  office::TOpenHook previousOpener_;
};

TEST_F(SchemeKptTest, EachNewParcelGetsItsClosedCoordinateListAndEachFrameItsPicture) {
  MakeTitle();
  MakeLegend("СЗУ", 2);
  OpenSchemeWindow();
  // The GIS's own paper units, as a session starts with them: the sheet keeps its scale all the same.
  Do("Set Paper Units \"in\"");
  const std::string windowsBefore = Eval("NumWindows()");
  const std::vector<xml::TXmlNode> tables = Build();
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  // Two new parcels (the divided one is not new), then one sheet.
  ASSERT_EQ(tables.size(), 3u);
  const std::string body = BodyText();
  EXPECT_NE(body.find("Выписка"), std::string::npos);
  EXPECT_NE(body.find("|17|"), std::string::npos) << "the number trimmed";
  EXPECT_NE(body.find(std::string(18, '_')), std::string::npos) << "no date";
  EXPECT_NE(body.find(std::string(44, '_')), std::string::npos) << "no author";

  EXPECT_NE(Texts(tables[0]).find("26:05:060402:ЗУ1"), std::string::npos);
  EXPECT_NE(Texts(tables[1]).find("26:05:060402:ЗУ2"), std::string::npos);
  for (int p = 0; p < 2; ++p) {
    const std::vector<std::string> lines = Lines(tables[p]);
    ASSERT_GE(lines.size(), 4u) << p;
    // Each ring closes with its first point (ЗУ2 has two contours, one after the other).
    EXPECT_GE(std::count(lines.begin(), lines.end(), lines.front()), 2) << p << ": the first ring closes";
    EXPECT_GE(std::count(lines.begin(), lines.end(), lines.back()), 2) << p << ": the last ring closes";
    EXPECT_EQ(lines.front().find("-|"), std::string::npos) << lines.front();
    const size_t bar = lines.front().find('|');
    EXPECT_NE(lines.front().find('.', bar), std::string::npos) << "coordinates rounded to centimetres";
  }
  // The sheet: the frame of 180 x 270 m at 10 m per cm is 18 x 27 cm on paper.
  const QImage picture = EmbeddedPicture(tables[2].SelectSingleNode("w:tr"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 900);
  EXPECT_EQ(picture.height(), 1350);
  const std::string sheet = Texts(tables[2]);
  EXPECT_NE(sheet.find("Масштаб 1:1000"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("МСК-26 зона 1"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("Знак 1|Знак 2"), std::string::npos) << sheet;
  EXPECT_EQ(tables[2].SelectNodes(".//w:binData").Length(), 3);
  EXPECT_EQ(Eval("NumWindows()"), windowsBefore) << "the clone is closed again";

  // The sheet is at its scale: the divided parcel's 47.4 m across, drawn in the formed parcels'
  // red, are 4.74 cm of the sheet, 237 of its 50 dots per centimetre.
  int left = picture.width(), right = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_NEAR(right - left, 237, 8);

  // A look at the sheet as it will be printed.
  QImage copy = picture;
  copy.save(QString::fromStdString(zdtest::PicturePath("scheme_kpt_sheet.png")));
}

// The GIS fails to save the sheet and the legend's signs (a type it cannot write): no picture of an
// earlier export stands in for them, their places stay empty and the windows are closed again.
TEST_F(SchemeKptTest, PicturesTheGisFailedToSaveLeaveTheirPlacesEmpty) {
  MakeTitle();
  MakeLegend("СЗУ", 2);
  OpenSchemeWindow();
  for (const char* file : {"sheet.exp", "usl.exp"}) zdtest::WriteAll(zemdesk::GetTempDir() + file, "earlier picture");
  zdtest::SetCfgText(cfg_.export_kind, "XYZ");
  const std::string windowsBefore = Eval("NumWindows()");
  const std::string tablesBefore = Eval("NumTables()");
  const std::vector<xml::TXmlNode> tables = Build();

  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(doc_.SelectNodes("//w:pict").Length(), 0);
  const std::string sheet = Texts(tables[2]);
  EXPECT_NE(sheet.find("Масштаб 1:1000"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("Знак 1|Знак 2"), std::string::npos) << sheet;
  // The format stops every picture: told once, naming the setting to change.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("ГИС не сохраняет рисунки в формате \"XYZ\", выбранном в настройках программы "
                                        "(\"Формат рисунков\")"),
            std::string::npos)
      << boxes_.Boxes()[0].text;
  EXPECT_EQ(Eval("NumWindows()"), windowsBefore);
  EXPECT_EQ(Eval("NumTables()"), tablesBefore);
}

// A new parcel is named by its provisional number, a parcel whose boundary is specified by its
// cadastral number, each under its own heading; a specified parcel keeps its number even when it
// is the scheme's only parcel.
TEST_F(SchemeKptTest, EachParcelIsNamedUnderTheHeadingOfItsKindOfNumber) {
  const std::string kNew = "Условный номер земельного участка|";
  const std::string kExisting = "Кадастровый номер земельного участка|";
  const struct {
    bool withNewParcel;
    std::vector<std::string> heads;
  } cases[] = {
      {true, {kNew + "26:05:060402:ЗУ1", kExisting + "26:05:060402:200"}},
      {false, {kExisting + "26:05:060402:200"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withNewParcel);
    Do("Update Участки Set Статус_участка = \"уточн\", Номер_участка = \"200\" Where Номер_участка = \"ЗУ2\"");
    if (!c.withNewParcel) Do("Delete From Участки Where Номер_участка = \"ЗУ1\"");
    const std::vector<xml::TXmlNode> tables = Build();
    ExpectNoBoxButTheUndrawnScheme();
    ASSERT_EQ(tables.size(), c.heads.size() + 1);
    for (size_t i = 0; i < c.heads.size(); ++i) {
      // The number's row, then the area's: the other heading is gone.
      const xml::TXmlNodeList rows = tables[i].SelectNodes("w:tr");
      EXPECT_EQ(Texts(rows.Item(0)), c.heads[i]);
      EXPECT_EQ(Texts(rows.Item(1)).rfind("Площадь земельного участка", 0), 0u) << Texts(rows.Item(1));
      EXPECT_EQ(Lines(tables[i]).size(), c.withNewParcel && i == 0 ? 10u : 12u) << i;
    }
  }
}

// Without the scheme's window or a sheet nothing is drawn: the section is told with what to set up
// and the document is unfinished, never handed over with its scale's placeholder over an empty cell.
TEST_F(SchemeKptTest, WithoutTheSchemeWindowOrNewParcelsThePlaceholdersAreHandled) {
  constexpr const char* kUndrawn =
      "Раздел \"Схема расположения земельных участков на кадастровом плане территории\": не создан ни один рисунок:\r\n";
  const struct {
    bool window;
    bool sheets;
    bool parcels;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    std::string told;  // the box, "" for none
  } cases[] = {
      // No window: the sheet table stays with the coordinate systems filled in and no picture.
      {false, true, true, {"%scale", "МСК-26 зона 1"}, {"%coordsys"},
       kUndrawn + std::string("не открыто окно карты \"Схема расположения земельных участков\"")},
      // No sheet: the scale cleared over the empty sheet table.
      {true, false, true, {"МСК-26 зона 1"}, {"%coordsys", "%scale"},
       kUndrawn + std::string("в таблице листов \"Схема_участков_листы\" нет ни одного листа")},
      // No new parcel: the placeholders cleared, both tables as the template has them.
      {true, false, false, {"Условный номер земельного участка"},
       {"%zu", "%zu_cad", "%zu_sq", "%coordsys", "%zu_kv", "%scale"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    MakeLegend("СЗУ", 1);
    if (!c.sheets) Do("Delete From Схема_участков_листы");
    if (!c.parcels) Do("Update Участки Set Статус_участка = \"учтен\"");
    if (c.window) OpenSchemeWindow();
    const size_t boxesBefore = boxes_.Boxes().size();
    const std::vector<xml::TXmlNode> tables = Build();
    EXPECT_EQ(failed_, !c.told.empty());
    EXPECT_EQ(boxes_.Boxes().size(), boxesBefore + (c.told.empty() ? 0 : 1));
    if (!c.told.empty() && boxes_.Boxes().size() > boxesBefore) {
      EXPECT_EQ(boxes_.Boxes().back().text.rfind(c.told, 0), 0u) << boxes_.Boxes().back().text;
    }
    EXPECT_EQ(tables.size(), c.parcels ? 3u : 2u);
    const std::string body = BodyText();
    for (const std::string& t : c.present) EXPECT_NE(body.find(t), std::string::npos) << t << " in " << body;
    for (const std::string& t : c.absent) EXPECT_EQ(body.find(t + "|"), std::string::npos) << t << " in " << body;
    EXPECT_EQ(doc_.SelectNodes("//w:binData").Length(), 0);
    Do("Drop Table Условные_обозначения");
  }
}

TEST_F(SchemeKptTest, AQuoteInAParcelNumberStaysPartOfTheValue) {
  MakeLegend("СЗУ", 1);
  Do("Update Участки Set Номер_участка = \"ЗУ\"\"2\" Where Номер_участка = \"ЗУ2\"");
  const std::vector<xml::TXmlNode> tables = Build();
  ExpectNoBoxButTheUndrawnScheme();
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_NE(Texts(tables[1]).find("26:05:060402:ЗУ\"2"), std::string::npos);
  EXPECT_GE(Lines(tables[1]).size(), 4u) << "the parcel's contour is found by its number";
}

TEST_F(SchemeKptTest, ACancelAmongTheParcelsLeavesTheSectionOut) {
  OpenSchemeWindow();
  auto report = NewReport(kBlankCommon);
  report->PBHandle = ShowProgressWindow(0, true, "Формирование", 0, 10, 0, 1, false);
  FindProgress(report->PBHandle)->IsCancel = true;
  RunBuilder(*report);
  EXPECT_TRUE(report->IsCancel);
  CloseProgressWindow(report->PBHandle, "", false);
  report->Save();
  report.reset();
  EXPECT_EQ(Saved().SelectNodes("/w:wordDocument/w:body/w:tbl").Length(), 0);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// A host without a person (gisdesk --answer) answers through the dialog hook: its OK builds the
// scheme as the button does.
TEST_F(SchemeKptTest, TheHostsOkKeepsTheDocumentDataSavesTheSchemeAndOpensIt) {
  MakeLegend("СЗУ", 1);
  OpenSchemeWindow();
  const auto answer = [](void*, void* dialog, const char*) -> int32_t {
    ui::SaveFormPicture(*static_cast<QDialog*>(dialog), zdtest::PicturePath("TfmSKPTDoc.png"));
    ZdDialogSetValue(dialog, "edDocIssueOrgan", "Управление Росреестра");
    return 1;
  };
  ZdSetDialogHook(answer, nullptr);
  SchemeKPTDialog(reinterpret_cast<ZdGisAutomation*>(&automation_), 0, (std::string(ZEMDESK_PROGRAM_DIR) + "/").c_str());
  ZdSetDialogHook(nullptr, nullptr);
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  const std::string target = project_ / "_Схема расположения на КПТ.xml";
  EXPECT_EQ(opened_, std::vector<std::string>{target});
  const std::string saved = zdtest::ReadAll(target);
  EXPECT_NE(saved.find("Управление Росреестра"), std::string::npos);
  EXPECT_NE(saved.find("26:05:060402:ЗУ2"), std::string::npos);
  // Kept for a look at the pages.
  zdtest::WriteAll(zdtest::PicturePath("scheme_kpt_document.xml"), saved);

  db::TQuery q(con_);
  q.SetSQL("Select СКПТ_Автор_документа From Титульный");
  q.Open();
  EXPECT_EQ(q.FieldByName("СКПТ_Автор_документа").AsString(), "Управление Росреестра");
}

// A stored date that is no date, or a name longer than its edit holds, is shown as not set (or
// cut) and told by field when the window opens; neither OK nor Cancel writes it back, and the
// scheme built on OK refuses the date as stored, never a day the edit made of it.
TEST_F(SchemeKptTest, ValuesTheWindowCannotShowStayAsStoredWithOkAndCancel) {
  MakeLegend("СЗУ", 1);
  OpenSchemeWindow();
  const std::string columns = zdtest::StoredBytes("СКПТ_Дата_документа") + " || '|' || " +
                              zdtest::StoredBytes("СКПТ_Наименование_документа");
  for (const zdtest::TNoDate& date : zdtest::kNoDates) {
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(date.literal) + (ok ? " OK" : " Cancel"));
      Exec("Update Титульный Set СКПТ_Дата_документа = " + std::string(date.literal) +
           ", СКПТ_Наименование_документа = printf('%.40000c', 'Я'), СКПТ_Номер_документа = '17'");
      const std::string before = zdtest::FirstValue(con_, "Select " + columns + " From Титульный", "");
      const size_t earlier = boxes_.Boxes().size();
      opened_.clear();
      zdtest::TDialogAnswers answers;
      bool empty = false;
      answers.Next([&](QDialog& dialog) {
        auto& form = dynamic_cast<TfmSKPTDoc&>(dialog);
        empty = !form.dtDocDate->Date().has_value();
        ui::PressButton(form, ok);
      });
      SchemeKPTDialog(reinterpret_cast<ZdGisAutomation*>(&automation_), 0,
                      (std::string(ZEMDESK_PROGRAM_DIR) + "/").c_str());
      EXPECT_EQ(zdtest::FirstValue(con_, "Select " + columns + " From Титульный", ""), before);
      EXPECT_TRUE(empty);

      std::string told;
      for (size_t i = earlier; i < boxes_.Boxes().size(); ++i) told += boxes_.Boxes()[i].text + "\n";
      EXPECT_NE(told.find("Поле \"Наименование вида документа\" окна \"Схема расположения участков на КПТ\": значение "
                          "из 40000 символов длиннее, чем вмещает поле (32767)"),
                std::string::npos)
          << told;
      const bool dateTold =
          told.find("Поле \"Дата выдачи\" окна \"Схема расположения участков на КПТ\": значение \"") != std::string::npos;
      EXPECT_EQ(dateTold, date.told) << told;
      std::string printed;
      if (!opened_.empty()) printed = zdtest::ReadAll(opened_.front());
      for (const char* day : zdtest::kMadeUpDays) {
        EXPECT_EQ(told.find(day), std::string::npos) << day << "\n" << told;
        EXPECT_EQ(printed.find(day), std::string::npos) << day;
      }
      // A date that is no date leaves the scheme unfinished; none given prints its blank.
      if (ok) EXPECT_EQ(opened_.empty(), date.told) << told;
      if (!ok) EXPECT_TRUE(opened_.empty());
    }
  }
}

// The real office program, once: the section's PDF copy shows its pictures at their size on
// paper, not shrunk to dots: the sheet's map of 900 x 1350 dots on 18 x 27 cm and the legend's
// symbols of 50 x 25 dots on 1 x 0.5 cm in their table cells, all at 50 dots per centimetre,
// which is 127 per inch. The copy goes to build/pictures for a look.
TEST_F(SchemeKptTest, ThePdfCopyShowsItsPicturesAtTheirSizeOnPaper) {
  if (!HasPdfTools()) GTEST_SKIP() << "soffice or pdfimages is not installed";
  zdtest::SetCfgText(cfg_.export_pdf, "да");
  MakeTitle();
  MakeLegend("СЗУ", 2);
  OpenSchemeWindow();
  Build();
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  EXPECT_EQ(PdfCopyPictures("Scheme_ZU_on_KPT", "scheme_kpt_pdf_copy"),
            (std::vector<std::string>{"900x1350 at 127x127", "50x25 at 127x127", "50x25 at 127x127"}));
}

// A sheet's picture saved as BMP at 300 dots per inch is a 20 MB picture, more than the office
// program reads in one piece: the PDF copy still comes, its picture intact, and the Word
// document keeps its BMP.
TEST_F(SchemeKptTest, AHugeBmpPictureStillGetsAPdfCopy) {
  if (!HasPdfTools()) GTEST_SKIP() << "soffice or pdfimages is not installed";
  zdtest::SetCfgText(cfg_.export_pdf, "да");
  zdtest::SetCfgText(cfg_.export_kind, "BMP");
  zdtest::SetCfgText(cfg_.export_size, "300");
  MakeTitle();
  MakeLegend("СЗУ", 1);
  OpenSchemeWindow();
  auto report = NewReport(kBlankCommon);
  RunBuilder(*report);
  SaveAndStoreCopies(*report);
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;

  const std::vector<std::string> pictures = PdfCopyPictures("Scheme_ZU_on_KPT", "scheme_kpt_bmp_pdf_copy");
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), "2126x3189 at 300x300");
  // Read as text: the XML layer, like the office program, takes no text this long.
  const std::string word = zdtest::ReadAll(GetTempDir() + "report.xml");
  const size_t data = word.find("<w:binData");
  ASSERT_NE(data, std::string::npos);
  EXPECT_EQ(word.substr(word.find('>', data) + 1, 2), "Qk") << "the Base64 of a BMP's \"BM\"";
}

}  // namespace
}  // namespace zemdesk::reports
