// The boundary-location sections of the map-plan and of the location description: the points of
// the object's contours with their coordinates (Y before X, as the register prints them), how
// they were found and fixed, and the passages of the boundary. One pass serves the four
// coordinate sections; what sets them apart is TPlaceKind. Values of the GIS layers enter GIS
// statements only as GIS strings (StrToMI) or numbers.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "exchange/boundary_contours.h"
#include "land_management/map_plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/basic_data.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/fixing_kind.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace lm = land_management;

namespace {

constexpr const char* kObjects = "Объекты_земл";
constexpr const char* kPoints = "Объекты_земл_точки";
constexpr const char* kRemoved = "удал";

struct TPlaceKind {
  const char* name;
  std::string_view templatePath;
  bool mapPlan;     // three tables, headings, bookmarks, passages; parts when a contour is a polyline
  bool changed;     // a changed object: old and new coordinates; filled only when the status is above 0
  const char* bookmark;  // the map-plan's bookmark stem
  bool zacrep;           // "%zacrep" is filled
  const char* order;     // how the location description counts its contours
};

constexpr TPlaceKind kKpPlace{"kpPlaceData", lm::kKpPlaceDataPart, true, false, "KP_PLACEDATA", true, ""};
constexpr TPlaceKind kKpRePlace{"kpRePlaceData", lm::kKpRePlaceDataPart, true, true, "KP_REPLACEDATA", true, ""};
constexpr TPlaceKind kKlPlace{"klPlaceData", lm::kKlPlaceDataPart, false, false, nullptr, false, "Col1"};
constexpr TPlaceKind kKlRePlace{"klRePlaceData", lm::kKlRePlaceDataPart, false, true, nullptr, true, "ID_объекта"};

// The long and short texts of the object kinds, and the text of the passage section.
struct TPlaceTexts {
  const char* longText;
  const char* shortText;
  const char* locText;
};
constexpr TPlaceTexts kPlaceTexts[] = {
    {"зоны с особыми условиями использования территорий (далее - ЗОУИТ)", "ЗОУИТ", "ЗОУИТ"},
    {"объекта, местоположение границ которого описано (далее - объект)", "объекта", "населенного пункта"},
    {"объекта землеустройства", "объекта землеустройства", "объекта землеустройства"},
};

// The cells of the current point row of `table`.
std::vector<std::string> PointCells(TReport& r, const TPlaceKind& kind, std::string_view table) {
  TMapInfo& mi = *r.MI;
  std::vector<std::string> cells = {ColumnText(mi, table, "Номер_точки")};
  if (kind.changed) {
    cells.push_back(CoordinateText(mi, table, "Yст"));
    cells.push_back(CoordinateText(mi, table, "Xст"));
  }
  cells.push_back(CoordinateText(mi, table, "Yнов"));
  cells.push_back(CoordinateText(mi, table, "Xнов"));
  const std::string method = LookupByCode(r.con, "dGeopointOpred", "ID", ColumnText(mi, table, "Метод_ОК"), "Content");
  const std::string mt = ColumnText(mi, table, "Mt");
  if (kind.mapPlan) {
    cells.push_back(method + " " + mt);
  } else {
    cells.push_back(method);
    cells.push_back(mt);
  }
  cells.push_back(r.FixingKinds().Text(ColumnText(mi, table, "Закрепление")));
  return cells;
}

// The coordinate systems the contours use, by their names in `qCS`, in the order of their codes.
std::string CoordinateSystems(TMapInfo& mi, db::TDataSet& qCS) {
  mi.Exec("Select Система_координат From %s Where Тип_контура <> \"%s\" Group By Система_координат Order By "
          "Система_координат Into %s NoSelect",
          {kObjects, kRemoved, "q_uch"});
  std::string list;
  {
    TQueryTable systems(mi, "q_uch");
    for (mi.Fetch(systems.Name(), fdFirst); !mi.EOT(systems.Name()); mi.Fetch(systems.Name(), fdNext)) {
      qCS.SetFilter("ID=" + db::QuotedStr(ColumnText(mi, systems.Name(), "Система_координат")));
      qCS.SetFiltered(true);
      if (!qCS.IsEmpty()) list += ", " + text::Trim(qCS.FieldByName("Content").AsString());
    }
  }
  return list.empty() ? list : list.substr(2);
}

// The wrapped tables of a section with what the pass noted of each.
struct TPlaceTable {
  std::unique_ptr<TXmlTable> t;
  bool objectNote = false;  // a point row was written for the current object (or pass)
  bool written = false;     // the table received a point row
};

class TObjectPass {
 public:
  // `passages`: the map-plan's third table receives passage rows.
  TObjectPass(TReport& r, const TPlaceKind& kind, TXmlReport& part, std::vector<TPlaceTable>& tables, bool passages)
      : r_(r), mi_(*r.MI), kind_(kind), part_(part), tables_(tables), passages_(passages) {}

  // Chooses the mode; false when the user cancelled.
  bool Run(const std::string& variable) {
    ChooseMode();
    mi_.Exec("Select * From %s Where Тип_контура <> \"%s\" Order By ID_объекта Into %s NoSelect",
             {kObjects, kRemoved, "q_ozu"});
    TQueryTable objects(mi_, "q_ozu");
    int partNumber = 0;
    for (mi_.Fetch(objects.Name(), fdFirst); !mi_.EOT(objects.Name()); mi_.Fetch(objects.Name(), fdNext)) {
      if (r_.Step("Объект землеустройства.")) return false;
      const std::string key = ColumnText(mi_, objects.Name(), "ID_объекта");
      mi_.Exec("%s = %s.obj", {variable, objects.Name()});
      if (!kind_.mapPlan) closed_ = mi_.ObjectInfo(variable, 1).AsInteger == 7;
      if (parts_) StartPart(text::Format("Часть N %d", {++partNumber}));
      tables_[1].objectNote = false;
      if (!kind_.mapPlan) tables_[0].objectNote = false;
      const int32_t polygons = mi_.ObjectInfo(variable, 21).AsInteger;
      for (int32_t p = 1; p <= polygons; ++p) Polygon(key, p);
    }
    return true;
  }

  // Removes the prototype rows of the tables that received rows.
  void RemoveTemplates() const {
    if (tables_[0].written) RemoveRow(tables_[0].t->tr);
    if (tables_[1].written) RemoveRow(tables_[1].t->tr);
    if (kind_.mapPlan) {
      if (tables_[1].written) RemoveRow(tables_[1].t->th);
      if (tables_[0].written || tables_[1].written) {
        // Without passages the table says so with its row of dashes, as the location
        // description's passages do.
        if (passages_) RemoveRow(tables_[2].t->tr);
        RemoveRow(tables_[2].t->th);
      }
    }
  }

 private:
  void ChooseMode() {
    if (kind_.mapPlan) {
      r_.PBMax = mi_.TableInfo(kObjects, 8).AsInteger;
      mi_.Exec("Select * From %s Where Тип_контура <> \"%s\" and Str$(obj) = \"Polyline\" Order By ID_объекта Into %s "
               "NoSelect",
               {kObjects, kRemoved, "q_tmp"});
      TQueryTable lines(mi_, "q_tmp");
      parts_ = lines.RowCount() > 0;
      closed_ = !parts_;
    } else {
      mi_.Exec("Select * From %s Where Тип_контура <> \"%s\" Order By %s Into %s NoSelect",
               {kObjects, kRemoved, kind_.order, "q_tmp"});
      TQueryTable contours(mi_, "q_tmp");
      r_.PBMax = contours.RowCount();
      parts_ = r_.PBMax >= 2;
    }
    r_.PBPos = 0;
  }

  TPlaceTable& PointTable() { return tables_[parts_ ? 1 : 0]; }

  // Each part's points go into a table of their own, whose heading rows end with the part's row:
  // Word repeats only the rows a table opens with, so a part that runs over pages is named on
  // each of them.
  void StartPart(const std::string& heading) {
    TPlaceTable& points = tables_[1];
    if (!partCopies_) {
      partTemplate_ = std::move(points.t);
      // An empty paragraph keeps two parts' tables apart; the one after the template's table may
      // close a section, which would start a page for every part.
      partCopies_ = std::make_unique<TParcelCopies>(part_, *partTemplate_, part_.xmlRoot.CreateElement("w:p"));
    } else {
      RemoveRow(points.t->th);
      RemoveRow(points.t->tr);
    }
    points.t = partCopies_->Next(heading);
    xml::TXmlNode row = part_.InsertRow(points.t->xmlRoot, points.t->th, points.t->th, {heading}, true);
    xml::TXmlNode properties = row.SelectSingleNode("w:trPr");
    if (!properties) properties = row.InsertBefore(part_.xmlRoot.CreateElement("w:trPr"), row.FirstChild());
    properties.AppendChild(part_.xmlRoot.CreateElement("w:tblHeader"));
    if (PartsOfPassages()) Insert(tables_[2], {heading}, true);
  }

  // The passages are set apart by the parts and contours of the points, when there are any.
  bool PartsOfPassages() const { return kind_.mapPlan && passages_; }

  // A row before the table's data-row template: a copy of the heading row or of the data row.
  void Insert(TPlaceTable& table, const std::vector<std::string>& values, bool heading) {
    part_.InsertRow(table.t->xmlRoot, table.t->tr, heading ? table.t->th : table.t->tr, values, true);
  }

  void Polygon(const std::string& key, int32_t polygon) {
    TPlaceTable& points = PointTable();
    if (points.objectNote) {
      const size_t cells = (kind_.mapPlan ? 5 : 6) + (kind_.changed ? 2 : 0);
      Insert(points, std::vector<std::string>(cells, " "), false);
      if (PartsOfPassages()) Insert(tables_[2], std::vector<std::string>(kind_.changed ? 4 : 3, " "), false);
    }
    mi_.Exec(exchange::kObjectRingPoints,
             {kPoints, TMapInfo::StrToMI(key), polygon, "q_lnk"});
    TQueryTable rows(mi_, "q_lnk");
    int32_t c = rows.RowCount();
    if (c > 0 && closed_) ++c;
    for (int32_t i = 1; i <= c; ++i) {
      // A closed contour ends on its first point again.
      mi_.Fetch(rows.Name(), i == 1 || (closed_ && i == c) ? fdFirst : fdNext);
      Insert(points, PointCells(r_, kind_, rows.Name()), false);
      points.objectNote = true;
      points.written = true;
    }
  }

  TReport& r_;
  TMapInfo& mi_;
  const TPlaceKind& kind_;
  TXmlReport& part_;
  std::vector<TPlaceTable>& tables_;
  const bool passages_;
  std::unique_ptr<TXmlTable> partTemplate_;  // the parts' table as the template has it
  std::unique_ptr<TParcelCopies> partCopies_;
  bool parts_ = false;
  bool closed_ = false;
};

// The passages of the boundary as rows before the table's data-row template.
void PassageRows(TXmlReport& part, TXmlTable& table, db::TDataSet& qBorders, bool withEmptyCell) {
  for (qBorders.First(); !qBorders.Eof(); qBorders.Next()) {
    std::vector<std::string> cells = {qBorders.FieldByName("Точка1").AsString(),
                                      qBorders.FieldByName("Точка2").AsString()};
    if (withEmptyCell) cells.emplace_back();
    cells.push_back(qBorders.FieldByName("Прохождение").AsString());
    part.InsertRow(table.xmlRoot, table.tr, table.tr, cells, true);
  }
}

void PlaceData(TReport& r, const TPlaceKind& kind, db::TDataSet& tabTitle, db::TDataSet* qBorders, db::TDataSet& qCS) {
  if (r.IsCancel) return;
  const int64_t status = tabTitle.FieldByName("Статус_Объекта").AsInteger();
  const bool statusMatches = kind.changed ? status > 0 : status == 0;
  std::unique_ptr<TXmlReport> part = LoadSection(r, kind.templatePath);
  const lm::TObjectKind objectKind = lm::ReadObjectKind(tabTitle);
  const TPlaceTexts& texts = kPlaceTexts[objectKind.kind];
  const xml::TXmlNode root = part->xmlRoot.DocumentElement();
  if (kind.mapPlan) {
    part->InsertXMLParam(root, "%title", DocumentTitle(objectKind.report), "-");
    const xml::TXmlNodeList headers = part->Body.SelectNodes(".//w:hdr/w:tbl");
    for (int i = 0; i < headers.Length(); ++i) {
      part->InsertXMLParam(headers.Item(i), "%target_type", texts.longText, "-");
      part->InsertXMLParam(headers.Item(i), "%target_type1", texts.shortText, "-");
    }
  }
  part->InsertXMLParam(root, "%target_type", texts.shortText, "-");
  if (kind.zacrep) {
    part->InsertXMLParam(root, "%zacrep",
                         objectKind.report == 1 ? "Описание обозначения точки" : "Описание закрепления точки", "-");
  }

  TMapInfo& mi = *r.MI;
  const TObjectVariable variable(mi);
  mi.SetCoordSys("Table", kObjects);
  r.RunBuilder(kind.name, 0, [&] {
    std::vector<TPlaceTable> tables(kind.mapPlan ? 3 : 2);
    for (size_t i = 0; i < tables.size(); ++i) {
      tables[i].t = std::make_unique<TXmlTable>(BodyTable(*part, static_cast<int>(i)));
    }
    if (kind.bookmark) MarkSection(*part, tables[0].t->xmlRoot, kind.bookmark, kind.bookmark);
    part->InsertXMLParam(root, "%target", tabTitle.FieldByName("Объект_ЗУ").AsString(), "-");
    part->InsertXMLParam(root, "%coordsys", CoordinateSystems(mi, qCS), "-");
    if (statusMatches) {
      TObjectPass pass(r, kind, *part, tables, qBorders && !qBorders->IsEmpty());
      if (!pass.Run(variable.Name())) return;
      if (kind.mapPlan) PassageRows(*part, *tables[2].t, *qBorders, kind.changed);
      pass.RemoveTemplates();
    }
    if (!kind.mapPlan) RemoveRow(tables[1].t->th);
    tables.clear();
    r.AppendPart(*part);
  });
}

}  // namespace

void TReport::kpPlaceData(db::TDataSet& tabTitle, db::TDataSet& qBorders, db::TDataSet& qCS) {
  PlaceData(*this, kKpPlace, tabTitle, &qBorders, qCS);
}

void TReport::kpRePlaceData(db::TDataSet& tabTitle, db::TDataSet& qBorders, db::TDataSet& qCS) {
  PlaceData(*this, kKpRePlace, tabTitle, &qBorders, qCS);
}

void TReport::klPlaceData(db::TDataSet& tabTitle, db::TDataSet& qCS) {
  PlaceData(*this, kKlPlace, tabTitle, nullptr, qCS);
}

void TReport::klRePlaceData(db::TDataSet& tabTitle, db::TDataSet& qCS) {
  PlaceData(*this, kKlRePlace, tabTitle, nullptr, qCS);
}

void TReport::klLocData(db::TDataSet& tabTitle, db::TDataSet& qBorders) {
  if (IsCancel) return;
  std::unique_ptr<TXmlReport> part = LoadSection(*this, lm::kKlLocDataPart);
  const lm::TObjectKind kind = lm::ReadObjectKind(tabTitle);
  part->InsertXMLParam(part->xmlRoot.DocumentElement(), "%target_type", kPlaceTexts[kind.kind].locText, "-");
  RunBuilder("klLocData", 0, [&] {
    TXmlTable table(BodyTable(*part, 0));
    PassageRows(*part, table, qBorders, false);
    if (!qBorders.IsEmpty()) table.tr.ParentNode().RemoveChild(table.tr);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
