/*
 * Runs the editors of access objects and of realty numbers and reads back by SQL what they stored.
 * A test first queues in answers what the next dialog is to do, then calls the editing function,
 * which returns once the dialog has closed. Values seen inside the dialog are carried out through
 * captured locals and checked afterwards. The editors work on the current row of the table or
 * query the fixture opened, so its position matters for updates.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "documents_fixture.h"
#include "parcels/access_edit.h"
#include "parcels/realty_number_edit.h"

namespace zemdesk::parcels {
namespace {

class AccessEditTest : public ProjectTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: con is used from the next statement on.
    ProjectTest::SetUp();
    Exec(con, "Insert Into Объекты_доступа (Nn, Квартал, Номер_участка, Номер_контура, Обозначение) Values "
              "(7, '26:1', 'ЗУ1', 0, ':ЗУ5')");
    Exec(con, "Insert Into Documents (ID, NameDoc, Number) Values (30, 'Сервитут', '3')");
    Exec(con, "Insert Into Providing_Pass_Documents (ID, Providing_Pass_ID, Document_ID) Values (1, 7, 30)");
    tab.SetConnection(con);
    tab.SetFilter("Квартал = '26:1'");
    tab.SetFiltered(true);
    tab.Open();
  }

  // One text for the whole table, so a stray extra row fails a test too. Nz is needed because a
  // null would make the whole concatenation null; a null contour shows as '-', apart from a stored
  // 0. Row 7 reads 7|26:1|ЗУ1|0||:ЗУ5| with its cadastral number and last field empty, and a
  // further bar joins the next row.
  std::string Rows() {
    return Column("Select Nn || '|' || Квартал || '|' || Номер_участка || '|' || Nz(Номер_контура, '-') || '|' || "
                  "Nz(Кадастровый_номер, '') || '|' || Nz(Обозначение, '') || '|' || Nz(Иное, '') As R From Объекты_доступа Order By Nn",
                  "R");
  }

  db::TTable tab{nullptr, "Объекты_доступа"};
};

TEST_F(AccessEditTest, ANewObjectStartsWithContourOneAndTypingOneFieldEmptiesTheOtherTwo) {
  // Starts with the value the test does not expect, so a dialog that never ran fails the check.
  bool okWhileEmpty = true;
  answers.Next([&](QDialog& d) {
    okWhileEmpty = d.findChild<QPushButton*>("bbOk")->isEnabled();
    ui::SetControlValue(d, "edDesignation", ":ЗУ9");
    ui::SetControlValue(d, "cbOther", "земли общего пользования");
    // Typed last, so it is the field that survives the other two; the blanks around it are trimmed
    // before storing.
    ui::SetControlValue(d, "edCadNumber", " 26:1:15 ");
    ui::SaveFormPicture(d, zdtest::PicturePath("access_edit.png"));
    ui::PressButton(d, true);
  });
  EditAccess(nullptr, con, spr, tab, TAccessKind::aInsert, "26:1", "ЗУ1", 100);
  EXPECT_FALSE(okWhileEmpty);
  EXPECT_EQ(Rows(), "7|26:1|ЗУ1|0||:ЗУ5||8|26:1|ЗУ1|1|26:1:15||");
}

TEST_F(AccessEditTest, AnEditedObjectKeepsItsContourAndCancelDiscardsTheEdit) {
  answers.Next({{"cbOther", "проезд"}}, false);
  EditAccess(nullptr, con, spr, tab, TAccessKind::aUpdate, "26:1", "ЗУ1", 100);
  EXPECT_EQ(Rows(), "7|26:1|ЗУ1|0||:ЗУ5|");
  answers.Next({{"cbOther", "проезд"}}, true);
  EditAccess(nullptr, con, spr, tab, TAccessKind::aUpdate, "26:1", "ЗУ1", 100);
  EXPECT_EQ(Rows(), "7|26:1|ЗУ1|0|||проезд");
}

TEST_F(AccessEditTest, ADocumentOfANewObjectSavesTheRowFirstAndDeletingItKeepsTheDocument) {
  // Queued in the order the dialogs open: the access editor first, then the document editor its
  // button brings up.
  answers.Next({{"edCadNumber", "26:1:15"}, {"sbDocAdd", "click"}}, false);
  answers.Next({{"edNumber", "44"}}, false);  // the document editor, cancelled: no link
  EditAccess(nullptr, con, spr, tab, TAccessKind::aInsert, "26:1", "ЗУ1", 100);
  // The row was saved for its documents and stays although the editor was cancelled.
  EXPECT_EQ(Rows(), "7|26:1|ЗУ1|0||:ЗУ5||8|26:1|ЗУ1|1|26:1:15||");
  // An update is given no row number, so the table has to stand on row 7, the one linked to
  // document 30.
  tab.Locate("Nn", db::TValue(int64_t{7}));
  answers.Next({{"grDocs", "0"}, {"sbDocDel", "click"}}, true);
  EditAccess(nullptr, con, spr, tab, TAccessKind::aUpdate, "26:1", "ЗУ1", 100);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить выбранную строку?");
  EXPECT_EQ(Column("Select Count(*) As N From Providing_Pass_Documents", "N"), "0");
  EXPECT_EQ(Column("Select Count(*) As N From Documents Where ID = 30", "N"), "1");
}

class RealtyEditTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Exec(con, "Delete From dOldNumbers_02");
    // Two kinds with the cadastral one second, so that a new number starting as 03 cannot come
    // from simply showing the first item.
    Exec(con, "Insert Into dOldNumbers_02 (ID, Content) Values ('01', 'Инвентарный'), ('03', 'Кадастровый')");
    q.SetConnection(con);
    q.SetSQL("Select ID, Parcel_ID, Kind, Number, ApartHouse, PropertyComplex From ObjectsRealty Where Parcel_ID = 5");
    q.Open();
  }
  db::TQuery q;
};

TEST_F(RealtyEditTest, ANewNumberStartsAsCadastralWithoutFlagsAndIsStoredTrimmed) {
  std::string kind;
  bool okWhileEmpty = true;
  answers.Next([&](QDialog& d) {
    kind = d.findChild<QComboBox*>("cbKind")->currentText().toStdString();
    okWhileEmpty = d.findChild<QPushButton*>("bbOk")->isEnabled();
    ui::SetControlValue(d, "edNumber", " 12 ");
    ui::SetControlValue(d, "chApartHouse", "1");
    ui::SaveFormPicture(d, zdtest::PicturePath("realty_number_edit.png"));
    ui::PressButton(d, true);
  });
  EditObjectNumber(nullptr, q, TNumObjKind::noInsert, 5, 100);
  EXPECT_EQ(kind, "Кадастровый");
  EXPECT_FALSE(okWhileEmpty);
  // A ticked flag is stored as -1 and an unticked one as 0; the number has lost the blanks typed
  // around it.
  EXPECT_EQ(Column("Select Parcel_ID || '|' || Kind || '|' || Number || '|' || ApartHouse || '|' || PropertyComplex As R "
                   "From ObjectsRealty",
                   "R"),
            "5|03|12|-1|0");
  answers.Next({{"cbKind", "Инвентарный"}, {"edNumber", "13"}}, false);
  EditObjectNumber(nullptr, q, TNumObjKind::noUpdate, 5, 100);
  EXPECT_EQ(Column("Select Kind || Number As R From ObjectsRealty", "R"), "0312");
  // Only the kind is set here, so 0112 shows the new kind 01 beside the number 12 left from before
  // the cancelled edit.
  answers.Next({{"cbKind", "Инвентарный"}}, true);
  EditObjectNumber(nullptr, q, TNumObjKind::noUpdate, 5, 100);
  EXPECT_EQ(Column("Select Kind || Number As R From ObjectsRealty", "R"), "0112");
}

}  // namespace
}  // namespace zemdesk::parcels
