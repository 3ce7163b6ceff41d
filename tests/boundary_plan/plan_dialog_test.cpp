// The boundary plan's window over a copy of the sample project: which sections it offers, its
// "Все" buttons and stored ticks, the document it builds and where a cancel leaves it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "_common/files.h"
#include "boundary_plan/plan_dialog.h"
#include "land_management/sample_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "support/file_faults.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::boundary_plan {
namespace {

using Rows = std::vector<std::string>;

class PlanDialogTest : public zdtest::TSampleProjectTest {
 protected:
  // Runs the export; `answer` sees the open window and closes it (Cancel when it does not).
  bool Run(const std::function<void(TfmMPDoc&)>& answer) { return RunDialog(PlanDialog, answer); }

  static std::string Offer(const TfmMPDoc& form) { return TSampleProjectTest::Offer(form, piCount); }

  std::string Document() const { return project_ / "_Межевой план.xml"; }
};

TEST_F(PlanDialogTest, TheParcelSectionsOfferedFollowTheTypeAndStatusGroups) {
  using Groups = std::vector<std::pair<std::string, std::string>>;
  const struct {
    Groups groups;
    const char* offer;  // items 3 to 7, then 12
  } cases[] = {
      {{{"ЗУ", "образ"}}, "o----o"},
      {{{"ЗУ", "измен"}}, "-o---o"},
      {{{"ЗУ", "уточн"}}, "--o--o"},
      {{{"ЕЗ", "образ"}}, "--o--o"},
      {{{"ЕЗ", "измен"}}, "--o--o"},
      // Item 5 already offered by an earlier group: the changed single-use land offers item 4.
      {{{"ЕЗ", "времен"}, {"ЕЗ", "измен"}}, "-oo--o"},
      {{{"ЗУСП", "уточн"}}, "--oo-o"},
      {{{"ЗУС", "уточн"}}, "---o--"},
      {{{"ЗУС", "образ"}}, "----o-"},
      {{{"ЧУ", "образ"}}, "----o-"},
      {{}, "------"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    Do("Delete From Участки");
    for (const auto& [type, status] : c.groups) {
      Do("Insert Into Участки (Тип_участка, Статус_участка) Values (\"" + type + "\", \"" + status + "\")");
    }
    std::string offer;
    EXPECT_FALSE(Run([&](TfmMPDoc& form) { offer = Offer(form); }));
    EXPECT_EQ(offer.substr(piNewData, 5) + offer[piAct], c.offer);
    Do("Rollback Table Участки");
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(PlanDialogTest, AGraphicSectionNeedsFramesAndItsOpenWindow) {
  OpenPlanWindow("Чертеж земельных участков", "Участки");
  OpenPlanWindow("Схема расположения земельных участков", "Участки");
  Do("Delete From Схема_участков_листы");
  std::string offer;
  Run([&](TfmMPDoc& form) { offer = Offer(form); });
  // The geodetic scheme has frames but no window, the location scheme a window but no frame.
  EXPECT_EQ(offer.substr(piSchemeGeo, 3), "--o");
}

TEST_F(PlanDialogTest, AllTicksOnlyOfferedItemsAndAStoredTickOfAWithdrawnItemIsDropped) {
  Exec("Update Окно_Межевой_план Set clb = 16383, rgActKind = 1, cbUslGeo = 2");
  std::string stored, all, none;
  int actKind = -1;
  int legend = -1;
  Run([&](TfmMPDoc& form) {
    stored = Offer(form);
    actKind = form.rgActKind->ItemIndex();
    legend = form.cbUslGeo->currentIndex();
    form.cbCheckNone->click();
    none = Offer(form);
    form.cbCheckAll->click();
    all = Offer(form);
    // A double click changes an offered item only.
    form.clbDblClick(piSchemeGeo);
    form.clbDblClick(piCadResume);
  });
  // The sample divides its parcel and changes none: the changed parcels' item is withdrawn.
  EXPECT_EQ(stored, "++++-++++---++");
  EXPECT_EQ(none, "oooo-oooo---oo");
  EXPECT_EQ(all, "++++-++++---++");
  EXPECT_EQ(actKind, 1);
  EXPECT_EQ(legend, 2);
  // Items 0 to 3, 5 to 7, 12 and 13 ticked, the conclusion unticked by the double click.
  EXPECT_EQ(Value("Select clb From Окно_Межевой_план"), std::to_string((0xFF & ~0x10) | 0x1000 | 0x2000));
}

TEST_F(PlanDialogTest, ACancelBeforeTheFirstSectionSavesTheReportButNotTheProjectDocument) {
  zdtest::WriteAll(Document(), "earlier");
  CancelOnShow();
  EXPECT_TRUE(Run([](TfmMPDoc& form) {
    form.cbCheckAll->click();
    ui::PressButton(form, true);
  }));
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(zdtest::ReadAll(Document()), "earlier");
  EXPECT_TRUE(std::filesystem::exists(GetTempDir() + "report.xml"));
  EXPECT_NE(engine_.Messages().find("Создание межевого плана..."), std::string::npos);
  EXPECT_NE(engine_.Messages().find("Время создания - "), std::string::npos);
}

TEST_F(PlanDialogTest, NoSectionTickedGivesTheBlankSheet) {
  EXPECT_TRUE(Run([](TfmMPDoc& form) {
    form.cbCheckNone->click();
    ui::PressButton(form, true);
  }));
  ASSERT_EQ(opened_, Rows{Document()});
  bool noBody = true;
  reports::TXmlReport doc(Document(), noBody);
  ASSERT_FALSE(noBody);
  EXPECT_EQ(doc.Body.SelectNodes(".//w:tbl").Length(), 0);
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.text;
}

// A plan whose own file the full temporary disk refused is told as a full disk in one box, is not
// handed over, the plan of an earlier run is set aside, and the dialog does not answer True.
TEST_F(PlanDialogTest, APlanTheFullTemporaryDiskRefusedIsToldAndNotHandedOver) {
  zdtest::WriteAll(Document(), "earlier");
  bool answered = true;
  {
    const zdtest::TFailingWrite full(GetTempDir(), 0);
    answered = Run([](TfmMPDoc& form) {
      form.cbCheckNone->click();
      ui::PressButton(form, true);
    });
  }
  EXPECT_FALSE(answered);
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(std::filesystem::exists(Document()));
  const std::string aside = std::filesystem::path(Document()).replace_filename("_Межевой план (прежний).xml");
  EXPECT_EQ(zdtest::ReadAll(aside), "earlier");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text,
            "Документ \"_Межевой план.xml\" не создан и не сохранен в папке проекта.\r\nНа диске папки \"" +
                std::filesystem::path(GetTempDir()).parent_path().string() +
                "\" не хватило места для документа. Освободите место на этом диске, затем создайте документ "
                "снова.\r\nПрежний документ переименован в \"_Межевой план (прежний).xml\".");
}

}  // namespace
}  // namespace zemdesk::boundary_plan
