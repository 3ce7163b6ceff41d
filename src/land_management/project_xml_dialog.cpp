/*
 * Lets the user complete the title row of the land-survey project and exports it as an XML
 * package. Showing the window opens the row and sets the controls from it; the method is written
 * back as soon as it is picked, the other values on OK. OK then posts the row, prepares the
 * folder, runs the writer and hands the result to signing and packing. CheckOK and SignFiles link
 * those last steps, so they are reset at the start of each run.
 */
#include "land_management/project_xml_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "_common/files.h"
#include "_common/form_state.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/package_finish.h"
#include "_common/window_errors.h"
#include "exchange/entry_boundaries_writer.h"
#include "land_management/package_choices.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

namespace {

using reports::NewEdit;
using reports::NewLabel;

constexpr int32_t kLogKind = 8;
constexpr int kSurveyingProject = 17;

// The writer's title query over the project's title row.
std::string InformationQuery() {
  // The title columns are renamed to the names the writer's query uses, and the remaining columns
  // are constants. The values come from the stored table and not from the controls, so the row has
  // to be posted before the writer runs.
  return std::string("Select QuarterCadNumber,") + std::to_string(kSurveyingProject) + " as BoundaryType," +
         " 0 as BorderType," + " Method as BoundaryState," + " NameObject as BoundaryName," +
         " PrjNumber as AccountNumber," + " \"\" as LocationText" + " From Титульный_проект";
}

}  // namespace

TfmPMXml::TfmPMXml() {
  setObjectName("fmPMXml");
  setWindowTitle("Экспорт проекта межевания в XML");
  setWindowFlag(Qt::Tool);
  resize(380, 305);
  ui::SetFormFont(*this);

  NewLabel(this, "llQuarterCad", "Номер квартала", 8, 8);
  edQuarterCad = NewEdit<QLineEdit>(this, "edQuarterCad", 8, 24, 364, 21);
  NewLabel(this, "llPMMethod", "Вид сведений о проекте межевания", 8, 52);
  cbPMMethod = NewEdit<QComboBox>(this, "cbPMMethod", 8, 68, 364, 21);
  cbPMMethod->addItems({"Сведения об утверждении проекта межевания территории",
                        "Сведения об изменении проекта межевания территории"});
  llPMNo = NewLabel(this, "llPMNo", "Учетный номер ПМ", 8, 96);
  edPMNo = NewEdit<QLineEdit>(this, "edPMNo", 8, 112, 364, 21);
  NewLabel(this, "llTarget", "Название объекта:", 8, 140);
  mmTarget = NewEdit<QPlainTextEdit>(this, "mmTarget", 8, 156, 364, 50);
  mmTarget->setTabChangesFocus(true);
  const TPackageControls controls = NewPackageControls(this, 212, 274, [this] { bbOkClick(); });
  cbFolder = controls.cbFolder;
  cbSign = controls.cbSign;
  cbZip = controls.cbZip;
  bbOk = controls.bbOk;
  bbCancel = controls.bbCancel;

  // Only these three controls go through the binder. The method is kept by cbPMMethodChange, which
  // writes the column itself.
  tabPM.edits.Bind(edQuarterCad, "QuarterCadNumber");
  tabPM.edits.Bind(edPMNo, "PrjNumber");
  tabPM.edits.Bind(mmTarget, "NameObject");

  // activated comes only from the user's choice and not from setCurrentIndex, so filling the box
  // in FormShow does not write to the row.
  connect(cbPMMethod, &QComboBox::activated, this,
          [this] { RunHandled([this] { cbPMMethodChange(true); }); });
}

TfmPMXml::~TfmPMXml() = default;

void TfmPMXml::FormShow() {
  OpenDatabases(reports::ProjectFolder(*MI), "Титульный_проект");
  const int64_t method = tabPM.Table().FieldByName("Method").AsInteger();
  // A stored 1 selects the second item and any other value the first. The row itself is not
  // corrected by this, as the call below passes false.
  cbPMMethod->setCurrentIndex(method == 1 ? 1 : 0);
  cbPMMethodChange(false);
}

void TfmPMXml::cbPMMethodChange(bool byUser) {
  // The item's index is the stored value: 0 for approval, 1 for a change. Reordering the items
  // would change the meaning of rows already saved.
  if (byUser) tabPM.SetAndPost("Method", db::TValue(static_cast<int64_t>(cbPMMethod->currentIndex())));
  edPMNo->setVisible(cbPMMethod->currentIndex() == 1);
  // isVisibleTo tells whether the editor would show once the window does; isVisible would be false
  // while the window is still hidden, and the label would vanish.
  llPMNo->setVisible(edPMNo->isVisibleTo(this));
}

void TfmPMXml::bbOkClick() {
  RequireShown();
  CheckOK = true;
  SignFiles.clear();
  // One identifier serves the folder's suggested name, the writer and the package name, so the
  // three agree.
  const std::string GUID = NewGuidText();

  TFolderSaveDialog sd(this, "Файл экспорта (XML) (*.)", text::Format("interact_entry_boundaries_%s", {GUID}));
  // Leaving here, or with an empty folder below, happens before the post, so typed values stay
  // unposted.
  if (ui::ExecModal(sd) != QDialog::Accepted) return;
  const std::string folder = sd.Chosen();
  if (folder.empty()) return;

  // The writer's query reads the database, so the user's edits must be there first.
  tabPM.Post();
  // The package is packed whole and its files removed: a folder the user already had is refused.
  bool sound = false;
  if (PreparePackageFolder(folder)) {
    // The object is named so that it lives until the end of the block, across both writing and
    // packing.
    const TPackageWriting writing(folder);
    // The writer gets a path that already ends in a separator. The applied files' path is a
    // subfolder, or empty when the box is not checked.
    XmlPath = folder + "\\";
    AppliedFilesPath = cbFolder->isChecked() ? "AppliedFiles\\" : "";
    MI->SetPaperUnits("cm");
    MI->SetDistanceUnits("m");
    AppendLogLine(AppPath, kLogKind, "Создание xml проекта межевания...");
    ExportProjectBoundaries(XmlPath, AppliedFilesPath, GUID);
    if (cbZip->isChecked()) AppendLogLine(AppPath, kLogKind, "Создание zip архива");
    // The state after the export goes in as the last argument and the answer replaces it. A folder
    // refused above never gets here, so sound stays false and the outcome is shown as a failure.
    CheckOK = SignAndPack(AppPath, SignFiles, XmlPath, text::Format("interact_entry_boundaries_%s", {GUID}),
                          cbSign->isChecked(), cbZip->isChecked(), CheckOK);
    sound = CheckOK;
  }
  AppendLogLine(AppPath, kLogKind, ShowExportOutcome(sound, static_cast<uintptr_t>(internalWinId())));
}

void TfmPMXml::ExportProjectBoundaries(const std::string& Path, const std::string& AFPath, const std::string& GUID) {
  exchange::TInteractEntryBoundaries_v02 writer(static_cast<uintptr_t>(internalWinId()), AppPath, Path, AFPath, GUID, *MI,
                                                con, conSpr);
  writer.qInfo.SetSQL(InformationQuery());
  // SignFiles is passed by pointer and is the same list that SignAndPack receives afterwards.
  writer.xml_InteractEntryBoundaries(CheckOK, &SignFiles);
}

void TfmPMXml::BeforeClose() {
  // The check boxes are kept where the map-plan's export keeps the same three.
  if (con) SaveFormSettings(*this, "Окно_Карта_план_xml", con);
}

}  // namespace zemdesk::land_management

ZD_EXPORT void ProjectXmlDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  zemdesk::land_management::RunLandDialog<zemdesk::land_management::TfmPMXml>(automation, owner, folder);
}
