// The act of handing over boundary marks: one act per new, specified and changed parcel, with a
// row per boundary mark and a scheme of the marks from a GIS map window.
#include <cmath>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "reports/contour_rings.h"
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/fixing_kind.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/scheme.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kActTemplate = "%sОтчеты\\Общие\\Акт о сдаче межевых знаков.xml";
constexpr std::string_view kSchemeTitle = "Акт о сдаче межевых знаков";
constexpr std::string_view kPictureMarker = "%mz_pic";
// The picture is saved twice the window's size: a window at n metres per centimetre makes a
// picture at 1:(50 n).
constexpr int32_t kPictureScaleFactor = 50;
constexpr int32_t kPictureWidthCm = 17;
constexpr int32_t kPictureHeightCm = 22;

constexpr std::string_view kParcelTable = "q_zu_new";

struct TParcelKey {
  std::string quarter;
  std::string number;
  std::string status;
};

// The row of one boundary mark: the line's first point, where the line starts, its length and
// the point's fixing.
std::vector<std::string> MarkRow(TReport& report, int32_t n) {
  TMapInfo& MI = *report.MI;
  MI.Exec(kPointById,
          {"Участки_точки", TMapInfo::StrToMI(ColumnText(MI, "q_lnk", "ID_точки1")), "q_tmp"});
  MI.Fetch("q_tmp", fdFirst);
  const std::string fixing = ColumnText(MI, "q_tmp", "Закрепление");
  MI.CloseTable("q_tmp", ctRollback);
  return {text::Format("%d.", {n}),
          ColumnText(MI, "q_lnk", "Номер_точки"),
          MI.RoundMIStr(static_cast<double>(MI.ObjectGeography("q_lnk.obj", 2).AsFloat), "0.01"),
          MI.RoundMIStr(static_cast<double>(MI.ObjectGeography("q_lnk.obj", 1).AsFloat), "0.01"),
          MI.RoundMIStr(MI.CartesianObjectLen("q_lnk.obj", QuoteMI("m")), "0.01"),
          report.FixingKinds().Text(fixing)};
}

// The rows an act lists and the marks it hands over: a point without a mark (the code of none, or
// no fixing at all) has its row, with "-" for the kind, but is not handed over.
struct TMarkCount {
  int32_t rows = 0;
  int32_t marks = 0;
};

// Rows above the template row for the first point of every boundary line of the parcel's
// contours, numbered on across contours and rings; the contours of a parcel of several each
// under its title, in a table of its own.
TMarkCount AddMarkRows(TReport& report, TXmlReport& part, TXmlTable& table, const TParcelKey& parcel) {
  TMapInfo& MI = *report.MI;
  SelectParcelContours(MI, parcel.quarter, parcel.number, parcel.status, "q_cnt");
  const bool several = MI.TableInfo("q_cnt", 8).AsInteger > 1;
  std::vector<xml::TXmlNode> titles;
  TMarkCount count;
  for (MI.Fetch("q_cnt", fdFirst); !MI.EOT("q_cnt"); MI.Fetch("q_cnt", fdNext)) {
    if (several) {
      titles.push_back(AddContourTitle(
          part, table.xmlRoot, table.tr,
          ContourDesignation(text::Format("%s:%s", {parcel.quarter, parcel.number}),
                             MI.Eval("q_cnt.Номер_контура").AsInteger)));
    }
    ForEachRing(MI, ColumnText(MI, "q_cnt", "ID_участка"), TRingRows::Links, [&](const TRing&) {
      WalkRing(MI, "q_lnk", TRingEnd::Open, [&](bool) {
        const std::vector<std::string> row = MarkRow(report, ++count.rows);
        if (!row.back().empty()) ++count.marks;
        part.InsertRow(table.xmlRoot, table.tr, table.tr, row, true);
      });
    });
  }
  MI.CloseTable("q_cnt", ctRollback);
  if (count.rows > 0) table.xmlRoot.RemoveChild(table.tr);
  SetContoursApart(part, table.xmlRoot, titles);
  return count;
}

// The scale the window shows at, and the scale the picture has.
int32_t ScaleSchemeWindow(TMapInfo& MI, int32_t window, int32_t Scale) {
  if (Scale != 0) {
    MI.SetMap(window, text::Format("Scale 1 Units \"cm\" For %d Units \"m\"", {Scale / kPictureScaleFactor}), {});
    return Scale;
  }
  MI.SetMap(window, "Zoom Entire ", {});
  return static_cast<int32_t>(std::lround(static_cast<double>(MI.MapperInfo(window, 2).AsFloat) * kPictureScaleFactor));
}

// The scheme of the parcel's marks: a map window of its lines, points and annotations saved as
// a picture into every "%mz_pic" of the part; fills "%scale".
void InsertScheme(TReport& report, TXmlReport& part, const TParcelKey& parcel, int32_t Scale, bool picInfo) {
  TMapInfo& MI = *report.MI;
  // The rows of a layer that belong to the parcel's contours, by the layer's column of the contour.
  const auto selectOfParcel = [&](std::string_view layer, std::string_view column, std::string_view into) {
    MI.Exec(
        "Select * From %s Where %s in (Select ID_участка From %s Where Тип_участка in (%s) and Статус_участка in (%s) "
        "and Номер_участка = \"%s\") Into %s NoSelect",
        {layer, column, "Участки", kParcelTypes, kActParcelStatuses, TMapInfo::StrToMI(parcel.number), into});
  };
  selectOfParcel("Участки_связи", "ID_участка", "q_lnk");
  MI.Exec("Select * From %s Where ID_точки in (Select ID_точки1 From %s) Into %s NoSelect",
          {"Участки_точки", "q_lnk", "q_pnt"});
  selectOfParcel("Участки_оформление", "ID_объекта", "q_app");
  MI.Exec("Select * From %s Where ID_объекта in (Select ID_точки From %s) Into %s NoSelect",
          {"Участки_оформление", "q_pnt", "q_cnt"});

  MI.SetPaperUnits("cm");
  MI.SetDistanceUnits("m");
  MI.CloseWindow(MI.FindWindow(kSchemeTitle, true), false);
  const int32_t window = MI.MapFrom(text::Format("%s, %s, %s, %s", {"q_cnt", "q_app", "q_pnt", "q_lnk"}),
                                    "Position (0, 0)  Width 8.5  Height 11");
  MI.SetWindow(window, text::Format("Title %s ScrollBars Off Printer Default Floating", {QuoteMI(kSchemeTitle)}));
  const double x = (MI.TableInfo("q_lnk", 20).AsFloat + MI.TableInfo("q_lnk", 22).AsFloat) / 2;
  const double y = (MI.TableInfo("q_lnk", 21).AsFloat + MI.TableInfo("q_lnk", 23).AsFloat) / 2;
  MI.SetMap(window, text::Format("Center(%f, %f)", {x, y}), {});
  const int32_t scale = ScaleSchemeWindow(MI, window, Scale);
  part.InsertXMLParam(part.Body, "%scale", text::Format("Масштаб 1:%d", {scale}), "");

  // The new window is drawn before it is saved.
  ui::ProcessMessages();
  ui::ProcessMessages();
  // A picture the GIS failed to save, as told then, leaves its place empty: the private file it
  // never wrote is no news to the user, and the marker goes all the same.
  const std::string picture = report.TempPath + "sheet.exp";
  const bool saved = SaveWindowPicture(report, text::Format("схема участка %s:%s", {parcel.quarter, parcel.number}),
                                       window, picture, kPictureWidthCm, kPictureHeightCm);

  const xml::TXmlNodeList markers = part.Body.SelectNodes(text::Format(".//w:t[. = \"%s\"]", {kPictureMarker}));
  for (int i = 0; i < markers.Length(); ++i) {
    xml::TXmlNode marker = markers.Item(i);
    xml::TXmlNode run = marker.ParentNode();
    if (saved) part.InsertXMLPicture(run, picture, kPictureWidthCm, kPictureHeightCm, picInfo);
    run.RemoveChild(marker);
  }
  for (const char* table : {"q_lnk", "q_pnt", "q_app", "q_cnt"}) MI.CloseTable(table, ctRollback);
}

}  // namespace

void TReport::ActMZ(const std::string& CAD_FIO, const std::string& CAD_Addr, const std::string& OL_FIO,
                    const std::string& OL_Present, const std::string& OL_Post, int32_t Scale) {
  RunBuilder("ActMZ", 0, [&] {
    NamePart("Акт о сдаче межевых знаков");
    // Every coordinate below is read in the system of the boundary lines.
    MI->SetCoordSys("Table", "Участки_связи");
    MI->Exec(kParcelGroups, {"Участки", kParcelTypes, kActParcelStatuses, "", kParcelTable});
    PBPosTotal = 0;
    PBMaxTotal = MI->TableInfo(kParcelTable, 8).AsInteger;
    bool picInfo = true;
    for (MI->Fetch(kParcelTable, fdFirst); !MI->EOT(kParcelTable); MI->Fetch(kParcelTable, fdNext)) {
      const TParcelKey parcel{ColumnText(*MI, kParcelTable, "Квартал"), ColumnText(*MI, kParcelTable, "Номер_участка"),
                              ColumnText(*MI, kParcelTable, "Статус_участка")};
      if (UpdateProgressWindow(PBHandle, "", "Земельный участок " + parcel.number, 0, 0, PBPosTotal, PBMaxTotal)) {
        IsCancel = true;
        return;
      }
      ++PBPosTotal;
      std::unique_ptr<TXmlReport> part = LoadPart(kActTemplate);
      if (IsCancel) return;
      TXmlTable marks(part->Body.SelectSingleNode(".//w:tbl"));

      const std::pair<std::string_view, std::string> values[] = {
          {"%zu", text::Format("%s:%s", {parcel.quarter, parcel.number})},
          {"%cad_fio", CAD_FIO},
          {"%cad_addr", CAD_Addr},
          {"%ol_fio", OL_FIO},
          {"%ol_post", OL_Post},
          {"%ol_present", OL_Present},
          {"%zu_kv", TextOrUnderscores(parcel.quarter, 20)},
          {"%zu_location",
           TextOrUnderscores(ParcelLocationText(con, conSpr, "", parcel.quarter, parcel.number, 0), 35)},
          {"%zu_other", TextOrUnderscores(ParcelNoteText(con, parcel.quarter, parcel.number), 81)},
      };
      for (const auto& [name, value] : values) part->InsertXMLParam(part->Body, name, value, "");
      part->InsertXMLParam(part->Body, "%year", CfgFieldText(CfgBase.cur_year, sizeof CfgBase.cur_year), "2013");

      const TMarkCount count = AddMarkRows(*this, *part, marks, parcel);
      part->InsertXMLParam(part->Body, "%mz_count", std::to_string(count.marks), "");

      InsertScheme(*this, *part, parcel, Scale, picInfo);
      AppendPart(*part);
      picInfo = false;
    }
    MI->CloseTable(kParcelTable, ctRollback);
  });
}

}  // namespace zemdesk::reports
