// The import of older extract files through its dialog into parcel tables of the embedded GIS:
// the rows and their attributes, the boundary points, the styles, the choice of the target table,
// the list buttons, and the current-format sample files it does not read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine_rows.h"
#include "import/older_extract_dialog.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace {

using namespace zemdesk;
using import::TfmImportFromXML;
using Texts = std::vector<std::string>;

// The leading space matters: MakeTable appends this text straight after the table's name, and
// without it the name and "CoordSys" would run together.
const char* const kMap = " CoordSys NonEarth Units \"m\" Bounds (-100000, -100000) (2000000, 2000000)";

// Gives three corners and a closing unit that repeats the first corner, so four point units per
// ring. The text in `first` goes to the opening unit alone; the closing one comes without it. The
// point counts expected below rest on these four units.
std::string Ring(double x0, double y0, const std::string& first = "") {
  auto unit = [](double x, double y, const std::string& attrs) {
    return "<Spelement_Unit><Ordinate X=\"" + std::to_string(x) + "\" Y=\"" + std::to_string(y) + "\" " + attrs +
           "/></Spelement_Unit>";
  };
  return "<Entity_Spatial><Spatial_Element>" + unit(x0, y0, first) + unit(x0, y0 + 10, "") +
         unit(x0 + 10, y0 + 10, "") + unit(x0, y0, "") + "</Spatial_Element></Entity_Spatial>";
}

// A parcel of its own geometry and two contours, with two parts, in a quarter element.
const std::string kBlocks =
    "<Region_Cadastr><Cadastral_Blocks><Cadastral_Block CadastralNumber=\"50:01:0010101\"><Parcels>"
    "<Parcel CadastralNumber=\"50:01:0010101:123\" State=\"05\"><Areas><Area><Area>1500</Area></Area></Areas>" +
    Ring(1000, 5000, "Num_Geopoint=\"7\" Delta_Geopoint=\"0.1\" Geopoint_Zacrep=\"026016000000\"") +
    "<Contours><Contour>" + Ring(2000, 5000, "Ord_Nmb=\"3\"") + "</Contour><Contour>" + Ring(3000, 5000) +
    "</Contour></Contours><SubParcels><SubParcel Number_PP=\"1\" State=\"01\">" + Ring(1000, 6000) +
    "</SubParcel><SubParcel State=\"01\">" + Ring(1000, 7000) +
    "</SubParcel></SubParcels></Parcel></Parcels></Cadastral_Block></Cadastral_Blocks></Region_Cadastr>";

// Parcels without quarter elements: the quarter of the one before runs on; the first has no
// geometry of its own and no area.
const std::string kNoBlocks =
    "<Region_Cadastr><Parcels><Parcel CadastralNumber=\"50:02:0020202:5\"><CadastralBlock>50:02:0020202</CadastralBlock>"
    "<Contours><Contour>" + Ring(100, 100) + "</Contour></Contours></Parcel>"
    "<Parcel CadastralNumber=\"50:02:0020202:6\" State=\"01\">" + Ring(200, 200) + "</Parcel></Parcels></Region_Cadastr>";

// Each test gets a fixture of its own, so tables, messages and queued answers do not carry over.
// The usual path is File to write the input, Run to work the form, then Column to read back what
// the import put into the tables.
class OlderExtractImport : public ::testing::Test {
 protected:
  // The application object has to exist before a dialog is made, as Qt widgets need one.
  void SetUp() override {
    ui::EnsureApplication();
    // The dictionary file goes into the folder that Call hands to the dialog as its path.
    zdtest::CopyProgramFile("Справочники.mdb", app.Path());
    // The tests rely on this exact table name and letter case: it is the preselected target, and a
    // table spelled "участки" is treated differently.
    MakeTable("Участки",
              "Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), Номер_контура SmallInt, "
              "Статус_участка Char(10), Площадь_декл Decimal(12,2)");
    MakeTable("Участки_точки", "Номер_точки Char(20), Статус_точки Char(10), Привязка Char(10), Закрепление Char(20), "
                              "Mt Decimal(6,2)");
  }

  // The map comes second because it is made for a table that already exists; without it the rows
  // could hold no objects.
  void MakeTable(const std::string& name, const std::string& columns) {
    engine.Do("Create Table " + name + " (" + columns + ")");
    engine.Do("Create Map For " + name + kMap);
  }

  // Puts the XML declaration before the text and returns the full path, ready for the form's list.
  std::string File(const std::string& name, const std::string& xml) {
    zdtest::WriteAll(files / name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml);
    return files / name;
  }

  // Runs the export; `answer` works the form, then the run is started with "Импорт".
  void Run(const Texts& paths, const std::function<void(TfmImportFromXML&)>& answer = {}) {
    // The answer is queued before Call because the dialog holds control until it is closed. The
    // lambda keeps references to `paths` and `answer`, which is sound as Call returns before Run
    // does.
    answers.Next([&](QDialog& d) {
      auto& form = dynamic_cast<TfmImportFromXML&>(d);
      // The paths go into the list directly, past the file dialog, so SetButtons has to be called
      // by hand. Import is disabled while the list is empty, and a click on a disabled Qt button
      // does nothing.
      for (const std::string& p : paths) form.lb->addItem(QString::fromStdString(p));
      form.SetButtons();
      // An empty std::function must not be called, hence the test before the call.
      if (answer) answer(form);
      form.bbOk->click();
    });
    Call();
  }

  // The temporary made by Ansi lives to the end of the full expression, so its c_str() stays valid
  // for as long as the dialog runs.
  void Call() { ImportFromXMLDialog(&automation, 0, zdtest::Ansi(app.Path()).c_str()); }

  Texts Column(const std::string& table, const std::string& expression) {
    return zdtest::ColumnValues(engine, table, expression);
  }

  // `app` stands for the program's folder and `files` holds the test's input. The engine is
  // declared before the automation object that is built on it, so it also outlives it.
  zdtest::TTempFolder app, files;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  zdtest::TDialogAnswers answers;
};

// Five rings in the file give five rows: the parcel's own, its two contours and its two parts.
TEST_F(OlderExtractImport, ParcelsContoursAndPartsBecomeRowsOfTheParcelTable) {
  Run({File("blocks.xml", kBlocks)});
  EXPECT_TRUE(boxes.Boxes().empty());
  const std::string row =
      "Участки.Квартал + \"|\" + Участки.Номер_участка + \"|\" + Участки.Тип_участка + \"|\" + "
      "Str$(Участки.Номер_контура) + \"|\" + Участки.Статус_участка + \"|\" + Str$(Участки.Площадь_декл)";
  // The cadastral number is split at its last colon: 50:01:0010101:123 gives the quarter
  // 50:01:0010101 and the number 123. The parcel's own ring and its first contour both get contour
  // number 1, the second contour 2. Number_PP "1" makes the part 123/1, while the part without it
  // keeps 123. The area 1500 is repeated on all five rows.
  EXPECT_EQ(Column("Участки", row),
            (Texts{"50:01:0010101|123|ЗУ|1|учтен|1500", "50:01:0010101|123|ЗУ|1|учтен|1500",
                   "50:01:0010101|123|ЗУ|2|учтен|1500", "50:01:0010101|123/1|ЧУ|1|учтен|1500",
                   "50:01:0010101|123|ЧУ|1|учтен|1500"}));
  // With X and Y swapped the register's Y is the map x; the grey hatch of state "05" stays on
  // the parcel's rows, the parts get the blue border.
  EXPECT_EQ(Column("Участки", "Str$(ObjectInfo(Участки.obj, 1))"), Texts(5, "7"));
  // Row 2 is the second contour, Ring(3000, 5000). Its least map x is 5000 and its least map y is
  // 3000, which shows the swap of the axes.
  EXPECT_EQ(Column("Участки", "Str$(Round(ObjectGeography(Участки.obj, 1), 0.01))")[2], "5000");
  EXPECT_EQ(Column("Участки", "Str$(Round(ObjectGeography(Участки.obj, 2), 0.01))")[2], "3000");
  const Texts brushes = Column("Участки", "Str$(ObjectInfo(Участки.obj, 3))");
  // The expected brush is evaluated by the same engine, so the test does not depend on how a brush
  // is spelled as text.
  EXPECT_EQ(brushes[0], engine.Eval("Str$(MakeBrush(18,8421504,16777215))"));
  EXPECT_EQ(brushes[3], engine.Eval("Str$(MakeBrush(1,0,0))"));
  // The new rows are selected and handed to the GIS's command for them.
  EXPECT_EQ(engine.Eval("SelectionInfo(3)"), "5");
  EXPECT_EQ(engine.RecordedCommands(), Texts{"Run Menu Command 306"});
  const std::string messages = engine.Messages();
  for (const char* line : {"ЗУ: 50:01:0010101:123(2) - Ok.", "ЧУ: 50:01:0010101:123/1(1) - Ok.",
                           "Импорт кадастровых выписок...", "Время создания - "}) {
    // Each line is looked for anywhere in the messages, so their order and other lines between
    // them are not held to.
    EXPECT_NE(messages.find(line), std::string::npos) << line;
  }
}

TEST_F(OlderExtractImport, BoundaryPointsCarryNumberBindingAndFixing) {
  Run({File("blocks.xml", kBlocks)});
  const std::string row =
      "Участки_точки.Номер_точки + \"|\" + Участки_точки.Статус_точки + \"|\" + Участки_точки.Привязка + \"|\" + "
      "Участки_точки.Закрепление + \"|\" + Str$(Участки_точки.Mt)";
  // Points come ring by ring, four to a ring with the closing one included, so five rings give 20.
  // Index 1 is the second unit of the first ring, and index 4 is the first unit of the second.
  const Texts points = Column("Участки_точки", row);
  ASSERT_EQ(points.size(), 20u);
  EXPECT_EQ(points[0], "7|учтен|неопр|026016000000|0.1");  // number of the point
  EXPECT_EQ(points[1], "2|учтен|опред||0");                // running number
  EXPECT_EQ(points[4], "3|учтен|опред||0");                // order number
  // The first point lies at X 1000 and Y 5000 in the file, so its map x is 5000.
  EXPECT_EQ(Column("Участки_точки", "Str$(Round(CentroidX(Участки_точки.obj), 0.01))")[0], "5000");
}

// A project's own point layer has no binding column: its points come in with the default options
// all the same, without the binding.
TEST_F(OlderExtractImport, APointLayerWithoutBindingTakesThePointsWithoutIt) {
  // The fixture's table has to go first, since the new one takes the same name with other columns.
  engine.Do("Drop Table Участки_точки");
  MakeTable("Участки_точки",
            "ID_участка Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), Nпп SmallInt, "
            "Статус_точки Char(10), Mt Decimal(6,2), Закрепление Char(20), Метод_измерений Char(60), X Float, Y Float");
  Run({File("blocks.xml", kBlocks)});
  EXPECT_TRUE(boxes.Boxes().empty());
  const Texts points = Column("Участки_точки", "Участки_точки.Номер_точки + \"|\" + Участки_точки.Статус_точки + \"|\" + "
                                               "Участки_точки.Закрепление + \"|\" + Str$(Участки_точки.Mt)");
  ASSERT_EQ(points.size(), 20u);
  EXPECT_EQ(points[0], "7|учтен|026016000000|0.1");
  EXPECT_EQ(Column("Участки", "Участки.Номер_участка").size(), 5u);
}

TEST_F(OlderExtractImport, QuarterRunsOnAndParcelsWithoutOwnGeometryGiveContoursOnly) {
  // The first parcel has no ring of its own, so its one row comes from its contour. Neither parcel
  // states an area, which reads back as 0. With the points box unchecked the point table stays
  // empty.
  Run({File("noblocks.xml", kNoBlocks)}, [](TfmImportFromXML& form) { form.cAddPoint->setChecked(false); });
  EXPECT_EQ(Column("Участки", "Участки.Квартал + \"|\" + Участки.Номер_участка + \"|\" + Str$(Участки.Площадь_декл)"),
            (Texts{"50:02:0020202|5|0", "50:02:0020202|6|0"}));
  EXPECT_EQ(Column("Участки_точки", "Участки_точки.Номер_точки"), Texts{});
}

TEST_F(OlderExtractImport, AnotherTargetTableGetsTheObjectsAlone) {
  MakeTable("Прочие", "Имя Char(10)");
  const std::string path = File("blocks.xml", kBlocks);
  // The form is worked here by hand, not through Run, because the preselected table and the points
  // box are checked before and after the change of target.
  answers.Next([&](QDialog& d) {
    auto& form = dynamic_cast<TfmImportFromXML&>(d);
    EXPECT_EQ(form.cbTab->currentText().toStdString(), "Участки");
    form.lb->addItem(QString::fromStdString(path));
    form.SetButtons();
    EXPECT_TRUE(form.cAddPoint->isEnabled());
    form.cbTab->setCurrentText("Прочие");
    // Qt sends `activated` only for a choice made by the user, not for setCurrentText, so the
    // signal is emitted by hand.
    emit form.cbTab->activated(form.cbTab->currentIndex());
    EXPECT_FALSE(form.cAddPoint->isEnabled());
    form.SetButtons();  // adding or removing files enables the points again
    form.bbOk->click();
  });
  Call();
  EXPECT_EQ(Column("Прочие", "Str$(ObjectInfo(Прочие.obj, 1))"), Texts(5, "7"));
  EXPECT_EQ(Column("Прочие", "Прочие.Имя"), Texts(5, ""));
  EXPECT_EQ(Column("Участки", "Участки.Квартал"), Texts{});
  // The points arrive because the box was enabled again before the import. In the next test it
  // stays disabled, and none are written.
  EXPECT_EQ(Column("Участки_точки", "Участки_точки.Номер_точки").size(), 20u);
}

TEST_F(OlderExtractImport, AParcelTableNamedInAnotherCaseIsPreselectedButGetsTheObjectsAlone) {
  // With the fixture's table closed, only the lower-case name is left to be preselected.
  engine.Do("Close Table Участки");
  MakeTable("Прочие", "Имя Char(10)");
  MakeTable("участки", "Имя Char(10)");
  Run({File("blocks.xml", kBlocks)}, [](TfmImportFromXML& form) {
    EXPECT_EQ(form.cbTab->currentText().toStdString(), "участки");
    // The same entry is reported as chosen once more; that is enough to disable the points, though
    // the table was preselected.
    emit form.cbTab->activated(form.cbTab->currentIndex());
    EXPECT_FALSE(form.cAddPoint->isEnabled());
  });
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Column("участки", "Str$(ObjectInfo(участки.obj, 1))"), Texts(5, "7"));
  EXPECT_EQ(Column("Участки_точки", "Участки_точки.Номер_точки"), Texts{});
}

TEST_F(OlderExtractImport, FileButtonsFillAndEmptyTheList) {
  const std::string a = File("a.xml", kBlocks), b = File("b.xml", kNoBlocks);
  // Set near the end of the queued answer. An ASSERT inside the lambda leaves only the lambda, so
  // this flag is what tells the test that the steps ran through.
  bool checked = false;
  answers.Next([&](QDialog& d) {
    auto& form = dynamic_cast<TfmImportFromXML&>(d);
    EXPECT_FALSE(form.bbOk->isEnabled());
    // Queued before bbAdd is clicked, because the click does not return until the file dialog is
    // closed.
    ui::AnswerNextDialog([&](QDialog& od) {
      // This local `files` hides the fixture's folder of the same name within the lambda.
      auto& files = dynamic_cast<QFileDialog&>(od);
      // Two quoted paths in one text stand for a choice of several files, and the list then holds
      // two entries.
      files.selectFile(QString::fromStdString("\"" + a + "\" \"" + b + "\""));
      od.done(QDialog::Accepted);
    });
    form.bbAdd->click();
    EXPECT_EQ(form.lb->count(), 2);
    EXPECT_TRUE(form.bbOk->isEnabled() && form.bbDel->isEnabled() && form.bbClear->isEnabled());
    form.lb->item(0)->setSelected(true);
    // Only the selected entry goes, and no question is asked: the single box counted at the end
    // belongs to bbClear.
    form.bbDel->click();
    ASSERT_EQ(form.lb->count(), 1);
    EXPECT_EQ(form.lb->item(0)->text().toStdString(), b);
    form.bbClear->click();  // the recorder answers OK, not Yes: the list stays
    EXPECT_EQ(form.lb->count(), 1);
    zemdesk::ui::SaveFormPicture(form, zdtest::PicturePath("import_from_xml.png"));
    checked = true;
    form.bbCancel->click();
  });
  Call();
  EXPECT_TRUE(checked);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Очистить список файлов?");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
  EXPECT_EQ(Column("Участки", "Участки.Квартал"), Texts{});
}

// A name of no file is told in the library's box, which a run without a person answers as any
// box; the dialog takes no such name.
TEST_F(OlderExtractImport, ANameOfNoFileIsToldAndAddsNothing) {
  const zdtest::TForeignBoxGuard guard;
  answers.Next([&](QDialog& d) {
    auto& form = dynamic_cast<TfmImportFromXML&>(d);
    // The file dialog opened by bbAdd gets an answer queue of its own, filled before the click,
    // while the fixture's queue is still busy with the outer form.
    zdtest::TDialogAnswers chosen;
    chosen.Next({{"fileNameEdit", files / "нет.xml"}}, true);
    form.bbAdd->click();
    EXPECT_EQ(form.lb->count(), 0);
    form.bbCancel->click();
  });
  Call();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  // The box shows the bare file name, although the full path was typed.
  EXPECT_EQ(boxes.Boxes()[0].text, "нет.xml\nФайл не найден.\nПроверьте правильность указанного имени файла.");
}

TEST_F(OlderExtractImport, CurrentFormatSamplesAndBrokenFilesAddNothing) {
  const std::string samples = std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kvzu_v07/";
  // Written without File, so there is no XML declaration, and both elements are left unclosed.
  zdtest::WriteAll(files / "broken.xml", "<Region_Cadastr><Parcels>");
  // The last path, none.xml, is never written, so the run also meets a file that does not exist.
  // The closing time message shows that it still reaches its end.
  Run({samples + "kitangelov_kvzu07.xml", samples + "rrstudio_KVZU_7.xml", files / "broken.xml", files / "none.xml"});
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Column("Участки", "Участки.Квартал"), Texts{});
  EXPECT_NE(engine.Messages().find("Время создания - "), std::string::npos);
}

TEST_F(OlderExtractImport, NumbersOfTheFileNeverReachAStatementAsText) {
  std::string hostile = kBlocks;
  // The first "1500" in the text is the area, which stands before all the rings. The new text
  // closes a bracket and goes on with a Drop Table, so the point table would vanish if it were run
  // as part of a statement.
  hostile.replace(hostile.find("1500"), 4, "1) Drop Table Участки_точки (1");
  Run({File("hostile.xml", hostile)});
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  // FindTable gives null for a dropped table. The run reports one error and still ends with its
  // time message.
  EXPECT_NE(engine.FindTable("Участки_точки"), nullptr);
  EXPECT_NE(engine.Messages().find("Время создания - "), std::string::npos);
}

}  // namespace
