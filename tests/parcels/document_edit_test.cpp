/*
 * Exercises the document form through EditDocument: new and stored documents, the attached image
 * and signature, deletion, and the choice of group and kind. A callback queued with OnForm runs
 * when EditDocument opens the form. Steps that open a further dialog need their own answer queued
 * just before them, from inside that callback. What the form shows is checked while it is open,
 * and what was stored is checked by SQL after EditDocument has returned. The reference rows added
 * in SetUp supply one group and one kind within it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/document_edit.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/data_controls.h"
#include "reference/spr_select.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk::parcels {
namespace {

class DocumentEditTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // The first row is the group and the second a kind in it. The kind's full and short names are
    // what a new document is expected to take over.
    Exec(spr, "Insert Into dAllDocuments_05 (ID, Content, Grp, ShortName) Values ('990000000000', 'Группа проб', "
              "'9900', ''), ('990100000000', 'Пробный акт', '9901', 'ПА')");
  }

  // Has to be called right before the load that opens the file dialog, since a queued answer goes
  // to the next dialog that appears. The name is captured by value because the callback runs after
  // this method has returned.
  void ChooseFile(const std::string& file) {
    answers.Next([file](QDialog& d) {
      auto& od = dynamic_cast<QFileDialog&>(d);
      od.selectFile(QString::fromStdString(file));
      d.accept();
    });
  }

  void OnForm(std::function<void(TfmDocument&)> act) {
    answers.Next([act](QDialog& d) { act(dynamic_cast<TfmDocument&>(d)); });
  }

  // Looks for an edit field first and then for a label, so the tests can read either sort of
  // control by its name.
  static QString Text(TfmDocument& form, const char* name) {
    if (auto* edit = form.findChild<QLineEdit*>(name)) return edit->text();
    return form.findChild<QLabel*>(name)->text();
  }
  static bool Enabled(TfmDocument& form, const char* button) {
    return form.findChild<QPushButton*>(button)->isEnabled();
  }

};

TEST_F(DocumentEditTest, ANewDocumentIsStoredWithTheKindsNamesItsImageAndSignature) {
  // The content is just a run of x, not a real PDF, so the type shown later follows from the file
  // name. Its 5120 bytes make exactly 5 kilobytes.
  const std::string image = File("Скан.pdf", std::string(5120, 'x'));
  const std::string sign = File("Скан.pdf.sig", "SIGNATURE");
  OnForm([&](TfmDocument& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Документ");
    // The fixture's group and kind are found with this book selected, and the kind's own group is
    // shown in spite of the default group 0700 passed below.
    EXPECT_EQ(form.findChild<QComboBox*>("cbSprType")->currentIndex(), 2);
    EXPECT_EQ(Text(form, "edGroup").toStdString(), "Группа проб");
    EXPECT_EQ(Text(form, "edKind").toStdString(), "Пробный акт");
    EXPECT_EQ(Text(form, "lbFileType").toStdString(), "Отсутствует");
    EXPECT_EQ(Text(form, "lbSignType").toStdString(), "Отсутствует");
    // A new document has no stored row, so there is nothing to delete yet.
    EXPECT_FALSE(Enabled(form, "bbDelete"));
    EXPECT_FALSE(Enabled(form, "bbOk"));  // no number yet
    form.findChild<QLineEdit*>("edNumber")->setText("12/3");
    EXPECT_TRUE(Enabled(form, "bbOk"));
    form.findChild<QLineEdit*>("edSeries")->setText("АБ");
    ChooseFile(image);
    form.LoadImage();
    ChooseFile(sign);
    form.LoadSign();
    EXPECT_EQ(Text(form, "lbFileType").toStdString(), "PDF");
    EXPECT_EQ(Text(form, "lbSignType").toStdString(), "ЭЦП");
    EXPECT_FALSE(Enabled(form, "lbView"));  // not stored yet
    ui::SaveFormPicture(form, zdtest::PicturePath("document_edit.png"));
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string id;
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "990100000000", 100));
  // The date was never filled in and stays null, which Nz turns into a visible word. Without it
  // the whole concatenation would be null.
  EXPECT_EQ(Column("Select ID || '/' || Code_Document || '/' || NameDoc || '/' || ShortNameDoc || '/' || Series || "
                   "'/' || Number || '/' || Nz(DateDoc, 'нет') || '/' || AppliedFile_Type || '/' || AppliedFile_Name "
                   "|| '/' || AppliedFile_Size || '/' || CStr(AppliedFile_Sign) As R From Documents",
                   "R"),
            id + "/990100000000/Пробный акт/ПА/АБ/12/3/нет/PDF/Скан.pdf/5.0/SIGNATURE");
}

TEST_F(DocumentEditTest, ClearingTheStoredImageEmptiesItAndKeepsTheSignature) {
  // The name differs from the kind's, so the check at the end also shows that saving keeps a
  // document's own name.
  Exec(con, "Insert Into Documents (ID, Code_Document, NameDoc, Number, AppliedFile, AppliedFile_Type, "
            "AppliedFile_Name, AppliedFile_Size, AppliedFile_Sign) Values (7, '990100000000', 'Свой', '1', "
            "X'0102', 'ZIP', 'a.zip', 1, X'09')");
  OnForm([&](TfmDocument& form) {
    EXPECT_EQ(form.AppliedState(), TAppliedState::asApplied);
    EXPECT_EQ(Text(form, "lbFileName").toStdString(), "a.zip");
    EXPECT_TRUE(Enabled(form, "lbView"));
    EXPECT_TRUE(Enabled(form, "bbDelete"));
    // Clearing asks for confirmation and changes the form's state. The row is written when OK is
    // pressed.
    form.ClearImage();
    EXPECT_EQ(form.AppliedState(), TAppliedState::asEmpty);
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string id = "7";
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "", 100));
  EXPECT_EQ(id, "7");
  // The image, its type and its name become null, but the size becomes 0 rather than null. The
  // one-byte signature is left alone.
  EXPECT_EQ(Column("Select NameDoc || '/' || Nz(AppliedFile, 'нет') || '/' || Nz(AppliedFile_Type, 'нет') || '/' || "
                   "Nz(AppliedFile_Name, 'нет') || '/' || AppliedFile_Size || '/' || Len(AppliedFile_Sign) As R "
                   "From Documents",
                   "R"),
            "Свой/нет/нет/нет/0.0/1");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить прикрепленный образ документа?");
}

// A name of no file, for the image or the signature, is told in the library's box, which a run
// without a person answers; the stored image and signature stay.
TEST_F(DocumentEditTest, ANameOfNoFileIsToldAndKeepsTheStoredFiles) {
  Exec(con, "Insert Into Documents (ID, Code_Document, NameDoc, Number, AppliedFile, AppliedFile_Type, "
            "AppliedFile_Name, AppliedFile_Size, AppliedFile_Sign) Values (7, '990100000000', 'Свой', '1', "
            "X'0102', 'ZIP', 'a.zip', 1, X'09')");
  const zdtest::TForeignBoxGuard guard;
  OnForm([&](TfmDocument& form) {
    // Both loaders go through the same steps, so pointers to the two methods let one loop cover
    // them.
    for (void (TfmDocument::*load)() : {&TfmDocument::LoadImage, &TfmDocument::LoadSign}) {
      // fileNameEdit is the name field inside Qt's own file dialog, so the path is entered there
      // as a user would type it.
      answers.Next({{"fileNameEdit", folder / "нет.pdf"}}, true);
      (form.*load)();
    }
    EXPECT_EQ(form.AppliedState(), TAppliedState::asApplied);
    EXPECT_EQ(Text(form, "lbFileName").toStdString(), "a.zip");
    EXPECT_EQ(Text(form, "lbSignType").toStdString(), "ЭЦП");
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string id = "7";
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "", 100));
  // Pressing OK after the failed loads must write nothing over the attachments: the image still
  // has its 2 bytes and the signature its 1.
  EXPECT_EQ(Column("Select AppliedFile_Type || '/' || AppliedFile_Name || '/' || Len(AppliedFile) || '/' || "
                   "Len(AppliedFile_Sign) As R From Documents",
                   "R"),
            "ZIP/a.zip/2/1");
  // One box for the image and one for the signature.
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const ui::TMessageBoxCall& box : boxes.Boxes()) {
    EXPECT_EQ(box.caption, "Ошибка");
    EXPECT_EQ(box.text, zdtest::NoFileText("нет.pdf"));
  }
}

TEST_F(DocumentEditTest, DeleteRemovesTheRowAndHandsBackAnEmptyId) {
  Exec(con, "Insert Into Documents (ID, Number) Values (5, '1')");
  OnForm([](TfmDocument& form) { form.findChild<QPushButton*>("bbDelete")->click(); });
  std::string id = "5";
  // Deletion counts as success and returns true with an empty id. A caller can thus tell it from a
  // cancelled form, which returns false, and has to drop its link to the document.
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "", 100));
  EXPECT_EQ(id, "");
  EXPECT_EQ(Column("Select Count(*) As N From Documents", "N"), "0");
}

// A usable default kind decides the group, as in the last case, where 0000 gives way to the group
// of 990100000000. Otherwise the default group is used and no kind is set.
TEST_F(DocumentEditTest, TheBookAndGroupFollowTheProgramKindAndTheDefaults) {
  struct TCase {
    uint8_t prgMask;
    std::string grpDef, def;
    int item;
    std::string group;
  };
  const std::vector<TCase> cases = {
      {4, "9900", "", 1, "Группа проб"},
      {1, "9900", "12345", 2, "Группа проб"},  // not a 12-character code: the default group
      {2, "0000", "990100000000", 2, "Группа проб"},
  };
  for (const TCase& c : cases) {
    int item = -1;
    std::string group;
    bool ok = true;
    // Queued anew for each case because one answer serves one dialog.
    OnForm([&](TfmDocument& form) {
      item = form.findChild<QComboBox*>("cbSprType")->currentIndex();
      group = Text(form, "edGroup").toStdString();
      // The number is filled in every time, so whether OK is enabled depends on the kind alone.
      form.findChild<QLineEdit*>("edNumber")->setText("1");
      ok = Enabled(form, "bbOk");
      form.reject();
    });
    std::string id;
    EXPECT_FALSE(EditDocument(c.prgMask, nullptr, con, spr, id, c.grpDef, c.def, 100));
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(group, c.group);
    // Having 12 characters stands for having a valid kind here, which holds for these three cases.
    EXPECT_EQ(ok, c.def.size() == 12);
  }
}

TEST_F(DocumentEditTest, TheGroupPickerEmptiesTheKindAndTheKindPickerOffersThatGroupsKindsOnly) {
  Exec(spr, "Insert Into dAllDocuments_05 (ID, Content, Grp, ShortName) Values ('980000000000', 'Вторая группа', "
            "'9800', ''), ('980100000000', 'Второй акт', '9801', 'ВА')");
  std::string groups, kinds;
  OnForm([&](TfmDocument& form) {
    answers.Next([&](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      groups = zdtest::JoinedColumn(picker.Query(), "ID");
      // Moves the picker to the wanted row, since its OK button takes the current one.
      picker.Query().Locate("ID", std::string("980000000000"));
      picker.OkButton().click();
    });
    form.sbGroupClick();
    EXPECT_EQ(Text(form, "edGroup").toStdString(), "Вторая группа");
    // The kind belonged to the previous group, so keeping it would leave group and kind in
    // disagreement.
    EXPECT_EQ(Text(form, "edKind").toStdString(), "");
    answers.Next([&](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      kinds = zdtest::JoinedColumn(picker.Query(), "ID");
      picker.Query().First();
      picker.OkButton().click();
    });
    form.sbKindClick();
    form.findChild<QLineEdit*>("edNumber")->setText("1");
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string id;
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "990100000000", 100));
  // The list of groups is tested for what it must and must not contain, so other groups in the
  // book do no harm. The list of kinds is compared whole.
  EXPECT_NE(groups.find("980000000000"), std::string::npos);
  EXPECT_EQ(groups.find("990100000000"), std::string::npos);
  EXPECT_EQ(kinds, "980100000000");
  EXPECT_EQ(Column("Select Code_Document || '/' || NameDoc || '/' || ShortNameDoc As R From Documents", "R"),
            "980100000000/Второй акт/ВА");
}

TEST_F(DocumentEditTest, AnImageOf1000BytesStoresItsSizeInKilobytes) {
  const std::string image = File("b.zip", std::string(1000, 'z'));
  OnForm([&](TfmDocument& form) {
    form.findChild<QLineEdit*>("edNumber")->setText("1");
    ChooseFile(image);
    form.LoadImage();
    // The handler is called directly instead of through the button, so accept is called as well to
    // close the form with a positive result.
    form.bbOkClick();
    form.accept();
  });
  std::string id;
  ASSERT_TRUE(EditDocument(1, nullptr, con, spr, id, "0700", "990100000000", 100));
  // 1000 / 1024 = 0.9765625, stored without rounding.
  EXPECT_EQ(Column("Select AppliedFile_Size || '/' || AppliedFile_Type As R From Documents", "R"), "0.9765625/ZIP");
}

}  // namespace
}  // namespace zemdesk::parcels
