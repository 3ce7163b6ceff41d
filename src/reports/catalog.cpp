// The coordinate catalogues of the project's new and specified parcels: per parcel with the
// drawing sheets' pictures, and the common one numbering each parcel's nodes from 1. Both print
// the geodetic order: the northing (the GIS's Y) before the easting (the GIS's X).
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "reports/catalog_texts.h"
#include "reports/contour_rings.h"
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"
#include "reports/scheme.h"
#include "reports/sheet_tables.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kCatalogPart = "%sОтчеты\\Общие\\Каталог координат.xml";
constexpr std::string_view kCatalogAllPart = "%sОтчеты\\Общие\\Каталог координат общий.xml";

double Length(double y1, double x1, double y2, double x2) {
  return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

// The point rows of one coordinate table: the parcel's first row fills the six-cell row in
// place, every later row is a copy of the five-cell prototype. The contours of a parcel of several
// are each titled and open with a six-cell row of their own, which the tables of the later ones
// open with.
class TPointRows {
 public:
  TPointRows(TXmlReport& part, TXmlTable& table, std::string cadNumber)
      : part_(part), table_(table), cadNumber_(std::move(cadNumber)) {}

  void Add(const std::string& point, const std::string& y, const std::string& x, const std::string& angle,
           const std::string& length) {
    if (first_ || opening_) {
      part_.InsertRow(table_.xmlRoot, first_ ? table_.th : table_.tr, table_.th,
                      {cadNumber_, point, y, x, angle, length}, !first_);
      first_ = opening_ = false;
      return;
    }
    part_.InsertRow(table_.xmlRoot, table_.tr, table_.tr, {point, y, x, angle, length}, true);
  }
  // A ring ends with its first point again, without a direction.
  void Close(const std::string& point, const std::string& y, const std::string& x) {
    part_.InsertRow(table_.xmlRoot, table_.tr, table_.tr, {point, y, x, "", ""}, true);
  }
  // A contour of a parcel of several: its title, and its first point in a six-cell row.
  void OpenContour(const std::string& designation) {
    contourTitles_.push_back(AddContourTitle(part_, table_.xmlRoot, first_ ? table_.th : table_.tr, designation));
    opening_ = !first_;
  }
  // The prototype row goes; a parcel of several contours has each of them in a table of its own.
  void Finish() {
    table_.xmlRoot.RemoveChild(table_.tr);
    SetContoursApart(part_, table_.xmlRoot, contourTitles_);
  }

 private:
  TXmlReport& part_;
  TXmlTable& table_;
  std::string cadNumber_;
  bool first_ = true;
  bool opening_ = false;
  std::vector<xml::TXmlNode> contourTitles_;
};

// Each contour of the parcel selected into `contours`, its rows added by `rows`; a parcel of several
// has each contour titled.
void ForEachContour(TMapInfo& mi, std::string_view contours, TPointRows& rows, const std::string& cadNumber,
                    const std::function<void()>& contour) {
  const bool several = mi.TableInfo(contours, 8).AsInteger > 1;
  for (mi.Fetch(contours, fdFirst); !mi.EOT(contours); mi.Fetch(contours, fdNext)) {
    if (several) rows.OpenContour(ContourDesignation(cadNumber, mi.Eval("%s.Номер_контура", {contours}).AsInteger));
    contour();
  }
}

// The rounded ends of a link line: begin X, begin Y, end X, end Y.
struct TLinkEnds {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

TLinkEnds LinkEnds(TMapInfo& MI, std::string_view links) {
  const std::string obj = std::string(links) + ".obj";
  TLinkEnds e;
  double* const ends[] = {&e.x1, &e.y1, &e.x2, &e.y2};
  for (int32_t code = 1; code <= 4; ++code) {
    *ends[code - 1] = MI.RoundMI(static_cast<double>(MI.ObjectGeography(obj, code).AsFloat), "0.01");
  }
  return e;
}

// The picture window: a clone of the drawing window without the sheet frames and sketches,
// moved and scaled for each sheet.
class TPictureWindow {
 public:
  explicit TPictureWindow(TMapInfo& MI) : MI_(MI) {
    const int32_t drawing = MI.FindWindow("Чертеж земельных участков", true);
    if (drawing == 0) return;
    const int32_t old = MI.FindWindow("Отчет", true);
    if (old != 0) MI.CloseWindow(old, false);
    MI.Exec("%s", {MI.WindowInfo(drawing, 15).AsString});
    id_ = MI.FrontWindow();
    MI.SetWindow(id_,
                 text::Format("Title %s Position (0, 0) ScrollBars Off Printer Default Floating", {QuoteMI("Отчет")}));
    for (const char* layer : {"Участки_листы", "Абрисы"}) {
      if (MI.FindLayer(id_, layer) != 0) MI.RemoveMap(id_, layer, false);
    }
  }
  ~TPictureWindow() {
    if (id_ != 0) MI_.CloseWindow(id_, false);
  }
  TPictureWindow(const TPictureWindow&) = delete;
  TPictureWindow& operator=(const TPictureWindow&) = delete;
  int32_t Id() const { return id_; }

 private:
  TMapInfo& MI_;
  int32_t id_ = 0;
};

// The template's graphic table is laid out for A4, narrower than a sheet's frame at its scale may
// be: its cells widen to hold the picture and their margins, on the wider paper the page takes.
void WidenForPicture(xml::TXmlNode table, double pictureWidthCm) {
  constexpr double kTwipsPerCm = 567.0;
  constexpr int64_t kCellMargins = 2 * 108;  // Word's default left and right cell margins
  const int64_t needed = std::llround(pictureWidthCm * kTwipsPerCm) + kCellMargins;
  for (const char* path : {"w:tblGrid/w:gridCol", "w:tr/w:tc/w:tcPr/w:tcW"}) {
    const xml::TXmlNodeList widths = table.SelectNodes(path);
    for (int i = 0; i < widths.Length(); ++i) {
      xml::TXmlNode width = widths.Item(i);
      if (std::atoll(width.GetAttribute("w:w").c_str()) < needed) width.SetAttribute("w:w", std::to_string(needed));
    }
  }
}

// One picture row per drawing sheet of the parcel `cadNumber`, each of the frame's true size at the
// sheet's scale; false when there is no sheet.
bool SheetPictures(TReport& report, TXmlReport& part, TXmlTable& graphic, int32_t window, const std::string& variable,
                   const std::string& cadNumber) {
  TMapInfo& mi = *report.MI;
  mi.Exec(kSheetsInOrder, {"Участки_листы", "q_sht"});
  TQueryTable sheets(mi, "q_sht");
  mi.Fetch(sheets.Name(), fdFirst);
  if (mi.EOT(sheets.Name())) return false;
  for (; !mi.EOT(sheets.Name()); mi.Fetch(sheets.Name(), fdNext)) {
    mi.SetCoordSys("Table", "Участки_листы");
    mi.Exec("%s = %s.obj", {variable, sheets.Name()});
    double bounds[4];
    for (int32_t code = 1; code <= 4; ++code)
      bounds[code - 1] = static_cast<double>(mi.ObjectGeography(variable, code).AsFloat);
    const double x1 = bounds[0], y1 = bounds[1], x2 = bounds[2], y2 = bounds[3];
    const double W = x2 - x1;
    const double H = y2 - y1;
    double width = W >= H ? 15.5 : 15.5 * W / H;
    double height = W >= H ? 15.5 * H / W : 15.5;
    const double M = mi.Eval("%s.Масштаб", {sheets.Name()}).AsFloat;
    const double k = M > 0 ? width * M / W : 1;
    double zoom = W > H ? W / width : H / height;
    mi.SetWindow(window, text::Format("Width %f  Height %f", {width, height}));
    mi.SetMap(
        window,
        text::Format("Center(%f, %f)  Scale 1 Units \"cm\" For %f Units \"m\"", {(x1 + x2) / 2, (y1 + y2) / 2, zoom}),
        {});
    width /= k;
    height /= k;
    zoom *= k * 100;
    mi.SetCoordSys("Table", "Участки_листы");
    ui::ProcessMessages();
    ui::ProcessMessages();
    const std::string picture =
        text::Format("лист %s участка %s", {ColumnText(mi, sheets.Name(), "Номер_листа"), cadNumber});
    const bool saved = SaveWindowPicture(report, picture, window, report.TempPath + "sheet.exp", width, height);
    part.InsertXMLParam(part.Body, "%gr_title", "Участки_листы", "");
    int32_t pageWidth = 0;
    part.SetPage(width, height, pageWidth, 1134, 567);
    WidenForPicture(graphic.xmlRoot, width);
    xml::TXmlNode row = part.InsertRow(graphic.xmlRoot, graphic.th, graphic.th, {" "}, true);
    if (saved) {
      part.InsertXMLPicture(PictureRun(part, row.SelectNodes("w:tc/w:p").Item(0)), report.TempPath + "sheet.exp",
                            width, height, false);
    }
    part.InsertXMLParam(part.Body, "%scale", text::Format("Масштаб 1:%d", {static_cast<int64_t>(std::nearbyint(zoom))}),
                        "");
  }
  graphic.xmlRoot.RemoveChild(graphic.th);
  return true;
}

}  // namespace

std::string AngleText(double degrees) {
  // Rounded to the whole second the text shows, so that 59.6" carries into the minutes (and a
  // direction a hair short of a full turn reads as north).
  const int64_t seconds = std::llround(degrees * 3600) % (360 * 3600);
  return text::Format("%3d°%3d'%3d\"", {seconds / 3600, seconds / 60 % 60, seconds % 60});
}

void TReport::Catalog() {
  RunBuilder("Catalog", 0, [&] {
    NamePart("Каталог координат поворотных точек");
    TMapInfo& mi = *MI;
    TObjectVariable variable(mi);
    TempPath = GetTempDir();
    mi.SetCoordSys("Table", "Участки_связи");
    mi.Exec(kParcelGroups, {"Участки", kParcelTypes, kNewParcelStatuses, "", "q_zu_new"});
    TQueryTable parcels(mi, "q_zu_new");
    PBPosTotal = 0;
    PBMaxTotal = parcels.RowCount();
    if (PBMaxTotal < 1) return;

    // The picture window is sized in centimetres and scaled in metres per centimetre: in the GIS's
    // own units (inches) the pictures would show 2.54 times the ground their scale says.
    mi.SetPaperUnits("cm");
    mi.SetDistanceUnits("m");
    TPictureWindow pictures(mi);
    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
      const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
      const std::string cadNumber = ColumnText(mi, parcels.Name(), "Кад_номер");
      const std::string type = ColumnText(mi, parcels.Name(), "Тип_участка");
      const std::string status = ColumnText(mi, parcels.Name(), "Статус_участка");
      PBPos = 0;
      if (Step("Земельный участок " + cadNumber)) return;
      ++PBPosTotal;

      std::unique_ptr<TXmlReport> part = LoadPart(kCatalogPart);
      if (IsCancel) return;
      const xml::TXmlNodeList tables = part->Body.SelectNodes("w:tbl");
      TXmlTable coordinates(tables.Item(0));
      TXmlTable graphic(tables.Item(1));

      const xml::TXmlNode whole = part->xmlRoot.DocumentElement();
      const double area = ParcelArea(mi, type, status, quarter, number);
      part->InsertXMLParam(whole, "%zu", cadNumber, "");
      part->InsertXMLParam(whole, "%zu_sq", text::FloatToGeneral(area), "");
      part->InsertXMLParam(part->Body, "%zu_cat", CategoryText(con, "", quarter, number), "-");
      part->InsertXMLParam(part->Body, "%zu_right", ParcelNoteText(con, quarter, number), "-");
      part->InsertXMLParam(part->Body, "%zu_isp", UtilizationText(con, "", quarter, number), "-");
      part->InsertXMLParam(part->Body, "%zu_location", ParcelLocationText(con, conSpr, "", quarter, number, 0), "-");

      SelectParcelContours(mi, quarter, number, status, "q_cnt");
      TPointRows rows(*part, coordinates, cadNumber);
      {
        TQueryTable contours(mi, "q_cnt");
        ForEachContour(mi, contours.Name(), rows, cadNumber, [&] {
          ForEachRing(mi, ColumnText(mi, contours.Name(), "ID_участка"), TRingRows::Links, [&](const TRing&) {
            WalkRing(mi, "q_lnk", TRingEnd::Closed, [&](bool closing) {
              const TLinkEnds e = LinkEnds(mi, "q_lnk");
              const std::string point = ColumnText(mi, "q_lnk", "Номер_точки");
              if (closing) {
                rows.Close(point, text::FloatToFixed(e.y1, 2), text::FloatToFixed(e.x1, 2));
              } else {
                rows.Add(point, text::FloatToFixed(e.y1, 2), text::FloatToFixed(e.x1, 2),
                         AngleText(DirectionAngle(e.y1, e.x1, e.y2, e.x2)),
                         text::Format("%0.2f", {Length(e.y1, e.x1, e.y2, e.x2)}));
              }
            });
          });
        });
      }
      rows.Finish();
      // The graphic table names its parcel in its own first row and keeps its rows with the picture:
      // a picture that does not fit under the coordinates opens the next page under that name, and
      // no closing row of a contour leaves its table for it.
      const bool pictured =
          pictures.Id() != 0 && SheetPictures(*this, *part, graphic, pictures.Id(), variable.Name(), cadNumber);
      // No drawing or no sheet to picture: no title over nothing.
      if (!pictured) graphic.xmlRoot.ParentNode().RemoveChild(graphic.xmlRoot);
      AppendPart(*part);
    }
  });
}

void TReport::CatalogAll() {
  RunBuilder("CatalogAll", 0, [&] {
    TMapInfo& mi = *MI;
    TObjectVariable variable(mi);
    TempPath = GetTempDir();
    mi.SetCoordSys("Table", "Участки_связи");
    mi.Exec(kParcelsByNumber, {"", "Участки", kParcelTypes, kNewParcelStatuses, "q_zu_new"});
    TQueryTable parcels(mi, "q_zu_new");
    PBPosTotal = 0;
    PBMaxTotal = parcels.RowCount();

    std::unique_ptr<TXmlReport> part = LoadPart(kCatalogAllPart);
    if (IsCancel) return;
    xml::TXmlNode T = part->Body.SelectNodes("w:tbl").Item(0);
    xml::TXmlNode P = part->Body.SelectNodes("w:p").Item(1);

    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
      const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
      const std::string status = ColumnText(mi, parcels.Name(), "Статус_участка");
      std::string cadNumber = ColumnText(mi, parcels.Name(), "Кад_номер");
      // An empty quarter with a whole cadastral number in the parcel number.
      if (cadNumber.starts_with(':') && cadNumber.find(':', 1) != std::string::npos) cadNumber.erase(0, 1);
      PBPos = 0;
      if (Step("Земельный участок " + cadNumber)) return;
      ++PBPosTotal;

      TXmlTable table(part->Body.InsertBefore(T.CloneNode(true), T));
      part->Body.InsertBefore(P.CloneNode(true), T);
      part->InsertXMLParam(table.xmlRoot, "%zu", cadNumber, "");

      SelectParcelContours(mi, quarter, number, status, "q_cnt");
      TPointRows rows(*part, table, cadNumber);
      int32_t n = 1;
      {
        TQueryTable contours(mi, "q_cnt");
        ForEachContour(mi, contours.Name(), rows, cadNumber, [&] {
          mi.Exec("%s = %s.obj", {variable.Name(), contours.Name()});
          const int32_t polygonCount = mi.ObjectInfo(variable.Name(), 21).AsInteger;
          for (int32_t i = 1; i <= polygonCount; ++i) {
            const int32_t s = n;
            const double x0 = mi.ObjectNodeX(variable.Name(), i, 1);
            const double y0 = mi.ObjectNodeY(variable.Name(), i, 1);
            const int32_t c = mi.ObjectInfo(variable.Name(), 21 + i).AsInteger;
            // A ring that does not repeat its first node at the end (as the GIS keeps regions)
            // still has its last side, back to the first node.
            const bool repeatsFirst =
                c > 1 && mi.ObjectNodeX(variable.Name(), i, c) == x0 && mi.ObjectNodeY(variable.Name(), i, c) == y0;
            const int32_t sides = repeatsFirst ? c - 1 : c;
            for (int32_t j = 1; j <= sides; ++j) {
              const int32_t next = j < c ? j + 1 : 1;
              const double x1 = mi.ObjectNodeX(variable.Name(), i, j);
              const double y1 = mi.ObjectNodeY(variable.Name(), i, j);
              const double x2 = mi.ObjectNodeX(variable.Name(), i, next);
              const double y2 = mi.ObjectNodeY(variable.Name(), i, next);
              rows.Add(std::to_string(n), text::FloatToFixed(y1, 2), text::FloatToFixed(x1, 2),
                       AngleText(DirectionAngle(y1, x1, y2, x2)), text::FloatToFixed(Length(y1, x1, y2, x2), 2));
              ++n;
            }
            rows.Close(std::to_string(s), text::FloatToFixed(y0, 2), text::FloatToFixed(x0, 2));
          }
        });
      }
      rows.Finish();
    }
    part->Body.RemoveChild(T);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
