/*
 * Drives the editors of encumbrances, land categories, permitted use in two forms, and natural
 * objects. A test queues work on the form with OnForm, calls the Edit function, and then compares
 * the row it left in the database. The ID string passed in chooses the mode and carries the
 * result: empty means a new row and receives its ID, while a deletion empties it again. Code
 * pickers and the document editor open from within a form, so their answers are queued inside the
 * form's handler, just before the button is pressed. Form state is copied into locals there and
 * checked after the call.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/category_edit.h"
#include "parcels/document_edit.h"
#include "parcels/encumbrance_edit.h"
#include "parcels/natural_object_edit.h"
#include "parcels/utilization06_edit.h"
#include "parcels/utilization_edit.h"
#include "platform/ui/db_grid.h"
#include "reference/spr_select.h"

namespace zemdesk::parcels {
namespace {

// The category, permitted-use, encumbrance and forest editors over a copy of the project
// template with short code lists of their own.
class AttributeEditTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // The template's own code lists are emptied first, so a picker offers just the codes the tests
    // know. Document 5 carries one byte as its file, so that a form citing it has a stored file to
    // show.
    con->Execute(
         "Delete From dCategories; Delete From dEncumbrances_03; Delete From dAllowedUse_04; "
         "Delete From dAllowedUse_02; Delete From dUtilizations_01; Delete From dForestUse; "
         "Delete From dForestCategory;"
         "Insert Into dCategories (ID, Content) Values ('003001000000', 'Земли сельскохозяйственного назначения'),"
         " ('003002000000', 'Земли населенных пунктов');"
         "Insert Into dEncumbrances_03 (ID, Content) Values ('022001000000', 'Сервитут'), ('022002000000', 'Аренда');"
         "Insert Into dAllowedUse_04 (ID, Nn, Content) Values ('2.1', 1, 'Для индивидуального жилищного строительства');"
         "Insert Into dAllowedUse_02 (ID, Nn, Content) Values ('13.2', 1, 'Ведение садоводства');"
         "Insert Into dUtilizations_01 (ID, Content) Values ('141001000000', 'Для сельскохозяйственного производства');"
         "Insert Into dForestUse (ID, Content) Values ('1', 'Защитные леса');"
         "Insert Into dForestCategory (ID, Content) Values ('2', 'Ценные леса');"
         "Insert Into Documents (ID, Code_Document, NameDoc, Number, AppliedFile) Values (5, '558203000000', "
         "'Постановление', '12', X'01');");
  }

  // The next picker chooses the row of the code; its caption and row count are kept.
  void PickCode(const std::string& code, std::string* caption = nullptr) {
    // The caption pointer is written when the picker opens, so the string it points to must live
    // until then. ASSERT_TRUE leaves the handler at once, so a code missing from the list is
    // reported and the button is not pressed.
    answers.Next([code, caption](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      if (caption) *caption = picker.windowTitle().toStdString();
      ASSERT_TRUE(picker.Query().Locate("ID", db::TValue(code)));
      picker.OkButton().click();
    });
  }

  static bool OkEnabled(QDialog& form) { return form.findChild<QPushButton*>("bbOk")->isEnabled(); }
  static std::string LabelColour(QDialog& form, const char* name) {
    return form.findChild<QLabel*>(name)->styleSheet().toStdString();
  }
  // A field may be a memo or a line, so the memo is looked for first. QLineEdit sends textEdited
  // for typing but not for setText, so it is sent by hand; without it, logic tied to typing, such
  // as one number emptying the other, would not run.
  static void SetText(QDialog& form, const char* name, const QString& text) {
    if (auto* memo = form.findChild<QPlainTextEdit*>(name)) return memo->setPlainText(text);
    auto* edit = form.findChild<QLineEdit*>(name);
    edit->setText(text);
    emit edit->textEdited(text);  // as typed
  }
  static std::string Text(QDialog& form, const char* name) {
    if (auto* memo = form.findChild<QPlainTextEdit*>(name)) return memo->toPlainText().toStdString();
    return form.findChild<QLineEdit*>(name)->text().toStdString();
  }
  // A click on a disabled button does nothing in Qt, so pressing bbOk closes a form only when the
  // form allows it.
  static void Press(QDialog& form, const char* name) { form.findChild<QPushButton*>(name)->click(); }
};

TEST_F(AttributeEditTest, ANewEncumbranceNeedsAKindAndGetsTheIdOfItsOwnRow) {
  // A row stamped later than any new one: the newest by Insert_Date is not the inserted row.
  Exec(con, "Insert Into Encumbrances (ID, Encumbrance, Insert_Date) Values (90, '022002000000', '2099-01-01')");
  // The starting values are the opposite of the expected ones, so a handler that did not run
  // cannot pass.
  bool okBefore = true, okAfter = false;
  std::string colourBefore, colourAfter, caption, numbers;
  OnForm<TfmEncumbrance>([&](TfmEncumbrance& form) {
    okBefore = OkEnabled(form);
    colourBefore = LabelColour(form, "lbEncumbrance");
    PickCode("022001000000", &caption);
    Press(form, "sbEncumbranceSpr");
    okAfter = OkEnabled(form);
    colourAfter = LabelColour(form, "lbEncumbrance");
    // Copies the name of the chosen kind into the content, which is why the stored row reads
    // Сервитут there.
    Press(form, "sbCopy");
    // The order matters: the number typed second empties the first, so the register number is gone
    // by the time both are read.
    SetText(form, "edRegNumbBorder", "50:20-6.1");
    SetText(form, "edCadastralNumber", "50:20:0010203:15");  // empties the register number
    numbers = Text(form, "edCadastralNumber") + "/" + Text(form, "edRegNumbBorder");
    // The document editor opens inside the encumbrance form, so its answer is queued before
    // sbDocumentSpr is pressed.
    answers.Next([](QDialog& d) {
      auto& document = dynamic_cast<TfmDocument&>(d);
      document.findChild<QLineEdit*>("edName")->setText("Соглашение");
      document.bbOkClick();
      d.accept();
    });
    Press(form, "sbDocumentSpr");
    ui::SaveFormPicture(form, zdtest::PicturePath("encumbrance_edit.png"));
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(EditEncumbrance(nullptr, con, spr, id, 100));
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(colourBefore, "color: maroon");
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(colourAfter, "color: green");
  EXPECT_EQ(caption, "Вид обременения");
  EXPECT_EQ(numbers, "50:20:0010203:15/");
  // Row 90 has the latest Insert_Date, so an ID looked up by the newest date would come back as
  // 90.
  EXPECT_NE(id, "90");
  // The inner join yields a row only if the new encumbrance really cites the new document. The two
  // slashes in a row are the register number stored as an empty text; a null would have made the
  // whole line null.
  EXPECT_EQ(Column("Select e.Encumbrance || '/' || e.Content || '/' || e.CadastralNumber_Restriction || '/' || "
                   "e.RegNumbBorder || '/' || d.NameDoc As R From Encumbrances e Inner Join Documents d On "
                   "e.Document_ID = d.ID Where e.ID = " + id,
                   "R"),
            "022001000000/Сервитут/50:20:0010203:15//Соглашение");
}

TEST_F(AttributeEditTest, AnEncumbranceShowsBothStoredNumbersUntilOneIsTypedAndDeleteKeepsItsDocument) {
  // Both numbers are stored at once, a state that typing in the form does not produce, so loading
  // must not empty either of them.
  Exec(con, "Insert Into Encumbrances (ID, Encumbrance, Content, CadastralNumber_Restriction, RegNumbBorder, "
            "Document_ID) Values (7, '022001000000', 'проход', '50:1:2:3', '50.1', 5)");
  std::string loaded, edited, document;
  bool image = false;
  OnForm<TfmEncumbrance>([&](TfmEncumbrance& form) {
    loaded = Text(form, "edEncumbrance") + "|" + Text(form, "mmContent") + "|" + Text(form, "edCadastralNumber") +
             "|" + Text(form, "edRegNumbBorder");
    document = Text(form, "edDocument") + "/" + Text(form, "edNumber");
    // isVisibleTo asks whether the label would show together with the form, whatever the state of
    // the form itself.
    image = form.findChild<QLabel*>("lbImage")->isVisibleTo(&form);
    SetText(form, "edRegNumbBorder", "50.2");
    edited = Text(form, "edCadastralNumber") + "|" + Text(form, "edRegNumbBorder");
    Press(form, "bbOk");
  });
  std::string id = "7";
  ASSERT_TRUE(EditEncumbrance(nullptr, con, spr, id, 100));
  EXPECT_EQ(loaded, "Сервитут|проход|50:1:2:3|50.1");
  EXPECT_EQ(edited, "|50.2");
  EXPECT_EQ(document, "Постановление/12");
  EXPECT_TRUE(image);
  EXPECT_EQ(id, "7");
  // Nz would turn a null into '-', so the leading slash shows that the emptied number is stored as
  // an empty text.
  EXPECT_EQ(Column("Select Nz(CadastralNumber_Restriction, '-') || '/' || RegNumbBorder As R From Encumbrances", "R"),
            "/50.2");

  // Cancel leaves the ID and the row; Delete removes the row, not its document.
  OnForm<TfmEncumbrance>([&](TfmEncumbrance& form) {
    SetText(form, "mmContent", "другое");
    Press(form, "bbCancel");
  });
  EXPECT_FALSE(EditEncumbrance(nullptr, con, spr, id, 100));
  EXPECT_EQ(id, "7");
  OnForm<TfmEncumbrance>([&](TfmEncumbrance& form) { Press(form, "bbDel"); });
  ASSERT_TRUE(EditEncumbrance(nullptr, con, spr, id, 100));
  EXPECT_EQ(id, "");
  EXPECT_EQ(Column("Select Count(*) As N From Encumbrances", "N"), "0");
  EXPECT_EQ(Column("Select Count(*) As N From Documents Where ID = 5", "N"), "1");
  // Delete on a new row deletes nothing and closes as confirmed.
  Exec(con, "Insert Into Encumbrances (ID, Encumbrance) Values (8, '022001000000')");
  OnForm<TfmEncumbrance>([&](TfmEncumbrance& form) { Press(form, "bbDel"); });
  EXPECT_TRUE(EditEncumbrance(nullptr, con, spr, id, 100));
  EXPECT_EQ(Column("Select Count(*) As N From Encumbrances", "N"), "1");
}

TEST_F(AttributeEditTest, ACategoryWhoseCodeTheListLacksCannotBeConfirmedUntilAnotherIsChosen) {
  // The code 003009000000 is not among the two categories of the list, so the form opens with OK
  // disabled.
  Exec(con, "Insert Into Categories (ID, Category, Document_ID) Values (3, '003009000000', 5)");
  bool okBefore = true, okAfter = false, samePickReran = true;
  std::string caption;
  OnForm<TfmCategory>([&](TfmCategory& form) {
    okBefore = OkEnabled(form);
    PickCode("003002000000", &caption);
    Press(form, "sbCategorySpr");
    okAfter = OkEnabled(form);
    // The code already shown changes nothing.
    form.findChild<QPushButton*>("bbOk")->setEnabled(false);
    PickCode("003002000000");
    Press(form, "sbCategorySpr");
    samePickReran = OkEnabled(form);
    // Enabled again by hand, as the press of bbOk below would otherwise do nothing and leave the
    // form open.
    form.findChild<QPushButton*>("bbOk")->setEnabled(true);
    form.resize(700, 400);  // the form can be resized
    ui::SaveFormPicture(form, zdtest::PicturePath("category_edit.png"));
    Press(form, "bbOk");
  });
  std::string id = "3";
  ASSERT_TRUE(EditCategory(nullptr, con, spr, id, 100));
  EXPECT_FALSE(okBefore);
  EXPECT_TRUE(okAfter);
  EXPECT_FALSE(samePickReran);
  EXPECT_EQ(caption, "Категория земель:");
  EXPECT_EQ(Column("Select Category || '/' || Document_ID As R From Categories", "R"), "003002000000/5");
}

TEST_F(AttributeEditTest, TheCurrentPermittedUseNeedsATextOnlyAsRecordedInTheRegister) {
  // Kind 7 is no item: the first one is shown.
  Exec(con, "Insert Into Utilizations (ID, Kind, ByDoc, LandUse, Document_ID) Values (4, 7, 'огород', '2.1', 5)");
  struct TStep {
    int kind;
    QString registerText, documentText;
    bool ok;
  };
  // The same empty text is refused in kind 0 and accepted in kind 1. The last step leaves the
  // first memo empty and сад in the second, which is what the switching check below relies on.
  const TStep steps[] = {{0, "", "", false}, {0, "огород", "", true}, {1, "", "", true}, {1, "", "сад", true}};
  std::vector<std::string> failures;
  std::string loaded, documentInFirst, documentInSecond;
  OnForm<TfmUtilization>([&](TfmUtilization& form) {
    auto* kind = form.findChild<QComboBox*>("cbKind");
    loaded = std::to_string(kind->currentIndex()) + "|" + Text(form, "mmRegisterText") + "|" +
             Text(form, "mmDocumentText") + "|" + Text(form, "edLandUse");
    documentInFirst = Text(form, "edDocument");
    for (const TStep& step : steps) {
      kind->setCurrentIndex(step.kind);
      SetText(form, "mmRegisterText", step.registerText);
      SetText(form, "mmDocumentText", step.documentText);
      // The register panel belongs to kind 0 alone, so its visibility is checked at each step
      // along with the button.
      const bool shown = form.findChild<QWidget*>("pnRegister")->isVisibleTo(&form);
      if (OkEnabled(form) != step.ok || shown != (step.kind == 0))
        failures.push_back(std::to_string(step.kind) + step.registerText.toStdString());
    }
    documentInSecond = Text(form, "edDocument");
    // Switching back and forth loses nothing typed in either memo.
    kind->setCurrentIndex(0);
    kind->setCurrentIndex(1);
    if (Text(form, "mmRegisterText") != "" || Text(form, "mmDocumentText") != "сад") failures.push_back("switch");
    // Clears the code 2.1, which is why nothing stands between the first two slashes of the stored
    // row.
    Press(form, "sbLandUseClear");
    ui::SaveFormPicture(form, zdtest::PicturePath("utilization_edit.png"));
    Press(form, "bbOk");
  });
  std::string id = "4";
  ASSERT_TRUE(EditUtilization(nullptr, con, spr, id, 100));
  // GoogleTest evaluates the streamed text only when the check fails, so front() is not reached
  // while the list is empty.
  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_EQ(loaded, "0|огород|огород|Для индивидуального жилищного строительства");
  EXPECT_EQ(documentInFirst, "");  // the first mode hides the document's texts
  EXPECT_EQ(documentInSecond, "Постановление");
  // The second mode saves its own text; the document stays cited.
  EXPECT_EQ(Column("Select Kind || '/' || LandUse || '/' || ByDoc || '/' || Document_ID As R From Utilizations", "R"),
            "1//сад/5");

  // A new use as recorded in the register: code and document stay empty, the text is the first memo's.
  OnForm<TfmUtilization>([&](TfmUtilization& form) {
    SetText(form, "mmRegisterText", "под огород");
    // The picker's answer has to be queued before the handler called next, which opens the picker
    // and waits for it.
    PickCode("2.1");
    form.sbLandUseClick();
    Press(form, "bbOk");
  });
  std::string newId;
  ASSERT_TRUE(EditUtilization(nullptr, con, spr, newId, 100));
  // The code 2.1 picked in the form is stored, and '-' stands for a Document_ID left null.
  EXPECT_EQ(Column("Select Kind || '/' || LandUse || '/' || ByDoc || '/' || Nz(Document_ID, '-') As R From "
                   "Utilizations Where ID = " + newId,
                   "R"),
            "0/2.1/под огород/-");
}

TEST_F(AttributeEditTest, TheOlderPermittedUseKeepsOneOfItsTwoCodes) {
  std::string afterUse, afterLandUse, copied;
  bool okEmpty = true, okText = false;
  OnForm<TfmUtilization_06>([&](TfmUtilization_06& form) {
    okEmpty = OkEnabled(form);
    SetText(form, "mmByDoc", "сад");
    okText = OkEnabled(form);
    // Each of the two pickers fills its own field and empties the other one: after 141001000000
    // the land use is empty, and after 13.2 the utilization is.
    PickCode("141001000000");
    Press(form, "sbUtilizationSpr");
    afterUse = Text(form, "edUtilization") + "|" + Text(form, "edLandUse");
    PickCode("13.2");
    Press(form, "sbLandUseSpr");
    afterLandUse = Text(form, "edUtilization") + "|" + Text(form, "edLandUse");
    // The copy takes the name of the code now in force and replaces сад, typed earlier.
    Press(form, "sbCopy");
    copied = Text(form, "mmByDoc");
    ui::SaveFormPicture(form, zdtest::PicturePath("utilization06_edit.png"));
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(EditUtilization_06(nullptr, con, spr, id, 100));
  EXPECT_FALSE(okEmpty);
  EXPECT_TRUE(okText);
  EXPECT_EQ(afterUse, "Для сельскохозяйственного производства|");
  EXPECT_EQ(afterLandUse, "|Ведение садоводства");
  EXPECT_EQ(copied, "Ведение садоводства");
  // The unused code and the additional name are stored as empty texts, since Nz would show a null
  // as '-'; the document, which was not chosen, is null.
  EXPECT_EQ(Column("Select Nz(Utilization, '-') || '/' || LandUse || '/' || ByDoc || '/' || "
                   "Nz(AdditionalName, '-') || '/' || Nz(Document_ID, '-') As R From Utilizations Where ID = " + id,
                   "R"),
            "/13.2/Ведение садоводства//-");
}

TEST_F(AttributeEditTest, ForestQuarterNumbersComeAfterTheFirstSaveAndStayWhateverEndsTheDialog) {
  bool numbersShown = true, laterShown = false;
  // Quarter numbers refer to their object by Object_ID, and a new object has no ID yet. The form
  // therefore hides the numbers and shows a label in their place until the first save.
  OnForm<TfmNaturalObject>([&](TfmNaturalObject& form) {
    numbersShown = form.findChild<QWidget*>("pnNumbers")->isVisibleTo(&form);
    laterShown = form.findChild<QLabel*>("lbNumbersLater")->isVisibleTo(&form);
    SetText(form, "edForestry", "Звенигородское лесничество");
    PickCode("1");
    Press(form, "sbForestUseSpr");
    PickCode("2");
    form.sbProtectiveForestClick();
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(EditNaturalObject(nullptr, con, id, 100));
  EXPECT_FALSE(numbersShown);
  EXPECT_TRUE(laterShown);
  // Codes are stored, not names: 1 for the purpose and 2 for the kind of protective forest, each
  // from its own picker.
  EXPECT_EQ(Column("Select Forestry || '/' || ForestUse || '/' || Type_ProtectiveForest As R From Natural_Objects "
                   "Where ID = " + id,
                   "R"),
            "Звенигородское лесничество/1/2");

  // Numbers typed into the grid are stored, the one still being edited too, though the dialog
  // is cancelled; clearing the purpose is not saved then.
  OnForm<TfmNaturalObject>([&](TfmNaturalObject& form) {
    numbersShown = form.findChild<QWidget*>("pnNumbers")->isVisibleTo(&form);
    ui::TDBGrid& grid = form.Numbers();
    // A Down key past the last row begins a new one. The event is delivered before sendEvent
    // returns, so the current cell is already in that row when the text is set in it.
    auto type = [&grid](const QString& text) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(&grid, &down);
      const QModelIndex cell = grid.currentIndex();
      grid.Model().setData(cell, text, Qt::EditRole);
    };
    type("12");
    // Moving down for this number leaves the row of 12, while the row of 7 is still being edited
    // when the form is cancelled.
    type("7");
    ui::SaveFormPicture(form, zdtest::PicturePath("natural_object_edit.png"));
    Press(form, "sbForestUseClear");
    Press(form, "bbCancel");
  });
  EXPECT_FALSE(EditNaturalObject(nullptr, con, id, 100));
  EXPECT_TRUE(numbersShown);
  // Sorted by ID, so the numbers appear in the order typed, each with the object's ID before it.
  EXPECT_EQ(Column("Select Object_ID || ':' || QuarterNumber As R From NaturalObjects_Numbers Order By ID", "R"),
            id + ":12|" + id + ":7");
  // The purpose was cleared in the form and then cancelled, so the saved code 1 is still there,
  // unlike the numbers, which were kept.
  EXPECT_EQ(Column("Select ForestUse From Natural_Objects", "ForestUse"), "1");

  // Delete removes the characteristic and leaves the numbers in place.
  OnForm<TfmNaturalObject>([&](TfmNaturalObject& form) {
    // Both numbers are loaded again when the form opens anew, so they were stored under this
    // object.
    EXPECT_EQ(form.Numbers().Model().rowCount(), 2);
    Press(form, "bbDel");
  });
  ASSERT_TRUE(EditNaturalObject(nullptr, con, id, 100));
  EXPECT_EQ(id, "");
  EXPECT_EQ(Column("Select Count(*) As N From NaturalObjects_Numbers", "N"), "2");
}

}  // namespace
}  // namespace zemdesk::parcels
