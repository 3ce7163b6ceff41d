/*
 * Drives the projection window through its exported call and checks both results: the returned
 * clause and the project folder with its database. Each test passes a function that works the open
 * window and decides whether it is confirmed or cancelled. A confirmed call returns the clause
 * with "CoordSys " in front, a cancelled one an empty text. A system picked from the list is also
 * written into the new project along with its region, while a clause entered by hand leaves the
 * database as shipped.
 */
#include "reference/projection_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "platform/text/codepage.h"
#include "reference/coord_book_fixture.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {
namespace {

// Both constants lack the "CoordSys " keyword, which the export puts in front of what it returns.
constexpr const char* kDefaultClause = "NonEarth Units \"m\" Bounds (0,0)(2000000,2000000)";
constexpr const char* kMsk77 = "NonEarth Units \"m\"";

class ProjectionDialogTest : public CoordBookTest {
 protected:
  // Runs the export for the project folder; `answer` acts on the open window and says whether
  // to press "Выбрать". Returns the text in UTF-8.
  std::string Run(const std::string& project, const std::function<bool(TfmProjection&)>& answer) {
    // The answer has to be queued before the export is called, because that call returns only
    // after the window has closed.
    answers.Next([&](QDialog& dialog) {
      auto& form = static_cast<TfmProjection&>(dialog);
      // The answer works the form first, and its result then selects the button, so the changes
      // are in place when the window closes.
      ui::PressButton(form, answer(form));
    });
    // The converted paths are temporaries that live until the end of this whole expression, so
    // their pointers stay valid throughout the call.
    return text::AnsiToUtf8(ProjectionDialog(gis.Object(), 0, zdtest::Ansi(folder.Path()).c_str(),
                                             zdtest::Ansi(project).c_str()));
  }

  // The " - " after the code keeps 50.1 from matching a longer code such as 50.10. If nothing
  // matches, findText gives -1 and the list is left with no selection.
  static void Choose(TfmProjection& form, const char* code) {
    form.cbList->setCurrentIndex(form.cbList->findText(QString(code) + " - ", Qt::MatchStartsWith));
  }

  std::shared_ptr<db::TConnection> Project(const std::string& project) {
    return std::make_shared<db::TConnection>("Data Source=" + project + "/Проект.mdb");
  }

  // The folder is named but not created; making it is the dialog's work.
  std::string ProjectFolder() const { return folder.Path() + "Новый проект"; }

  zdtest::TRecordingGis gis;
};

TEST_F(ProjectionDialogTest, ASystemFromTheListMakesTheProjectInItsRegion) {
  std::string firstClause;
  const std::string clause = Run(ProjectFolder(), [&](TfmProjection& form) {
    firstClause = form.edManual->text().toStdString();
    Choose(form, "77.1");
    return true;
  });
  EXPECT_EQ(firstClause, kMsk50Zone1);  // the first system's, not the settings'
  EXPECT_EQ(clause, std::string("CoordSys ") + kMsk77);
  const auto project = Project(ProjectFolder());
  // The region is expected in all three title tables, each with a single row.
  for (const char* table : {"Титульный", "Титульный_картаплан", "Титульный_проект"}) {
    SCOPED_TRACE(table);
    db::TQuery q(project);
    q.SetSQL(std::string("Select SRF From ") + table);
    EXPECT_EQ(zdtest::JoinedColumn(q, "SRF"), "77");
  }
  EXPECT_EQ(Systems(project), "77.1=77,МСК-77,1," + std::string(kMsk77));
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Switching to the list and back refills the text box from the selected system, so the typed
// "Earth Projection 1, 104" is lost and the clause of 50.2 is returned.
TEST_F(ProjectionDialogTest, TheListChoiceReplacesAClauseTypedByHand) {
  std::string shown;
  const std::string clause = Run(ProjectFolder(), [&](TfmProjection& form) {
    Choose(form, "50.2");
    form.rbManual->setChecked(true);
    const bool manualEnabled = form.edManual->isEnabled() && form.sbPrj->isEnabled() && !form.cbList->isEnabled();
    form.edManual->setText("Earth Projection 1, 104");
    form.rbList->setChecked(true);
    const bool listEnabled = !form.edManual->isEnabled() && !form.sbPrj->isEnabled() && form.cbList->isEnabled();
    form.rbManual->setChecked(true);
    shown = form.edManual->text().toStdString();
    EXPECT_TRUE(manualEnabled);
    EXPECT_TRUE(listEnabled);
    return true;
  });
  EXPECT_EQ(shown, "Earth Projection 8, 1001, \"m\", 41.48333333333, 0, 1, 2250000, -5712900.566");
  EXPECT_EQ(clause, "CoordSys " + shown);
  // Chosen by hand in the end: the database is the template as shipped.
  EXPECT_EQ(Systems(Project(ProjectFolder())), "");
}

TEST_F(ProjectionDialogTest, AFolderThatCannotBeMadeGetsNoDatabaseButTheClause) {
  const std::string existing = ProjectFolder();
  std::filesystem::create_directory(existing);
  // The content is plain text and no database, so any write to the file would show in the
  // comparison at the end.
  zdtest::WriteAll(existing + "/Проект.mdb", "данные проекта");
  struct TCase {
    const char* name;
    std::string project;
  } cases[] = {
      {"existing project", existing},
      {"missing parent", folder.Path() + "нет/проект"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string clause = Run(c.project, [](TfmProjection& form) {
      Choose(form, "77.1");
      return true;
    });
    EXPECT_EQ(clause, std::string("CoordSys ") + kMsk77);
  }
  EXPECT_EQ(zdtest::ReadAll(existing + "/Проект.mdb"), "данные проекта");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "нет"));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ProjectionDialogTest, WithoutSystemsInUseTheSettingsClauseIsChosenByHand) {
  spr->Execute("Update dRegionsRF Set Used=False");
  std::string state;
  const std::string clause = Run(ProjectFolder(), [&](TfmProjection& form) {
    // The parts are joined into one text, so "0 manual" also says that the list button is
    // disabled, as " list" would stand in between.
    state = std::to_string(form.cbList->count()) + (form.rbList->isEnabled() ? " list" : "") +
            (form.rbManual->isChecked() ? " manual" : "");
    return true;
  });
  EXPECT_EQ(state, "0 manual");
  EXPECT_EQ(clause, std::string("CoordSys ") + kDefaultClause);
  const auto project = Project(ProjectFolder());
  db::TQuery q(project);
  q.SetSQL("Select Count(*) As N From Титульный");
  // No title row exists after a choice by hand; the row with the region comes only with a system
  // from the list.
  EXPECT_EQ(zdtest::JoinedColumn(q, "N"), "0");
  EXPECT_EQ(Systems(project), "");
}

TEST_F(ProjectionDialogTest, AFailedListIsReportedAndTheManualChoiceRemains) {
  // Without its table the list cannot be loaded, which is a different case from a list that loads
  // and is empty.
  spr->Execute("Drop Table CoordSystems");
  std::string state;
  const std::string clause = Run(ProjectFolder(), [&](TfmProjection& form) {
    state = std::to_string(form.cbList->count()) + (form.rbManual->isChecked() ? " manual" : "");
    form.edManual->setText("Earth Projection 1, 104");
    return true;
  });
  EXPECT_EQ(state, "0 manual");
  EXPECT_EQ(clause, "CoordSys Earth Projection 1, 104");
  EXPECT_TRUE(std::filesystem::exists(ProjectFolder() + "/Проект.mdb"));
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes().back().caption, "Ошибка");
}

// The first call leaves a clause behind, and the cancelled second call must return neither that
// one nor the text typed before cancelling.
TEST_F(ProjectionDialogTest, ACancelledCallAfterAChosenOneReturnsAnEmptyText) {
  EXPECT_EQ(Run(ProjectFolder(), [](TfmProjection&) { return true; }), std::string("CoordSys ") + kMsk50Zone1);
  const std::string second = folder.Path() + "Второй";
  EXPECT_EQ(Run(second, [](TfmProjection& form) {
              form.rbManual->setChecked(true);
              form.edManual->setText("Earth Projection 1, 104");
              return false;
            }),
            "");
  EXPECT_FALSE(std::filesystem::exists(second));
}

TEST_F(ProjectionDialogTest, TheChoosersClauseGoesIntoTheTextBoxWithoutItsKeyword) {
  gis.Answer("SystemInfo(7)", "4242");
  // The chooser's answer carries the keyword. Left in the text box, it would come back doubled as
  // "CoordSys CoordSys Earth ...".
  gis.Answer("ChooseProjection$(\"\", 1)", "CoordSys Earth Projection 1, 104");
  const std::string clause = Run(ProjectFolder(), [](TfmProjection& form) {
    form.rbManual->setChecked(true);
    form.sbPrj->click();
    return true;
  });
  EXPECT_EQ(clause, "CoordSys Earth Projection 1, 104");
}

TEST_F(ProjectionDialogTest, PictureOfTheWindow) {
  bool saved = false;
  Run(ProjectFolder(), [&](TfmProjection& form) {
    saved = ui::SaveFormPicture(form, zdtest::PicturePath("TfmProjection.png"));
    // Cancelling is enough here, since only the picture matters.
    return false;
  });
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace zemdesk::reference
