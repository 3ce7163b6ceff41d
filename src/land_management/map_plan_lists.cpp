// The list handlers of the map-plan dialog: customers, approving bodies, documents, coordinate
// systems, locations, adjacent regions and districts, permitted uses, the directory pickers of
// the title row, the power of attorney and the attached files of the plan.
#include <QLabel>
#include <QTreeWidget>
#include <map>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/row_state.h"
#include "exchange/map_plan_captions.h"
#include "land_management/map_plan_agree_edit.h"
#include "land_management/map_plan_client_edit.h"
#include "land_management/map_plan_dialog.h"
#include "land_management/map_plan_scan.h"
#include "land_management/map_plan_utilization_edit.h"
#include "parcels/applied_files.h"
#include "parcels/location_edit.h"
#include "parcels/ordered_list.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "reference/coord_systems.h"
#include "reference/pickers.h"

namespace zemdesk::land_management {

using parcels::EditedListClick;
using parcels::MoveListRow;
using parcels::PickListRow;
using parcels::ReopenAt;
using parcels::RowKey;
using parcels::TListStep;

namespace {

constexpr int32_t kLogKind = 4;

// The customers' list logs each step of a button; a line ending in "ID: " gets the row's key.
const std::map<TListStep, std::vector<const char*>> kClientsLog = {
    {TListStep::Begin, {"Изменение клиентов: Begin", "Тип операции"}},
    {TListStep::Adding, {"Добавление клиента ID: "}},
    {TListStep::Added, {"Добавлен."}},
    {TListStep::Changing, {"Изменение клиента ID: "}},
    {TListStep::Changed, {"Изменен."}},
    {TListStep::Deleting, {"Удаление клиента ID: "}},
    {TListStep::Deleted, {"Удален."}},
    {TListStep::Reopening, {"Обновление сведений.", "Установка на ID: "}},
    {TListStep::Reopened, {"Установлен."}},
    {TListStep::Selecting, {"Выделение строки."}},
    {TListStep::End, {"Изменение клиентов: End"}}};

}  // namespace

void TfmKPDoc::sbClientsClick(int tag) {
  // EditedListClick drives the steps and this callback turns each one into log lines. For
  // Reopening with key "17" it writes "Обновление сведений." and then "Установка на ID: 17". at()
  // throws for a step that has no entry, so a new TListStep value that can reach this list needs
  // its lines in kClientsLog first.
  const auto log = [this](TListStep step, const std::string& key) {
    for (const std::string line : kClientsLog.at(step)) {
      AppendLogLine(AppPath, kLogKind, line.ends_with("ID: ") ? line + key : line);
    }
  };
  EditedListClick({*this, *qClients, *grClients,
                   [this](std::string& key) { return EditMapPlanClient(this, con, conSpr, key, WinScale); },
                   [this] {
                     // The field names and the column numbers run in parallel, twelve of each:
                     // "Тип" goes with 1, "ФЛ_Отчество" with 4, and "Орг_Наименование" jumps to 9.
                     // Insert or remove an entry in both lists at the same position, or the later
                     // fields take their values from the wrong columns.
                     return PickListRow(
                         reference::BookSource(MI.get(), this, AppPath, "Заказчики", conSpr), *qClients, con,
                         "Заказчики_картаплан",
                         {"Тип", "ФЛ_Фамилия", "ФЛ_Имя", "ФЛ_Отчество", "Орг_Наименование", "Орг_ОГРН", "Орг_ИНН",
                          "Орг_Страна", "ОЛ_Фамилия", "ОЛ_Имя", "ОЛ_Отчество", "ОЛ_Должность"},
                         {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16});
                   },
                   log},
                  tag);
}

// Works through the same EditedListClick as the customers, but with an empty log callback. A
// picked organisation supplies five fields, paired by position with five column numbers; the extra
// callback sets "Вид_согласования" to 0, since the pick has no column for it.
void TfmKPDoc::sbAgreesClick(int tag) {
  EditedListClick({*this,
                   *qAgrees,
                   *grAgrees,
                   [this](std::string& key) { return EditAgreement(this, con, conSpr, key, WinScale); },
                   [this] {
                     return PickListRow(reference::BookSource(MI.get(), this, AppPath, "Организации", conSpr), *qAgrees,
                                        con, "Органы_согласования_картаплан",
                                        {"Согласование_Организация", "Согласование_ОЛ_Фамилия", "Согласование_ОЛ_Имя",
                                         "Согласование_ОЛ_Отчество", "Согласование_ОЛ_Должность"},
                                        {1, 9, 10, 11, 12},
                                        [this] { qAgrees->FieldByName("Вид_согласования").SetAsInteger(0); });
                   },
                   {}},
                  tag);
}

void TfmKPDoc::tbDocButtonClick(int tag) {
  grDocs->clearSelection();
  switch (tag) {
    case laAdd:
    case laEdit:
      // Leaves the switch rather than the method, so an edit on an empty list, a declined deletion
      // and even an unknown tag still end in the ReopenAt below.
      if (tag == laEdit && tabDocs->IsEmpty()) break;
      reference::EditSprRecord(MI.get(), this, 4, con, conSpr, "Перечень_документов_картаплан", *tabDocs,
                               tag == laEdit, WinScale);
      break;
    case laDelete:
      if (!tabDocs->IsEmpty() && ConfirmWarning("Вы действительно хотите удалить выбранную строку?")) {
        tabDocs->Delete();
      }
      break;
    case laUp:
    case laDown:
      MoveListRow(*this, *tabDocs, *grDocs, tag == laUp);
      break;
    case laPick: {
      reference::SelectSprDataSet(reference::BookSource(MI.get(), this, AppPath, "Перечень_документов", conSpr),
                                  *tabDocs);
      break;
    }
    default:
      break;
  }
  // The key is read after the action, from the row the data set stands on by then. After a
  // deletion it is therefore not the key of the deleted row.
  ReopenAt(*tabDocs, *grDocs, RowKey(*tabDocs));
}

void TfmKPDoc::sbCSClick(int tag) {
  CoordSystemListClick(this, *MI, con, conSpr, *qCS, *grCS, tag, tabKP->FieldByName("SRF").AsString(), WinScale);
}

// Keeps the list of location IDs in step with the address editor, which does the actual editing. A
// cancelled editor or an unknown tag returns early, so the list is reopened only after something
// was added, edited or deleted.
void TfmKPDoc::sbAddrLstClick(int tag) {
  // Must come first: a row still being edited is posted before its key is read or the row is
  // deleted.
  PostPending(*qLocations);
  std::string key;
  switch (tag) {
    case laAdd:
      // The empty key asks for a new location, and the editor hands the new ID back through it.
      // The list row is appended only after OK, so a cancelled editor leaves no row without a
      // location.
      if (!EditLocation(this, AppPath, conSpr, con, TAddressVersion::avAddressInp03, key, WinScale)) return;
      qLocations->Append();
      qLocations->FieldByName("Location_ID").SetValue(parcels::IdValue(key));
      qLocations->Post();
      break;
    case laEdit:
      if (qLocations->IsEmpty()) return;
      key = qLocations->FieldByName("Location_ID").AsString();
      if (!EditLocation(this, AppPath, conSpr, con, TAddressVersion::avAddressInp03, key, WinScale)) return;
      // OK with an emptied key means the address itself was deleted in the editor, so the row that
      // referred to it has to go as well.
      if (key.empty()) qLocations->Delete();
      break;
    case laDelete:
      if (qLocations->IsEmpty()) return;
      qLocations->Delete();
      break;
    default:
      return;
  }
  ReopenAt(*qLocations, *grAddrLst, RowKey(*qLocations));
}

namespace {

// Adds or changes a row of a code list of the object (regions, districts) through the lookup
// picker; deleting asks nothing. Duplicates are allowed.
void PickCodeRow(QWidget* owner, int tag, db::TDataSet& list, ui::TDBGrid& grid, const std::string& column,
                 const std::string& caption, const TConnectionPtr& con, const std::string& sql, int32_t winScale) {
  if (tag == laDelete) {
    if (!list.IsEmpty()) list.Delete();
    ReopenAt(list, grid, RowKey(list));
    return;
  }
  if (tag != laAdd && tag != laEdit) return;
  if (tag == laEdit && list.IsEmpty()) return;
  // value serves both ways: it brings the present code to the picker and carries the chosen one
  // back. Append and Edit wait until the picker has succeeded, so a cancelled pick leaves the data
  // set out of insert and edit mode.
  std::string value = tag == laEdit ? list.FieldByName(column).AsString() : std::string();
  if (!reference::SelectFromSpr(owner, caption, con, sql, "", "Content", "ID", "ID", value, {40, 400}, 1, false,
                                winScale))
    return;
  if (tag == laAdd) {
    list.Append();
  } else {
    list.Edit();
  }
  list.FieldByName(column).SetAsString(value);
  list.Post();
  // The row is found again by its code, not by a row key. As duplicates are allowed, the row
  // selected afterwards may be another one with the same code.
  list.Requery();
  list.Locate(column, db::TValue(value));
  grid.Reload();
  grid.SelectRecNo(list.RecNo());
}

}  // namespace

// The query returns ID_RR under the name ID, so SRF stores the region's ID_RR. The report's
// LocationLine looks the name up by ID_RR = SRF and depends on this.
void TfmKPDoc::sbSubjectClick(int tag) {
  PickCodeRow(this, tag, *qSubjects, *grSubjects, "SRF", exchange::kNeighbourRegionsCaption, conSpr,
              "Select ID_RR as ID, ID_RR, Content From dRegionsRF", WinScale);
}

void TfmKPDoc::sbCadRegAddClick(int tag) {
  PickCodeRow(this, tag, *qCadRegs, *grCadRegs, "Region", exchange::kCadastralRegionsCaption, con,
              "Select ID, ID, Content From dCadastralRegions", WinScale);
}

// Each tree item carries its use's ID in the UserRole data of column 0; with no current item the
// ID is 0. The tree is refilled only after a confirmed edit or a deletion.
void TfmKPDoc::tbIspClick(int tag) {
  QTreeWidgetItem* node = tvIsp->currentItem();
  int64_t id = node ? node->data(0, Qt::UserRole).toLongLong() : 0;
  switch (tag) {
    case laAdd:
      id = 0;
      if (EditUtilizationKP(this, con, id, 4, WinScale)) FillUtilizations(id);
      break;
    case laEdit:
      if (node && EditUtilizationKP(this, con, id, 4, WinScale)) FillUtilizations(id);
      break;
    case laDelete: {
      // An ID of 0 must not reach the statement below: "Parent_ID = 0" would match the auxiliary
      // uses that have no particular parent, which the report prints under each use.
      if (!node || id <= 0) break;
      if (!ConfirmWarning("Вы действительно хотите удалить выбранный вид использования и все его подвиды?")) break;
      db::TQuery q(con);
      // One parameter fills both places: for ID 7 the statement removes row 7 together with the
      // rows whose Parent_ID is 7.
      q.SetSQL("Delete From Utilizations_KP Where ID = :ID or Parent_ID = :ID");
      q.SetParam("ID", db::TValue(id));
      q.ExecSQL();
      FillUtilizations(0);
      break;
    }
    default:
      break;
  }
}

void TfmKPDoc::tbOksUsesClick(int tag) {
  // The ID is taken before the action because it feeds the editor, the Delete and the later
  // search. Adding resets it to 0 so that the current row isn't edited instead.
  int64_t id = qOksUses->IsEmpty() ? 0 : qOksUses->FieldByName("ID").AsInteger();
  bool changed = false;
  switch (tag) {
    case laAdd:
      id = 0;
      changed = EditObjectPermittedUse(this, con, id, WinScale);
      break;
    case laEdit:
      changed = !qOksUses->IsEmpty() && EditObjectPermittedUse(this, con, id, WinScale);
      break;
    case laDelete: {
      if (qOksUses->IsEmpty() || !ConfirmWarning("Вы действительно хотите удалить выбранный вид использования?"))
        break;
      db::TQuery q(con);
      q.SetSQL("Delete From Utilizations_KP_Oks Where ID = :ID");
      q.SetParam("ID", db::TValue(id));
      q.ExecSQL();
      changed = true;
      break;
    }
    default:
      break;
  }
  if (!changed) return;
  // The editor and the Delete work through the connection and not through qOksUses, so the list
  // has to be closed and opened to show their result. After a deletion id still names the removed
  // row, and Locate has nothing to find.
  qOksUses->Close();
  qOksUses->Open();
  if (id > 0) qOksUses->Locate("ID", db::TValue(id));
  grOksUses->Reload();
  grOksUses->setFocus();
}

void TfmKPDoc::PickIntoTitle(const char* table, const std::vector<std::string>& fields,
                             const std::vector<uint8_t>& index, bool byName) {
  // What the user typed is kept before the pick may be cancelled.
  PostPending(*tabKP);
  tabKP->Edit();
  // By name, the columns are matched by the field names and the index list stays empty; by index,
  // each field goes with the column number at its own position. The result isn't tested, so
  // links.Load() runs after a cancelled pick too.
  reference::PickIntoRow(byName ? reference::TFieldSerch::fsByName : reference::TFieldSerch::fsByIndex,
                         reference::BookSource(MI.get(), this, AppPath, table, conSpr), *tabKP, fields, index);
  links.Load();
}

void TfmKPDoc::sbContOrgSprClick() {
  // The order of the numbers matters, though it isn't ascending: "Орг_ОГРН" is second and goes
  // with 14, "Орг_Телефон" is third and goes with 5. Sorting them would mix up the fields.
  PickIntoTitle("Организации",
                {"Орг_Наименование", "Орг_ОГРН", "Орг_Телефон", "Орг_Адрес", "Орг_ОЛ_Фамилия", "Орг_ОЛ_Имя",
                 "Орг_ОЛ_Отчество", "Орг_ОЛ_Должность"},
                {1, 14, 5, 6, 9, 10, 11, 12}, false);
}

void TfmKPDoc::bbCadSprClick() {
  PickIntoTitle("Кадастровые_инженеры",
                {"КИ_Фамилия", "КИ_Имя", "КИ_Отчество", "КИ_Номер", "КИ_Телефон", "КИ_Адрес", "КИ_EMail", "КИ_ИНН",
                 "КИ_СРО", "КИ_Организация"},
                {}, true);
}

void TfmKPDoc::sbStoreSprClick() { PickIntoTitle("Организации", {"Хранение_Организация"}, {1}, false); }

void TfmKPDoc::sbZoneAuthoritySprClick() { PickIntoTitle("Организации", {"Орган_власти"}, {1}, false); }

void TfmKPDoc::sbOLDocImageClick() {
  // The order of the conditions counts: with the title table closed the file picker isn't opened,
  // and the labels change only after a scan was loaded.
  if (tabKP->Active() && LoadPickedScan(this, kPdfFilter, *tabKP, kPowerOfAttorney)) ShowImageLabels();
}

void TfmKPDoc::llOLDocImageClearClick() {
  // Returns before the Post when the table is closed or ClearScan reports false, so neither the
  // row nor the labels are touched then.
  if (!tabKP->Active() || !ClearScan(*tabKP, kPowerOfAttorney)) return;
  tabKP->Post();
  ShowImageLabels();
}

void TfmKPDoc::sbPlanClick() {
  const int32_t count = parcels::ShowAppliedFiles(this, con, "Select * From План_границ_картаплан");
  llPlanInfo->setText(QString::fromStdString("Документов: " + std::to_string(count)));
}

}  // namespace zemdesk::land_management
