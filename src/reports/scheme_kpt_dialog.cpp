/*
 * Edits the scheme's document fields held in the project's title row and builds the scheme
 * document from that row. The exported function runs the window through the dialog frame, FormShow
 * opens the databases and loads the row into the bound controls, and the build button writes
 * changes back before the report reads the same table. The table, the query and the connections
 * belong to the base form, whose done releases them, so work on the row has to come before that
 * call.
 */
#include "reports/scheme_kpt_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/progress.h"
#include "_common/settings.h"
#include "_common/table_folder.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "platform/ui/data_controls.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/scheme_kpt_captions.h"
#include "reports/stored_drawings.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {

using reports::NewEdit;
using reports::NewLabel;

TfmSKPTDoc::TfmSKPTDoc() {
  setObjectName("fmSKPTDoc");
  setWindowTitle(kSchemeKPTCaption);
  setFixedSize(473, 222);

  QLabel* name = NewLabel(this, "", kSchemeDocNameCaption, 8, 8);
  edDocName = NewEdit<QLineEdit>(this, "edDocName", 8, 26, 457, 22);
  QLabel* number = NewLabel(this, "", kSchemeDocNumberCaption, 8, 54);
  edDocNumber = NewEdit<QLineEdit>(this, "edDocNumber", 8, 72, 220, 22);
  QLabel* date = NewLabel(this, "", kSchemeDocDateCaption, 245, 54);
  dtDocDate = new ui::TDateEdit(this);
  dtDocDate->setObjectName("dtDocDate");
  dtDocDate->setGeometry(245, 72, 220, 22);
  QLabel* issuer = NewLabel(this, "", kSchemeDocIssuerCaption, 8, 100);
  edDocIssueOrgan = NewEdit<QLineEdit>(this, "edDocIssueOrgan", 8, 118, 457, 22);
  edDocIssueOrgan->setMaxLength(500);
  // Each entry ties a label and a control to the title-table column the control is bound to, so a
  // field added to the window needs an entry here to be loaded and stored.
  const struct {
    QLabel* label;
    QWidget* control;
    const char* column;
  } fields[] = {{name, edDocName, "СКПТ_Наименование_документа"},
                {number, edDocNumber, "СКПТ_Номер_документа"},
                {date, dtDocDate, "СКПТ_Дата_документа"},
                {issuer, edDocIssueOrgan, "СКПТ_Автор_документа"}};
  for (const auto& field : fields) {
    field.label->setBuddy(field.control);
    edits_.Bind(field.control, field.column);
  }

  bbOk = new QPushButton("Схема КПТ", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(288, 186, 85, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(380, 186, 85, 25);
  QObject::connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  // QDialog::reject ends in done with Rejected, which is why this way out skips PostTitle.
  QObject::connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmSKPTDoc::~TfmSKPTDoc() = default;

void TfmSKPTDoc::FormShow() {
  PrjPath = ProjectFolder(*MI);
  conSpr = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  // The backslash is added for this call only; PrjPath itself stays as ProjectFolder returned it
  // and goes to the document run in that form.
  con = std::make_shared<db::TConnection>(ConnectionString(PrjPath + "\\", "Проект.mdb"));
  OpenTitle();

  tabTitle->First();
  // The binder needs its data set, already standing on the first row, before Load can fill the
  // controls.
  edits_.SetDataSet(tabTitle.get());
  edits_.Load();
  edits_.TellUnshown();
}

void TfmSKPTDoc::PostTitle() {
  // Without an open table or a changed control nothing is written, so an unchanged form never adds
  // a row to an empty table.
  if (!tabTitle || !tabTitle->Active() || !edits_.Differs()) return;
  // The controls stand for the first row; an empty table gets that row.
  tabTitle->First();
  if (tabTitle->Eof()) tabTitle->Append();
  edits_.Store();
  tabTitle->Post();
}

bool TfmSKPTDoc::bbOkClick() {
  // The report is given tabTitle, not the controls, so pending edits must be posted first.
  PostTitle();
  AppendLogLine(AppPath, kKindZemdesk, "Создание схемы расположения на КПТ...");
  // The progress window closes and the time is printed also when the build fails.
  const reports::TDocumentOutcome outcome = reports::RunDocument(
      *MI, std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath, reports::kBlankCommon),
      {.projectFolder = PrjPath,
       .fileName = reports::kSchemeOnPlanFile,
       .document = &reports::SchemeOnPlanDrawings(),
       .caption = "Формирование схемы расположения на КПТ",
       .parcels = {reports::kParcelTypes, reports::kNewParcelStatuses}},
      [&](reports::TReport& report) {
        // A true answer from the progress window ends the callback with false before the scheme is
        // built.
        if (UpdateProgressWindow(report.PBHandle, "", "", 0, 1, report.PBPosTotal, report.PBMaxTotal)) return false;
        report.SchemeKPT(*tabTitle, *qCS);
        report.PBPosTotal += 1;
        return true;
      });
  if (outcome == reports::TDocumentOutcome::Delivered) AppendLogLine(AppPath, kKindZemdesk, "Показать отчет в MS Word");
  return reports::Answered(outcome);
}

// PostTitle has to precede the base done, which destroys tabTitle. An error while posting is shown
// and goes no further, so the window still closes and its connections are released.
void TfmSKPTDoc::done(int result) {
  try {
    if (result == QDialog::Accepted) PostTitle();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  TSchemeKPTForm::done(result);
}

}  // namespace zemdesk

ZD_EXPORT void SchemeKPTDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  zemdesk::GuardExport(0, [&] {
    // The folder arrives as ANSI text and is converted before the dialog call carries it.
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    zemdesk::TFrameVariation variation;
    variation.scale = false;
    zemdesk::RunDialogFrame<zemdesk::TfmSKPTDoc>(call, variation,
                                                 [](zemdesk::TfmSKPTDoc& form) { form.PrepareBeforeShow(); });
    return 0;
  });
}
