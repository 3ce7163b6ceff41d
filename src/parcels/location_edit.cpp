/*
 * Loads one Locations row into the boxes, keeps them in step with the chain of register items held
 * by CFias, and writes the boxes back as an insert or an update. FormShow creates CFias and
 * LoadRow fills the window. The register pickers change the chain first and then call
 * ShowFiasItems, which copies its texts into the boxes. Storing reads the boxes, so typed text
 * counts as much as picked text; only the region code comes from the chain. IsProcessing holds
 * back UpdateState during filling, and done frees CFias, after which no handler may run.
 */
#include "parcels/location_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "_common/address_client.h"
#include "_common/address_text.h"
#include "_common/export_guard.h"
#include "_common/list_filling.h"
#include "parcels/document_block.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reference/pickers.h"

namespace zemdesk {
namespace {

// This pair carries texts between Qt's UTF-16 strings and the UTF-8 std::string used by the
// database and the register.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The type box keeps the type it shows; an entry equal to it is chosen.
void SetTypeText(QComboBox* box, const QString& type) {
  const int index = box->findText(type, Qt::MatchExactly);
  if (index >= 0) {
    box->setCurrentIndex(index);
  } else {
    box->setCurrentIndex(-1);
  }
  // Needed in both cases: with no equal entry the index is -1 and the edit text alone carries the
  // type.
  box->setEditText(type);
}

// A type list: the codes of the list, then its names.
void FillTypeList(const TConnectionPtr& conSpr, QComboBox* box, const std::string& table, bool withNames) {
  // Taken before the entries change and put back at the end, so refilling the list leaves the
  // box's text as it was.
  const QString shown = box->currentText();
  FillListFromTable(conSpr, *box, table, "ID", S(shown), true);
  if (withNames) FillListFromTable(conSpr, *box, table, "Content", S(shown), false);
  SetTypeText(box, shown);
}

void SetItems(QComboBox* box, const QStringList& items) {
  // Clearing the box empties its text and adding entries to an empty box selects the first one, so
  // the shown type is saved here and restored last.
  const QString shown = box->currentText();
  box->clear();
  box->addItems(items);
  SetTypeText(box, shown);
}

// Empty or non-numeric text makes std::stol throw and gives 0, which PickItem's callers take as
// nothing chosen. Leading digits are enough: "12a" gives 12.
int32_t ToId(const std::string& text) {
  try {
    return static_cast<int32_t>(std::stol(text::Trim(text)));
  } catch (const std::exception&) {
    return 0;
  }
}

// Showing a building or a car place starts at the level it empties, so that level is shown too.
int PartnerLevel(int level) { return level == 10 ? 9 : level == 17 ? 11 : level; }

}  // namespace

// Hidden parts are emptied and the window made shorter by their heights.
void TfmLocation::ApplyVersion() {
  // SetPartText later asks these panels whether they are hidden, so the version has to be applied
  // before LoadRow fills the boxes.
  pnAddrOrLocation->setVisible(Shown.addrOrLocation);
  pnRF->setVisible(Shown.rf);
  UrbanDistrict.panel->setVisible(Shown.urbanAndVillage);
  SovietVillage.panel->setVisible(Shown.urbanAndVillage);
  PlanningElement.panel->setVisible(Shown.planningElement);
  // Level1.panel also decides for Level2 and Level3, and Apart.panel for the room box, so these
  // four cover everything from the street down.
  for (QWidget* p : {Street.panel, Level1.panel, Apart.panel, pnOther}) p->setVisible(Shown.streetAndBelow);
  pcOtherNote->setTabVisible(1, Shown.note);
  pcOtherNote->setTabVisible(2, Shown.document);
  pnLastDate->setVisible(Shown.lastDate);
}

// When the part's panel is shown its label, value and type take the texts; a hidden part is emptied.
static void SetPartText(QWidget* panel, QLabel* label, const QString& caption, QLineEdit* valueBox,
                        const QString& value, QComboBox* typeBox, const QString& type) {
  // isHidden() tells only whether the panel itself was hidden. isVisible() would also be false on
  // a tab page not in front or before the window appears, and the part would then be emptied.
  const bool shown = !panel->isHidden();
  if (label) label->setText(shown ? caption : QString());
  valueBox->setText(shown ? value : QString());
  if (typeBox) SetTypeText(typeBox, shown ? type : QString());
}

void TfmLocation::FormShow() {
  // While this is set UpdateState and rgAddressTypeClick return at once, so setting the boxes and
  // the radio group during loading neither touches the buttons nor reloads the chain.
  IsProcessing = true;
  pcN->setCurrentIndex(0);
  pcOtherNote->setCurrentIndex(0);
  ApplyVersion();
  // Created outside the try block: the window opens even when the setup or the loading fails, and
  // the handlers use CFias without checking it.
  CFias = std::make_unique<TFias>(AppPath, &http);
  try {
    SetupAddressServiceHttp(AppPath, conSpr, http);
    LoadRow();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  adjustSize();
  // Reset before UpdateState, which would otherwise return without setting the buttons.
  IsProcessing = false;
  UpdateState();
}

// The order matters: the query decides between insert and update, the register chain comes next
// because it sets the district caption used for the District part, and the row's own texts come
// last so that they stand over the chain's.
void TfmLocation::LoadRow() {
  db::TQuery q(con);
  q.SetSQL(
      "Select ID, Is_Address, RussianFederation, Region, District_Name, District_Type, City_Name, City_Type, "
      "SovietVillage_Name, SovietVillage_Type, Urban_District_Name, Urban_District_Type, Locality_Name, "
      "Locality_Type, PlanningElement_Name, PlanningElement_Type, Street_Name, Street_Type, Level1_Value, "
      "Level1_Type, Level2_Value, Level2_Type, Level3_Value, Level3_Type, Apartment_Value, Apartment_Type, "
      "NumberRoom, Other, Note_Value, Code_FIAS, Code_OKATO, Code_OKTMO, Code_KLADR, Postal_Code, EGR_Date, "
      "Document_ID, Address_Kind From Locations Where ID = :ID");
  q.SetParam("ID", parcels::IdValue(AddressId));
  q.Open();
  // An empty ID and an ID naming no row both lead to an insert. The code below still reads the
  // fields of the empty query and relies on them giving empty texts.
  IsInsert = q.IsEmpty();
  auto field = [&q](const char* name) { return Q(q.FieldByName(name).AsString()); };

  // A stored Address_Kind of 1 gives kind 1 and AddressType 1; another value or a new row gives
  // kind 0 and AddressType 2. It is set before the chain is loaded, and bbFiasSprClick derives the
  // district level from it.
  const int kind = IsInsert || q.FieldByName("Address_Kind").AsInteger() != 1 ? 0 : 1;
  rgAddressType->SetItemIndex(kind);
  CFias->AddressType = static_cast<uint8_t>(2 - kind);

  // A stored row keeps showing its parts when its region's register cannot be read: saving it
  // after picking a region would otherwise store every part empty.
  try {
    LoadRegisterItems(q);
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }

  // Without the choice box the index is 1. With it a new row starts at 0, and a stored row gives 0
  // or 1, any nonzero Is_Address such as -1 becoming 1.
  cbAddrOrLocation->setCurrentIndex(!Shown.addrOrLocation ? 1 : IsInsert ? 0 : q.FieldByName("Is_Address").AsInteger() != 0);
  // Replaces the code ShowFiasItems has just taken from the chain, so a row whose item was not
  // found in the register keeps its stored code. For a new row the box ends up empty.
  edGuid->setText(field("Code_FIAS"));
  QString rf = Shown.rf ? field("RussianFederation") : QString();
  // A new row starts with the first entry of the list; a stored row with no country stays empty.
  if (Shown.rf && IsInsert && rf.isEmpty()) rf = cbRF->itemText(0);
  cbRF->setEditText(rf);

  FillTypeList(conSpr, District.type, "dDistrict", true);
  // The label repeats the register page's caption, which names the administrative or the municipal
  // district depending on the chain.
  SetPartText(District.panel, District.label, llFias[3]->text(), District.value, field("District_Name"),
              District.type, field("District_Type"));
  FillTypeList(conSpr, City.type, "dCity", true);
  SetPartText(City.panel, nullptr, {}, City.value, field("City_Name"), City.type, field("City_Type"));
  SetItems(UrbanDistrict.type, {"р-н", "район"});
  SetPartText(UrbanDistrict.panel, nullptr, {}, UrbanDistrict.value, field("Urban_District_Name"), UrbanDistrict.type,
              field("Urban_District_Type"));
  SetItems(SovietVillage.type, {"с/с", "сельсовет"});
  SetPartText(SovietVillage.panel, nullptr, {}, SovietVillage.value, field("SovietVillage_Name"), SovietVillage.type,
              field("SovietVillage_Type"));
  FillTypeList(conSpr, Locality.type, "dInhabitedLocalities", true);
  SetPartText(Locality.panel, nullptr, {}, Locality.value, field("Locality_Name"), Locality.type,
              field("Locality_Type"));
  FillTypeList(conSpr, PlanningElement.type, "dPlanningElement", true);
  SetPartText(PlanningElement.panel, nullptr, {}, PlanningElement.value, field("PlanningElement_Name"),
              PlanningElement.type, field("PlanningElement_Type"));
  FillTypeList(conSpr, Street.type, "dStreets", true);
  SetPartText(Street.panel, nullptr, {}, Street.value, field("Street_Name"), Street.type, field("Street_Type"));
  const std::pair<TPart*, const char*> levels[] = {
      {&Level1, "dLocationLevel1"}, {&Level2, "dLocationLevel2"}, {&Level3, "dLocationLevel3"}};
  // The index gives the column names: i = 1 reads Level2_Value and Level2_Type. The panel asked is
  // Level1's for all three, as they share one row.
  for (int i = 0; i < 3; ++i) {
    FillTypeList(conSpr, levels[i].first->type, levels[i].second, false);
    const std::string n = std::to_string(i + 1);
    SetPartText(Level1.panel, nullptr, {}, levels[i].first->value, field(("Level" + n + "_Value").c_str()),
                levels[i].first->type, field(("Level" + n + "_Type").c_str()));
  }
  FillTypeList(conSpr, Apart.type, "dApartment", false);
  Apart.type->addItem("м/м");
  SetPartText(Apart.panel, nullptr, {}, Apart.value, field("Apartment_Value"), Apart.type, field("Apartment_Type"));
  SetPartText(Apart.panel, nullptr, {}, edRoom, field("NumberRoom"), nullptr, {});

  mmOther->setPlainText(Shown.streetAndBelow ? field("Other") : QString());
  mmNote->setPlainText(Shown.note ? field("Note_Value") : QString());
  if (Shown.document) LoadDocument(q.FieldByName("Document_ID").AsString());
  edPostal->setText(field("Postal_Code"));
  edKladr->setText(field("Code_KLADR"));
  edOktmo->setText(field("Code_OKTMO"));
  edOkato->setText(field("Code_OKATO"));
  // The check box alone says whether there is a date. Without one the date box keeps what it
  // shows, and bbOkClick stores null.
  cbEGRDate->setChecked(false);
  if (Shown.lastDate && !q.FieldByName("EGR_Date").IsNull()) {
    const text::TDateTime date = q.FieldByName("EGR_Date").AsDateTime();
    const text::TDateParts parts = text::DecodeDateTime(date);
    dtEGRDate->setDate(QDate(parts.year, parts.month, parts.day));
    cbEGRDate->setChecked(true);
  }
}

void TfmLocation::LoadRegisterItems(const db::TQuery& q) {
  // A new row, or a stored one with no region, falls back to a region marked as used in
  // dRegionsRF.
  std::string region = IsInsert ? std::string() : text::Trim(q.FieldByName("Region").AsString());
  if (region.empty()) region = SelectTopValue(conSpr, "dRegionsRF", "Id", "", "", "Used=True");
  // connectedRegion_ names the region whose database is open, so it changes only when the
  // connection succeeds. bbFiasSearchClick compares it with the region of a found address.
  if (CFias->FiasConnect(region)) connectedRegion_ = region;
  // Loads the region alone: the region's code is turned into its register identifier through
  // Id_Fias, then set as the level 1 item.
  auto loadRegion = [&] {
    const std::string regionItem = SelectTopValue(conSpr, "dRegionsRF", "Id_Fias", "Id", region, "");
    CFias->SetAddrByIdLocal(ToId(regionItem), 1, true, false);
  };
  if (IsInsert) {
    loadRegion();
  } else {
    // The stored code restores the chain. When level 1 is still 0 afterwards, the code led to no
    // address and at least the region is loaded.
    CFias->SetAddrByGuidLocal(text::Trim(q.FieldByName("Code_FIAS").AsString()));
    if (CFias->GetId(1) == 0) loadRegion();
  }
  const std::string updated = SelectTopValue(conSpr, "dRegionsRF", "Updated", "", "", "Used=True");
  if (!updated.empty()) setWindowTitle(windowTitle() + Q(text::Format(" (локальный ФИАС от %s)", {updated})));
  // The parts are not copied here: LoadRow fills them from the row, whose typed texts may differ
  // from the register's.
  ShowFiasItems(1, false);
}

QString TfmLocation::ItemText(int level) const {
  const TFiasItem& i = CFias->Item(level);
  if (level == 10)
    return Q(text::Trim(i.ItemType + " " + i.ItemName + " " + i.BuildType + " " + i.BuildNum + " " + i.StructType +
                        " " + i.StructNum));
  // At levels 1 to 4 and 7 the name goes first, as in "Ленинский р-н"; elsewhere the type does, as
  // in "ул Мира". An empty item gives a single blank, which is why UpdateState trims the region's
  // text.
  if (level <= 4 || level == 7) return Q(i.ItemName + " " + i.ItemType);
  return Q(i.ItemType + " " + i.ItemName);
}

// Refreshes the boxes from the given level down to the last one, since changing an item changes
// what lies under it. With copyToParts the parts and codes are overwritten as well, which is meant
// for picks and clearing, not for loading.
void TfmLocation::ShowFiasItems(int from, bool copyToParts) {
  for (int level = std::max(from, 1); level <= kFiasLevels; ++level) {
    // Each level from 4 up that gets past this line needs a box in edFias: indexing the map with
    // an absent level would insert a null pointer.
    if (level >= 13 && level <= 16) continue;
    const TFiasItem& item = CFias->Item(level);
    const bool filled = item.Id > 0;
    const QString name = Q(item.ItemName), type = Q(item.ItemType);
    if (level == 1) edFias1->setText(ItemText(1));
    // Levels 2 and 3 share a row. Level 2 writes even when empty and so removes the old text;
    // level 3 then replaces it only when filled. The parts below treat the pairs 2 and 3, 4 and 5,
    // 9 and 10, 11 and 17 in the same way.
    if (level == 2 || (level == 3 && filled)) {
      llFias[3]->setText(level == 2 ? "Административный район" : "Муниципальный район");
      edFias[3]->setText(ItemText(level));
    }
    if (level >= 4) edFias[level]->setText(ItemText(level));
    if (!copyToParts) continue;
    switch (level) {
      case 2:
      case 3:
        if (level == 2 || filled)
          SetPartText(District.panel, District.label, llFias[3]->text(), District.value, name, District.type, type);
        break;
      case 4:
      case 5:
        if (level == 4 || filled) SetPartText(City.panel, nullptr, {}, City.value, name, City.type, type);
        break;
      case 6: SetPartText(Locality.panel, nullptr, {}, Locality.value, name, Locality.type, type); break;
      case 7:
        if (Shown.planningElement) {
          SetPartText(PlanningElement.panel, nullptr, {}, PlanningElement.value, name, PlanningElement.type, type);
        } else if (filled && !pnOther->isHidden()) {
          AppendToOther(item);
        }
        break;
      case 8: SetPartText(Street.panel, nullptr, {}, Street.value, name, Street.type, type); break;
      case 9:
      case 10:
        if (level == 9 || filled) {
          // One item fills all three levels. A building with name 5, BuildNum 2 and StructNum 1
          // gives Level1 5, Level2 2 and Level3 1, while an empty level 9 item clears all three
          // before level 10 is looked at.
          SetPartText(Level1.panel, nullptr, {}, Level1.value, name, Level1.type, type);
          SetPartText(Level1.panel, nullptr, {}, Level2.value, Q(item.BuildNum), Level2.type, Q(item.BuildType));
          SetPartText(Level1.panel, nullptr, {}, Level3.value, Q(item.StructNum), Level3.type, Q(item.StructType));
        }
        break;
      case 11:
      case 17:
        if (level == 11 || filled) SetPartText(Apart.panel, nullptr, {}, Apart.value, name, Apart.type, type);
        break;
      case 12: SetPartText(Apart.panel, nullptr, {}, edRoom, name, nullptr, {}); break;
      default: break;
    }
  }
  int level = kFiasLevels;
  std::string guid = CFias->GetGuid(level);
  // The enclosing braces are dropped: "{12-34}" becomes "12-34". A lone "{" gives an empty text
  // without letting size() - 2 run below zero.
  if (!guid.empty() && guid.front() == '{') guid = guid.size() >= 2 ? guid.substr(1, guid.size() - 2) : std::string();
  edGuid->setText(Q(guid));
  // During loading the codes are left alone, as LoadRow takes them from the row.
  if (copyToParts) {
    edPostal->setText(Q(CFias->GetPostal(kFiasLevels)));
    edKladr->setText(Q(CFias->GetKladr(kFiasLevels)));
    edOktmo->setText(Q(CFias->GetOktmo(kFiasLevels)));
    edOkato->setText(Q(CFias->GetOkato(kFiasLevels)));
  }
  UpdateState();
}

// A planning-structure element the version has no part for goes into the other description, once.
void TfmLocation::AppendToOther(const TFiasItem& item) {
  // With "у реки" in the box, the element "мкр Южный" makes it "у реки, мкр Южный". Picking it
  // again finds the name in the text and adds nothing.
  const QString other = mmOther->toPlainText().trimmed();
  if (other.contains(Q(item.ItemName))) return;
  mmOther->setPlainText(other + (other.isEmpty() ? "" : ", ") + Q(item.ItemType + " " + item.ItemName));
}

void TfmLocation::UpdateState() {
  if (IsProcessing) return;
  // A region box showing only the blank of an empty item names no region either.
  const bool region = !edFias1->text().trimmed().isEmpty();
  parcels::SetLabelColor(llFias1, region);
  // A region is required because the row stores its code; deleting needs a row that already
  // exists.
  bbOk->setEnabled(region);
  bbDel->setEnabled(!IsInsert);
}

// The reverse of the lookup in LoadRegisterItems: the level 1 item's register identifier is turned
// into the region code that Locations keeps.
std::string TfmLocation::RegionCode() const {
  return SelectTopValue(conSpr, "dRegionsRF", "Id", "Id_Fias", std::to_string(CFias->GetId(1)), "");
}

bool TfmLocation::ConnectRegionOf(int32_t regionItemId) {
  const std::string region = SelectTopValue(conSpr, "dRegionsRF", "Id", "Id_Fias", std::to_string(regionItemId), "");
  if (!CFias->FiasConnect(region)) {
    // Picks must not run against the database of the region left behind.
    CFias->CloseFias();
    // With no region recorded, the next address found by the search counts as being in another
    // region and the connection is tried again.
    connectedRegion_.clear();
    return false;
  }
  connectedRegion_ = region;
  return true;
}

int32_t TfmLocation::PickItem(const QString& caption, const std::string& sql, const std::string& condition,
                              const std::string& column, int level, const std::vector<int16_t>& widths) {
  const int32_t current = CFias->GetId(level);
  // The string goes in holding the current item and comes back holding the chosen one.
  std::string chosen = std::to_string(current);
  if (!reference::SelectFromSpr(this, S(caption), CFias->ConFias(), sql, condition, column, column, "ID", chosen,
                                widths, 1, false, WinScale))
    return 0;
  const int32_t id = ToId(chosen);
  // Choosing the current item again counts as no choice, so the callers do not refill the parts
  // and lose what was typed in them.
  return id == current ? 0 : id;
}

void TfmLocation::bbFias1SprClick() {
  std::string chosen = std::to_string(CFias->GetId(1));
  const std::string current = chosen;
  if (!reference::SelectFromSpr(this, "Выбор региона РФ", conSpr, "Select ID_Fias, ID, Content as Content From dRegionSRF",
                                "Used=True", "Content", "Id", "ID_Fias", chosen, {40, 350}, 1, false, WinScale) ||
      chosen == current)
    return;
  // The region's database must be open before the item is set, as the later picks read from it. A
  // failed connection ends here, before the boxes are refilled.
  if (!ConnectRegionOf(ToId(chosen))) return;
  CFias->SetAddrByIdLocal(ToId(chosen), 1, false, true);
  ShowFiasItems(1, true);
}

void TfmLocation::bbFiasSprClick(int tag, const QString& caption) {
  // Tag 2 stands for the district row, whose level depends on the address type: AddressType 1
  // gives level 2, AddressType 2 gives level 3.
  const int level = tag == 2 ? CFias->AddressType + 1 : tag;
  int parentLevel = level;
  const int32_t parent = CFias->GetParentId(parentLevel);
  // Plots, buildings, premises, rooms and car places have their own level and name columns; the
  // remaining levels use these defaults. A street, level 8, under parent 120 gives "h.Parent_Id =
  // 120 and AddrLevel = 8".
  std::string where = "h.Parent_Id = %d and AddrLevel = %d", column = "AddrName";
  std::vector<int16_t> widths = {300, 80};
  switch (level) {
    case 9: where = "h.Parent_Id = %d and SteadLevel = %d", column = "SteadNum", widths = {200, 40}; break;
    case 10:
      where = "h.Parent_Id = %d and HouseLevel = %d", column = "HouseNum", widths = {90, 50, 50, 50, 50, 50};
      break;
    case 11: where = "h.Parent_Id = %d and ApartLevel = %d", column = "ApartNum", widths = {200, 80}; break;
    case 12: where = "h.Parent_Id = %d and RoomLevel = %d", column = "RoomNum", widths = {300, 50}; break;
    case 17: where = "h.Parent_Id = %d and CarplaceLevel = %d", column = "CarplaceNum", widths = {200, 40}; break;
    default: break;
  }
  const int32_t id =
      PickItem(caption, CFias->GetSql(level), text::Format(where, {parent, level}), column, level, widths);
  if (id == 0) return;
  CFias->SetAddrByIdLocal(id, level, false, true);
  ShowFiasItems(PartnerLevel(level), true);
}

void TfmLocation::bbCitySprClick() {
  int parentLevel = 4;
  const int32_t parent = CFias->GetParentId(parentLevel);
  // Levels 4 and 5 are offered in one list because they share the City part, and showing starts at
  // 4 so that both are refreshed.
  const int32_t id = PickItem("Выбрать муниципальное образование", CFias->GetSql(4),
                              text::Format("h.Parent_Id = %d and AddrLevel in (4, 5)", {parent}), "AddrName", 4,
                              {300, 80});
  if (id == 0) return;
  CFias->SetAddrByIdLocal(id, 4, false, true);
  ShowFiasItems(4, true);
}

void TfmLocation::PickPair(const QString& caption, int first, int second) {
  // The second level is the current one when it is filled; otherwise the first is, even if empty.
  const int level = CFias->GetId(second) > 0 ? second : first;
  int parentLevel = level;
  const int32_t parent = CFias->GetParentId(parentLevel);
  const std::string inner = text::Format("h.Parent_Id = %d", {parent});
  // Numbered placeholders let the condition serve both halves: with queries A and B and
  // "h.Parent_Id = 7" the text is "(A Where h.Parent_Id = 7 union B Where h.Parent_Id = 7)". The
  // brackets let it stand where a table name would.
  const std::string both = "(%0:s Where %2:s union %1:s Where %2:s)";
  const std::string sql = "Select * From " + text::Format(both, {CFias->GetSql(first), CFias->GetSql(second), inner});
  // The outer query carries the parent's identifier as a column of its own.
  const std::string outer = text::Format("Parent_Id = %d", {parent});
  const std::vector<int16_t> widths =
      first == 9 ? std::vector<int16_t>{90, 50, 50, 50, 50, 50} : std::vector<int16_t>{200, 80};
  const int32_t id = PickItem(caption, sql, outer, "ItemName", level, widths);
  if (id == 0) return;
  // PickItem returns only an identifier, which does not tell which half of the union it came from.
  // The union is therefore run again for that identifier to read its ItemLevel.
  const std::string chosenLevel =
      SelectTopValue(CFias->ConFias(),
                     text::Format(both, {CFias->GetSql(first), CFias->GetSql(second), text::Format("a.Id = %d", {id})}),
                     "ItemLevel", "", "", "");
  const int stored = ToId(chosenLevel);
  // Set by the level just read, not by the one current before: with a plot selected, level 9,
  // choosing a building gives 10, and showing then starts at 9.
  CFias->SetAddrByIdLocal(id, stored, false, true);
  ShowFiasItems(PartnerLevel(stored), true);
}

void TfmLocation::bbLevelSprClick() { PickPair("Выбрать улицу", 9, 10); }

void TfmLocation::bbApartSprClick() { PickPair("Выбрать улицу", 11, 17); }

void TfmLocation::bbFiasDelClick(int tag) {
  ClearLevel(tag);
  UpdateState();
}

void TfmLocation::ClearLevel(int tag) {
  // Tags 100 to 102 name boxes with no register item behind them: the country, the urban district
  // and the village council. Any other tag is a register level, cleared in the chain first so that
  // the boxes are refilled from the result.
  if (tag >= 100 && tag <= 102) return ClearExtraPart(tag);
  CFias->ClearItems(tag);
  ShowFiasItems(tag, true);
}

void TfmLocation::ClearExtraPart(int tag) {
  if (tag == 100) cbRF->setEditText({});
  // Tag 100 also lands on SovietVillage here, so the check below is what keeps clearing the
  // country from emptying that part.
  const TPart& part = tag == 101 ? UrbanDistrict : SovietVillage;
  if (tag == 101 || tag == 102) {
    part.value->clear();
    SetTypeText(part.type, {});
  }
}

void TfmLocation::rgAddressTypeClick() {
  if (IsProcessing) return;
  CFias->AddressType = static_cast<uint8_t>(2 - rgAddressType->ItemIndex());
  // Looks from the bottom for the deepest filled level and loads the chain again from it under the
  // new address type. With items at levels 1, 4 and 8, level 8 is reloaded; with none at all,
  // ClearItems is called from level 2.
  int deepest = kFiasLevels;
  while (deepest >= 1 && CFias->GetId(deepest) == 0) --deepest;
  if (deepest >= 1) {
    CFias->SetAddrByIdLocal(CFias->GetId(deepest), deepest, true, false);
  } else {
    CFias->ClearItems(2);
  }
  // Shown from level 1 because the change of type can move the district between levels 2 and 3.
  ShowFiasItems(1, true);
}

void TfmLocation::bbFiasSearchClick() {
  // The search puts the found address into CFias itself; a result of 0 or less leaves the boxes
  // untouched.
  if (CFias->OpenSearch(this, WinScale) <= 0) return;
  // An address of another region: its database serves the further picks.
  if (CFias->GetId(1) > 0 && RegionCode() != connectedRegion_) ConnectRegionOf(CFias->GetId(1));
  ShowFiasItems(1, true);
}

void TfmLocation::sbDocumentSprClick() {
  if (!Document->Pick(this, WinScale)) return;
  // The block has taken the new document's ID, and its boxes are filled again from it.
  LoadDocument(Document->DocumentId());
  UpdateState();
}

void TfmLocation::LoadDocument(const std::string& documentId) { Document->Load(documentId); }

void TfmLocation::bbNoteClick(int tag) {
  if (tag == 2) return mmNote->clear();
  // The text is composed from the boxes, not from the register chain, so typed parts are included.
  // Parts hidden for the version were emptied on loading and pass empty texts.
  TAddressParts a;
  a.country = S(cbRF->currentText());
  a.region = S(edFias1->text());
  a.districtName = S(District.value->text()), a.districtType = S(District.type->currentText());
  a.cityName = S(City.value->text()), a.cityType = S(City.type->currentText());
  a.sovietVillageName = S(SovietVillage.value->text()), a.sovietVillageType = S(SovietVillage.type->currentText());
  a.urbanDistrictName = S(UrbanDistrict.value->text()), a.urbanDistrictType = S(UrbanDistrict.type->currentText());
  a.localityName = S(Locality.value->text()), a.localityType = S(Locality.type->currentText());
  a.planningElementName = S(PlanningElement.value->text());
  a.planningElementType = S(PlanningElement.type->currentText());
  a.streetName = S(Street.value->text()), a.streetType = S(Street.type->currentText());
  a.level1Value = S(Level1.value->text()), a.level1Type = S(Level1.type->currentText());
  a.level2Value = S(Level2.value->text()), a.level2Type = S(Level2.type->currentText());
  a.level3Value = S(Level3.value->text()), a.level3Type = S(Level3.type->currentText());
  a.apartmentValue = S(Apart.value->text()), a.apartmentType = S(Apart.type->currentText());
  a.numberRoom = S(edRoom->text());
  a.other = S(mmOther->toPlainText());
  mmNote->setPlainText(Q(ComposeAddress(a)));
}

void TfmLocation::bbOkClick() {
  db::TQuery q(con);
  // This list drives both statements, so each name in it must be given a parameter below, and a
  // new column needs both.
  const char* columns[] = {"Is_Address", "RussianFederation", "Region", "District_Name", "District_Type", "City_Name",
                           "City_Type", "SovietVillage_Name", "SovietVillage_Type", "Urban_District_Name",
                           "Urban_District_Type", "Locality_Name", "Locality_Type", "PlanningElement_Name",
                           "PlanningElement_Type", "Street_Name", "Street_Type", "Level1_Value", "Level1_Type",
                           "Level2_Value", "Level2_Type", "Level3_Value", "Level3_Type", "Apartment_Value",
                           "Apartment_Type", "NumberRoom", "Other", "Note_Value", "Code_FIAS", "Code_OKATO",
                           "Code_OKTMO", "Code_KLADR", "Postal_Code", "EGR_Date", "Document_ID", "Address_Kind"};
  std::string names, params, assignments;
  // For Is_Address and Region this builds "Is_Address, Region" for the names, ":Is_Address,
  // :Region" for the values and "Is_Address=:Is_Address, Region=:Region" for an update.
  for (const char* c : columns) {
    names += std::string(names.empty() ? " " : ", ") + c;
    params += std::string(params.empty() ? " :" : ", :") + c;
    assignments += std::string(assignments.empty() ? "" : ", ") + c + "=:" + c;
  }
  q.SetSQL(IsInsert ? "Insert Into Locations(" + names + ") Values(" + params + ")"
                    : "Update Locations Set " + assignments + " Where ID=:ID");
  // Only the update has an :ID parameter; an insert leaves the ID to the database and reads it
  // back afterwards.
  if (!IsInsert) q.SetParam("ID", parcels::IdValue(AddressId));
  auto text = [&q](const char* name, const QString& value) { q.SetParam(name, db::TValue(S(value))); };
  q.SetParam("Is_Address", db::TValue(int64_t{cbAddrOrLocation->currentIndex()}));
  text("RussianFederation", cbRF->currentText());
  // The region box holds a display text, while the row keeps the region's code.
  q.SetParam("Region", db::TValue(RegionCode()));
  const std::pair<const char*, const TPart*> parts[] = {
      {"District", &District}, {"City", &City}, {"SovietVillage", &SovietVillage},
      {"Urban_District", &UrbanDistrict}, {"Locality", &Locality}, {"PlanningElement", &PlanningElement},
      {"Street", &Street}};
  // The stems must match the column list: "Urban_District" gives Urban_District_Name and
  // Urban_District_Type. The joined string is a temporary that lives until the call ends, so its
  // c_str() stays valid inside it.
  for (const auto& [stem, part] : parts) {
    text((std::string(stem) + "_Name").c_str(), part->value->text());
    text((std::string(stem) + "_Type").c_str(), part->type->currentText());
  }
  const std::pair<const char*, const TPart*> values[] = {
      {"Level1", &Level1}, {"Level2", &Level2}, {"Level3", &Level3}, {"Apartment", &Apart}};
  for (const auto& [stem, part] : values) {
    text((std::string(stem) + "_Value").c_str(), part->value->text());
    text((std::string(stem) + "_Type").c_str(), part->type->currentText());
  }
  text("NumberRoom", edRoom->text());
  // Cut before trimming, so the stored text has at most 2500 UTF-16 units, and fewer when the cut
  // leaves blanks at the ends. The note below follows the same order with 4000.
  text("Other", mmOther->toPlainText().left(2500).trimmed());
  text("Note_Value", mmNote->toPlainText().left(4000).trimmed());
  text("Code_FIAS", edGuid->text());
  text("Code_OKATO", edOkato->text());
  text("Code_OKTMO", edOktmo->text());
  text("Code_KLADR", edKladr->text());
  text("Postal_Code", edPostal->text());
  const QDate date = dtEGRDate->date();
  q.SetParam("EGR_Date", cbEGRDate->isChecked() ? db::TValue::FromDateTime(text::EncodeDate(date.year(), date.month(),
                                                                                            date.day()))
                                                : db::TValue());
  // A version without the document page stores null here, so saving an existing row under it also
  // drops the row's document link.
  const bool document = pcOtherNote->isTabVisible(2) && !Document->DocumentId().empty();
  q.SetParam("Document_ID", document ? parcels::IdValue(Document->DocumentId()) : db::TValue());
  q.SetParam("Address_Kind", db::TValue(int64_t{rgAddressType->ItemIndex()}));
  // If this throws, AddressId is unchanged. The new ID has to be read from the same connection
  // before another insert runs on it.
  q.ExecSQL();
  // The row this statement inserted, not the newest by Insert_Date: that clock counts whole
  // seconds, so two inserts in one second were told apart wrongly.
  if (IsInsert) AddressId = std::to_string(con->LastInsertID());
}

// DeleteLocation works on AddressId itself, so ID() gives an empty text afterwards.
void TfmLocation::bbDelClick() { DeleteLocation(con, AddressId); }

void TfmLocation::done(int result) {
  // Released before the base call, while http, which CFias points to, still exists. ID() can still
  // be read after closing, but Fias() would dereference null.
  CFias.reset();
  QDialog::done(result);
}

bool EditLocation(QWidget* owner, const std::string& appPath, const TConnectionPtr& conSpr, const TConnectionPtr& con,
                  TAddressVersion version, std::string& id, int32_t winScale) {
  // The first id belongs to the runner; the arguments from appPath on are those of the TfmLocation
  // constructor after its owner, in the same order.
  return parcels::RunEditor<TfmLocation>(owner, winScale, id, appPath, conSpr, con, version, id, winScale);
}

}  // namespace zemdesk
