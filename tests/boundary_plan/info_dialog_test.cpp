// The information dialog on a copy of the sample project: the title row made and kept by the
// region and kind lists, the points of the GIS in its list, the conclusion's buttons and its
// cleaning on every post.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "_common/settings.h"
#include "boundary_plan/mp_info.h"
#include "land_management/map_plan_fixture.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"

namespace zemdesk::boundary_plan {
namespace {

// Drives the dialog without showing it: a test opens the form, calls its handlers directly and
// reads the project database to see what was stored.
class InfoDialogTest : public zdtest::MapPlanTest {
 protected:
  InfoDialogTest() {
    for (const char* table : {"Геодезические_измерения", "ГКН_Участки"}) {
      Do("Open Table \"" + project_ / (std::string(table) + ".TAB") + "\"");
    }
  }
  // The folders and the GIS link are set before PrepareBeforeShow, which fills the lists and the
  // title row from them.
  std::unique_ptr<TfmMPInfo> Open() {
    GetConProvider(AppPath(), 1);
    auto form = std::make_unique<TfmMPInfo>();
    form->AppPath = AppPath();
    form->MI = std::make_unique<TMapInfo>(&automation_, AppPath());
    std::string folder = project_.Path();
    // PrjPath takes the folder without its closing separator.
    folder.pop_back();
    form->PrjPath = folder;
    form->PrepareBeforeShow();
    return form;
  }
  // Ends the dialog as a cancel does and leaves the caller's pointer null. What the tests read
  // afterwards was therefore stored while the form was open and is not undone by cancelling.
  static void Close(std::unique_ptr<TfmMPInfo>& form) {
    form->done(QDialog::Rejected);
    form.reset();
  }
};

TEST_F(InfoDialogTest, OpeningStoresTheRegionAndKindTheListsShow) {
  struct TCase {
    const char* what;
    const char* setup;
    std::string expected;
  };
  // Expected values are the region, the kind and the number of title rows. The cases share one
  // database and run in order, each starting from the row the one before left. In the last, region
  // 99 falls back to 26 and kind 42 to 1.
  const std::vector<TCase> cases = {
      {"the sample's row", "", "26|2|1"},
      {"an empty table gets its row", "Delete From Титульный", "26|1|1"},
      {"a region not in use and a kind not in the list", "Update Титульный Set SRF = '99', Способ_образования = 42",
       "26|1|1"},
  };
  for (const TCase& c : cases) {
    if (*c.setup) Exec(c.setup);
    auto form = Open();
    // The list's text starts with the two-digit region code.
    EXPECT_EQ(form->cbRegion->currentText().left(2).toStdString(), "26") << c.what;
    Close(form);
    EXPECT_EQ(Value("Select SRF || '|' || Способ_образования || '|' || (Select Count(*) From Титульный) From "
                    "Титульный"),
              c.expected)
        << c.what;
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(InfoDialogTest, ThePointListHoldsTheSamplePointsInGeodeticOrder) {
  auto form = Open();
  std::vector<std::string> points;
  for (form->tabPoints->First(); !form->tabPoints->Eof(); form->tabPoints->Next()) {
    const db::TDataSet& t = *form->tabPoints;
    points.push_back(t.FieldByName("Код").AsString() + "|" + t.FieldByName("Название").AsString() + "|" +
                     t.FieldByName("X").AsString() + "|" + t.FieldByName("Y").AsString() + "|" +
                     t.FieldByName("CsCode").AsString());
  }
  // The picture needs the form, so it is taken before Close.
  ui::SaveFormPicture(*form, zdtest::PicturePath("fmMPInfo.png"));
  Close(form);
  // X is the north value here, 537853.87 for the first point, and Y the east one, 1345722.02.
  EXPECT_EQ(points, (std::vector<std::string>{"ГССН|ОМЗ-0058 (№ 82346)|537853.87|1345722.02|26.1",
                                              "ГГС|Донской|538069.21|1345763.06|26.1"}));
}

TEST_F(InfoDialogTest, TheConclusionButtonsAddTheirSentencesAndPostsCleanIt) {
  // A known registration number and an empty contract date fix both sentences: the first ends in
  // 123, the second has a gap after "от".
  Exec("Update Титульный Set Заключение_КИ = Null, Дата_договора = Null, КИ_Номер_регистрации = '123'");
  auto form = Open();
  form->sbCadResNoRegClick();
  form->sbCadResDogClick();
  // Read while the form is still open: the buttons have already posted their text.
  const std::string stored = Value("Select Заключение_КИ From Титульный");
  // A contract without a date gets no date printed; every post trims the text, the sentence's
  // closing line break included.
  EXPECT_EQ(stored,
            "N регистрации в государственном реестре лиц, осуществляющих кадастровую деятельность: 123."
            "Работы выполнены согласно договор подрядаа №15/2024 от  г.");
  // The tab and the control character each become one space, which leaves the space before the
  // full stop. The escape ends at the full stop; a hex digit there would be taken into it.
  form->mmCadRes->setPlainText("Граница\tпо забору\x01.");
  // Changing the region posts the title row, and the conclusion is cleaned with it, though this
  // handler is not the text's own.
  form->cbRegionChange();
  EXPECT_EQ(Value("Select Заключение_КИ From Титульный"), "Граница по забору .");
  Close(form);
}

}  // namespace
}  // namespace zemdesk::boundary_plan
