/*
 * Tests the window that lists the book's coordinate systems and copies the chosen ones into a
 * project database. The book is reached through spr and the project through con, and the tests
 * check the two separately because choosing writes to the project while adding, changing and
 * deleting write to the book. Each test queues an answer that works on the open window, and the
 * answer's result decides whether it closes with OK or Cancel.
 */
#include "reference/coord_sys_list.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "_common/gis/map_info.h"
#include "platform/ui/db_grid.h"
#include "reference/coord_book_fixture.h"
#include "reference/coord_sys_edit.h"
#include "reference/coord_systems.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"

namespace zemdesk::reference {
namespace {

class CoordSysListTest : public CoordBookTest {
 protected:
  void SetUp() override {
    CoordBookTest::SetUp();
    // Opens the project database that the base set-up has just copied into the folder, so this
    // must come after it.
    con = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "Проект_шаблон.mdb");
  }

  // Opens the list for the region; `answer` acts on the open window and says whether to choose.
  bool Select(const std::string& srf, const std::function<bool(TfmSprCoordSys&)>& answer) {
    answers.Next([&](QDialog& dialog) {
      auto& form = static_cast<TfmSprCoordSys&>(dialog);
      ui::PressButton(form, answer(form));
    });
    return SelectCoordSystems(nullptr, mi, con, spr, srf, 100);
  }

  // The codes the grid shows, in its order.
  static std::string Shown(TfmSprCoordSys& form) {
    std::string codes;
    auto& model = form.grCs->Model();
    for (int row = 0; row < model.rowCount(); ++row) {
      codes += (codes.empty() ? "" : "|") + model.data(model.index(row, 1), Qt::DisplayRole).toString().toStdString();
    }
    return codes;
  }

  zdtest::TRecordingGis gis;
  TMapInfo mi{gis.Object(), folder.Path()};
  std::shared_ptr<db::TConnection> con;
};

// Region 23 has a system in the book but is not in use, so asking for it falls back to all
// regions, and 23.1 is missing even there.
TEST_F(CoordSysListTest, TheRegionGivenChoosesTheListOtherwiseAllRegionsInUse) {
  struct TCase {
    const char* srf;
    const char* region;
    const char* shown;
  } cases[] = {
      {"50", "50 - ", "50.1|50.2"},
      {"77", "77 - ", "77.1"},
      {"23", "Все", "50.1|50.2|77.1"},  // a region not in use
      {"", "Все", "50.1|50.2|77.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.srf);
    std::string region, shown;
    Select(c.srf, [&](TfmSprCoordSys& form) {
      region = form.cbRegion->currentText().toStdString();
      shown = Shown(form);
      return false;
    });
    // The expected text is only the start of the entry, so the actual one is cut to the same
    // number of UTF-8 bytes before comparing.
    EXPECT_EQ(region.substr(0, std::string(c.region).size()), c.region);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(CoordSysListTest, ChangingTheRegionFiltersTheList) {
  std::string shown;
  Select("", [&](TfmSprCoordSys& form) {
    form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
    shown = Shown(form) + ";";
    // Entry 0 stands for all regions in use, so the full list must come back.
    form.cbRegion->setCurrentIndex(0);
    shown += Shown(form);
    return false;
  });
  EXPECT_EQ(shown, "77.1;50.1|50.2|77.1");
}

TEST_F(CoordSysListTest, ChosenSystemsAreInTheProjectOnceEach) {
  AddSystem("50.3", "50", "МСК-50 зона 3", 3, "NonEarth Units \"m\"");
  {
    // The project already holds 50.2 with another name, zone 7 and projection "x". After choosing,
    // there must be one 50.2 with the book's values: the old row is replaced, neither kept nor
    // doubled.
    db::TQuery q(con);
    q.SetSQL("Insert Into CoordSystems (ID, SRF, Content, CsZone, Projection) Values ('50.2', '50', 'Старое', 7, 'x')");
    q.ExecSQL();
  }
  const bool ok = Select("50", [](TfmSprCoordSys& form) {
    form.grCs->selectAll();
    return true;
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Systems(con),
            "50.1=50,МСК-50 зона 1,1," + std::string(kMsk50Zone1) + "|"
            "50.2=50,МСК-50 зона 2,2,Earth Projection 8, 1001, \"m\", 41.48333333333, 0, 1, 2250000, -5712900.566|"
            "50.3=50,МСК-50 зона 3,3,NonEarth Units \"m\"");
}

// The result tells how the window was closed, not whether something was copied: OK with no row
// selected gives true, Cancel gives false, and the project stays empty both times.
TEST_F(CoordSysListTest, ChoosingWithoutASelectedRowCopiesNothing) {
  EXPECT_TRUE(Select("50", [](TfmSprCoordSys& form) {
    form.grCs->clearSelection();
    return true;
  }));
  EXPECT_EQ(Systems(con), "");
  EXPECT_FALSE(Select("50", [](TfmSprCoordSys&) { return false; }));
  EXPECT_EQ(Systems(con), "");
}

TEST_F(CoordSysListTest, DeletingAsksAndRemovesTheSystemFromTheBookOnly) {
  {
    db::TQuery q(con);
    q.SetSQL("Insert Into CoordSystems (ID, SRF, Content, CsZone, Projection) Values ('77.1', '77', 'МСК-77', 1, 'p')");
    q.ExecSQL();
  }
  // No comes before Yes because both passes use the same row: it has to survive the first to be
  // deleted in the second.
  for (const auto answer : {ui::TModalResult::mrNo, ui::TModalResult::mrYes}) {
    // Hides the fixture's recorder of the same name for this pass, so each pass counts its own
    // single box.
    zdtest::TMessageBoxRecorder boxes(answer);
    std::string shown;
    Select("77", [&](TfmSprCoordSys& form) {
      form.tbScClick(2);
      shown = Shown(form);
      return false;
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить систему координат?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
    EXPECT_EQ(shown, answer == ui::TModalResult::mrYes ? "" : "77.1");
  }
  db::TQuery q(spr);
  q.SetSQL("Select ID From CoordSystems Order By ID");
  EXPECT_EQ(zdtest::JoinedColumn(q, "ID"), "23.1|50.1|50.2");
  // The project's copy, marked by projection "p", outlives the deletion from the book.
  EXPECT_EQ(Systems(con), "77.1=77,МСК-77,1,p");
}

TEST_F(CoordSysListTest, AddingAndChangingGoThroughTheEditorAndRefreshTheList) {
  std::string shown;
  Select("77", [&](TfmSprCoordSys& form) {
    // The editor opens from inside the list window's own answer, so its answer is queued here,
    // just before the click that opens it.
    answers.Next([](QDialog& dialog) {
      auto& editor = static_cast<TfmSprCoordSysEdit&>(dialog);
      editor.cbRegion->setCurrentIndex(editor.cbRegion->findText("77 - ", Qt::MatchStartsWith));
      editor.edCode->setText("77.2");
      editor.edZone->setText("2");
      editor.edContent->setText("МСК-77 зона 2");
      editor.accept();
    });
    form.tbScClick(0);
    shown = Shown(form);
    answers.Next([](QDialog& dialog) {
      static_cast<TfmSprCoordSysEdit&>(dialog).edContent->setText("МСК-77 (2)");
      dialog.accept();
    });
    // No row is selected in between: the change lands on 77.2, so the list must be standing on the
    // system just added. Cancelling the list window afterwards does not undo what the editor
    // saved.
    form.tbScClick(1);
    return false;
  });
  EXPECT_EQ(shown, "77.1|77.2");
  db::TQuery q(spr);
  q.SetSQL("Select Content From CoordSystems Where SRF='77' Order By ID");
  EXPECT_EQ(zdtest::JoinedColumn(q, "Content"), "МСК-77|МСК-77 (2)");
}

TEST_F(CoordSysListTest, PictureOfTheWindow) {
  bool saved = false;
  Select("", [&](TfmSprCoordSys& form) {
    saved = ui::SaveFormPicture(form, zdtest::PicturePath("TfmSprCoordSys.png"));
    return false;
  });
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace zemdesk::reference
