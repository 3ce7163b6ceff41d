/*
 * Shows and edits what the project database holds about one map object, identified by its quarter
 * Kv and number No. Opening finds or creates the object's main row, takes ParcelID_ from it, and
 * then loads the lists that depend on either the key or that id. Links to other tables are changed
 * through PickLink and shown again by RefreshInfo, while the button handlers work on the open
 * datasets and reload their grids. Field edits may stay pending in tabInfo until SaveInfo posts
 * them, at the latest in done, which then closes the datasets before releasing the connections.
 */
#include "parcels/zu_info.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "_common/gis_query_table.h"
#include "_common/list_filling.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/table_folder.h"
#include "_common/window_errors.h"
#include "parcels/access_edit.h"
#include "parcels/category_edit.h"
#include "parcels/copy_values.h"
#include "parcels/encumbrance_edit.h"
#include "parcels/location.h"
#include "parcels/location_edit.h"
#include "parcels/natural_object_edit.h"
#include "parcels/owner_edit.h"
#include "parcels/owner_list.h"
#include "parcels/realty_number_edit.h"
#include "parcels/record_id.h"
#include "parcels/utilization06_edit.h"
#include "parcels/utilization_edit.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"

namespace zemdesk::parcels {

namespace {

// An answer other than Yes counts as a refusal.
bool ConfirmDelete() {
  return ui::MessageBox({0, "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                         ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes;
}

// Stops a list from repainting while rows are written one by one.
class TNoRepaint {
 public:
  // The destructor turns painting back on at each way out of the scope, including an early return
  // or an exception. It does so without regard to the earlier state, so two guards on one widget
  // should not be nested: the inner one would end the pause for both.
  explicit TNoRepaint(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
  ~TNoRepaint() { widget_->setUpdatesEnabled(true); }
  TNoRepaint(const TNoRepaint&) = delete;
  TNoRepaint& operator=(const TNoRepaint&) = delete;

 private:
  QWidget* widget_;
};

ui::TGridColumn GridColumn(const db::TDataSet& dataset, const char* field, const QString& title, int width,
                           bool readOnly = true) {
  ui::TGridColumn column;
  // The column is tied to a field index looked up by name, so the dataset must already know its
  // fields; ReloadGrids therefore runs after the tables are opened.
  column.field = dataset.FieldIndex(field);
  column.title = title;
  column.width = width;
  column.readOnly = readOnly;
  column.fit = true;
  return column;
}

}  // namespace

// Defined here, where the dataset classes are complete: the header only declares them, and the
// unique_ptr members need the full types to delete them.
TfmZUInfo::~TfmZUInfo() = default;

// ---- the row's own fields ----

void TfmZUInfo::EditInfo() {
  // A row already being edited or inserted keeps its state and its pending values.
  if (tabInfo->State() == db::TDataSetState::dsBrowse) tabInfo->Edit();
}

// Can be called at a moment when the table is missing, closed or has nothing pending; it then does
// nothing.
void TfmZUInfo::SaveInfo() {
  if (tabInfo && tabInfo->Active() && tabInfo->State() != db::TDataSetState::dsBrowse) tabInfo->Post();
}

// Runs before each post of the main, previous-number and access tables, so a row added there gets
// the object's key without the adding code setting it. That key is also what their filter looks
// for.
void TfmZUInfo::SetKey(db::TDataSet& dataset) const {
  dataset.FieldByName("Квартал").SetAsString(Kv);
  dataset.FieldByName("Номер_участка").SetAsString(No);
}

void TfmZUInfo::BindRowCombos() {
  // The kind's list is filled with the row's code selected (FillKindCombo); a choice stores its code.
  info_.Bind(cbName, "Вид_участка",
             {[](const db::TDataSet&, const std::string&) {},
              [this](db::TDataSet& row, const std::string& field) {
                // The item index is looked up in LstName, which FillKindCombo fills in step with
                // the list. With codes 01 and 05, index 1 stores "05"; with no selection the index
                // is -1 and the field keeps its value.
                const int i = cbName->currentIndex();
                if (i >= 0 && i < static_cast<int>(LstName.size())) row.FieldByName(field).SetAsString(LstName[i]);
              }});
  info_.Bind(cbFormula, "FormulaType", ItemNumberRule(*cbFormula, -1));
  info_.Bind(cbCommonUse, "CommonUse", ItemNumberRule(*cbCommonUse, 0));
}

// ---- opening ----

void TfmZUInfo::FormShow() {
  // RefreshInfo comes second because it needs the open connections and the link columns of the
  // main row.
  info_.Quietly([this] { OpenWindow(); });
  RefreshInfo();
}

// The order matters. OpenInfoRow sets the filter and ParcelID_ that the other lists use, and the
// kind combo needs the row's code. The combo lists are filled before info_.Load puts the row's
// values into the controls.
void TfmZUInfo::OpenWindow() {
  OpenConnections();
  OpenInfoRow();
  RenumberOwners();
  tabPrev->SetConnection(con);
  tabAccess->SetConnection(con);
  for (db::TTable* t : {tabPrev.get(), tabAccess.get()}) {
    // The filter on quarter and number is taken over from the main table, so the three tables show
    // rows of the same object.
    t->SetFilter(tabInfo->Filter());
    t->SetFiltered(true);
    t->Open();
  }
  qRealty->SetConnection(con);
  qRealty->SetSQL("Select ID, Parcel_ID, Kind, Number, ApartHouse, PropertyComplex, (Select Content From dOldNumbers_02 "
                  "Where dOldNumbers_02.ID = ObjectsRealty.Kind) As KindContent From ObjectsRealty Where Parcel_ID = "
                  ":Parcel_ID Order By Number");
  // This list hangs on the row's id and not on quarter and number, so it cannot be opened before
  // OpenInfoRow.
  qRealty->SetParam("Parcel_ID", db::TValue(int64_t{ParcelID_}));
  qRealty->Open();
  FillKindCombo();
  ApplyVisibility();
  // The first tab may be hidden for this type of object, so the first visible one is chosen;
  // ApplyVisibility must have run before.
  for (int i = 0; i < pcMain->count(); ++i) {
    if (pcMain->isTabVisible(i)) {
      pcMain->setCurrentIndex(i);
      break;
    }
  }
  sbInfo->verticalScrollBar()->setValue(0);
  ReloadGrids();
  FillQuarterCombo();
  info_.Load();
}

void TfmZUInfo::OpenConnections() {
  PrjPath_ = ProjectFolder(*MI);
  conSpr = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  con = std::make_shared<db::TConnection>(ConnectionString(PrjPath_, "Проект.mdb"));
  db::TQuery title(con);
  title.SetSQL("Select Xml_Type From Титульный");
  title.Open();
  // A title table without rows gives 0. Zero or not is what later picks the utilization editor and
  // the address version.
  XmlType_ = static_cast<uint8_t>(title.IsEmpty() ? 0 : title.Field(0).AsInteger());
}

void TfmZUInfo::OpenInfoRow() {
  tabInfo->SetConnection(con);
  auto setKey = [this](db::TDataSet& ds) { SetKey(ds); };
  // Set before the first Post below, which relies on it to give a new row its key.
  tabInfo->BeforePost = setKey;
  tabPrev->BeforePost = setKey;
  tabAccess->BeforePost = setKey;
  // The quarter and number come from the GIS: quoted, they stay one value each.
  tabInfo->SetFilter("(Квартал = " + db::QuotedStr(Kv) + ") and (Номер_участка = " + db::QuotedStr(No) + ")");
  tabInfo->SetFiltered(true);
  tabInfo->Open();
  info_.SetDataSet(tabInfo.get());
  // An object opened for the first time gets its row here. The key is added by SetKey during Post,
  // so the row passes the filter when the table is opened again, and its ID is read from the
  // reopened table.
  if (tabInfo->IsEmpty()) {
    tabInfo->Append();
    tabInfo->FieldByName("Вид_участка").SetAsString("01");
    tabInfo->FieldByName("SubParcel_Realty").SetAsBoolean(false);
    tabInfo->Post();
    tabInfo->Close();
    tabInfo->Open();
  }
  tabInfo->First();
  ParcelID_ = static_cast<int32_t>(tabInfo->FieldByName("ID").AsInteger());
  // Type and status are rewritten from Tp and St at each opening, so the stored row follows the
  // values the window was opened with.
  tabInfo->Edit();
  tabInfo->FieldByName("Тип_участка").SetAsString(Tp);
  tabInfo->FieldByName("Статус_участка").SetAsString(St);
  tabInfo->Post();
}

// Numbers the right holders from 1 in their present order, with the ID settling ties: rows with Nn
// 0, 0 and 5 become 1, 2 and 3. The new numbers are written to the table straight away.
void TfmZUInfo::RenumberOwners() {
  qOwners->SetConnection(con);
  qOwners->SetSQL("Select n.ID, n.Nn, Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, NameDoc, Series, "
                  "d.Number, DateDoc, IssueOrgan, Dover_ID, Person_ID From Neighbours n Left Join Documents d On "
                  "n.Document_ID = d.ID Where Parcel_ID = :Parcel_ID Order By n.Nn, n.ID");
  qOwners->SetParam("Parcel_ID", db::TValue(int64_t{ParcelID_}));
  qOwners->Open();
  TNoRepaint still(grOwners);
  int64_t n = 0;
  for (qOwners->First(); !qOwners->Eof(); qOwners->Next()) {
    qOwners->Edit();
    qOwners->FieldByName("Nn").SetAsInteger(++n);
    qOwners->Post();
  }
  qOwners->First();
}

void TfmZUInfo::FillKindCombo() {
  // The list offers just the codes that suit the type: 01 and 05 for "ЗУ", 03 and 04 for other
  // types.
  const std::string codes = Tp == "ЗУ" ? "ID in (\"01\", \"05\")" : "ID in (\"03\", \"04\")";
  FillComboByCode(conSpr, *cbName, LstName, "Select ID, Наименование From Виды_участков Where " + codes + " Order By ID",
                  tabInfo->FieldByName("Вид_участка").AsString(), false);
}

void TfmZUInfo::FillQuarterCombo() {
  cbKvFact->clear();
  // NoSelect keeps the query from replacing the user's current selection in MapInfo. The result
  // goes to the table q_tmp, which is read row by row below.
  MI->Exec("Select Квартал From %s Order By Квартал Into %s NoSelect", {"ГКН_Кварталы", "q_tmp"});
  TQueryTable quarters(*MI, "q_tmp");
  for (MI->Fetch("q_tmp", fdFirst); !MI->EOT("q_tmp"); MI->Fetch("q_tmp", fdNext))
    cbKvFact->addItem(QString::fromStdString(MI->Eval("%s.Квартал", {"q_tmp"}).AsString));
}

void TfmZUInfo::ApplyVisibility() {
  const TZUInfoVisibility v = ZUInfoVisibility(Tp, St, IsGKN);
  const std::pair<QWidget*, bool> tabs[] = {{tsInfo, v.tabInfo},     {tsFormation, v.tabFormation},
                                            {tsOwners, v.tabOwners}, {tsPrev, v.tabPrev},
                                            {tsAccess, v.tabAccess}, {tsRealty, v.tabRealty}};
  // Tabs are hidden and not removed, and are looked up by their page, so the result does not
  // depend on the order in which they were added.
  for (const auto& [tab, shown] : tabs) pcMain->setTabVisible(pcMain->indexOf(tab), shown);
  pnEZ->setVisible(v.panelEZ);
  pnParcel->setVisible(v.panelParcel);
  lbAreaGKN->setVisible(v.areaGKN);
  edAreaGKN->setVisible(v.areaGKN);
  pnZone->setVisible(v.panelZone);
  pnEncumbrance->setVisible(v.panelEncumbrance);
  pnFormula->setVisible(v.panelFormula);
}

void TfmZUInfo::ReloadGrids() {
  // The previous numbers can be typed straight into the grid, hence readOnly is false here; the
  // access columns keep the read-only default and are changed through EditAccess.
  grPrev->SetColumns({GridColumn(*tabPrev, "Кадастровый_номер", "Кадастровый номер", 300, false)});
  grAccess->SetColumns({GridColumn(*tabAccess, "Номер_контура", QString("Номер контура участка %1").arg(":" + QString::fromStdString(No)), 120),
                        GridColumn(*tabAccess, "Кадастровый_номер", "Номер объекта доступа|Кадастровый номер", 150),
                        GridColumn(*tabAccess, "Обозначение", "Номер объекта доступа|Иное обозначение", 150),
                        GridColumn(*tabAccess, "Иное", "Номер объекта доступа|Другой объект доступа", 150)});
  for (ui::TDBGrid* grid : {grOwners, grPrev, grAccess, grRealty}) grid->Reload();
  // The document fields below the owners' grid are plain edits filled from the current row, so
  // they need their own update.
  ShowOwnerDocument();
}

// ---- linked records ----

void TfmZUInfo::RefreshInfo() {
  // Links are read from the row in memory, so one that PickLink has just set shows up even before
  // it is posted.
  auto link = [this](const char* column) { return tabInfo->FieldByName(column).AsString(); };
  auto set = [](QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); };
  const std::string location = link("Location_ID");
  mmAddress->setPlainText(
      QString::fromStdString(location.empty() ? std::string() : ParcelLocationText(con, conSpr, location, Kv, No, 0)));
  const std::string category = link("Category_ID");
  set(edCategory, category.empty() ? std::string() : CategoryText(con, category, Kv, No));

  db::TQuery use(con);
  use.SetSQL("Select Kind, LandUse, ByDoc, Document_ID From Utilizations Where ID = :ID");
  use.SetParam("ID", IdValue(link("Utilization_ID")));
  use.Open();
  // Kind 0 has a text but no code to show, so the code's controls are hidden and the memo takes
  // their room. At a WinScale of 150 the memo is 76 * 150 / 100 = 114 pixels high, against 57 when
  // the code is shown.
  const bool byKind = use.FieldByName("Kind").AsInteger() > 0;
  edUtilization->setVisible(byKind);
  lbUtilizationDoc->setVisible(byKind);
  mmUtilizationDoc->setFixedHeight((byKind ? 38 : 76) * WinScale / 100);
  set(edUtilization, LookupByCode(con, "dAllowedUse_04", "ID", use.FieldByName("LandUse").AsString(), "Content"));
  mmUtilizationDoc->setPlainText(QString::fromStdString(use.FieldByName("ByDoc").AsString()));

  db::TQuery forest(con);
  forest.SetSQL("Select Forestry, ForestUse, Type_ProtectiveForest, ProtectiveForest From Natural_Objects Where ID = :ID");
  forest.SetParam("ID", IdValue(link("NaturalObject_ID")));
  forest.Open();
  mmForestry->setPlainText(QString::fromStdString(forest.FieldByName("Forestry").AsString()));
  set(edForestUse, LookupByCode(con, "dForestUse", "ID", forest.FieldByName("ForestUse").AsString(), "Content"));
  // The forest editor keeps the category in Type_ProtectiveForest; older rows hold it in ProtectiveForest.
  std::string protective = forest.FieldByName("Type_ProtectiveForest").AsString();
  // The older column is consulted only when the newer one is empty, so the newer value wins where
  // both are filled.
  if (protective.empty()) protective = forest.FieldByName("ProtectiveForest").AsString();
  set(edForestCategory, LookupByCode(con, "dForestCategory", "ID", protective, "Content"));

  db::TQuery encumbrance(con);
  encumbrance.SetSQL("Select Encumbrance, Content, CadastralNumber_Restriction, RegNumbBorder From Encumbrances Where ID = :ID");
  encumbrance.SetParam("ID", IdValue(link("Encumbrance_ID")));
  encumbrance.Open();
  set(edEncumbranceKind,
      LookupByCode(con, "dEncumbrances_03", "ID", encumbrance.FieldByName("Encumbrance").AsString(), "Content"));
  mmEncumbrance->setPlainText(QString::fromStdString(encumbrance.FieldByName("Content").AsString()));
  set(edServitude, encumbrance.FieldByName("CadastralNumber_Restriction").AsString());
  set(edRegBorder, encumbrance.FieldByName("RegNumbBorder").AsString());
}

// Gives the editor a copy of the link's id, which it may replace or empty. When the editor returns
// false the column stays untouched; otherwise the new id is put into the row, which is left in
// edit state for a later SaveInfo.
bool TfmZUInfo::PickLink(const char* column, const std::function<bool(std::string&)>& editor) {
  std::string id = tabInfo->FieldByName(column).AsString();
  // Pending edits are posted first, so they are in the database before the editor opens on the
  // same connection.
  SaveInfo();
  if (!editor(id)) return false;
  EditInfo();
  // An empty id means that no record is linked and is stored as null. Other values must be decimal
  // numbers, since std::stoll throws on text it cannot read.
  if (id.empty())
    tabInfo->FieldByName(column).Clear();
  else
    tabInfo->FieldByName(column).SetAsInteger(std::stoll(id));
  return true;
}

void TfmZUInfo::sbCategorySprClick() {
  if (PickLink("Category_ID", [this](std::string& id) { return EditCategory(this, con, conSpr, id, WinScale); }))
    RefreshInfo();
}

void TfmZUInfo::sbUtilizationSprClick() {
  // Both editors have the same signature, so the choice is a plain function pointer and PickLink
  // need not know which one runs.
  const auto editor = XmlType_ != 0 ? EditUtilization_06 : EditUtilization;
  if (PickLink("Utilization_ID", [&](std::string& id) { return editor(this, con, conSpr, id, WinScale); }))
    RefreshInfo();
}

void TfmZUInfo::sbEncumbranceSprClick() {
  if (PickLink("Encumbrance_ID", [this](std::string& id) { return EditEncumbrance(this, con, conSpr, id, WinScale); }))
    RefreshInfo();
}

void TfmZUInfo::sbNaturalObjectSprClick() {
  if (PickLink("NaturalObject_ID",
               [this](std::string& id) { return EditNaturalObject(this, con, id, WinScale); }))
    RefreshInfo();
}

void TfmZUInfo::sbLocationSprClick() {
  const TAddressVersion version =
      XmlType_ != 0 ? TAddressVersion::avAddressInpFullExtDoc05 : TAddressVersion::avAddressInpFullDoc12;
  if (!PickLink("Location_ID",
                [&](std::string& id) { return EditLocation(this, AppPath, conSpr, con, version, id, WinScale); }))
    return;
  // Unlike the other pickers, this one posts the new link at once, before the address text is
  // built again.
  SaveInfo();
  RefreshInfo();
}

// ---- copies ----

void TfmZUInfo::CopyItem(const std::vector<std::string>& fields, const std::string& subTable) {
  CopyValues(*MI, this, {TCopyKind::ckItem, tabInfo.get(), "Информация_о_участках", subTable, Kv, No, fields, false},
             WinScale);
}

void TfmZUInfo::CopyRow(db::TDataSet& dataset, const std::string& table, const std::vector<std::string>& fields,
                        bool isParcelID) {
  // With no rows there is no current row to copy from. isParcelID is true for a table tied to the
  // parcel by Parcel_ID, as ObjectsRealty is, and false for one keyed by quarter and number, as
  // the access table is.
  if (dataset.IsEmpty()) return;
  CopyValues(*MI, this, {TCopyKind::ckRow, &dataset, table, "", Kv, No, fields, isParcelID}, WinScale);
}

// ---- right holders ----

void TfmZUInfo::ReopenOwners(const std::string& id) {
  // Run again from the start because the order by Nn and the joined document columns come from the
  // statement. A non-empty id puts the cursor back on that right holder; after a deletion or a
  // choice from the list the id is empty and no row is sought.
  qOwners->Close();
  qOwners->Open();
  if (!id.empty()) qOwners->Locate("ID", IdValue(id));
  grOwners->Reload();
  ShowOwnerDocument();
}

void TfmZUInfo::ShowOwnerDocument() {
  // Before the query is opened there are no fields to read.
  if (!qOwners->Active()) return;
  const std::pair<QLineEdit*, const char*> fields[] = {{edOwnerDoc, "NameDoc"},     {edOwnerSeries, "Series"},
                                                       {edOwnerNumber, "Number"},   {edOwnerDate, "DateDoc"},
                                                       {edOwnerOrgan, "IssueOrgan"}};
  for (const auto& [edit, field] : fields) edit->setText(QString::fromStdString(qOwners->FieldByName(field).AsString()));
}

void TfmZUInfo::OwnerClick(int tag) {
  // Adding and choosing work on an empty list; the other actions need a current row.
  if (tag != 0 && tag != 5 && qOwners->IsEmpty()) return;
  const std::string current = qOwners->FieldByName("ID").AsString();
  // Stays empty for a new right holder, which is how EditOwner tells adding from editing; it takes
  // the string by reference.
  std::string id;
  bool changed = false;
  switch (tag) {
    case 0:
      changed = EditOwner(this, con, conSpr, id, ParcelID_, WinScale);
      break;
    case 1:
      id = current;
      changed = EditOwner(this, con, conSpr, id, ParcelID_, WinScale);
      break;
    case 2: {
      if (!ConfirmDelete()) return;
      db::TQuery del(con);
      del.SetSQL("Delete From Neighbours Where ID=:ID");
      del.SetParam("ID", IdValue(current));
      del.ExecSQL();
      changed = true;
      break;
    }
    case 3:
    case 4: {
      const int64_t nn = qOwners->FieldByName("Nn").AsInteger();
      if (tag == 3 ? nn < 2 : nn >= qOwners->RecordCount()) return;
      if (tag == 3)
        qOwners->Prior();
      else
        qOwners->Next();
      // The two rows swap their numbers. Moving row 3 up puts the cursor on row 2, which gets 3;
      // the cursor then returns to the moved row by its ID, and that row gets 2. The visible order
      // changes when ReopenOwners sorts again.
      const int64_t other = qOwners->FieldByName("Nn").AsInteger();
      qOwners->Edit();
      qOwners->FieldByName("Nn").SetAsInteger(nn);
      qOwners->Post();
      qOwners->Locate("ID", IdValue(current));
      qOwners->Edit();
      qOwners->FieldByName("Nn").SetAsInteger(other);
      qOwners->Post();
      id = current;
      changed = true;
      break;
    }
    case 5:
      changed = SelectOwners(this, conSpr, con, ParcelID_, WinScale);
      break;
    default:
      return;
  }
  // A cancelled editor leaves the list and its cursor as they are.
  if (changed) ReopenOwners(id);
}

// ---- numbers from the register layers ----

std::vector<std::string> TfmZUInfo::IntersectingNumbers(const std::string& what, const std::string& layer) {
  // The quarter and number come from the GIS and go back into a statement: as string contents.
  MI->Exec("Select " + what +
               " from %0:s, %1:s Where %0:s.Obj Intersects %1:s.Obj and %1:s.Квартал=\"%2:s\" and "
               "%1:s.Номер_участка=\"%3:s\" Order By Col1 Group By Col1 Into %4:s NoSelect",
           {layer, "Участки", TMapInfo::StrToMI(Kv), TMapInfo::StrToMI(No), "q_tmp1"});
  TQueryTable found(*MI, "q_tmp1");
  std::vector<std::string> numbers;
  for (MI->Fetch("q_tmp1", fdFirst); !MI->EOT("q_tmp1"); MI->Fetch("q_tmp1", fdNext))
    numbers.push_back(text::Trim(MI->Eval("%s.Col1", {"q_tmp1"}).AsString));
  return numbers;
}

void TfmZUInfo::sbPrevSprClick() {
  TNoRepaint still(grPrev);
  // The expression joins quarter and number with a colon, so quarter 10:20:30 and number 4 give
  // 10:20:30:4, the form kept in the table.
  for (const std::string& number : IntersectingNumbers("Квартал+\":\"+Номер", "ГКН_Участки")) {
    bool present = false;
    // The table is searched again for each number found, so pressing the button twice adds nothing
    // twice. The scan moves the cursor, which does not matter because just the flag is used
    // afterwards.
    for (tabPrev->First(); !tabPrev->Eof() && !present; tabPrev->Next())
      present = tabPrev->FieldByName("Кадастровый_номер").AsString() == number;
    if (present) continue;
    tabPrev->Append();
    tabPrev->FieldByName("Кадастровый_номер").SetAsString(number);
    tabPrev->Post();
  }
  // Reads the table again after the additions, before the grid is reloaded.
  tabPrev->Requery();
  grPrev->Reload();
}

void TfmZUInfo::AccessClick(int tag) {
  // Adding is the one action that makes sense without a current row.
  if (tag != 1 && tabAccess->IsEmpty()) return;
  switch (tag) {
    case 1:
      EditAccess(this, con, conSpr, *tabAccess, TAccessKind::aInsert, Kv, No, WinScale);
      break;
    case 2:
      EditAccess(this, con, conSpr, *tabAccess, TAccessKind::aUpdate, Kv, No, WinScale);
      break;
    case 3:
      // A refusal returns at once and skips the grid reload at the end.
      if (!ConfirmDelete()) return;
      tabAccess->Delete();
      break;
    case 4:
      CopyRow(*tabAccess, "Объекты_доступа", {"Кадастровый_номер", "Обозначение", "Иное"}, false);
      break;
    default:
      return;
  }
  grAccess->Reload();
}

void TfmZUInfo::RealtyClick(int tag) {
  // Adding and picking from the register can start from an empty list; the remaining actions use
  // the current row.
  if (tag != 1 && tag != 4 && qRealty->IsEmpty()) return;
  switch (tag) {
    case 1:
      EditObjectNumber(this, *qRealty, TNumObjKind::noInsert, ParcelID_, WinScale);
      break;
    case 2:
      EditObjectNumber(this, *qRealty, TNumObjKind::noUpdate, ParcelID_, WinScale);
      break;
    case 3:
      if (!ConfirmDelete()) return;
      qRealty->Delete();
      break;
    case 4: {
      // The pause ends with this case's block, so painting is on again before the grid is reloaded
      // below.
      TNoRepaint still(grRealty);
      for (const std::string& number : IntersectingNumbers("Номер", "ГКН_Объекты_КС")) {
        bool present = false;
        // A number counts as present only together with kind 03: the same number stored under
        // another kind does not stop a new row.
        for (qRealty->First(); !qRealty->Eof() && !present; qRealty->Next())
          present = qRealty->FieldByName("Kind").AsString() == "03" && qRealty->FieldByName("Number").AsString() == number;
        if (present) continue;
        qRealty->Append();
        // This query has no BeforePost handler to fill a key, so the parent's id is set by hand;
        // without it the row would fall outside the query's own condition.
        qRealty->FieldByName("Parcel_ID").SetAsInteger(ParcelID_);
        qRealty->FieldByName("Kind").SetAsString("03");
        qRealty->FieldByName("Number").SetAsString(number);
        qRealty->FieldByName("ApartHouse").SetAsBoolean(false);
        qRealty->FieldByName("PropertyComplex").SetAsBoolean(false);
        qRealty->Post();
      }
      // The statement sorts by Number and looks up KindContent, so it is run again to place the
      // new rows and fill that column.
      qRealty->Requery();
      break;
    }
    case 5:
      CopyRow(*qRealty, "ObjectsRealty", {"Kind", "Number", "ApartHouse", "PropertyComplex"}, true);
      break;
    default:
      return;
  }
  grRealty->Reload();
}

// ---- closing ----

void TfmZUInfo::done(int result) {
  RunHandled([this] {
    SaveInfo();
    for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qOwners.get(), tabPrev.get(), tabAccess.get()}) {
      // A dataset may be missing or closed if opening stopped half-way, and posting makes sense
      // only outside browse state.
      if (ds && ds->Active() && ds->State() != db::TDataSetState::dsBrowse) ds->Post();
    }
  });
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabInfo.get(), qOwners.get(), tabPrev.get(),
                                                                tabAccess.get(), qRealty.get()}) {
    // Closed one at a time under separate handlers, so a failure in one does not keep the next
    // from closing.
    if (ds) RunHandled([ds] { ds->Close(); });
  }
  // Released after the datasets that use them are closed; this drops the window's own share of
  // each connection.
  con.reset();
  conSpr.reset();
  QDialog::done(result);
}

}  // namespace zemdesk::parcels
