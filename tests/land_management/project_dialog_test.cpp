// The land-survey project's window over a copy of the sample project: which sections it offers,
// its list buttons and pickers, the document it builds and where a cancel leaves it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "land_management/project_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "sample_fixture.h"
#include "support/dialogs.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

class ProjectDialogTest : public zdtest::TSampleProjectTest {
 protected:
  // Runs the export; `answer` sees the open window and closes it (Cancel when it does not).
  bool Run(const std::function<void(TfmPMDoc&)>& answer) { return RunDialog(ProjectDialog, answer); }

  static std::string Offer(const TfmPMDoc& form) { return TSampleProjectTest::Offer(form, psCount); }

  std::string Document() const { return project_ / "_Проект межевания.xml"; }
};

TEST_F(ProjectDialogTest, TheSectionsOfferedFollowTheParcelLayer) {
  const struct {
    const char* name;
    std::vector<std::string> statements;
    const char* offer;
  } cases[] = {
      // The sample's division ends the divided parcel: it changes none.
      {"formed parcels only, the plan's frame", {}, "+++++-++"},
      {"formed and changed parcels", {zdtest::kDividedParcelKept}, "++++++++"},
      // The part "ЗУ1/1" is formed too, but parts offer nothing.
      {"changed parcels only",
       {zdtest::kDividedParcelKept, "Delete From Участки Where Статус_участка = \"образ\" and Тип_участка = \"ЗУ\""},
       "++++-+++"},
      {"neither", {"Delete From Участки Where Тип_участка = \"ЗУ\""}, "++++---+"},
      {"no frame of the plan", {zdtest::kDividedParcelKept, "Delete From Проектный_план_листы"}, "+++++++-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored choice ticks every section: what is not offered stays unticked all the same.
    Exec("Update Окно_Проект_межевания Set clb = 255");
    for (const std::string& s : c.statements) Do(s);
    std::string offer;
    EXPECT_FALSE(Run([&](TfmPMDoc& form) { offer = Offer(form); }));
    EXPECT_EQ(offer, c.offer);
    Do("Rollback Table Участки");
    Do("Rollback Table Проектный_план_листы");
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ProjectDialogTest, AllAndNoneTickTheOfferedSectionsAndKeepTitleAndContents) {
  std::string all, none;
  Run([&](TfmPMDoc& form) {
    form.cbCheckAll->click();
    all = Offer(form);
    form.cbCheckNone->click();
    none = Offer(form);
  });
  EXPECT_EQ(all, "+++++-++");
  EXPECT_EQ(none, "++ooo-oo");
  // The choice is kept for the next time.
  EXPECT_EQ(Value("Select clb From Окно_Проект_межевания"), "3");
}

TEST_F(ProjectDialogTest, TheSourceNumbersComeFromTheChangedParcelsOnTheMap) {
  // Two changed parcels: ЗУ2 drawn before 77.
  KeepDividedParcel();
  Do("Update Участки Set Статус_участка = \"измен\" Where Номер_участка = \"ЗУ2\"");
  const struct {
    ui::TModalResult answer;
    const char* stored;
  } cases[] = {
      {ui::TModalResult::mrNo, "26:05:060402:77"},
      {ui::TModalResult::mrYes, "26:05:060402:ЗУ2, 26:05:060402:77"},
  };
  for (const auto& c : cases) {
    zdtest::TMessageBoxRecorder question(c.answer);
    Run([](TfmPMDoc& form) { form.sbZUCngBld->click(); });
    ASSERT_EQ(question.Boxes().size(), 1u);
    EXPECT_EQ(question.Boxes()[0].text, "Заменить ранее созданные номера участков?");
    EXPECT_EQ(Value("Select Исходные_номера From Титульный_проект"), c.stored);
  }
  // None changed: the field is left alone.
  Do("Update Участки Set Статус_участка = \"образ\" Where Статус_участка = \"измен\"");
  zdtest::TMessageBoxRecorder boxes(ui::TModalResult::mrYes);
  Run([](TfmPMDoc& form) { form.sbZUCngBld->click(); });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].text, "В слое Участки отсутствуют измененные земельные участки.");
  EXPECT_EQ(boxes.Boxes()[1].caption, "Информация");
  EXPECT_EQ(Value("Select Исходные_номера From Титульный_проект"), "26:05:060402:ЗУ2, 26:05:060402:77");
}

// The typing stays in the window while a picker closes without a choice; the window closed with
// Cancel then writes none of it (no title row is made).
TEST_F(ProjectDialogTest, APickerClosedWithoutAChoiceKeepsWhatWasTypedAndCancelWritesNone) {
  Exec("Delete From Титульный_проект");
  zdtest::TDialogAnswers picker;
  std::string shown;
  Run([&](TfmPMDoc& form) {
    form.edCadF->setText("Новиков");
    form.mmSigned->setPlainText("Утвержден распоряжением");
    picker.Next({}, false);
    form.bbCISpr->click();
    shown = form.edCadF->text().toStdString();
  });
  EXPECT_EQ(shown, "Новиков");
  EXPECT_EQ(Value("Select КИ_Фамилия || '|' || Утвержден From Титульный_проект"), "<none>");
}

TEST_F(ProjectDialogTest, AWindowStateTableWithSomeOfTheControlsServes) {
  Exec("Drop Table Окно_Проект_межевания");
  Exec("Create Table Окно_Проект_межевания (ID INTEGER PRIMARY KEY AUTOINCREMENT, cbUslPlan SMALLINT)");
  Exec("Insert Into Окно_Проект_межевания (cbUslPlan) Values (2)");
  int legend = -1;
  Run([&](TfmPMDoc& form) {
    legend = form.cbUslPlan->currentIndex();
    form.cbUslPlan->setCurrentIndex(3);
  });
  EXPECT_EQ(legend, 2);
  EXPECT_EQ(Value("Select cbUslPlan From Окно_Проект_межевания"), "3");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ProjectDialogTest, DeletingASourceDocumentKeepsTheDocumentOthersCite) {
  // The two rows citing one document are the only source documents of the list.
  Exec("Delete From Basic_Documents");
  Exec("Insert Into Documents (ID, NameDoc) Values (50, 'Выписка')");
  Exec("Insert Into Basic_Documents (ID, Document_ID) Values (60, 50), (61, 50)");
  zdtest::TMessageBoxRecorder yes(ui::TModalResult::mrYes);
  Run([](TfmPMDoc& form) {
    form.pc->setCurrentIndex(2);
    form.grDocs->SelectRecNo(1);
    form.tbDocDel->click();
  });
  EXPECT_EQ(Value("Select Group_Concat(ID) From Basic_Documents Where Document_ID = 50"), "61");
  EXPECT_EQ(Value("Select NameDoc From Documents Where ID = 50"), "Выписка");
}

TEST_F(ProjectDialogTest, ProjectBuildsEverySectionIntoTheProjectFolder) {
  // The changed parcels' section too: the divided parcel kept as a changed one.
  KeepDividedParcel();
  MakeLegend("ППЛ", 1);
  OpenPlanWindow("Проектный план", "Участки, Проектный_план_листы");
  EXPECT_TRUE(Run([](TfmPMDoc& form) {
    form.cbCheckAll->click();
    ui::SaveFormPicture(form, zdtest::PicturePath("TfmPMDoc.png"));
    ui::PressButton(form, true);
  }));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
  ASSERT_EQ(opened_, Rows{Document()});
  bool noBody = true;
  reports::TXmlReport doc(Document(), noBody);
  ASSERT_FALSE(noBody);
  zdtest::WriteAll(zdtest::PicturePath("project_document.xml"), zdtest::ReadAll(Document()));

  // The sections in their order, each with its marks.
  const xml::TXmlNodeList marks = doc.Body.SelectNodes(".//aml:annotation[@w:type='Word.Bookmark.Start']/@w:name");
  Rows names;
  for (int i = 0; i < marks.Length(); ++i) names.push_back(marks.Item(i).Text());
  EXPECT_EQ(names, (Rows{"TITLE_PAGE", "CONTENT_PAGE", "CONTENT_NAME", "PM_NOTE_PAGE", "PM_NOTE_NAME",
                         "BASICDATA_PAGE", "BASICDATA_NAME", "NEWDATA_PAGE", "NEWDATA_NAME", "CHANGEDATA_PAGE",
                         "CHANGEDATA_NAME", "ACCESSDATA_PAGE", "ACCESSDATA_NAME", "PM_PLAN_PAGE", "PM_PLAN_USL_PAGE",
                         "PM_PLAN_NAME"}));
  const std::string texts = zdtest::Texts(doc.Body);
  EXPECT_NE(texts.find("Количество образуемых земельных участков:|2|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|Образцов П. С.|"), std::string::npos);
  // Contents: note, source data, formed, changed, access, plan; then the conclusion.
  const xml::TXmlNodeList refs = doc.Body.SelectNodes("w:tbl[2]//w:fldSimple/@w:instr");
  Rows instr;
  for (int i = 0; i < refs.Length(); i += 2) instr.push_back(refs.Item(i).Text());
  EXPECT_EQ(instr, (Rows{" REF PM_NOTE_NAME \\* MERGEFORMAT ", " REF BASICDATA_NAME \\* MERGEFORMAT ",
                         " REF NEWDATA_NAME \\* MERGEFORMAT ", " REF CHANGEDATA_NAME \\* MERGEFORMAT ",
                         " REF ACCESSDATA_NAME \\* MERGEFORMAT ", " REF PM_PLAN_NAME \\* MERGEFORMAT "}));
  // Formed parcels with their rings; ЗУ2 has two contours, so they are headed.
  EXPECT_NE(texts.find("1|26:05:060402:ЗУ1|"), std::string::npos);
  EXPECT_NE(texts.find("Земельный участок |26:05:060402:ЗУ2|26:05:060402:ЗУ2(1)|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|26:05:060402:ЗУ2(2)|3|н4|12.01|по забору|н4|н3|12.01|по меже|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|1|26:05:060402:ЗУ1/1|64|"), std::string::npos) << texts;
  // The changed parcel lists the parcels formed inside it.
  EXPECT_NE(texts.find("26:05:060402:77|-|2106|26:05:060402:ЗУ1\r\n26:05:060402:ЗУ2|"), std::string::npos) << texts;
  // Access: ЗУ1 as a whole, each contour of ЗУ2.
  EXPECT_NE(texts.find("1|26:05:060402:ЗУ1|земли общего пользования (ул. Cоветская)|2|26:05:060402:ЗУ2(1)|"
                       "земли общего пользования (ул. Cоветская)|3|26:05:060402:ЗУ2(2)|земли общего пользования"),
            std::string::npos)
      << texts;
  EXPECT_GE(doc.Body.SelectNodes(".//w:binData").Length(), 1) << "the plan's sheet";
  EXPECT_NE(engine_.Messages().find("Время создания - "), std::string::npos);
}

TEST_F(ProjectDialogTest, ACancelBeforeTheTitleBuildsNothingButTheDialogSaysOk) {
  CancelOnShow();
  EXPECT_TRUE(Run([](TfmPMDoc& form) {
    form.cbCheckAll->click();
    ui::PressButton(form, true);
  }));
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(std::filesystem::exists(Document()));
  EXPECT_NE(engine_.Messages().find("Создание проекта межевания..."), std::string::npos);
  EXPECT_NE(engine_.Messages().find("Время создания - "), std::string::npos);
}

// The sections before the cancel are built, but the contents refers to those after it as well: a
// document whose references find nothing is told by what it lacks and not handed over, and the
// dialog does not answer as if a document were made.
TEST_F(ProjectDialogTest, ACancelAmongTheFormedParcelsLeavesADocumentThatIsNotHandedOver) {
  CancelAt("Into q_cnt", 1);
  EXPECT_FALSE(Run([](TfmPMDoc& form) {
    form.cbCheckAll->click();
    ui::PressButton(form, true);
  }));
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(std::filesystem::exists(Document()));
  std::string told;
  for (const auto& b : boxes_.Boxes()) told += b.text + "\n";
  EXPECT_NE(told.find("Документ ссылается на то, чего в нем нет: раздел \"Сведения об образуемых земельных участках\""),
            std::string::npos)
      << told;
  EXPECT_EQ(told.find("раздел \"Исходные данные\""), std::string::npos) << told;
}

TEST_F(ProjectDialogTest, WithoutTheParcelLayerTheDatabaseCannotBeOpened) {
  Do("Close Table Участки");
  bool open = false;
  Run([&](TfmPMDoc& form) { open = form.isVisible(); });
  EXPECT_TRUE(open);
  ASSERT_FALSE(boxes_.Boxes().empty());
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
}

}  // namespace
}  // namespace zemdesk::land_management
