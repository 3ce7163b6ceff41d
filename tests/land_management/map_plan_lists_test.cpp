// The map-plan dialog's lists driven as a user drives them: each step presses a button of the
// window, answers the dialogs it opens and the boxes it shows, and reads back what the list left
// in the project database and which row it stands on. The reference books are a private copy
// of the program folder's, holding one row of the test's own in each book a list picks from.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/log.h"
#include "_common/settings.h"
#include "land_management/map_plan_dialog.h"
#include "map_plan_fixture.h"
#include "parcels/applied_files.h"
#include "parcels/location_edit.h"
#include "platform/text/codepage.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "reference/spr_edit.h"
#include "reference/spr_select.h"
#include "reference/spr_window.h"
#include "support/temp_folder.h"

namespace zemdesk::land_management {
namespace {

// One press of a list button.
struct TStep {
  // Goes into the trace of every check made during the step, so a failure names the step that
  // caused it.
  const char* what;
  std::function<void(TfmKPDoc&)> select;  // the row or node the user stands on first; none to keep it
  const char* button;                     // the pressed button's object name
  std::vector<ui::TDialogAnswer> dialogs;  // the answers to the dialogs it opens, in order
  ui::TModalResult reply;                  // the answer to its boxes
  std::vector<std::string> boxes;          // the boxes it shows
  std::vector<std::string> rows;           // the rows of the list's query afterwards
  const char* current;                     // the row the list stands on afterwards; none: not read
};

// Adds a private folder of reference books to the sample project. The tests open the window over
// books_.Path(), so a pick reads the rows put in here, while the lists themselves live in the
// project database behind con_.
class MapPlanListsTest : public zdtest::MapPlanTest {
 protected:
  // Runs for each test anew, after the base class has copied the project, so no test sees what
  // another stored in either database.
  MapPlanListsTest() {
    std::filesystem::copy_file(AppPath() + "Справочники.mdb", books_ / "Справочники.mdb");
    // Opened on the copy, not on the program folder's book that the base class holds in conSpr_,
    // so the inserts below leave the shared book as it was.
    booksCon_ = std::make_shared<db::TConnection>("Data Source=" + books_ / "Справочники.mdb");
    // The values differ from column to column, so a pick that puts one into the wrong column shows
    // up in the joined row. The type 2 comes back as Тип 2 in the project's customers list.
    booksCon_->Execute(
        "Insert Into Заказчики (Тип_заказчика, Заказчик_фамилия, Заказчик_имя, Заказчик_отчество, "
        "Заказчик_организация, Заказчик_ОГРН, Заказчик_ИНН, Заказчик_страна, Агент_фамилия, Агент_имя, "
        "Агент_отчество, Агент_должность) Values (2, 'Книжнов', 'Кирилл', 'Карпович', 'Книжный дом', '1000000000001', "
        "'2000000002', 'АРМЕНИЯ', 'Агентов', 'Артём', 'Андреевич', 'Поверенный')");
    // One organization serves four picks: the approving body, the contractor, the keeper and the
    // zone's authority. Each takes its own part of the columns.
    booksCon_->Execute(
        "Insert Into Организации (Организация, ИНН, КПП, Страна, Телефон, Адрес, EMail, Подпись, Фамилия, Имя, "
        "Отчество, Должность, ОГРН) Values ('Книжная палата', '2600000009', '260001001', 'РОССИЯ', '+7 (865) 000-00-01', "
        "'г. Ставрополь, ул. Книжная, 1', 'palata@example.ru', 'Подписант', 'Палатов', 'Пётр', 'Павлович', "
        "'Председатель', '1022600000009')");
    booksCon_->Execute(
        "Insert Into Перечень_документов (Nn, Тип, Наименование, Серия, Номер, Автор) Values (3, '558206000000', "
        "'Книжное решение', 'КР', '77', 'Книжный орган')");
    booksCon_->Execute(
        "Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Номер, КИ_Телефон, КИ_Адрес, "
        "КИ_EMail, КИ_ИНН, КИ_СРО, КИ_Организация) Values ('Инженеров', 'Игорь', 'Ильич', '26-11-001', "
        "'+7 (865) 000-00-02', 'г. Ставрополь, ул. Межевая, 2', 'ki@example.ru', '260000000026', 'СРО КИ', "
        "'Кадастровое бюро')");
  }


  // Presses each step's button on the open form and checks what the step says.
  void Run(TfmKPDoc& form, const std::string& query, const std::function<std::string(TfmKPDoc&)>& currentRow,
           const std::vector<TStep>& steps) {
    // This reads the fixture's own recorder, which sees what was shown while the window opened.
    // The boxes of a step go to that step's recorder, so a second Run on the same form still
    // expects none here.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << "boxes before the first step";
    for (const TStep& step : steps) {
      SCOPED_TRACE(step.what);
      // The row is chosen before the answers are queued, so they are kept for the dialogs of the
      // press itself.
      if (step.select) step.select(form);
      std::vector<std::string> surplus;
      for (const ui::TDialogAnswer& answer : step.dialogs) answers_.Next(answer);
      // Queued after the expected answers, so it is reached only by one dialog too many. It notes
      // the title and rejects the dialog, which lets the press return and the check below report
      // it.
      answers_.Next([&surplus](QDialog& dialog) {
        surplus.push_back(dialog.windowTitle().toStdString());
        dialog.reject();
      });
      std::vector<std::string> boxes;
      {
        // Lives for the press only: it gives the step's reply, and its texts are copied out before
        // it goes. They take the form "caption: text", the same as BoxTexts gives.
        zdtest::TMessageBoxRecorder recorder(step.reply);
        auto* button = form.findChild<QPushButton*>(step.button);
        // A fatal check leaves Run at once, so the remaining steps, which build on this one, are
        // not tried.
        ASSERT_NE(button, nullptr) << step.button;
        button->click();
        for (const auto& box : recorder.Boxes()) boxes.push_back(box.caption + ": " + box.text);
      }
      // Drops the answers no dialog took. Left queued, they would answer the dialogs of the next
      // step, and the last one refers to this step's surplus list, which ends with the loop's
      // pass.
      ui::ClearDialogAnswers();
      EXPECT_EQ(surplus, std::vector<std::string>{}) << "a dialog the step did not expect";
      EXPECT_EQ(boxes, step.boxes);
      // Read from the database through the fixture's connection and not from the form, so it shows
      // what was really stored. The order counts, which is why the queries of several rows are
      // sorted or fixed in their order.
      EXPECT_EQ(Rows(query), step.rows);
      // A null text skips the call as well as the comparison. Steps run with an empty currentRow
      // depend on that, since calling an empty std::function throws.
      if (step.current) {
        EXPECT_EQ(currentRow(form), step.current);
      }
    }
  }

  // The reference book's window chooses the row whose `column` holds `value`.
  static ui::TDialogAnswer PickBookRow(const char* column, const char* value) {
    // Runs later, while the press is waiting on the dialog, and keeps only the two pointers, so
    // pass string literals or text that outlives the step. The cast throws if another kind of
    // dialog opens.
    return [column, value](QDialog& dialog) {
      auto& book = dynamic_cast<reference::TfmSpr&>(dialog);
      ASSERT_TRUE(book.Table().Locate(column, db::TValue(std::string(value)))) << value;
      // Locate moves the table, and the grid is then put on the same record, so that both stand on
      // the chosen row when OK is handled.
      book.Grid().SelectRecNo(book.Table().RecNo());
      book.bbOkClick();
    };
  }
  // The lookup picker chooses the code.
  static ui::TDialogAnswer PickCode(const char* code) {
    return [code](QDialog& dialog) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(dialog);
      ASSERT_TRUE(picker.Query().Locate("ID", db::TValue(std::string(code)))) << code;
      picker.OkButton().click();
    };
  }
  // The lookup picker is accepted on the row it opens on.
  static ui::TDialogAnswer PickAsOpened() {
    // Nothing is located first, so the stored code tells which row the picker had opened on.
    return [](QDialog& dialog) { dynamic_cast<reference::TfmSprSelect&>(dialog).OkButton().click(); };
  }
  // An editor gets its controls set and OK pressed.
  static ui::TDialogAnswer Fill(std::vector<std::pair<std::string, std::string>> values) {
    // The list is copied into the answer because it runs after Fill has returned. The controls are
    // set in the order given, and an empty list just presses OK.
    return [values](QDialog& dialog) {
      for (const auto& [name, value] : values) ui::SetControlValue(dialog, name, value);
      ui::PressButton(dialog, true);
    };
  }
  // Takes a pointer to the form's member instead of a grid, so a table of steps can be written
  // without naming the form; the grid is looked up when the step runs. Rows count from 1.
  static std::function<void(TfmKPDoc&)> Row(ui::TDBGrid* TfmKPDoc::*grid, int recNo) {
    return [grid, recNo](TfmKPDoc& form) { (form.*grid)->SelectRecNo(recNo); };
  }

  zdtest::TTempFolder books_;
  // Declared after books_ and therefore destroyed before it, so the connection is let go before
  // the folder that holds its file.
  std::shared_ptr<db::TConnection> booksCon_;
};

constexpr ui::TModalResult kYes = ui::TModalResult::mrYes;
constexpr ui::TModalResult kNo = ui::TModalResult::mrNo;

TEST_F(MapPlanListsTest, CustomersAndApprovingBodiesPickedFromTheBooksKeepEveryColumnInItsPlace) {
  Exec("Delete From Заказчики_картаплан");
  Exec("Delete From Органы_согласования_картаплан");
  // The only row is numbered 4, so the picked customer must get 5. Numbering by the count of rows
  // would give 2 and fail.
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя) Values (4, 0, 'Первов', 'Пётр')");
  // This row agrees by a document (Вид_согласования 1) and names no organization, so it reads
  // "2|1|||||". The picked body must come after it as number 3 with kind 0.
  Exec("Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Тип_Документа, Номер, Дата_выдачи) Values "
       "(2, 1, '558301010000', '12-07', '2024-04-10')");
  auto form = OpenDocument(books_.Path());
  Run(*form,
      "Select Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_Отчество, Орг_Наименование, Орг_ОГРН, Орг_ИНН, Орг_Страна, ОЛ_Фамилия, "
      "ОЛ_Имя, ОЛ_Отчество, ОЛ_Должность From Заказчики_картаплан Order By Nn",
      [](TfmKPDoc& f) { return f.qClients->FieldByName("ФЛ_Фамилия").AsString(); },
      {{"a customer from the book, numbered after the last", {}, "sbClientsSpr",
        {PickBookRow("Заказчик_фамилия", "Книжнов")}, kYes, {},
        {"4|0|Первов|Пётр|||||||||",
         "5|2|Книжнов|Кирилл|Карпович|Книжный дом|1000000000001|2000000002|АРМЕНИЯ|Агентов|Артём|Андреевич|Поверенный"},
        "Книжнов"}});
  Run(*form,
      "Select Nn, Вид_согласования, Согласование_Организация, Согласование_ОЛ_Фамилия, Согласование_ОЛ_Имя, "
      "Согласование_ОЛ_Отчество, Согласование_ОЛ_Должность From Органы_согласования_картаплан Order By Nn",
      [](TfmKPDoc& f) { return f.qAgrees->FieldByName("Согласование_Организация").AsString(); },
      {{"an approving body from the book agrees by signature", {}, "sbAgreesSpr",
        {PickBookRow("Организация", "Книжная палата")}, kYes, {},
        {"2|1|||||", "3|0|Книжная палата|Палатов|Пётр|Павлович|Председатель"}, "Книжная палата"}});
  Close(form);
}

// A customer added and changed through its editor: each press leaves its lines in the list's log,
// the change and the reopening naming the row's key.
TEST_F(MapPlanListsTest, TheCustomersListLogsAnAddAndAChangeWithTheRowsKey) {
  Exec("Delete From Заказчики_картаплан");
  auto form = OpenDocument(books_.Path());
  // Started once the window is open, so the lines compared below begin with "начало" and go on
  // with the two presses. The number must be the one given to LogFileName below.
  CreateLog(books_.Path(), 4, "начало");
  Run(*form, "Select Nn, ФЛ_Фамилия From Заказчики_картаплан",
      [](TfmKPDoc& f) { return f.qClients->FieldByName("ФЛ_Фамилия").AsString(); },
      {{"add", {}, "sbClientsAdd", {Fill({{"cbKind", "0"}, {"edFam", "Новиков"}, {"edIm", "Ник"}})}, kYes, {},
        {"1|Новиков"}, "Новиков"},
       {"change", Row(&TfmKPDoc::grClients, 1), "sbClientsEdit", {Fill({{"edFam", "Никонов"}})}, kYes, {},
        {"1|Никонов"}, "Никонов"}});
  Close(form);
  // The database gives the key when the row is added, so it can be read only after the run. The
  // change keeps the row, so one key serves both presses.
  const std::string key = Value("Select ID From Заказчики_картаплан");
  std::vector<std::string> lines;
  // The log is kept in the ANSI code page and must become UTF-8 before Qt splits it, or the
  // Russian texts would not match.
  const QString log = QString::fromStdString(text::AnsiToUtf8(zdtest::ReadAll(books_.Path() + LogFileName(4))));
  // Keeps what follows the first "] ", so "[prefix] Добавлен." gives "Добавлен." and the changing
  // part of the line stays out of the comparison.
  for (const QString& line : log.split("\r\n", Qt::SkipEmptyParts)) lines.push_back(line.section("] ", 1).toStdString());
  // Both presses end with these five lines as the list is read again and put back on the row.
  const std::vector<std::string> reopened = {"Обновление сведений.", "Установка на ID: " + key, "Установлен.",
                                             "Выделение строки.", "Изменение клиентов: End"};
  // The add's own line ends after "ID: " with no key, because the row has none yet; the key first
  // appears in the reopening. The trailing space is part of the text.
  std::vector<std::string> expected = {"начало", "Изменение клиентов: Begin", "Тип операции", "Добавление клиента ID: ",
                                       "Добавлен."};
  expected.insert(expected.end(), reopened.begin(), reopened.end());
  for (const std::string line : {"Изменение клиентов: Begin", "Тип операции"}) expected.push_back(line);
  expected.push_back("Изменение клиента ID: " + key);
  expected.push_back("Изменен.");
  expected.insert(expected.end(), reopened.begin(), reopened.end());
  // The whole log is compared, 19 lines in all: the opening line, 9 for the add and 9 for the
  // change. A line added, lost or moved in the dialog's code fails here.
  EXPECT_EQ(lines, expected);
}

TEST_F(MapPlanListsTest, TheDocumentsListAddsChangesMovesPicksAndDeletesAfterTheQuestion) {
  Exec("Delete From Перечень_документов_картаплан");
  auto form = OpenDocument(books_.Path());
  const std::string question = "Предупреждение: Вы действительно хотите удалить выбранную строку?";
  // A move swaps the numbers and the list follows the document: "Первый" goes from 1 to 2 and is
  // still current, so the next step picks it as row 2. A delete leaves the other numbers alone, so
  // 2 and 3 remain, and the next document becomes current.
  Run(*form, "Select Nn, Наименование, Номер From Перечень_документов_картаплан Order By Nn, ID",
      [](TfmKPDoc& f) { return f.tabDocs->FieldByName("Наименование").AsString(); },
      {
          {"change on the empty list opens nothing", {}, "tbDocEdit", {}, kYes, {}, {}, nullptr},
          {"add on the empty list", {}, "tbDocAdd", {Fill({{"edDocsName", "Первый"}, {"Номер", "1"}})}, kYes, {},
           {"1|Первый|1"}, "Первый"},
          {"add after it", {}, "tbDocAdd", {Fill({{"edDocsName", "Второй"}, {"Номер", "2"}})}, kYes, {},
           {"1|Первый|1", "2|Второй|2"}, "Второй"},
          {"change the first", Row(&TfmKPDoc::grDocs, 1), "tbDocEdit", {Fill({{"Номер", "1а"}})}, kYes, {},
           {"1|Первый|1а", "2|Второй|2"}, "Первый"},
          {"the first moves down", Row(&TfmKPDoc::grDocs, 1), "tbDocDown", {}, kYes, {},
           {"1|Второй|2", "2|Первый|1а"}, "Первый"},
          {"the last moves up", Row(&TfmKPDoc::grDocs, 2), "tbDocUp", {}, kYes, {}, {"1|Первый|1а", "2|Второй|2"},
           "Первый"},
          {"the first cannot move up", Row(&TfmKPDoc::grDocs, 1), "tbDocUp", {}, kYes, {},
           {"1|Первый|1а", "2|Второй|2"}, "Первый"},
          {"a document from the book", {}, "tbDocSpr", {PickBookRow("Наименование", "Книжное решение")}, kYes, {},
           {"1|Первый|1а", "2|Второй|2", "3|Книжное решение|77"}, "Книжное решение"},
          {"delete answered No", Row(&TfmKPDoc::grDocs, 1), "tbDocDel", {}, kNo, {question},
           {"1|Первый|1а", "2|Второй|2", "3|Книжное решение|77"}, nullptr},
          {"delete answered Yes", Row(&TfmKPDoc::grDocs, 1), "tbDocDel", {}, kYes, {question},
           {"2|Второй|2", "3|Книжное решение|77"}, "Второй"},
      });
  Close(form);
}

TEST_F(MapPlanListsTest, CodeRowsAndLocationsChangeTheRowTheyAreAbout) {
  Exec("Delete From Список_Округов_картаплан");
  Exec("Delete From Местоположения_картаплан");
  // The location and the row that links to it are stored before the window opens, so the address
  // list has a first row to edit.
  Exec("Insert Into Locations (ID, Region, Locality_Name, Locality_Type) Values (900, '26', 'Надежда', 'с')");
  Exec("Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, 900)");
  auto form = OpenDocument(books_.Path());
  // The query sorts by key and the grid by code, so their rows differ. After the delete the table
  // holds 61 and 26 in key order, but the grid's first row is 26, and that is the one changed to
  // 78.
  Run(*form, "Select Region From Список_Округов_картаплан Order By ID",
      // The current code and the number of rows the grid shows.
      [](TfmKPDoc& f) {
        return f.qCadRegs->FieldByName("Region").AsString() + "|" + std::to_string(f.grCadRegs->model()->rowCount());
      },
      {
          {"change on the empty list opens nothing", {}, "sbCadRegEdit", {}, kYes, {}, {}, nullptr},
          {"add a district", {}, "sbCadRegAdd", {PickCode("23")}, kYes, {}, {"23"}, "23|1"},
          {"add another", {}, "sbCadRegAdd", {PickCode("61")}, kYes, {}, {"23", "61"}, "61|2"},
          {"change the first", Row(&TfmKPDoc::grCadRegs, 1), "sbCadRegEdit", {PickCode("26")}, kYes, {},
           {"26", "61"}, "26|2"},
          // The picker opens on the row's own code: OK as it opens keeps it.
          {"change the second, OK at once", Row(&TfmKPDoc::grCadRegs, 2), "sbCadRegEdit", {PickAsOpened()}, kYes, {},
           {"26", "61"}, "61|2"},
          {"add a code the list holds", {}, "sbCadRegAdd", {PickCode("26")}, kYes, {}, {"26", "61", "26"}, "26|3"},
          {"delete without a question", Row(&TfmKPDoc::grCadRegs, 1), "sbCadRegDel", {}, kNo, {}, {"61", "26"},
           "26|2"},
          // The list is in the codes' order: the changed row moves to the end and stays current.
          {"change to a code after the others", Row(&TfmKPDoc::grCadRegs, 1), "sbCadRegEdit", {PickCode("78")}, kYes,
           {}, {"61", "78"}, "78|2"},
      });
  // A location the editor deletes leaves the list. The editor's own box: the private books have
  // no address register.
  const std::string fias = "Ошибка: Файл справочника ФИАС для региона \"26\" не найден.";
  // The first count is of the links and the second of the location itself, so "0", "0" means both
  // are gone. Union All is needed: a plain Union would fold two equal counts into one row.
  Run(*form, "Select Count(*) From Местоположения_картаплан Union All Select Count(*) From Locations Where ID = 900",
      {},
      {{"the editor's Delete", Row(&TfmKPDoc::grAddrLst, 1), "sbAddrLstEdit",
        {[](QDialog& dialog) { dialog.findChild<QPushButton*>("bbDel")->click(); }}, kYes, {fias}, {"0", "0"},
        nullptr}});
  // An address the editor stores joins the list under its new key. The editor opens on the first
  // region in use, which here has its address register.
  std::filesystem::create_directories(books_ / "КЛАДР");
  std::filesystem::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_50.mdb",
                             books_ / "КЛАДР/ФИАС_50.mdb");
  // The order matters: the first statement takes every region out of use, and the second then puts
  // back 50 alone, the one whose register was copied above.
  booksCon_->Execute(
      "Update dRegionsRF Set Used = 0, Id_Fias = Null; "
      "Update dRegionsRF Set Used = -1, Id_Fias = '1001', Updated = '2024-02-01' Where ID = '50'");
  // The list was emptied by the step before, so the first count is the new link alone. The second
  // counts links to the newest location, and "1", "1" shows that the link points at the address
  // just stored.
  Run(*form,
      "Select Count(*) From Местоположения_картаплан Union All Select Count(*) From Местоположения_картаплан Where "
      "Location_ID = (Select Max(ID) From Locations)",
      {}, {{"the editor's OK on a new address", {}, "sbAddrLstAdd", {Fill({})}, kYes, {}, {"1", "1"}, nullptr}});
  Close(form);
}

// The plan's attached files: the label beside the button counts the table's files as the window
// opens and as their list closes.
TEST_F(MapPlanListsTest, TheAttachedFilesLabelCountsTheFilesLeft) {
  Exec("Delete From План_границ_картаплан");
  Exec("Insert Into План_границ_картаплан (File_Name, File_Kind) Values ('план.pdf', 'PDF'), ('схема.pdf', 'PDF'), "
       "('акт.pdf', 'PDF')");
  auto form = OpenDocument(books_.Path());
  // Checked before any press, so this is the count made on opening; the steps below check the one
  // made when the list closes.
  EXPECT_EQ(form->findChild<QLabel*>("llPlanInfo")->text().toStdString(), "Документов: 3");
  const auto label = [](TfmKPDoc& f) { return f.findChild<QLabel*>("llPlanInfo")->text().toStdString(); };
  Run(*form, "Select File_Name From План_границ_картаплан Order By ID", label,
      {{"the list closed unchanged", {}, "sbPlan", {[](QDialog& dialog) { dialog.reject(); }}, kYes, {},
        {"план.pdf", "схема.pdf", "акт.pdf"}, "Документов: 3"},
       {"a file deleted in the list", {}, "sbPlan",
        {[](QDialog& dialog) {
          // The files are deleted as soon as the question is answered Yes. Rejecting the list
          // afterwards does not bring them back, so the label must fall from 3 to 2.
          dynamic_cast<parcels::TfmAppliedFiles&>(dialog).DeleteFiles();
          dialog.reject();
        }},
        kYes, {"Предупреждение: Вы действительно хотите удалить выбранные строки?"}, {"схема.pdf", "акт.pdf"}, "Документов: 2"}});
  Close(form);
}

TEST_F(MapPlanListsTest, PermittedUsesAreAddedChangedAndDeletedAfterTheQuestionButTheRootStays) {
  Exec("Delete From Utilizations_KP");
  Exec("Insert Into Utilizations_KP (ID, Kind, By_Doc) Values (7, 0, 'Основной')");
  Exec("Insert Into Utilizations_KP (ID, Kind, Parent_ID, By_Doc) Values (8, 2, 7, 'Его вспомогательный')");
  // Parent_ID 0 ties this use to no single main one, unlike use 8, whose parent is 7. Deleting use
  // 7 must therefore take 8 and leave this one.
  Exec("Insert Into Utilizations_KP (ID, Kind, Parent_ID, By_Doc) Values (9, 2, 0, 'Вспомогательный для всех')");
  const auto node = [](const char* text) {
    return [text](TfmKPDoc& form) {
      // The match ignores case and looks for the text anywhere in a node at any depth, so it must
      // fit exactly one. "Условный" does: the root's "условные" differs in its last letter.
      const QList<QTreeWidgetItem*> found = form.tvIsp->findItems(text, Qt::MatchContains | Qt::MatchRecursive);
      ASSERT_EQ(found.size(), 1) << text;
      form.tvIsp->setCurrentItem(found.front());
    };
  };
  const std::string question =
      "Предупреждение: Вы действительно хотите удалить выбранный вид использования и все его подвиды?";
  // Use 7 has no parent stored and shows an empty column, while use 9 shows its 0.
  const std::vector<std::string> initial = {"7|0||Основной", "8|2|7|Его вспомогательный",
                                            "9|2|0|Вспомогательный для всех"};
  auto form = OpenDocument(books_.Path());
  // The root is refused without a question, so its step expects no box even though the reply is
  // Yes. The added use gets key 10 and no parent, standing beside "Основной" and not under it,
  // which is why it outlives the delete of 7 and 8.
  Run(*form, "Select ID, Kind, Parent_ID, By_Doc From Utilizations_KP Order By ID",
      [](TfmKPDoc& f) { return f.tvIsp->currentItem()->text(0).toStdString(); },
      {
          {"the root of all uses cannot be deleted", node("[Все основные/условные]"), "tbIspDel", {}, kYes, {},
           initial, "[Все основные/условные]"},
          {"add beside the current use", node("Основной"), "tbIspAdd",
           {Fill({{"cbKind", "1"}, {"mmByDoc", "Условный"}})}, kYes, {},
           {"7|0||Основной", "8|2|7|Его вспомогательный", "9|2|0|Вспомогательный для всех", "10|1||Условный"},
           "(У) Условный / "},
          {"change the current use", node("Условный"), "tbIspEdit", {Fill({{"mmByDoc", "Условный новый"}})}, kYes, {},
           {"7|0||Основной", "8|2|7|Его вспомогательный", "9|2|0|Вспомогательный для всех", "10|1||Условный новый"},
           "(У) Условный новый / "},
          {"delete answered No", node("Основной"), "tbIspDel", {}, kNo, {question},
           {"7|0||Основной", "8|2|7|Его вспомогательный", "9|2|0|Вспомогательный для всех", "10|1||Условный новый"},
           nullptr},
          {"delete answered Yes takes the auxiliary uses", node("Основной"), "tbIspDel", {}, kYes, {question},
           {"9|2|0|Вспомогательный для всех", "10|1||Условный новый"}, "(У) Условный новый / "},
      });
  Close(form);
}

TEST_F(MapPlanListsTest, BuildingUsesStayOnTheEditedRowAndAreDeletedAfterTheQuestion) {
  Exec("Delete From Utilizations_KP_Oks");
  Exec("Insert Into Utilizations_KP_Oks (ID, Nn, Parent_ID, PermittedUse) Values (3, 0, 0, 'Жилой дом'), "
       "(4, 0, 0, 'Гараж')");
  const std::string question = "Предупреждение: Вы действительно хотите удалить выбранный вид использования?";
  auto form = OpenDocument(books_.Path());
  // An edit keeps the list on its row, an add moves to the new one, a refused delete stays put,
  // and a confirmed delete of the first row goes on to the next.
  Run(*form, "Select ID, PermittedUse From Utilizations_KP_Oks Order By ID",
      // The current use and the number of rows the grid shows.
      [](TfmKPDoc& f) {
        // The count shows that the grid itself was refreshed and not just its query: "Баня|3"
        // after the add, and 2 again after the delete.
        return f.qOksUses->FieldByName("PermittedUse").AsString() + "|" +
               std::to_string(f.grOksUses->model()->rowCount());
      },
      {
          {"change the second", Row(&TfmKPDoc::grOksUses, 2), "tbOksUsesEdit",
           {Fill({{"mmPermittedUse", "Гараж на два места"}})}, kYes, {}, {"3|Жилой дом", "4|Гараж на два места"},
           "Гараж на два места|2"},
          {"add", Row(&TfmKPDoc::grOksUses, 1), "tbOksUsesAdd", {Fill({{"mmPermittedUse", "Баня"}})}, kYes, {},
           {"3|Жилой дом", "4|Гараж на два места", "5|Баня"}, "Баня|3"},
          {"delete answered No", Row(&TfmKPDoc::grOksUses, 1), "tbOksUsesDel", {}, kNo, {question},
           {"3|Жилой дом", "4|Гараж на два места", "5|Баня"}, "Жилой дом|3"},
          {"delete answered Yes", Row(&TfmKPDoc::grOksUses, 1), "tbOksUsesDel", {}, kYes, {question},
           {"4|Гараж на два места", "5|Баня"}, "Гараж на два места|2"},
      });
  Close(form);
}

TEST_F(MapPlanListsTest, TheTitlesPicksFillTheirOwnColumns) {
  auto form = OpenDocument(books_.Path());
  // The title table holds a single row, so each step expects one joined string, however many
  // literals it is written in.
  const auto title = [](const char* columns) { return std::string("Select ") + columns + " From Титульный_картаплан"; };
  // The window's boxes show what the pick stored.
  const auto shown = [](std::vector<const char*> boxes) {
    // The names are copied into the function, since it is called from Run after shown has
    // returned.
    return [boxes](TfmKPDoc& f) {
      std::string texts;
      for (const char* box : boxes) texts += (texts.empty() ? "" : "|") + f.findChild<QLineEdit*>(box)->text().toStdString();
      return texts;
    };
  };
  // The query covers all eight columns the pick fills, while the boxes read back are just the name
  // and the ОГРН.
  Run(*form,
      title("Орг_Наименование, Орг_ОГРН, Орг_Телефон, Орг_Адрес, Орг_ОЛ_Фамилия, Орг_ОЛ_Имя, Орг_ОЛ_Отчество, "
            "Орг_ОЛ_Должность"),
      shown({"edOrgName", "edOrgOgrn"}),
      {{"the contractor", {}, "sbContOrgSpr", {PickBookRow("Организация", "Книжная палата")}, kYes, {},
        {"Книжная палата|1022600000009|+7 (865) 000-00-01|г. Ставрополь, ул. Книжная, 1|Палатов|Пётр|Павлович|"
         "Председатель"},
        "Книжная палата|1022600000009"}});
  Run(*form,
      title("КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Номер, КИ_Телефон, КИ_Адрес, КИ_EMail, КИ_ИНН, КИ_СРО, "
            "КИ_Организация"),
      shown({"edCadFam", "edCadIm"}),
      {{"the cadastral engineer", {}, "bbCadSpr", {PickBookRow("КИ_Фамилия", "Инженеров")}, kYes, {},
        {"Инженеров|Игорь|Ильич|26-11-001|+7 (865) 000-00-02|г. Ставрополь, ул. Межевая, 2|ki@example.ru|"
         "260000000026|СРО КИ|Кадастровое бюро"},
        "Инженеров|Игорь"}});
  // The authority is read before the pick, so the first step proves that choosing a keeper leaves
  // it alone. The string must outlive Run, because the step holds a pointer into it.
  const std::string keeper = "Книжная палата|" + Value("Select Орган_власти From Титульный_картаплан");
  Run(*form, title("Хранение_Организация, Орган_власти"), shown({"edStoreOrg", "edZoneAuthority"}),
      {{"the keeper", {}, "sbStoreSpr", {PickBookRow("Организация", "Книжная палата")}, kYes, {},
        {keeper}, keeper.c_str()},
       {"the authority", {}, "sbZoneAuthoritySpr", {PickBookRow("Организация", "Книжная палата")}, kYes, {},
        {"Книжная палата|Книжная палата"}, "Книжная палата|Книжная палата"}});
  Close(form);
}

}  // namespace
}  // namespace zemdesk::land_management
