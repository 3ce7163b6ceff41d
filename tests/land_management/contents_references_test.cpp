// The documents with contents made with one section left out: the contents lists the sections the
// document holds, so every name and page reference of the saved document finds its part, and the
// document is handed over whole.
#include <gtest/gtest.h>

#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "land_management/map_plan_dialog.h"
#include "land_management/project_dialog.h"
#include "map_plan_report_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "reports/dangling_references.h"
#include "reports/xml_report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

struct TLeftOut {
  const char* name;
  int section;   // the item of the section list left unticked
  Rows listed;   // the bookmark stems the contents refers to, in its order
};

class ContentsReferencesTest : public MapPlanReportTest {
 protected:
  // The document just handed over: no box, opened from the project folder, every reference found;
  // returns the stems its contents refers to by name. The document goes, for the next case.
  Rows HandedOver(const std::string& document, size_t boxesBefore) {
    for (size_t i = boxesBefore; i < boxes_.Boxes().size(); ++i) ADD_FAILURE() << boxes_.Boxes()[i].text;
    EXPECT_EQ(opened_, Rows{document});
    opened_.clear();
    bool noBody = true;
    reports::TXmlReport doc(document, noBody);
    if (noBody) return {"no document"};
    EXPECT_EQ(reports::DanglingReferences(doc.Body), Rows{});
    Rows stems;
    const xml::TXmlNodeList fields = doc.Body.SelectNodes(
        "w:tbl[.//aml:annotation/@w:name = 'CONTENT_PAGE']//w:fldSimple/@w:instr[starts-with(., ' REF ')]");
    for (int i = 0; i < fields.Length(); ++i) {
      const std::string instruction = fields.Item(i).Text();
      const size_t start = instruction.find("REF ") + 4;
      stems.push_back(instruction.substr(start, instruction.find("_NAME", start) - start));
    }
    std::filesystem::remove(document);
    return stems;
  }
};

// The location description has no contents; its plan's legend is referred to by page.
TEST_F(ContentsReferencesTest, TheMapPlanAndTheLocationDescriptionReferOnlyToTheSectionsTheyHold) {
  OpenPlanWindow("Объекты землеустройства", "Объекты_земл, Объекты_земл_листы");
  const struct {
    bool mapPlan;
    TLeftOut leftOut;
  } cases[] = {
      {true, {"source data", 2, {"KP_OBJDATA", "KP_PLACEDATA", "KP_REPLACEDATA", "KP_PLAN"}}},
      {true, {"object", 3, {"BASICDATA", "KP_PLACEDATA", "KP_REPLACEDATA", "KP_PLAN"}}},
      {true, {"boundary", 4, {"BASICDATA", "KP_OBJDATA", "KP_REPLACEDATA", "KP_PLAN"}}},
      {true, {"changed boundary", 5, {"BASICDATA", "KP_OBJDATA", "KP_PLACEDATA", "KP_PLAN"}}},
      {true, {"plan", 6, {"BASICDATA", "KP_OBJDATA", "KP_PLACEDATA", "KP_REPLACEDATA"}}},
      {false, {"object", 1, {}}},
      {false, {"plan", 4, {}}},
  };
  for (const auto& [mapPlan, c] : cases) {
    SCOPED_TRACE(std::string(mapPlan ? "map-plan" : "location description") + " without the " + c.name);
    Exec(std::string("Update Титульный_картаплан Set Тип_отчета = ") + (mapPlan ? "0" : "1"));
    const size_t boxes = boxes_.Boxes().size();
    EXPECT_TRUE(Report([&](TfmKPDoc& form) {
      ui::TCheckListBox& list = mapPlan ? *form.clbKP : *form.clbKL;
      TickAll(list);
      list.SetChecked(c.section, false);
    }));
    EXPECT_EQ(HandedOver(Document(), boxes), c.listed);
  }
}

TEST_F(ContentsReferencesTest, TheLandSurveyProjectRefersOnlyToTheSectionsItHolds) {
  MakeLegend("ППЛ", 1);
  OpenPlanWindow("Проектный план", "Участки, Проектный_план_листы");
  // The sample has formed parcels and no changed one: its changed parcels' section is not offered.
  const TLeftOut cases[] = {
      {"note", psNote, {"BASICDATA", "NEWDATA", "ACCESSDATA", "PM_PLAN"}},
      {"source data", psBasicData, {"PM_NOTE", "NEWDATA", "ACCESSDATA", "PM_PLAN"}},
      {"formed parcels", psNewData, {"PM_NOTE", "BASICDATA", "ACCESSDATA", "PM_PLAN"}},
      {"access", psAccessData, {"PM_NOTE", "BASICDATA", "NEWDATA", "PM_PLAN"}},
      {"plan", psPlan, {"PM_NOTE", "BASICDATA", "NEWDATA", "ACCESSDATA"}},
  };
  const std::string document = project_ / "_Проект межевания.xml";
  for (const TLeftOut& c : cases) {
    SCOPED_TRACE(std::string("project without the ") + c.name);
    const size_t boxes = boxes_.Boxes().size();
    EXPECT_TRUE(RunDialog<TfmPMDoc>(ProjectDialog, [&](TfmPMDoc& form) {
      form.cbCheckAll->click();
      form.clb->SetChecked(c.section, false);
      ui::PressButton(form, true);
    }));
    EXPECT_EQ(HandedOver(document, boxes), c.listed);
  }
}

}  // namespace
}  // namespace zemdesk::land_management
