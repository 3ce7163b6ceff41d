/*
 * Shows the dialog that exports a parcel layout scheme as an XML package, with optional signing
 * and zipping. FormShow opens the databases and the title table, which the export later reads.
 * bbOkClick checks the parcels and asks for a folder, and ExportTo writes the XML, validates it,
 * passes it on for signing and packing and reports the outcome. CheckOK and SignList are shared by
 * these steps: the writer receives both, and CheckOK decides the final message.
 */
#include "exchange/scheme_parcels_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/package_finish.h"
#include "_common/window_errors.h"
#include "_common/xml.h"
#include "exchange/scheme_parcels_refusals.h"
#include "exchange/scheme_parcels_writer.h"
#include "parcels/applied_files.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reports/document_export.h"
#include "reports/parcel_checks.h"
#include "reports/parcel_queries.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {

namespace {

// Used both for the count on opening and for the file picker, so the label counts the same rows
// that the picker works on.
constexpr const char* kAttachments = "Select * From Scheme_ZU_on_KPT";

// The box belongs to parent, which deletes it, so callers keep only a plain pointer.
QCheckBox* Option(QWidget* parent, const char* name, const char* caption, int y) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(12, y, 330, 20);
  return box;
}

}  // namespace

TfmSKPTXml::TfmSKPTXml() {
  setObjectName("fmSKPTXml");
  setWindowTitle("Создание XML схемы расположения ЗУ на КПТ");
  setFixedSize(354, 190);

  auto* images = new QLabel("Образы документов", this);
  images->setGeometry(12, 14, 140, 16);
  sbKPT = new QPushButton("...", this);
  sbKPT->setObjectName("sbKPT");
  sbKPT->setToolTip("Выбор файлов");
  sbKPT->setGeometry(156, 10, 26, 24);
  llKPTInfo = new QLabel("Документов:", this);
  llKPTInfo->setObjectName("llKPTInfo");
  llKPTInfo->setGeometry(192, 14, 150, 16);

  cbFolder = Option(this, "cbFolder", "Размещать приложения в отдельной папке", 50);
  cbSign = Option(this, "cbSign", "Подписать файлы ЭЦП", 76);
  cbZip = Option(this, "cbZip", "Создать zip-архив автоматически", 102);

  bbOk = new QPushButton("Экспорт", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(176, 152, 80, 26);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(262, 152, 80, 26);

  // The package folder: a name typed in the folder the user is in, proposed by the export.
  sd = new QFileDialog(this);
  sd->setObjectName("sd");
  sd->setAcceptMode(QFileDialog::AcceptSave);
  sd->setFileMode(QFileDialog::AnyFile);
  sd->setNameFilter("Папка схемы расположения ЗУ на КПТ (*.)");
  // An existing name brings no overwrite question here; whether the folder can be used is settled
  // by PreparePackageFolder in ExportTo.
  sd->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);

  connect(sbKPT, &QPushButton::clicked, this, [this] { RunHandled([this] { sbKPTClick(); }); });
  // The dialog closes after an export whatever became of it.
  connect(bbOk, &QPushButton::clicked, this, [this] {
    RunHandled([this] { bbOkClick(); });
    // This also runs when the user cancels the folder choice, since bbOkClick then simply returns.
    accept();
  });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmSKPTXml::~TfmSKPTXml() = default;

void TfmSKPTXml::ShowCount(int32_t count) {
  llKPTInfo->setText(QString::fromStdString("Документов: " + std::to_string(count)));
}

// The connections must be open before the count query and the export, which use con; conSpr goes
// to the writer.
void TfmSKPTXml::FormShow() {
  conSpr = reports::OpenDatabase(AppPath, "Справочники.mdb");
  con = reports::OpenDatabase(reports::ProjectFolder(*MI), "Проект.mdb");
  OpenTitle();
  db::TQuery q(con);
  q.SetSQL(kAttachments);
  q.Open();
  ShowCount(q.RecordCount());
}

void TfmSKPTXml::sbKPTClick() { ShowCount(parcels::ShowAppliedFiles(this, con, kAttachments)); }

// The parcel checks come before the folder dialog, so a refusal there costs the user no choice of
// folder. One GUID serves the proposed folder name, the XML file name, the document itself and the
// archive name, which ties the package together.
void TfmSKPTXml::bbOkClick() {
  RequireShown();
  reports::RequireMeasurableParcels(*MI, reports::kParcelTypes, reports::kNewParcelStatuses,
                                    reports::TParcelUse::Export);
  // Both are members and would otherwise carry the result and file list of an earlier export into
  // this one.
  CheckOK = true;
  SignList.clear();
  const std::string G = NewGuidText();
  sd->selectFile(QString::fromStdString(text::Format("SchemaParcels_%s", {G})));
  // Cancelling ends the export without a report, as nothing has been written yet.
  if (ui::ExecModal(*sd) != QDialog::Accepted || sd->selectedFiles().isEmpty()) return;
  ExportTo(sd->selectedFiles().front().toStdString(), G);
}

void TfmSKPTXml::ExportTo(const std::string& folder, const std::string& G) {
  // Packing takes and removes every file of the folder: only a new or empty one is used.
  if (!PreparePackageFolder(folder)) return;
  // A named local, so it lasts until ExportTo returns, through packing and the report as well.
  const TPackageWriting writing(folder);
  xmlPath = fs::IncludeTrailingDelimiter(folder);
  xmlName = xmlPath + text::Format("SchemaParcels_%s.xml", {G});
  AppliedFilesDir = cbFolder->isChecked() ? "AppliedFiles\\" : "";
  imgPath = xmlPath + AppliedFilesDir;

  // The units are set before the writer is made, because it works through the same MI and its
  // measurements depend on them.
  MI->SetPaperUnits("cm");
  MI->SetDistanceUnits("m");

  exchange::TSchemeParcelsWriter writer(*MI, con, conSpr, CheckOK, SignList, imgPath, AppliedFilesDir);
  // The fields below are read from the current row, so the table is put on its first row whatever
  // was read before.
  tabTitle->First();
  writer.WriteEDocument("01", G);
  writer.WriteFormingMethod(static_cast<int32_t>(tabTitle->FieldByName("Способ_образования").AsInteger()));
  const exchange::TSchemeDocument document{
      tabTitle->FieldByName("СКПТ_Наименование_документа").AsString(),
      tabTitle->FieldByName("СКПТ_Номер_документа").AsString(), tabTitle->FieldByName("СКПТ_Автор_документа").AsString(),
      StoredDate(tabTitle->FieldByName("СКПТ_Дата_документа"), "yyyy-mm-dd")};
  writer.WriteSchemeDocument(document);
  writer.WriteNewParcels();
  writer.WriteCoordSystems(*qCS);
  writer.WriteAppliedFiles();
  xml::TXmlWriteOptions layout;
  layout.indent = "  ";
  layout.newLine = "\r\n";
  writer.xml.Save(xmlName, layout);

  // Validation can only turn the flag from true to false. When the writing has already failed a
  // check the schema is not consulted, so schema faults may first appear on the next export.
  if (CheckOK) CheckOK = ValidateXml(xmlName, AppPath + "Схемы\\SchemaParcels_v02\\SchemaParcels.xsd");
  // An export with errors is neither signed nor packed, and leaves nothing in the folder.
  if (cbSign->isChecked()) AddSignFile(&SignList, xmlName);
  // CheckOK goes in as the outcome so far and comes back as the final one, which is why Report
  // must follow. The XML joins SignList only after Save, when the file exists.
  CheckOK = SignAndPack(AppPath, SignList, xmlPath, text::Format("SchemaParcels_%s", {G}), cbSign->isChecked(),
                        cbZip->isChecked(), CheckOK);
  Report();
}

void TfmSKPTXml::Report() {
  if (CheckOK) {
    ui::ShowInformation("Экспорт схемы расположения ЗУ на КПТ успешно завершен.");
  } else {
    ui::ShowError("Экспорт схемы расположения ЗУ на КПТ выполнен с ошибками.\r\nИсправьте ошибки и повторите экспорт.");
  }
}

// Takes the name of a written file, so the document has to be saved first.
bool TfmSKPTXml::ValidateXml(const std::string& fileName, const std::string& schemaPath) {
  return CheckWrittenXml(fileName, schemaPath, exchange::SchemeSchemaReport);
}

}  // namespace zemdesk

// The folder arrives as ANSI text and is converted before the dialog call is built. The 0 returned
// by the lambda goes to GuardExport only; the exported function itself returns nothing, so the
// caller learns no result from it.
ZD_EXPORT void SchemeKPTXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  zemdesk::GuardExport(0, [&] {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    zemdesk::TFrameVariation variation;
    variation.settingsBeforeFolder = true;
    zemdesk::RunDialogFrame<zemdesk::TfmSKPTXml>(call, variation);
    return 0;
  });
}
