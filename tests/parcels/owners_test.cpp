/*
 * Drives the holder editor and the library's holder list through queued dialog answers, then reads
 * the result back from the Neighbours and Documents tables. Each test queues its answers before
 * calling EditOwner or SelectOwners, because the call itself opens the dialog and returns once it
 * is closed. The fixture's rows fix the IDs and numbers the expected texts rest on; con is the
 * project database, spr the library that holders are copied from.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/owner_edit.h"
#include "parcels/owner_list.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {
namespace {

class OwnersTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Exec(spr, "Insert Into dAllDocuments (ID, Content, Grp) Values ('990100000000', 'Свидетельство пробное', '9901')");
    // Document 5 has a code and an empty name, document 6 a name and no code, so both sources of a
    // shown name are covered. Holder 3 belongs to parcel 7 while the tests pass 9, which makes a
    // change of parcel visible.
    Exec(con, "Insert Into Documents (ID, Code_Document, NameDoc, Number, DateDoc, AppliedFile) Values "
              "(5, '990100000000', '', '15', '2020-03-04', X'01'), (6, '', 'Паспорт', '4510', Null, Null)");
    Exec(con, "Insert Into Neighbours (ID, Parcel_ID, Nn, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID) "
              "Values (3, 7, 4, 'собственность', 'Иванов И. И.', 'г. Ставрополь', 5, 6)");
  }

  // Rows are joined by '|' and columns by '/'; an empty link reads '-', so a row ending in 5/6/-
  // has no representative's document.
  std::string Holders() {
    return Column("Select ID || '/' || Parcel_ID || '/' || Nn || '/' || NameOwner || '/' || NameRight || '/' || "
                  "ContactAddress || '/' || Nz(Document_ID, '-') || '/' || Nz(Person_ID, '-') || '/' || "
                  "Nz(Dover_ID, '-') As R From Neighbours Order By ID",
                  "R");
  }
};

TEST_F(OwnersTest, AnEditedHolderShowsItsDocumentsAndTakesARepresentativesDocumentFromThePicker) {
  std::string shown, image, person;
  answers.Next([&](QDialog& d) {
    shown = d.findChild<QLineEdit*>("edName")->text().toStdString() + "|" +
            d.findChild<QLineEdit*>("edDate")->text().toStdString();
    image = d.findChild<QLabel*>("lbImage")->isVisibleTo(&d) ? "image" : "none";
    person = d.findChild<QLineEdit*>("edNamePerson")->text().toStdString();
    ui::SaveFormPicture(d, zdtest::PicturePath("owner_edit.png"));
    ui::SetControlValue(d, "edAddress", "г. Михайловск");
    // The click opens the document editor while this dialog is still open, so the answer queued
    // second serves it before OK is pressed here.
    ui::SetControlValue(d, "sbDocumentDover", "click");
    ui::PressButton(d, true);
  });
  answers.Next({{"edNumber", "77"}}, true);  // the document editor, opened with the representative's kind
  std::string id = "3";
  ASSERT_TRUE(EditOwner(nullptr, con, spr, id, 9, 100));
  EXPECT_EQ(shown, "Свидетельство пробное|04.03.2020");
  EXPECT_EQ(image, "image");
  EXPECT_EQ(person, "Паспорт");
  EXPECT_EQ(id, "3");
  // Parcel 7 became the 9 passed in, number 4 stayed, and the representative's new document took
  // ID 7, the next after 5 and 6.
  EXPECT_EQ(Holders(), "3/9/4/Иванов И. И./собственность/г. Михайловск/5/6/7");
  EXPECT_EQ(Column("Select Code_Document || '/' || Number As R From Documents Where ID = 7", "R"), "558301010000/77");
}

TEST_F(OwnersTest, ANewHolderTakesTheNextNumberOfTheWholeTableAndItsOwnID) {
  answers.Next({{"edOwner", "Петров"}, {"edRight", "аренда"}, {"edAddress", "х. Верхний"}}, true);
  std::string id;
  ASSERT_TRUE(EditOwner(nullptr, con, spr, id, 9, 100));
  // Parcel 9 has no holder yet, but the new number is 5, one above the 4 held in parcel 7.
  EXPECT_EQ(Holders(), "3/7/4/Иванов И. И./собственность/г. Ставрополь/5/6/-|4/9/5/Петров/аренда/х. Верхний/-/-/-");
  EXPECT_EQ(id, "4");
  Exec(con, "Delete From Neighbours");
  answers.Next({{"edOwner", "Сидоров"}, {"edRight", "аренда"}, {"edAddress", "х. Нижний"}}, true);
  // A filled id opens that holder for editing, as in the test above; an empty one asks for a new
  // holder.
  id.clear();
  ASSERT_TRUE(EditOwner(nullptr, con, spr, id, 9, 100));
  EXPECT_EQ(Column("Select Nn From Neighbours", "Nn"), "1");
}

TEST_F(OwnersTest, OkStaysDisabledWhileAnyOfTheThreeFieldsIsEmpty) {
  const struct {
    const char *owner, *right, *address;
    bool enabled;
  } cases[] = {{"", "аренда", "адрес", false},
               {"Петров", "", "адрес", false},
               {"Петров", "аренда", "", false},
               {"Петров", "аренда", "адрес", true}};
  for (const auto& c : cases) {
    bool enabled = false;
    std::string colour;
    answers.Next([&](QDialog& d) {
      ui::SetControlValue(d, "edOwner", c.owner);
      ui::SetControlValue(d, "edRight", c.right);
      ui::SetControlValue(d, "edAddress", c.address);
      enabled = d.findChild<QPushButton*>("bbOk")->isEnabled();
      // Each case is rejected, even the one with OK enabled, so the final count stays at the
      // fixture's one holder.
      d.reject();
    });
    std::string id;
    EXPECT_FALSE(EditOwner(nullptr, con, spr, id, 9, 100));
    EXPECT_EQ(enabled, c.enabled) << c.owner << "/" << c.right << "/" << c.address;
  }
  EXPECT_EQ(Column("Select Count(*) As N From Neighbours", "N"), "1");
}

TEST_F(OwnersTest, ChosenLibraryHoldersAreCopiedWithTheirOwnDocumentsUnderConsecutiveNumbers) {
  Exec(spr, "Delete From Neighbours");
  Exec(spr, "Insert Into Documents (ID, NameDoc, Number, Insert_Date) Values (40, 'Договор', '1', '2001-01-01'), "
            "(41, 'Паспорт', '2', '2002-02-02')");
  // Holders 1 and 3 share document 40, which is therefore copied twice, as 7 and 9. Holder 2
  // points at a document 999 the test does not create, and its copy ends with an empty link.
  Exec(spr, "Insert Into Neighbours (ID, Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID, "
            "Dover_ID) Values (1, 0, 'аренда', 'Первый', 'а1', 40, 41, Null), (2, 0, 'право', 'Второй', 'а2', 999, Null, "
            "Null), (3, 0, 'иное', 'Третий', 'а3', 40, Null, Null)");
  answers.Next([](QDialog& d) {
    auto& form = dynamic_cast<TfmSprOwners&>(d);
    form.Grid().selectAll();
    ui::SaveFormPicture(form, zdtest::PicturePath("owner_list.png"));
    form.findChild<QPushButton*>("bbSelect")->click();
  });
  ASSERT_TRUE(SelectOwners(nullptr, spr, con, 9, 100));
  EXPECT_EQ(Holders(),
            "3/7/4/Иванов И. И./собственность/г. Ставрополь/5/6/-|4/9/5/Первый/аренда/а1/7/8/-|"
            "5/9/6/Второй/право/а2/-/-/-|6/9/7/Третий/иное/а3/9/-/-");
  // Each holder has copies of its own; the identity document keeps its date, the right's takes today's.
  EXPECT_EQ(Column("Select ID || '/' || NameDoc || '/' || (Left(Insert_Date, 4) = '2002') As R From Documents Where ID > 6",
                   "R"),
            "7/Договор/0|8/Паспорт/1|9/Договор/0");
}

TEST_F(OwnersTest, ChoosingNoHolderClosesWithOkAndCopiesNothing) {
  answers.Next([](QDialog& d) {
    auto& form = dynamic_cast<TfmSprOwners&>(d);
    form.Grid().clearSelection();
    form.findChild<QPushButton*>("bbSelect")->click();
  });
  // An empty choice still returns true, so the result alone does not tell a caller that rows were
  // added.
  EXPECT_TRUE(SelectOwners(nullptr, spr, con, 9, 100));
  EXPECT_EQ(Column("Select Count(*) As N From Neighbours", "N"), "1");
}

}  // namespace
}  // namespace zemdesk::parcels
