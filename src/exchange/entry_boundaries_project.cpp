// The surveying project of the entry-boundaries document: the project's quarter, the parcels it
// forms and modifies, read grouped from the parcel layer "Участки", and the object's contours.
// Values of the project's data enter GIS statements only as GIS strings.
#include <cmath>
#include <string>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "exchange/entry_boundaries_writer.h"
#include "exchange/gis_rows.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk::exchange {

namespace {

// The layer is named once for the grouped queries and for the area calculation, which have to read
// the same table.
constexpr std::string_view kParcels = "Участки";

// The grouped parcel query's own Where clauses: the parts lying within the contours of a table
// (arguments: type, status list, contour-type list, that table) and the parts of one parcel
// (quarter, number, type, status list).
constexpr std::string_view kPartsWithin =
    "Where Тип_участка = \"%s\" and Статус_участка in (%s) and Тип_контура in(%s) and Obj Within Any (Select Obj From "
    "%s)";
// A part is numbered as parcel, slash, own number. For "12/3" InStr finds the slash at 3, Mid$
// takes the two characters before it, and the part belongs to parcel "12" but not to parcel "1".
constexpr std::string_view kPartsOf =
    "Where Квартал=\"%s\" and Mid$(Номер_участка, 1, InStr(1, Номер_участка, \"/\")-1) = \"%s\" and "
    "Тип_участка=\"%s\" and Статус_участка in(%s)";

// kParcelGroups with its Where clause replaced by `where` (already filled in).
std::string GroupsWhere(std::string_view where) {
  // A copy is needed because the shared statement is constant. Everything from "Where " up to "
  // Group By" is exchanged, so kParcelGroups must contain both markers in that order. The %s
  // places of the new clause survive, and MI.Exec then needs its arguments in this order: layer,
  // those of the clause, result table.
  std::string statement(reports::kParcelGroups);
  const size_t from = statement.find("Where ");
  const size_t to = statement.find(" Group By");
  return statement.replace(from, to - from, where);
}

double WholeArea(TMapInfo& MI, std::string_view type, std::string_view status, std::string_view quarter,
                 std::string_view number) {
  // The area is computed over the layer by the parcel's type, status, quarter and number, not
  // taken from the grouped row, so these four values must match what the layer stores.
  return ParcelsArea(MI, kParcels, reports::ParcelCondition(type, status, quarter, number, true), true);
}

// Areas and accuracies go into the document as whole numbers; halves round away from zero, so
// 1234.5 becomes 1235.
std::string WholeText(double value) { return text::FloatToGeneral(std::round(value)); }

}  // namespace

// As for the other boundary kinds, BoundState 0 establishes, 1 changes, and another value writes
// nothing.
void TInteractEntryBoundaries_v02::xml_SurveyingProject(const eb::TXMLSurveyingProject& Root) {
  if (BoundState == 0) {
    xml_EstablishmentSurveyingProject(Root.establishment_surveying_project());
  } else if (BoundState == 1) {
    xml_ChangingSurveyingProject(Root.changing_surveying_project());
  }
}

namespace {

// The object's contours other than removed ones.
int32_t ObjectContourCount(TMapInfo& MI) {
  // Only contours tied to an object and not marked as removed are counted. NoSelect keeps the
  // query from becoming the current MapInfo selection.
  MI.Exec("Select Count(*) From %s Where Len(ID_объекта) > 0 and Тип_контура <> \"%s\" Into %s NoSelect",
          {"Объекты_земл", "удал", "q_ozu"});
  TQueryTable count(MI, "q_ozu");
  // Col1 is read from the table's current row, so the single result row has to be fetched first.
  MI.Fetch(count.Name(), fdFirst);
  return MI.Eval("%s.Col1", {count.Name()}).AsInteger;
}

}  // namespace

// Writes the quarter, then the formed parcels, then the modified ones, and the project's own
// contours last. The contours are skipped when the layer has none left, so the location node is
// not asked for in vain.
void TInteractEntryBoundaries_v02::xml_EstablishmentSurveyingProject(
    const eb::TXMLEstablishmentSurveyingProject& Root) {
  const std::string quarter = InfoText("QuarterCadNumber", false);
  Check(quarter, kQuarterPattern, "Неправильный номер кадастрового квартала проекта межевания: \"%s\".");
  Root.Set_quarter_cad_number(quarter);
  xml_FormingParcels(Root);
  xml_ModifyParcels(Root);
  if (ObjectContourCount(MI) > 0) xml_BoundContoursLocation(Root.contours_location());
}

void TInteractEntryBoundaries_v02::xml_ChangingSurveyingProject(const eb::TXMLChangingSurveyingProject& Root) {
  const std::string quarter = InfoText("QuarterCadNumber", false);
  Check(quarter, kQuarterPattern, "Неправильный номер кадастрового квартала проекта межевания: \"%s\".");
  Root.Set_quarter_cad_number(quarter);
  // The registered project number is what a change adds to the establishing form; the parcel
  // writers are the same and find out from the node which form they are in.
  Root.Set_survey_project_num(AccountNumber("Не указан реестровый номер проекта межевания территории."));
  xml_FormingParcels(Root);
  xml_ModifyParcels(Root);
  if (ObjectContourCount(MI) > 0) xml_BoundContoursLocationChange(Root.contours_location());
}

// Serves both project forms: Supports tells which typed wrapper gives access to the
// forming_parcels list. An error is shown and stops here, so the modified parcels and contours are
// still written after it.
void TInteractEntryBoundaries_v02::xml_FormingParcels(const TBindingNode& Root) {
  const bool establishment = Root.Supports(eb::TXMLEstablishmentSurveyingProject::Class);
  try {
    MI.Exec(reports::kParcelGroups, {kParcels, "\"ЗУ\"", "\"образ\"", "", "q_uch"});
    TQueryTable parcels(MI, "q_uch");
    if (parcels.RowCount() > 0) {
      const TBindingCollection list =
          establishment ? TBindingCollection(eb::TXMLEstablishmentSurveyingProject(Root).forming_parcels())
                        : TBindingCollection(eb::TXMLChangingSurveyingProject(Root).forming_parcels());
      // MapInfo walks the result by a cursor: EOT is meaningful after a fetch, and
      // xml_FormingParcel reads the row on which the cursor stands.
      for (MI.Fetch(parcels.Name(), fdFirst); !MI.EOT(parcels.Name()); MI.Fetch(parcels.Name(), fdNext)) {
        xml_FormingParcel(eb::TXMLFormingParcel(list.AddItem()), parcels.Name());
      }
    } else if (establishment) {
      // Establishing a project without formed parcels is a fault, whereas a change may have none
      // and passes silently.
      FailLeftOut("Не внесены образуемые участки проекта межевания территории.", Root, "forming_parcels");
    }
  } catch (...) {
    ui::ShowError(CurrentErrorText(), Handle);
  }
}

// Reads the parcel's grouped row, then its stored data, contours and parts. The handler is inside
// the single parcel, so an error in one leaves the loop in xml_FormingParcels running for the
// others.
void TInteractEntryBoundaries_v02::xml_FormingParcel(const eb::TXMLFormingParcel& Root, const std::string& qryUch) {
  try {
    const std::string quarter = text::Trim(RowText(MI, qryUch, "Квартал"));
    const std::string number = text::Trim(RowText(MI, qryUch, "Номер_участка"));
    const std::string type = RowText(MI, qryUch, "Тип_участка");
    // Without a quarter there is no full cadastral designation, so the bare parcel number is used
    // for both the parcel and its contours.
    const std::string designation = quarter.empty() ? number : RowText(MI, qryUch, "Кад_номер");
    const double Mt = RowNumber(MI, qryUch, "Mt");
    // An error in an earlier parcel may have left the query open, so it is closed before being
    // used for this one.
    q.Close();
    OpenParcelQuery(q, kParcelInfoSql, quarter, number);
    // A parcel with no stored data gets formula type 0 instead of stopping the export.
    const uint8_t formulaType = q.IsEmpty() ? 0 : static_cast<uint8_t>(q.FieldByName("FormulaType").AsInteger());
    q.Close();
    const double K = RowElongation(MI, qryUch);
    const double area = WholeArea(MI, type, "образ", quarter, number);
    reports::SelectParcelContours(MI, quarter, number, "образ", "q_cnt", "\"образ\"");
    TQueryTable contours(MI, "q_cnt");
    const int32_t contourCount = contours.RowCount();
    Root.Set_nominal_number(designation);
    // One contour gives "01"; any other count gives "05".
    Root.Set_subtype(contourCount == 1 ? "01" : "05");
    // The accuracy is worked out from the unrounded area; rounding happens only as each value is
    // turned into text.
    xml_LandArea(Root.area(), WholeText(area), WholeText(AreaAccuracy(MI, formulaType, Mt, area, K, false)));
    xml_ParcelPermittedUses(Root, quarter, number);
    xml_ZUContoursLocation(Root.zu_contours_location(), designation, contourCount, formulaType, contours.Name());
    xml_ParcelCommonUse(Root, quarter, number);
    xml_ObjectParts(Root, quarter, number, formulaType);
  } catch (...) {
    ui::ShowError(CurrentErrorText(), Handle);
  }
}

// Also takes the type "ЕЗ", which the formed parcels do not. Having no modified parcels is normal
// in both project forms, so it returns without a message and without asking for the list.
void TInteractEntryBoundaries_v02::xml_ModifyParcels(const TBindingNode& Root) {
  const bool establishment = Root.Supports(eb::TXMLEstablishmentSurveyingProject::Class);
  try {
    MI.Exec(reports::kParcelGroups, {kParcels, "\"ЗУ\",\"ЕЗ\"", "\"измен\"", "", "q_uch"});
    TQueryTable parcels(MI, "q_uch");
    if (parcels.RowCount() == 0) return;
    const TBindingCollection list =
        establishment ? TBindingCollection(eb::TXMLEstablishmentSurveyingProject(Root).modify_parcels())
                      : TBindingCollection(eb::TXMLChangingSurveyingProject(Root).modify_parcels());
    for (MI.Fetch(parcels.Name(), fdFirst); !MI.EOT(parcels.Name()); MI.Fetch(parcels.Name(), fdNext)) {
      // The whole list is passed on, not a new item, because one row may turn into several items.
      xml_ModifyParcel(list, parcels.Name());
    }
  } catch (...) {
    ui::ShowError(CurrentErrorText(), Handle);
  }
}

// Decides from the changed parts lying inside the parcel's contours how to write it: as one item
// under its own number, or as one item for each part of a unified land use.
void TInteractEntryBoundaries_v02::xml_ModifyParcel(const TBindingCollection& Root, const std::string& qryUch) {
  try {
    const std::string cadastral = RowText(MI, qryUch, "Кад_номер");
    const std::string quarter = RowText(MI, qryUch, "Квартал");
    const std::string number = RowText(MI, qryUch, "Номер_участка");
    const std::string type = RowText(MI, qryUch, "Тип_участка");
    reports::SelectParcelContours(MI, quarter, number, "измен", "q_cnt");
    TQueryTable contours(MI, "q_cnt");
    // The contour table just selected is the inner table of this query, so it has to exist before
    // the query runs.
    MI.Exec(GroupsWhere(kPartsWithin), {kParcels, "ЧУ", "\"измен\"", "\"учтен\"", contours.Name(), "q_uch_prt"});
    TQueryTable parts(MI, "q_uch_prt");
    std::string subtype = "01", unified;
    if (parts.RowCount() > 0) {
      MI.Fetch(parts.Name(), fdFirst);
      // The first part alone settles the subtype. With no parts it stays "01"; a number such as
      // "7(1)" gives "05", one without a bracket gives "03" and makes the parcel's cadastral
      // number the common one.
      if (text::Trim(RowText(MI, parts.Name(), "Номер_участка")).find('(') != std::string::npos) {
        subtype = "05";
      } else {
        subtype = "03";
        unified = cadastral;
      }
    }
    constexpr std::string_view kNumberMessage = "Неправильный кадастровый номер измененного земельного участка: \"%s\".";
    if (unified.empty()) {
      const eb::TXMLModifyParcel item(Root.AddItem());
      Check(cadastral, kParcelPattern, kNumberMessage);
      item.Set_cad_number(cadastral);
      item.Set_subtype(subtype);
      // Modified parcels get a fixed accuracy of "0" rather than a computed one.
      xml_LandArea(item.area(), WholeText(WholeArea(MI, type, "измен", quarter, number)), "0");
      xml_ParcelPermittedUses(item, quarter, number);
      return;
    }
    // A unified land use is written as its changed parts, each naming the whole.
    for (MI.Fetch(parts.Name(), fdFirst); !MI.EOT(parts.Name()); MI.Fetch(parts.Name(), fdNext)) {
      const std::string partQuarter = RowText(MI, parts.Name(), "Квартал");
      const std::string partNumber = RowText(MI, parts.Name(), "Номер_участка");
      const std::string partType = RowText(MI, parts.Name(), "Тип_участка");
      // A part has its own cadastral number, joined from its quarter and number, and that is what
      // must match the parcel pattern.
      const std::string part = text::Trim(text::Format("%s:%s", {partQuarter, partNumber}));
      const eb::TXMLModifyParcel item(Root.AddItem());
      Check(part, kParcelPattern, kNumberMessage);
      item.Set_cad_number(part);
      Check(unified, kParcelPattern,
            "Неправильный кадастровый номер единого земелепользования измененного участка: \"%s\".");
      item.Set_common_land_cad_number(unified);
      item.Set_subtype("03");
      // The area is the part's own, found by its own type, quarter and number.
      xml_LandArea(item.area(), WholeText(WholeArea(MI, partType, "измен", partQuarter, partNumber)), "0");
      xml_ParcelPermittedUses(item, partQuarter, partNumber);
    }
  } catch (...) {
    ui::ShowError(CurrentErrorText(), Handle);
  }
}

// Takes a plain node because formed and modified parcels share it. The inner join gives no row
// when the parcel has no use assigned, and then nothing is written.
void TInteractEntryBoundaries_v02::xml_ParcelPermittedUses(const TBindingNode& Root, const std::string& ZUCad,
                                                           const std::string& ZUNo) {
  db::TQuery uses(con);
  OpenParcelQuery(
      uses,
      "Select LandUse, ByDoc From Информация_о_участках i Inner Join Utilizations u On i.Utilization_id = u.ID Where "
      "Квартал = :Квартал and Номер_участка = :Номер_участка",
      ZUCad, ZUNo);
  if (uses.IsEmpty()) return;
  const std::string landUse = text::Trim(uses.FieldByName("LandUse").AsString());
  const std::string byDoc = text::Trim(uses.FieldByName("ByDoc").AsString());
  // Checked before the child is asked for, so blank texts do not produce an empty use. With only a
  // code given, the text is still set, as an empty string.
  if (landUse.empty() && byDoc.empty()) return;
  const eb::TXMLPermitUse use(Root.ChildNode("permitted_use_grad_reg"));
  use.Set_permitted_use_text(byDoc);
  if (!landUse.empty()) use.Set_land_use(landUse);
}

void TInteractEntryBoundaries_v02::xml_ParcelCommonUse(const eb::TXMLFormingParcel& Root, const std::string& ZUCad,
                                                       const std::string& ZUNo) {
  db::TQuery common(con);
  OpenParcelQuery(
      common, "Select CommonUse From Информация_о_участках Where Квартал = :Квартал and Номер_участка = :Номер_участка",
      ZUCad, ZUNo);
  // 1 marks territory of common use and 2 common property; a missing row counts as 0 and, like
  // other values, writes nothing.
  const int64_t kind = common.IsEmpty() ? 0 : common.FieldByName("CommonUse").AsInteger();
  if (kind == 1) Root.common_use().Set_territory_common_use(true);
  if (kind == 2) Root.common_use().Set_property_common_use(true);
}

void TInteractEntryBoundaries_v02::xml_ObjectParts(const eb::TXMLFormingParcel& Root, const std::string& ZUCad,
                                                   const std::string& ZUNo, uint8_t FormulaType) {
  // Quarter and number come from the project, so they pass through StrToMI before entering the
  // statement; the other arguments are constants.
  MI.Exec(GroupsWhere(kPartsOf), {kParcels, TMapInfo::StrToMI(ZUCad), TMapInfo::StrToMI(ZUNo), "ЧУ",
                                  "\"образ\",\"уточн\"", "q_uch_prt"});
  TQueryTable parts(MI, "q_uch_prt");
  if (parts.RowCount() == 0) return;
  const eb::TXMLFormingParcel_object_parts list = Root.object_parts();
  for (MI.Fetch(parts.Name(), fdFirst); !MI.EOT(parts.Name()); MI.Fetch(parts.Name(), fdNext)) {
    const std::string rawQuarter = RowText(MI, parts.Name(), "Квартал");
    const std::string rawNumber = RowText(MI, parts.Name(), "Номер_участка");
    // Two versions are kept: the cleaned one goes into the document, while the raw one is needed
    // by WholeArea, whose condition has to match the text in the layer.
    const std::string quarter = text::Trim(ReplaceControlChars(rawQuarter, ""));
    const std::string number = text::Trim(ReplaceControlChars(rawNumber, ""));
    const std::string status = RowText(MI, parts.Name(), "Статус_участка");
    const double Mt = RowNumber(MI, parts.Name(), "Mt");
    const double K = RowElongation(MI, parts.Name());
    const double area = WholeArea(MI, "ЧУ", status, rawQuarter, rawNumber);
    const eb::TXMLLandParts item(list.AddItem());
    // A newly formed part is known by its own number, a clarified one by its full designation.
    // From "12/3" the part number is 3; without a slash the whole text is tried, and text that is
    // not a number or is negative gives 0.
    if (status == "образ") {
      const size_t slash = number.find('/');
      const std::string own = slash == std::string::npos ? number : number.substr(slash + 1);
      double value = 0;
      item.Set_part_number(text::TryStrToFloat(own, value) && value >= 0 ? static_cast<uint32_t>(value) : 0);
    } else {
      item.Set_definition_part(text::Format("%s:%s", {quarter, number}));
    }
    // The formula type is the parent parcel's, while the other inputs are the part's own.
    xml_LandArea(item.area(), WholeText(area), WholeText(AreaAccuracy(MI, FormulaType, Mt, area, K, false)));
  }
}

}  // namespace zemdesk::exchange
