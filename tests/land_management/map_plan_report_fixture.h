// "Отчет" of the map-plan window over a copy of the sample project: the dialog answered with what
// a test ticks, and the document it leaves in the project folder.
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "land_management/map_plan_dialog.h"
#include "platform/ui/controls.h"
#include "sample_fixture.h"
#include "support/dialogs.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

class MapPlanReportTest : public zdtest::TSampleProjectTest {
 protected:
  // Runs the export; `answer` ticks what it needs and the report is asked for.
  bool Report(const std::function<void(TfmKPDoc&)>& answer) {
    zdtest::TDialogAnswers answers;
    answers.Next([&](QDialog& dialog) {
      auto& form = dynamic_cast<TfmKPDoc&>(dialog);
      answer(form);
      form.bbOk->click();
    });
    return KartaPlanDialog(Gis(), 0, ProgramFolder().c_str()) != 0;
  }
  static void TickAll(ui::TCheckListBox& list) {
    for (int i = 0; i < list.count(); ++i) list.SetChecked(i, true);
  }
  // Every section but the plan of the object's boundary (the last but one of the location
  // description, the last of the map-plan), which is drawn from a window a test of the texts does
  // not open.
  static void TickAllButThePlan(TfmKPDoc& form, bool mapPlan) {
    ui::TCheckListBox& list = mapPlan ? *form.clbKP : *form.clbKL;
    TickAll(list);
    list.SetChecked(mapPlan ? 6 : 4, false);
  }
  std::string Document() const { return project_ / "_Карта (план).xml"; }
  std::string Saved() const { return zdtest::ReadAll(Document()); }
};

}  // namespace zemdesk::land_management
