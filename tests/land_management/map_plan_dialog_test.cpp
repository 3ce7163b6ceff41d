// The map-plan dialog over a copy of the sample project: what opening shows and stores of the
// title row, the parameter page and zone kinds the object's type chooses, the permitted-use
// tree, the order of the lists, the passages generated from the GIS, and the window state.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "_common/log.h"
#include "_common/settings.h"
#include "_common/window_errors.h"
#include "land_management/map_plan_dialog.h"
#include "map_plan_fixture.h"
#include "platform/text/codepage.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "reference/spr_select.h"
#include "support/temp_folder.h"

namespace zemdesk::land_management {
namespace {

// Adds to the map-plan fixture the two steps these tests repeat: reading a column of the title row
// and choosing the object's type by its visible name. The tests prepare the project by SQL before
// OpenDocument, because the dialog reads its row on opening. They then drive the controls and read
// the tables back, often before Close, so that a value stored at once can be told from one stored
// only on closing.
class MapPlanDialogTest : public zdtest::MapPlanTest {
 protected:
  // The query has no Where, so it counts on the title table holding a single row. The column goes
  // into the text as it stands and must be a name or expression the database accepts.
  std::string Title(const std::string& column) { return Value("Select " + column + " From Титульный_картаплан"); }

  static std::vector<std::string> Items(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
    return items;
  }

  // The type is found by its exact text, so a renamed type fails here with its name. The assertion
  // leaves only this helper: the calling test runs on with the type unchanged, and its later
  // failures follow from the first. Choosing the type that is already current changes no index and
  // so signals nothing to the dialog.
  static void ChooseType(TfmKPDoc& form, const char* name) {
    const int i = form.cbBoundType->findText(name);
    ASSERT_GE(i, 0) << name;
    form.cbBoundType->setCurrentIndex(i);
  }
};

TEST_F(MapPlanDialogTest, OpeningShowsTheStoredListsAndStoresWhatAListCannotShow) {
  // One stored value per case, with the index the list shows for it and the value the column holds
  // once the dialog is open. The last two differ where a value outside the list is shown as the
  // first item but left in the row.
  struct TCase {
    const char* column;
    const char* stored;
    const char* control;
    int shown;
    const char* storedAfter;
  };
  // The lists do not treat a foreign value alike. An executor type of 5 is shown as item 0 and
  // rewritten to 0, a border description of 7 falls to item 1 and is stored as 1, while an XML
  // version of 4 is shown as item 0 and stays 4 in the row.
  const std::vector<TCase> cases = {
      {"Исполнитель_Тип", "5", "cbCadKind", 0, "0"},     {"Исполнитель_Тип", "2", "cbCadKind", 2, "2"},
      {"Описание_границы", "7", "cbBorderType", 1, "1"}, {"Описание_границы", "0", "cbBorderType", 0, "0"},
      {"Тип_отчета", "9", "cbRepType", 0, "0"},          {"Тип_отчета", "1", "cbRepType", 1, "1"},
      {"Тип_Xml", "1", "cbXmlVer", 1, "1"},              {"Тип_Xml", "4", "cbXmlVer", 0, "4"},
      {"Статус_Объекта", "3", "cbOzuState", 0, "0"},     {"Ед_изм_площади", "1", "cbAreaMeasure", 1, "1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.stored);
    // The value is planted before the dialog is opened, and the dialog is opened anew for each
    // case, since the correction belongs to opening.
    Exec(std::string("Update Титульный_картаплан Set ") + c.column + " = " + c.stored);
    auto form = OpenDocument(AppPath());
    EXPECT_EQ(form->findChild<QComboBox*>(c.control)->currentIndex(), c.shown);
    // Read while the dialog is still open: the corrected value must already be in the table, not
    // wait for the closing.
    EXPECT_EQ(Title(c.column), c.storedAfter);
    Close(form);
  }
  // Checked once for all the cases: a value the list cannot show is replaced without a word to the
  // user.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MapPlanDialogTest, TheListsOfTheKindAndStateFollowTheirValues) {
  // The three values put each list on the branch opposite to the one chosen further down, so each
  // widget checked on both sides has to change its state.
  Exec("Update Титульный_картаплан Set Тип_отчета = 1, Статус_Объекта = 0, Исполнитель_Тип = 2");
  auto form = OpenDocument(AppPath());
  // isHidden tells whether the widget itself was hidden, not whether it can be seen now. It
  // therefore works for controls on tabs that are not current, where isVisible would be false in
  // either case.
  EXPECT_TRUE(form->clbKP->isHidden());
  EXPECT_FALSE(form->clbKL->isHidden());
  EXPECT_TRUE(form->cbXmlVer->isHidden());
  EXPECT_TRUE(form->edAccountNumber->isHidden());
  EXPECT_TRUE(form->pnCadFL->isHidden());
  EXPECT_FALSE(form->pnCadOrg->isHidden());
  // State 0 becomes 1, report kind 1 becomes 0 and executor 2 becomes 1. The account number, the
  // section lists with the XML version, and the executor panels must each follow their own list.
  form->cbOzuState->setCurrentIndex(1);
  form->cbRepType->setCurrentIndex(0);
  form->cbCadKind->setCurrentIndex(1);
  EXPECT_FALSE(form->edAccountNumber->isHidden());
  EXPECT_FALSE(form->clbKP->isHidden());
  EXPECT_FALSE(form->cbXmlVer->isHidden());
  EXPECT_FALSE(form->pnCadFL->isHidden());
  // Executor kind 1 shares the person's panel, yet the first of the widgets in cadEngineerOnly
  // stays hidden for it, so the panel's visibility alone does not tell the kinds apart.
  EXPECT_TRUE(form->cadEngineerOnly.front()->isHidden());
  // Read before Close: by the last of the three changes the row has been posted with all the new
  // values.
  EXPECT_EQ(Rows("Select Статус_Объекта, Тип_отчета, Исполнитель_Тип From Титульный_картаплан"),
            std::vector<std::string>{"1|0|1"});
  Close(form);
}

TEST_F(MapPlanDialogTest, AnEmptyTitleTableGetsItsRowWithTheZoneDocument) {
  // With no row to edit the dialog has to make one itself, otherwise the data controls would have
  // nothing to write to.
  Exec("Delete From Титульный_картаплан");
  auto form = OpenDocument(AppPath());
  EXPECT_EQ(Value("Select Count(*) From Титульный_картаплан"), "1");
  // The new row is not blank: the zone document's text is there as soon as the dialog is open.
  EXPECT_EQ(Title("Документ_зоны"), kZoneDocumentText);
  Close(form);
  // Counted again after closing, since the closing save must go into the row made on opening and
  // not add a second one.
  EXPECT_EQ(Value("Select Count(*) From Титульный_картаплан"), "1");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(MapPlanDialogTest, TheObjectTypeChoosesThePageAndTheZoneKinds) {
  // Kinds of other classifier versions beside the register's (version 4): version 0 stands for
  // every version, version 2 is not offered.
  Exec("Insert Into dZones (ID, BoundType, Content, Version) Values ('Z0', 6, 'Зона всех версий', 0)");
  // Both planted kinds carry type 6, the type opened below, so nothing but the version can decide
  // which of them is offered.
  Exec("Insert Into dZones (ID, BoundType, Content, Version) Values ('Z2', 6, 'Зона версии 2', 2)");
  // A type whose group is NULL, kept for the last step of the test, where choosing it brings the
  // warning.
  Exec("Insert Into dBoundaryTypes (ID, Grp, Content, Nn) Values (30, NULL, 'Без группы', 99)");
  // The stored kind belongs to type 6, so the dialog opens on a valid pair. The later steps follow
  // what becomes of this kind when the type changes.
  Exec("Update Титульный_картаплан Set BoundaryType = 6, Вид_зоны = '218020070000'");
  const std::string powerLines = "Охранная зона объектов электроэнергетики (объектов электросетевого хозяйства и "
                                 "объектов по производству электрической энергии)";
  // findText gives -1 for a text the list does not hold, so index 0 must count as found.
  const auto offered = [](const TfmKPDoc& form, const std::string& kind) {
    return form.cbZoneType->findText(QString::fromStdString(kind)) >= 0;
  };
  auto form = OpenDocument(AppPath());
  // A zone with special conditions of use: its own kinds of versions 0 and 4, the stored one chosen.
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuZone);
  // The height depends on the type and not on the page alone: it is 1010 here and 380 after the
  // next choice, although the same page stays current.
  EXPECT_EQ(form->pcOzuParams->height(), 1010);
  // The expected count comes from the table, so the test does not depend on how many kinds the
  // classifier holds. The one subtracted is the planted kind of version 2.
  EXPECT_EQ(form->cbZoneType->count(), std::stoi(Value("Select Count(*) From dZones Where BoundType = 6")) - 1);
  EXPECT_EQ(form->cbZoneType->currentText().toStdString(), powerLines);
  EXPECT_TRUE(offered(*form, "Зона всех версий"));
  EXPECT_FALSE(offered(*form, "Зона версии 2"));
  EXPECT_FALSE(offered(*form, "Жилая зона"));

  // A group without a page of its own: the page stays, every kind of the versions is offered,
  // the kind stays.
  ChooseType(*form, "Утвержденный проект межевания территории");
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuZone);
  EXPECT_EQ(form->pcOzuParams->height(), 380);
  // The count no longer filters by type: kinds of all types are offered, and the version is the
  // only condition left.
  EXPECT_EQ(form->cbZoneType->count(), std::stoi(Value("Select Count(*) From dZones Where Version <> 2")));
  // The type waits in the edited row until the next post.
  EXPECT_EQ(form->tabKP->FieldByName("BoundaryType").AsString(), "17");
  EXPECT_EQ(form->tabKP->FieldByName("Вид_зоны").AsString(), "218020070000");

  // Two types with pages of their own. They also take the dialog away from the zone page, so the
  // check after the next choice proves a real switch back.
  ChooseType(*form, "Граница публичного сервитута");
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuPublicEasement);
  ChooseType(*form, "Граница между субъектами Российской Федерации");
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuSubjects);

  // A territorial zone: the zone page with the territorial kinds alone, and the kind of the
  // other branch is cleared.
  ChooseType(*form, "Территориальная зона");
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuZone);
  EXPECT_TRUE(offered(*form, "Жилая зона"));
  EXPECT_FALSE(offered(*form, powerLines));
  // This time the table is queried: clearing the kind must have reached it together with type 7.
  // Nothing after the bar means that the kind is gone.
  EXPECT_EQ(Rows("Select BoundaryType, Вид_зоны From Титульный_картаплан"), std::vector<std::string>{"7|"});
  // A territory the classifier has no kinds for: the zone page with an empty list.
  ChooseType(*form, "Территория объекта культурного наследия");
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuZone);
  EXPECT_EQ(form->cbZoneType->count(), 0);
  // No box so far, which pins the warning expected below to the choice of the type without a
  // group.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});

  ChooseType(*form, "Без группы");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Предупреждение: Тип объекта не указан. Укажите необходимый вам тип "
                                                 "объекта на вкладке \"Информация об объекте\"."});
  // The warning does not switch pages: the zone page of the previous choice stays current.
  EXPECT_EQ(form->pcOzuParams->currentWidget(), form->tsOzuZone);
  Close(form);
}

TEST_F(MapPlanDialogTest, ThePermittedUseTreeListsMainAndConditionalUsesWithTheirAuxiliaries) {
  // Any existing use would do. Taking the smallest ID makes the choice repeatable, and its text is
  // read from the same table, so the test holds no copy of the classifier.
  const std::string allowed = Value("Select Min(ID) From dAllowedUse_04");
  const std::string allowedText = Value("Select Content From dAllowedUse_04 Where ID = '" + allowed + "'");
  const std::string mapPlanText = Value("Select Content From dUtilizations_01 Where ID = '141003000000'");
  ASSERT_FALSE(allowed.empty());
  // By_Doc holds only blanks, which must count as no text: the line is then built from the two
  // classifier texts. Uses with a text of their own show that text before the slash.
  Exec("Insert Into Utilizations_KP (Kind, Code_MapPlan, Code_ZoneToGKN, By_Doc) Values (0, '141003000000', '" + allowed +
       "', '  ')");
  auto form = OpenDocument(AppPath());
  std::vector<std::string> lines;
  // The iterator walks depth first, a parent before its children, so the flat list keeps the
  // tree's order. Two spaces mark an item that has a parent.
  for (QTreeWidgetItemIterator it(form->tvIsp); *it; ++it) {
    lines.push_back(((*it)->parent() ? "  " : "") + (*it)->text(0).toStdString());
  }
  // Main uses come first, each with its auxiliaries below it, then the conditional one.
  // Auxiliaries that belong to no single use are gathered last, under a bracketed heading that is
  // not a row of the table.
  EXPECT_EQ(lines, (std::vector<std::string>{"(О) Для ведения личного подсобного хозяйства / ",
                                             "  (В) Хозяйственные постройки / ",
                                             "(О) " + mapPlanText + " / " + allowedText,
                                             "(У) Магазины / ",
                                             "[Все основные/условные]",
                                             "  (В) Благоустройство территории / "}));
  // Opening makes the first line current. The deletion below relies on this, as it acts on the
  // current item without selecting one.
  ASSERT_NE(form->tvIsp->currentItem(), nullptr);
  EXPECT_EQ(form->tvIsp->currentItem()->text(0).toStdString(), lines[0]);

  // Deleting a main use takes its auxiliary uses with it.
  form->tbIspClick(laDelete);
  // Six lines less the heading are five rows. The first main use and its one auxiliary go, which
  // leaves three.
  EXPECT_EQ(Value("Select Count(*) From Utilizations_KP"), "3");
  // The tree is rebuilt after the deletion: the planted use, third in the old list, now stands
  // first.
  EXPECT_EQ(form->tvIsp->topLevelItem(0)->text(0).toStdString(), lines[2]);
  Close(form);
}

TEST_F(MapPlanDialogTest, RowsMoveWithinTheListWhateverOrderNumbersTheyHold) {
  auto form = OpenDocument(AppPath());
  // Each row is shown as its order number and its type. The three customers differ in type, so the
  // type tells which customer holds which number; ID settles the order of equal numbers.
  const auto names = [&] { return Rows("Select Nn, Тип From Заказчики_картаплан Order By Nn, ID"); };
  ASSERT_EQ(names(), (std::vector<std::string>{"1|0", "2|1", "3|2"}));
  form->grClients->SelectRecNo(1);
  // Deleting does not renumber: 2 and 3 remain. This gap is what the next move needs, as the
  // numbers no longer match the positions in the list.
  form->sbClientsClick(laDelete);
  ASSERT_EQ(names(), (std::vector<std::string>{"2|1", "3|2"}));
  // The first of the remaining rows moves down although its number equals the row count.
  form->grClients->SelectRecNo(1);
  // The move swaps the numbers of two neighbours: the customer of type 1 goes from 2 to 3 and the
  // one of type 2 from 3 to 2. The set of numbers stays the same.
  form->sbClientsClick(laDown);
  EXPECT_EQ(names(), (std::vector<std::string>{"2|2", "3|1"}));
  EXPECT_EQ(form->qClients->FieldByName("Тип").AsInteger(), 1) << "the moved row stays current";
  // The moved row is still current and now last, so a second move down has nowhere to go. The move
  // up from the first row below is the same case at the other end, and one comparison covers both.
  form->sbClientsClick(laDown);
  form->grClients->SelectRecNo(1);
  form->sbClientsClick(laUp);
  EXPECT_EQ(names(), (std::vector<std::string>{"2|2", "3|1"}));
  Close(form);
}

// The customers' list keeps a log of its changes, each step a line.
TEST_F(MapPlanDialogTest, TheCustomersListLogsEachStepOfAChange) {
  auto form = OpenDocument(AppPath());
  zdtest::TTempFolder logs;
  // Changed only after opening: the project was read from its own folder, and from here on the log
  // goes to the temporary one.
  form->AppPath = logs.Path();
  CreateLog(logs.Path(), 4, "начало");
  // Taken before the deletion, since the expected lines name the key of a row that will be gone by
  // then.
  const std::string key = Value("Select ID From Заказчики_картаплан Where Nn = 1");
  form->grClients->SelectRecNo(1);
  form->sbClientsClick(laDelete);
  Close(form);
  std::vector<std::string> lines;
  // The log is written in the ANSI codepage, so its bytes are converted before they are split and
  // compared with the literals here.
  const QString log = QString::fromStdString(text::AnsiToUtf8(zdtest::ReadAll(logs.Path() + LogFileName(4))));
  for (const QString& line : log.split("\r\n", Qt::SkipEmptyParts)) {
    // Keeps what follows the first "] " of the line and drops the prefix in front of it, which is
    // no part of the comparison.
    lines.push_back(line.section("] ", 1).toStdString());
  }
  // The whole log is compared, so an extra line fails as much as a missing one, and closing the
  // dialog must add none. The step that restores the position names the key of the deleted row.
  EXPECT_EQ(lines, (std::vector<std::string>{"начало", "Изменение клиентов: Begin", "Тип операции",
                                             "Удаление клиента ID: " + key, "Удален.", "Обновление сведений.",
                                             "Установка на ID: " + key, "Установлен.", "Выделение строки.",
                                             "Изменение клиентов: End"}));
}

TEST_F(MapPlanDialogTest, SelectedPassagesMoveTogetherAndStopAtTheEnds) {
  // Four passages in a chain, each starting at the point where the one before it ends. The names
  // П1 to П4 keep the original order readable after the moves.
  for (int nn = 1; nn <= 4; ++nn) {
    Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (" + std::to_string(nn) + ", '" +
         std::to_string(nn) + "', '" + std::to_string(nn + 1) + "', 'П" + std::to_string(nn) + "')");
  }
  auto form = OpenDocument(AppPath());
  const auto order = [&] { return Rows("Select Прохождение From Прохождения Order By Nn, ID"); };
  form->grBorders->SelectRecNo(1);
  // The numbers left are 2, 3 and 4, so the moves below also work on a list that does not start at
  // 1.
  form->sbBordersClick(laDelete);
  ASSERT_EQ(order(), (std::vector<std::string>{"П2", "П3", "П4"}));
  // Takes record numbers counted from 1, while model rows count from 0. The old selection is
  // cleared first because the Select flag only adds to it; the Rows flag widens each cell to its
  // whole row.
  const auto select = [&](std::vector<int> recNos) {
    form->grBorders->clearSelection();
    for (int r : recNos) {
      form->grBorders->selectionModel()->select(form->grBorders->Model().index(r - 1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  };
  // П3 and П4 are selected below П2. Moved up from the top, П3 passes П2 and then П4 does the
  // same, so the pair keeps its inner order and П2 ends up last.
  select({2, 3});
  form->sbBordersClick(laUp);
  EXPECT_EQ(order(), (std::vector<std::string>{"П3", "П4", "П2"}));
  // The walk down starts at the last row, which cannot move: nothing moves.
  select({2, 3});
  form->sbBordersClick(laDown);
  EXPECT_EQ(order(), (std::vector<std::string>{"П3", "П4", "П2"}));
  // A single row that has room below it does move, so the refusal above came from the end of the
  // list and not from the direction.
  select({1});
  form->sbBordersClick(laDown);
  EXPECT_EQ(order(), (std::vector<std::string>{"П4", "П3", "П2"}));
  Close(form);
}

TEST_F(MapPlanDialogTest, PassagesAreGeneratedFromThePointTextsOfEachPolygon) {
  auto form = OpenDocument(AppPath());
  // The number of tables open in the GIS, taken with the dialog already open. Whatever generation
  // opens for its own use must be closed again by the time it returns.
  const std::string tables = engine_.Eval("NumTables()");
  RunHandled([&] { form->sbBordersClick(laPick); });
  // Points 1-3 and 7-10 carry one text, 4-6 another; the inner polygon carries none.
  EXPECT_EQ(Rows("Select Nn, Точка1, Точка2, Прохождение From Прохождения Order By Nn"),
            (std::vector<std::string>{"1|1|10|по меже", "2|4|6|по забору"}));
  EXPECT_EQ(engine_.Eval("NumTables()"), tables) << "the scratch table is closed";
  // The dialog's own query sees the new rows as well, so the list on the screen is refreshed
  // without reopening.
  EXPECT_EQ(form->qBorders->RecordCount(), 2);

  // A second run asks first; the passages are made anew.
  RunHandled([&] { form->sbBordersClick(laPick); });
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"Предупреждение: Удалить ранее внесенные описания прохождения?"});
  // The count stays two and does not grow to four, so the second run does not add to the first.
  EXPECT_EQ(Value("Select Count(*) From Прохождения"), "2");
  Close(form);
}

TEST_F(MapPlanDialogTest, GenerationKeepsTheOldPassagesWhenItHasNothingOrFails) {
  Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, 'а', 'б', 'старое')");
  const std::vector<std::string> old{"1|а|б|старое"};
  // Counted before a dialog is opened and compared while one is open, so opening must leave no
  // extra table behind either.
  const std::string tables = engine_.Eval("NumTables()");
  {
    // The edit of the GIS table is left uncommitted. The rollback at the end of the block undoes
    // it, so the second half meets the points' own texts again.
    Do("Update Объекты_земл_точки Set Прохождение = \"\"");
    auto form = OpenDocument(AppPath());
    RunHandled([&] { form->sbBordersClick(laPick); });
    EXPECT_EQ(Rows("Select Nn, Точка1, Точка2, Прохождение From Прохождения"), old);
    EXPECT_EQ(engine_.Eval("NumTables()"), tables);
    Close(form);
    Do("Rollback Table Объекты_земл_точки");
  }
  // Only the second text is refused and "по меже" is let through, so the failure can come midway.
  // RAISE(ABORT) undoes no more than the failing statement; for the old row to be alone again, the
  // dialog has to take back its other changes itself.
  Exec("CREATE TRIGGER refuse BEFORE INSERT ON Прохождения WHEN NEW.Прохождение = 'по забору' "
       "BEGIN SELECT RAISE(ABORT, 'отказ записи'); END");
  auto form = OpenDocument(AppPath());
  RunHandled([&] { form->sbBordersClick(laPick); });
  EXPECT_EQ(Rows("Select Nn, Точка1, Точка2, Прохождение From Прохождения"), old);
  EXPECT_EQ(engine_.Eval("NumTables()"), tables);
  ASSERT_FALSE(boxes_.Boxes().empty());
  // The last box is examined, because the question about deleting the old passages may stand
  // before the error.
  EXPECT_EQ(boxes_.Boxes().back().caption, "Ошибка");
  // The database's own message must be part of what is shown; other words may surround it.
  EXPECT_NE(boxes_.Boxes().back().text.find("отказ записи"), std::string::npos);
  // The list on the screen also returns to the one old passage and does not keep half-made rows.
  EXPECT_EQ(form->qBorders->RecordCount(), 1);
  Close(form);
}

TEST_F(MapPlanDialogTest, TheWindowStateAndTheAreaUnitComeBackOnTheNextOpening) {
  auto form = OpenDocument(AppPath());
  EXPECT_EQ(form->cbFormula->currentIndex(), 1) << "the template's preset";
  form->cbFormula->setCurrentIndex(2);
  form->cbUslPlan->setCurrentIndex(3);
  form->cbRose->setChecked(true);
  form->cbEnclosure->setChecked(true);
  // The checks of a list are stored as a bit mask, one bit per item: items 0 and 6 give 1 + 64 =
  // 65, and item 5 of the other list gives 32.
  form->clbKP->SetChecked(0, true);
  form->clbKP->SetChecked(6, true);
  form->clbKL->SetChecked(5, true);
  form->cbAreaMeasure->setCurrentIndex(1);
  Close(form);
  // In this table a set check box is stored as -1 and a clear one as 0. cbSignOnPlan was left
  // alone, to show that a clear box is stored too.
  EXPECT_EQ(Rows("Select clbKP, clbKL, cbFormula, cbUslPlan, cbRose, cbSignOnPlan, cbEnclosure From Окно_Карта_план"),
            std::vector<std::string>{"65|32|2|3|-1|0|-1"});
  // The area unit is kept apart from the window state: it belongs to the document and goes into
  // the title row.
  EXPECT_EQ(Title("Ед_изм_площади"), "1");

  form = OpenDocument(AppPath());
  EXPECT_EQ(form->cbFormula->currentIndex(), 2);
  EXPECT_EQ(form->cbUslPlan->currentIndex(), 3);
  EXPECT_TRUE(form->cbRose->isChecked());
  // Items that were never checked are looked at as well, so a mask restored with too many bits
  // would fail.
  EXPECT_FALSE(form->cbSignOnPlan->isChecked());
  EXPECT_TRUE(form->clbKP->Checked(6));
  EXPECT_FALSE(form->clbKP->Checked(1));
  EXPECT_TRUE(form->clbKL->Checked(5));
  EXPECT_EQ(form->cbAreaMeasure->currentIndex(), 1);
  Close(form);
}

TEST_F(MapPlanDialogTest, ThePowerOfAttorneyIsLoadedIntoTheTitleRowAndRemovedAfterTheQuestion) {
  // The extension is in mixed case on purpose: the type is shown and stored as PDF in capitals,
  // while the file name keeps its spelling.
  const std::string scan = project_ / "доверенность.Pdf";
  zdtest::WriteAll(scan, "%PDF-1.4 scan");
  auto form = OpenDocument(AppPath());
  EXPECT_EQ(form->llOLDocImage->text().toStdString(), "отсутствует");
  // The answer is queued before the click, since the click does not return until the modal dialog
  // is closed. The cast is unchecked and holds only because the next dialog to open is the file
  // dialog.
  answers_.Next([&](QDialog& dialog) {
    auto& od = static_cast<QFileDialog&>(dialog);
    od.selectFile(QString::fromStdString(scan));
    dialog.accept();
  });
  form->findChild<QPushButton*>("sbOLDocImage")->click();
  EXPECT_EQ(form->llOLDocImage->text().toStdString(), "PDF");
  EXPECT_EQ(form->llOLDocImageName->text().toStdString(), "доверенность.Pdf");
  form->clbKP->setCurrentRow(0);
  form->clbKPClick();  // a section click posts the row
  // The bytes of the file are stored in the row itself. The scan is plain text here, so it can be
  // compared as a string.
  EXPECT_EQ(Rows("Select Орг_ОЛ_Изображение, Орг_ОЛ_Изображение_тип, Орг_ОЛ_Изображение_название From "
                 "Титульный_картаплан"),
            std::vector<std::string>{"%PDF-1.4 scan|PDF|доверенность.Pdf"});

  form->findChild<QPushButton*>("llOLDocImageClear")->click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Предупреждение: Вы действительно хотите удалить прикрепленное "
                                                 "изображение документа?"});
  EXPECT_EQ(form->llOLDocImage->text().toStdString(), "отсутствует");
  // No section click is needed this time: removal reaches the table by itself. It empties the
  // image and its name, while the type column keeps PDF.
  EXPECT_EQ(Rows("Select Орг_ОЛ_Изображение Is Null, Орг_ОЛ_Изображение_тип, Орг_ОЛ_Изображение_название Is Null "
                 "From Титульный_картаплан"),
            std::vector<std::string>{"1|PDF|1"});
  Close(form);
}

// A name of no file is told in the library's box, which a run without a person answers; the
// loaded scan stays.
TEST_F(MapPlanDialogTest, ANameOfNoScanIsToldAndKeepsTheLoadedOne) {
  const std::string scan = project_ / "доверенность.Pdf";
  zdtest::WriteAll(scan, "%PDF-1.4 scan");
  // Has to stay alive until the second file dialog has been answered, as it is bound to this
  // scope.
  const zdtest::TForeignBoxGuard guard;
  auto form = OpenDocument(AppPath());
  // A good scan is loaded first; without it the checks below could not tell "kept" from "never
  // loaded".
  answers_.Next([&](QDialog& dialog) {
    static_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(scan));
    dialog.accept();
  });
  form->findChild<QPushButton*>("sbOLDocImage")->click();
  // Typed into the file dialog's own name field, because selectFile is no way to enter a name as a
  // person does. The second argument confirms the dialog.
  answers_.Next({{"fileNameEdit", project_ / "нет.pdf"}}, true);
  form->findChild<QPushButton*>("sbOLDocImage")->click();
  EXPECT_EQ(form->llOLDocImage->text().toStdString(), "PDF");
  EXPECT_EQ(form->llOLDocImageName->text().toStdString(), "доверенность.Pdf");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Ошибка: " + zdtest::NoFileText("нет.pdf")});
  Close(form);
}

TEST_F(MapPlanDialogTest, LocationsOpenTheAddressEditorAndDeleteWithoutAQuestion) {
  auto form = OpenDocument(AppPath());
  ASSERT_EQ(form->qLocations->RecordCount(), 1);
  EXPECT_NE(form->qLocations->FieldByName("LocationName").AsString().find("Труновский"), std::string::npos);
  std::vector<std::string> editors;
  // Both buttons lead to the same editor, so the title is recorded twice. Each opening is
  // rejected, and the count below shows that a cancelled addition leaves no row.
  for (const char* button : {"sbAddrLstAdd", "sbAddrLstEdit"}) {
    answers_.Next([&](QDialog& dialog) {
      editors.push_back(dialog.windowTitle().toStdString());
      dialog.reject();
    });
    form->findChild<QPushButton*>(button)->click();
  }
  EXPECT_EQ(editors, (std::vector<std::string>{"Адрес или местоположение", "Адрес или местоположение"}));
  EXPECT_EQ(Value("Select Count(*) From Местоположения_картаплан"), "1");
  // The editor's own boxes (no address register of the region here) are the editor's affair;
  // deleting asks nothing.
  const size_t boxes = boxes_.Boxes().size();
  form->findChild<QPushButton*>("sbAddrLstDel")->click();
  EXPECT_EQ(Value("Select Count(*) From Местоположения_картаплан"), "0");
  EXPECT_EQ(boxes_.Boxes().size(), boxes);
  Close(form);
}

TEST_F(MapPlanDialogTest, AdjacentRegionsAndDistrictsArePickedByCodeAndDeletedWithoutAQuestion) {
  // Queues the answer for one picker and so has to be called before the click that opens it. The
  // row is found by its code, not by its position, and the picker's own OK button is pressed, so
  // the choice takes the user's path.
  const auto pick = [&](const char* code) {
    answers_.Next([code](QDialog& dialog) {
      auto& picker = static_cast<reference::TfmSprSelect&>(dialog);
      ASSERT_TRUE(picker.Query().Locate("ID", db::TValue(code))) << code;
      picker.OkButton().click();
    });
  };
  auto form = OpenDocument(AppPath());
  pick("26");
  form->findChild<QPushButton*>("sbSubjectAdd")->click();
  pick("23");
  form->findChild<QPushButton*>("sbCadRegAdd")->click();
  pick("61");
  form->findChild<QPushButton*>("sbCadRegAdd")->click();
  // Changing the current district keeps the others; the same code may stand twice.
  form->grCadRegs->SelectRecNo(1);
  pick("61");
  form->findChild<QPushButton*>("sbCadRegEdit")->click();
  EXPECT_EQ(Rows("Select SRF From Список_Субъектов_картаплан"), std::vector<std::string>{"26"});
  EXPECT_EQ(Rows("Select Region From Список_Округов_картаплан Order By ID"), (std::vector<std::string>{"61", "61"}));
  // The query carries the region's name beside the code, and the edited row is still current with
  // the name of its new code.
  EXPECT_EQ(form->qCadRegs->FieldByName("Content").AsString(), "Ростовская область");
  EXPECT_NE(form->qSubjects->FieldByName("Content").AsString(), "");
  // Two rows hold the same code, and only one of them goes: the deletion is by row, not by code.
  form->findChild<QPushButton*>("sbCadRegDel")->click();
  EXPECT_EQ(Value("Select Count(*) From Список_Округов_картаплан"), "1");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  Close(form);
}

TEST_F(MapPlanDialogTest, WhatIsTypedIsKeptWhicheverButtonClosesTheDialog) {
  auto form = OpenDocument(AppPath());
  ui::SetControlValue(*form, "mmTarget", "Зона \"Север\"");
  ui::SetControlValue(*form, "edDistrict", "");
  ui::SetControlValue(*form, "cbZoneIndefinitely", "1");
  // The date is set in the inner edit, so the change arrives the way a user's would.
  form->findChild<ui::TDateEdit*>("dtZoneStartDate")->Edit()->setDate(QDate(2024, 5, 1));
  Close(form);
  // The quotation marks come through unchanged and the date reads back as day, month and year. The
  // check box is stored as 1 here, unlike the -1 of the window state table.
  EXPECT_EQ(Rows("Select Объект_ЗУ, Район Is Null, Сер_срок_бессрочный, Сер_дата_начала From Титульный_картаплан"),
            std::vector<std::string>{"Зона \"Север\"|1|1|01.05.2024"});
}

// The dialog still opens over a project it could not open, the error shown; the report is then
// refused with the same words instead of one about a field of a row never read.
TEST_F(MapPlanDialogTest, AnErrorWhileOpeningIsShownAndTheReportRefusedWithIt) {
  std::filesystem::remove(project_ / "Проект.mdb");
  zemdesk::GetConProvider(AppPath(), 1);
  // Built by hand because the project cannot be opened. The path and the GIS object must be set
  // before show, as showing the dialog is what starts the opening.
  auto form = std::make_unique<zemdesk::land_management::TfmKPDoc>();
  form->AppPath = AppPath();
  form->MI = std::make_unique<zemdesk::TMapInfo>(&automation_, AppPath());
  form->show();
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  // The words are kept from the box itself, so the test only demands that both messages agree,
  // whatever the database library says.
  const std::string told = boxes_.Boxes()[0].text;
  // EXPECT_THROW checks the type alone. The inner catch compares the text and then rethrows the
  // same exception for the outer check; swallowing it would fail the test.
  EXPECT_THROW(
      {
        try {
          form->bbOkClick();
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(e.what(), told);
          throw;
        }
      },
      std::runtime_error);
  Close(form);
}

TEST_F(MapPlanDialogTest, APictureOfEachParameterPage) {
  auto form = OpenDocument(AppPath());
  // One fixed size for the whole set, so the pictures can be compared with each other.
  form->resize(1000, 720);
  const std::vector<std::pair<QWidget*, const char*>> pages = {
      {form->tsOzuZone, "zone"},         {form->tsOzuSubjects, "subjects"},
      {form->tsOzuLocality, "locality"}, {form->tsOzuCoastline, "coastline"},
      {form->tsOzuPublicEasement, "easement"}, {form->tsOzuReserve, "reserve"},
      {form->tsOzuAgricultural, "agricultural"}};
  // The parameter pages lie inside this tab, so it has to be current before they are pictured.
  form->pc->setCurrentWidget(form->tsBoundary);
  for (const auto& [page, name] : pages) {
    // The page is set directly and not through a type, so each one is drawn whatever the sample's
    // type is. The test checks only that the picture could be saved, not what it shows.
    form->pcOzuParams->setCurrentWidget(page);
    EXPECT_TRUE(ui::SaveFormPicture(*form, zdtest::PicturePath(std::string("TfmKPDoc_") + name + ".png")));
  }
  // These pictures are named after the widget's object name, so a renamed tab changes the name of
  // its file.
  for (QWidget* page : {form->tsMain, form->tsBorders, form->tsClients, form->tsCad, form->tsDocuments, form->tsReport}) {
    form->pc->setCurrentWidget(page);
    EXPECT_TRUE(ui::SaveFormPicture(*form, zdtest::PicturePath("TfmKPDoc_" + page->objectName().toStdString() + ".png")));
  }
  Close(form);
}

}  // namespace
}  // namespace zemdesk::land_management
