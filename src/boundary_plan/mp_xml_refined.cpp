// The parcels whose existing boundaries the plan specifies: "SpecifyParcel" for a plan that
// specifies one parcel or single-use land (with the adjacent parcels and the land specified with
// it), "SpecifyParcelsApproximal" for several, and the approximal items nested into a formation.
#include <cmath>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/parcel_queries.h"

namespace zemdesk {

namespace {

// The specified parcels of one type and status, one row per parcel. Arguments: table, type,
// status, result table.
constexpr const char* kSpecifiedParcels =
    "Select Квартал, Номер_участка From %s Where Тип_участка=\"%s\" and Статус_участка=\"%s\" Group By Квартал, "
    "Номер_участка Into %s NoSelect";
// Selects the parcels of single-use land rather than contours, so unlike the list below it takes
// in "уточн" as well.
constexpr const char* kSingleUseStatuses = "\"образ\",\"уточн\",\"учтен\",\"удал\"";
constexpr const char* kContourTypes = "\"образ\",\"учтен\",\"удал\"";

}  // namespace

// Counts the items first, because their name and parent depend on the number. At the top level one
// item is a "SpecifyParcel" in the container, while three are "SpecifyParcelApproximal" inside a
// "SpecifyParcelsApproximal". Nested items bear the approximal name whatever their count and get
// no wrapper. With nothing to specify, no element is added.
void TfmMPXml::WriteSpecifyParcels(TXmlNode container, uint8_t kind, bool nested) {
  MI->SetCoordSys("Table", "Участки_связи");
  int32_t n = 0;
  TXmlNode specified;
  std::string itemName;
  // Has to run after `n` is final and before the first item. It redirects the local `container` to
  // the wrapper; the caller's variable stays as it was.
  const auto prepare = [&] {
    itemName = nested || n > 1 ? "SpecifyParcelApproximal" : "SpecifyParcel";
    if (!nested && n > 1) container = Add(container, "SpecifyParcelsApproximal");
  };
  if (kind == 20 || kind == 250) {
    const std::string type = kind == 20 ? "ЗУ" : "ЗУСП";
    MI->Exec(kSpecifiedParcels, {"Участки", type, "уточн", "q_tmp"});
    n = TQueryTable(*MI, "q_tmp").RowCount();
    if (n == 0) return;
    prepare();
    MI->Exec(reports::kParcelGroups, {"Участки", "\"" + type + "\"", "\"уточн\"", "", "q_zu"});
    // Lives only in this branch, so the nested calls at the end of the method can fill q_zu again.
    TQueryTable parcels(*MI, "q_zu");
    for (MI->Fetch("q_zu", fdFirst); !MI->EOT("q_zu"); MI->Fetch("q_zu", fdNext)) {
      specified = Add(container, itemName);
      WriteExistParcel(specified);
    }
  } else if (kind == 21 || kind == 251) {
    // A query of its own and not `q`, as it stays open while the items are written. It is walked
    // twice: once to count the groups that have parcels of this kind, once to write.
    db::TQuery groups(con);
    groups.SetSQL(
        "Select Номер_ЕЗ From Информация_о_участках Where Len(Номер_ЕЗ) > 0 Group By Номер_ЕЗ Order By Номер_ЕЗ");
    groups.Open();
    for (groups.First(); !groups.Eof(); groups.Next()) {
      if (HasSingleUseParcels(groups.FieldByName("Номер_ЕЗ").AsString(), kind)) ++n;
    }
    if (n == 0) return;
    prepare();
    MI->Exec(reports::kParcelGroups,
             {"Участки", kind == 21 ? "\"ЕЗ\"" : "\"ЕЗСП\"", kSingleUseStatuses, "", "q_zu"});
    TQueryTable parcels(*MI, "q_zu");
    for (groups.First(); !groups.Eof(); groups.Next()) {
      // The item is not added here as in the other branch; WriteExistEZ gets the container and the
      // chosen name.
      WriteExistEZ(container, specified, groups.FieldByName("Номер_ЕЗ").AsString(), itemName);
    }
  } else {
    return;
  }
  // One item at the top level carries the adjacent parcels and the land specified with it.
  if (n != 1 || !specified || nested) return;
  WriteSpecifyRelatedParcels(specified);
  if (kind != 250 && kind != 251 && HasParcelGroups("\"ЕЗСП\"", "\"образ\",\"уточн\",\"удал\"")) {
    // The nested flag ends the recursion: the inner call writes its items and returns before
    // reaching these lines.
    WriteSpecifyParcels(specified, 251, true);
  }
  WriteSpecifyParcels(specified, 250, true);
}

void TfmMPXml::WriteExistParcel(TXmlNode item) {
  MI->SetCoordSys("Table", "Участки_связи");
  const std::string quarter = GisKey("q_zu", "Квартал");
  const std::string number = GisKey("q_zu", "Номер_участка");
  const std::string C = text::Format("%s:%s", {quarter, number});
  const std::string type = Gis("q_zu", "Тип_участка");
  const std::string status = Gis("q_zu", "Статус_участка");
  const double K = Elongation("q_zu");
  const double Mt = static_cast<double>(MI->Eval("q_zu.Mt").AsFloat);
  const TXmlNode parcel = Add(item, "ExistParcel");
  reports::SelectParcelContours(*MI, quarter, number, status, "q_cnt", kContourTypes);
  TQueryTable contours(*MI, "q_cnt");

  // The row is read whole at once: the part writers below take `q` for the parts' rows.
  OpenParcelRow(quarter, number);
  const bool known = !q->IsEmpty();
  const int64_t id = known ? q->FieldByName("ID").AsInteger() : 0;
  const TStoredNumber registered = known ? StoredNumber(q->FieldByName("Area_GKN")) : TStoredNumber{};
  FormulaType = known ? static_cast<uint8_t>(q->FieldByName("FormulaType").AsInteger()) : 0;
  const std::string block = known ? NormalizeText(text::Trim(q->FieldByName("Квартал_факт").AsString())) : "";
  // Judged while `q` is open and written near the end. The node serves only to word a fault, so
  // nothing is added to the parcel yet.
  const double minArea = known ? StoredAreaLimit(q->FieldByName("Min_Area"), parcel, "MinArea", C) : 0;
  const double maxArea = known ? StoredAreaLimit(q->FieldByName("Max_Area"), parcel, "MaxArea", C) : 0;
  const std::string note = known ? NormalizeText(text::Trim(q->FieldByName("Note").AsString())) : "";
  q->Close();

  Check(C, "\\d{2}:\\d{2}:\\d{6,7}:\\d{1,}", "Неправильный кадастровый номер уточняемого участка: \"%s\".");
  Attr(parcel, "CadastralNumber", C);
  Check(block, "\\d{2}:\\d{2}:\\d{6,7}", "Неправильный номер кадастрового квартала участка \"" + C + "\": \"%s\".");
  AddText(parcel, "CadastralBlock", block);
  WriteProvidingPassCadastralNumbers(parcel, quarter, number, -1);
  WriteObjectsRealty(parcel, id, quarter, number, "");

  // Computed once for two uses: the measured area now, and WriteRegisteredArea below, which
  // receives it with the registered value.
  const double P = reports::ParcelArea(*MI, type, status, Gis("q_zu", "Квартал"), Gis("q_zu", "Номер_участка"));
  WriteMeasuredArea(parcel, C, P, Mt, K, 2);

  TXmlNode parts;
  // The passes put new parts first and registered ones last, in one shared list. The second also
  // selects "измен" rows, which WriteSubParcels passes over, so a parcel with changed parts alone
  // gets no "SubParcels".
  for (const char* statuses : {"\"образ\"", "\"уточн\",\"измен\"", "\"учтен\""}) {
    SelectParcelParts(quarter, number, statuses);
    TQueryTable found(*MI, "q_cu");
    if (found.RowCount() > 0) WriteSubParcels(parcel, parts, "SubParcels", true, true);
  }

  // q_cnt still holds the parcel's own contours, since the parts used q_cnt1.
  WriteContours(parcel, "q_cnt", "ЗУ", status, true, true, true);
  WriteRegisteredArea(parcel, C, P, registered);
  WriteAreaLimits(parcel, number, minArea, maxArea);
  if (!note.empty()) AddText(parcel, "Note", note);
}

}  // namespace zemdesk
