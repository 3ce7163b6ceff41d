// The boundary plan built through its window on a copy of the sample project, and the saved
// document read back as its reader sees it: table by table, row by row, cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <QToolButton>
#include <initializer_list>
#include <string>
#include <vector>

#include "_common/files.h"
#include "boundary_plan/plan_dialog.h"
#include "land_management/sample_fixture.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "reports/word_fixture.h"
#include "reports/xml_report.h"
#include "support/dialogs.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"
#include "support/word_tables.h"
#include "zemdesk/zemdesk.h"

namespace zdtest {

class TPlanSampleTest : public TSampleProjectTest {
 protected:
  // Builds the plan with the given items ticked; true when the document reached the opener.
  bool Build(std::initializer_list<zemdesk::boundary_plan::TPlanItem> items) {
    opened_.clear();
    TDialogAnswers answers;
    answers.Next([&](QDialog& dialog) {
      auto& form = dynamic_cast<zemdesk::boundary_plan::TfmMPDoc&>(dialog);
      form.cbCheckNone->click();
      for (zemdesk::boundary_plan::TPlanItem item : items) form.clb->SetChecked(item, true);
      zemdesk::ui::PressButton(form, true);
    });
    answer_ = PlanDialog(Gis(), 0, program_.c_str());
    return !opened_.empty();
  }
  // What the window's call answered in the last Build.
  uint8_t answer_ = 0;

  // Later builds run from a copy of the program folder set to make no PDF copies: a section that
  // keeps one would start the office suite.
  void WithoutPdfCopies() {
    program_ = MakeProgramCopy(programCopy_ / "program") + "/";
    zemdesk::db::TConnection("Data Source=" + program_ + "Справочники.mdb")
        .Execute("Update Настройки Set Значение = 'нет' Where Параметр = 'export_pdf'");
  }

  // Every row of the saved document's body tables, its texts joined by "|".
  std::vector<std::string> DocumentRows() {
    const auto doc = ReadReport(zemdesk::GetTempDir() + "report.xml");
    std::vector<std::string> rows;
    const zemdesk::xml::TXmlNodeList trs = doc->Body.SelectNodes("w:tbl/w:tr");
    for (int i = 0; i < trs.Length(); ++i) rows.push_back(Texts(trs.Item(i)));
    return rows;
  }

  // The body tables of the saved document in order, each row's cells with their paragraphs.
  std::vector<TDocTable> DocumentTables() {
    const auto doc = ReadReport(zemdesk::GetTempDir() + "report.xml");
    std::vector<TDocTable> tables;
    const zemdesk::xml::TXmlNodeList tbls = doc->Body.SelectNodes("w:tbl");
    for (int t = 0; t < tbls.Length(); ++t) tables.push_back(TableCells(tbls.Item(t)));
    return tables;
  }

 private:
  TTempFolder programCopy_;
  std::string program_ = ProgramFolder();
};

}  // namespace zdtest
