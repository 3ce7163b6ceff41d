// The act of agreement of the boundaries that closes the boundary plan: one act per single-use
// group and one per formed or specified parcel, each listing who agrees which part of the
// border. Values of the project's data enter GIS statements only as GIS strings (StrToMI) and
// database statements only as parameters.
#include "boundary_plan/act.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/log.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kActPart = "%sОтчеты\\Межевой план\\11 - Акт согласования.xml";
// The quotes are part of the value because the list is spliced whole into an in(...) clause.
// Passing it through StrToMI like a single value would turn six types into one string.
constexpr std::string_view kOtherParcelTypes = "\"ЗУ\",\"ЕЗ\",\"ЗУС\",\"ЕЗС\",\"ЗУСП\",\"ЕЗСП\"";

// A parcel by its quarter and number.
struct TParcelKey {
  std::string quarter, number;
};

// Takes the text up to the first `separator` off the front of `list` (all of it when none).
std::string TakeItem(std::string& list, std::string_view separator) {
  // When the separator is absent, find gives npos, which substr reads as "to the end", so the last
  // item needs no special case. For "1 - 2, 2 - 3" and ", " the call returns "1 - 2" and leaves "2
  // - 3". An empty list yields an empty item.
  const size_t at = list.find(separator);
  std::string item = list.substr(0, at);
  list.erase(0, at == std::string::npos ? list.size() : at + separator.size());
  return item;
}

// "Name series №number выдан date issuer" of a document; empty for no document. `holder` names the
// right holder whose document it is, for a date that is no date.
std::string DocumentText(const TConnectionPtr& con, const TConnectionPtr& conSpr, const std::string& id,
                         std::string_view holder) {
  if (id.empty()) return {};
  const TDocumentRequisites d = DocumentRequisites(con, conSpr, id);
  // A stored date that cannot be read as a date stops the build with a message naming the field
  // and the holder, instead of reaching the signed act as it stands.
  if (!d.isDate) {
    throw std::runtime_error(NotADateFault(
        boundary_plan::PlanFieldWords("Document/Date") + text::Format(" документа правообладателя \"%s\"", {holder}),
        d.date));
  }
  std::string result = d.name + " " + d.series;
  // The comparison is in lower case, so "Б/Н" is left out as well. Trimming first removes the
  // space left by an empty series: "Паспорт", no series and number "12" give "Паспорт №12".
  if (!d.number.empty() && text::LowerCase(d.number) != "б/н") result = text::Trim(result) + " №" + d.number;
  // Date and issuer are joined and then trimmed, so either may be missing. The word "выдан" is
  // written if at least one of them is present.
  const std::string issued = text::Trim(d.date + " " + d.issueOrgan);
  if (!issued.empty()) result += " выдан " + issued;
  return text::Trim(result);
}

// The loaded act with its agreement table.
struct TActPart {
  explicit TActPart(std::unique_ptr<TXmlReport> loaded) : doc(std::move(loaded)) {
    // The path has no leading "//", so it matches tables that are direct children of the body, not
    // tables nested in cells. Four are wrapped by position, and the first one is the agreement
    // table.
    const xml::TXmlNodeList list = doc->Body.SelectNodes("w:tbl");
    for (int i = 0; i < 4; ++i) tables.push_back(std::make_unique<TXmlTable>(list.Item(i)));
  }
  TXmlTable& Agreement() { return *tables[0]; }

  // Declared before the tables because members are destroyed in reverse order: the table wrappers
  // go before the document whose nodes they refer to.
  std::unique_ptr<TXmlReport> doc;
  std::vector<std::unique_ptr<TXmlTable>> tables;
};

// Builds the acts for one report run. SingleUse and Parcels are the two entry points; both collect
// border text with WholeBorders, find neighbours through SelectOthers and write rows with Records.
// Intermediate results sit in GIS tables with fixed names (q_lnk, q_cnt, q_smg_grp, q_tmp), so a
// result must be read before another query goes into the same name. The report is held by
// reference and must outlive the section.
class TActSection {
 public:
  TActSection(TReport& r, std::string cadFio, uint8_t actKind)
      : r_(r), mi_(*r.MI), cadFio_(std::move(cadFio)), actKind_(actKind) {}

  void SingleUse();
  void Parcels();

 private:
  void Log(std::string_view line) { AppendLogLine(r_.AppPath, kKindZemdesk, line); }
  // Appends the whole borders of a parcel (each contour from its first point back to it) and
  // their lengths.
  void WholeBorders(const TParcelKey& p, const std::string& status, bool withoutRemoved, std::string& borders,
                    std::string& lengths);
  // The records of the right holders of `parcels` (in their order) for the border parts.
  void Records(TActPart& act, const std::vector<TParcelKey>& parcels, std::string borders, std::string lengths,
               bool showNumber);
  // The other parcels that are specified or registered, into "q_smg_grp".
  void SelectOthers(const TParcelKey* besides);

  TReport& r_;
  TMapInfo& mi_;
  std::string cadFio_;
  // Kind 0 fills the agreement table from the data. With any other value no records are written,
  // and the act gets just its parameters and the remaining table.
  uint8_t actKind_;
};

// Both strings are appended to, not reset, so SingleUse can gather several parcels in one pair.
// Every piece starts with ", ", and the caller strips the first two characters. The lists run in
// parallel: ", 1 - 1, 5 - 5" goes with ", 120.50, 30.25", where the second length belongs to the
// contour starting at 5.
void TActSection::WholeBorders(const TParcelKey& p, const std::string& status, bool withoutRemoved,
                               std::string& borders, std::string& lengths) {
  const std::string quarter = TMapInfo::StrToMI(p.quarter);
  const std::string number = TMapInfo::StrToMI(p.number);
  const std::string s = TMapInfo::StrToMI(status);
  // Parcels asks for contours of type "удал" to be left out, while SingleUse keeps them. Apart
  // from that condition the two queries are the same.
  if (withoutRemoved) {
    mi_.Exec(
        "Select * from %1:s, %0:s where %1:s.ID_участка = %0:s.ID_участка and %0:s.Квартал = \"%2:s\" and "
        "%0:s.Номер_участка = \"%3:s\" and %0:s.Статус_участка = \"%4:s\" and %0:s.Тип_контура <> \"%5:s\" Order By "
        "%1:s.Номер_связи into %6:s NoSelect",
        {"Участки", "Участки_связи", quarter, number, s, "удал", "q_lnk"});
  } else {
    mi_.Exec(
        "Select * from %1:s, %0:s where %1:s.ID_участка = %0:s.ID_участка and %0:s.Квартал = \"%2:s\" and "
        "%0:s.Номер_участка = \"%3:s\" and %0:s.Статус_участка = \"%4:s\" Order By %1:s.Номер_связи into %5:s "
        "NoSelect",
        {"Участки", "Участки_связи", quarter, number, s, "q_lnk"});
  }
  TQueryTable links(mi_, "q_lnk");
  // Reduces the links to one row per ID_участка, so a contour is visited once. q_lnk stays open
  // with the separate links, which the length query below still sums.
  mi_.Exec("Select * from %s Order By Номер_связи Group By ID_участка Into %s NoSelect", {"q_lnk", "q_lnk_cnt"});
  TQueryTable contours(mi_, "q_lnk_cnt");
  for (mi_.Fetch(contours.Name(), fdFirst); !mi_.EOT(contours.Name()); mi_.Fetch(contours.Name(), fdNext)) {
    // The queries inside the loop may move the current row, so its number is kept and fetched
    // again before the contour's columns are read and before the step to the next one.
    const int32_t row = mi_.RowID(contours.Name());
    {
      mi_.Exec(kRowByNumber, {"q_lnk_cnt", row, "q_tmp"});
      TQueryTable one(mi_, "q_tmp");
      const std::string start = BorderPointsText(mi_, one.Name(), 1);
      // A closed contour is written as a range from its first point to itself: start point 5 gives
      // ", 5 - 5".
      borders += text::Format(", %0:s - %0:s", {start});
    }
    mi_.Fetch(contours.Name(), fdRec, row);
    {
      // The length is the planar sum in metres over the links of this contour, matched by both ID
      // and contour number. Rounding to 0.01 happens once, on the total, so rounding errors of
      // single links do not add up.
      mi_.Exec("Select Sum(CartesianObjectLen(obj, \"m\")) From %s Where ID_участка = \"%s\" and Номер_Контура = %s "
               "Into %s NoSelect",
               {"q_lnk", TMapInfo::StrToMI(ColumnText(mi_, contours.Name(), "ID_участка")),
                std::to_string(mi_.Eval("q_lnk_cnt.Номер_контура").AsInteger), "q_tmp"});
      TQueryTable sum(mi_, "q_tmp");
      mi_.Fetch(sum.Name(), fdFirst);
      lengths += ", " + mi_.RoundMIStr(mi_.Eval("q_tmp.Col1").AsFloat, "0.01");
    }
    mi_.Fetch(contours.Name(), fdRec, row);
  }
}

void TActSection::Records(TActPart& act, const std::vector<TParcelKey>& parcels, std::string borders,
                          std::string lengths, bool showNumber) {
  // A neighbour with no common border arrives here with empty text and gets no row, so callers can
  // pass every candidate without checking first.
  if (borders.empty() || parcels.empty()) return;
  const TParcelKey& named = parcels.front();
  Log(text::Format("Запись смежника: %s:%s, %s", {named.quarter, named.number, borders}));
  const std::string numberCell = showNumber ? named.quarter + ":" + named.number : " ";
  // The closing separators add no empty item: TakeItem removes the last item together with its
  // separator, which leaves the list empty and ends the loop in FillActCellParagraphs.
  borders += ", ";
  lengths += ",";
  std::vector<std::vector<std::string>> records;
  for (const TParcelKey& p : parcels) {
    db::TQuery q(r_.con);
    // The inner join returns one row per right holder, so a parcel with three holders gives three
    // records, each repeating the same borders. A parcel without holders returns nothing and is
    // handled after the loop.
    OpenParcelQuery(
        q,
        "Select Person_ID, Dover_ID, NameRight, NameOwner, ContactAddress From Информация_о_участках p Inner Join "
        "Neighbours n On p.ID = n.Parcel_ID Where Квартал = :Квартал and Номер_участка=:Номер_участка Order By Nn, "
        "n.ID",
        p.quarter, p.number);
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string holder = text::Trim(q.FieldByName("NameOwner").AsString());
      // The first three values stay empty because FillActCellParagraphs later writes start point,
      // end point and length into the first three paragraphs of the row.
      records.push_back({"", "", "", numberCell, holder,
                         DocumentText(r_.con, r_.conSpr, q.FieldByName("Person_ID").AsString(), holder),
                         DocumentText(r_.con, r_.conSpr, q.FieldByName("Dover_ID").AsString(), holder)});
    }
  }
  // The border must still appear when no holder is known, so one record with blank cells is
  // written. For several parcels this happens only if none of them has a holder.
  if (records.empty()) records.push_back({"", "", "", numberCell, " ", " ", " "});
  TXmlTable& table = act.Agreement();
  for (const std::vector<std::string>& values : records) {
    xml::TXmlNode row = act.doc->InsertRow(table.xmlRoot, table.tr, table.tr, values, true);
    FillActCellParagraphs(borders, lengths, row);
  }
}

void TActSection::SelectOthers(const TParcelKey* besides) {
  if (besides) {
    // Besides the parcel itself this excludes the number in front of its colon. For "12:3" InStr
    // gives 3 and Mid$ takes 2 characters, so both "12:3" and "12" are left out of the same
    // quarter. The grouping lists a parcel once even if it has several contours.
    mi_.Exec(
        "Select Квартал, Номер_участка From %0:s Where Тип_участка in(%1:s) and Статус_участка in (\"%2:s\",\"%3:s\") "
        "and not(Квартал=\"%4:s\" and (Номер_участка=\"%5:s\" or Номер_участка = Mid$(\"%5:s\", 1, InStr(1, \"%5:s\", "
        "\":\")-1))) Group By Квартал, Номер_участка Order By Квартал, Номер_участка Into %6:s Noselect",
        {"Участки", kOtherParcelTypes, "уточн", "учтен", TMapInfo::StrToMI(besides->quarter),
         TMapInfo::StrToMI(besides->number), "q_smg_grp"});
  } else {
    // Nothing is excluded here, because a single-use group has many members; SingleUse skips them
    // itself by comparing group numbers.
    mi_.Exec(
        "Select Квартал, Номер_участка From %s Where Тип_участка in(%s) and Статус_участка in (\"%s\",\"%s\") Group By "
        "Квартал, Номер_участка Order By Квартал, Номер_участка Into %s Noselect",
        {"Участки", kOtherParcelTypes, "уточн", "учтен", "q_smg_grp"});
  }
}

// Builds one act per parcel: load the template, fill the parameters, write the parcel's own
// record, then one set of records per neighbour with a shared border, and append the finished part
// to the report. A cancel seen by Step or after loading leaves the builder before the current part
// is appended.
void TActSection::Parcels() {
  r_.RunBuilder("mpActZU", 0, [&] {
    Log("Акт согласования земельного участка");
    mi_.Exec(kParcelGroups, {"Участки", "\"ЗУ\",\"ЗУСП\"", "\"образ\",\"уточн\"", "", "q_zu_new"});
    TQueryTable parcels(mi_, "q_zu_new");
    r_.PBPos = 0;
    r_.PBMax = parcels.RowCount();
    for (mi_.Fetch(parcels.Name(), fdFirst); !mi_.EOT(parcels.Name()); mi_.Fetch(parcels.Name(), fdNext)) {
      // The row is remembered because the work on one act runs many other GIS queries. It is
      // fetched again at the end of the loop body so that fdNext continues from the right parcel.
      const int32_t parcelRow = mi_.RowID(parcels.Name());
      const std::string cad = ColumnText(mi_, parcels.Name(), "Кад_номер");
      if (r_.Step("Земельный участок " + cad)) return;
      const TParcelKey p{ColumnText(mi_, parcels.Name(), "Квартал"), ColumnText(mi_, parcels.Name(), "Номер_участка")};
      const std::string type = ColumnText(mi_, parcels.Name(), "Тип_участка");
      const std::string status = ColumnText(mi_, parcels.Name(), "Статус_участка");
      Log(text::Format("Земельный участок %s:%s, %s, %s", {p.quarter, p.number, type, status}));

      TActPart act(r_.LoadPart(kActPart));
      if (r_.IsCancel) return;
      act.doc->InsertXMLParam(act.doc->Body, "%cad_fio", cadFio_, "");
      act.doc->InsertXMLParam(act.doc->Body, "%zu", cad, "");
      const double area = ParcelArea(mi_, type, status, p.quarter, p.number);
      act.doc->InsertXMLParam(act.doc->Body, "%zu_sq", text::FloatToGeneral(area) + " кв. м.", "");

      TXmlTable& table = act.Agreement();
      if (actKind_ == 0) {
        table.xmlRoot.RemoveChild(table.th);
        std::string borders, lengths;
        WholeBorders(p, status, true, borders, lengths);
        Log("Запись всего участка");
        if (!borders.empty()) {
          // Drops the ", " that WholeBorders puts in front of the first item: ", 5 - 5" becomes "5
          // - 5". Without this the first item would be empty and borders and lengths would start
          // with a blank line.
          borders.erase(0, 2);
          if (!lengths.empty()) lengths.erase(0, 2);
          Records(act, {p}, borders, lengths, false);
        }
        // The contours are selected once and stay open for the whole neighbour loop, since
        // AdjacentBordersText reads them by table name for each neighbour.
        SelectParcelContours(mi_, p.quarter, p.number, status, "q_cnt");
        TQueryTable contours(mi_, "q_cnt");
        SelectOthers(&p);
        TQueryTable others(mi_, "q_smg_grp");
        for (mi_.Fetch(others.Name(), fdFirst); !mi_.EOT(others.Name()); mi_.Fetch(others.Name(), fdNext)) {
          const TParcelKey other{ColumnText(mi_, others.Name(), "Квартал"),
                                 ColumnText(mi_, others.Name(), "Номер_участка")};
          std::string shared, sharedLengths;
          AdjacentBordersText(mi_, other.quarter, other.number, contours.Name(), shared, sharedLengths);
          Records(act, {other}, shared, sharedLengths, true);
        }
      }
      // Records hands table.tr to InsertRow for each record, so it can be removed only after the
      // last call to Records.
      table.xmlRoot.RemoveChild(table.tr);
      // Releases the wrappers before the document is passed on. The reference `table` points into
      // this vector, so it must not be used after this line.
      act.tables.clear();
      r_.AppendPart(*act.doc);
      mi_.Fetch(parcels.Name(), fdRec, parcelRow);
    }
  });
}

// Group numbers come from the database and parcels from the map. For each group the candidates are
// scanned in full and those whose group number matches become members; their borders, lengths and
// areas are added up for one common act.
void TActSection::SingleUse() {
  r_.RunBuilder("mpActEZ", 0, [&] {
    Log("Акт согласования единого землепользования");
    db::TQuery groups(r_.con);
    groups.SetSQL(
        "Select Номер_ЕЗ, Count(*) as \"Cnt\" From Информация_о_участках Where Len(Номер_ЕЗ) > 0 Group By Номер_ЕЗ "
        "Order By \"Cnt\", Номер_ЕЗ");
    groups.Open();
    r_.PBPos = 0;
    r_.PBMax = groups.RecordCount();
    mi_.Exec(kParcelGroups, {"Участки", "\"ЕЗ\",\"ЕЗСП\"", "\"образ\",\"уточн\",\"учтен\"", "", "q_zu_acc"});
    TQueryTable candidates(mi_, "q_zu_acc");
    for (groups.First(); !groups.Eof(); groups.Next()) {
      const std::string group = groups.Field(0).AsString();
      if (r_.Step("Участок единого землепользования " + group)) return;
      TActPart act(r_.LoadPart(kActPart));
      if (r_.IsCancel) return;
      act.doc->InsertXMLParam(act.doc->Body, "%cad_fio", cadFio_, "");
      act.doc->InsertXMLParam(act.doc->Body, "%zu", group, "");

      // The group's members with their status, in the order of the query.
      std::vector<std::pair<TParcelKey, std::string>> members;
      std::string borders, lengths;
      double area = 0;
      for (mi_.Fetch(candidates.Name(), fdFirst); !mi_.EOT(candidates.Name());
           mi_.Fetch(candidates.Name(), fdNext)) {
        const TParcelKey p{ColumnText(mi_, candidates.Name(), "Квартал"),
                           ColumnText(mi_, candidates.Name(), "Номер_участка")};
        // Skipping without fetching the row again works because nothing has been queried in the
        // map for this candidate yet; the lookup goes to the database connection.
        if (SingleUseNumber(r_.con, p.quarter, p.number) != group) continue;
        const int32_t row = mi_.RowID(candidates.Name());
        const std::string type = ColumnText(mi_, candidates.Name(), "Тип_участка");
        const std::string status = ColumnText(mi_, candidates.Name(), "Статус_участка");
        Log(text::Format("Обособленный участок %s:%s, %s, %s", {p.quarter, p.number, type, status}));
        members.emplace_back(p, status);
        WholeBorders(p, status, false, borders, lengths);
        SelectParcelContours(mi_, p.quarter, p.number, status, "q_cnt");
        TQueryTable contours(mi_, "q_cnt");
        // A member without contours adds nothing to the area, though it stays in the member list
        // and its holders are still recorded.
        if (contours.RowCount() > 0) {
          area += ParcelsArea(mi_, "Участки", ParcelCondition(type, status, p.quarter, p.number, true), false);
        }
        mi_.Fetch(candidates.Name(), fdRec, row);
      }

      TXmlTable& table = act.Agreement();
      if (actKind_ == 0) {
        table.xmlRoot.RemoveChild(table.th);
        if (!borders.empty()) {
          borders.erase(0, 2);
          if (!lengths.empty()) lengths.erase(0, 2);
          std::vector<TParcelKey> own;
          // The holders of all members go into one call, so each of them is listed against the
          // borders of the whole group, not just those of their own parcel.
          for (const auto& member : members) own.push_back(member.first);
          Records(act, own, borders, lengths, false);
        }
        SelectOthers(nullptr);
        TQueryTable others(mi_, "q_smg_grp");
        for (mi_.Fetch(others.Name(), fdFirst); !mi_.EOT(others.Name()); mi_.Fetch(others.Name(), fdNext)) {
          const TParcelKey other{ColumnText(mi_, others.Name(), "Квартал"),
                                 ColumnText(mi_, others.Name(), "Номер_участка")};
          // Members of the group are not neighbours of it, so borders between two of its own
          // parcels are left out of the act.
          if (SingleUseNumber(r_.con, other.quarter, other.number) == group) continue;
          // Declared outside the member loop so that the same pair is passed for each member and
          // Records runs once per neighbour. Unlike the text from WholeBorders, this text goes to
          // Records without stripping two characters.
          std::string shared, sharedLengths;
          for (const auto& [member, status] : members) {
            SelectParcelContours(mi_, member.quarter, member.number, status, "q_cnt");
            TQueryTable contours(mi_, "q_cnt");
            AdjacentBordersText(mi_, other.quarter, other.number, contours.Name(), shared, sharedLengths);
          }
          Records(act, {other}, shared, sharedLengths, true);
        }
      }
      table.xmlRoot.RemoveChild(table.tr);
      // The area parameter is filled this late because the sum is complete only after the member
      // loop. It is rounded to whole square metres, whereas Parcels prints its area without this
      // step.
      act.doc->InsertXMLParam(act.doc->Body, "%zu_sq", mi_.RoundMIStr(area, "1") + " кв. м.", "");
      act.tables.clear();
      r_.AppendPart(*act.doc);
    }
  });
}

}  // namespace

// Turns the two parallel lists into paragraphs, one per border part in each of three columns. "1 -
// 2, 128-1 - 3" with "10.50, 0.00" gives "1", "2", "10.50" and then "128-1", "3" and an empty
// length. Lengths are split at a bare comma, so they need a decimal point. If they run out early,
// the remaining parts get an empty length.
void FillActCellParagraphs(std::string borders, std::string lengths, xml::TXmlNode row) {
  const xml::TXmlNodeList paragraphs = row.SelectNodes(".//w:p");
  // The three originals are taken before the loop, because copies inserted into the row would
  // shift the positions. The row must have at least three paragraphs, each with a text node.
  const xml::TXmlNode templates[3] = {paragraphs.Item(0), paragraphs.Item(1), paragraphs.Item(2)};
  while (!borders.empty()) {
    const std::string item = TakeItem(borders, ", ");
    const std::string length = text::Trim(TakeItem(lengths, ","));
    // A range is "a - b"; a point name may itself hold a hyphen ("128-1").
    const size_t dash = item.find(" - ");
    const std::string values[3] = {text::Trim(item.substr(0, dash)),
                                   dash == std::string::npos ? std::string() : text::Trim(item.substr(dash + 3)),
                                   length == "0.00" ? std::string() : length};
    for (int i = 0; i < 3; ++i) {
      // Inserting in front of the original, which stays last, keeps the copies in the order of the
      // list. The clone carries the paragraph's formatting, and only its first text node is
      // replaced.
      xml::TXmlNode copy = templates[i].ParentNode().InsertBefore(templates[i].CloneNode(true), templates[i]);
      copy.SelectSingleNode(".//w:t").SetText(values[i]);
    }
  }
  // The originals go last, as each pass clones them and uses them as the insertion point. With
  // empty borders this would leave the cells without a paragraph, which Word does not accept;
  // Records returns early in that case.
  for (const xml::TXmlNode& p : templates) p.ParentNode().RemoveChild(p);
}

void TReport::mpAct(const std::string& CAD_FIO, uint8_t ActKind, bool /*IsPlan*/) {
  RunBuilder("mpAct", 0, [&] {
    TObjectVariable variable(*MI);
    // The coordinate system is set from the parcels table before any act is built, since point and
    // length queries depend on it.
    MI->SetCoordSys("Table", "Участки");
    AppendLogLine(AppPath, kKindZemdesk, "Создание акта согласования: Начало");
    TActSection section(*this, CAD_FIO, ActKind);
    MI->Exec(
        "Select Квартал,Номер_участка From %s Where Тип_участка in(\"%s\", \"%s\") and Статус_участка "
        "in(\"%s\",\"%s\",\"%s\") Into %s NoSelect",
        {"Участки", "ЕЗ", "ЕЗСП", "образ", "уточн", "учтен", "q_tmp"});
    int32_t singleUse = 0;
    {
      // The table is scoped to the count because WholeBorders selects into the same name q_tmp
      // once SingleUse runs.
      TQueryTable found(*MI, "q_tmp");
      singleUse = found.RowCount();
    }
    if (singleUse > 0) section.SingleUse();
    // The parcels' acts are not built after a cancel or an error of the single-use acts.
    section.Parcels();
    AppendLogLine(AppPath, kKindZemdesk, "Создание акта согласования: Конец");
  });
}

}  // namespace zemdesk::reports
