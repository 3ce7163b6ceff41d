// Single-use land whose boundaries the plan specifies: "ExistEZ" with the group's own data, its
// area summed over the entry parcels, and the entries specified, joining or leaving the group.
#include <algorithm>
#include <cmath>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/list_filling.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk {

namespace {

// Writes one single-use land into the plan: a pass over the rows of "q_zu" picks the entries of
// the group, and the first one found creates the group's elements. Each entry is then written by
// its status, while its area, accuracy and area limits are gathered in a TMPSingleUse shared by
// both methods. "Area" is created early with zeros to hold its place and filled after the pass,
// when the sums are known. The caller must have "q_zu" selected beforehand, and its current row
// must stay put while an entry is written.
constexpr const char* kBlock = "\\d{2}:\\d{2}:\\d{6,7}";
constexpr const char* kContourTypes = "\"образ\",\"учтен\",\"удал\"";
// Starting value of the running minimum. If it is still there after the pass, no entry gave a
// minimum and 0 is passed on instead.
constexpr double kNoMinimum = 2147483647;

// The region objects of the group's parts, one row per part and status, the longer status codes
// first. A part belongs to the group when its number up to the first "/" is the group's entry
// prefix (a prefix 16 does not take the parts of a parcel 160). Arguments: table, part type,
// status list, block, prefix, result table.
constexpr const char* kSingleUseParts =
    "Select ID_участка, Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, "
    "Статус_участка, Тип_контура, Len(Статус_участка) \"Длина_статуса\", Формула_погрешности, Вид_права, "
    "Val(Mid$(Номер_участка, InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", "
    "Count(*) \"Количество\", Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) \"Площадь\", "
    "Sum(Round(Площадь_декл, \"0.01\")) \"Площадь_декл\", Mt, Sum(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) "
    "\"K1\", Sum(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\" From %s Where Str$(obj) = \"Region\" and "
    "Тип_участка = \"%s\" and Статус_участка in (%s)   and Квартал = \"%s\" and Mid$(Номер_участка, 1, "
    "InStr(1, Номер_участка, \"/\")-1) = \"%s\" Group By Col2, Col3, Col6 Order By Col8 Desc, Col6, Col2, Col11, "
    "Col3 Into %s NoSelect";

}  // namespace

// When no row of "q_zu" belongs to the group, nothing is added to the container and `first` stays
// as it was.
void TfmMPXml::WriteExistEZ(TXmlNode container, TXmlNode& first, const std::string& number,
                            std::string_view itemName) {
  MI->SetCoordSys("Table", "Участки_связи");
  TMPSingleUse g;
  g.number = number;
  const std::string block = NormalizeText(
      text::Trim(SelectTopValue(con, "Информация_о_участках", "Квартал_факт", "Номер_ЕЗ", number, "Len(Квартал_факт) > 0")));
  const std::string blockMessage =
      "Неправильный номер кадастрового квартала единого землепользования \"" + number + "\": \"%s\".";
  // Checked before the pass, so a wrong block is reported even when no entry turns up.
  Check(block, kBlock, blockMessage);
  // What follows the block and its colon: "12:34:567890:16" with the block "12:34:567890" leaves
  // "16". The limit by the number's length gives an empty prefix where substr would otherwise
  // throw.
  const std::string prefix = number.substr(std::min(block.size() + 1, number.size()));

  for (MI->Fetch("q_zu", fdFirst); !MI->EOT("q_zu"); MI->Fetch("q_zu", fdNext)) {
    const std::string quarter = text::Trim(Gis("q_zu", "Квартал"));
    const std::string entry = GisKey("q_zu", "Номер_участка");
    // "q_zu" may also hold parcels of other groups or of none, so membership is looked up for each
    // row.
    if (SingleUseNumber(con, quarter, entry) != number) continue;
    if (!g.existEZ) {
      g.item = Add(container, itemName);
      g.existEZ = Add(g.item, "ExistEZ");
      g.parcels = Add(g.existEZ, "ExistEZParcels");
      Check(number, "\\d{2}:\\d{2}:\\d{6,7}:\\d{1,}", "Неправильный кадастровый номер единого землепользования: \"%s\".");
      Attr(g.parcels, "CadastralNumber", number);
      // The check is repeated because elements have been added since the first one, and the
      // refusal has to be fresh for AddText to mark "CadastralBlock". The user does not see the
      // message twice.
      Check(block, kBlock, blockMessage);
      AddText(g.parcels, "CadastralBlock", block);
      WriteSingleUseProvidingPass(g.parcels, number);
      WriteObjectsRealty(g.parcels, 0, "", "", number);
      // The group's area is completed once all its entries are summed.
      g.area = WriteArea(g.parcels, text::Format("%s:%s", {quarter, entry}), "Area", "0", "0", "", 1, true);
      // Selected once, at the first entry: the prefix covers the parts of the whole group, not
      // just of this entry.
      MI->Exec(kSingleUseParts, {"Участки", "ЧУ", "\"образ\",\"уточн\",\"учтен\"", TMapInfo::StrToMI(block),
                                 TMapInfo::StrToMI(prefix), "q_cu"});
      {
        // The inner scope ends this holder of "q_cu" before the same name is selected again below.
        TQueryTable parts(*MI, "q_cu");
        if (parts.RowCount() > 0) WriteSubParcels(g.parcels, g.subParcels, "SubParcels", true, true);
      }
      // With parts in the layer, the group's list keeps its place after "Area" for what is added
      // later; it goes again when it stays empty.
      MI->Exec("Select * From %s Where Тип_участка=\"%s\" Into %s NoSelect", {"Участки", "ЧУ", "q_cu"});
      if (TQueryTable(*MI, "q_cu").RowCount() > 0 && !g.subParcels) g.subParcels = Add(g.parcels, "SubParcels");
    }
    g.lastNumber = entry;
    // Must run before the next Fetch, as it reads K1, K2 and Mt from the current row of "q_zu".
    WriteEZEntryParcels(g, quarter, entry, Gis("q_zu", "Статус_участка"));
  }

  if (g.area) {
    // Rounding is applied to the sum, not to each entry: 100.4 and 200.4 give 301, where rounding
    // them first would give 300.
    const double area = MI->RoundMI(g.totalArea, "1");
    const double accuracy = MI->RoundMI(g.totalAccuracy, "1");
    // The node passed is the "Area" element itself, not its parent, hence the final false. The
    // formula text uses the last non-zero Mt and positive K met among the entries, and the
    // FormulaType left by the entries.
    WriteArea(g.area, number, "Area", MI->RoundMIStr(g.totalArea, "1"), MI->RoundMIStr(g.totalAccuracy, "1"),
              AreaAccuracyFormulaText(*MI, FormulaType, true, false, g.Mt, area, accuracy, g.K), 1, false);
  }
  if (g.subParcels && !g.subParcels.FirstChild()) g.parcels.RemoveChild(g.subParcels);
  if (g.parcels) {
    // Takes the unrounded total, so the difference from the register's area is rounded only once.
    WriteRegisteredArea(g.parcels, number, g.totalArea, SingleUseAreaGKN(con, number));
    WriteAreaLimits(g.parcels, g.lastNumber, g.minArea < kNoMinimum ? g.minArea : 0, g.maxArea);
  }
  // Only the first item written is kept; a caller that already has one keeps its own.
  if (!first) first = g.item;
}

// An entry "удал" is only listed as leaving, "уточн" is written in full under "ExistEZ", and
// "образ" is listed as joining. An entry of another status adds to the totals but gets no element.
void TfmMPXml::WriteEZEntryParcels(TMPSingleUse& g, const std::string& quarter, const std::string& number,
                                   const std::string& status) {
  MI->SetCoordSys("Table", "Участки_связи");
  const std::string E = text::Trim(text::Format("%s:%s", {quarter, number}));
  if (status == "удал") {
    const TXmlNode composition = List(g.composition, g.parcels, "CompositionEZ");
    Attr(Add(List(g.deleted, composition, "DeleteEntryParcels"), "DeleteEntryParcel"), "CadastralNumber", E);
    // Leaves before the sums, so an entry taken out of the group does not count in its area.
    return;
  }
  const double k = Elongation("q_zu");
  // A zero ratio does not overwrite the one kept for the group; the entry's own accuracy below
  // still uses its own k. Mt is treated the same way.
  if (k > 0) g.K = k;
  const double P = ParcelsArea(
      *MI, "Участки",
      text::Format("Тип_участка in(\"ЕЗ\",\"ЕЗСП\") and Статус_участка = \"%s\" and Квартал = \"%s\" and "
                   "Номер_участка = \"%s\" and Тип_контура <> \"удал\"",
                   {TMapInfo::StrToMI(status), TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number)}),
      false);
  const double m = static_cast<double>(MI->Eval("q_zu.Mt").AsFloat);
  if (m != 0) g.Mt = m;

  db::TQuery row(con);
  if (status == "уточн" || status == "образ") {
    row.SetSQL(
        "Select * From Информация_о_участках Where Квартал=:Квартал and Номер_участка=:Номер_участка and "
        "Номер_ЕЗ=:Номер_ЕЗ");
    row.SetParam("Квартал", db::TValue(quarter));
    row.SetParam("Номер_участка", db::TValue(number));
    row.SetParam("Номер_ЕЗ", db::TValue(g.number));
    row.Open();
    // Set before AreaAccuracy, which depends on it. An entry without a database record uses
    // formula 0; for statuses that are not looked up, the previous value stays.
    FormulaType = row.IsEmpty() ? 0 : static_cast<uint8_t>(row.FieldByName("FormulaType").AsInteger());
  }
  // Active is asked first, because the query is never opened for the other statuses.
  const bool known = row.Active() && !row.IsEmpty();
  const double dP = AreaAccuracy(*MI, FormulaType, m, P, k, true);
  // Added ahead of the branches, since some of them return early and the entry must still count.
  g.totalArea += P;
  g.totalAccuracy += dP;
  const std::string F = AreaAccuracyFormulaText(*MI, FormulaType, true, false, m, P, dP, k);
  const auto writeArea = [&](TXmlNode parent) {
    WriteArea(parent, E, "Area", text::FloatToGeneral(P), text::FloatToGeneral(dP), F, 2, true);
  };
  // The contour types include "удал", so removed contours are written too, although the area above
  // leaves them out.
  const auto writeContours = [&](TXmlNode parent) {
    reports::SelectParcelContours(*MI, quarter, number, status, "q_cnt", kContourTypes);
    TQueryTable contours(*MI, "q_cnt");
    WriteContours(parent, "q_cnt", "ЕЗ", status, true, true, true);
  };

  if (status == "уточн") {
    const TXmlNode entry = Add(List(g.entries, g.existEZ, "ExistEZEntryParcels"), "ExistEZEntryParcel");
    Attr(entry, "CadastralNumber", E);
    writeArea(entry);
    if (known) {
      const double minArea = StoredAreaLimit(row.FieldByName("Min_Area"), entry, "MinArea", E);
      const double maxArea = StoredAreaLimit(row.FieldByName("Max_Area"), entry, "MaxArea", E);
      // The group takes the smallest minimum and the largest maximum of its entries: 600 to 1500
      // and 400 to 1000 give 400 to 1500. Zero counts as no limit and is passed over.
      if (minArea > 0 && minArea < g.minArea) g.minArea = minArea;
      if (maxArea > 0 && maxArea > g.maxArea) g.maxArea = maxArea;
    }
    writeContours(entry);
  } else if (status == "образ") {
    const TXmlNode composition = List(g.composition, g.parcels, "CompositionEZ");
    const TXmlNode inserted = Add(List(g.inserted, composition, "InsertEntryParcels"), "InsertEntryParcel");
    // A number without "ЗУ", such as "12:34:567890:16", is taken for an existing parcel and is
    // named by its cadastral number alone, with no area or contours.
    if (E.find("ЗУ") == std::string::npos) {
      Attr(Add(inserted, "ExistEntryParcel"), "CadastralNumber", E);
      return;
    }
    // A parcel this plan forms joins the group.
    const TXmlNode entry = Add(inserted, "NewEntryParcel");
    Attr(entry, "Definition", E);
    // Without a database record the entry keeps only its designation, as the block, name and
    // encumbrance all come from that record.
    if (!known) return;
    const std::string block = NormalizeText(text::Trim(row.FieldByName("Квартал_факт").AsString()));
    // An empty block is reported but still written as an empty element, which AddText then marks.
    if (block.empty()) Fail(text::Format("Кадастровый квартал для участка %s не задан.", {number}));
    AddText(entry, "CadastralBlock", block);
    writeArea(entry);
    writeContours(entry);
    Attr(entry, "Name", row.FieldByName("Вид_участка").AsString());
    WriteEncumbranceById(entry, row.FieldByName("Encumbrance_ID").AsString(), "", false);
  }
}

// Access objects are stored per parcel, so the join gathers those of all entries of the group, and
// the grouping keeps one row where several entries share the same object.
void TfmMPXml::WriteSingleUseProvidingPass(TXmlNode parcels, const std::string& number) {
  db::TQuery a(con);
  a.SetSQL(
      "Select 0, Кадастровый_номер, Обозначение, Иное From (Select a.Квартал, a.Номер_участка, Кадастровый_номер, "
      "Обозначение, Иное From Объекты_доступа a  Inner Join Информация_о_участках u On a.Квартал = u.Квартал and "
      "a.Номер_участка = u.Номер_участка  Where Номер_ЕЗ = :Номер_ЕЗ) Group By Кадастровый_номер, Обозначение, Иное "
      "Order By Иное, Обозначение, Кадастровый_номер");
  a.SetParam("Номер_ЕЗ", db::TValue(number));
  a.Open();
  WriteProvidingPassRows(parcels, a);
}

}  // namespace zemdesk
