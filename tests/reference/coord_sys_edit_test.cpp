/*
 * Tests the coordinate system editor by running the real dialog over a reference book of four
 * systems and checking what it shows, allows and saves. A test queues an answer, EditCoordSys
 * opens the window, and the answer fills the fields and copies out what the test needs before OK
 * or Cancel is pressed. The book connection and the open list are shared state: a change starts
 * from the list's current row, so tests that open a row for changing call Locate first.
 */
#include "reference/coord_sys_edit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/gis/map_info.h"
#include "reference/coord_book_fixture.h"
#include "reference/coord_systems.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"

namespace zemdesk::reference {
namespace {

class CoordSysEditTest : public CoordBookTest {
 protected:
  // The base set-up has to run first: it replaces the systems in the book, and the list opened
  // here must see those rows.
  void SetUp() override {
    CoordBookTest::SetUp();
    list.SetConnection(spr);
    list.SetSQL("Select * From CoordSystems Order By ID");
    list.Open();
  }

  // Runs the editor; `answer` acts on the open window before OK is pressed (when `ok`).
  bool Edit(bool isEdit, const std::function<void(TfmSprCoordSysEdit&)>& answer, bool ok = true) {
    // The answer is queued before the call because EditCoordSys returns only after the window has
    // closed. The cast is unchecked, so the next dialog to open must be the editor.
    answers.Next([&](QDialog& dialog) {
      auto& form = static_cast<TfmSprCoordSysEdit&>(dialog);
      answer(form);
      ui::PressButton(form, ok);
    });
    return EditCoordSys(nullptr, mi, spr, list, isEdit, 100);
  }

  // Declared before mi, whose initializer calls gis.Object(); members are built in declaration
  // order.
  zdtest::TRecordingGis gis;
  TMapInfo mi{gis.Object(), folder.Path()};
  db::TQuery list;
};

// The code is typed before the region is chosen, since it is the choice that rewrites it. An empty
// code becomes "77"; in "00.3" the leading "00" gives way to the region's characters, making
// "77.3"; blanks around the code are dropped. Each case ends with Cancel, so the book stays the
// same for the next one.
TEST_F(CoordSysEditTest, ChoosingARegionGivesACodeWithoutOneTheRegionsCharacters) {
  struct TCase {
    const char* code;
    const char* expected;
  } cases[] = {
      {"", "77"},
      {"00.3", "77.3"},
      {"  00.4 ", "77.4"},
      {"50.2", "50.2"},  // another region's code keeps its characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    std::string code;
    Edit(false, [&](TfmSprCoordSysEdit& form) {
      form.edCode->setText(c.code);
      form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
      code = form.edCode->text().toStdString();
    }, false);
    EXPECT_EQ(code, c.expected);
  }
}

TEST_F(CoordSysEditTest, OkIsEnabledOnlyForACompleteSystemWithARegionCode) {
  struct TCase {
    const char* code;
    const char* zone;
    const char* name;
    bool enabled;
  } cases[] = {
      {"77.2", "2", "МСК-77 зона 2", true},
      {"00.2", "2", "МСК-77 зона 2", false},
      {"77.2", "", "МСК-77 зона 2", false},
      {"77.2", "2", "", false},
      {"", "2", "МСК-77 зона 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + "|" + c.zone + "|" + c.name);
    bool enabled = false;
    Edit(false, [&](TfmSprCoordSysEdit& form) {
      // The region goes first here. Chosen after the code, it would turn "00.2" into "77.2", and
      // the case of a code without a region would no longer be tested.
      form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
      form.edCode->setText(c.code);
      form.edZone->setText(c.zone);
      form.edContent->setText(c.name);
      enabled = form.bbOk->isEnabled();
    }, false);
    EXPECT_EQ(enabled, c.enabled);
  }
  // Without a region nothing can be saved either.
  bool enabled = true;
  // The code, zone and name are those of the complete case above, so the missing region alone
  // accounts for the disabled button. The flag starts as true so that an answer that never ran
  // fails the test.
  Edit(false, [&](TfmSprCoordSysEdit& form) {
    form.cbRegion->setCurrentIndex(-1);
    form.edCode->setText("77.2");
    form.edZone->setText("2");
    form.edContent->setText("МСК-77 зона 2");
    enabled = form.bbOk->isEnabled();
  }, false);
  EXPECT_FALSE(enabled);
}

// The whole book is compared, which shows both the new row and that the four old ones are
// untouched. SRF is "77" although no field was typed for it: it comes from the chosen region.
TEST_F(CoordSysEditTest, AddingSavesTheSystemWithItsRegion) {
  const bool ok = Edit(false, [](TfmSprCoordSysEdit& form) {
    form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
    form.edCode->setText("77.2");
    form.edZone->setText("2");
    form.edContent->setText("МСК-77 зона 2");
    form.edProjection->setText("NonEarth Units \"km\"");
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Systems(spr),
            "23.1=23,МСК-23 зона 1,1,Earth Projection 8, 1001, \"m\", 36.9, 0, 1, 1300000, -4511057.63|"
            "50.1=50,МСК-50 зона 1,1," + std::string(kMsk50Zone1) + "|"
            "50.2=50,МСК-50 зона 2,2,Earth Projection 8, 1001, \"m\", 41.48333333333, 0, 1, 2250000, -5712900.566|"
            "77.1=77,МСК-77,1,NonEarth Units \"m\"|"
            "77.2=77,МСК-77 зона 2,2,NonEarth Units \"km\"");
}

// The region is chosen before "00.9" is typed, so the code keeps its "00" and OK stays disabled
// when it is pressed. Browse state afterwards means that no inserted row is left pending in the
// list, and the count of 4 is the set-up's own rows.
TEST_F(CoordSysEditTest, OkWhileDisabledSavesNothing) {
  const bool ok = Edit(false, [](TfmSprCoordSysEdit& form) {
    form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
    form.edCode->setText("00.9");
    form.edZone->setText("9");
    form.edContent->setText("Без региона");
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(list.State(), db::TDataSetState::dsBrowse);
  db::TQuery q(spr);
  q.SetSQL("Select Count(*) As N From CoordSystems");
  EXPECT_EQ(zdtest::JoinedColumn(q, "N"), "4");
}

TEST_F(CoordSysEditTest, AFailedSaveIsReportedAndTheRowCancelledOnClose) {
  bool stayedOpen = false;
  const bool ok = Edit(false, [&](TfmSprCoordSysEdit& form) {
    form.cbRegion->setCurrentIndex(form.cbRegion->findText("77 - ", Qt::MatchStartsWith));
    form.edCode->setText("77.1");  // the code of a system the book has
    form.edZone->setText("3");
    form.edContent->setText("Двойник");
    // Accepting from inside the answer makes the save fail while the window is still up, so its
    // visibility can be checked here. Edit then presses Cancel, which is what closes the window
    // and drops the pending row.
    form.accept();
    stayedOpen = form.isVisible();
  }, false);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(stayedOpen);
  // An ASSERT, because the next line indexes the first box.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(list.State(), db::TDataSetState::dsBrowse);
  EXPECT_EQ(Column("Select Content From CoordSystems Where SRF='77'", "Content"), "МСК-77");
}

// Two passes over the same row: the first is cancelled and must leave the old name in the list,
// the second is confirmed. The saved name is read with a separate query, so it is the book's
// content and not the list's own copy that is checked.
TEST_F(CoordSysEditTest, ChangingShowsTheRowAndSavesOnlyWithOk) {
  list.Locate("ID", "50.2");
  std::string shown;
  EXPECT_FALSE(Edit(true, [&](TfmSprCoordSysEdit& form) {
    shown = form.cbRegion->currentText().left(2).toStdString() + "|" + form.edCode->text().toStdString() + "|" +
            form.edZone->text().toStdString() + "|" + form.edContent->text().toStdString();
    form.edContent->setText("Отменено");
  }, false));
  EXPECT_EQ(shown, "50|50.2|2|МСК-50 зона 2");
  EXPECT_EQ(list.State(), db::TDataSetState::dsBrowse);
  EXPECT_EQ(list.FieldByName("Content").AsString(), "МСК-50 зона 2");

  EXPECT_TRUE(Edit(true, [](TfmSprCoordSysEdit& form) { form.edContent->setText("МСК-50, зона 2"); }));
  db::TQuery q(spr);
  q.SetSQL("Select Content From CoordSystems Where ID='50.2'");
  EXPECT_EQ(zdtest::JoinedColumn(q, "Content"), "МСК-50, зона 2");
}

TEST_F(CoordSysEditTest, ChangingAnEmptyListOpensNoWindow) {
  // No system has region 99, so the filter leaves the list without a current row to change.
  list.SetFilter("SRF='99'");
  list.SetFiltered(true);
  bool opened = false;
  // An answer is queued although no window is expected: if one did open, it would be closed and
  // recorded by the flag.
  answers.Next([&](QDialog& dialog) {
    opened = true;
    dialog.reject();
  });
  EXPECT_FALSE(EditCoordSys(nullptr, mi, spr, list, true, 100));
  EXPECT_FALSE(opened);
}

TEST_F(CoordSysEditTest, TheChoosersClauseReplacesTheProjectionWithoutItsKeyword) {
  list.Locate("ID", "77.1");
  gis.Answer("SystemInfo(7)", "4242");
  // The scripted reply is matched to the expression the editor sends, which holds the row's
  // current projection as a quoted string with its inner quotes doubled: NonEarth Units "m" is
  // sent as "NonEarth Units ""m""". The reply starts with the CoordSys keyword, which must not
  // reach the field.
  gis.Answer("ChooseProjection$(\"NonEarth Units \"\"m\"\"\", 1)", "CoordSys Earth Projection 1, 104");
  std::string projection;
  Edit(true, [&](TfmSprCoordSysEdit& form) {
    form.sbProjection->click();
    projection = form.edProjection->text().toStdString();
  }, false);
  EXPECT_EQ(projection, "Earth Projection 1, 104");

  // A cancelled chooser (an empty clause) leaves the projection alone.
  gis.Answer("ChooseProjection$(\"NonEarth Units \"\"m\"\"\", 1)", "");
  // The first edit was cancelled, so the row still holds its old projection and the same
  // expression is sent again.
  Edit(true, [&](TfmSprCoordSysEdit& form) {
    form.sbProjection->click();
    projection = form.edProjection->text().toStdString();
  }, false);
  EXPECT_EQ(projection, "NonEarth Units \"m\"");
}

TEST_F(CoordSysEditTest, PictureOfTheWindow) {
  list.Locate("ID", "50.1");
  bool saved = false;
  Edit(true, [&](TfmSprCoordSysEdit& form) {
    saved = ui::SaveFormPicture(form, zdtest::PicturePath("TfmSprCoordSysEdit.png"));
  }, false);
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace zemdesk::reference
