/*
 * Drives the upload window against real stores in a temporary folder, then checks its row
 * colouring, elapsed time text and program folder functions without a window. The fixture replaces
 * the message box and both file dialogs with lambdas: answers come from its fields and messages
 * collect in one list. A test therefore sets the chosen database or files first, starts the
 * window, calls a handler or triggers an action, and then reads the grid, the log, the buttons and
 * the boxes. The stores live on disk, so later steps of one test can depend on what earlier steps
 * left there.
 */
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "loader/elapsed_time.h"
#include "loader/readers.h"
#include "loader/upload_form.h"
#include "loader/xml_files.h"
#include "platform/firebird/firebird.h"
#include "platform/text/datetime.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/temp_folder.h"

namespace {

using regfeed::TfmUpload;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
// Only the beginning of the refusal; it is compared as a prefix, so the text after it may vary.
const char* const kRefusal = "Необходимо выбрать один из файлов данных:";

struct TBox {
  std::string text, caption;
};

// A main window over a store in a temporary folder, its boxes and dialogs answered here.
class TUploadFormTest : public ::testing::Test {
 protected:
  // Qt needs an application object before the first widget is constructed, so this has to precede
  // every MakeForm call.
  TUploadFormTest() { zemdesk::ui::EnsureApplication(); }

  // The lambdas capture the fixture, so a form must not outlive it. They read the answer fields at
  // the time of the call, which lets a test change an answer between two clicks on the same
  // window.
  std::unique_ptr<TfmUpload> MakeForm(std::optional<std::string> argument) {
    auto form = std::make_unique<TfmUpload>(ZEMDESK_PROGRAM_DIR "/", std::move(argument));
    form->ShowMessage = [this](const std::string& text, const std::string& caption) {
      boxes.push_back({text, caption});
    };
    form->ChooseDatabase = [this] {
      ++databaseDialogs;
      return chosenDatabase;
    };
    form->ChooseXmlFiles = [this] { return chosenFiles; };
    return form;
  }

  // Shows the window and runs the start timer's one tick.
  std::unique_ptr<TfmUpload> Start(std::optional<std::string> argument) {
    auto form = MakeForm(std::move(argument));
    form->show();
    EXPECT_TRUE(form->tmr().isActive());
    EXPECT_EQ(form->tmr().interval(), 10);
    // Called directly, so the start, with its dialog and any box, is over when Start returns. The
    // handler has to stop the timer, or a later turn of the event loop would run the start again.
    form->tmrTimer();
    EXPECT_FALSE(form->tmr().isActive());
    return form;
  }

  // The rows are read top to bottom. QTableWidget::item returns null for a cell without an item,
  // so each row must have one in the asked column.
  static std::vector<std::string> Column(const TfmUpload& form, int column) {
    auto& grid = const_cast<TfmUpload&>(form).grXml();
    std::vector<std::string> cells;
    for (int r = 0; r < grid.rowCount(); ++r) cells.push_back(grid.item(r, column)->text().toStdString());
    return cells;
  }

  // Forms are locals of the test bodies and go before this member does. The tests append names
  // straight to folder.Path(), which relies on it ending in a separator.
  zdtest::TTempFolder folder;
  std::vector<TBox> boxes;
  int databaseDialogs = 0;
  // nullopt stands for a cancelled dialog; for the file dialog the same is an empty list.
  std::optional<std::string> chosenDatabase;
  std::vector<std::string> chosenFiles;
};

TEST_F(TUploadFormTest, CommandLineChoosesTheDatabase) {
  // An earlier store with one loaded file, for the start on "EGRN.fdb".
  {
    // The block ends this connection before the cases open the same store.
    regfeed::TdmFib earlier(ZEMDESK_PROGRAM_DIR "/");
    earlier.dbPath = folder.Path();
    // Connecting by the project's name puts the store in EGRN.fdb of the same folder, the name the
    // first case opens.
    earlier.dbName = "Проект.mdb";
    ASSERT_TRUE(earlier.Connect());
    regfeed::TPrepareData data;
    data.Cadastral = "36:04:0103072";
    regfeed::AppendXmlFile(earlier, "/old/plan.xml", 2, data);
    // State -1 marks the file as loaded. The list holds just the row appended above, so front() is
    // that row.
    regfeed::SetXmlFileState(earlier, regfeed::ReadXmlFiles(earlier).front().ID, -1);
  }
  // Without an argument the dialog is asked once and the database button stays enabled; with one,
  // neither happens. A nullopt dialogAnswer matters only when there is no argument.
  struct TCase {
    std::optional<std::string> argument;
    std::optional<std::string> dialogAnswer;
    bool opened;
    bool databaseButton;
    int rows;
    bool refused;
  };
  const std::string db = folder.Path();
  // The name is matched with its letter case: "EGRN.fdb" opens, "egrn.fdb" is refused with a box.
  // The last row, a cancelled dialog, opens nothing either but shows no box, so refused is not
  // simply the opposite of opened.
  const TCase cases[] = {
      {db + "EGRN.fdb", std::nullopt, true, false, 1, false},
      {folder.Path() + "sub/Проект.mdb", std::nullopt, true, false, 0, false},
      {folder.Path() + "sub/Квадра.mdb", std::nullopt, true, false, 0, false},
      {db + "egrn.fdb", std::nullopt, false, false, 0, true},
      {db + "Другое.mdb", std::nullopt, false, false, 0, true},
      {std::nullopt, db + "EGRN.fdb", true, true, 1, false},
      {std::nullopt, std::nullopt, false, true, 0, false},
  };
  // The folder is left empty, so the stores opened there list no files, unlike the one prepared
  // above.
  std::filesystem::create_directories(folder.Path() + "sub");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.argument.value_or("(dialog) " + c.dialogAnswer.value_or("cancelled")));
    boxes.clear();
    databaseDialogs = 0;
    chosenDatabase = c.dialogAnswer;
    auto form = Start(c.argument);
    EXPECT_EQ(form->windowTitle().toStdString(), "Загрузка КВ/КПТ");
    EXPECT_EQ(databaseDialogs, c.argument ? 0 : 1);
    EXPECT_EQ(form->dm().Connection().IsOpen(), c.opened);
    EXPECT_EQ(form->tbDatabase().isEnabled(), c.databaseButton);
    // Adding needs only an open store, while deleting and uploading also need a row in the list.
    EXPECT_EQ(form->tbAdd().isEnabled(), c.opened);
    EXPECT_EQ(form->tbDelete().isEnabled(), c.rows > 0);
    EXPECT_EQ(form->tbUpload().isEnabled(), c.rows > 0);
    EXPECT_EQ(form->grXml().rowCount(), c.rows);
    if (c.refused) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, "Информация");
      // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
      EXPECT_EQ(boxes[0].text.rfind(kRefusal, 0), 0u) << boxes[0].text;
    } else {
      // The streamed front() is evaluated only when the check fails, and then the list has an
      // element.
      EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    }
    // A refused name and a cancelled dialog leave the same single log line; only the box tells
    // them apart.
    const std::vector<std::string> expectedLog = {
        c.opened ? "Соединение с базой данных \"" + form->dm().Connection().Path() + "\""
                 : "Проект или база данных не выбран. "};
    EXPECT_EQ(form->Log(), expectedLog);
    EXPECT_EQ(form->mmLog().toPlainText().toStdString(), expectedLog.front());
    if (c.rows == 1) {
      // A file loaded before keeps the grid's own colour.
      EXPECT_EQ(Column(*form, 2), std::vector<std::string>{"36:04:0103072"});
      EXPECT_EQ(Column(*form, 5), std::vector<std::string>{"-1"});
      // An item with no colour set returns an invalid QVariant here, whereas foreground().color()
      // would return a colour in either case.
      EXPECT_EQ(form->grXml().item(0, 0)->data(Qt::ForegroundRole), QVariant());
    }
  }
}

TEST_F(TUploadFormTest, AddedFilesAreListedQueuedAndLoaded) {
  auto form = Start(folder.Path() + "Проект.mdb");
  const std::string unknown = folder / "other.xml";
  zdtest::WriteAll(unknown, "<?xml version=\"1.0\"?><Other/>");
  // The unrecognised file comes first, so the checks below also show that the rows keep the order
  // of choosing.
  chosenFiles = {unknown, kPlan};
  form->tbAddClick();
  ASSERT_TRUE(boxes.empty()) << boxes.front().text;

  EXPECT_EQ(Column(*form, 1), (std::vector<std::string>{"неизв.", "КПТ 10"}));
  EXPECT_EQ(Column(*form, 2), (std::vector<std::string>{"", "36:04:0103072"}));
  EXPECT_EQ(Column(*form, 3), (std::vector<std::string>{"other.xml", "kitangelov_kpt10_5.xml"}));
  // The unrecognised file gets state 0 and the maroon font, the plan state 2 and the green one.
  EXPECT_EQ(Column(*form, 5), (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ(form->grXml().item(0, 3)->foreground().color(), QColor(128, 0, 0));
  EXPECT_EQ(form->grXml().item(1, 3)->foreground().color(), QColor(0, 128, 0));
  EXPECT_EQ(form->grXml().currentRow(), 1) << "the last chosen file is current";
  EXPECT_TRUE(form->tbDelete().isEnabled());
  EXPECT_TRUE(form->tbUpload().isEnabled());
  const auto& rows = form->Rows();
  EXPECT_EQ(rows[0].CurrentUpdate, std::nullopt);
  ASSERT_TRUE(rows[1].CurrentUpdate.has_value());
  EXPECT_EQ(rows[1].DocDate, rows[1].CurrentUpdate);
  EXPECT_GT(rows[1].RowCount, 0);
  EXPECT_EQ(rows[1].XmlFile, kPlan);

  ASSERT_EQ(form->Log().size(), 4u);
  EXPECT_EQ(form->Log()[1], "\r\nДобавление xml-файлов...");
  EXPECT_EQ(form->Log()[2], "Добавлено 2 файла.");
  EXPECT_EQ(form->Log()[3].rfind("Время работы: ", 0), 0u);
  // The maximum is the number of chosen files, and the bar goes back to 0 when the work ends.
  EXPECT_EQ(form->pbar().maximum(), 2);
  EXPECT_EQ(form->pbar().value(), 0);
  EXPECT_NE(form->mmLog().toPlainText().toStdString().find("Добавлено 2 файла."), std::string::npos);

  std::filesystem::create_directories(ZEMDESK_BINARY_DIR "/pictures");
  EXPECT_TRUE(zemdesk::ui::SaveFormPicture(*form, ZEMDESK_BINARY_DIR "/pictures/regfeed_main_window.png"));

  // The plan's load pass reports through the window's callbacks.
  regfeed::TPrepareData data;
  regfeed::PrepareXmlFile(2, kPlan, form->dm(), data);
  // The load call below takes no path argument, so the path travels in data.
  data.XmlFile = kPlan;
  ASSERT_EQ(regfeed::LoadXmlFile(2, data, form->dm(), form->InitProgress(), form->UpdateProgress()), 2);
  EXPECT_EQ(form->Log().back().rfind("Время работы: ", 0), 0u);
  EXPECT_EQ(form->pbar().value(), 0);
  // Marked as loaded, so that the 2 expected after the next adding can only come from queueing the
  // row again.
  regfeed::SetXmlFileState(form->dm(), rows[1].ID, -1);

  // Adding it again only queues it once more; the closing line counts it.
  chosenFiles = {kPlan};
  form->tbAddClick();
  EXPECT_EQ(Column(*form, 5), (std::vector<std::string>{"0", "2"}));
  // The elapsed time closes the log, so the count is the last line but one.
  EXPECT_EQ(form->Log()[form->Log().size() - 2], "Добавлен 1 файл.");

  // Deleting takes the current row off the list at once.
  form->grXml().setCurrentCell(0, 0);
  form->tbDeleteClick();
  EXPECT_EQ(Column(*form, 3), std::vector<std::string>{"kitangelov_kpt10_5.xml"});
  // No row is selected before this click: the removal above must leave the remaining row current
  // for it to be deleted.
  form->tbDeleteClick();
  EXPECT_EQ(form->grXml().rowCount(), 0);
  EXPECT_FALSE(form->tbDelete().isEnabled());
  EXPECT_FALSE(form->tbUpload().isEnabled());
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// A file the adding refuses is named in the adding's one box; the files after it are added.
TEST_F(TUploadFormTest, AFileThatFailsIsNamedAndTheOthersAreAdded) {
  auto form = Start(folder.Path() + "Проект.mdb");
  const std::string broken = folder / "broken.xml";
  const std::string plan = zdtest::ReadAll(kPlan);
  // Half of the plan keeps the beginning by which its type is detected, as the assertion below
  // confirms, so the failure comes from reading the contents and not from an unknown type.
  zdtest::WriteAll(broken, plan.substr(0, plan.size() / 2));
  ASSERT_EQ(regfeed::DetectXmlType(broken), 2);
  std::filesystem::create_directory(folder / "участок²");
  const std::string foreign = folder / "участок²/plan.xml";
  // The bytes are those of the good plan, so only the folder's name can be the reason for the
  // refusal.
  std::filesystem::copy_file(kPlan, foreign);
  // The good file stands between the two bad ones, which shows that adding goes on after a
  // failure.
  chosenFiles = {broken, kPlan, foreign};
  form->tbAddClick();
  EXPECT_EQ(Column(*form, 3), std::vector<std::string>{"kitangelov_kpt10_5.xml"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  const std::string text = boxes[0].text;
  EXPECT_EQ(text.rfind("Файл \"broken.xml\" не добавлен. ", 0), 0u) << text;
  EXPECT_NE(text.find("\nФайл \"plan.xml\" не добавлен: в пути к нему есть знаки"), std::string::npos) << text;
  EXPECT_EQ(form->Log()[form->Log().size() - 2], "Добавлен 1 файл, не добавлено 2.");
  chosenFiles.clear();
  form->tbAddClick();  // a cancelled dialog changes nothing
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(TUploadFormTest, DatabaseButtonSwitchesToTheNewlyChosenStore) {
  chosenDatabase = folder.Path() + "Проект.mdb";
  auto form = Start(std::nullopt);
  chosenFiles = {kPlan};
  form->tbAddClick();
  ASSERT_EQ(form->grXml().rowCount(), 1);
  int uploads = 0;
  // Counts the calls in place of a real upload, so only the wiring of the button is tested.
  form->Upload = [&uploads] { ++uploads; };
  form->tbUpload().trigger();
  EXPECT_EQ(uploads, 1);

  std::filesystem::create_directories(folder.Path() + "other");
  chosenDatabase = folder.Path() + "other/Проект.mdb";
  form->tbDatabase().trigger();
  EXPECT_EQ(databaseDialogs, 2) << "a successful choice is asked again";
  // The dialog returned the project's file, but the connection is to EGRN.fdb beside it.
  EXPECT_EQ(form->dm().Connection().Path(), folder.Path() + "other/EGRN.fdb");
  EXPECT_EQ(form->grXml().rowCount(), 0);
  EXPECT_FALSE(form->tbUpload().isEnabled());
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

TEST_F(TUploadFormTest, AnUploadErrorIsShownAndTheLogKeepsItsLines) {
  auto form = Start(folder.Path() + "Проект.mdb");
  form->Upload = [&form] {
    form->dm().WriteLog("Запись документов в проект...");
    throw std::runtime_error("no such table");
  };
  // The list is empty, so the handler is called directly and not through the disabled button.
  // Returning normally shows that the exception stopped inside it.
  form->tbUploadClick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  EXPECT_EQ(boxes[0].text, "no such table");
  EXPECT_NE(form->mmLog().toPlainText().toStdString().find("Запись документов в проект..."), std::string::npos);
}

// Adding and loading files let the window's messages through; a click that comes meanwhile
// starts nothing over the store the work holds (the load writes it from a thread of its own),
// and the toolbar is usable again once the work is done, also after a failure.
TEST_F(TUploadFormTest, TheToolbarIsShutWhileFilesAreAddedOrLoaded) {
  auto form = Start(folder.Path() + "Проект.mdb");
  int chosen = 0, uploads = 0;
  // Replaces the fixture's dialog with one that counts, so a second adding started by a stray
  // click would show.
  form->ChooseXmlFiles = [&] {
    ++chosen;
    return chosenFiles;
  };
  const auto clickEverything = [&] {
    // A zero timer fires when events are next processed, which happens inside the handler called
    // afterwards, so the clicks land in the middle of its work. The form is the context object, so
    // the call is dropped if the window goes first.
    QTimer::singleShot(0, form.get(), [&] {
      EXPECT_FALSE(form->findChild<QToolBar*>("tb")->isEnabled());
      // trigger() acts on the action itself and not through the toolbar, so a disabled toolbar
      // does not by itself keep these calls from the handlers.
      for (QAction* button : {&form->tbDatabase(), &form->tbAdd(), &form->tbDelete(), &form->tbUpload()}) {
        button->trigger();
      }
    });
  };
  chosenFiles = {kPlan};
  clickEverything();
  form->tbAddClick();
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(form->grXml().rowCount(), 1);
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a failing upload" : "an upload");
    form->Upload = [&] {
      ++uploads;
      // Reporting progress lets the queued clicks in while the upload is still running, and before
      // the throw in the second pass.
      form->UpdateProgress()("", false, 1);
      if (fails) throw std::runtime_error("no such table");
    };
    clickEverything();
    form->tbUploadClick();
    // The counter is shared by both passes, so one call each gives 1 and then 2; a queued click
    // that started an upload would raise it further.
    EXPECT_EQ(uploads, fails ? 2 : 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(databaseDialogs, 0);
    EXPECT_EQ(form->grXml().rowCount(), 1);
    EXPECT_TRUE(form->findChild<QToolBar*>("tb")->isEnabled());
  }
  form->tbAdd().trigger();
  EXPECT_EQ(chosen, 2);
}

// A store whose list cannot be read, a damaged store chosen again and a list that vanished under
// the window: each handler shows its error and leaves the window usable, with nothing offered
// that needs the missing list.
TEST_F(TUploadFormTest, HandlersShowTheirErrorsAndKeepTheWindowUsable) {
  // The database button is left out, because its state depends on whether the window was started
  // with an argument.
  const auto expectNothingOffered = [](TfmUpload& form) {
    EXPECT_EQ(form.grXml().rowCount(), 0);
    EXPECT_FALSE(form.tbAdd().isEnabled());
    EXPECT_FALSE(form.tbDelete().isEnabled());
    EXPECT_FALSE(form.tbUpload().isEnabled());
  };
  // Works through a connection of its own. The drop has to be committed, or it would be rolled
  // back and the list would still be there.
  const auto dropList = [](const std::string& store) {
    zemdesk::firebird::TFbDatabase database;
    database.Open(store);
    zemdesk::firebird::TFbQuery(database, "drop table XMLFILES").ExecSQL();
    database.Commit();
  };
  {
    SCOPED_TRACE("a store without its list");
    std::filesystem::create_directories(folder.Path() + "nolist");
    std::filesystem::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", folder.Path() + "nolist/EGRN.fdb");
    dropList(folder.Path() + "nolist/EGRN.fdb");
    boxes.clear();
    auto form = Start(folder.Path() + "nolist/EGRN.fdb");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    expectNothingOffered(*form);
  }
  {
    SCOPED_TRACE("a damaged store chosen after a good one");
    chosenDatabase = folder.Path() + "Проект.mdb";
    auto form = Start(std::nullopt);
    chosenFiles = {kPlan};
    form->tbAddClick();
    ASSERT_EQ(form->grXml().rowCount(), 1);
    std::filesystem::create_directories(folder.Path() + "damaged");
    // The name is one the window accepts, so the failure comes from opening the contents.
    zdtest::WriteAll(folder.Path() + "damaged/EGRN.fdb", "not a database");
    chosenDatabase = folder.Path() + "damaged/EGRN.fdb";
    boxes.clear();
    form->tbDatabase().trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    expectNothingOffered(*form);
    // Delete is tried through its action and then by a direct call to the handler; with no list
    // neither may add a box.
    form->tbDelete().trigger();
    form->tbDeleteClick();
    EXPECT_EQ(boxes.size(), 1u);
    // The database button still answers: it retries the same store and says so again.
    form->tbDatabase().trigger();
    EXPECT_EQ(boxes.size(), 2u);
    expectNothingOffered(*form);
  }
  {
    SCOPED_TRACE("a list gone under the window");
    // This store, with its one row, was made by the preceding block, so the two blocks cannot be
    // swapped or run apart.
    auto form = Start(folder.Path() + "EGRN.fdb");
    ASSERT_EQ(form->grXml().rowCount(), 1);
    // The window's connection is closed while the table is dropped and then opened again, so the
    // grid still shows a row whose list no longer exists.
    form->dm().Connection().Close();
    dropList(folder.Path() + "EGRN.fdb");
    form->dm().Connection().Open(folder.Path() + "EGRN.fdb");
    boxes.clear();
    form->tbDelete().trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    expectNothingOffered(*form);
  }
}

// Matching ignores case in Cyrillic as well as Latin letters. A path that is not listed returns
// false and adds no row, and a matched row keeps the spelling it was added with.
TEST_F(TUploadFormTest, RequeueIgnoresLetterCaseOfThePath) {
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder.Path();
  store.dbName = "Проект.mdb";
  ASSERT_TRUE(store.Connect());
  regfeed::AppendXmlFile(store, "/data/Квартал.xml", 2, {});
  EXPECT_FALSE(regfeed::RequeueXmlFile(store, "/data/Другой.xml", 4));
  EXPECT_TRUE(regfeed::RequeueXmlFile(store, "/DATA/КВАРТАЛ.XML", 4));
  const auto rows = regfeed::ReadXmlFiles(store);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].State, 4);
  EXPECT_EQ(rows[0].XmlType, 2) << "only the state changes";
  EXPECT_EQ(rows[0].XmlName, "Квартал.xml");
}

// Dates are day numbers, and the current moment is passed as half a day past today to show that
// whole days count. A date 61 days ahead is only 60.5 days from that moment, yet it is expected to
// be aging, not fresh.
TEST(TUploadFormColours, FontByStateAndBackgroundByAge) {
  const double today = 46000;
  const QColor green(0, 128, 0), maroon(128, 0, 0);
  const QColor fresh(245, 255, 245), aging(255, 255, 245), old(255, 245, 245);
  struct TCase {
    std::int16_t state;
    std::optional<double> date;
    // nullopt means that no colour is given, so the grid's own stays.
    std::optional<QColor> font, background;
  };
  // The rows sit on the limits: 60 days is fresh, 61 and 364 are aging, 365 is old. States 1, 2
  // and 6 give green, 0 maroon and -1 no font colour; a row without a date gets no background.
  const TCase cases[] = {
      {2, today - 60, green, fresh},      {6, today - 61, green, aging}, {0, today - 364, maroon, aging},
      {-1, today - 365, std::nullopt, old}, {-1, today + 61, std::nullopt, aging}, {1, today + 0.9, green, fresh},
      {0, std::nullopt, maroon, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + (c.date ? std::to_string(*c.date - today) : "no date"));
    const auto colours = regfeed::RowColours(c.state, c.date, today + 0.5);
    EXPECT_EQ(colours.font, c.font);
    EXPECT_EQ(colours.background, c.background);
  }
}

TEST(TUploadFormTime, ElapsedTimeChoosesItsUnit) {
  // Each limit still belongs to the smaller unit: 60 stays in seconds and 3600 in minutes. Beyond
  // it the value is divided and rounded to two decimals: 61 / 60 gives 1,02 and 3636 / 3600 gives
  // 1,01.
  const std::pair<double, const char*> cases[] = {{12.5, "12,50с"},     {60, "60,00с"},     {61, "1,02мин"},
                                                  {3600, "60,00мин"},   {3636, "1,01ч"},    {0, "0,00с"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(regfeed::ElapsedTimeText(seconds, ','), text) << seconds;
  EXPECT_EQ(regfeed::ElapsedTimeText(12.5, '.'), "12.50с");
}

// Both the executable's name and its folder are dropped, and the result keeps a trailing slash,
// the form in which the tests above pass the program folder.
TEST(TUploadFormStart, ProgramFolderIsTheParentOfTheExecutablesFolder) {
  EXPECT_EQ(regfeed::ProgramFolder("/opt/zem/regfeed/regfeed"), "/opt/zem/");
}

}  // namespace
