// The drawing-sheet window and its two dialogs, driven through the exports with the embedded GIS
// as the automation object: what they write into the sheet tables, the list they show, the
// texts they return.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "platform/text/codepage.h"
#include "engine/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/db/db.h"
#include "reference/spr_window.h"
#include "reports/paper_settings.h"
#include "reports/papers_window.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace {

using namespace zemdesk;
using zemdesk::reports::PapersWindow;
using Texts = std::vector<std::string>;

// The trailing slash is part of the value: the window must keep this exact string as its AppPath,
// and a later test compares the two.
const std::string kProgram = std::string(ZEMDESK_PROGRAM_DIR) + "/";
// A flat metre system, so frame corners read directly as metres: a sheet 18 cm wide at 5 metres
// per centimetre is 90 units wide.
const char* const kLocal = "CoordSys NonEarth Units \"m\" Bounds (0, 0) (10000, 10000)";

// One row of a sheet table together with the bounds of its rectangle. The scale is in metres of
// ground per centimetre of paper, so 5 means 1:500 and 0 means no scale was given. Rows are built
// by position, both in Frames() and in the expected tables, so the field order matters.
struct TFrame {
  int number;
  std::string parcel;
  double scale, minX, minY, maxX, maxY;
};

// Each test gets its own engine, builds tables in it with statements, opens the window on them and
// then compares the table rows, the list and the export results. Dialogs and message boxes are
// answered by the two helpers, so an answer has to be queued before the click or call that opens
// the dialog.
class PapersTest : public ::testing::Test {
 protected:
  // The window was given a pointer to the automation object, so it is closed here, before the
  // fixture's members are destroyed. Some tests have closed it already, so closing twice has to
  // work.
  void TearDown() override { ClosePapers(); }

  void Do(const std::string& s) { engine.Do(s); }
  std::string Eval(const std::string& e) { return engine.Eval(e); }

  // The table needs a map of its own, since frames are stored as map objects beside the number,
  // parcel and scale columns.
  void MakeSheetTable(const std::string& name) {
    Do("Create Table " + name + " (Номер_листа SmallInt, ID_участка Char(40), Масштаб Float)");
    Do("Create Map For " + name + " " + kLocal);
  }
  // A frame written as the scripts' own tables hold them.
  void AddFrame(const std::string& table, int number, double scale, double minX, double minY, double maxX,
                double maxY, const std::string& parcel = "") {
    // The variable is declared and released within one call, so the next AddFrame can declare the
    // same name again.
    Do("Dim f As Object");
    Do("Create Rect Into Variable f (" + std::to_string(minX) + "," + std::to_string(minY) + ") (" +
       std::to_string(maxX) + "," + std::to_string(maxY) + ")");
    // The row takes its object from the variable f. Number, scale and bounds are written
    // independently, so a test can store a frame whose size doesn't fit its scale, or one with
    // scale 0.
    Do("Insert Into " + table + " (Номер_листа, ID_участка, Масштаб, obj) Values (" + std::to_string(number) +
       ", \"" + parcel + "\", " + std::to_string(scale) + ", f)");
    Do("Undim f");
  }
  // One parcel ЗУ1 (100 x 60 m), its corner points and its boundary links.
  void MakeParcels() {
    Do("Create Table Участки (ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), "
       "Статус_участка Char(10), Тип_контура Char(10), Номер_контура SmallInt, Система_координат Char(20), "
       "Mt Decimal(6,2), Формула_погрешности Char(100), Вид_права Char(40), Площадь_декл Decimal(12,2))");
    Do(std::string("Create Map For Участки ") + kLocal);
    Do("Create Table Участки_точки (ID_участка Char(20), Номер_точки Char(10))");
    Do(std::string("Create Map For Участки_точки ") + kLocal);
    Do("Create Table Участки_связи (ID_участка Char(20))");
    Do(std::string("Create Map For Участки_связи ") + kLocal);
    // ЗУ1 spans x 1000..1100 and y 1000..1060. The grid numbers worked out in the Create tests
    // depend on these bounds.
    AddParcel("1", "ЗУ1", 1000, 1000, 1100, 1060);
  }
  // A rectangular parcel with its four corner points and its boundary as one link.
  void AddParcel(const std::string& id, const std::string& number, int x0, int y0, int x1, int y1) {
    // Corners run around the rectangle from the lower left: (x0,y0), (x1,y0), (x1,y1), (x0,y1).
    // The region and the boundary line both rely on this order to avoid crossing themselves.
    const std::string c[] = {"(" + std::to_string(x0) + "," + std::to_string(y0) + ")",
                             "(" + std::to_string(x1) + "," + std::to_string(y0) + ")",
                             "(" + std::to_string(x1) + "," + std::to_string(y1) + ")",
                             "(" + std::to_string(x0) + "," + std::to_string(y1) + ")"};
    Do("Dim p As Object");
    Do("Create Region Into Variable p 1 4 " + c[0] + " " + c[1] + " " + c[2] + " " + c[3]);
    // Type, statuses, accuracy and declared area are the same for each parcel; the 6000 fits the
    // 100 x 60 m of ЗУ1 and is not recalculated for other sizes.
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Mt, Площадь_декл, obj) Values (\"" + id + "\", \"50:01:0001\", \"" + number +
       "\", \"ЗУ\", \"образ\", \"образ\", 1, 0.1, 6000, p)");
    // The variable p is reused: its region is already stored in the parcel row, so each corner
    // point can replace it.
    for (const std::string& corner : c) {
      Do("Create Point Into Variable p " + corner);
      Do("Insert Into Участки_точки (ID_участка, obj) Values (\"" + id + "\", p)");
    }
    // A polyline doesn't close itself as a region does, so the first corner is given again as the
    // fifth node. Without it the left side of the parcel would have no boundary.
    Do("Create Pline Into Variable p 5 " + c[0] + " " + c[1] + " " + c[2] + " " + c[3] + " " + c[0]);
    Do("Insert Into Участки_связи (ID_участка, obj) Values (\"" + id + "\", p)");
    Do("Undim p");
  }

  void Show() { ShowPapers(&automation, 0, kProgram.c_str(), 100); }
  reports::TfmPapers& Window() {
    // A fatal ASSERT can't be used in a function that returns a reference, so a missing window is
    // reported by EXPECT.
    EXPECT_NE(PapersWindow(), nullptr);
    return *PapersWindow();
  }
  QToolButton& Button(const char* name) { return *Window().findChild<QToolButton*>(name); }
  Texts Items() {
    Texts items;
    const auto* list = Window().findChild<QListWidget*>("lbPapers");
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }
  // The order of selectedItems() is not defined by Qt, so the texts are sorted to make the
  // comparison stable.
  Texts SelectedItems() {
    Texts items;
    for (const QListWidgetItem* i : Window().findChild<QListWidget*>("lbPapers")->selectedItems()) {
      items.push_back(i->text().toStdString());
    }
    std::sort(items.begin(), items.end());
    return items;
  }
  // Replaces the selection instead of adding to it; an empty list therefore leaves nothing
  // selected. Rows are positions in the list, which is ordered by frame number and may differ from
  // the table's order. The window reacts to these changes by selecting the matching frames in the
  // GIS.
  void SelectItems(std::initializer_list<int> rows) {
    auto* list = Window().findChild<QListWidget*>("lbPapers");
    list->clearSelection();
    for (int r : rows) list->item(r)->setSelected(true);
  }

  // Walks the table with its cursor and returns the frames in table order, not in the order of the
  // list. Deleted rows are passed over, which lets tests count what is left. It moves the table's
  // current row, so code that needs a particular row must fetch it again afterwards.
  std::vector<TFrame> Frames(const std::string& table) {
    std::vector<TFrame> frames;
    Do("Fetch First From " + table);
    while (Eval("EOT(" + table + ")") != "T") {
      // Values come back from the engine as text, so the corners carry the rounding of that text;
      // ExpectFrame allows for it.
      auto num = [&](const std::string& e) { return std::stod(Eval(e)); };
      frames.push_back({std::stoi(Eval(table + ".Номер_листа")), Eval(table + ".ID_участка"),
                        num(table + ".Масштаб"), num("ObjectGeography(" + table + ".obj, 1)"),
                        num("ObjectGeography(" + table + ".obj, 2)"), num("ObjectGeography(" + table + ".obj, 3)"),
                        num("ObjectGeography(" + table + ".obj, 4)")});
      Do("Fetch Next From " + table);
    }
    return frames;
  }
  // The export returns the changed table's name in the ANSI code page, while the tests hold UTF-8.
  // The call is not a plain read: when the window is inactive it also refreshes the list and
  // forgets the change, so a second call gives an empty text.
  static std::string Changed() { return text::AnsiToUtf8(UpdatePapers()); }

  // The automation object holds on to the engine, so the engine is declared first and destroyed
  // last of the two.
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  // Message boxes are answered Yes, which is what lets the deletion test get past its question.
  // The texts are kept for checking.
  zdtest::TMessageBoxRecorder boxes{ui::TModalResult::mrYes};
  zdtest::TDialogAnswers answers;
};

// The scale combo is editable: any denominator may be typed.
void TypeScale(QDialog& d, const char* denominator) {
  d.findChild<QComboBox*>("cbScale")->setEditText(denominator);
}

// Sets the controls (the scale typed into its combo) and presses OK or Cancel.
ui::TDialogAnswer Fill(std::vector<std::pair<std::string, std::string>> values, bool ok) {
  return [values, ok](QDialog& d) {
    for (const auto& [name, value] : values) {
      if (name == "cbScale") {
        TypeScale(d, value.c_str());
      } else {
        ui::SetControlValue(d, name, value);
      }
    }
    ui::PressButton(d, ok);
  };
}

// Corners are compared within a micrometre because they are parsed from text; the scale must match
// to double precision.
void ExpectFrame(const TFrame& f, int number, const std::string& parcel, double scale, double minX, double minY,
                 double maxX, double maxY) {
  EXPECT_EQ(f.number, number);
  EXPECT_EQ(f.parcel, parcel);
  EXPECT_DOUBLE_EQ(f.scale, scale);
  EXPECT_NEAR(f.minX, minX, 1e-6);
  EXPECT_NEAR(f.minY, minY, 1e-6);
  EXPECT_NEAR(f.maxX, maxX, 1e-6);
  EXPECT_NEAR(f.maxY, maxY, 1e-6);
}

TEST_F(PapersTest, UpdatePapersIsEmptyWithoutAWindowAndWhileTheWindowIsActive) {
  EXPECT_STREQ(UpdatePapers(), "");
  MakeSheetTable("Участки_листы");
  Do("Map From Участки_листы");
  Show();
  // A pending change is planted by hand, so the empty answer below must come from the active
  // window and not from there being nothing to report. The change has to survive the call.
  Window().UpdateTable = "Участки_листы";
  EXPECT_STREQ(UpdatePapers(), "");
  EXPECT_EQ(Window().UpdateTable, "Участки_листы");
  ClosePapers();
  EXPECT_EQ(PapersWindow(), nullptr);
  EXPECT_STREQ(UpdatePapers(), "");
}

TEST_F(PapersTest, FollowsTheSheetTableOfTheFrontMapWindow) {
  MakeSheetTable("Участки_листы");
  MakeSheetTable("Схема_участков_листы");
  // This name only begins like a sheet table's name. The window must not follow it, so the match
  // has to cover the whole name.
  MakeSheetTable("участки_листы_копия");
  // Rows go in as 2, 10, 1 and are expected as 1, 2, 10: the list is sorted by number, not by text
  // or by row. The paper size is the ground size over the scale, here 90/5 = 18 and 135/5 = 27 cm.
  // Frame 1 has scale 0 and must show as 0.0x0.0 with no division by zero.
  AddFrame("Участки_листы", 2, 5, 0, 0, 90, 135);
  AddFrame("Участки_листы", 10, 2.5, 0, 0, 45, 42.5);
  AddFrame("Участки_листы", 1, 0, 0, 0, 10, 10);
  AddFrame("Схема_участков_листы", 1, 20, 0, 0, 360, 340);
  Do("Browse * From Участки_листы");
  Show();
  // With two sheet tables on one map, the upper layer decides. The last two cases hold the same
  // tables in opposite order to show it.
  const struct {
    std::string statement;  // what the GIS shows in front
    std::string caption;
    Texts items;
  } cases[] = {
      {"", "Нет листов", {}},  // a browser in front
      {"Map From участки_листы_копия", "Нет листов", {}},
      {"Map From Схема_участков_листы, Участки_листы", "Схема_участков_листы", {"     1. 18.0x17.0; 1:2000"}},
      {"Map From Участки_листы, Схема_участков_листы",
       "Участки_листы",
       {"     1. 0.0x0.0; 1:0", "     2. 18.0x27.0; 1:500", "    10. 18.0x17.0; 1:250"}},
  };
  for (const auto& c : cases) {
    if (!c.statement.empty()) Do(c.statement);
    // UpdatePapers leaves an active window alone, so the flag is lowered to make the call refresh
    // the list.
    Window().InForm = false;
    EXPECT_STREQ(UpdatePapers(), "") << c.statement;
    EXPECT_EQ(Window().windowTitle().toStdString(), c.caption) << c.statement;
    EXPECT_EQ(Items(), c.items) << c.statement;
    const bool table = !c.items.empty();
    // These four actions need only a sheet table to follow, even one with no frame selected.
    for (const char* b : {"sbCreate", "sbAdd", "sbLabel", "sbArray"}) EXPECT_EQ(Button(b).isEnabled(), table) << b;
    // These six act on selected frames, so they stay disabled while nothing is selected, whether
    // or not there is a table.
    for (const char* b : {"sbConfig", "sbDel", "sbU", "sbD", "sbL", "sbR"}) EXPECT_FALSE(Button(b).isEnabled()) << b;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PapersTest, MirrorsTheSelectionOfFramesAndSelectsFramesFromTheList) {
  MakeSheetTable("Участки_листы");
  AddFrame("Участки_листы", 1, 5, 0, 0, 90, 85);
  AddFrame("Участки_листы", 2, 5, 90, 0, 180, 85);
  AddFrame("Участки_листы", 2, 5, 180, 0, 270, 85);
  Do("Map From Участки_листы");
  // Only the second row is selected on the map. The list matches frames by number, so both rows
  // numbered 2 light up.
  Do("Select * From Участки_листы Where RowID = 2");
  Show();
  // Two frames with the same number: selecting one on the map selects both in the list.
  EXPECT_EQ(SelectedItems(), (Texts{"     2. 18.0x17.0; 1:500", "     2. 18.0x17.0; 1:500"}));
  EXPECT_TRUE(Button("sbConfig").isEnabled());

  // Now the other direction: choosing a list row replaces the GIS selection, which goes from row 2
  // to the single frame numbered 1.
  SelectItems({0});
  EXPECT_EQ(Eval("SelectionInfo(3)"), "1");
  EXPECT_EQ(Eval("Selection.Номер_листа"), "1");
  // Clearing the list has to empty the GIS selection as well, or the buttons and the map would
  // disagree about what is selected.
  SelectItems({});
  EXPECT_EQ(Eval("SelectionInfo(3)"), "0");
  EXPECT_FALSE(Button("sbDel").isEnabled());
}

TEST_F(PapersTest, AddPaperDrawsTheChosenSizeAroundTheClickAndReportsTheTable) {
  MakeSheetTable("Участки_листы");
  AddFrame("Участки_листы", 4, 2, 0, 0, 36, 34);
  Do("Map From Участки_листы");
  Show();
  std::string shownNumber, shownScale;
  // The opening values are copied out and checked after the dialog closes. The width is not typed,
  // so the sheet keeps the 18 cm the dialog opened with.
  answers.Next([&](QDialog& d) {
    shownNumber = d.findChild<QLineEdit*>("edNo")->text().toStdString();
    shownScale = d.findChild<QComboBox*>("cbScale")->currentText().toStdString();
    ui::SetControlValue(d, "edPaperHeight", "27");
    TypeScale(d, "500");
    ui::PressButton(d, true);
  });
  AddPaper(0, 5000, 6000);
  EXPECT_EQ(shownNumber, "5");  // the highest number + 1
  EXPECT_EQ(shownScale, "200");  // the last frame's scale
  const auto frames = Frames("Участки_листы");
  ASSERT_EQ(frames.size(), 2u);
  // 18 x 27 cm at 1:500: 90 x 135 m around the click.
  ExpectFrame(frames[1], 5, "", 5, 4955, 5932.5, 5045, 6067.5);
  // Reading the frames moved the cursor past the end, so the new row is fetched again before its
  // object is examined. A frame is stored as a rectangle object, not as a region.
  Do("Fetch Last From Участки_листы");
  EXPECT_EQ(Eval("Str$(Участки_листы.obj)"), "Rectangle");
  EXPECT_EQ(Changed(), "Участки_листы");
  EXPECT_EQ(Items(), (Texts{"     4. 18.0x17.0; 1:200", "     5. 18.0x27.0; 1:500"}));
  EXPECT_STREQ(UpdatePapers(), "");  // the refresh forgot the change

  // Cancelled, or a click on another window than the one the list follows: nothing drawn.
  answers.Next({}, false);
  AddPaper(0, 100, 100);
  Do("Browse * From Участки_листы");
  // No dialog answer is queued for this call: with a browser in front the click must be refused
  // before the settings open.
  AddPaper(0, 100, 100);
  EXPECT_EQ(Frames("Участки_листы").size(), 2u);
  EXPECT_EQ(engine.RecordedCommands().back(), "Run Menu Command 1701");
}

TEST_F(PapersTest, WrongNumbersInTheSettingsChangeNoFrame) {
  MakeSheetTable("Участки_листы");
  Do("Map From Участки_листы");
  Show();
  // One case for each way to be wrong: trailing letters, a full ratio where only the denominator
  // is accepted, a zero size and a negative scale.
  const struct {
    const char* control;
    const char* value;
  } cases[] = {{"edNo", "7a"}, {"cbScale", "1:500"}, {"edPaperWidth", "0"}, {"cbScale", "-100"}};
  for (const auto& c : cases) {
    answers.Next(Fill({{c.control, c.value}}, true));
    AddPaper(0, 100, 100);
    EXPECT_TRUE(Frames("Участки_листы").empty()) << c.control << " " << c.value;
  }
  // One message for each of the four cases: a wrong value is reported once and not repeated on the
  // way out.
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  for (const auto& b : boxes.Boxes()) EXPECT_EQ(b.caption, "Ошибка");
  EXPECT_NE(PapersWindow(), nullptr);
}

TEST_F(PapersTest, CreateLaysFramesOverCellsWithPointsAndReplacesTheOldOnes) {
  MakeParcels();
  MakeSheetTable("Участки_листы");
  // The old frame matters twice: its scale of 0 can't supply a default, and its number 9 must be
  // gone once the new frames start again from 1.
  AddFrame("Участки_листы", 9, 0, 0, 0, 10, 10);
  Do("Map From Участки_листы, Участки, Участки_точки");
  Show();
  // 10 x 10 cm sheets at 1:500 (50 x 50 m) over the 100 x 60 m parcel: a grid of 3 x 2 cells
  // centred on it (x from 975, y from 1080 down); only the four cells with a corner point get a
  // frame, numbered row by row.
  std::string shownScale;
  answers.Next([&](QDialog& d) {
    shownScale = d.findChild<QComboBox*>("cbScale")->currentText().toStdString();
    ui::SetControlValue(d, "edPaperWidth", "10");
    ui::SetControlValue(d, "edPaperHeight", "10");
    TypeScale(d, "500");
    ui::PressButton(d, true);
  });
  Button("sbCreate").click();
  // No frame has a scale: the drawing decides, the old frame at the origin included:
  // 1100 m / 15 rounded.
  EXPECT_EQ(shownScale, "7300");
  // The grid is 150 x 100 m centred on (1050, 1030), so x runs 975..1125 and y 980..1080. The
  // middle column, 1025..1075, holds no corner (they lie at x 1000 and 1100), which leaves two
  // frames in each row. If the count is wrong, the first message box text is printed as a hint.
  const auto frames = Frames("Участки_листы");
  ASSERT_EQ(frames.size(), 4u) << (boxes.Boxes().empty() ? "" : boxes.Boxes().front().text);
  ExpectFrame(frames[0], 1, "", 5, 975, 1030, 1025, 1080);
  ExpectFrame(frames[1], 2, "", 5, 1075, 1030, 1125, 1080);
  ExpectFrame(frames[2], 3, "", 5, 975, 980, 1025, 1030);
  ExpectFrame(frames[3], 4, "", 5, 1075, 980, 1125, 1030);
  EXPECT_EQ(Changed(), "Участки_листы");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PapersTest, CreatePerParcelWithALargerFirstSheet) {
  MakeParcels();
  // A second parcel far from the first shows that each parcel gets its own grid while the numbers
  // run on.
  AddParcel("2", "ЗУ2", 2000, 2000, 2020, 2020);
  MakeSheetTable("Участки_листы");
  Do("Map From Участки_листы, Участки, Участки_точки");
  Show();
  // Scale 1:200: the first sheet 21 x 30 cm is 42 x 60 m, the others 18 x 17 cm are 36 x 34 m.
  // ЗУ1 (1000..1100 x 1000..1060): the bounds grow 6 m left and 26 m up for the first sheet;
  // nX = 2, X0 = 994 + (53 - 63) = 984; nY = 1, Y = 1086 - (43 - 60) = 1103. The frames after
  // the first share its bottom edge; later rows start at 990. ЗУ2 continues the numbering on its
  // own grid: X0 = 1989, Y = 2040.
  const struct {
    // The value for cPaperInfo. With "1" a cell crossed by the boundary gets a frame even if it
    // holds no corner; with "0" it doesn't. Cells wholly inside the parcel are left out both
    // times: in the row y 1009..1043 nothing is drawn between x 1026 and 1098.
    const char* withoutPoints;
    // Only frame 1 has the larger size; the first frame of ЗУ2 is already 36 x 34 m. Later rows of
    // ЗУ1 start at 990 = 1026 - 36, so their first cell ends on the right edge of the large sheet
    // and the columns stay in line.
    std::vector<TFrame> frames;
  } cases[] = {
      // Every cell the boundary crosses.
      {"1",
       {{1, "ЗУ1", 2, 984, 1043, 1026, 1103},   {2, "ЗУ1", 2, 1026, 1043, 1062, 1077},
        {3, "ЗУ1", 2, 1062, 1043, 1098, 1077},  {4, "ЗУ1", 2, 1098, 1043, 1134, 1077},
        {5, "ЗУ1", 2, 990, 1009, 1026, 1043},   {6, "ЗУ1", 2, 1098, 1009, 1134, 1043},
        {7, "ЗУ1", 2, 990, 975, 1026, 1009},    {8, "ЗУ1", 2, 1026, 975, 1062, 1009},
        {9, "ЗУ1", 2, 1062, 975, 1098, 1009},   {10, "ЗУ1", 2, 1098, 975, 1134, 1009},
        {11, "ЗУ2", 2, 1989, 2006, 2025, 2040}, {12, "ЗУ2", 2, 1989, 1972, 2025, 2006}}},
      // Only cells with a point inside.
      {"0",
       {{1, "ЗУ1", 2, 984, 1043, 1026, 1103},  {2, "ЗУ1", 2, 1098, 1043, 1134, 1077},
        {3, "ЗУ1", 2, 990, 975, 1026, 1009},   {4, "ЗУ1", 2, 1098, 975, 1134, 1009},
        {5, "ЗУ2", 2, 1989, 2006, 2025, 2040}, {6, "ЗУ2", 2, 1989, 1972, 2025, 2006}}},
  };
  // The second case runs on the frames left by the first, so its count is right only if the
  // earlier ones were replaced.
  for (const auto& c : cases) {
    answers.Next(Fill({{"cFirstPaper", "1"},
                       {"edFirstPaperWidth", "21"},
                       {"edFirstPaperHeight", "30"},
                       {"edPaperWidth", "18"},
                       {"edPaperHeight", "17"},
                       {"cbScale", "200"},
                       {"cbArrange", "1"},
                       {"cPaperInfo", c.withoutPoints}},
                      true));
    Button("sbCreate").click();
    const auto frames = Frames("Участки_листы");
    // A fatal check, because the loop below indexes the expected and the actual frames together.
    ASSERT_EQ(frames.size(), c.frames.size()) << c.withoutPoints;
    for (size_t i = 0; i < frames.size(); ++i) {
      const TFrame& e = c.frames[i];
      ExpectFrame(frames[i], e.number, e.parcel, e.scale, e.minX, e.minY, e.maxX, e.maxY);
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PapersTest, CreateDeletesOldFramesEvenWhenNoParcelQualifies) {
  MakeParcels();
  // Only the type differs from a parcel that would get frames: AddParcel writes "ЗУ", and
  // replacing it leaves nothing to lay sheets over.
  Do("Update Участки Set Тип_участка = \"ОКС\"");
  MakeSheetTable("Участки_листы");
  AddFrame("Участки_листы", 1, 5, 0, 0, 90, 85);
  Do("Map From Участки_листы, Участки");
  Show();
  // The dialog is accepted as it opened. The old frame must go even though no new one takes its
  // place.
  answers.Next({}, true);
  Button("sbCreate").click();
  EXPECT_TRUE(Frames("Участки_листы").empty());

  // A cancelled dialog changes nothing.
  AddFrame("Участки_листы", 1, 5, 0, 0, 90, 85);
  answers.Next({}, false);
  Button("sbCreate").click();
  EXPECT_EQ(Frames("Участки_листы").size(), 1u);
}

TEST_F(PapersTest, MovesRenumbersReconfiguresAndDeletesSelectedFrames) {
  MakeSheetTable("Участки_листы");
  AddFrame("Участки_листы", 3, 5, 0, 0, 90, 85, "ЗУ1");
  AddFrame("Участки_листы", 7, 0, 100, 100, 110, 110);
  AddFrame("Участки_листы", 8, 2, 200, 200, 236, 234);
  Do("Map From Участки_листы");
  Show();
  SelectItems({0, 1});  // frames 3 and 7

  // One centimetre at scale 5 is 5 m, so frame 3 goes from y 0..85 to -5..80, and the next click
  // takes x from 0..90 to 5..95. The selection has to survive the first move for the second button
  // to act on the same frames.
  Button("sbD").click();  // down by 1 cm of paper at each frame's own scale
  Button("sbR").click();
  auto frames = Frames("Участки_листы");
  ExpectFrame(frames[0], 3, "ЗУ1", 5, 5, -5, 95, 80);
  ExpectFrame(frames[1], 7, "", 0, 100, 100, 110, 110);  // no scale: does not move
  ExpectFrame(frames[2], 8, "", 2, 200, 200, 236, 234);

  // Reconfigured: new size and scale around the old centre; numbers and parcels kept.
  SelectItems({0, 2});
  // Frame 3 is centred on (50, 37.5), and 20 x 10 cm at 1:100 is 20 x 10 m, giving 40..60 by
  // 32.5..42.5. Frame 8 keeps its centre (218, 217) in the same way.
  answers.Next(Fill({{"edPaperWidth", "20"}, {"edPaperHeight", "10"}, {"cbScale", "100"}}, true));
  Button("sbConfig").click();
  frames = Frames("Участки_листы");
  ExpectFrame(frames[0], 3, "ЗУ1", 1, 40, 32.5, 60, 42.5);
  ExpectFrame(frames[2], 8, "", 1, 208, 212, 228, 222);
  EXPECT_EQ(Changed(), "Участки_листы");

  // Numbering all frames from 10 in the table's order.
  SelectItems({});
  answers.Next({{"edNo", "10"}}, true);
  Button("sbArray").click();
  frames = Frames("Участки_листы");
  EXPECT_EQ((std::vector<int>{frames[0].number, frames[1].number, frames[2].number}), (std::vector<int>{10, 11, 12}));

  // Deleting asks first; a selection of another table is never deleted as sheets.
  MakeParcels();
  SelectItems({1});
  // The GIS selection now holds a parcel while the list still has the second frame selected.
  // Deleting must go by the list, or the parcel would be lost.
  Do("Select * From Участки");
  Button("sbDel").click();
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes().back().text, "Удалить выбранные листы?");
  EXPECT_EQ(boxes.Boxes().back().caption, "Предупреждение");
  // Frame 11 is gone and its neighbours keep their numbers; deleting does not close the gap.
  frames = Frames("Участки_листы");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].number, 10);
  EXPECT_EQ(frames[1].number, 12);
  // The parcel table still counts one row, so the foreign selection was left alone.
  EXPECT_EQ(Eval("TableInfo(Участки, 8)"), "1");
}

TEST_F(PapersTest, NumbersTheSelectionWhenChosen) {
  MakeSheetTable("Участки_листы");
  for (int i = 0; i < 4; ++i) AddFrame("Участки_листы", i + 1, 5, i * 100, 0, i * 100 + 90, 85);
  Do("Map From Участки_листы");
  Show();
  // List rows 1 and 3 are the frames numbered 2 and 4.
  SelectItems({1, 3});
  bool choiceEnabled = false;
  // The choice between all and selected frames is left as it opened. The result below shows that
  // it opens on the selected ones when there are any.
  answers.Next([&](QDialog& d) {
    choiceEnabled = d.findChild<QWidget*>("rg")->isEnabled();
    ui::SetControlValue(d, "edNo", "20");
    ui::PressButton(d, true);
  });
  Button("sbArray").click();
  EXPECT_TRUE(choiceEnabled);
  std::vector<int> numbers;
  for (const TFrame& f : Frames("Участки_листы")) numbers.push_back(f.number);
  // Numbers count only the selected frames: 20 and 21 land on the second and fourth rows, and the
  // unselected 1 and 3 stay.
  EXPECT_EQ(numbers, (std::vector<int>{1, 20, 3, 21}));
}

TEST_F(PapersTest, LabelsToggleOnTheSheetLayer) {
  MakeSheetTable("Участки_листы");
  MakeSheetTable("Схема_участков_листы");
  // Схема_участков_листы is the upper layer and so the table the window follows. Only layer 1 may
  // change, although layer 2 is a sheet table too.
  Do("Map From Схема_участков_листы, Участки_листы");
  Show();
  Button("sbLabel").click();
  EXPECT_EQ(Eval("LayerInfo(FrontWindow(), 1, 28)"), "T");
  EXPECT_EQ(Eval("LayerInfo(FrontWindow(), 2, 28)"), "F");
  Button("sbLabel").click();
  EXPECT_EQ(Eval("LayerInfo(FrontWindow(), 1, 28)"), "F");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PapersTest, AFailedStatementEmptiesTheWindowUntilItCloses) {
  MakeSheetTable("Участки_листы");
  AddFrame("Участки_листы", 1, 5, 0, 0, 90, 85);
  Do("Map From Участки_листы");
  Show();
  // The statement names a table that doesn't exist, and it is run through the window's own
  // connection so that the window itself sees the failure.
  Window().MI->Exec("Select * From Нет_такой");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  Window().InForm = false;
  // After the failure a refresh shows an empty window although the sheet table is still open on
  // the front map.
  UpdatePapers();
  EXPECT_EQ(Window().windowTitle().toStdString(), "Нет листов");
  EXPECT_FALSE(Button("sbCreate").isEnabled());
  ClosePapers();
  // The failed state belongs to the window and not to the engine, so a newly opened one lists the
  // frame again.
  Show();
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(PapersTest, ActivationRefreshesAndTheUsersCloseForgetsTheWindow) {
  MakeSheetTable("Участки_листы");
  Do("Map From Участки_листы");
  Show();
  // The events are sent directly, so they are handled before sendEvent returns and the test
  // doesn't depend on a real focus change.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&Window(), &deactivate);
  EXPECT_FALSE(Window().InForm);
  // The frame is added while the window is inactive, so the list can only learn of it from the
  // refresh on activation.
  AddFrame("Участки_листы", 3, 5, 0, 0, 90, 85);
  // A pending change is set as well: activation has to clear it, because the list is then up to
  // date and there is nothing left to report.
  Window().UpdateTable = "Участки_листы";
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&Window(), &activate);
  EXPECT_TRUE(Window().InForm);
  EXPECT_EQ(Items(), Texts{"     3. 18.0x17.0; 1:500"});
  EXPECT_TRUE(Window().UpdateTable.empty());

  // Closed as the user would, not through ClosePapers. The global pointer must be cleared at once,
  // since the exports are called right after.
  Window().close();
  EXPECT_EQ(PapersWindow(), nullptr);
  EXPECT_STREQ(UpdatePapers(), "");
  AddPaper(0, 10, 10);  // no window: nothing happens
  EXPECT_EQ(Frames("Участки_листы").size(), 1u);
  // No event loop runs here, so deferred deletions are carried out by hand while the engine and
  // the automation object still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PapersTest, ASecondShowKeepsTheOpenWindow) {
  MakeSheetTable("Участки_листы");
  Do("Map From Участки_листы");
  Show();
  reports::TfmPapers* first = PapersWindow();
  // The second call has a different folder and scale on purpose; both must be ignored in favour of
  // those the window was opened with.
  ShowPapers(&automation, 0, "/elsewhere/", 200);
  EXPECT_EQ(PapersWindow(), first);
  EXPECT_EQ(first->WinScale, 100);
  EXPECT_EQ(first->AppPath, kProgram);
}

TEST_F(PapersTest, FramesTheSampleQuarter) {
  const std::filesystem::path quarter = std::filesystem::path(ZEMDESK_BINARY_DIR) / "examples" / "quarter";
  if (!std::filesystem::exists(quarter / "Участки_листы.TAB")) GTEST_SKIP() << "the sample project is not built";
  // Creating frames changes the tables, so the test works on copies and leaves the built sample as
  // it was.
  zdtest::TTempFolder folder;
  const Texts tables{"Участки", "Участки_точки", "Участки_связи", "Участки_листы"};
  for (const auto& e : std::filesystem::directory_iterator(quarter)) {
    // A table consists of several files with the same base name, so they are picked by stem and
    // not by extension.
    if (std::find(tables.begin(), tables.end(), e.path().stem().string()) != tables.end()) {
      std::filesystem::copy_file(e.path(), std::filesystem::path(folder.Path()) / e.path().filename());
    }
  }
  for (const std::string& t : tables) Do("Open Table \"" + folder.Path() + "/" + t + ".TAB\"");
  Do("Map From Участки_листы, Участки_точки, Участки_связи, Участки");
  Show();
  EXPECT_EQ(Items(), Texts{"     1. 18.0x27.0; 1:500"});
  SelectItems({0});
  EXPECT_TRUE(ui::SaveFormPicture(Window(), zdtest::PicturePath("fmPapers.png")));

  // 18 x 17 cm frames at 1:200 cover every point of the parcels.
  answers.Next(Fill({{"cbScale", "200"}}, true));
  Button("sbCreate").click();
  ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  const auto frames = Frames("Участки_листы");
  ASSERT_GT(frames.size(), 1u);
  Do("Fetch First From Участки_точки");
  while (Eval("EOT(Участки_точки)") != "T") {
    const double x = std::stod(Eval("CentroidX(Участки_точки.obj)"));
    const double y = std::stod(Eval("CentroidY(Участки_точки.obj)"));
    // Edges count as covered, so a point lying exactly between two frames passes.
    const bool covered = std::any_of(frames.begin(), frames.end(), [&](const TFrame& f) {
      return f.minX <= x && x <= f.maxX && f.minY <= y && y <= f.maxY;
    });
    EXPECT_TRUE(covered) << x << " " << y;
    Do("Fetch Next From Участки_точки");
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    // Where the grid starts depends on the sample, so each frame's own lower left corner is used.
    // What is really checked is the numbering from 1, the empty parcel, the scale and the size: 18
    // x 17 cm at 2 metres per centimetre is 36 x 34 m.
    ExpectFrame(frames[i], static_cast<int>(i + 1), "", 2, frames[i].minX, frames[i].minY, frames[i].minX + 36,
                frames[i].minY + 34);
  }
  Window().InForm = false;
  EXPECT_EQ(Changed(), "Участки_листы");
  EXPECT_EQ(Items().size(), frames.size());
  Button("sbLabel").click();
  Do("Set Map Window FrontWindow() Zoom Entire");
  Do("Save Window FrontWindow() As \"" + zdtest::PicturePath("papers_quarter_frames.png") +
     "\" Type \"PNG\" Width 16 Units \"cm\" Height 16 Units \"cm\" Resolution 100");
}

// ---- the sheet-format dialog ----

struct TSettingsCall {
  uint8_t kind;
  std::string table;
  bool numberEditable;
};

// The dialog is called directly, without an engine or tables. Run() returns true on OK; the values
// are both the opening contents and the result, and Cancel leaves them unchanged.
class PaperSettingsTest : public ::testing::Test {
 protected:
  bool Run(const TSettingsCall& call, reports::TPaperSettings& values) {
    return reports::ShowPaperSettings(0, kProgram, call.kind, call.table, call.numberEditable, values, 100);
  }
  zdtest::TMessageBoxRecorder boxes;
  zdtest::TDialogAnswers answers;
};

TEST_F(PaperSettingsTest, ShowsTheRowsOfItsKindAndTable) {
  const struct {
    TSettingsCall call;
    // Expected state of the rows, in the order number, first sheet, arrangement, option. Shown and
    // enabled are kept apart: a reconfigured frame shows its number field greyed, and only
    // Участки_листы lets the arrangement be chosen.
    bool number, numberEnabled, first, arrange, arrangeEnabled, option;
    int height;
  } cases[] = {
      {{reports::psOneFrame, "Участки_листы", true}, true, true, false, false, true, false, 225},
      {{reports::psOneFrame, "Участки_листы", false}, true, false, false, false, true, false, 225},
      {{reports::psCreateAll, "Участки_листы", false}, false, false, true, true, true, true, 365},
      {{reports::psCreateAll, "Геодезические_изм_листы", false}, false, false, true, true, false, false, 365},
      {{reports::psCreateAll, "Схема_участков_листы", false}, false, false, true, true, false, false, 365},
      {{reports::psCreateAll, "Объекты_земл_листы", false}, false, false, true, true, false, true, 365},
  };
  for (const auto& c : cases) {
    reports::TPaperSettings v{.No = 4, .Width = 18, .Height = 17, .Scale = 5};
    answers.Next([&](QDialog& d) {
      // isHidden() tells whether the dialog itself hid the control; isVisible() would also depend
      // on its parents being on screen.
      auto visible = [&](const char* name) { return !d.findChild<QWidget*>(name)->isHidden(); };
      EXPECT_EQ(visible("edNo"), c.number) << c.call.table;
      EXPECT_EQ(d.findChild<QWidget*>("edNo")->isEnabled(), c.numberEnabled);
      EXPECT_EQ(d.findChild<QLineEdit*>("edNo")->text().toStdString(), c.numberEnabled ? "4" : "");
      EXPECT_EQ(visible("cFirstPaper"), c.first);
      EXPECT_EQ(visible("pnFirstPaper"), c.first);
      EXPECT_EQ(visible("cbArrange"), c.arrange);
      EXPECT_EQ(d.findChild<QWidget*>("cbArrange")->isEnabled(), c.arrangeEnabled) << c.call.table;
      EXPECT_EQ(visible("cPaperInfo"), c.option) << c.call.table;
      EXPECT_EQ(d.height(), c.height);
      EXPECT_EQ(d.findChild<QComboBox*>("cbArrange")->currentText().toStdString(), "Общий чертеж");
      // The first-sheet box is ticked for this row, mainly for the picture. Its size is not typed,
      // so the 18 x 17 expected below still holds.
      if (c.call.kind == reports::psCreateAll && c.call.table == "Участки_листы") {
        ui::SetControlValue(d, "cFirstPaper", "1");
        ui::SetControlValue(d, "cPaperInfo", "1");
        EXPECT_TRUE(ui::SaveFormPicture(d, zdtest::PicturePath("fmPaperSettings_create.png")));
      }
      if (c.numberEnabled) {
        EXPECT_TRUE(ui::SaveFormPicture(d, zdtest::PicturePath("fmPaperSettings_frame.png")));
      }
      ui::PressButton(d, true);
    });
    ASSERT_TRUE(Run(c.call, v));
    // A greyed number field is empty and comes back as 0, even though 4 was passed in. A caller
    // that doesn't let the number be edited can't use No from the result.
    EXPECT_EQ(v.No, c.numberEnabled ? 4 : 0);
    // The first-sheet box left unticked: the first sheet is the sheet.
    EXPECT_EQ(v.FirstWidth, 18);
    EXPECT_EQ(v.FirstHeight, 17);
    EXPECT_EQ(v.Arrangement, 0);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PaperSettingsTest, NamesSizesAndLimitsTypedOnes) {
  // The first case swaps the sides and turns A4 into its landscape name. The second goes over the
  // limits and is cut to 52 x 49 cm. The third types something that isn't a number: the text stays
  // as typed and the name falls back to "Другой".
  const struct {
    double width, height;
    const char* typedWidth;
    const char* typedHeight;
    const char* name;       // on opening
    const char* typedName;  // after typing
    const char* shownWidth;
    const char* shownHeight;
  } cases[] = {
      {21, 29.7, "29.7", "21", "A4", "A4 альбомный", "29.7", "21"},
      {18, 17, "60", "60", "Другой", "Другой", "52", "49"},
      {42, 29.7, "x", "29.7", "A3 альбомный", "Другой", "x", "29.7"},
  };
  for (const auto& c : cases) {
    reports::TPaperSettings v{.Width = c.width, .Height = c.height, .Scale = 5};
    answers.Next([&](QDialog& d) {
      EXPECT_EQ(d.findChild<QLabel*>("llPaperName")->text().toStdString(), c.name);
      // No first-sheet size was passed, so it opens with the size of the ordinary sheet and
      // carries the same name.
      EXPECT_EQ(d.findChild<QLabel*>("llFirstPaperName")->text().toStdString(), c.name);
      auto* w = d.findChild<QLineEdit*>("edPaperWidth");
      auto* h = d.findChild<QLineEdit*>("edPaperHeight");
      w->setText(c.typedWidth);
      // Qt sends textEdited only for typing by the user, not for setText, so it is emitted by hand
      // to set off the limits and the naming.
      emit w->textEdited(w->text());
      h->setText(c.typedHeight);
      emit h->textEdited(h->text());
      EXPECT_EQ(w->text().toStdString(), c.shownWidth);
      EXPECT_EQ(h->text().toStdString(), c.shownHeight);
      EXPECT_EQ(d.findChild<QLabel*>("llPaperName")->text().toStdString(), c.typedName);
      ui::PressButton(d, false);
    });
    EXPECT_FALSE(Run({reports::psCreateAll, "Участки_листы", false}, v));
    EXPECT_EQ(v.Width, c.width);  // not written back on Cancel
  }
}

TEST_F(PaperSettingsTest, ScalesOpenAsDenominatorsAndReturnMetresPerCentimetre) {
  // 2.5 metres per centimetre opens as 2.5 x 100 = 250, and the typed 250 comes back as 250 / 100
  // = 2.5.
  reports::TPaperSettings v{.Width = 18, .Height = 17, .Scale = 2.5};
  Texts items;
  std::string shown;
  answers.Next([&](QDialog& d) {
    auto* scales = d.findChild<QComboBox*>("cbScale");
    for (int i = 0; i < scales->count(); ++i) items.push_back(scales->itemText(i).toStdString());
    shown = scales->currentText().toStdString();
    TypeScale(d, "250");
    ui::PressButton(d, true);
  });
  ASSERT_TRUE(Run({reports::psOneFrame, "Участки_листы", false}, v));
  EXPECT_EQ(shown, "250");
  EXPECT_EQ(items.front(), "500");
  EXPECT_EQ(items.back(), "500000");
  EXPECT_DOUBLE_EQ(v.Scale, 2.5);
}

TEST_F(PaperSettingsTest, TheFirstSheetSizeComesFromTheReferenceBook) {
  reports::TPaperSettings v{.Width = 18, .Height = 17, .Scale = 5};
  answers.Next([&](QDialog& d) {
    ui::SetControlValue(d, "cFirstPaper", "1");
    // The picker opens inside the click below, while this handler is still running, so its answer
    // has to be queued first. The click returns only after the picker has closed.
    answers.Next([](QDialog& picker) {
      auto& form = dynamic_cast<reference::TfmSpr&>(picker);
      form.Table().SetRecNo(2);  // "A4 альбомный"
      form.bbOkClick();
    });
    d.findChild<QAbstractButton*>("sbFirstPaperSpr")->click();
    EXPECT_EQ(d.findChild<QLabel*>("llFirstPaperName")->text().toStdString(), "A4 альбомный");
    ui::PressButton(d, true);
  });
  ASSERT_TRUE(Run({reports::psCreateAll, "Участки_листы", false}, v));
  EXPECT_DOUBLE_EQ(v.FirstWidth, 29.7);
  EXPECT_DOUBLE_EQ(v.FirstHeight, 21);
  // The picked size goes to the first sheet alone; the ordinary one keeps its 18 x 17.
  EXPECT_DOUBLE_EQ(v.Width, 18);
  EXPECT_DOUBLE_EQ(v.Height, 17);
}

TEST_F(PaperSettingsTest, ASizeThatIsNoNumberKeepsTheDialogOpen) {
  reports::TPaperSettings v{.Width = 18, .Height = 17, .Scale = 5};
  bool stillOpen = false;
  answers.Next([&](QDialog& d) {
    // A decimal comma is not accepted as part of a number. The field is checked although the
    // first-sheet box was not ticked.
    ui::SetControlValue(d, "edFirstPaperHeight", "17,5");
    d.findChild<QWidget*>("bbOk")->setFocus();
    // OK is clicked directly, because the handler has to go on and see whether the dialog was
    // accepted.
    static_cast<QAbstractButton*>(d.findChild<QWidget*>("bbOk"))->click();
    stillOpen = d.result() != QDialog::Accepted;
    // Cancel closes the dialog that OK left open, so the call can return.
    ui::PressButton(d, false);
  });
  EXPECT_FALSE(Run({reports::psCreateAll, "Участки_листы", false}, v));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Неправильныое значение размера листа.");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

// ---- the numbering dialog ----

TEST(PapersNumberTest, ReturnsTheStartNumberAndTheChoice) {
  zdtest::TDialogAnswers answers;
  const struct {
    // The mode goes in and comes out through the same pointer: 0 numbers all frames, 1 the
    // selected ones, and -1 means there is no selection to choose, which greys the group and
    // returns 0.
    int32_t mode;
    const char* typed;
    const char* choice;
    bool ok;
    // A start number that isn't whole, such as 1.5, disables OK, so that row can only be
    // cancelled.
    bool okEnabled;
    int32_t number, modeOut;
  } cases[] = {
      {1, "7", "1", true, true, 7, 1},
      {0, "3", "1", true, true, 3, 1},
      {-1, "12", "1", true, true, 12, 0},  // the choice greyed: "Все"
      {1, "1.5", "0", false, false, 1, 1},
      {1, "9", "0", false, true, 1, 1},  // cancelled: nothing returned
  };
  for (const auto& c : cases) {
    // The number starts at 1, which no row types, so a changed value proves it was written back
    // and an unchanged one proves that Cancel wrote nothing.
    int32_t number = 1, mode = c.mode, scale = 100;
    bool okEnabled = false;
    answers.Next([&](QDialog& d) {
      EXPECT_EQ(d.findChild<QWidget*>("rg")->isEnabled(), c.mode >= 0);
      ui::SetControlValue(d, "edNo", c.typed);
      // The group is greyed for mode -1, so a choice is made only where the user could make one.
      if (c.mode >= 0) d.findChild<ui::TRadioGroup*>("rg")->SetItemIndex(std::stoi(c.choice));
      okEnabled = d.findChild<QWidget*>("bbOk")->isEnabled();
      if (c.mode == 1 && c.ok) {
        EXPECT_TRUE(ui::SaveFormPicture(d, zdtest::PicturePath("fmPapersNumber.png")));
      }
      ui::PressButton(d, c.ok);
    });
    // The export reports OK as 1 and Cancel as 0; the caller may use the number and the mode only
    // after a 1.
    EXPECT_EQ(PapersNumber(0, &number, &mode, &scale), c.ok ? 1 : 0) << c.typed;
    EXPECT_EQ(okEnabled, c.okEnabled) << c.typed;
    EXPECT_EQ(number, c.number) << c.typed;
    EXPECT_EQ(mode, c.modeOut) << c.typed;
  }
}

}  // namespace
