/*
 * Exercises the list of files kept as rows of Input_Data: adding them with their contents,
 * refusing what is no file, and deleting after a question. A test arms the list's next run with
 * OnList and then calls ShowAppliedFiles, which shows the list and returns how many rows it ends
 * with. Actions inside that run arm the open-file dialog in their turn, before the call that opens
 * it. The database is then read by SQL, so the checks do not rest on the grid alone.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <functional>
#include <QToolButton>

#include "documents_fixture.h"
#include "parcels/applied_files.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace zemdesk::parcels {
namespace {

class AppliedFilesTest : public ProjectTest {
 protected:
  // The rows get a name and a kind but no contents, so their File_Obj is null.
  void StoreRows(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      db::TQuery q(con);
      q.SetSQL("Insert Into Input_Data (File_Name, File_Kind) Values (:N, 'PDF')");
      q.SetParam("N", std::string(name));
      q.ExecSQL();
    }
  }

  // The list's next run: `act` works on the form, then the list is closed.
  void OnList(std::function<void(TfmAppliedFiles&)> act) {
    // The action is captured by value because it runs later, after OnList has returned. The list
    // is closed by reject, so what a test finds in the table was stored by the list's own buttons
    // and not by a confirmation at the end.
    answers.Next([act](QDialog& d) {
      act(dynamic_cast<TfmAppliedFiles&>(d));
      d.reject();
    });
  }

  // The open-file dialog's next run chooses these files of the test's folder.
  void ChooseFiles(std::vector<std::string> files) {
    const QString dir = QString::fromStdString(folder.Path());
    answers.Next([files, dir](QDialog& d) {
      // A cast to a reference throws std::bad_cast if the dialog that opens is not the file
      // dialog.
      auto& od = dynamic_cast<QFileDialog&>(d);
      od.setDirectory(dir);
      // Qt's file dialog takes several names as quoted texts with blanks between them, and the
      // quotes keep a name such as Схема 1.tiff in one piece. The names are bare, so the folder
      // has to be set first.
      QStringList quoted;
      for (const std::string& f : files) quoted << "\"" + QFileInfo(QString::fromStdString(f)).fileName() + "\"";
      od.selectFile(quoted.join(' '));
      d.accept();
    });
  }

};

// The part after the last dot counts, so d.tar.gz is GZ and .tiff is shortened to TIF; a name
// without a dot gives an empty kind.
TEST(AppliedFileKind, IsTheExtensionsFirstThreeLettersInCapitals) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/a/Скан.tiff", "TIF"}, {"b.Pdf", "PDF"}, {"c.jpg", "JPG"}, {"d.tar.gz", "GZ"}, {"без_расширения", ""}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(AppliedFileKind(name), kind) << name;
}

TEST_F(AppliedFilesTest, AddedFilesAreStoredWholeWithNameAndKindAndCounted) {
  StoreRows({"старый.pdf"});
  // The length 8 is given because the text holds a zero byte; without it the string would end
  // after three characters.
  const std::string tiff = File("Схема 1.tiff", std::string("II*\0body", 8));
  const std::string pdf = File("акт.pdf", "%PDF-1.4");
  OnList([&](TfmAppliedFiles& form) {
    ChooseFiles({tiff, pdf});
    form.findChild<QToolButton*>("sbAdd")->click();
    // The same file again is another row.
    ChooseFiles({pdf});
    form.AddFiles();
    // One stored row, two files added by the button and the repeated one make four.
    EXPECT_EQ(form.Grid().model()->rowCount(), 4);
    ui::SaveFormPicture(form, zdtest::PicturePath("applied_files.png"));
  });
  EXPECT_EQ(ShowAppliedFiles(nullptr, con, "Select * From Input_Data"), 4);
  EXPECT_EQ(Column("Select File_Name || '/' || File_Kind || '/' || Nz(Len(File_Obj), 0) As R From Input_Data "
                   "Order By ID",
                   "R"),
            "старый.pdf/PDF/0|Схема 1.tiff/TIF/8|акт.pdf/PDF/8|акт.pdf/PDF/8");
  // The length alone would not show damaged contents, so the bytes are compared too, the zero in
  // the middle included.
  db::TQuery q(con);
  q.SetSQL("Select File_Obj From Input_Data Where File_Kind = 'TIF'");
  q.Open();
  const db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
  EXPECT_EQ(std::string(blob.begin(), blob.end()), std::string("II*\0body", 8));
}

// A name of no file is told in the library's box, which a run without a person answers, and
// nothing is added.
TEST_F(AppliedFilesTest, ANameOfNoFileIsToldAndAddsNothing) {
  StoreRows({"старый.pdf"});
  const zdtest::TForeignBoxGuard guard;
  // Several names of no file are told by the first.
  const std::vector<std::vector<std::string>> cases = {{folder / "нет.pdf"}, {folder / "нет.pdf", folder / "нет2.pdf"}};
  OnList([&](TfmAppliedFiles& form) {
    for (const std::vector<std::string>& chosen : cases) {
      ChooseFiles(chosen);
      form.AddFiles();
      EXPECT_EQ(form.Grid().model()->rowCount(), 1) << chosen.size();
    }
  });
  EXPECT_EQ(ShowAppliedFiles(nullptr, con, "Select * From Input_Data"), 1);
  EXPECT_EQ(Column("Select File_Name As R From Input_Data", "R"), "старый.pdf");
  // One box for each of the two cases, although the second chose two names.
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const ui::TMessageBoxCall& box : boxes.Boxes()) {
    EXPECT_EQ(box.caption, "Ошибка");
    EXPECT_EQ(box.text, zdtest::NoFileText("нет.pdf"));
  }
}

// A folder or a pipe under a scan's name is chosen like a file and refused unread, naming it;
// nothing is added.
TEST_F(AppliedFilesTest, AFolderOrAPipeUnderAScansNameIsRefusedUnread) {
  StoreRows({"старый.pdf"});
  std::filesystem::create_directory(folder / "папка.pdf");
  // Opening a pipe that nobody writes to would block, so the kind of the entry has to be found out
  // before it is opened; otherwise this test would hang.
  ASSERT_TRUE(zdtest::MakePipe(folder / "канал.pdf"));
  std::vector<std::string> refusals;
  OnList([&](TfmAppliedFiles& form) {
    for (const char* name : {"папка.pdf", "канал.pdf"}) {
      ChooseFiles({folder / name});
      // Caught inside the loop, so that the pipe is still tried after the folder has been refused.
      try {
        form.AddFiles();
        ADD_FAILURE() << name << " added";
      } catch (const std::runtime_error& e) {
        refusals.push_back(e.what());
      }
    }
  });
  EXPECT_EQ(ShowAppliedFiles(nullptr, con, "Select * From Input_Data"), 1);
  EXPECT_EQ(refusals, (std::vector<std::string>{"Файл \"" + folder / "папка.pdf" + "\" не прочитан. Это не файл.",
                                                "Файл \"" + folder / "канал.pdf" + "\" не прочитан. Это не файл."}));
  EXPECT_EQ(Column("Select File_Name As R From Input_Data", "R"), "старый.pdf");
}

TEST_F(AppliedFilesTest, DeletesTheSelectedRowsOrElseTheCurrentOneAfterAYes) {
  struct TCase {
    std::vector<int> selected;  // record numbers
    int current;
    ui::TModalResult answer;
    std::string left;
  };
  // With nothing selected the current record 2 goes. With 1, 3 and 4 selected, record 2 stays
  // although it is current, so a selection takes precedence. A No leaves the rows as they were.
  const std::vector<TCase> cases = {
      {{}, 2, ui::TModalResult::mrYes, "1|3|4"},
      {{1, 3, 4}, 2, ui::TModalResult::mrYes, "2"},
      {{1, 3}, 2, ui::TModalResult::mrNo, "1|2|3|4"},
  };
  for (const TCase& c : cases) {
    // Each case starts again from the same four rows, whatever the one before it deleted.
    Exec(con, "Delete From Input_Data");
    StoreRows({"1", "2", "3", "4"});
    zdtest::TMessageBoxRecorder answer{c.answer};
    int32_t count = -1;
    OnList([&](TfmAppliedFiles& form) {
      form.Grid().SelectRecNo(c.current);
      // Record numbers count from 1 and are turned into rows of the grid's model before selecting.
      for (int recNo : c.selected)
        form.Grid().selectionModel()->select(form.Grid().model()->index(form.Grid().Model().RowOfRecNo(recNo), 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
      if (!c.selected.empty()) {
        // Only the chosen rows: the current row is not among them.
        form.Grid().selectionModel()->select(
            form.Grid().model()->index(form.Grid().Model().RowOfRecNo(c.current), 0),
            QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
      }
      form.findChild<QToolButton*>("sbDelete")->click();
    });
    // Sorted by name, so that record number n is the row named n.
    count = ShowAppliedFiles(nullptr, con, "Select * From Input_Data Order By File_Name");
    EXPECT_EQ(Column("Select File_Name From Input_Data Order By File_Name", "File_Name"), c.left);
    // The rows left are one more than the bars between them: 1|3|4 has two bars and three rows.
    EXPECT_EQ(count, static_cast<int32_t>(std::count(c.left.begin(), c.left.end(), '|') + 1));
    ASSERT_EQ(answer.Boxes().size(), 1u);
    EXPECT_EQ(answer.Boxes()[0].text, "Вы действительно хотите удалить выбранные строки?");
    EXPECT_EQ(answer.Boxes()[0].caption, "Предупреждение");
  }
}

// With no current row there is nothing to delete, so the question has to be skipped and no box may
// appear.
TEST_F(AppliedFilesTest, AnEmptyListDeletesNothingAndAsksNothing) {
  OnList([](TfmAppliedFiles& form) { form.DeleteFiles(); });
  EXPECT_EQ(ShowAppliedFiles(nullptr, con, "Select * From Input_Data"), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace zemdesk::parcels
