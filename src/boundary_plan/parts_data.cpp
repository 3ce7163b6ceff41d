// The boundary plan's section of the parts of parcels: per parcel the list of its new and
// specified parts and one points table per part. Values of the project's data enter GIS
// statements only as GIS strings (StrToMI) and database statements only as parameters.
#include <memory>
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
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/parcel_group_queries.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kPartsPart = "%sОтчеты\\Межевой план\\07 - Сведения о частях земельного участка.xml";

// The list of a parcel's parts: one row per part (and per contour of a part of several), with
// the part's note.
struct TPartList {
  const TConnectionPtr& con;
  TXmlReport& part;
  TXmlTable& table;

  void AddRow(const std::string& q, const std::string& n, const std::string& first, const std::string& second,
              double area, const std::string& formula) {
    WriteRowShowingError([&] {
      part.InsertRow(table.xmlRoot, table.tr, table.tr,
                     {first, second, text::FloatToGeneral(area), formula, PartNoteText(con, q, n)}, true);
    });
  }
};

// The parcels whose parts the section lists, as "q_zu_new"; true when they are the registry's
// parcels that hold the parts.
bool SelectPartsParcels(TMapInfo& mi) {
  mi.SetCoordSys("Table", "Участки_связи");
  mi.Exec(
      "Select Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, Статус_участка From "
      "%s Where Тип_участка in (\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\") Order By Col4, Col5 Desc, Col1, Col2 Group "
      "By Col1, Col2, Col4, Col5 Into %s NoSelect",
      {"Участки", "ЗУ", "ЕЗ", "ЗУС", "ЕЗС", "ЗУСП", "ЕЗСП", "q_zu_new"});
  bool registry = false;
  if (mi.TableInfo("q_zu_new", 8).AsInteger == 0) {
    mi.CloseTable("q_zu_new", ctRollback);
    // A project of parts only: the parcels are the registry's that hold them.
    mi.Exec(kRegisterParcelsHolding, {"ГКН_Участки", "Участки", "q_zu_new"});
    registry = true;
  }
  return registry;
}

// The single-use land's parts are numbered after its own number: its designation and the
// quarter and number taken from it.
void UseSingleUseNumber(const TConnectionPtr& con, std::string& cad, std::string& quarter, std::string& number) {
  cad = SingleUseNumber(con, quarter, number);
  const size_t colon = cad.find(':', 11);
  quarter = colon == std::string::npos ? cad : cad.substr(0, colon);
  number = colon == std::string::npos ? std::string() : cad.substr(colon + 1);
}

// The current contour of "q_cnt1" in the part's points table: a heading (kept in `opening`) and a
// list row of its own when the part has several contours, then its rings.
void WritePartContour(TReport& report, TXmlTable& copy, TPartList& list, const std::string& partCad,
                      int32_t contourCount, bool isNew, const std::string& status, bool cbSolve,
                      std::vector<xml::TXmlNode>& opening) {
  TMapInfo& mi = *report.MI;
  const std::string contours = "q_cnt1";
  const int32_t contourRow = mi.RowID(contours);
  const std::string id = ColumnText(mi, contours, "ID_участка");
  const int32_t contour = mi.Eval("q_cnt1.Номер_контура").AsInteger;
  const std::string contourType = ColumnText(mi, contours, "Тип_контура");
  if (contourCount > 1) {
    opening.push_back(AddContourHeading(list.part, copy, ContourDesignation(partCad, contour)));
    const double cArea = RowArea(mi, contours);
    const double cK = RowElongation(mi, contours);
    const double cMt = mi.Eval("q_cnt1.Mt").AsFloat;
    const double cAccuracy = AreaAccuracy(mi, report.FormulaType, cMt, cArea, cK, true);
    list.AddRow(ColumnText(mi, contours, "Квартал"), ColumnText(mi, contours, "Номер_участка"), " ",
                text::Format("(%d)", {contour}), cArea,
                AreaAccuracyFormulaText(mi, report.FormulaType, cbSolve, true, cMt, cArea, cAccuracy, cK));
  }
  // Every ring of a part is closed, whatever its object.
  WriteContourRings(
      mi, list.part, copy, id, isNew ? 5 : 7, [](const std::string&) { return TRingRule{}; },
      [&](std::string_view points) {
        return isNew ? NewPointCells(mi, report.FixingKinds(), points)
                     : AccuratePointCells(mi, report.FixingKinds(), points, status, contourType);
      });
  mi.Fetch(contours, fdRec, contourRow);
}

// The current part of "q_cu_new": a points table cloned from the model of its status, filled
// contour by contour, and its row in the list.
void WritePart(TReport& report, std::vector<std::unique_ptr<TXmlTable>>& tables, TPartList& list,
               int32_t listNumber, db::TDataSet& qCS, bool cbSolve) {
  TMapInfo& mi = *report.MI;
  const std::string parts = "q_cu_new";
  const int32_t partRow = mi.RowID(parts);
  const std::string partCad = ColumnText(mi, parts, "Кад_номер");
  const std::string partQuarter = ColumnText(mi, parts, "Квартал");
  const std::string partNumber = ColumnText(mi, parts, "Номер_участка");
  const std::string status = ColumnText(mi, parts, "Статус_участка");
  const bool isNew = status == "образ";
  TXmlTable& model = isNew ? *tables[1] : *tables[3];
  TXmlTable copy(model.xmlRoot.ParentNode().InsertBefore(model.xmlRoot.CloneNode(true), model.xmlRoot));

  SelectParcelContours(mi, partQuarter, partNumber, status, "q_cnt1");
  TQueryTable contours(mi, "q_cnt1");
  const int32_t contourCount = contours.RowCount();
  std::vector<xml::TXmlNode> opening;
  if (contourCount > 0) {
    const double K = RowElongation(mi, parts);
    const double Mt = mi.Eval("q_cu_new.Mt").AsFloat;
    const double area = ParcelArea(mi, "ЧУ", status, partQuarter, partNumber);
    list.part.InsertXMLParam(copy.xmlRoot, "%cu", partCad, "");
    qCS.First();
    list.part.InsertXMLParam(copy.xmlRoot, "%coordsys", boundary_plan::CoordSystemText(qCS), "-");
    const double accuracy = AreaAccuracy(mi, report.FormulaType, Mt, area, K, false);
    list.AddRow(partQuarter, partNumber, std::to_string(listNumber), partCad, area,
                AreaAccuracyFormulaText(mi, report.FormulaType, cbSolve, false, Mt, area, accuracy, K));

    for (mi.Fetch(contours.Name(), fdFirst); !mi.EOT(contours.Name()); mi.Fetch(contours.Name(), fdNext)) {
      WritePartContour(report, copy, list, partCad, contourCount, isNew, status, cbSolve, opening);
    }
  }
  copy.xmlRoot.RemoveChild(copy.th);
  copy.xmlRoot.RemoveChild(copy.tr);
  SetContoursApart(list.part, copy.xmlRoot, opening);
  model.IsTemplate = true;
  mi.Fetch(parts, fdRec, partRow);
}

// The part of one parcel: its list of the parts in `parts` and a points table per part; none
// when the parcel has no new or specified part. False when the document was cancelled.
bool WriteParcelParts(TReport& report, const TQueryTable& parts, const std::string& cad, db::TDataSet& qCS,
                      bool cbSolve) {
  TMapInfo& mi = *report.MI;
  if (parts.RowCount() == 0) return true;
  std::unique_ptr<TXmlReport> part = report.LoadPart(kPartsPart);
  if (report.IsCancel) return false;
  std::vector<std::unique_ptr<TXmlTable>> tables;
  const xml::TXmlNodeList list = part->Body.SelectNodes("w:tbl");
  for (int i = 0; i < 5; ++i) tables.push_back(std::make_unique<TXmlTable>(list.Item(i)));
  TXmlTable& listTable = *tables[4];
  part->InsertXMLParam(part->Body, "%zu", cad, "");
  TPartList partList{report.con, *part, listTable};

  int32_t listNumber = 0;
  for (mi.Fetch(parts.Name(), fdFirst); !mi.EOT(parts.Name()); mi.Fetch(parts.Name(), fdNext)) {
    ++listNumber;
    WritePart(report, tables, partList, listNumber, qCS, cbSolve);
  }
  for (const char* name : {"%cu", "%coordsys"}) part->InsertXMLParam(part->Body, name, "-", "-");
  listTable.xmlRoot.RemoveChild(listTable.tr);
  tables.clear();
  report.AppendPart(*part);
  return true;
}

}  // namespace

void TReport::mpPartsData(db::TDataSet& qCS, db::TDataSet& /*q*/, bool cbSolve) {
  RunBuilder("mpPartsData", 0, [&] {
    TMapInfo& mi = *MI;
    const bool registry = SelectPartsParcels(mi);
    TQueryTable parcels(mi, "q_zu_new");
    PBPos = 0;
    PBMax = parcels.RowCount();
    // Every member of a single-use land leads to the land's parts: they are written once.
    std::set<std::string> singleUseWritten;
    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
      std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
      const std::string type = ColumnText(mi, parcels.Name(), "Тип_участка");
      std::string cad = ColumnText(mi, parcels.Name(), "Кад_номер");
      const bool singleUse = !registry && type == "ЕЗ";
      if (singleUse) UseSingleUseNumber(con, cad, quarter, number);
      if (Step("Земельный участок " + cad)) return;
      if (singleUse && !singleUseWritten.insert(cad).second) continue;
      const int32_t parcelRow = mi.RowID(parcels.Name());
      mi.Exec(kParcelGroups, {"Участки", "\"ЧУ\"", "\"образ\",\"уточн\"",
                              text::Format(kPartsOfParcel, {TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number)}),
                              "q_cu_new"});
      TQueryTable parts(mi, "q_cu_new");
      if (!WriteParcelParts(*this, parts, cad, qCS, cbSolve)) return;
      mi.Fetch(parcels.Name(), fdRec, parcelRow);
    }
  });
}

}  // namespace zemdesk::reports
