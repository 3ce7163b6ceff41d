#include <memory>
#include <vector>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/progress.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "reports/contour_rings.h"
#include "reports/parcel_queries.h"
#include "reports/printed_values.h"
#include "reports/report.h"
#include "reports/report_lookups.h"
#include "reports/scheme.h"
#include "reports/scheme_kpt_captions.h"
#include "reports/sheet_tables.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kKptTemplate = "%sОтчеты\\Общие\\Схема расположения на КПТ.xml";
constexpr std::string_view kKptSheets = "Схема_участков_листы";
// The map window the scheme is drawn from (part of its title).
constexpr std::string_view kKptWindow = "Схема расположения земельных участков";

std::string TextOr(std::string value, std::string_view fallback) {
  value = text::Trim(value);
  return value.empty() ? std::string(fallback) : value;
}

// The values of a GIS query column as the text of the current row.
std::string Column(TMapInfo& MI, std::string_view table, std::string_view column) {
  return MI.Eval("%s.%s", {table, column}).AsString;
}

// The document the scheme refers to, from the title row.
void FillSchemeDocument(TXmlReport& part, xml::TXmlNode whole, db::TDataSet& tabTitle) {
  tabTitle.First();
  part.InsertXMLParam(whole, "%doc_name", TextOr(tabTitle.FieldByName("СКПТ_Наименование_документа").AsString(), ""),
                      std::string(44, '_'));
  part.InsertXMLParam(whole, "%doc_issueorgan", TextOr(tabTitle.FieldByName("СКПТ_Автор_документа").AsString(), ""),
                      std::string(44, '_'));
  part.InsertXMLParam(whole, "%doc_date",
                      PrintedDate(tabTitle.FieldByName("СКПТ_Дата_документа"), "dd.mm.yyyy",
                                  FieldWords(kSchemeDocumentCaptions, "Document/Date")),
                      std::string(18, '_'));
  part.InsertXMLParam(whole, "%doc_number", TextOr(tabTitle.FieldByName("СКПТ_Номер_документа").AsString(), ""),
                      std::string(12, '_'));
}

// The points of one parcel's contours as rows of its table: each ring closed on its first point,
// a blank row between contours.
void WriteContourRows(TMapInfo& MI, TXmlReport& part, xml::TXmlNode table, xml::TXmlNode rowTemplate,
                      std::string_view quarter, std::string_view number, std::string_view status) {
  SelectParcelContours(MI, quarter, number, status, "q_cnt");
  MI.Fetch("q_cnt", fdFirst);
  while (!MI.EOT("q_cnt")) {
    ForEachRing(MI, Column(MI, "q_cnt", "ID_участка"), TRingRows::Links, [&](const TRing&) {
      WalkRing(MI, "q_lnk", TRingEnd::Closed, [&](bool) {
        const std::string node = "q_lnk.obj";
        part.InsertRow(table, rowTemplate, rowTemplate,
                       {Column(MI, "q_lnk", "Номер_в_схеме"), MI.RoundMIStr(MI.ObjectGeography(node, 2).AsFloat, "0.01"),
                        MI.RoundMIStr(MI.ObjectGeography(node, 1).AsFloat, "0.01")},
                       true);
      });
    });
    MI.Fetch("q_cnt", fdNext);
    if (!MI.EOT("q_cnt")) part.InsertRow(table, rowTemplate, rowTemplate, {" ", " ", " "}, true);
  }
  MI.CloseTable("q_cnt", ctRollback);
}

// The parcel's number under the heading of its kind of number: a new parcel's provisional number
// (a scheme's only new parcel needs none: "-"), a specified parcel's cadastral number, which it
// always shows. The row of the other kind goes; a template without the cadastral number's row
// names every parcel in the provisional number's row.
void WriteParcelNumber(TXmlReport& part, xml::TXmlNode clone, const std::string& cadNumber, bool isNew,
                       int32_t parcels) {
  const xml::TXmlNode cadastralRow = clone.SelectSingleNode(".//w:tr[.//w:t = \"%zu_cad\"]");
  const xml::TXmlNode provisionalRow = clone.SelectSingleNode(".//w:tr[.//w:t = \"%zu\"]");
  const xml::TXmlNode unused = isNew || !cadastralRow ? cadastralRow : provisionalRow;
  if (unused) unused.ParentNode().RemoveChild(unused);
  const std::string number = isNew && parcels == 1 ? std::string("-") : cadNumber;
  part.InsertXMLParam(clone, "%zu", number, "");
  part.InsertXMLParam(clone, "%zu_cad", number, "");
}

// One table of the parcel template per parcel of "q_zu_new", with its designation, area and
// points; false when the user cancelled on the progress window. Two tables that touch print as one
// table whose heading, repeated on its pages, names the first parcel: each parcel's table after
// the first follows a copy of the paragraph under the template table.
bool WriteParcelTables(TReport& report, TXmlReport& part, TXmlTable& zuTable, int32_t parcels) {
  TMapInfo& MI = *report.MI;
  zuTable.IsTemplate = true;
  const xml::TXmlNode gap = zuTable.xmlRoot.SelectSingleNode("following-sibling::w:p[1]");
  bool first = true;
  MI.Fetch("q_zu_new", fdFirst);
  while (!MI.EOT("q_zu_new")) {
    const std::string quarter = Column(MI, "q_zu_new", "Квартал");
    const std::string number = Column(MI, "q_zu_new", "Номер_участка");
    const std::string cadNumber = Column(MI, "q_zu_new", "Кад_номер");
    const std::string type = Column(MI, "q_zu_new", "Тип_участка");
    const std::string status = Column(MI, "q_zu_new", "Статус_участка");
    AppendLogLine(report.AppPath, kKindZemdesk, text::Format("Участок %s", {cadNumber}));
    if (UpdateProgressWindow(report.PBHandle, "", "Земельный участок " + cadNumber, 0, 0, report.PBPosTotal,
                             report.PBMaxTotal)) {
      report.IsCancel = true;
      return false;
    }
    ++report.PBPosTotal;
    if (!first && gap) zuTable.xmlRoot.ParentNode().InsertBefore(gap.CloneNode(true), zuTable.xmlRoot);
    first = false;
    xml::TXmlNode clone = zuTable.xmlRoot.CloneNode(true);
    zuTable.xmlRoot.ParentNode().InsertBefore(clone, zuTable.xmlRoot);
    WriteParcelNumber(part, clone, cadNumber, status == "образ", parcels);
    const double area = ParcelArea(MI, type, status, quarter, number);
    part.InsertXMLParam(clone, "%zu_sq", text::Format("%g", {static_cast<double>(RoundHalfEven(area))}), "");

    const xml::TXmlNodeList cloneRows = clone.SelectNodes(".//w:tr");
    xml::TXmlNode rowTemplate = cloneRows.Item(cloneRows.Length() - 1);
    WriteContourRows(MI, part, clone, rowTemplate, quarter, number, status);
    rowTemplate.ParentNode().RemoveChild(rowTemplate);
    MI.Fetch("q_zu_new", fdNext);
  }
  MI.CloseTable("q_zu_new", ctRollback);
  return true;
}

// The names of the coordinate systems the parcels are given in, joined by ", ".
std::string CoordinateSystemsText(TMapInfo& MI, db::TDataSet& qCS) {
  std::string systems;
  MI.Exec("Select Система_координат From %s Group By Система_координат Order By Система_координат Into %s NoSelect",
          {"Участки", "q_uch"});
  MI.Fetch("q_uch", fdFirst);
  while (!MI.EOT("q_uch")) {
    const std::string id = Column(MI, "q_uch", "Система_координат");
    std::string escaped;
    for (char c : id) escaped += c == '\'' ? std::string("''") : std::string(1, c);
    qCS.SetFilter(text::Format("ID='%s'", {escaped}));
    qCS.SetFiltered(true);
    qCS.First();
    if (!qCS.Eof()) systems += ", " + text::Trim(qCS.FieldByName("Content").AsString());
    MI.Fetch("q_uch", fdNext);
  }
  qCS.SetFiltered(false);
  MI.CloseTable("q_uch", ctRollback);
  if (systems.size() >= 2) systems.erase(0, 2);
  return systems;
}

// Clones a window under a title of its own, after closing a clone left from an earlier run.
int32_t CloneWindow(TMapInfo& MI, int32_t source, std::string_view title) {
  const int32_t old = MI.FindWindow(title, true);
  if (old > 0) MI.CloseWindow(old, false);
  MI.Exec("%s", {MI.WindowInfo(source, 15).AsString});
  const int32_t made = MI.FrontWindow();
  MI.SetWindow(made,
               text::Format("Title %s Position (0, 0) ScrollBars Off Printer Default Floating", {QuoteMI(title)}));
  return made;
}

// The windows the sheets are drawn from: the scheme's clone and, while it stands, the clone of
// the sheets' overview.
struct TSheetWindows {
  int32_t scheme = 0;
  int32_t overview = 0;
};

// The current sheet of "q_sht" as a clone of the sheet table: the picture of its window (the
// overview's, the first time it stands, else the scheme's over the sheet's frame), the page set
// to it, its scale and its legend. Moves "q_sht" on.
void WriteSheet(TReport& report, TXmlReport& part, xml::TXmlNode clone, TSheetWindows& windows,
                const std::string& V, bool later) {
  TMapInfo& MI = *report.MI;
  const std::string& AppPath = report.AppPath;
  MI.SetCoordSys("Table", kKptSheets);
  TSheetView view;
  double k = 1;
  int32_t win = windows.scheme;
  const bool showsOverview = windows.overview > 0;
  std::string picture = "схема расположения листов";
  if (showsOverview) {
    view = WindowView(MI, windows.overview);
    win = windows.overview;
  } else {
    picture = "лист " + Column(MI, "q_sht", "Номер_листа");
    MI.Exec("%s = %s.obj", {V, "q_sht"});
    view = FrameView(MI, V);
    k = FrameFactor(view, MI.Eval("%s.Масштаб", {"q_sht"}).AsFloat);
  }
  double width = view.width;
  double height = view.height;
  const double minX = view.minX, minY = view.minY, maxX = view.maxX, maxY = view.maxY;
  AppendLogLine(AppPath, kKindZemdesk, text::Format("Текущее окно - %d", {win}));
  const double w = maxX - minX;
  const double h = maxY - minY;
  double S = w > h ? w / width : h / height;
  const double cx = (minX + maxX) / 2;
  const double cy = (minY + maxY) / 2;
  AppendLogLine(AppPath, kKindZemdesk,
                text::Format("Размеры: Width %f  Height %f Center(%f, %f), Scale %f", {width, height, cx, cy, S}));
  AppendLogLine(AppPath, kKindZemdesk, "Настройка карты");
  // The window's size is sent in centimetres, whatever paper units the GIS scripts left set: in
  // inches the window would show 2.54 times the frame and the sheet would not be at its scale.
  MI.SetPaperUnits("cm");
  MI.SetWindow(win, text::Format("Width %f  Height %f", {width, height}));
  MI.SetMap(win, text::Format("Center(%f, %f)  Scale 1 Units \"cm\" For %f Units \"m\"", {cx, cy, S}), {});
  MI.SetCoordSys("Table", "Участки_листы");
  width /= k;
  height /= k;
  S = S * k * 100;
  ui::ProcessMessages();
  ui::ProcessMessages();
  AppendLogLine(AppPath, kKindZemdesk, SaveWindowStatement(win, report.TempPath + "sheet.exp", width, height, report.CfgBase));
  const bool saved = SaveWindowPicture(report, picture, win, report.TempPath + "sheet.exp", width, height);
  ui::ProcessMessages();
  ui::ProcessMessages();
  AppendLogLine(AppPath, kKindZemdesk, "Сохранено.");

  xml::TXmlNode firstRow = clone.SelectSingleNode(".//w:tr");
  xml::TXmlNode picturePara = firstRow ? firstRow.SelectSingleNode("w:tc/w:p") : xml::TXmlNode();
  if (picturePara && saved)
    part.InsertXMLPicture(PictureRun(part, picturePara), report.TempPath + "sheet.exp", width, height, true);
  int32_t pgW = 0;
  part.SetPage(width, height, pgW, 1134, 567);
  part.InsertXMLParam(clone, "%scale", text::Format("Масштаб 1:%d", {RoundHalfEven(S)}), "");

  TXmlTable legendTable(clone);
  uint8_t mode = later ? umSeparateSheet : umFirstSheet;
  report.InsertXMLUsl(part, legendTable, "СЗУ", "PAGEREF MP_USM_USL_PAGE", mode);

  if (showsOverview) {
    MI.CloseWindow(windows.overview, false);
    windows.overview = 0;
    MI.Fetch("q_sht", fdRec, 1);
  } else {
    MI.Fetch("q_sht", fdNext);
  }
}

// The sheets of the scheme window's clone, one clone of the sheet table each. Without the window
// "Схема расположения земельных участков", or without a sheet, the scheme draws nothing: the
// document, its drawing cell empty under the scale's placeholder, is unfinished.
void WriteSchemeSheets(TReport& report, TXmlReport& part, xml::TXmlNode whole, TXmlTable& sheetTable,
                       const std::string& V) {
  TMapInfo& MI = *report.MI;
  const std::string& AppPath = report.AppPath;
  const int32_t scheme = MI.FindWindow(kKptWindow, true);
  if (scheme <= 0) return report.SectionNotDrawn(WindowNotOpen(kKptWindow));
  AppendLogLine(AppPath, kKindZemdesk, "Вставка схемы");
  TSheetWindows windows;
  windows.scheme = CloneWindow(MI, scheme, "Отчет");
  if (MI.FindLayer(windows.scheme, kKptSheets) > 0) MI.RemoveMap(windows.scheme, kKptSheets, false);
  AppendLogLine(AppPath, kKindZemdesk, text::Format("Id схемы - %d", {windows.scheme}));
  const int32_t layout = MI.FindWindow("Схема листов схемы расположения ЗУ", true);
  if (layout > 0) windows.overview = CloneWindow(MI, layout, "Отчет схемаа листов");
  AppendLogLine(AppPath, kKindZemdesk, text::Format("Id схемы листов - %d", {windows.overview}));
  AppendLogLine(AppPath, kKindZemdesk, "Запрос листов");

  MI.Exec(kSheetsInOrder, {kKptSheets, "q_sht"});
  if (MI.TableInfo("q_sht", 8).AsInteger <= 0) {
    part.InsertXMLParam(whole, "%scale", "", "");
    report.SectionNotDrawn(NoSheets(kKptSheets));
  } else {
    sheetTable.IsTemplate = true;
    bool later = false;
    MI.Fetch("q_sht", fdFirst);
    while (!MI.EOT("q_sht")) {
      AppendLogLine(AppPath, kKindZemdesk, "Номер листа: " + Column(MI, "q_sht", "Номер_листа"));
      xml::TXmlNode clone = sheetTable.xmlRoot.CloneNode(true);
      sheetTable.xmlRoot.ParentNode().InsertBefore(clone, sheetTable.xmlRoot);
      if (!later) {
        xml::TXmlNode run = clone.SelectSingleNode("w:tr/w:tc/w:p/w:r");
        if (run) part.InsertBookmark(run, "MP_USM_USL_PAGE");
      }
      WriteSheet(report, part, clone, windows, V, later);
      later = true;
    }
    MI.CloseTable("q_sht", ctRollback);
  }
  MI.CloseWindow(windows.scheme, false);
  AppendLogLine(AppPath, kKindZemdesk, "Учпешно.");
}

}  // namespace

void TReport::SchemeKPT(db::TDataSet& tabTitle, db::TDataSet& qCS) {
  RunBuilder("SchemeKPT", 0, [&] {
    TempPath = GetTempDir();
    NamePart("Схема расположения земельных участков на кадастровом плане территории");
    MI->SetCoordSys("Table", "Участки_связи");
    std::unique_ptr<TXmlReport> part = LoadPart(kKptTemplate);
    if (IsCancel || !part->Body) return;
    const xml::TXmlNodeList bodyTables = part->Body.SelectNodes("w:tbl");
    if (bodyTables.Length() < 2) throw std::runtime_error("В шаблоне схемы нет таблиц участка и листа.");
    auto zuTable = std::make_unique<TXmlTable>(bodyTables.Item(0));
    auto sheetTable = std::make_unique<TXmlTable>(bodyTables.Item(1));
    const xml::TXmlNode whole = part->xmlRoot.DocumentElement();
    // The tables that became templates go with their wrappers; the part joins the document.
    const auto finish = [&] {
      zuTable.reset();
      sheetTable.reset();
      AppendPart(*part);
      CreatePDF(*part, kPdfSchemeZuOnKpt);
    };

    FillSchemeDocument(*part, whole, tabTitle);
    MI->Exec(kParcelGroups, {"Участки", kParcelTypes, kNewParcelStatuses, "", "q_zu_new"});
    const int32_t parcels = MI->TableInfo("q_zu_new", 8).AsInteger;
    PBPosTotal = 0;
    PBMaxTotal = parcels;
    AppendLogLine(AppPath, kKindZemdesk, text::Format("Количество ЗУ - %d", {parcels}));
    if (parcels <= 0) {
      // Without a new parcel there is nothing to draw either: the tables stay as they are.
      for (const char* par : {"%zu", "%zu_cad", "%zu_sq", "%coordsys", "%zu_kv", "%scale"}) part->InsertXMLParam(whole, par, "", "");
      finish();
      return;
    }
    if (!WriteParcelTables(*this, *part, *zuTable, parcels)) return;
    part->InsertXMLParam(sheetTable->xmlRoot, "%coordsys", CoordinateSystemsText(*MI, qCS), "");
    const std::string V = MI->Dim("Object");
    WriteSchemeSheets(*this, *part, whole, *sheetTable, V);
    MI->UnDim(V);
    finish();
  });
}

}  // namespace zemdesk::reports
