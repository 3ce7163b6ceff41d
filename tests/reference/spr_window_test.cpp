/*
 * Drives the reference-book window from end to end against databases in a temporary folder. A test
 * hands Answer a callback first and then makes the call that opens the window, since that call
 * returns only after the callback has closed the form. Inside the callback the test reads or
 * clicks the live form and copies what it needs into locals, which are checked after the call
 * returns. Message boxes go to a recorder, so their text, caption and owner can be compared.
 */
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/dialog_frame.h"
#include "platform/db/table.h"
#include "platform/ui/db_grid.h"
#include "reference/spr_edit.h"
#include "reference/spr_window.h"
#include "reference_fixture.h"
#include "support/library.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {
namespace {

class SprWindowTest : public ReferenceTest {
 protected:
  // Returns the dialog's own result: 0 after a reject, -1 after an accept. The Answer callback has
  // to be set before this call, because nothing after it runs until the window is closed.
  int32_t Open(const std::string& table, int32_t progId = 1) {
    return OpenSprDialog(TDialogCall{nullptr, 0, folder.Path()}, progId, table);
  }

  // Leaves the source's connection unset, so the picker has only the folder to find the database
  // by. A test that wants to reuse an open connection sets con itself.
  TSprSource Source(const std::string& table) {
    TSprSource source;
    source.folder = folder.Path();
    source.tableName = table;
    return source;
  }

  // The fields of the grid's columns, their widths and titles, as the window shaped them.
  static std::string Columns(TfmSpr& form) {
    std::string out;
    for (const ui::TGridColumn& c : form.Grid().Model().Columns()) {
      // One entry is field:width, then F for a fit column and R for a read-only one, with a space
      // between entries. "2:160R 3:280F" is field 2 at width 160, read-only, then field 3 at width
      // 280, stretching.
      out += (out.empty() ? "" : " ") + std::to_string(c.field) + ":" + std::to_string(c.width) + (c.fit ? "F" : "") +
             (c.readOnly ? "R" : "");
    }
    return out;
  }

  // Empties the table first, so record numbers are known: 1 is A4, 2 is A3, 3 is A2. Tests that
  // select by record number rely on this order.
  void AddSheets() {
    Exec("Delete From Размеры_листов");
    for (const auto& [name, w, h] : {std::tuple{"A4", 21.0, 29.7}, {"A3", 29.7, 42.0}, {"A2", 42.0, 59.4}}) {
      Exec("Insert Into Размеры_листов (Наименование, Ширина, Высота) Values (:P0, :P1, :P2)", {name, w, h});
    }
  }
};

TEST_F(SprWindowTest, EachKnownTableGetsItsColumnsAndSettings) {
  // The kinds are mixed on purpose: opening with kind 4 must show the first and third rows and
  // leave out the one of kind 1.
  Exec("Insert Into dCadastralContents (Kind, Content) Values (4, 'Работы четыре'), (1, 'Работы один'), "
       "(4, 'Ещё четыре')");
  Exec("Update Настройки Set Видимый = False Where Параметр = 'year'");
  struct TCase {
    std::string table;
    int32_t kind;
    std::string columns;
    std::string rows;  // the grid's first shown column, joined
    bool addDelete;
    int width;
  };
  const std::vector<TCase> cases = {
      {"dCadastralContents", 4, "2:1600F", "Работы четыре|Ещё четыре", true, 1657},
      {"Кадастровые_инженеры", 1, "1:150 2:150 3:150 4:50F", "", true, 563},
      {"Размеры_листов", 1, "1:200F 2:50F 3:50F", "A4|A4 альбомный|A3|A3 альбомный", true, 500},
      // Another spelling than the list's gets the default grid: every column.
      {"размеры_листов", 1, "0:-1 1:-1 2:-1 3:-1", "1|2|3|4", true, 500},
  };
  for (const TCase& c : cases) {
    std::string columns, rows;
    // Each flag starts at the opposite of what is expected, so a callback that never ran fails the
    // checks instead of passing them.
    bool addVisible = false, deleteVisible = false, okVisible = true;
    int width = 0;
    Answer<TfmSpr>([&](TfmSpr& form) {
      columns = Columns(form);
      // A grid without columns falls back to field 0, which avoids calling front() on an empty
      // list.
      const int field = form.Grid().Model().Columns().empty() ? 0 : form.Grid().Model().Columns().front().field;
      for (int row = 0; row < form.Grid().Model().rowCount(); ++row) {
        // Values are read from the table's current record, so each grid row is first turned into
        // its record number. This gives the rows in the order the grid shows them.
        form.Table().SetRecNo(form.Grid().Model().RecNoOfRow(row));
        rows += (rows.empty() ? "" : "|") + form.Table().Field(field).AsString();
      }
      addVisible = form.tbAdd->isVisible();
      deleteVisible = form.tbDel->isVisible();
      okVisible = form.bbOk->isVisible();
      width = form.width();
      form.bbCancel->click();
    });
    EXPECT_EQ(Open(c.table, c.kind), 0) << c.table;
    EXPECT_EQ(columns, c.columns) << c.table;
    EXPECT_EQ(rows, c.rows) << c.table;
    EXPECT_EQ(addVisible && deleteVisible, c.addDelete) << c.table;
    // The OK button stays hidden for each of these tables, because a window opened for browsing
    // has nothing to choose for a caller.
    EXPECT_FALSE(okVisible) << c.table;
    EXPECT_EQ(width, c.width) << c.table;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SprWindowTest, SettingsShowOnlyVisibleRowsWithAReadOnlyCaptionAndNoAddOrDelete) {
  Exec("Update Настройки Set Видимый = False Where Параметр = 'year'");
  // The expected list is queried from the table itself, after the update, so the test doesn't
  // depend on which settings the database holds.
  const std::string visible = Column("Select Параметр From Настройки Where Видимый = True Order By ID", "Параметр");
  std::string shown, columns;
  bool add = true, del = true;
  Answer<TfmSpr>([&](TfmSpr& form) {
    // Joins the rows the form's table lets through, in their order, so both a missing filter and a
    // different sort would show up against the query.
    shown = zdtest::JoinedColumn(form.Table(), "Параметр");
    columns = Columns(form);
    add = form.tbAdd->isVisible();
    del = form.tbDel->isVisible();
    ui::SaveFormPicture(form, zdtest::PicturePath("spr_window_settings.png"));
    form.reject();
  });
  EXPECT_EQ(Open("Настройки"), 0);
  EXPECT_EQ(shown, visible);
  // Checks the hidden setting by name as well, since the comparison above would also pass if the
  // update had matched no row.
  EXPECT_EQ(shown.find("year"), std::string::npos);
  EXPECT_EQ(columns, "2:160R 3:280F");
  EXPECT_FALSE(add);
  EXPECT_FALSE(del);
}

TEST_F(SprWindowTest, AMissingDatabaseOrTableIsReportedAsMissingReferenceBooks) {
  // Two causes must give the same message: a folder that holds no database, and a good database
  // without the table asked for.
  zdtest::TTempFolder empty;
  for (const auto& [where, table] : {std::pair{empty.Path(), std::string("Размеры_листов")},
                                     {folder.Path(), std::string("Нет_такой_таблицы")}}) {
    // The recorder keeps the boxes of both rounds, so the count is taken before each call and must
    // grow by exactly one.
    const size_t before = boxes.Boxes().size();
    EXPECT_EQ(OpenSprDialog(TDialogCall{nullptr, 77, where}, 1, table), 0);
    // Has to be an ASSERT: back() on an empty list would be undefined behaviour.
    ASSERT_EQ(boxes.Boxes().size(), before + 1) << table;
    const ui::TMessageBoxCall& box = boxes.Boxes().back();
    EXPECT_EQ(box.text, "Файл справочников не найден.\r\nПроверьте настройки программы.");
    EXPECT_EQ(box.caption, "Ошибка");
    // The 77 passed in the call comes back as the box's owner, which shows that the handle is
    // handed on to the message.
    EXPECT_EQ(box.owner, 77u);
  }
}

// Calls the global C-style function instead of the namespaced one. The Cyrillic window title and
// the four records prove that both the table name and the folder were converted properly from the
// ANSI bytes.
TEST_F(SprWindowTest, TheExportTakesItsTextsInTheAnsiCodePage) {
  Answer<TfmSpr>([](TfmSpr& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Размеры_листов");
    EXPECT_EQ(form.Table().RecordCount(), 4);
    form.accept();
  });
  // The converted strings are temporaries that live until the end of this full expression, so
  // their c_str() pointers remain valid for the whole call. Accepting the window gives -1.
  EXPECT_EQ(::OpenSprDialog(nullptr, 0, 1, zdtest::Ansi(folder.Path()).c_str(), zdtest::Ansi("Размеры_листов").c_str()),
            -1);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SprWindowTest, DeletingAsksFirstAndAnEmptyTableCannotBeChosenFrom) {
  // No is tried before Yes because the rounds share one table: the refusal leaves all three rows
  // in place for the deletion that follows.
  AddSheets();
  // Yes deletes the current row; No keeps it.
  for (const auto& [answer, left] :
       {std::pair{ui::TModalResult::mrNo, "A4|A3|A2"}, {ui::TModalResult::mrYes, "A4|A2"}}) {
    // A recorder for each round gives the answer for that round and starts with an empty list, so
    // exactly one box is expected each time.
    zdtest::TMessageBoxRecorder recorder(answer);
    Answer<TfmSpr>([&](TfmSpr& form) {
      // Record 2 is A3, hence "A4|A2" once the deletion is confirmed.
      form.Grid().SelectRecNo(2);
      form.tbDel->trigger();
      form.reject();
    });
    Open("Размеры_листов");
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].text, "Вы действительно хотите удалить выбранную строку?");
    EXPECT_EQ(recorder.Boxes()[0].caption, "Предупреждение");
    EXPECT_EQ(Column("Select Наименование From Размеры_листов Order By ID", "Наименование"), left);
  }
  Exec("Delete From Размеры_листов");
  bool stayed = false;
  Answer<TfmSpr>([&](TfmSpr& form) {
    form.bbOkClick();
    // Visibility is checked too, because a result of 0 is also what a rejected dialog has.
    stayed = form.isVisible() && form.result() == 0;
    // The OK click didn't close the window, so the callback must do it or the picker would never
    // return.
    form.reject();
  });
  QLineEdit name;
  EXPECT_FALSE(SelectSprStr(Source("Размеры_листов"), {&name}));
  EXPECT_TRUE(stayed);
}

TEST_F(SprWindowTest, SelectSprStrStandsOnTheCurrentValueAndFillsEditsAndLabels) {
  AddSheets();
  struct TCase {
    std::string current;
    std::string standing;
  };
  // The first control's text picks the row to start on. "A3" is found and stands on A3; the
  // unknown name leaves the window on the first row, A4.
  for (const TCase& c : {TCase{"A3", "A3"}, {"Нет такого", "A4"}}) {
    std::string standing;
    Answer<TfmSpr>([&](TfmSpr& form) {
      // Read before the record is moved, otherwise it would give the row chosen below and not the
      // one the window opened on.
      standing = form.Table().FieldByName("Наименование").AsString();
      ui::SaveFormPicture(form, zdtest::PicturePath("spr_window_sheet_sizes.png"));
      form.Table().SetRecNo(3);
      form.bbOkClick();
    });
    QLabel name(QString::fromStdString(c.current));
    QLineEdit width, height;
    QPushButton skipped("не трогать");
    // Controls are filled in column order from record 3: name A2, width 42, height 59.4. The width
    // appears without a trailing zero, and the push button keeps its text though it is in the
    // list.
    ASSERT_TRUE(SelectSprStr(Source("Размеры_листов"), {&name, &width, &height, &skipped}));
    EXPECT_EQ(standing, c.standing) << c.current;
    EXPECT_EQ(name.text().toStdString(), "A2");
    EXPECT_EQ(width.text().toStdString(), "42");
    EXPECT_EQ(height.text().toStdString(), "59.4");
    EXPECT_EQ(skipped.text().toStdString(), "не трогать");
  }
}

TEST_F(SprWindowTest, SelectSprDataSetAppendsTheSelectedRowsWithoutTheirKeys) {
  Exec("Insert Into Средства_измерения (Наименование, Свидетельство, Сертификат, Nn) Values "
       "('Тахеометр', 'Св-во 1', 'S1', 1), ('Приёмник', 'Св-во 2', 'S2', 2), ('Рулетка', 'Св-во 3', 'S3', 3), "
       "('Нивелир', 'Св-во 4', 'S4', 4)");
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  // The folder path is joined to the file name with nothing between them, so Path() has to end
  // with a separator.
  auto project = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "Проект_шаблон.mdb");
  db::TQuery seed(project);
  // Key 100 lies well above the keys of the source rows, so a copied key could not be mistaken for
  // one the target assigned.
  seed.SetSQL("Insert Into Средства_измерения (ID, Наименование, Свидетельство) Values (100, 'Старый', 'Св-во 0')");
  seed.ExecSQL();
  db::TTable target(project, "Средства_измерения");
  target.Open();
  Answer<TfmSpr>([&](TfmSpr& form) {
    // Clears whatever the window selected on opening, so that exactly records 1, 3 and 4 are taken
    // and record 2 is left out.
    form.Grid().clearSelection();
    for (int recNo : {1, 3, 4}) {
      form.Grid().selectionModel()->select(form.Grid().model()->index(form.Grid().Model().RowOfRecNo(recNo), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    form.bbOkClick();
  });
  ASSERT_TRUE(SelectSprDataSet(Source("Средства_измерения"), target));
  // Browse state means that no appended row is left pending, so the query below can see them all.
  EXPECT_EQ(target.State(), db::TDataSetState::dsBrowse);
  db::TQuery check(project);
  check.SetSQL("Select ID, Наименование, Свидетельство, Сертификат From Средства_измерения Order By ID");
  EXPECT_EQ(zdtest::JoinedColumn(check, "Наименование"), "Старый|Тахеометр|Рулетка|Нивелир");
  EXPECT_EQ(zdtest::JoinedColumn(check, "Свидетельство"), "Св-во 0|Св-во 1|Св-во 3|Св-во 4");
  // The new rows continue from the target's own highest key, 101 to 103, instead of bringing their
  // source keys along.
  EXPECT_EQ(zdtest::JoinedColumn(check, "ID"), "100|101|102|103");
}

TEST_F(SprWindowTest, SelectSprFieldsCopiesByNameOrPositionIntoTheCallersRow) {
  Exec("Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Должность) Values "
       "('Иванов', 'Иван', 'Иванович', 'инженер'), ('Петрова', 'Анна', 'Сергеевна', 'ведущий инженер')");
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  // A caller's row: any dataset whose fields carry the names of the engineer's columns.
  Exec("Create Table Титул (ID INTEGER PRIMARY KEY, КИ_Фамилия TEXT, КИ_Имя TEXT, КИ_Должность TEXT)");
  Exec("Insert Into Титул (ID, КИ_Фамилия) Values (1, 'Иванов')");
  struct TCase {
    TFieldSerch search;
    std::vector<uint8_t> index;
    std::string expected;
  };
  // Record 2 is chosen in both rounds. By name, the third field gets the position, "ведущий
  // инженер"; by index {1, 3, 2} the field names are ignored, so the second field gets the
  // patronymic and the third the first name.
  for (const TCase& c : {TCase{TFieldSerch::fsByName, {}, "Петрова|Анна|ведущий инженер"},
                         // By position: surname, patronymic, name.
                         {TFieldSerch::fsByIndex, {1, 3, 2}, "Петрова|Сергеевна|Анна"}}) {
    db::TTable title(spr, "Титул");
    title.Open();
    std::string standing;
    Answer<TfmSpr>([&](TfmSpr& form) {
      standing = form.Table().FieldByName("КИ_Фамилия").AsString();
      form.Table().SetRecNo(2);
      form.bbOkClick();
    });
    const std::vector<db::TField> fields = {title.FieldByName("КИ_Фамилия"), title.FieldByName("КИ_Имя"),
                                            title.FieldByName("КИ_Должность")};
    TSprSource source = Source("Кадастровые_инженеры");
    source.con = spr;
    ASSERT_TRUE(SelectSprFields(c.search, source, fields, c.index));
    EXPECT_EQ(standing, "Иванов");
    // The copied values stay in an unposted edit: whether to post or cancel is left to the caller.
    EXPECT_EQ(title.State(), db::TDataSetState::dsEdit);
    EXPECT_EQ(fields[0].AsString() + "|" + fields[1].AsString() + "|" + fields[2].AsString(), c.expected);
    // Dropping the edit restores 'Иванов' in the row, which the next round needs as its starting
    // value.
    title.Cancel();
  }
}

TEST_F(SprWindowTest, OnlyASingleTargetFieldStretchesTheFitColumns) {
  Exec("Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Номер) Values ('Иванов', '77-1')");
  Exec("Create Table Титул (ID INTEGER PRIMARY KEY, КИ_Фамилия TEXT, КИ_Имя TEXT)");
  Exec("Insert Into Титул (ID) Values (1)");
  db::TTable title(spr, "Титул");
  title.Open();
  for (const auto& [fields, stretched] :
       {std::pair{std::vector<db::TField>{title.FieldByName("КИ_Фамилия")}, true},
        {std::vector<db::TField>{title.FieldByName("КИ_Фамилия"), title.FieldByName("КИ_Имя")}, false}}) {
    int fitWidth = 0;
    Answer<TfmSpr>([&](TfmSpr& form) {
      // Grid column 3 is the fit column with a set width of 50, so anything wider than 50 means it
      // was stretched.
      fitWidth = form.Grid().columnWidth(3);
      form.reject();
    });
    SelectSprFields(TFieldSerch::fsByName, Source("Кадастровые_инженеры"), fields, {});
    EXPECT_EQ(fitWidth > 50, stretched) << fields.size() << " fields";
  }
}

// The surname exists in both tables and comes first in the list, yet it must keep its old value:
// one field without a match stops the whole copy, not just its own part.
TEST_F(SprWindowTest, AColumnTheTableLacksKeepsTheWindowOpenAndCopiesNothing) {
  Exec("Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Имя) Values ('Иванов', 'Иван')");
  Exec("Create Table Титул (ID INTEGER PRIMARY KEY, КИ_Фамилия TEXT, Нет_такой TEXT)");
  Exec("Insert Into Титул (ID, КИ_Фамилия) Values (1, 'Прежний')");
  db::TTable title(spr, "Титул");
  title.Open();
  bool stayed = false;
  Answer<TfmSpr>([&](TfmSpr& form) {
    form.bbOkClick();
    stayed = form.result() == 0;
    form.reject();
  });
  EXPECT_FALSE(SelectSprFields(TFieldSerch::fsByName, Source("Кадастровые_инженеры"),
                               {title.FieldByName("КИ_Фамилия"), title.FieldByName("Нет_такой")}, {}));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(title.FieldByName("КИ_Фамилия").AsString(), "Прежний");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  // The message has to name the column that was not found, but the rest of its wording is left
  // open.
  EXPECT_NE(boxes.Boxes()[0].text.find("Нет_такой"), std::string::npos);
}

TEST_F(SprWindowTest, PickerErrorsAroundTheWindowEndInTheirBoxes) {
  zdtest::TTempFolder empty;
  TSprSource source = Source("Средства_измерения");
  source.folder = empty.Path();
  db::TTable target(spr, "Средства_измерения");
  // The two pickers report the same failure differently: this one puts further text between the
  // two standard lines, while SelectSprStr shows those lines alone.
  EXPECT_FALSE(SelectSprDataSet(source, target));
  QLineEdit edit;
  EXPECT_FALSE(SelectSprStr(source, {&edit}));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  const std::string& withMessage = boxes.Boxes()[0].text;
  // rfind with position 0 tests for a prefix: it gives 0 only if the text starts with this line.
  EXPECT_EQ(withMessage.rfind("Файл справочников не найден.\r\n", 0), 0u);
  EXPECT_NE(withMessage.find("\r\nПроверьте настройки программы."), std::string::npos);
  // Being longer than the two lines together proves that there is something between them.
  EXPECT_GT(withMessage.size(), std::string("Файл справочников не найден.\r\nПроверьте настройки программы.").size());
  EXPECT_EQ(boxes.Boxes()[1].text, "Файл справочников не найден.\r\nПроверьте настройки программы.");
  EXPECT_EQ(boxes.Boxes()[1].owner, 0u);
}

TEST_F(SprWindowTest, FindGoesToTheNextRowHoldingTheTextRoundToTheTop) {
  AddSheets();
  std::vector<std::string> found;
  bool missing = true;
  Answer<TfmSpr>([&](TfmSpr& form) {
    form.Grid().SelectRecNo(1);
    for (int i = 0; i < 3; ++i) {
      // The search starts after the current row and ignores case: from A4, "a" finds A3, then A2,
      // then wraps round to A4.
      EXPECT_TRUE(form.FindNext("a"));
      found.push_back(form.Table().FieldByName("Наименование").AsString());
    }
    // Numbers are searched as the grid shows them.
    EXPECT_TRUE(form.FindNext("59.4"));
    found.push_back(form.Table().FieldByName("Наименование").AsString());
    // No row holds this text, so the search must end after one round and return false.
    missing = form.FindNext("A5");
    form.reject();
  });
  Open("Размеры_листов");
  EXPECT_EQ(found, (std::vector<std::string>{"A3", "A2", "A4", "A2"}));
  EXPECT_FALSE(missing);
}

TEST_F(SprWindowTest, BrowsingAddsAndChangesRowsThroughTheRecordEditor) {
  AddSheets();
  Answer<TfmSpr>([&](TfmSpr& form) {
    // The editor is opened by the trigger below and holds up this callback until it closes, so its
    // own answer has to be set beforehand, nested in the window's.
    Answer<TfmSprEdit>([](TfmSprEdit& editor) {
      ui::SetControlValue(editor, "edPaperName", "A1");
      ui::SetControlValue(editor, "edPaperWidth", "59.4");
      ui::SetControlValue(editor, "edPaperHeight", "84.1");
      editor.bbOkClick();
    });
    form.tbAdd->trigger();
    // The added row becomes the current one, so it can be read without searching for it.
    EXPECT_EQ(form.Table().FieldByName("Наименование").AsString(), "A1");
    EXPECT_EQ(form.Grid().Model().rowCount(), 4);
    // A double click changes the row it is on.
    form.Grid().SelectRecNo(1);
    Answer<TfmSprEdit>([](TfmSprEdit& editor) {
      EXPECT_EQ(editor.windowTitle().toStdString(), "Редактирование");
      ui::SetControlValue(editor, "edPaperName", "A4 книжный");
      editor.bbOkClick();
    });
    // The signal is emitted by hand with the current index, which is why record 1 is selected
    // first.
    emit form.Grid().doubleClicked(form.Grid().currentIndex());
    form.reject();
  });
  // The window is rejected, yet both changes are in the table afterwards: the record editor saves
  // them, regardless of how the browsing window closes.
  EXPECT_EQ(Open("Размеры_листов"), 0);
  EXPECT_EQ(Column("Select Наименование || ' ' || Ширина || 'x' || Высота As R From Размеры_листов Order By ID", "R"),
            "A4 книжный 21.0x29.7|A3 29.7x42.0|A2 42.0x59.4|A1 59.4x84.1");
}

}  // namespace
}  // namespace zemdesk::reference
