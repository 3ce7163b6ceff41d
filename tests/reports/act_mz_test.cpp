// The act of handing over boundary marks, run through its export with the dialog answered:
// what the generated document holds for the project's parcels, what the map window of the
// scheme is told, what the dialog keeps in its row, and that the document is opened.
#include "reports/act_mz_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QToolButton>

#include "_common/files.h"
#include "_common/progress.h"
#include "general_documents_fixture.h"
#include "platform/ui/modal.h"
#include "reference/spr_window.h"
#include "reports/document_export.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kQuarter = "50:01:0000001";

class ActMZTest : public GeneralDocumentTest {
 protected:
  // Runs the export; `fill` acts on the open dialog, which is then closed with "Создать" or
  // "Отмена".
  bool Run(const std::function<void(TfmActMZ&)>& fill, bool create = true) {
    return RunDialog<TfmActMZ>(ActMZDialog, fill, create);
  }

  // Runs the export with the receiver's entries and the scheme's scale typed in.
  bool RunWithScale(const std::string& scale) {
    return Run([scale](TfmActMZ& form) {
      form.edOLF->setText("Получателев");
      form.edOLI->setText("Пётр");
      form.edOLO->setText("Павлович");
      form.mmOLPost->setPlainText("мастер участка");
      form.edOLPresent->setText("Получателеву П.П.");
      form.edScale->setText(QString::fromStdString(scale));
    });
  }

  std::string Output() const { return project / "_Акт о сдаче межевых знаков.xml"; }

  // The texts of each act of the document ("|" between texts).
  std::vector<std::string> Acts() const { return Parts(Output(), "АКТ"); }

  // The rows below the heading rows of each mark table (an act has one per contour of its parcel).
  std::vector<std::vector<std::string>> MarkRows() const {
    xml::TXmlDocument doc;
    EXPECT_TRUE(doc.Load(Output()));
    std::vector<std::vector<std::string>> tables;
    const xml::TXmlNodeList tbls = doc.SelectNodes("/w:wordDocument/w:body/w:tbl");
    for (int t = 0; t < tbls.Length(); ++t) {
      std::vector<std::string> rows;
      const xml::TXmlNodeList trs = tbls.Item(t).SelectNodes("w:tr[not(w:trPr/w:tblHeader)]");
      for (int r = 0; r < trs.Length(); ++r) rows.push_back(zdtest::Texts(trs.Item(r)));
      tables.push_back(rows);
    }
    return tables;
  }

  // The parcel ЗУ2 of one square ring, the simplest parcel with marks.
  void AddSmallParcel() { AddContour("4", kQuarter, "ЗУ2", "уточн", "образ", 1, {Square("f", 300, 300, 10)}); }

  std::vector<std::string> StatementsWith(const std::string& fragment) const {
    std::vector<std::string> found;
    for (const std::string& s : gis.windowStatements) {
      if (s.find(fragment) != std::string::npos) found.push_back(s);
    }
    return found;
  }
};

// The acts write the initials together, the signatures of the plans with a blank between them:
// a missing name part leaves neither its letter nor its full stop.
TEST(ShortName, WritesTheInitialsThatAreGiven) {
  struct TCase {
    const char* surname;
    const char* name;
    const char* patronymic;
    const char* between;
    const char* expected;
  } cases[] = {
      {"Иванов", "Иван", "Петрович", "", "Иванов И.П."},
      {"Иванов", "Иван", "", "", "Иванов И."},
      {"Иванов", "", "Петрович", "", "Иванов П."},
      {"Иванов", "", "", "", "Иванов"},
      {"Эйлер", "ёжик", "Юрьевич", "", "Эйлер ё.Ю."},
      {"", "", "", "", ""},
      {"Образцов", "Пётр", "Сергеевич", " ", "Образцов П. С."},
      {"Представителев", "Олег", "", " ", "Представителев О."},
      {"Иностранцев", "", " Алибекович", " ", "Иностранцев А."},
      {"  Иванов ", "Иван", "", " ", "Иванов И."},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ShortName(c.surname, c.name, c.patronymic, c.between), c.expected) << c.surname << " " << c.name;
  }
}

TEST_F(ActMZTest, EachParcelGetsAnActWithItsMarksInContourRingAndLineOrder) {
  // The reference book's own name of the kind gives way to the one the act is read for.
  Exec(spr, "Delete From Виды_закрепления Where ID = '626002000000'");
  Exec(spr, "Insert Into Виды_закрепления (ID, Наименование) Values ('626002000000', 'Металлический штырь')");
  Exec(prj, "Delete From Титульный");
  Exec(prj, "Insert Into Титульный (КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Адрес) Values ('Кадастров', 'Иван', "
            "'Петрович', 'г. Москва')");
  Exec(prj, "Insert Into Locations (Is_Address, Note_Value) Values (0, 'у реки')");
  Exec(prj, "Insert Into Информация_о_участках (Квартал, Номер_участка, Note, Location_ID) Values (:P0, 'ЗУ1', "
            "'Примечание к ЗУ1', (Select Max(ID) From Locations))",
       {kQuarter});
  // The contour kept on the register comes after the formed one, whatever the table's order.
  AddContour("2", kQuarter, "ЗУ1", "образ", "учтен", 2, {Square("c", 200, 100, 20), Square("d", 205, 105, 5)});
  AddContour("1", kQuarter, "ЗУ1", "образ", "образ", 1,
             {{{"a-1", "н1", 100, 100, "626003000000"},
               {"a-2", "н2", 130, 100, "626002000000"},
               {"a-3", "н3", 130, 140, "9999"}},
              {{"b-1", "н4", 110, 110, ""}, {"b-2", "н5", 120, 110, ""}, {"b-3", "н6", 120, 120, ""}}});
  AddContour("3", kQuarter, "ЗУ1", "образ", "удал", 3, {Square("e", 400, 400, 10)});
  AddSmallParcel();
  AddContour("5", kQuarter, "ЗУ3", "учтен", "образ", 1, {Square("g", 500, 500, 10)});
  AddContour("6", kQuarter, "ОКС1", "образ", "образ", 1, {Square("h", 600, 600, 10)}, "ОКС");

  ASSERT_TRUE(RunWithScale("1000"));

  // Each contour of ЗУ1 in a table of its own under its title, the marks numbered on across them.
  const std::vector<std::vector<std::string>> rows = MarkRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], ElementsAre("1.|н1|100.00|100.00|30.00|-", "2.|н2|100.00|130.00|40.00|Металлический штырь",
                                   "3.|н3|140.00|130.00|50.00|9999", "4.|н4|110.00|110.00|10.00|-",
                                   "5.|н5|110.00|120.00|10.00|-", "6.|н6|120.00|120.00|14.14|-"));
  EXPECT_THAT(rows[1], ElementsAre("7.|c1|100.00|200.00|20.00|-", "8.|c2|100.00|220.00|20.00|-",
                                   "9.|c3|120.00|220.00|20.00|-", "10.|c4|120.00|200.00|20.00|-",
                                   "11.|d1|105.00|205.00|5.00|-", "12.|d2|105.00|210.00|5.00|-",
                                   "13.|d3|110.00|210.00|5.00|-", "14.|d4|110.00|205.00|5.00|-"));
  EXPECT_THAT(rows[2], ElementsAre("1.|f1|300.00|300.00|10.00|-", "2.|f2|300.00|310.00|10.00|-",
                                   "3.|f3|310.00|310.00|10.00|-", "4.|f4|310.00|300.00|10.00|-"));

  const std::vector<std::string> acts = Acts();
  ASSERT_EQ(acts.size(), 2u);
  for (const char* part : {"Земельный участок: |50:01:0000001:ЗУ1|", "Кадастровый квартал: |50:01:0000001|",
                           "Местоположение: |у реки|", "Кадастровый инженер |Кадастров И.П.|, адрес: |г. Москва|",
                           "сдал, а |мастер участка| |Получателев П.П.| принял",
                           // Of the fourteen points only н2 and н3 bear a mark to hand over: н1 has the
                           // code of none, the others no fixing at all.
                           "в количестве |2| шт.", "Иные сведения: |Примечание к ЗУ1|", "|Масштаб 1:1000|",
                           "Акт выдан: |Получателеву П.П.|", "|2022| г."}) {
    EXPECT_THAT(acts[0], HasSubstr(part));
  }
  EXPECT_THAT(acts[0], HasSubstr("|Контур |50:01:0000001:ЗУ1(1)|1.|н1|"));
  EXPECT_THAT(acts[0], HasSubstr("|Контур |50:01:0000001:ЗУ1(2)|7.|c1|"));
  EXPECT_THAT(acts[0], Not(HasSubstr("ЗУ1(3)")));
  EXPECT_THAT(acts[1], Not(HasSubstr("Контур")));
  EXPECT_THAT(acts[1], HasSubstr("Земельный участок: |50:01:0000001:ЗУ2|"));
  EXPECT_THAT(acts[1], HasSubstr("в количестве |0| шт."));
  EXPECT_THAT(acts[1], HasSubstr("Местоположение: |" + std::string(35, '_') + "|"));
  EXPECT_THAT(acts[1], HasSubstr("Иные сведения: |" + std::string(81, '_') + "|"));
  EXPECT_THAT(BodyTexts(Output()), Not(HasSubstr("%")));

  // One scheme window per act: the one before is closed, each is centred on the lines of every
  // contour that bears the parcel's number (the removed one too).
  EXPECT_THAT(StatementsWith("Center"), ElementsAre(HasSubstr("Center(255.00, 255.00)"),
                                                    HasSubstr("Center(305.00, 305.00)")));
  EXPECT_THAT(StatementsWith("Close Window"), ElementsAre("Close Window 1"));
  EXPECT_THAT(StatementsWith("Title"), ElementsAre(HasSubstr("Title \"Акт о сдаче межевых знаков\""),
                                                   HasSubstr("Title \"Акт о сдаче межевых знаков\"")));
  EXPECT_THAT(opened, ElementsAre(Output()));
  EXPECT_EQ(Column(prj, "Select КИ_Фамилия & '|' & КИ_Имя & '|' & КИ_Отчество & '|' & КИ_Должность & '|' & ФИО "
                        "& '|' & Масштаб As R From Акт_сдачи_МЗ", "R"),
            "Получателев|Пётр|Павлович|мастер участка|Получателеву П.П.|1000");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ActMZTest, TheSchemeIsShownAtTheChosenScaleOrWhole) {
  AddSmallParcel();
  struct TCase {
    const char* scale;
    bool automatic;
    const char* window;
    const char* shown;
  } cases[] = {
      {"500", false, "Scale 1 Units \"cm\" For 10 Units \"m\"", "Масштаб 1:500"},
      // A scale that is no multiple of 50 keeps the window at the whole metres below it.
      {"1275", false, "Scale 1 Units \"cm\" For 25 Units \"m\"", "Масштаб 1:1275"},
      // Automatic: the window shows all the lines at 3.3 m per centimetre, the picture 1:165.
      {"750", true, "Zoom Entire", "Масштаб 1:165"},
      {"", false, "Zoom Entire", "Масштаб 1:165"},
  };
  gis.windowScale = 3.3;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.scale);
    gis.windowStatements.clear();
    ASSERT_TRUE(Run([&c](TfmActMZ& form) {
      form.edScale->setText(c.scale);
      if (c.automatic) form.cbScaleType->click();
    }));
    EXPECT_THAT(StatementsWith("Set Map Window"), ElementsAre(HasSubstr("Center"), HasSubstr(c.window)));
    EXPECT_THAT(BodyTexts(Output()), HasSubstr(std::string("|") + c.shown + "|"));
  }
}

TEST_F(ActMZTest, WithoutMarksOrPersonsTheActKeepsItsBlanks) {
  // A formed parcel without boundary lines, and nobody named anywhere.
  gis.Do("Create Region Into Variable o 1 3 (0, 0) (10, 0) (0, 10)");
  gis.Do(text::Format("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, "
                      "Тип_контура, Номер_контура, obj) Values (\"7\", \"%s\", \"ЗУ7\", \"ЕЗ\", \"образ\", "
                      "\"образ\", 1, o)",
                      {kQuarter}));
  ASSERT_TRUE(Run([](TfmActMZ&) {}));
  EXPECT_THAT(MarkRows(), ElementsAre(ElementsAre("n|point|x|y|length|fixing")));
  const std::vector<std::string> acts = Acts();
  ASSERT_EQ(acts.size(), 1u);
  const std::string u20(20, '_');
  for (const std::string& part :
       {std::string("в количестве |0| шт."), "Кадастровый инженер |" + u20 + "|, адрес: |" + std::string(40, '_') + "|",
        "сдал, а |" + u20 + "| |" + u20 + "| принял", "Акт выдан: |" + u20 + "|"}) {
    EXPECT_THAT(acts[0], HasSubstr(part));
  }
  EXPECT_THAT(opened, ElementsAre(Output()));
}

TEST_F(ActMZTest, WithoutParcelsTheBlankDocumentIsStillWrittenAndOpened) {
  AddContour("5", kQuarter, "ЗУ3", "учтен", "образ", 1, {Square("g", 500, 500, 10)});
  zdtest::WriteAll(Output(), "старый акт");
  ASSERT_TRUE(Run([](TfmActMZ&) {}));
  EXPECT_EQ(BodyTexts(Output()), "");
  EXPECT_THAT(opened, ElementsAre(Output()));
  EXPECT_TRUE(gis.windowStatements.empty());
}

// A document the project folder does not take (a folder stands under its name, which no one may
// replace) is told as not made, with its path as the system writes every path; the folder is no
// earlier document and stays; the dialog does not answer that it made it.
TEST_F(ActMZTest, AnActTheProjectFolderDoesNotTakeIsToldAndNotAnsweredAsMade) {
  AddSmallParcel();
  std::filesystem::create_directory(Output());
  EXPECT_FALSE(RunWithScale("500"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "Документ \"_Акт о сдаче межевых знаков.xml\" не создан и не сохранен в папке проекта.\r\nНе удалось "
            "сохранить файл \"" +
                Output() + "\": под этим именем стоит папка. Переименуйте или перенесите ее, затем повторите.");
  EXPECT_TRUE(opened.empty());
}

TEST_F(ActMZTest, ACancelOnTheProgressWindowKeepsTheActsDoneSoFar) {
  AddContour("1", kQuarter, "ЗУ1", "образ", "образ", 1, {Square("a", 100, 100, 10)});
  AddSmallParcel();
  gis.onSave = [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* progress = dynamic_cast<TfmProgress*>(w); progress && progress->isVisible()) progress->bbCancel->click();
    }
  };
  ASSERT_TRUE(Run([](TfmActMZ&) {}));
  const std::vector<std::string> acts = Acts();
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_THAT(acts[0], HasSubstr("|50:01:0000001:ЗУ1|"));
  EXPECT_THAT(opened, ElementsAre(Output()));
}

TEST_F(ActMZTest, EveryPictureMarkerGetsTheSchemeSavedForItsAct) {
  // A template with the picture twice.
  const std::string path = app / "Отчеты/Общие/Акт о сдаче межевых знаков.xml";
  std::string tmpl = zdtest::ReadAll(path);
  const std::string marker = "<w:r><w:t>%mz_pic</w:t></w:r>";
  ASSERT_NE(tmpl.find(marker), std::string::npos);
  tmpl.replace(tmpl.find(marker), marker.size(), marker + marker);
  zdtest::WriteAll(path, tmpl);
  AddContour("1", kQuarter, "ЗУ1", "образ", "образ", 1, {Square("a", 100, 100, 10)});
  AddSmallParcel();

  ASSERT_TRUE(RunWithScale("500"));

  EXPECT_THAT(StatementsWith("Save Window"),
              ElementsAre("Save Window 1 As \"" + GetTempDir() +
                              "sheet.exp\" Type \"JPEG\" Width 17.00 Units \"cm\" Height 22.00 Units \"cm\" Resolution 300 ",
                          HasSubstr("Save Window 2 As")));
  xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(Output()));
  EXPECT_EQ(doc.SelectNodes("//w:binData").Length(), 4);
  // The picture type is defined once, in the first act.
  EXPECT_EQ(doc.SelectNodes("//v:shapetype").Length(), 2);
  EXPECT_EQ(doc.SelectNodes("(//w:tbl)[1]/following::v:shapetype").Length(), 2);
  EXPECT_EQ(doc.SelectNodes("(//w:tbl)[2]/following::v:shapetype").Length(), 0);
  EXPECT_EQ(doc.SelectNodes("//v:shape[contains(@style, 'width:17.00cm;height:22.00cm')]").Length(), 4);
  EXPECT_EQ(doc.SelectNodes("//w:t[. = '%mz_pic']").Length(), 0);
}

TEST_F(ActMZTest, TheEmbeddedGisDrawsTheSchemeItself) {
  AddSmallParcel();
  gis::TAutomation automation(gis.engine);
  Answer<TfmActMZ>([](TfmActMZ& form) {
    form.edScale->setText("500");
    ui::PressButton(form, true);
  });
  ASSERT_TRUE(ActMZDialog(&automation, 0, zdtest::Ansi(app.Path()).c_str()));
  xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(Output()));
  const xml::TXmlNodeList pictures = doc.SelectNodes("//w:binData");
  ASSERT_EQ(pictures.Length(), 1);
  EXPECT_EQ(pictures.Item(0).Text().substr(0, 4), "/9j/");  // a JPEG file
  EXPECT_THAT(BodyTexts(Output()), HasSubstr("|Масштаб 1:500|"));
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Every act whose scheme the GIS failed to save keeps its text, its picture's place empty (no
// picture of an earlier export, no marker), and its query tables are closed. Each scheme is told
// by its parcel; the document is not handed over, the dialog does not answer True, and the act an
// earlier run left is renamed to say it is the earlier one.
TEST_F(ActMZTest, AFailedSchemeExportInsertsNoPictureOfAnEarlierOne) {
  AddContour("1", kQuarter, "ЗУ1", "образ", "образ", 1, {Square("a", 100, 100, 10)});
  AddSmallParcel();
  zdtest::WriteAll(GetTempDir() + "sheet.exp", "picture of another parcel");
  zdtest::WriteAll(Output(), "an earlier act");
  const std::string tablesBefore = gis.engine.Eval("NumTables()");
  gis.failSave = true;
  EXPECT_FALSE(RunWithScale("500"));
  const std::string made = GetTempDir() + "report.xml";
  xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(made));
  EXPECT_EQ(doc.SelectNodes("//w:pict").Length(), 0);
  EXPECT_EQ(Parts(made, "АКТ").size(), 2u);
  EXPECT_THAT(BodyTexts(made), Not(HasSubstr("%mz_pic")));
  EXPECT_EQ(gis.engine.Eval("NumTables()"), tablesBefore);
  const auto& told = boxes.Boxes();
  ASSERT_EQ(told.size(), 3u);
  for (const char* parcel : {"ЗУ1", "ЗУ2"}) {
    EXPECT_THAT(told[parcel == std::string("ЗУ1") ? 0 : 1].text,
                HasSubstr(std::string("Раздел \"Акт о сдаче межевых знаков\": не сохранен рисунок \"схема участка ") +
                          kQuarter + ":" + parcel + "\":\r\nUnable to write the picture file."));
  }
  EXPECT_THAT(told[2].text, HasSubstr("Прежний документ переименован в \"_Акт о сдаче межевых знаков (прежний).xml\"."));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(Output()));
  EXPECT_EQ(zdtest::ReadAll(project / "_Акт о сдаче межевых знаков (прежний).xml"), "an earlier act");
}

TEST_F(ActMZTest, TheDialogShowsTheStoredRowAndKeepsOnlyWhatIsCreated) {
  struct TCase {
    const char* name;
    const char* setup;
    const char* scale;
    bool automatic;
  } cases[] = {
      {"no row", "", "0", true},
      {"stored scale", "Insert Into Акт_сдачи_МЗ (КИ_Фамилия, Масштаб) Values ('Прежний', 750)", "750", false},
      {"no scale", "Insert Into Акт_сдачи_МЗ (КИ_Фамилия, Масштаб) Values ('Прежний', Null)", "", true},
      {"scale 0", "Insert Into Акт_сдачи_МЗ (КИ_Фамилия, Масштаб) Values ('Прежний', 0)", "0", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(prj, "Delete From Акт_сдачи_МЗ");
    if (*c.setup) Exec(prj, c.setup);
    const std::string before = Column(prj, "Select Count(*) & '|' & Max(КИ_Фамилия) As R From Акт_сдачи_МЗ", "R");
    std::string shown;
    bool checked = false;
    EXPECT_FALSE(Run(
        [&](TfmActMZ& form) {
          shown = form.edScale->text().toStdString();
          checked = form.cbScaleType->isChecked();
          form.edOLF->setText("Не сохранится");
        },
        false));
    EXPECT_EQ(shown, c.scale);
    EXPECT_EQ(checked, c.automatic);
    EXPECT_EQ(Column(prj, "Select Count(*) & '|' & Max(КИ_Фамилия) As R From Акт_сдачи_МЗ", "R"), before);
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(stdfs::exists(Output()));
}

TEST_F(ActMZTest, TheAutomaticBoxSetsTheScaleToZeroOnlyWhenTicked) {
  std::vector<std::string> scales;
  Run(
      [&](TfmActMZ& form) {
        form.edScale->setText("2000");
        form.cbScaleType->click();  // cleared: the typed scale stays
        scales.push_back(form.edScale->text().toStdString());
        form.cbScaleType->click();  // ticked
        scales.push_back(form.edScale->text().toStdString());
      },
      false);
  EXPECT_THAT(scales, ElementsAre("2000", "0"));
}

TEST_F(ActMZTest, TheReceiverPickedFromTheBookGetsHisShortNameAndOneLinePost) {
  Exec(spr, "Delete From Кадастровые_инженеры");
  Exec(spr, "Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Должность) Values "
            "('Сидоров', 'Олег', Null, :P0)",
       {"главный\r\nинженер\r\nотдела"});
  struct TCase {
    bool choose;
    std::string expected;
  } cases[] = {
      {true, "Сидоров|Олег||главный инженер отдела|Сидоров О."},
      {false, "Прежний||||Прежнему"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.choose);
    std::string shown;
    Answer<TfmActMZ>([&](TfmActMZ& form) {
      form.edOLF->setText("Прежний");
      form.edOLPresent->setText("Прежнему");
      form.bbCISpr->click();
      shown = form.edOLF->text().toStdString() + "|" + form.edOLI->text().toStdString() + "|" +
              form.edOLO->text().toStdString() + "|" + form.mmOLPost->toPlainText().toStdString() + "|" +
              form.edOLPresent->text().toStdString();
      form.reject();
    });
    Answer<reference::TfmSpr>([&c](reference::TfmSpr& picker) {
      if (c.choose) {
        picker.bbOkClick();
      } else {
        picker.reject();
      }
    });
    EXPECT_FALSE(ActMZDialog(gis.Object(), 0, zdtest::Ansi(app.Path()).c_str()));
    EXPECT_EQ(shown, c.expected);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ActMZTest, AProjectWithoutItsDatabaseIsReportedAndTheDialogStillOpens) {
  stdfs::remove(project / "Проект.mdb");
  bool opens = false;
  EXPECT_FALSE(Run([&](TfmActMZ&) { opens = true; }, false));
  EXPECT_TRUE(opens);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

TEST_F(ActMZTest, PictureOfTheDialog) {
  bool saved = false;
  Run(
      [&](TfmActMZ& form) {
        form.edOLF->setText("Получателев");
        form.edOLI->setText("Пётр");
        form.edOLO->setText("Павлович");
        form.mmOLPost->setPlainText("мастер участка");
        form.edOLPresent->setText("Получателеву П.П.");
        saved = ui::SaveFormPicture(form, zdtest::PicturePath("TfmActMZ.png"));
      },
      false);
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace zemdesk::reports
