/*
 * Tests the list from which basic documents in the reference database are copied into a project.
 * Each test queues its actions on the list, then calls SelectBasicDocuments, which reads from spr
 * and writes to con. The fixture gives both sides known rows, so positions, links and copied
 * images can be compared exactly.
 */
#include <QLineEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/basic_doc_list.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {
namespace {

class BasicDocListTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Exec(spr, "Delete From Basic_Documents");
    Exec(spr, "Insert Into Documents (ID, NameDoc, Number, AppliedFile, AppliedFile_Name) Values "
              "(21, 'План О''Нил', '9', X'0A0B', 'p.pdf')");
    // Entry 2 points to document 999, which is not inserted here, to cover a link that leads
    // nowhere.
    Exec(spr, "Insert Into Basic_Documents (ID, Nn, IsAppendix, IsInputData, Document_ID, Scale) Values "
              "(1, 1, 1, 0, 21, '1:500'), (2, 2, 0, 1, 999, '1:1000')");
    // The project already has position 4, so copies must continue from 5 rather than keep their
    // own positions 1 and 2.
    Exec(con, "Insert Into Basic_Documents (Nn, Scale) Values (4, 'своя')");
  }

  void OnList(std::function<void(TfmSprBasicDocs&)> act) {
    answers.Next([act](QDialog& d) { act(dynamic_cast<TfmSprBasicDocs&>(d)); });
  }
};

TEST_F(BasicDocListTest, ChosenEntriesAreCopiedWithTheirDocumentsAfterTheProjectsLastPosition) {
  OnList([](TfmSprBasicDocs& form) {
    form.Grid().selectAll();
    ui::SaveFormPicture(form, zdtest::PicturePath("basic_doc_list.png"));
    form.findChild<QPushButton*>("bbSelect")->click();
  });
  ASSERT_TRUE(SelectBasicDocuments(nullptr, spr, con, 100));
  // The left join keeps entries without a document in the result. Entry 1 arrives with its
  // two-byte image, and entry 2 arrives with no document behind it.
  EXPECT_EQ(Column("Select Nn || '/' || IsAppendix || '/' || IsInputData || '/' || Scale || '/' || "
                   "Nz(d.NameDoc, '-') || '/' || Nz(d.AppliedFile_Name, '-') || '/' || Nz(Len(d.AppliedFile), 0) As R "
                   "From Basic_Documents b Left Join Documents d On b.Document_ID = d.ID Order By Nn",
                   "R"),
            "4/0/0/своя/-/-/0|5/1/0/1:500/План О'Нил/p.pdf/2|6/0/1/1:1000/-/-/0");
}

TEST_F(BasicDocListTest, AFilterWithAQuoteNarrowsTheListAndChoosingNothingCopiesNothing) {
  int shown = -1;
  OnList([&](TfmSprBasicDocs& form) {
    // The apostrophe would end an SQL string literal if it reached the filter unescaped. One of
    // the two entries matches, through its document's name.
    form.findChild<QLineEdit*>("edFilter")->setText("О'Н");
    shown = form.Query().RecordCount();
    form.Grid().clearSelection();
    form.findChild<QPushButton*>("bbSelect")->click();
  });
  // Confirming with an empty selection still returns true, so the result does not tell whether
  // anything was copied.
  ASSERT_TRUE(SelectBasicDocuments(nullptr, spr, con, 100));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Column("Select Count(*) As N From Basic_Documents", "N"), "1");
}

TEST_F(BasicDocListTest, DeleteRemovesTheCurrentEntryAfterAYes) {
  OnList([](TfmSprBasicDocs& form) {
    form.ToolClick(2);
    form.reject();
  });
  // Rejecting the list returns false but does not bring back the entry deleted while it was open.
  EXPECT_FALSE(SelectBasicDocuments(nullptr, spr, con, 100));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить выбранную строку?");
  db::TQuery q(spr);
  q.SetSQL("Select ID From Basic_Documents");
  // The list opens on its first entry, so ID 1 is deleted and ID 2 remains.
  EXPECT_EQ(zdtest::JoinedColumn(q, "ID"), "2");
}

}  // namespace
}  // namespace zemdesk::parcels
