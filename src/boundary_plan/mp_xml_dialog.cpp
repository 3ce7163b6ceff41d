// The export window and its driver: the package folder, the root, the sections, validation,
// signing, packing and the final message.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/form_state.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/package_finish.h"
#include "_common/xml.h"
#include "boundary_plan/client_edit.h"
#include "boundary_plan/mp_xml_captions.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "boundary_plan/mp_xml_form.h"
#include "parcels/applied_files.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reports/document_export.h"
#include "reports/fixing_kind.h"
#include "reports/parcel_checks.h"
#include "reports/parcel_queries.h"
#include "reports/stored_drawings.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {

namespace {

using namespace boundary_plan;  // the window's captions

// The version goes both into the root's Version attribute and into the window title, so the two
// agree. The schema path below is taken relative to AppPath when the saved file is validated.
constexpr const char* kVersion = "09";
constexpr const char* kSchema = "Схемы\\MP_v09_R04\\MP_v09.xsd";

struct TFileRow {
  const char* caption;
  const char* button;
  const char* info;
  const char* table;
};

// The order of these rows is a contract: the constructor and FormShow pair row i with entry i of
// their own arrays of info labels. A row added or moved here needs the same change in both arrays,
// or the counts appear beside the wrong captions.
constexpr TFileRow kFileRows[] = {
    {kSchemeGeodesicCaption, "sbSchemeGeodesic", "llSchemeGeodesicInfo", "Scheme_Geodesic"},
    {kSchemeDispositionCaption, "sbSchemeDisposition", "llSchemeDispositionInfo", "Scheme_Disposition"},
    {kDiagramParcelsCaption, "sbDiagramParcels", "llDiagramParcelsInfo", "Diagram_Parcels"},
    {kAgreementCaption, "sbAgreement", "llAgreementInfo", "Agreement_Document"},
};

// The table name is joined into the SQL as it stands, so it has to be a constant such as those in
// kFileRows and not text the user entered.
std::string SelectAll(const char* table) { return std::string("Select * From ") + table; }

// The package path as the user typed it: the folder is made by the export, and a name of a
// folder that exists is taken as well (the export then decides whether it may be used) instead of
// being opened for browsing.
class TPackageDialog : public QFileDialog {
 public:
  explicit TPackageDialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName("sd");
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter("Файл экспорта (XML) (*.)");
    // The accept() below looks for a child line edit, and a native system dialog has no such Qt
    // child, so the Qt dialog is required.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  }

  const QString& Chosen() const { return chosen_; }

  void accept() override {
    const auto* edit = findChild<QLineEdit*>("fileNameEdit");
    const QString typed = edit ? edit->text().trimmed() : QString();
    // With nothing typed the dialog stays open, so an accepted dialog has a path in Chosen().
    if (typed.isEmpty()) return;
    // A bare name is completed from the folder being browsed: "GKUZU_1" typed while D:/Out is
    // shown gives D:/Out/GKUZU_1. An absolute path is taken as typed.
    chosen_ = QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed);
    // QDialog::accept is called past QFileDialog::accept on purpose, because the latter would open
    // an existing folder instead of choosing it.
    QDialog::accept();
  }

 private:
  QString chosen_;
};

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, int y) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setGeometry(8, y, 400, 20);
  return box;
}

}  // namespace

TfmMPXml::TfmMPXml() {
  setObjectName("fmMPXml");
  setWindowTitle(kMPXmlCaption);
  setFixedSize(440, 290);

  auto* gbFiles = new QGroupBox(" Сканы разделов межевого плана ", this);
  gbFiles->setObjectName("gbFiles");
  gbFiles->setGeometry(8, 8, 424, 150);
  // These are the addresses of the label members, in the order of kFileRows; the loop fills them,
  // and FormShow later reads the members.
  QLabel** infos[] = {&llSchemeGeodesicInfo, &llSchemeDispositionInfo, &llDiagramParcelsInfo, &llAgreementInfo};
  int y = 24;
  for (size_t i = 0; i < std::size(kFileRows); ++i, y += 30) {
    const TFileRow& row = kFileRows[i];
    auto* caption = new QLabel(QString::fromUtf8(row.caption), gbFiles);
    caption->setGeometry(8, y + 3, 280, 16);
    auto* button = new QToolButton(gbFiles);
    button->setObjectName(row.button);
    button->setText("...");
    button->setToolTip("Выбор файлов");
    button->setGeometry(292, y, 24, 22);
    auto* info = new QLabel("Документов:", gbFiles);
    info->setObjectName(row.info);
    info->setGeometry(324, y + 3, 96, 16);
    *infos[i] = info;
    // The label and the table name are captured by value, since both are locals of one pass of the
    // loop and the slot runs long after it.
    connect(button, &QToolButton::clicked, this, [this, info, table = row.table] {
      // An exception must not leave a slot and run through Qt's event loop, so it is turned into
      // an error box here.
      try {
        EditRow(info, table);
      } catch (...) {
        ui::ShowError(CurrentErrorText());
      }
    });
  }

  cbFolder = CheckBox(this, "cbFolder", "Размещать приложения в отдельной папке", 166);
  cbFolder->setChecked(true);
  cbSign = CheckBox(this, "cbSign", "Подписать файлы ЭЦП", 190);
  cbZip = CheckBox(this, "cbZip", "Создать zip-архив автоматически", 214);

  bbOk = new QPushButton("Экспорт", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(256, 254, 85, 25);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(347, 254, 85, 25);
  // The window closes after the handler however it ended: an early return, a finished export and a
  // caught error all reach accept().
  connect(bbOk, &QPushButton::clicked, this, [this] {
    try {
      bbOkClick();
    } catch (...) {
      ui::ShowError(CurrentErrorText());
    }
    accept();
  });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmMPXml::~TfmMPXml() = default;

// This borrows the scratch query q, so OpenData has to run first, and q is closed again to leave
// it free for the next user.
void TfmMPXml::ShowRowCount(QLabel* label, const char* table) {
  OpenScratch(SelectAll(table));
  label->setText(QString::fromStdString(text::Format("Документов: %d", {q->RecordCount()})));
  q->Close();
}

// The new count is what the file window returns, so the table is not queried again to refresh the
// label.
void TfmMPXml::EditRow(QLabel* label, const char* table) {
  const int32_t count = parcels::ShowAppliedFiles(this, con, SelectAll(table));
  label->setText(QString::fromStdString(text::Format("Документов: %d", {count})));
}

void TfmMPXml::OpenData(const std::string& projectFolder) {
  // The project folder comes without a trailing separator, which is added here. The connection is
  // made before the data sets because they are built over it.
  con = std::make_shared<db::TConnection>(ConnectionString(projectFolder + "\\", "Проект.mdb"));
  conSpr = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  tabMP = std::make_unique<db::TTable>(con, "Титульный");
  tabMP->Open();
  qClients = std::make_unique<db::TQuery>(con);
  qClients->SetSQL(boundary_plan::kClientsSql);
  qClients->Open();
  qDocs = std::make_unique<db::TQuery>(con);
  qDocs->SetSQL(
      "Select b.ID, b.Nn, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, d.ID As Doc_ID, "
      "Code_Document, NameDoc, Series, Number, DateDoc, IssueOrgan, NumberReg, DateReg, Duration_Started, "
      "Duration_Stopped, Register, Desc, IssueOrgan_Code, AppliedFile_Type, AppliedFile_Name From Basic_Documents b "
      "Left Join Documents d On b.Document_ID = d.ID Order By b.Nn, b.ID");
  qDocs->Open();
  tabDevices = std::make_unique<db::TTable>(con, "Средства_измерения");
  tabDevices->Open();
  q = std::make_unique<db::TQuery>(con);
  tabMP->First();
  // The kind is held from the moment the window opens, as a byte. RefuseUnwrittenKind reads the
  // field again at full width, so its check does not depend on this copy.
  MPKind = static_cast<uint8_t>(tabMP->FieldByName("Способ_образования").AsInteger());
}

// The steps depend on each other: the folder is needed to open the data, the counts need the
// scratch query, and the settings are loaded through the project connection.
void TfmMPXml::FormShow() {
  TempPath = GetTempDir();
  ProjectPath = reports::ProjectFolder(*MI);
  OpenData(ProjectPath);
  setWindowTitle(QString::fromUtf8(kMPXmlCaption) + " версии " + kVersion);
  QLabel* infos[] = {llSchemeGeodesicInfo, llSchemeDispositionInfo, llDiagramParcelsInfo, llAgreementInfo};
  for (size_t i = 0; i < std::size(kFileRows); ++i) ShowRowCount(infos[i], kFileRows[i].table);
  LoadFormSettings(*this, "Окно_Межевой_план_xml", con);
}

// Data sets go before the connections they were built over. The settings are saved while the
// project connection is still there; when opening the project failed there is none, and nothing is
// saved.
void TfmMPXml::FormClose() {
  tabMP.reset();
  qClients.reset();
  qDocs.reset();
  tabDevices.reset();
  q.reset();
  if (con) SaveFormSettings(*this, "Окно_Межевой_план_xml", con);
  conSpr.reset();
  con.reset();
}

// QDialog ends both accept and reject here, so the data is released on either path. A failure in
// the release is shown, but the dialog still closes with its result.
void TfmMPXml::done(int result) {
  try {
    FormClose();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  QDialog::done(result);
}

// Loading replaces the whole document, so elements of an earlier export cannot remain in the new
// one.
void TfmMPXml::LoadRoot(const std::string& guid) {
  xzu.LoadXML(
      text::Format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MP GUID=\"%s\" Version=\"%s\" NameSoftware=\"%s\" "
                   "VersionSoftware=\"%s\">\r\n</MP>",
                   {guid, kVersion, "Зерцало: Межевой план", "1.xx"}));
}

void TfmMPXml::WriteSections() {
  // The books may have changed since the last export.
  fixingKinds_.reset();
  const TXmlNode root = xzu.DocumentElement();
  // The plan's drawings are told before any file is written: those missing, and those that are not
  // the plan's that stands (a plan that failed or was made without copies stored none).
  const reports::TDrawingDocument& plan = reports::BoundaryPlanDrawings();
  // Both checks run while the list is being built, before the first is told. Fail does not stop
  // the export, so the user hears of missing and of outdated drawings in one run.
  for (const std::string& told : {reports::MissingDrawings(con, plan), reports::EarlierDrawings(con, ProjectPath, plan)}) {
    if (!told.empty()) Fail(told);
  }
  WritePackage(root);
  WriteGeneralCadastralWorks(root);
  // InputData gets its place among the root's children now but is filled last: WriteInputData also
  // appends the Appendix to the root, and that has to follow the other sections.
  const TXmlNode inputData = Add(root, "InputData");
  WriteConclusion(root);
  WriteSchemeGeodesicPlotting(root);
  WriteSchemeDisposition(root);
  WriteDiagramParcelsSubParcels(root);
  WriteAgreementDocument(root);
  WriteInputData(inputData, root);
}

bool TfmMPXml::RefuseUnwrittenKind() {
  tabMP->First();
  const db::TField field = tabMP->FieldByName("Способ_образования");
  // A kind never stored and a stored 0 are treated alike, as a kind not chosen.
  const int64_t kind = field.IsNull() ? 0 : field.AsInteger();
  if (HasPackageContent(kind)) return false;
  if (kind == 0) {
    ui::ShowError("Не указан вид межевого плана. Выберите его в окне \"Информация о межевом плане\".");
    return true;
  }
  // The name only enriches the message: kind 7 with a name found reads as 7 ("name"), and without
  // one the number stands alone.
  const std::string text = LookupByCode(con, "dMethods", "ID", std::to_string(kind), "Content");
  ui::ShowError(text::Format("Вид межевого плана %d%s не выгружается в XML. Выберите другой вид в окне "
                             "\"Информация о межевом плане\".",
                             {kind, text.empty() ? std::string() : " (\"" + text + "\")"}));
  return true;
}

void TfmMPXml::bbOkClick() {
  RequireShown();
  // A package without the plan's content is refused by the register: nothing is asked or written.
  if (RefuseUnwrittenKind()) return;
  reports::RequireMeasurableParcels(*MI, reports::kPlanParcelTypes, reports::kActParcelStatuses,
                                    reports::TParcelUse::Export);
  // The results of an earlier run are cleared before anything can fail, or old faults would
  // silence new ones and old files would be listed for signing again.
  CheckOK = true;
  SignFiles.clear();
  toldValues_.Clear();
  toldFaults_.clear();
  // One GUID serves the suggested folder, the XML file, the root attribute and the archive name.
  // The user may rename the folder; the other three still match.
  const std::string guid = NewGuidText();

  TPackageDialog sd(this);
  sd.selectFile(QString::fromStdString("GKUZU_" + guid));
  if (ui::ExecModal(sd) != QDialog::Accepted) return;
  const std::string chosen = sd.Chosen().toStdString();

  // Packing takes and removes every file under the folder: a folder that holds anything but
  // an earlier package of this export is refused before a file is written.
  if (!PreparePackageFolder(chosen, "GKUZU_")) return;
  const TPackageWriting writing(chosen);
  xzuPath = chosen + "\\";
  xzuName = xzuPath + text::Format("GKUZU_%s.xml", {guid});
  // The same prefix builds the folder on disk and, through AttachmentName, the name in the XML: a
  // scan a.pdf is listed as AppliedFiles\a.pdf with the box checked and as a.pdf without it.
  MP_IMAGES_DIR = cbFolder->isChecked() ? "AppliedFiles\\" : "";
  imgPath = xzuPath + MP_IMAGES_DIR;
  DocIdx = 0;

  MI->SetPaperUnits("cm");
  MI->SetDistanceUnits("m");
  LoadRoot(guid);
  AppendLogLine(AppPath, kKindZemdesk, "Создание xml версии 09...");
  WriteSections();
  // A failed GIS statement leaves the wrapper silent for the rest of the export, so what
  // followed it is missing from the file, whose schema faults would tell nothing more.
  const bool whole = MI->IsSuccess;
  if (!whole) CheckOK = false;

  AppendLogLine(AppPath, kKindZemdesk, "Запись xml-файла");
  xml::TXmlWriteOptions options;
  options.indent = "  ";
  options.newLine = "\r\n";
  // Saving comes before validation and signing, because both work on the file by its path, and a
  // later write would no longer match the signature.
  xzu.Save(xzuName, options);

  // Every fault of the file is told in one run: the schema's too when a check already failed.
  if (whole && !ValidateMPXml(xzuName, AppPath + kSchema)) CheckOK = false;

  if (cbSign->isChecked()) {
    AppendLogLine(AppPath, kKindZemdesk, "Подпись файлов");
    AddSignFile(&SignFiles, xzuName);
  }
  if (cbZip->isChecked()) AppendLogLine(AppPath, kKindZemdesk, "Создание zip архива");
  // The checks' verdict goes in and the verdict after signing and packing comes back, so the final
  // message covers the whole run.
  CheckOK = SignAndPack(AppPath, SignFiles, xzuPath, text::Format("GKUZU_%s", {guid}), cbSign->isChecked(),
                        cbZip->isChecked(), CheckOK);
  AppendLogLine(AppPath, kKindZemdesk, ShowExportOutcome(CheckOK, 0));
}

bool TfmMPXml::ValidateMPXml(const std::string& xmlPath, const std::string& xsdPath) {
  // Schema errors that repeat a refusal already told are dropped by matching them to the document
  // in memory, so xzu must still be the one just saved. The document rows are those WriteInputData
  // collected in this export.
  return CheckWrittenXml(xmlPath, xsdPath, [this](const std::vector<xml::TXmlError>& errors) {
    return boundary_plan::PlanSchemaReport(toldValues_.Untold(errors, xzu), documentRows_);
  });
}

}  // namespace zemdesk

ZD_EXPORT void MPXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  zemdesk::GuardExport([&] {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    zemdesk::RunDialogFrame<zemdesk::TfmMPXml>(call, zemdesk::TFrameVariation{});
  });
}
