// The territory drawing's and the object scheme's windows over a copy of the sample project:
// their title rows, the first page number, the paste of a line and the documents they leave in
// the project folder.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "land_management/ozu_scheme_dialog.h"
#include "land_management/territory_dialog.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"
#include "sample_fixture.h"
#include "support/dialogs.h"
#include "support/unreadable_values.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

using DrawingDialogsTest = zdtest::TSampleProjectTest;

// The typed page becomes the start number of the document's pages: "5" gives 5, while a word or an
// empty field falls back to 1.
TEST_F(DrawingDialogsTest, TheTerritoryDrawingNumbersItsPagesFromTheGivenPage) {
  MakeLegend("ППЛ", 1);
  OpenPlanWindow("Проектный план", "Участки, Проектный_план_листы");
  const struct {
    const char* page;
    const char* start;
  } cases[] = {{"5", "5"}, {"пять", "1"}, {"", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The list of opened documents carries over between runs, so it is emptied for the check below
    // to see this run's document alone.
    opened_.clear();
    EXPECT_TRUE(RunDialog<TfmPMTDoc>(&ProjectTerDialog, [&](TfmPMTDoc& form) {
      form.edPage->setText(c.page);
      // One picture is enough: it is taken in the first case, whose page starts with 5.
      if (*c.page == '5') ui::SaveFormPicture(form, zdtest::PicturePath("TfmPMTDoc.png"));
      ui::PressButton(form, true);
    }));
    for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
    const std::string target = project_ / "_Проект межевания территории.xml";
    ASSERT_EQ(opened_, Rows{target});
    bool noBody = true;
    reports::TXmlReport doc(target, noBody);
    EXPECT_EQ(doc.Body.SelectSingleNode(".//w:pgNumType").GetAttribute("w:start"), c.start);
    // A binData element holds an embedded picture, so at least one has to be there for the drawing
    // to be in the document.
    EXPECT_GE(doc.Body.SelectNodes(".//w:binData").Length(), 1);
    // The empty drawing header got its default when the window opened, and kept it.
    EXPECT_NE(zdtest::Texts(doc.Body).find("Чертеж межевания территории"), std::string::npos);
    EXPECT_NE(zdtest::Texts(doc.Body).find("Раздел земельного участка 26:05:060402:77"), std::string::npos);
  }
  // The default was also written to the table, not just into the document.
  EXPECT_EQ(Value("Select Заголовок_чертежа From Титульный_проект"), "Чертеж межевания территории");
}

// What the user typed, cleared or picked is kept on OK alone: Cancel leaves the row as stored.
TEST_F(DrawingDialogsTest, ADateIsRemovedWithItsButtonAndAPickerCancelledKeepsTypingUntilOk) {
  MakeLegend("ППЛ", 1);
  OpenPlanWindow("Проектный план", "Участки, Проектный_план_листы");
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // Set again for each pass, since the OK pass changes this row and the Cancel pass has to start
    // from known values.
    Exec("Update Титульный_проект Set Проверил_дата = '2024-04-01', Проверил = 'П', Контроль = 'К', Разработал = 'Р'");
    zdtest::TDialogAnswers picker;
    RunDialog<TfmPMTDoc>(&ProjectTerDialog, [&](TfmPMTDoc& form) {
      EXPECT_TRUE(form.dtCheckDate->Date().has_value());
      form.edControl->setText("Контролёв К. К.");
      form.dtCheckDate->ClearButton()->click();
      form.edCheck->setText("Проверкин П. П.");
      // The answer is queued before the click because the picker opens inside it; declined, it
      // must leave the text typed a line earlier.
      picker.Next({}, false);
      form.sbBuildSpr->click();
      EXPECT_EQ(form.edCheck->text().toStdString(), "Проверкин П. П.");
      ui::PressButton(form, ok);
    });
    // Coalesce is needed because joining with NULL makes the whole text NULL: the date removed on
    // OK reads as нет, giving нет|Проверкин П. П.|Контролёв К. К.|Р. Разработал is not edited in
    // the window and stays Р both ways.
    EXPECT_EQ(Value("Select Coalesce(Проверил_дата, 'нет') || '|' || Проверил || '|' || Контроль || '|' || Разработал "
                    "From Титульный_проект"),
              ok ? "нет|Проверкин П. П.|Контролёв К. К.|Р" : "2024-04-01|П|К|Р");
  }
}

// The signing dates of the drawing that are no date show empty and are told by field; neither OK
// nor Cancel writes them back, and a date the user did not touch stays what it was.
TEST_F(DrawingDialogsTest, SigningDatesTheWindowCannotShowStayAsStored) {
  MakeLegend("ППЛ", 1);
  OpenPlanWindow("Проектный план", "Участки, Проектный_план_листы");
  // The stored bytes are compared rather than a value turned into a date, so a rewrite in another
  // form that reads alike would still be noticed.
  const std::string columns = zdtest::StoredBytes("Разработал_дата") + " || '|' || " +
                              zdtest::StoredBytes("Проверил_дата") + " || '|' || " + zdtest::StoredBytes("Контроль_дата");
  for (const zdtest::TNoDate& date : zdtest::kNoDates) {
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(date.literal) + (ok ? " OK" : " Cancel"));
      // Three kinds of value in one row: the first field takes each literal in turn, the second
      // holds a number far beyond any date, and the third a good date that has to survive
      // untouched.
      Exec("Update Титульный_проект Set Разработал_дата = " + std::string(date.literal) +
           ", Проверил_дата = 1e300, Контроль_дата = '2024-04-01'");
      const std::string before = Value("Select " + columns + " From Титульный_проект");
      // Boxes pile up over the loop; the count taken here marks where this run's messages begin.
      const size_t earlier = boxes_.Boxes().size();
      RunDialog<TfmPMTDoc>(&ProjectTerDialog, [&](TfmPMTDoc& form) {
        EXPECT_FALSE(form.dtBuildDate->Date().has_value());
        EXPECT_FALSE(form.dtCheckDate->Date().has_value());
        ui::PressButton(form, ok);
      });
      EXPECT_EQ(Value("Select " + columns + " From Титульный_проект"), before);
      std::string told;
      for (size_t i = earlier; i < boxes_.Boxes().size(); ++i) told += boxes_.Boxes()[i].text + "\n";
      const std::string window = "\" окна \"Проект межевания территории\": значение \"";
      // Whether a literal is reported depends on its own told flag, whereas 1e300 in the next
      // field has to be reported each time.
      EXPECT_EQ(told.find("Поле \"Дата (Разработал)" + window) != std::string::npos, date.told) << told;
      EXPECT_NE(told.find("Поле \"Дата (Проверил)" + window), std::string::npos) << told;
      // A message must not offer a day that was never stored.
      for (const char* day : zdtest::kMadeUpDays) EXPECT_EQ(told.find(day), std::string::npos) << day << "\n" << told;
    }
  }
}

// A drawing without the window it is drawn from would be a blank sheet: the drawing is told with the
// window to open, and nothing is copied into the project folder nor opened.
TEST_F(DrawingDialogsTest, WithoutTheWindowTheDrawingIsToldAndNotHandedOver) {
  // The two calls share a signature, so one loop can run both; no plan window is opened in this
  // test before them.
  const struct {
    uint8_t (*call)(ZdGisAutomation*, uintptr_t, const char*);
    const char* file;
    const char* window;
  } cases[] = {{&ProjectTerDialog, "_Проект межевания территории.xml", "Проектный план"},
               {&OzuSchemeDialog, "_Схема объекта землеустройства.xml", "Объекты землеустройства"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    opened_.clear();
    const size_t boxesBefore = boxes_.Boxes().size();
    zdtest::TDialogAnswers answers;
    // The two windows have different form types, so a queued acceptance answers them here instead
    // of a callback given to RunDialog.
    answers.Next({}, true);
    c.call(Gis(), 0, ProgramFolder().c_str());
    EXPECT_TRUE(opened_.empty());
    EXPECT_FALSE(std::filesystem::exists(project_ / c.file));
    // Asserted, since the next line indexes the first box of this run.
    ASSERT_GT(boxes_.Boxes().size(), boxesBefore);
    const std::string& told = boxes_.Boxes()[boxesBefore].text;
    EXPECT_NE(told.find("не открыто окно карты \"" + std::string(c.window) + "\""), std::string::npos) << told;
  }
}

TEST_F(DrawingDialogsTest, AnEmptySchemeRowTakesTheMapPlansObjectAndLocation) {
  // With its row gone, the window has to make one, taking the name from the map-plan's object and
  // the location from its linked address.
  Exec("Delete From Титульный_схема_ОЗУ");
  Exec("Update Титульный_картаплан Set Объект_ЗУ = 'Линия электропередачи'");
  // The parcels' address becomes the map-plan's only location.
  Exec("Delete From Местоположения_картаплан");
  Exec("Insert Into Местоположения_картаплан (Location_ID) Select Max(ID) From Locations");
  // The callback presses neither button, so the new row does not depend on OK being pressed.
  RunDialog<TfmOzuScheme>(&OzuSchemeDialog, [](TfmOzuScheme& form) {
    ui::SaveFormPicture(form, zdtest::PicturePath("TfmOzuScheme.png"));
  });
  EXPECT_EQ(Value("Select Count(*) From Титульный_схема_ОЗУ"), "1");
  EXPECT_EQ(Value("Select Ozu_Name From Титульный_схема_ОЗУ"), "Линия электропередачи");
  EXPECT_NE(Value("Select Ozu_Location From Титульный_схема_ОЗУ").find("Cоветская"), std::string::npos);
}

TEST_F(DrawingDialogsTest, APastedLineFillsTheSixColumnsAfterTheKey) {
  // The row carries over from case to case. The first line has five parts, so the sixth column is
  // blank; the second has eight, and the last two are dropped. In the third the leading tab is
  // skipped, ИН-3 becomes the number, and what ИН-2 left in the later columns (с. Донское, Иванов)
  // is emptied.
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"ИН-1\tЛЭП\tс. Донское\t1200\t1180", "ИН-1|ЛЭП|с. Донское|1200|1180||Директор"},
      {"ИН-2\tЛЭП\tс. Донское\t1200\t1180\tИванов\tlost\tlost", "ИН-2|ЛЭП|с. Донское|1200|1180|Иванов|Директор"},
      {"\tИН-3\tЛЭП", "ИН-3|ЛЭП|||||Директор"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunDialog<TfmOzuScheme>(&OzuSchemeDialog, [&](TfmOzuScheme& form) {
      // Typed and not yet stored: the paste leaves the seventh column as typed.
      form.edSignerPost->setText("Директор");
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.line));
      form.sbPaste->click();
    });
    // Read after a window in which OK was not pressed: the pasted columns and the typed post are
    // both in the row. Coalesce keeps a NULL signer from turning the whole joined text into NULL.
    EXPECT_EQ(Value("Select Ozu_Number || '|' || Ozu_Name || '|' || Ozu_Location || '|' || Ozu_Len_doc || '|' || "
                    "Ozu_Len || '|' || Coalesce(Signer_FIO, '') || '|' || Signer_Post From Титульный_схема_ОЗУ"),
              c.row);
  }
}

TEST_F(DrawingDialogsTest, TheObjectSchemeDrawsTheObjectsSheets) {
  MakeLegend("ОЗУ", 1);
  OpenPlanWindow("Объекты землеустройства", "Объекты_земл, Объекты_земл_листы");
  // The name is stored with a tab between its words; the document must show a space there, which
  // the last check looks for.
  Exec("Update Титульный_схема_ОЗУ Set Ozu_Name = 'Линия' || char(9) || 'электропередачи'");
  EXPECT_TRUE(RunDialog<TfmOzuScheme>(&OzuSchemeDialog, [](TfmOzuScheme& form) { ui::PressButton(form, true); }));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
  const std::string target = project_ / "_Схема объекта землеустройства.xml";
  ASSERT_EQ(opened_, Rows{target});
  bool noBody = true;
  reports::TXmlReport doc(target, noBody);
  EXPECT_GE(doc.Body.SelectNodes(".//w:binData").Length(), 1);
  EXPECT_NE(zdtest::Texts(doc.Body).find("Линия электропередачи"), std::string::npos) << zdtest::Texts(doc.Body);
}

}  // namespace
}  // namespace zemdesk::land_management
