// The boundary plan's section of specified parcels: the single-use land group by group, the
// ordinary parcels and, as a section of its own, the adjacent parcels whose borders the plan
// specifies. Values of the project's data enter GIS statements only as GIS strings (StrToMI).
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "boundary_plan/plan_parts.h"
#include "boundary_plan/plan_rows.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/contour_rings.h"
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kAccuratePart = "%sОтчеты\\Межевой план\\06 - Сведения об уточняемых земельных участках.xml";
// These lists are ready quoted and separated by commas, and each is passed to a query as one
// argument, so a new value must bring its own quotes.
constexpr std::string_view kAllContourTypes = "\"образ\",\"учтен\",\"удал\"";
constexpr std::string_view kSingleUseTypes = "\"ЕЗ\", \"ЕЗС\", \"ЕЗСП\"";
constexpr std::string_view kAllStatuses = "\"образ\",\"уточн\",\"учтен\",\"удал\"";

std::string Plain(double value) { return text::FloatToGeneral(value); }

// P - Pкад in whole square metres, signed: a parcel smaller than the register says shows a minus.
// "-" when the register gives no area.
std::string AreaDifferenceText(double area, double registry) {
  // The rounding comes after the subtraction: 812.4 against 815 is -2.6 and prints "-3".
  return registry != 0 ? std::to_string(std::llround(area - registry)) : "-";
}

// What the section prints of a parcel's information row.
struct TParcelInfo {
  // Stays false when the parcel has no information row. The other fields then keep their defaults,
  // and a registered area of 0 is printed as "-".
  bool found = false;
  int32_t id = 0;
  uint8_t formulaType = 0;
  double areaGkn = 0;
  std::string minimum, maximum, note;  // a limit that is not set is empty
};

TParcelInfo ReadParcelInfo(const TConnectionPtr& con, const std::string& quarter, const std::string& number) {
  db::TQuery info(con);
  OpenParcelQuery(
      info,
      "Select Min_Area, Max_Area, Note, ID, FormulaType, Area_GKN From Информация_о_участках Where Квартал = :Квартал "
      "and Номер_участка = :Номер_участка",
      quarter, number);
  TParcelInfo r;
  // A parcel without a row is no error: the caller gets the defaults and goes on with the section.
  if (info.IsEmpty()) return r;
  r.found = true;
  r.id = static_cast<int32_t>(info.FieldByName("ID").AsInteger());
  r.formulaType = static_cast<uint8_t>(info.FieldByName("FormulaType").AsInteger());
  const std::string parcel = quarter + ":" + number;
  r.areaGkn = boundary_plan::RegisteredArea(StoredNumber(info.FieldByName("Area_GKN")), parcel);
  r.minimum = boundary_plan::AreaLimitText(info, "Min_Area", parcel);
  r.maximum = boundary_plan::AreaLimitText(info, "Max_Area", parcel);
  r.note = info.FieldByName("Note").AsString();
  return r;
}

// One template part of the section: its four tables, the three marker rows of the fourth and
// what was written into it.
struct TAccuratePart {
  // Binds to the first four tables of the template in document order, so the template must keep
  // that order: the second takes points, the third boundary parts and the fourth the area, formula
  // and access lists.
  explicit TAccuratePart(std::unique_ptr<TXmlReport> loaded) : doc(std::move(loaded)) {
    const xml::TXmlNodeList list = doc->Body.SelectNodes("w:tbl");
    for (int i = 0; i < 4; ++i) tables.push_back(std::make_unique<TXmlTable>(list.Item(i)));
    auto marker = [&](std::string_view name) {
      return tables[3]->xmlRoot.SelectSingleNode(text::Format(".//w:tr[.//w:t = '%s']", {name}));
    };
    // The marker rows are found once, while their names still stand in the fresh template. Later
    // calls use the kept nodes and do not search for the text again.
    sqMarker = marker("%zu_sq_cnt");
    formulaMarker = marker("%formula_cnt");
    accessMarker = marker("%zu_access_cnt");
  }
  TXmlTable& Points() { return *tables[1]; }
  TXmlTable& Parts() { return *tables[2]; }
  // A row of table 4 before its marker row.
  void ListRow(const xml::TXmlNode& markerRow, const std::string& value) {
    // The marker row stays where it is, so values listed one after another appear in the order of
    // the calls.
    doc->InsertRow(tables[3]->xmlRoot, markerRow, markerRow, {value}, true);
  }
  void Set(std::string_view name, std::string_view value, std::string_view def = "-") {
    doc->InsertXMLParam(doc->Body, name, value, def);
  }
  void Remove(TXmlTable& table, xml::TXmlNode row) {
    if (row) table.xmlRoot.RemoveChild(row);
  }
  // The row that opens a contour's (or a group member's) rows of the points or the parts table.
  void ContourHeading(TXmlTable& table, const std::string& heading) {
    (&table == &Points() ? pointsOpening : partsOpening).push_back(AddContourHeading(*doc, table, heading));
  }
  // The markers go and what was not filled reads "-"; `sqRowGoes` removes the area marker too.
  // Each contour's rows stand in a table of their own.
  void Clean(bool pointsWritten, bool sqRowGoes) {
    Remove(Points(), Points().th);
    Remove(Parts(), Parts().th);
    // The parameter hides the member of the same name. Parcels passes false because its points go
    // into copies of this table, while SingleUse writes into the table itself and passes the
    // member.
    if (pointsWritten) Remove(Points(), Points().tr);
    if (partsWritten) Remove(Parts(), Parts().tr);
    // The heading and model rows that had to go are gone by now, so they are not among the rows
    // that are set apart.
    SetContoursApart(*doc, Points().xmlRoot, pointsOpening);
    SetContoursApart(*doc, Parts().xmlRoot, partsOpening);
    if (sqRowGoes) Remove(*tables[3], sqMarker);
    Remove(*tables[3], formulaMarker);
    Set("%formula", "-");
    Remove(*tables[3], accessMarker);
    Set("%zu_access", "-");
  }

  // Owns the document whose nodes the members below refer to. Declared first, it is destroyed
  // last, after the tables and the nodes.
  std::unique_ptr<TXmlReport> doc;
  std::vector<std::unique_ptr<TXmlTable>> tables;
  xml::TXmlNode sqMarker, formulaMarker, accessMarker;
  // Kept for the whole part, not for one contour: the first access text of the part fills
  // "%zu_access" and every later one becomes a row of its own.
  bool accessWritten = false;
  bool pointsWritten = false;
  bool partsWritten = false;
  // The opening rows of the contours, collected while the tables are written and used by Clean to
  // split them. CoordinateTables keeps a separate list for each of its copies.
  std::vector<xml::TXmlNode> pointsOpening, partsOpening;
};

// The working state of one pass over parcels or groups.
class TAccurateSection {
 public:
  // Borrows the report, its GIS connection and the coordinate systems, so the section must not
  // outlive the call that made it. `r.MI` must already be set.
  TAccurateSection(TReport& r, db::TDataSet& qCS, bool cbSolve) : r_(r), mi_(*r.MI), qCS_(qCS), cbSolve_(cbSolve) {}

  void Parcels(bool adjacent);
  void SingleUse();

 private:
  struct TParcel {
    std::string cad, quarter, number, type, status;
  };
  // Reads the table's current row, so the caller fetches the row first. The result holds texts,
  // which stay valid when the cursor moves on.
  TParcel ReadParcel(std::string_view table) {
    return {ColumnText(mi_, table, "Кад_номер"), ColumnText(mi_, table, "Квартал"),
            ColumnText(mi_, table, "Номер_участка"), ColumnText(mi_, table, "Тип_участка"),
            ColumnText(mi_, table, "Статус_участка")};
  }
  void ParcelAreaData(TAccuratePart& part, const TParcel& p, double K, double Mt, int32_t& parcelId);
  void ContourListRows(TAccuratePart& part, int32_t contour, const std::string& contours);
  void AccessObjects(TAccuratePart& part, const TParcel& p, int32_t contour, int32_t contourCount, bool ofContour);
  void BoundaryParts(TAccuratePart& part, const std::string& contourId);
  // The rings of the contour into the points table; true when a row was written.
  bool Rings(TAccuratePart& part, TXmlTable& table, const TParcel& p, const std::string& contourId,
             const std::string& contourType, bool region);
  void CoordinateTables(TAccuratePart& part, const TParcel& p, int32_t contourCount);
  // What a single-use group's part sums up over its members.
  struct TGroupTotals {
    // The sums grow with each member, while Mt and K are overwritten and end as those of the last
    // member that has contours. GroupTotals puts these last values into the group's formula.
    double areaSum = 0, accuracySum = 0, Mt = 0, K = 0;
    std::string minimum, maximum;
    // A set, so an object that several members name is listed once.
    std::set<std::string> objects;
    // The totals are those of the group's own members: the type of its last member decides.
    std::string lastMemberType = "ЕЗ";
    bool otherSet = false;
  };
  // The group's members of "q_zu_acc" into its part.
  void GroupMembers(TAccuratePart& part, const std::string& group, TGroupTotals& totals);
  // One member: its area rows, its data and its contours; the walk goes on from its row after.
  void GroupMember(TAccuratePart& part, const TParcel& p, int32_t memberRow, TGroupTotals& totals);
  void GroupMemberContours(TAccuratePart& part, const TParcel& p, int32_t contourCount, bool region);
  // The group's area, its limits, its note and its realty objects.
  void GroupTotals(TAccuratePart& part, const std::string& group, const TGroupTotals& totals);

  TReport& r_;
  TMapInfo& mi_;
  db::TDataSet& qCS_;
  bool cbSolve_;
};

void TAccurateSection::ParcelAreaData(TAccuratePart& part, const TParcel& p, double K, double Mt, int32_t& parcelId) {
  const double area = ParcelArea(mi_, p.type, p.status, p.quarter, p.number);
  const TParcelInfo info = ReadParcelInfo(r_.con, p.quarter, p.number);
  // Kept in the report because ContourListRows reads it from there. This method must therefore run
  // before the contours of the same parcel are listed.
  r_.FormulaType = info.formulaType;
  const double accuracy = AreaAccuracy(mi_, r_.FormulaType, Mt, area, K, false);
  part.Set("%zu_sq", text::Format("%s ± %s", {Plain(area), Plain(accuracy)}));
  part.Set("%formula", AreaAccuracyFormulaText(mi_, r_.FormulaType, cbSolve_, false, Mt, area, accuracy, K), "");
  // The registered area is rounded before the difference is taken, so that the difference agrees
  // with the number printed: 1000.4 against 999.7 prints 1000 and a difference of 0, where the
  // unrounded values would give 1. A value that rounds to 0 counts as not given.
  const int64_t registry = std::llround(info.areaGkn);
  part.Set("%zu_sq_cad", registry != 0 ? std::to_string(registry) : "-");
  part.Set("%zu_sq_dev", AreaDifferenceText(area, static_cast<double>(registry)));
  // Handed back for the caller's search for realty objects; 0 when the parcel has no information
  // row.
  parcelId = info.id;
  part.Set("%zu_sq_min", info.minimum);
  part.Set("%zu_sq_max", info.maximum);
  part.Set("%zu_other", info.note);
}

// The area and formula rows of one contour of a multi-contour parcel.
void TAccurateSection::ContourListRows(TAccuratePart& part, int32_t contour, const std::string& contours) {
  // The area, the elongation and Mt all come from the current row of `contours`, so the caller
  // must stand on the contour it names.
  const double area = RowArea(mi_, contours);
  const double K = RowElongation(mi_, contours);
  const double Mt = mi_.Eval("%s.Mt", {contours}).AsFloat;
  const double accuracy = AreaAccuracy(mi_, r_.FormulaType, Mt, area, K, true);
  part.ListRow(part.sqMarker, text::Format("(%d) %s", {contour, ExactAreaText(mi_, area, accuracy)}));
  part.ListRow(part.formulaMarker,
               text::Format("(%d) %s", {contour, AreaAccuracyFormulaText(mi_, r_.FormulaType, cbSolve_, true, Mt, area,
                                                                         accuracy, K)}));
}

// The access objects of a contour (`ofContour`) or of the whole member, written once per contour.
void TAccurateSection::AccessObjects(TAccuratePart& part, const TParcel& p, int32_t contour, int32_t contourCount,
                                     bool ofContour) {
  db::TQuery q(r_.con);
  // Without `ofContour` the query ignores the contour and returns every access object of the
  // parcel. A group member with three contours therefore gets the same list three times, marked
  // (1), (2) and (3).
  if (ofContour) {
    OpenContourAccess(q, p.quarter, p.number, contour, true);
  } else {
    OpenParcelQuery(q,
                    "Select Nn, Кадастровый_номер, Обозначение, Иное, Номер_контура From Объекты_доступа Where "
                    "Квартал=:Квартал and Номер_участка=:Номер_участка Order By Иное, Обозначение, Кадастровый_номер",
                    p.quarter, p.number);
  }
  for (std::string access : AccessTexts(q)) {
    if (contourCount > 1) access = text::Format("(%d) %s", {contour, access});
    // The first text takes the place of the parameter itself and the rest are listed at the marker
    // row. The flag belongs to the part, so this also holds across contours and members.
    if (part.accessWritten) {
      part.ListRow(part.accessMarker, access);
    } else {
      part.Set("%zu_access", access);
    }
    part.accessWritten = true;
  }
}

void TAccurateSection::BoundaryParts(TAccuratePart& part, const std::string& contourId) {
  // Works ring by ring: each ring's rows are read from "q_lnk" and written to the parts table as
  // they come.
  ForEachRing(mi_, contourId, TRingRows::Links, [&](const TRing& ring) {
    WalkRing(mi_, "q_lnk", TRingEnd::Open, [&](bool) {
      WriteRowShowingError([&] { AddValueRow(*part.doc, part.Parts(), BoundaryPartCells(mi_, "q_lnk")); });
      part.partsWritten = true;
    });
    // A separator stands only between rings: the last one has no further ring after it and gets
    // none.
    if (ring.more) AddSeparatorRow(*part.doc, part.Parts(), 7);
  });
}

bool TAccurateSection::Rings(TAccuratePart& part, TXmlTable& table, const TParcel& p, const std::string& contourId,
                             const std::string& contourType, bool region) {
  // A standing region's ring that starts at a removed point is not printed; a region's ring is
  // closed unless it starts at a removed point.
  return WriteContourRings(
      mi_, *part.doc, table, contourId, 7,
      [&](const std::string& firstStatus) {
        // For a region whose first point is removed, the contour type decides: a standing
        // contour's ring is skipped, a removed contour's ring is printed open. Objects that are
        // not regions are neither skipped nor closed.
        const bool firstRemoved = firstStatus == "удал";
        return TRingRule{contourType != "удал" && region && firstRemoved, region && !firstRemoved};
      },
      [&](std::string_view points) { return AccuratePointCells(mi_, r_.FixingKinds(), points, p.status, contourType); });
}

// One copy of the points table per coordinate system that holds contours of the parcel.
void TAccurateSection::CoordinateTables(TAccuratePart& part, const TParcel& p, int32_t contourCount) {
  // Moves the cursor of the shared coordinate systems to its end, so code that needs a certain
  // system afterwards has to position it again, as SingleUse does with First.
  for (qCS_.First(); !qCS_.Eof(); qCS_.Next()) {
    SelectParcelContoursInSystem(mi_, qCS_.FieldByName("ID").AsString(), p.quarter, p.number, p.status, "q_cnt",
                                 kAllContourTypes);
    TQueryTable contours(mi_, "q_cnt");
    // A system without contours of this parcel gets no table at all.
    if (contours.RowCount() == 0) continue;
    TXmlTable& model = part.Points();
    // Each copy goes in directly before the model, so the copies stand in the order of the
    // coordinate systems and the model stays untouched for the next one.
    TXmlTable copy(model.xmlRoot.ParentNode().InsertBefore(model.xmlRoot.CloneNode(true), model.xmlRoot));
    model.IsTemplate = true;
    part.doc->InsertXMLParam(copy.xmlRoot, "%coordsys", boundary_plan::CoordSystemText(qCS_), "-");
    bool written = false;
    std::vector<xml::TXmlNode> opening;
    for (mi_.Fetch(contours.Name(), fdFirst); !mi_.EOT(contours.Name()); mi_.Fetch(contours.Name(), fdNext)) {
      const std::string id = ColumnText(mi_, contours.Name(), "ID_участка");
      const int32_t contour = mi_.Eval("q_cnt.Номер_контура").AsInteger;
      const std::string type = ColumnText(mi_, contours.Name(), "Тип_контура");
      const bool region = mi_.Eval("q_cnt.Obj").AsString == "Region";
      // A parcel with a single contour needs no heading. A heading counts as a written row, even
      // if no ring of its contour is printed.
      if (contourCount > 1) {
        opening.push_back(AddContourHeading(*part.doc, copy, ContourDesignation(p.cad, contour)));
        written = true;
      }
      const int32_t row = mi_.RowID(contours.Name());
      if (Rings(part, copy, p, id, type, region)) written = true;
      // Writing the rings asks the GIS for other data, so the contour's own row is fetched again
      // before fdNext steps on from it.
      mi_.Fetch(contours.Name(), fdRec, row);
    }
    copy.xmlRoot.RemoveChild(copy.th);
    // The model row goes only when something was written; otherwise it stays as the table's one
    // row.
    if (written) copy.xmlRoot.RemoveChild(copy.tr);
    SetContoursApart(*part.doc, copy.xmlRoot, opening);
  }
}

void TAccurateSection::Parcels(bool adjacent) {
  r_.RunBuilder("mpAccurateDataZU", 0, [&] {
    // One pass takes either the adjacent parcels or the ordinary ones, and of both only those with
    // the status "уточн". The table name "q_zu_acc" is shared with SingleUse, so the two passes
    // run one after the other.
    mi_.Exec(kParcelGroups, {"Участки", adjacent ? "\"ЗУС\"" : "\"ЗУ\",\"ЗУСП\"", "\"уточн\"", "", "q_zu_acc"});
    TQueryTable parcels(mi_, "q_zu_acc");
    r_.PBPos = 0;
    r_.PBMax = parcels.RowCount();
    for (mi_.Fetch(parcels.Name(), fdFirst); !mi_.EOT(parcels.Name()); mi_.Fetch(parcels.Name(), fdNext)) {
      const TParcel p = ReadParcel(parcels.Name());
      // A true result ends the whole pass, not just this parcel, and comes before the template is
      // loaded for it.
      if (r_.Step("Земельный участок " + p.cad)) return;
      const int32_t parcelRow = mi_.RowID(parcels.Name());
      TAccuratePart part(r_.LoadPart(kAccuratePart));
      if (r_.IsCancel) return;
      part.Set("%zu", p.cad, "");

      SelectParcelContours(mi_, p.quarter, p.number, p.status, "q_cnt", kAllContourTypes);
      // Held by pointer so that the table can be released in the middle of the pass, before
      // CoordinateTables builds another "q_cnt". The count is kept because it is needed after
      // that.
      std::unique_ptr<TQueryTable> contours = std::make_unique<TQueryTable>(mi_, "q_cnt");
      const int32_t contourCount = contours->RowCount();
      if (contourCount > 0) {
        // Makes the parcel's row current again: its elongation and Mt are read from it, not from a
        // contour.
        mi_.Fetch(parcels.Name(), fdRec, parcelRow);
        const double K = RowElongation(mi_, parcels.Name());
        const double Mt = mi_.Eval("q_zu_acc.Mt").AsFloat;
        // Stays 0 for an adjacent parcel, since no information row is read for it.
        int32_t parcelId = 0;
        if (adjacent) {
          // An adjacent parcel has no area data of its own in the plan, so these places get
          // dashes. The formula is not among them because Clean puts the dash there.
          for (const char* name : {"%zu_sq", "%zu_sq_cad", "%zu_sq_dev", "%zu_sq_min", "%zu_sq_max", "%zu_other"}) {
            part.Set(name, "-");
          }
        } else {
          ParcelAreaData(part, p, K, Mt, parcelId);
        }
        std::string objects;
        r_.ObjectNumbers(parcelId, objects, true);
        part.Set("%zu_obj", objects);

        for (mi_.Fetch(contours->Name(), fdFirst); !mi_.EOT(contours->Name()); mi_.Fetch(contours->Name(), fdNext)) {
          const int32_t row = mi_.RowID(contours->Name());
          const std::string id = ColumnText(mi_, contours->Name(), "ID_участка");
          const int32_t contour = mi_.Eval("q_cnt.Номер_контура").AsInteger;
          // A removed contour gets no heading, area row or access objects here, but its boundary
          // parts are still written, and CoordinateTables still prints its points as its ring rule
          // allows.
          if (ColumnText(mi_, contours->Name(), "Тип_контура") != "удал") {
            if (contourCount > 1) {
              part.ContourHeading(part.Parts(), ContourDesignation(p.cad, contour));
              // The heading is already a row of the table, so the model row must go even when no
              // boundary part follows.
              part.partsWritten = true;
              if (!adjacent) ContourListRows(part, contour, contours->Name());
            }
            AccessObjects(part, p, contour, contourCount, true);
          }
          BoundaryParts(part, id);
          mi_.Fetch(contours->Name(), fdRec, row);
        }
      }
      // CoordinateTables selects into "q_cnt" again for each coordinate system, so the holder of
      // the present selection has to end first.
      contours.reset();
      CoordinateTables(part, p, contourCount);
      part.Clean(false, contourCount > 0);
      // The table objects end before the document is passed on, so none of them still works on it
      // while it is appended.
      part.tables.clear();
      r_.AppendPart(*part.doc);
      // The steps above run many other GIS queries, so the walk is put back on this parcel before
      // fdNext.
      mi_.Fetch(parcels.Name(), fdRec, parcelRow);
    }
  });
}

// The realty objects of a group: cadastral numbers found in the members' texts, each once, sorted.
void CollectObjectNumbers(const std::string& textOfNumbers, std::set<std::string>& numbers) {
  // Static, so the pattern is compiled once. From "12:34:0000001:7, 12:34:0000001:15" it takes
  // both numbers; the set sorts them as text, which puts ":15" before ":7".
  static const std::regex kCadastralNumber(R"(\d{2}:\d{2}:\d{6,7}:\d{1,})");
  for (auto it = std::sregex_iterator(textOfNumbers.begin(), textOfNumbers.end(), kCadastralNumber);
       it != std::sregex_iterator(); ++it) {
    numbers.insert(it->str());
  }
}

// Walks the "q_cnt" that GroupMember has selected and still holds; it must not be called without
// it.
void TAccurateSection::GroupMemberContours(TAccuratePart& part, const TParcel& p, int32_t contourCount,
                                           bool region) {
  const std::string contours = "q_cnt";
  for (mi_.Fetch(contours, fdFirst); !mi_.EOT(contours); mi_.Fetch(contours, fdNext)) {
    const int32_t row = mi_.RowID(contours);
    const std::string id = ColumnText(mi_, contours, "ID_участка");
    const int32_t contour = mi_.Eval("q_cnt.Номер_контура").AsInteger;
    const std::string type = ColumnText(mi_, contours, "Тип_контура");
    // A member with one contour is headed by its cadastral number alone, without a contour number.
    const std::string heading = contourCount == 1 ? p.cad : ContourDesignation(p.cad, contour);
    part.ContourHeading(part.Points(), heading);
    part.ContourHeading(part.Parts(), heading);
    // Both tables have just received a heading, so both model rows must go, whether or not rows
    // follow.
    part.pointsWritten = part.partsWritten = true;
    AccessObjects(part, p, contour, contourCount, false);
    Rings(part, part.Points(), p, id, type, region);
    BoundaryParts(part, id);
    mi_.Fetch(contours, fdRec, row);
  }
}

void TAccurateSection::GroupMember(TAccuratePart& part, const TParcel& p, int32_t memberRow, TGroupTotals& totals) {
  const std::string members = "q_zu_acc";
  SelectParcelContours(mi_, p.quarter, p.number, p.status, "q_cnt", kAllContourTypes);
  TQueryTable contours(mi_, "q_cnt");
  const int32_t contourCount = contours.RowCount();
  // A member without contours leaves the totals as they were: its area, limits, note and objects
  // do not enter the group.
  if (contourCount == 0) return;
  mi_.Fetch(contours.Name(), fdFirst);
  const bool region = mi_.Eval("q_cnt.Obj").AsString == "Region";
  totals.K = RowElongation(mi_, members);
  totals.Mt = mi_.Eval("q_zu_acc.Mt").AsFloat;
  const double K = totals.K;
  const double Mt = totals.Mt;

  const double area = ParcelArea(mi_, p.type, p.status, p.quarter, p.number, false);
  totals.areaSum += area;
  // The formula type is the one SingleUse took from the group's row, not the member's own, so all
  // members of a group are computed alike.
  const double accuracy = AreaAccuracy(mi_, r_.FormulaType, Mt, area, K, true);
  totals.accuracySum += accuracy;
  // A registered member is listed as a specified one is: the group's area and error are the sums
  // of the rows above them. An adjacent entry has no area data of its own.
  if (p.type != "ЕЗС") {
    part.ListRow(part.sqMarker, text::Format("(%s) %s", {p.cad, ExactAreaText(mi_, area, accuracy)}));
    part.ListRow(part.formulaMarker,
                 text::Format("(%s) %s", {p.cad, AreaAccuracyFormulaText(mi_, r_.FormulaType, cbSolve_, true, Mt,
                                                                         area, accuracy, K)}));
  }

  const TParcelInfo info = ReadParcelInfo(r_.con, p.quarter, p.number);
  // Each member with an information row replaces both limits, so the group shows those of the last
  // such member. A member without a row leaves the earlier limits standing.
  if (info.found) {
    totals.minimum = info.minimum;
    totals.maximum = info.maximum;
  }
  part.Set("%zu_other", info.note);
  // Tells GroupTotals that the note's place has been dealt with, so it does not put a dash there.
  totals.otherSet = true;
  std::string numbers;
  r_.ObjectNumbers(info.id, numbers, true);
  CollectObjectNumbers(numbers, totals.objects);

  // A registered member counts in the sums and the area rows above, but its contours, access
  // objects and boundary parts are not printed.
  if (p.status != "учтен") GroupMemberContours(part, p, contourCount, region);
  // Returns to the member's row, from which the loop in GroupMembers goes on.
  mi_.Fetch(members, fdRec, memberRow);
}

void TAccurateSection::GroupMembers(TAccuratePart& part, const std::string& group, TGroupTotals& totals) {
  const std::string members = "q_zu_acc";
  for (mi_.Fetch(members, fdFirst); !mi_.EOT(members); mi_.Fetch(members, fdNext)) {
    const TParcel p = ReadParcel(members);
    // "q_zu_acc" holds the members of all groups, so every group walks the whole table and picks
    // out its own.
    if (SingleUseNumber(r_.con, p.quarter, p.number) != group) continue;
    // Noted before removed members are passed over, so the type of a removed member counts here
    // too.
    totals.lastMemberType = p.type;
    if (p.status == "удал") continue;
    GroupMember(part, p, mi_.RowID(members), totals);
  }
}

void TAccurateSection::GroupTotals(TAccuratePart& part, const std::string& group, const TGroupTotals& totals) {
  const double Mt = totals.Mt;
  const double K = totals.K;
  if (totals.lastMemberType != "ЕЗС") {
    // Members of 400 and 600 with errors of 7 and 9 give "1000 ± 16": both figures are plain sums,
    // rounded to whole units only here.
    part.Set("%zu_sq",
             text::Format("%s ± %s", {mi_.RoundMIStr(totals.areaSum, "1"), mi_.RoundMIStr(totals.accuracySum, "1")}));
    // The formula over the whole area gives its own result; the group's error is the sum of
    // its members' errors, and is said to be so.
    const double whole = mi_.RoundMI(totals.areaSum, "1");
    const std::string formula = AreaAccuracyFormulaText(mi_, r_.FormulaType, cbSolve_, false, Mt, whole,
                                                        AreaAccuracy(mi_, r_.FormulaType, Mt, whole, K, false), K);
    // The sum of the errors is added only to a formula that exists; without one the place gets an
    // empty text.
    part.Set("%formula",
             formula.empty() ? std::string()
                             : formula + "; ∆P = Σ∆Pi = " + mi_.RoundMIStr(totals.accuracySum, "1") +
                                   " (сумма погрешностей площадей входящих участков)",
             "");
    const double registry = boundary_plan::RegisteredArea(SingleUseAreaGKN(r_.con, group), group);
    // The registered area is printed as it is here, not rounded as for an ordinary parcel, and the
    // difference below is rounded only after the subtraction.
    part.Set("%zu_sq_cad", registry != 0 ? Plain(registry) : "-");
    part.Set("%zu_sq_dev", AreaDifferenceText(totals.areaSum, registry));
  } else {
    // The group's area data is left out as a whole when its last member is an adjacent entry,
    // matching GroupMember, which lists no area rows for such members.
    for (const char* name : {"%zu_sq", "%formula", "%zu_sq_cad", "%zu_sq_dev"}) part.Set(name, "-");
  }
  part.Set("%zu_sq_min", totals.minimum);
  part.Set("%zu_sq_max", totals.maximum);
  // Reached when no member had contours, so no note was ever written.
  if (!totals.otherSet) part.Set("%zu_other", "-");
  std::string joined;
  for (const std::string& n : totals.objects) joined += (joined.empty() ? "" : ", ") + n;
  part.Set("%zu_obj", joined);
}

void TAccurateSection::SingleUse() {
  r_.RunBuilder("mpAccurateDataEZ", 0, [&] {
    db::TQuery groups(r_.con);
    // Gives one row for each group: the one with the smallest ID among those sharing the number.
    // Of rows 5, 9 and 12 of one group only 5 is returned, and its FormulaType applies to the
    // whole group.
    groups.SetSQL(
        "Select Номер_ЕЗ, i1.ID, FormulaType From Информация_о_участках i1 Where Len(Номер_ЕЗ) > 0 and i1.ID = (Select "
        "Min(i2.ID) From Информация_о_участках i2 Where i1.Номер_ЕЗ = i2.Номер_ЕЗ) Order by i1.ID");
    groups.Open();
    r_.PBPos = 0;
    r_.PBMax = groups.RecordCount();
    // Selected once before the loop and kept open to the end, since each group reads its members
    // from it. All statuses are taken; GroupMembers leaves out the removed ones.
    mi_.Exec(kParcelGroups, {"Участки", kSingleUseTypes, kAllStatuses, "", "q_zu_acc"});
    TQueryTable members(mi_, "q_zu_acc");
    const int32_t memberRows = members.RowCount();

    for (groups.First(); !groups.Eof(); groups.Next()) {
      const std::string group = groups.Field(0).AsString();
      // Must be set before GroupMembers and GroupTotals, which read it from the report for every
      // area error.
      r_.FormulaType = static_cast<uint8_t>(groups.FieldByName("FormulaType").AsInteger());
      if (r_.Step("Земельный участок " + group)) return;
      TGroupTotals totals;

      TAccuratePart part(r_.LoadPart(kAccuratePart));
      if (r_.IsCancel) return;
      part.Set("%zu", group, "");
      // The points of a group go into one table, so it names one coordinate system, the first. The
      // cursor is placed explicitly because the text is read from the current row.
      qCS_.First();
      part.Set("%coordsys", boundary_plan::CoordSystemText(qCS_));

      GroupMembers(part, group, totals);
      // Runs after all members are read, as it prints the sums, limits and objects they have left
      // in `totals`.
      GroupTotals(part, group, totals);

      part.Clean(part.pointsWritten, memberRows > 0);
      part.tables.clear();
      r_.AppendPart(*part.doc);
    }
  });
}

}  // namespace

void TReport::mpAccurateData1(db::TDataSet& qCS, db::TDataSet& /*q*/, bool IsSU, bool cbSolve) {
  RunBuilder("mpAccurateData1", 0, [&] {
    // CoordinateTables walks every coordinate system, so a filter left on the shared set would
    // drop the contours of those it hides.
    qCS.SetFilter("");
    qCS.SetFiltered(false);
    // Sets the coordinate system in which the GIS gives coordinates, so it comes before any pass
    // reads points.
    MI->SetCoordSys("Table", "Участки_связи");
    TAccurateSection section(*this, qCS, cbSolve);
    if (IsSU) {
      section.Parcels(true);
      return;
    }
    // Only counts the single-use parcels, to learn whether their pass is needed. They are printed
    // ahead of the ordinary parcels.
    MI->Exec("Select Квартал,Номер_участка From %s Where Тип_участка in(\"%s\", \"%s\", \"%s\") Into %s NoSelect",
             {"Участки", "ЕЗ", "ЕЗС", "ЕЗСП", "q_tmp"});
    int32_t singleUse = 0;
    {
      // The inner scope ends the hold on "q_tmp" before the passes start; only the count is
      // carried out of it.
      TQueryTable found(*MI, "q_tmp");
      singleUse = found.RowCount();
    }
    if (singleUse > 0) section.SingleUse();
    // A cancel or an error of the single-use pass ends the section: the pass returns at once.
    section.Parcels(false);
  });
}

}  // namespace zemdesk::reports
