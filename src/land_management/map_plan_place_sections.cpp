// The boundary-location sections of the map-plan and of the location description: the points of
// the object's contours with their coordinates (Y before X, as the register prints them), how
// they were found and fixed, and the passages of the boundary. One pass serves the four
// coordinate sections; what sets them apart is TPlaceKind. Values of the GIS layers enter GIS
// statements only as GIS strings (StrToMI) or numbers.
#include <algorithm>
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
  bool objectNote = false;  // a row was written for the current object (or pass, or part's polygon)
  bool written = false;     // the table received a point row
};

// A passage of the boundary: the points it runs from and to, and the cells of its row.
struct TPassage {
  std::string from, to;
  std::vector<std::string> cells;
  bool placed = false;
};

// The passages in the list's order; the changed object's rows have an empty cell for the length.
std::vector<TPassage> Passages(db::TDataSet& qBorders, bool withEmptyCell) {
  std::vector<TPassage> passages;
  for (qBorders.First(); !qBorders.Eof(); qBorders.Next()) {
    TPassage p{qBorders.FieldByName("Точка1").AsString(), qBorders.FieldByName("Точка2").AsString(), {}};
    p.cells = {p.from, p.to};
    if (withEmptyCell) p.cells.emplace_back();
    p.cells.push_back(qBorders.FieldByName("Прохождение").AsString());
    passages.push_back(std::move(p));
  }
  return passages;
}

// Whether the point number is one of `numbers`: without the blanks around it and in any letter
// case, as the list of passages keeps its numbers.
bool AmongPoints(std::string_view number, const std::vector<std::string>& numbers) {
  const std::string wanted = text::Trim(std::string(number));
  return std::any_of(numbers.begin(), numbers.end(),
                     [&](const std::string& n) { return text::SameText(text::Trim(n), wanted); });
}

// A table of the parts' kind made once per part: the template, kept out of the document once
// copied, and its copies.
struct TPartCopies {
  std::unique_ptr<TXmlTable> tmpl;
  std::unique_ptr<TParcelCopies> copies;
};

class TObjectPass {
 public:
  // `passages`: the rows of the map-plan's third table.
  TObjectPass(TReport& r, const TPlaceKind& kind, TXmlReport& part, std::vector<TPlaceTable>& tables,
              std::vector<TPassage> passages)
      : r_(r), mi_(*r.MI), kind_(kind), part_(part), tables_(tables), passages_(std::move(passages)) {}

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
    PlaceOtherPassages();
    return true;
  }

  // Removes the prototype rows of the tables that received rows.
  void RemoveTemplates() const {
    if (tables_[0].written) RemoveRow(tables_[0].t->tr);
    if (tables_[1].written) RemoveRow(tables_[1].t->tr);
    if (kind_.mapPlan) {
      if (tables_[1].written) RemoveRow(tables_[1].t->th);
      // Without passages the table says so with its row of dashes, as the location description's
      // passages do; passages of an object without points stand alone too.
      if (!passages_.empty()) RemoveRow(tables_[2].t->tr);
      if (tables_[0].written || tables_[1].written || !passages_.empty()) RemoveRow(tables_[2].t->th);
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

  // Each part's points, and its passages, go into tables of their own, whose heading rows end with
  // the part's row: Word repeats only the rows a table opens with, so a part that runs over pages
  // is named on each of them. A part's passage table is made with its first passage.
  void StartPart(const std::string& heading) {
    NextCopy(tables_[1], pointCopies_, heading);
    heading_ = heading;
  }

  // The table's next copy, under `heading` when one is given; the copy before it loses its
  // prototype rows.
  void NextCopy(TPlaceTable& table, TPartCopies& parts, const std::string& heading) {
    if (!parts.copies) {
      parts.tmpl = std::move(table.t);
      // An empty paragraph keeps two parts' tables apart; the one after the template's table may
      // close a section, which would start a page for every part.
      parts.copies = std::make_unique<TParcelCopies>(part_, *parts.tmpl, part_.xmlRoot.CreateElement("w:p"));
    } else {
      RemoveRow(table.t->th);
      RemoveRow(table.t->tr);
    }
    table.t = parts.copies->Next(heading);
    table.objectNote = false;
    if (heading.empty()) return;
    xml::TXmlNode row = part_.InsertRow(table.t->xmlRoot, table.t->th, table.t->th, {heading}, true);
    xml::TXmlNode properties = row.SelectSingleNode("w:trPr");
    if (!properties) properties = row.InsertBefore(part_.xmlRoot.CreateElement("w:trPr"), row.FirstChild());
    properties.AppendChild(part_.xmlRoot.CreateElement("w:tblHeader"));
  }

  // The table the current part's passages go into.
  TPlaceTable& PartPassageTable() {
    TPlaceTable& passages = tables_[2];
    if (parts_ && passagesPart_ != heading_) {
      NextCopy(passages, passageCopies_, heading_);
      passagesPart_ = heading_;
    }
    return passages;
  }

  // The passages that run along the polygon of the points `numbers` (both their ends among them;
  // one without an end point, from its first), each under the part of its points: a blank row
  // parts them from an earlier polygon's passages in the same table.
  void PlacePassages(const std::vector<std::string>& numbers) {
    bool first = true;
    for (TPassage& p : passages_) {
      if (p.placed || !AmongPoints(p.from, numbers)) continue;
      if (!text::Trim(p.to).empty() && !AmongPoints(p.to, numbers)) continue;
      TPlaceTable& table = PartPassageTable();
      if (first && table.objectNote) Insert(table, std::vector<std::string>(p.cells.size(), " "), false);
      first = false;
      Insert(table, p.cells, false);
      table.objectNote = true;
      p.placed = true;
    }
  }

  // The passages along no polygon of the printed points follow the parts' passages, under no
  // part, as the list has them.
  void PlaceOtherPassages() {
    bool first = true;
    for (TPassage& p : passages_) {
      if (p.placed) continue;
      if (first && passageCopies_.copies) NextCopy(tables_[2], passageCopies_, "");
      first = false;
      Insert(tables_[2], p.cells, false);
      p.placed = true;
    }
  }

  // A row before the table's data-row template: a copy of the heading row or of the data row.
  void Insert(TPlaceTable& table, const std::vector<std::string>& values, bool heading) {
    part_.InsertRow(table.t->xmlRoot, table.t->tr, heading ? table.t->th : table.t->tr, values, true);
  }

  void Polygon(const std::string& key, int32_t polygon) {
    TPlaceTable& points = PointTable();
    if (points.objectNote) {
      const size_t cells = (kind_.mapPlan ? 5 : 6) + (kind_.changed ? 2 : 0);
      Insert(points, std::vector<std::string>(cells, " "), false);
    }
    mi_.Exec(exchange::kObjectRingPoints,
             {kPoints, TMapInfo::StrToMI(key), polygon, "q_lnk"});
    TQueryTable rows(mi_, "q_lnk");
    int32_t c = rows.RowCount();
    if (c > 0 && closed_) ++c;
    std::vector<std::string> numbers;
    for (int32_t i = 1; i <= c; ++i) {
      // A closed contour ends on its first point again.
      mi_.Fetch(rows.Name(), i == 1 || (closed_ && i == c) ? fdFirst : fdNext);
      const std::vector<std::string> cells = PointCells(r_, kind_, rows.Name());
      numbers.push_back(cells.front());
      Insert(points, cells, false);
      points.objectNote = true;
      points.written = true;
    }
    PlacePassages(numbers);
  }

  TReport& r_;
  TMapInfo& mi_;
  const TPlaceKind& kind_;
  TXmlReport& part_;
  std::vector<TPlaceTable>& tables_;
  std::vector<TPassage> passages_;
  TPartCopies pointCopies_;
  TPartCopies passageCopies_;
  std::string heading_;       // the current part's heading
  std::string passagesPart_;  // the heading of the part whose passage table was made last
  bool parts_ = false;
  bool closed_ = false;
};

// The passages of the boundary as rows before the table's data-row template.
void PassageRows(TXmlReport& part, TXmlTable& table, db::TDataSet& qBorders) {
  for (const TPassage& p : Passages(qBorders, false)) part.InsertRow(table.xmlRoot, table.tr, table.tr, p.cells, true);
}

void PlaceData(TReport& r, const TPlaceKind& kind, db::TDataSet& tabTitle, db::TDataSet* qBorders, db::TDataSet& qCS) {
  if (r.IsCancel) return;
  const int64_t status = tabTitle.FieldByName("Статус_Объекта").AsInteger();
  const bool statusMatches = kind.changed ? status > 0 : status == 0;
  std::unique_ptr<TXmlReport> part = r.LoadPart(kind.templatePath);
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
      TObjectPass pass(r, kind, *part, tables,
                       kind.mapPlan && qBorders ? Passages(*qBorders, kind.changed) : std::vector<TPassage>());
      if (!pass.Run(variable.Name())) return;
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
  std::unique_ptr<TXmlReport> part = LoadPart(lm::kKlLocDataPart);
  const lm::TObjectKind kind = lm::ReadObjectKind(tabTitle);
  part->InsertXMLParam(part->xmlRoot.DocumentElement(), "%target_type", kPlaceTexts[kind.kind].locText, "-");
  RunBuilder("klLocData", 0, [&] {
    TXmlTable table(BodyTable(*part, 0));
    PassageRows(*part, table, qBorders);
    if (!qBorders.IsEmpty()) table.tr.ParentNode().RemoveChild(table.tr);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
