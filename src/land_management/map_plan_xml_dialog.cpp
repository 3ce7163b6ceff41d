/*
 * Lets the user export the map-plan's object as an XML package, choosing the writer by the
 * boundary type read from the title row. FormShow must run first: it opens the databases and fills
 * the type, the state, the formula type and the GUID that bbOkClick works from. bbOkClick refuses
 * unsuitable states, asks for a folder, then has one of the two Export methods write into it.
 * CheckOK and SignFiles are shared by the writers and the signing and packing step, and CheckOK
 * decides the outcome shown at the end.
 */
#include "land_management/map_plan_xml_dialog.h"

#include <QCheckBox>
#include <QPushButton>

#include "_common/files.h"
#include "_common/form_state.h"
#include "_common/package_finish.h"
#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "exchange/entry_boundaries_writer.h"
#include "exchange/map_plan_writer.h"
#include "land_management/package_choices.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reports/document_export.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

namespace {

// The same table name serves loading in FormShow and saving in BeforeClose; the two must stay
// equal for the choices to come back.
constexpr const char* kSettingsTable = "Окно_Карта_план_xml";
// Compared with the title's "Статус_Объекта". States 0 and 1 are exported, 2 gets an information
// box, and anything else is an error.
constexpr int kLiquidation = 2;

// The entry-boundaries writer reads the object by these aliases from the map-plan's title.
constexpr const char* kEntryBoundariesInfo =
    "Select  Район as RegionRF, QuarterCadNumber,  BoundaryType, Описание_границы as BorderType,  Учетный_номер as "
    "AccountNumber,  Статус_Объекта as BoundaryState, Объект_ЗУ as BoundaryName,  Вид_зоны as ZoneType, "
    "Вид_зоны_док as NameByDoc,  Номер_зоны as ZoneNumber, Индекс as ZoneIndex,  Содержание_ограничений as "
    "ContentRestriction, Охраняемый_объект as ProtectedObject,  ОКС_Номер,  Субъект_РФ1 as RogionRF1, Субъект_РФ2 as "
    "RogionRF2,  Орган_власти as AuthorityDecision,  Иные_сведения as Other,  Сер_тип_цели as Purpose, "
    "Сер_дата_начала as Start_date, Сер_дата_прекращения as End_date,  Сер_срок_дейсвия as ValidityTime, "
    "Сер_срок_бессрочный as Indefinitely, Сер_цель_иное as PurposeOther,  WaterObject, WaterObject_Name, "
    "AgriculturalType, LocationText From Титульный_картаплан";

}  // namespace

TfmKPXml::TfmKPXml() {
  setObjectName("fmKPXml");
  setWindowTitle("Экспорт карты (плана) в XML");
  setWindowFlag(Qt::Tool);
  resize(380, 105);
  ui::SetFormFont(*this);

  const TPackageControls controls = NewPackageControls(this, 8, 72, [this] { bbOkClick(); });
  cbFolder = controls.cbFolder;
  cbSign = controls.cbSign;
  cbZip = controls.cbZip;
  bbOk = controls.bbOk;
  bbCancel = controls.bbCancel;
}

TfmKPXml::~TfmKPXml() = default;

uintptr_t TfmKPXml::Handle() const { return static_cast<uintptr_t>(internalWinId()); }

bool TfmKPXml::IsMapPlan() const { return BoundType == 2 || BoundType == 3; }

void TfmKPXml::FormShow() {
  OpenDatabases(reports::ProjectFolder(*MI), "Титульный_картаплан");
  {
    // The formula choice belongs to the map-plan window and is only read here. Without a row
    // FormulaType keeps its default of 0.
    db::TQuery window(con);
    window.SetSQL("Select cbFormula From Окно_Карта_план");
    window.Open();
    if (!window.IsEmpty()) FormulaType = static_cast<uint8_t>(window.FieldByName("cbFormula").AsInteger());
  }
  // Made once per opening. It goes both into the package's default name and to the writer, so the
  // two agree.
  GUID2 = NewGuidText();
  const db::TTable& title = tabKP.Table();
  BoundType = static_cast<int16_t>(title.FieldByName("BoundaryType").AsInteger());
  // A type missing from the dictionary is only warned about here and leaves the subtype at 0; the
  // dialog stays open.
  const std::string group = LookupByCode(con, "dBoundaryTypes", "ID", std::to_string(BoundType), "Grp");
  if (group.empty()) {
    BoundSubType = 0;
    ui::ShowWarning(
        "Тип объекта не указан. Укажите необходимый вам тип объекта на вкладке \"Информация об объекте\".",
        Handle());
  } else {
    // std::stoi throws on a group that does not start with a number, so "Grp" has to hold numeric
    // text.
    BoundSubType = static_cast<int16_t>(std::stoi(group));
  }
  BoundState = static_cast<int16_t>(title.FieldByName("Статус_Объекта").AsInteger());
  setWindowTitle(IsMapPlan() ? "Xml-файл (interact_map_plan)" : "Xml-файл (interact_entry_boundaries)");
  LoadFormSettings(*this, kSettingsTable, con);
}

void TfmKPXml::bbOkClick() {
  RequireShown();
  // Both refusals come before CheckOK is set and the folder is asked for, so nothing has been
  // touched when they return.
  if (BoundState == kLiquidation) {
    ui::MessageBox({Handle(), "Xml interact_* не предусматривает ликвидацию объектов.", "Информация",
                    ui::TMsgButtons::mbOK});
    return;
  }
  // No writer knows a state past liquidation: refused before anything is asked or written.
  if (BoundState > kLiquidation || BoundState < 0) {
    ui::ShowError(text::Format("Неизвестный статус объекта: %d.", {static_cast<int>(BoundState)}), Handle());
    return;
  }
  // Starts as true and is lowered by whatever fails later. It has to be set again for each export,
  // as does the list of files to sign cleared below.
  CheckOK = true;
  MI->SetPaperUnits("cm");
  MI->SetDistanceUnits("m");
  SignFiles.clear();
  const std::string name =
      text::Format(IsMapPlan() ? "interact_map_plan_%s" : "interact_entry_boundaries_%s", {GUID2});
  TFolderSaveDialog sd(this, "Папка экспорта (XML) (*.)", name);
  if (ui::ExecModal(sd) != QDialog::Accepted) return;
  const std::string folder = sd.Chosen();
  // Leaving the folder dialog without a choice ends the export silently, with no outcome box.
  if (folder.empty()) return;

  // The package is packed whole and its files removed: a folder the user already had is refused.
  if (!PreparePackageFolder(folder)) {
    CheckOK = false;
  } else {
    // Lives to the end of this block, so it spans the writing as well as the signing and packing,
    // and is gone before the outcome is shown.
    const TPackageWriting writing(folder);
    // Paths are joined by plain concatenation from here on, so both strings carry their own
    // trailing backslash. With the box ticked, attachments get "AppliedFiles\"; otherwise the part
    // is empty and they go beside the XML.
    const std::string Path = folder + "\\";
    const std::string AppliedFilesPath = cbFolder->isChecked() ? "AppliedFiles\\" : "";
    if (IsMapPlan()) {
      ExportMapPlan(Path, AppliedFilesPath, GUID2);
    } else {
      ExportEntryBoundaries(Path, AppliedFilesPath, GUID2);
    }
    // The result of the writing goes in as the last argument and is replaced by the result of the
    // whole package, so a failed check is known to this step.
    CheckOK = SignAndPack(AppPath, SignFiles, Path, name, cbSign->isChecked(), cbZip->isChecked(), CheckOK);
  }
  ShowExportOutcome(CheckOK, Handle());
}

void TfmKPXml::ExportMapPlan(const std::string& Path, const std::string& AppliedFilesPath, const std::string& GUID) {
  std::unique_ptr<exchange::TInteractMapPlan> writer;
  // The title's "Тип_Xml" picks the schema version: 0 gives v01, any other value v02. Both are
  // used through the common base, so the settings below apply to either.
  if (tabKP.Table().FieldByName("Тип_Xml").AsInteger() != 0) {
    writer = std::make_unique<exchange::TInteractMapPlan_v02>(Handle(), AppPath, Path, AppliedFilesPath, GUID, *MI,
                                                              con, conSpr);
  } else {
    writer = std::make_unique<exchange::TInteractMapPlan_v01>(Handle(), AppPath, Path, AppliedFilesPath, GUID, *MI,
                                                              con, conSpr);
  }
  writer->FormulaType = FormulaType;
  writer->xml_InteractMapPlan(CheckOK, &SignFiles);
}

void TfmKPXml::ExportEntryBoundaries(const std::string& Path, const std::string& AppliedFilesPath,
                                     const std::string& GUID) {
  exchange::TInteractEntryBoundaries_v02 writer(Handle(), AppPath, Path, AppliedFilesPath, GUID, *MI, con, conSpr);
  // The query text must be set before the writer runs, since the writer takes the object's data
  // from qInfo by the aliases of this statement.
  writer.qInfo.SetSQL(kEntryBoundariesInfo);
  writer.xml_InteractEntryBoundaries(CheckOK, &SignFiles);
}

void TfmKPXml::BeforeClose() {
  // A dialog that closes without a connection has nowhere to keep its choices, so saving is
  // skipped.
  if (con) SaveFormSettings(*this, kSettingsTable, con);
}

}  // namespace zemdesk::land_management

ZD_EXPORT void KPXmlDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  zemdesk::land_management::RunLandDialog<zemdesk::land_management::TfmKPXml>(automation, owner, folder);
}
