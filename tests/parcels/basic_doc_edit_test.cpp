/*
 * Drives the form for a project's basic document entry through EditBasicDocument and reads the
 * stored rows back. A callback is queued first, EditBasicDocument then opens the form and the
 * callback works on it, and the SQL checks follow once the call returns. An empty id makes a new
 * entry and receives its key, while a filled one edits that row.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/document_edit.h"

namespace zemdesk::parcels {
namespace {

class BasicDocEditTest : public ProjectTest {
 protected:
  // Must be called before the form opens. The cast to a reference throws std::bad_cast if another
  // kind of dialog appears.
  void OnForm(std::function<void(TfmBasicDocEdit&)> act) {
    answers.Next([act](QDialog& d) { act(dynamic_cast<TfmBasicDocEdit&>(d)); });
  }
};

TEST_F(BasicDocEditTest, ANewEntryCitesTheChosenDocumentAndTakesTheNextPosition) {
  Exec(spr, "Insert Into dAllDocuments (ID, Content, Grp) Values ('990100000000', 'Пробный акт', '9901')");
  Exec(con, "Insert Into Documents (ID, Code_Document, Number, AppliedFile) Values (3, '990100000000', '77', X'01')");
  // The starting values are the opposite of what is expected, so a callback that never ran fails
  // the checks.
  bool okBefore = true, okAfter = false, imageNote = false;
  std::string name, chosen;
  OnForm([&](TfmBasicDocEdit& form) {
    okBefore = form.findChild<QPushButton*>("bbOk")->isEnabled();
    // Queued from inside the outer callback because sbDocumentClick opens the document form while
    // this form is still open.
    answers.Next([](QDialog& d) {
      auto& doc = dynamic_cast<TfmDocument&>(d);
      doc.findChild<QLineEdit*>("edNumber")->setText("5");
      doc.bbOkClick();
      d.accept();
    });
    form.sbDocumentClick();
    chosen = form.DocumentID();
    okAfter = form.findChild<QPushButton*>("bbOk")->isEnabled();
    form.findChild<QCheckBox*>("cbInputData")->setChecked(true);
    form.findChild<QLineEdit*>("edScale")->setText("1:2000");
    ui::SaveFormPicture(form, zdtest::PicturePath("basic_doc_edit.png"));
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string id;
  ASSERT_TRUE(EditBasicDocument(nullptr, con, spr, id, 100));
  EXPECT_FALSE(okBefore);
  EXPECT_TRUE(okAfter);
  // The table was empty, so the position is 1. A ticked box is stored as -1, and 5 is the number
  // typed in the nested form.
  EXPECT_EQ(Column("Select Nn || '/' || IsInputData || '/' || Document_ID || '/' || Scale || '/' || d.Number As R "
                   "From Basic_Documents b Inner Join Documents d On b.Document_ID = d.ID Where b.ID = " + id,
                   "R"),
            "1/-1/" + chosen + "/1:2000/5");
  Exec(con, "Delete From Basic_Documents");

  Exec(con, "Insert Into Basic_Documents (ID, Nn, Document_ID) Values (40, 1, 3)");
  OnForm([&](TfmBasicDocEdit& form) {
    name = form.findChild<QLineEdit*>("edName")->text().toStdString();
    // isVisibleTo asks whether the label would show along with the form, so the answer does not
    // depend on the form being on screen.
    imageNote = form.findChild<QLabel*>("lbImage")->isVisibleTo(&form);
    form.findChild<QCheckBox*>("cbAppendix")->setChecked(true);
    form.findChild<QLineEdit*>("edScale")->setText("1:500");
    form.findChild<QPushButton*>("bbOk")->click();
  });
  id = "40";
  ASSERT_TRUE(EditBasicDocument(nullptr, con, spr, id, 100));
  EXPECT_EQ(name, "Пробный акт");  // no name of its own: the kind's
  EXPECT_TRUE(imageNote);

  // Without a document the link stays empty; a new entry goes after the largest position.
  Exec(con, "Update Basic_Documents Set Nn = 6 Where ID = 40");
  OnForm([&](TfmBasicDocEdit& form) {
    // With no document chosen the button may be disabled, and Qt ignores click() on a disabled
    // button.
    form.findChild<QPushButton*>("bbOk")->setEnabled(true);
    form.findChild<QPushButton*>("bbOk")->click();
  });
  std::string newId;
  ASSERT_TRUE(EditBasicDocument(nullptr, con, spr, newId, 100));
  // Entry 40 keeps document 3 and its position 6, so the new one gets 6 + 1 = 7, with both flags 0
  // and no document.
  EXPECT_EQ(Column("Select ID || '/' || Nn || '/' || IsAppendix || '/' || IsInputData || '/' || Nz(Document_ID, '-') "
                   "|| '/' || Scale As R From Basic_Documents Order By Nn",
                   "R"),
            "40/6/-1/0/3/1:500|" + newId + "/7/0/0/-/");
}

}  // namespace
}  // namespace zemdesk::parcels
