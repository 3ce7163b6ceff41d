#include "reports/scheme.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_fault.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "reports/printed_values.h"
#include "reports/report.h"
#include "reports/sheet_tables.h"

namespace zemdesk::reports {

namespace {

// The frame, in centimetres of the legend's plane, of a legend sign that has no extent of its own.
constexpr double kLegendSignWidth = 4;
constexpr double kLegendSignHeight = 2;

// What the object scheme's sheets show, over their pictures.
constexpr std::string_view kObjectSchemeTitle = "Схема границ объекта землеустройства";

// A signature line a sheet leaves to be signed by hand.
constexpr std::string_view kSignatureBlank = "_________________________";

constexpr std::string_view kMpPart = "%sОтчеты\\Межевой план\\09 - Графический раздел.xml";
constexpr std::string_view kMpLegend = "%sОтчеты\\Межевой план\\09 - Графический раздел (условные знаки).xml";
constexpr std::string_view kKpLegend = "%sОтчеты\\Карта (план)\\06 - Графический раздел (условные знаки).xml";
constexpr std::string_view kOmLegend =
    "%sОтчеты\\Описание местоположения\\04 - План границ объекта (условные знаки).xml";

// The sheet description of a kind from its titles, sheet table, legend kind and bookmark stem.
TSheetP Sheet(std::string_view report, std::string_view window, std::string_view windowScm, std::string_view layer,
              std::string_view usl, std::string_view stem, std::string_view pdfTable) {
  const std::string s(stem);
  return {std::string(report), std::string(window), std::string(windowScm), std::string(layer), std::string(usl),
          s + "_NAME", s + "_PAGE", s + "_USL_PAGE", "PAGEREF " + s + "_USL_PAGE", std::string(pdfTable)};
}

// The three texts of an object kind K (0 a zone, 1 an object, 2 a land-management object).
std::string ObjectText(int set, uint8_t K) {
  static const char* const kSets[3][3] = {
      {"зоны с особыми условиями использования территорий (далее - ЗОУИТ)",
       "объекта, местоположение границ которого описано (далее - объект)", "объекта землеустройства"},
      {"ЗОУИТ", "объекта", "объекта землеустройства"},
      {"описание местоположения границ ЗОУИТ", "описание местоположения границ объекта",
       "карту (план) объекта землеустройства"}};
  return K < 3 ? kSets[set][K] : std::string();
}

TSheetP ObjectSheet(std::string_view report, std::string_view pdfTable) {
  return Sheet(report, "Объекты землеустройства", "Схема листов карты-плана", "Объекты_земл_листы", "ОЗУ", "KP_PLAN",
               pdfTable);
}

// The plan of the object's boundary is the fourth section of the map-plan and of the location
// description, titled as their other sections are: the map-plan names the object after a colon.
std::string BoundaryPlanTitle(bool mapPlan, uint8_t K) {
  return std::string("Раздел 4. План границ") + (mapPlan ? ": " : " ") + ObjectText(1, K);
}

std::string ReportTitle(int32_t RepType) {
  if (RepType == 0) return "КАРТА (ПЛАН)";
  if (RepType == 1) return "ОПИСАНИЕ МЕСТОПОЛОЖЕНИЯ ГРАНИЦ";
  return "";
}

// "%target_type" and "%target_type1" of every header table of the body from the first two sets,
// then "%target_type" of the whole part from the third.
void FillObjectTypes(TXmlReport& part, uint8_t K) {
  const xml::TXmlNodeList headers = part.Body.SelectNodes(".//w:hdr/w:tbl");
  for (int i = 0; i < headers.Length(); ++i) {
    part.InsertXMLParam(headers.Item(i), "%target_type", ObjectText(0, K), "-");
    part.InsertXMLParam(headers.Item(i), "%target_type1", ObjectText(1, K), "-");
  }
  part.InsertXMLParam(part.xmlRoot.DocumentElement(), "%target_type", ObjectText(2, K), "-");
}

std::string TitleText(db::TDataSet* tabTitle, std::string_view column, bool trimmed) {
  if (!tabTitle) return "";
  const std::string value = tabTitle->FieldByName(column).AsString();
  return trimmed ? text::Trim(value) : value;
}

// The month of a date of the drawing's title row ("mm.yy"); `person` is the label of the row of
// the territory project's window the date stands in, which names it when it is no date.
std::string TitleMonth(db::TDataSet* tabTitle, std::string_view column, std::string_view person) {
  if (!tabTitle) return "";
  return PrintedDate(tabTitle->FieldByName(column), "mm.yy",
                     text::Format("поле \"Дата\" в строке \"%s\" окна \"Проект межевания территории\"",
                                  {std::string(person)}));
}

// The wrapped body tables of a part, freed (and template tables removed) with the vector.
std::vector<std::unique_ptr<TXmlTable>> WrapTables(const TXmlReport& part, int count) {
  std::vector<std::unique_ptr<TXmlTable>> tables;
  const xml::TXmlNodeList found = part.Body.SelectNodes("w:tbl");
  for (int i = 0; i < count && i < found.Length(); ++i) tables.push_back(std::make_unique<TXmlTable>(found.Item(i)));
  return tables;
}

// What a sheet's kind fills itself; `page` counts the drawing's sheets.
struct TKindFields {
  uint8_t kind;
  uint8_t objectType;
  bool first;
  bool rose;
  int32_t repType;
  std::string_view target, typeZone, date;
  db::TDataSet* tabTitle;
};

void FillKindFields(TXmlReport& part, const TKindFields& f, int32_t& page) {
  const xml::TXmlNode whole = part.xmlRoot.DocumentElement();
  if (f.kind == 6 || f.kind == 61) {
    part.InsertXMLParam(whole, "%title", ReportTitle(f.repType), "-");
    FillObjectTypes(part, f.objectType);
    if (!f.rose) {
      const xml::TXmlNodeList picts = part.Body.SelectNodes(".//w:r/w:pict");
      for (int i = 0; i < picts.Length(); ++i) picts.Item(i).ParentNode().RemoveChild(picts.Item(i));
    }
  } else if (f.kind == 7 || f.kind == 71) {
    // The plan page's header names the document as the map-plan's does.
    part.InsertXMLParam(whole, "%title", ReportTitle(f.repType), "-");
    part.InsertXMLParam(whole, "%target_type1", ObjectText(1, f.objectType), "-");
    part.InsertXMLParam(whole, "%target_type", ObjectText(2, f.objectType), "-");
  } else if (f.kind == 4) {
    part.InsertXMLParam(part.Body, "%cad_fio", f.target, "-");
  } else if (f.kind == 5) {
    if (f.first) {
      xml::TXmlNode pgNum = part.xmlRoot.SelectSingleNode(".//w:pgNumType");
      if (pgNum) {
        int64_t start = 1;
        try {
          size_t used = 0;
          const std::string d(f.date);
          start = std::stoll(d, &used);
          if (used != d.size()) start = 1;
        } catch (const std::exception&) {
          start = 1;
        }
        pgNum.SetAttribute("w:start", std::to_string(start));
      }
    }
    part.InsertXMLParam(whole, "%target", TitleText(f.tabTitle, "Название_чертежа", true), "-");
    part.InsertXMLParam(whole, "%cust_org", TitleText(f.tabTitle, "Организация", true), "-");
    part.InsertXMLParam(whole, "%cad_fio", TitleText(f.tabTitle, "Разработал", true), "-");
    part.InsertXMLParam(whole, "%cad_date", TitleMonth(f.tabTitle, "Разработал_дата", "Разработал"), "");
    part.InsertXMLParam(whole, "%fl_fio", TitleText(f.tabTitle, "Проверил", true), "-");
    part.InsertXMLParam(whole, "%fl_date", TitleMonth(f.tabTitle, "Проверил_дата", "Проверил"), "-");
    part.InsertXMLParam(whole, "%ip_fio", TitleText(f.tabTitle, "Контроль", true), "-");
    part.InsertXMLParam(whole, "%ip_date", TitleMonth(f.tabTitle, "Контроль_дата", "Котроль"), "-");
    ++page;
    part.InsertXMLParam(whole, "%page", std::to_string(page), "");
  } else if (f.kind == 8) {
    part.InsertXMLParam(whole, "%title", f.typeZone, "-");
    part.InsertXMLParam(whole, "%ozu_location", TitleText(f.tabTitle, "Ozu_Location", false), "-");
    part.InsertXMLParam(whole, "%ozu_number", TitleText(f.tabTitle, "Ozu_Number", false), "-");
    part.InsertXMLParam(whole, "%ozu_lendoc", TitleText(f.tabTitle, "Ozu_Len_doc", false), "-");
    part.InsertXMLParam(whole, "%ozu_len", TitleText(f.tabTitle, "Ozu_Len", false), "-");
    // The signer's post and name, each only where given; with neither the line is left to sign by hand.
    const std::string post = TitleText(f.tabTitle, "Signer_Post", false);
    const std::string signer = TitleText(f.tabTitle, "Signer_FIO", false);
    const bool nobody = text::Trim(post).empty() && text::Trim(signer).empty();
    part.InsertXMLParam(whole, "%cust_post", post, nobody ? kSignatureBlank : "");
    part.InsertXMLParam(whole, "%cust_fl", signer, "");
  } else if (f.kind == 81) {
    part.InsertXMLParam(whole, "%title", "План границ объекта", "-");
  }
  // The object scheme's sheets belong to no section of a document: the row over the picture,
  // which other kinds fill with their section's title, names what the picture shows.
  if (f.kind == 8 || f.kind == 81) {
    const xml::TXmlNode titleRow = part.Body.SelectSingleNode("w:tbl/w:tr");
    if (titleRow) part.InsertXMLParam(titleRow, "%gr_title", kObjectSchemeTitle, "");
  }
}

// The sheet's number after its label in the header, counted by the word processor: a sheet of a
// PDF copy in a package cannot be numbered by hand.
void NumberSheet(TXmlReport& part) {
  const xml::TXmlNodeList labels = part.Body.SelectNodes(".//w:hdr//w:r/w:t[. = 'Лист №']");
  for (int i = 0; i < labels.Length(); ++i) {
    labels.Item(i).SetText("Лист № ");
    labels.Item(i).ParentNode().AppendChild(part.AddField("PAGE", "1"));
  }
}

// The separate legend sheet after a scheme's first sheet, when its kind has one: the legend is
// then on the first sheet of its own (`UslType`).
void AppendLegendSheet(TReport& report, const TSchemeKind& kind, const TKindFields& f, const std::string& title,
                       TXmlReport* pdf, uint8_t& UslType) {
  std::unique_ptr<TXmlReport> legend = report.LoadPart(kind.legendPart);
  if (f.kind == 6 || f.kind == 61) legend->InsertXMLParam(legend->Body, "%target", f.target, "");
  if (legend->Body) {
    legend->InsertXMLParam(legend->xmlRoot.DocumentElement(), "%title", ReportTitle(f.repType), "-");
    FillObjectTypes(*legend, f.objectType);
    std::vector<std::unique_ptr<TXmlTable>> legendTables = WrapTables(*legend, 1);
    if (legendTables.empty()) throw std::runtime_error("В шаблоне условных знаков нет таблицы.");
    legend->InsertXMLParam(legend->Body, "%gr_title", kind.sheet.Report, "");
    legend->InsertXMLParam(legend->Body, "%act_page", "", "");
    NumberSheet(*legend);
    legend->InsertXMLParam(legend->Body, "%rep_name", title, "");
    xml::TXmlNode uslRun = legendTables[0]->xmlRoot.SelectSingleNode("w:tr/w:tc/w:p/w:r");
    if (uslRun) legend->InsertBookmark(uslRun, kind.sheet.UslPage);
    UslType = umFirstSheet;
    report.InsertXMLUsl(*legend, *legendTables[0], kind.sheet.Usl, kind.sheet.UslPageRef, UslType);
    legendTables.clear();
    report.AppendPart(*legend, pdf);
  }
}

// The title the sheets' "%rep_name" shows: the kind's own, the object's name, or the drawing's heading.
std::string SchemeTitle(const TSchemeKind& kind, uint8_t Kind, std::string_view Target, db::TDataSet* tabTitle) {
  std::string title = kind.objectPlan ? std::string(Target) : kind.title;
  if (Kind == 5) {
    title = TitleText(tabTitle, "Заголовок_чертежа", false);
    if (title.empty()) title = kind.title;
  }
  return title;
}

// The GIS is left as it was found, also after an error or an early end.
struct TSchemeCleanUp {
  TReport& report;
  const std::string& O;
  int32_t& W0;
  int32_t& R;
  bool& queried;
  ~TSchemeCleanUp() {
    try {
      report.MI->UnDim(O);
      if (queried) report.MI->CloseTable("q_sht", ctRollback);
      if (R > 0) report.MI->CloseWindow(R, false);
      if (W0 > 0) report.MI->SetMap(W0, "Redraw On", {});
      report.MI->Exec("Set Event Processing On");
    } catch (...) {
    }
  }
};

// The blank of the collected PDF copy, without its closing paragraph as in the document; none
// when the kind has no copy or the settings ask for no PDF copies, so that no sheet is copied
// into a document nobody converts.
std::unique_ptr<TXmlReport> LoadPdfBlank(TReport& report, const TSchemeKind& kind) {
  std::unique_ptr<TXmlReport> pdf;
  if (!kind.pdfBlank.empty() && report.ExportPdf()) {
    pdf = report.LoadPart(kind.pdfBlank);
    xml::TXmlNode last = LastOf(pdf->Body, "w:p");
    if (last) pdf->Body.RemoveChild(last);
  }
  return pdf;
}

// What one sheet's picture is taken of: its window and view, how much smaller the picture is
// (`F`) and the frame's sheet number `N`.
struct TSheetShot {
  int32_t win = 0;
  TSheetView view;
  double F = 1;
  std::string N;
};

// The overview page shows the sheet layout window as it is.
TSheetShot OverviewShot(TMapInfo& MI, int32_t S, const TSheetP& sp) {
  TSheetShot shot;
  shot.win = S;
  MI.SetWindow(S, "Restore Front");
  MI.SetCoordSys("Table", sp.Layer);
  shot.view = WindowView(MI, S);
  return shot;
}

// The report window, a copy of the map window `W0` without the sheet frames and outlines, made
// front and kept in `R`; the sheet query back at the frame `rowId`.
void OpenReportWindow(TMapInfo& MI, int32_t W0, const TSheetP& sp, int32_t rowId, int32_t& R) {
  const int32_t old = MI.FindWindow("Отчет", true);
  if (old > 0) MI.CloseWindow(old, false);
  MI.Exec("%s", {MI.WindowInfo(W0, 15).AsString});
  R = MI.FrontWindow();
  MI.SetWindow(R, text::Format("Title %s Position (0, 0) ScrollBars Off Printer Default Snap Mode Off Floating",
                               {QuoteMI("Отчет")}));
  ui::ProcessMessages();
  for (const std::string& layer : {sp.Layer, std::string("Абрисы")})
    if (MI.FindLayer(R, layer) > 0) MI.RemoveMap(R, layer, false);
  MI.Fetch("q_sht", fdRec, rowId);
}

// A frame's sheet shows the report window over the frame (the object variable `O`) at the
// frame's scale.
TSheetShot FrameShot(TMapInfo& MI, int32_t R, const std::string& O, const TSheetP& sp) {
  TSheetShot shot;
  shot.win = R;
  shot.N = MI.Eval("%s.Номер_листа", {"q_sht"}).AsString;
  MI.Exec("%s = %s.obj", {O, "q_sht"});
  MI.SetCoordSys("Table", sp.Layer);
  shot.view = FrameView(MI, O);
  shot.F = FrameFactor(shot.view, MI.Eval("%s.Масштаб", {"q_sht"}).AsFloat);
  return shot;
}

// The saved picture's size in centimetres and the scale denominator its sheet shows; `saved`
// false when the GIS failed to save it.
struct TSheetPicture {
  double width = 0;
  double height = 0;
  double D = 0;
  bool saved = false;
};

// Centres the shot's window on its view at the scale that fits it and saves the picture (`picture`
// names the sheet).
TSheetPicture SaveSheetPicture(TReport& report, const TSheetShot& shot, const TSheetP& sp, std::string_view picture,
                               const std::string& file) {
  TMapInfo& MI = *report.MI;
  double width = shot.view.width;
  double height = shot.view.height;
  const double minX = shot.view.minX, minY = shot.view.minY, maxX = shot.view.maxX, maxY = shot.view.maxY;

  const double dx = maxX - minX;
  const double dy = maxY - minY;
  const double k = dx > dy ? dx / width : dy / height;
  MI.SetWindow(shot.win, text::Format("Width %f  Height %f", {width, height}));
  ui::ProcessMessages();
  MI.SetMap(shot.win,
            text::Format("Center(%f, %f)  Scale 1 Units \"cm\" For %f Units \"m\" Redraw On",
                         {(minX + maxX) / 2, (minY + maxY) / 2, k}),
            {});
  ui::ProcessMessages();
  MI.SetCoordSys("Table", sp.Layer);

  width /= shot.F;
  height /= shot.F;
  const double D = k * shot.F * 100;
  const bool saved = SaveWindowPicture(report, picture, shot.win, file, width, height);
  ui::ProcessMessages();
  ui::ProcessMessages();
  return {width, height, D, saved};
}

// The first sheet's bookmarks: the section's title for the contents, its first page and, when
// the legend is on this sheet, the legend.
void BookmarkFirstSheet(TXmlReport& part, TXmlTable& legendTable, const xml::TXmlNodeList& frameRows,
                        const TSheetP& sp, uint8_t UslType) {
  xml::TXmlNode hdrRow = part.HeaderRow();
  if (hdrRow) {
    // The sheet header's last row also holds the sheet number: the contents names the
    // section by its title cell alone, so a reference there must not read "Лист №".
    const xml::TXmlNode titleCell = hdrRow.SelectSingleNode("w:tc[.//w:t = '%gr_title']");
    part.InsertBookmark(titleCell ? titleCell : hdrRow, sp.CntName);
  }
  xml::TXmlNode pageRun = frameRows.Item(frameRows.Length() - 1).SelectSingleNode("w:tc/w:p/w:r");
  if (pageRun) part.InsertBookmark(pageRun, sp.CntPage);
  if (UslType == umFirstSheet) {
    xml::TXmlNode uslRun = legendTable.xmlRoot.SelectSingleNode("w:tr/w:tc/w:p/w:r");
    if (uslRun) part.InsertBookmark(uslRun, sp.UslPage);
  }
}

// The texts every sheet of every kind carries.
struct TSheetTexts {
  std::string_view title, target, sign, date;
};

void FillSheetTexts(TXmlReport& part, const TSheetP& sp, const TSheetTexts& t, const TCfgBase& cfg) {
  part.InsertXMLParam(part.xmlRoot.DocumentElement(), "%act_page", "", "");
  NumberSheet(part);
  part.InsertXMLParam(part.Body, "%rep_name", t.title, "");
  part.InsertXMLParam(part.Body, "%gr_title", sp.Report, "");
  part.InsertXMLParam(part.Body, "%target", t.target, "");
  part.InsertXMLParam(part.Body, "%cust_sign", t.sign, kSignatureBlank);
  part.InsertXMLParam(part.Body, "%built_date", t.date, "\"____\"____________________20  г.");
  part.InsertXMLParam(part.Body, "%year", CfgFieldText(cfg.cur_year, sizeof cfg.cur_year), "2025");
}

// The paper of the sheet for its picture, and the tables (the header's too, but on a drawing
// of land surveying) widened to it.
void SetSheetPage(TXmlReport& part, const std::vector<std::unique_ptr<TXmlTable>>& tables,
                  const TSheetPicture& picture, uint8_t Kind) {
  int32_t pgW = 0;
  part.SetPage(picture.width, picture.height, pgW, 1134, 567);
  for (const auto& t : tables) SetTableColumnWidths(t->xmlRoot, pgW, false);
  if (Kind != 5) {
    xml::TXmlNode hdrTable = part.Body.SelectSingleNode("w:p/w:pPr/w:sectPr/w:hdr/w:tbl");
    if (hdrTable) SetTableColumnWidths(hdrTable, pgW, true);
  }
}

// The page's title above the picture: the overview's, a detached sheet's with its number, or
// none on an ordinary sheet.
std::string SheetPageTitle(bool overview, bool Detached, bool objectPlan, uint8_t K, const std::string& N) {
  if (overview) {
    return objectPlan ? "Обзорная схема границ " + ObjectText(1, K) : std::string("Схема расположения листов");
  }
  if (Detached) return "Выносной лист № " + N;
  return "";
}

// A sheet's saved picture with the page title above it.
struct TSheetImage {
  std::string pageTitle;
  std::string file;
  TSheetPicture picture;
};

// The picture in the frame's last paragraph of its next-to-last row, under the page's title
// (without one the title's paragraph goes), and the scale line of the kinds that show one.
void InsertSheetPicture(TXmlReport& part, const xml::TXmlNodeList& frameRows, const TSheetImage& image, bool First,
                        bool showsScale) {
  const TSheetPicture& picture = image.picture;
  const xml::TXmlNodeList P = frameRows.Item(frameRows.Length() - 2).SelectNodes("w:tc/w:p");
  if (P.Length() == 0) throw std::runtime_error("В рамке листа шаблона нет абзаца для рисунка.");
  xml::TXmlNode picturePara = P.Item(P.Length() - 1);
  if (!image.pageTitle.empty()) {
    part.InsertXMLParam(part.Body, "%page_title", image.pageTitle, "");
  } else if (P.Length() > 1) {
    P.Item(0).ParentNode().RemoveChild(P.Item(0));
  }
  if (picture.saved) {
    part.InsertXMLPicture(PictureRun(part, picturePara), image.file, picture.width, picture.height, First);
  }

  part.InsertXMLParam(part.Body, "%scale",
                      showsScale ? text::Format("Масштаб 1:%d", {RoundHalfEven(picture.D)}) : std::string(" "), "");
}

// The sheet template of the first sheet or of a later one, loaded.
std::unique_ptr<TXmlReport> LoadSheetPart(TReport& report, const TSchemeKind& kind, bool First) {
  const std::string partPath = (!First && !kind.laterPart.empty()) ? kind.laterPart : kind.part;
  std::unique_ptr<TXmlReport> part = report.LoadPart(partPath);
  if (!part->Body)
    throw std::runtime_error(text::Format("Нет шаблона листа \"%s\".", {text::Format(partPath, {report.AppPath})}));
  return part;
}

// A sheet filled: its kind's fields, the first sheet's bookmarks, the common texts, the paper,
// the picture and the legend (the legend mode carried on in `UslType`).
void FillSheet(TReport& report, TXmlReport& part, const TSchemeKind& kind, const TKindFields& fields, int32_t& C,
               const TSheetTexts& texts, const TSheetImage& image, uint8_t& UslType) {
  const TSheetP& sp = kind.sheet;
  FillKindFields(part, fields, C);

  std::vector<std::unique_ptr<TXmlTable>> tables = WrapTables(part, kind.tables);
  if (tables.size() < 2) throw std::runtime_error("В шаблоне листа нет таблиц рамки и условных знаков.");
  xml::TXmlNodeList frameRows = tables[0]->xmlRoot.SelectNodes("w:tr");
  if (frameRows.Length() < 2) throw std::runtime_error("В рамке листа шаблона меньше двух строк.");

  if (fields.first) BookmarkFirstSheet(part, *tables[1], frameRows, sp, UslType);
  FillSheetTexts(part, sp, texts, report.CfgBase);
  SetSheetPage(part, tables, image.picture, fields.kind);
  InsertSheetPicture(part, frameRows, image, fields.first, kind.showsScale);

  report.InsertXMLUsl(part, *tables[1], sp.Usl, sp.UslPageRef, UslType);
}

// The sheet query moved on: back to the first frame after the overview, else past the frame
// `rowId`; the row now current, or `rowId` past the last frame.
int32_t NextFrame(TMapInfo& MI, bool overview, int32_t rowId) {
  if (overview) {
    MI.Fetch("q_sht", fdRec, 1);
  } else {
    MI.Fetch("q_sht", fdRec, rowId);
    MI.Fetch("q_sht", fdNext);
  }
  // Past the last frame there is no row to remember.
  return MI.EOT("q_sht") ? rowId : MI.RowID("q_sht");
}

// A scheme of the boundary plan's graphic section, collected into the plan's PDF copy.
TSchemeKind BoundaryPlanScheme(TSheetP sheet, bool showsScale) {
  return {.sheet = std::move(sheet),
          .title = "МЕЖЕВОЙ ПЛАН",
          .tables = 2,
          .pdfBlank = std::string(kBlankBoundaryPlan),
          .part = std::string(kMpPart),
          .legendPart = std::string(kMpLegend),
          .showsScale = showsScale};
}

// The sheet of the project plan's window under the section title `report`.
TSheetP ProjectPlanSheet(std::string_view report) {
  return Sheet(report, "Проектный план", "Схема листов проектного плана", "Проектный_план_листы", "ППЛ", "PM_PLAN", "");
}

// The plan of an object's boundary, the fourth section of the map-plan (`mapPlan`) or of the
// location description; its signed template has a third table, for the signature.
TSchemeKind ObjectPlanScheme(bool mapPlan, bool signedPlan, uint8_t K) {
  const char* part = mapPlan ? (signedPlan ? "%sОтчеты\\Карта (план)\\06 - Графический раздел.xml"
                                           : "%sОтчеты\\Карта (план)\\06 - Графический раздел (без подписи).xml")
                     : signedPlan ? "%sОтчеты\\Описание местоположения\\04 - План границ объекта.xml"
                                  : "%sОтчеты\\Описание местоположения\\04 - План границ объекта (без подписи).xml";
  return {.sheet = ObjectSheet(BoundaryPlanTitle(mapPlan, K), kPdfBoundaryPlan),
          .tables = signedPlan ? 3 : 2,
          .pdfBlank = std::string(mapPlan ? kBlankBoundaryPlan : kBlankLocation),
          .part = part,
          .legendPart = std::string(mapPlan ? kKpLegend : kOmLegend),
          .objectPlan = true,
          .showsScale = true,
          .detached = true};
}

}  // namespace

int64_t RoundHalfEven(double value) {
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const auto result = static_cast<int64_t>(std::nearbyint(value));
  std::fesetround(previous);
  return result;
}

xml::TXmlNode PictureRun(TXmlReport& xml, xml::TXmlNode paragraph) {
  xml::TXmlNode run = LastOf(paragraph, "w:r");
  return run ? run : paragraph.AppendChild(xml.xmlRoot.CreateElement("w:r"));
}

TSheetView FrameView(TMapInfo& MI, std::string_view obj) {
  TSheetView v;
  v.minX = MI.ObjectGeography(obj, 1).AsFloat;
  v.minY = MI.ObjectGeography(obj, 2).AsFloat;
  v.maxX = MI.ObjectGeography(obj, 3).AsFloat;
  v.maxY = MI.ObjectGeography(obj, 4).AsFloat;
  const double dx = v.maxX - v.minX;
  const double dy = v.maxY - v.minY;
  if (dx >= dy) {
    v.width = 15.5;
    v.height = dx > 0 ? 15.5 * dy / dx : 15.5;
  } else {
    v.height = 15.5;
    v.width = 15.5 * dx / dy;
  }
  return v;
}

TSheetView WindowView(TMapInfo& MI, int32_t win) {
  TSheetView v;
  v.width = MI.WindowInfo(win, 4).AsFloat;
  v.height = MI.WindowInfo(win, 5).AsFloat;
  v.minX = MI.MapperInfo(win, 5).AsFloat;
  v.minY = MI.MapperInfo(win, 6).AsFloat;
  v.maxX = MI.MapperInfo(win, 7).AsFloat;
  v.maxY = MI.MapperInfo(win, 8).AsFloat;
  return v;
}

double FrameFactor(const TSheetView& view, double scale) {
  const double dx = view.maxX - view.minX;
  return scale > 0 && dx > 0 ? view.width * scale / dx : 1;
}

std::string SaveWindowStatement(int32_t win, std::string_view file, double width, double height, const TCfgBase& cfg) {
  return text::Format(
      "Save Window %d As \"%s\" Type \"%s\" Width %f Units \"cm\" Height %f Units \"cm\" Resolution %s ",
      {win, TMapInfo::StrToMI(file), TMapInfo::StrToMI(CfgFieldText(cfg.export_kind, sizeof cfg.export_kind)), width,
       height, CfgFieldNumber(cfg, "export_size")});
}

namespace {

// The bytes of a picture `width` by `height` cm at the settings' resolution, uncompressed: the room
// its file may take at most.
size_t PictureBytes(const TCfgBase& cfg, double width, double height) {
  double dpi = 300;
  if (!text::TryStrToFloat(CfgFieldNumber(cfg, "export_size"), dpi) || dpi < 1) dpi = 300;
  const double pixels = std::ceil(width / 2.54 * dpi) * std::ceil(height / 2.54 * dpi);
  return static_cast<size_t>(std::clamp(pixels * 3, 64.0 * 1024, 256.0 * 1024 * 1024));
}

// What stops every picture of the document, not this one alone, with what to change: a full disk
// where the pictures go (no room for a picture of this size), or a picture format the GIS does not
// write that none of the formats the settings dialog offers (JPEG, BMP, TIFF) put there. Empty for
// a cause of the picture's own.
std::string CommonPictureCause(const TCfgBase& cfg, const std::string& file, size_t bytes) {
  const std::string folder = std::filesystem::path(fs::NativePath(file)).parent_path().string();
  if (fs::NoRoomFor(folder, bytes)) return NoRoomCause(folder, "рисунков");
  const std::string kind = text::Trim(CfgFieldText(cfg.export_kind, sizeof cfg.export_kind));
  const std::string upper = text::UpperCase(kind);
  if (upper == "JPEG" || upper == "BMP" || upper == "TIFF") return {};
  return text::Format(
      "ГИС не сохраняет рисунки в формате \"%s\", выбранном в настройках программы (\"Формат рисунков\"). Выберите "
      "там JPEG, BMP или TIFF, затем создайте документ снова.",
      {kind});
}

}  // namespace

bool SaveWindowPicture(TReport& report, std::string_view picture, int32_t win, const std::string& file, double width,
                       double height) {
  TMapInfo& MI = *report.MI;
  if (!MI.IsSuccess) {
    report.SectionFailed = true;
    return false;
  }
  std::error_code failed;
  std::filesystem::remove(fs::NativePath(file), failed);
  if (failed) {
    report.PictureNotSaved(picture, text::Format("Не удалось удалить прежний файл рисунка \"%s\": %s",
                                                 {file, failed.message()}));
    return false;
  }
  {
    // The report's box names the picture; the GIS's own would be a second one without it.
    TMapInfo::THeldErrorBoxes held(&MI);
    MI.Exec("%s", {SaveWindowStatement(win, file, width, height, report.CfgBase)});
  }
  if (MI.IsSuccess) {
    if (fs::FileExists(file)) return true;
    report.PictureNotSaved(picture, text::Format("ГИС не записала файл рисунка \"%s\".", {file}),
                           CommonPictureCause(report.CfgBase, file, PictureBytes(report.CfgBase, width, height)));
    return false;
  }
  const std::string cause = MI.ErrorStr;
  MI.ErrorState(false, "");
  report.PictureNotSaved(picture, cause,
                         CommonPictureCause(report.CfgBase, file, PictureBytes(report.CfgBase, width, height)));
  return false;
}

std::string WindowNotOpen(std::string_view window) {
  return text::Format("не открыто окно карты \"%s\", с которого рисуется раздел. Откройте это окно (например, "
                      "рабочим набором проекта) и создайте документ заново.",
                      {window});
}

std::string NoSheets(std::string_view sheetTable) {
  return text::Format("в таблице листов \"%s\" нет ни одного листа. Разместите листы раздела и создайте документ "
                      "заново.",
                      {sheetTable});
}

TSchemeKind SchemeKind(uint8_t SchemeType, uint8_t K) {
  switch (SchemeType) {
    case 1:
      return BoundaryPlanScheme(Sheet("Схема геодезических построений", "Схема геодезических измерений",
                                      "Схема листов схемы ГП", "Геодезические_изм_листы", "СГИ", "MP_GEO",
                                      kPdfSchemeGeodesic),
                                false);
    case 2:
      return BoundaryPlanScheme(Sheet("Схема расположения земельных участков", "Схема расположения земельных участков",
                                      "Схема листов схемы расположения ЗУ", "Схема_участков_листы", "СЗУ", "MP_USM",
                                      kPdfSchemeDisposition),
                                false);
    case 3:
      return BoundaryPlanScheme(Sheet("Чертеж земельных участков и их частей", "Чертеж земельных участков",
                                      "Схема листов чертежа ЗУ", "Участки_листы", "ЧЗУ", "MP_PLAN", kPdfDiagramParcels),
                                true);
    case 4:
      return {.sheet = ProjectPlanSheet("Проектный план"),
              .title = "ПРОЕКТ МЕЖЕВАНИЯ ЗЕМЕЛЬНЫХ УЧАСТКОВ",
              .tables = 2,
              .part = "%sОтчеты\\Проект межевания\\09 - Графический раздел.xml",
              .legendPart = "%sОтчеты\\Проект межевания\\10 - Графический раздел (условные знаки).xml",
              .showsScale = true};
    case 5:
      return {.sheet = ProjectPlanSheet("Чертеж межевания территории"),
              .title = "Чертеж межевания территории",
              .tables = 2,
              .part = "%sОтчеты\\Проект межевания территории\\01 - Графический раздел.xml",
              .laterPart = "%sОтчеты\\Проект межевания территории\\02 - Графический раздел.xml",
              .legendPart = std::string(kMpLegend)};
    case 6:
    case 61:
      return ObjectPlanScheme(true, SchemeType == 6, K);
    case 7:
    case 71:
      return ObjectPlanScheme(false, SchemeType == 7, K);
    case 8:
      return {.sheet = ObjectSheet("", ""),
              .title = "СХЕМА ОБЪЕКТА ЗЕМЛЕУСТРОЙСТВА",
              .tables = 2,
              .part = "%sОтчеты\\Общие\\Схема объекта землеустройства.xml",
              .laterPart = "%sОтчеты\\Общие\\Схема объекта землеустройства (без подписи).xml",
              .legendPart = std::string(kMpLegend),
              .showsScale = true,
              .detached = true};
    default:
      return {};
  }
}

void SetTableColumnWidths(xml::TXmlNode tbl, int32_t pgW, bool IsHeader) {
  const xml::TXmlNodeList rows = tbl.SelectNodes(".//w:tr");
  for (int r = 0; r < rows.Length(); ++r) {
    const xml::TXmlNodeList widths = rows.Item(r).SelectNodes("w:tc/w:tcPr/w:tcW");
    const int n = widths.Length();
    const int index = IsHeader ? (n > 2 ? 1 : 0) : n - 1;
    if (index < 0 || index >= n) continue;
    xml::TXmlNode w = widths.Item(index);
    int64_t old = 0;
    try {
      old = std::stoll(w.GetAttribute("w:w"));
    } catch (const std::exception&) {
      old = 0;
    }
    w.SetAttribute("w:w", std::to_string(old + pgW - 10320));
  }
}

void TReport::InsertXMLUsl(TXmlReport& xml, TXmlTable& tab, std::string_view UslKind, std::string_view UslRef,
                           uint8_t& UslType) {
  if (IsCancel) return;
  auto blankRow = [&] { xml.InsertRow(tab.xmlRoot, tab.tr, tab.tr, {" "}, true); };
  if (UslType == umFirstSheet || UslType == umEverySheet) {
    MI->SetPaperUnits("cm");
    MI->SetDistanceUnits("m");
    const std::string picture = TempPath + "usl.exp";
    MI->Exec("Select * From %s Where Тип = \"%s\" Order By Nn Into %s NoSelect",
             {"Условные_обозначения", MI->StrToMI(UslKind), "q_usl"});
    if (MI->TableInfo("q_usl", 8).AsInteger < 1) {
      blankRow();
      UslType = umNone;
    } else {
      const int32_t shown = MI->FindWindow("Условные обозначения", false);
      if (shown > 0) {
        MI->Exec("%s", {MI->WindowInfo(shown, 15).AsString});
      } else {
        MI->MapFrom("Условные_обозначения", "Position (0,0) Units \"cm\"");
      }
      const int32_t L = MI->FrontWindow();
      MI->SetCoordSys("Table", "Условные_обозначения");
      MI->SetWindow(L, text::Format("Title \"Условные знаки\" Width %s Units \"cm\" Height %s Units \"cm\" "
                                    "ScrollBars Off Printer Default Floating",
                                    {CfgFieldNumber(CfgBase, "usl_width"), CfgFieldNumber(CfgBase, "usl_height")}));
      const std::string V = MI->Dim("Object");
      MI->Fetch("q_usl", fdFirst);
      while (!MI->EOT("q_usl")) {
        const std::string description = MI->Eval("%s.Описание", {"q_usl"}).AsString;
        xml::TXmlNode row = xml.InsertRow(tab.xmlRoot, tab.tr, tab.tr, {description}, true);
        MI->SetCoordSys("Table", "Условные_обозначения");
        MI->Exec("%s = %s.obj", {V, "q_usl"});
        const double cx = MI->CentroidX(V);
        const double cy = MI->CentroidY(V);
        // A symbol drawn as a point, or a straight line, has no extent: the GIS refuses a window
        // of no size, and the sign gets the frame a drawn legend sign usually has.
        double w = MI->ObjectGeography(V, 3).AsFloat - MI->ObjectGeography(V, 1).AsFloat;
        double h = MI->ObjectGeography(V, 4).AsFloat - MI->ObjectGeography(V, 2).AsFloat;
        if (w <= 0) w = kLegendSignWidth;
        if (h <= 0) h = kLegendSignHeight;
        MI->SetWindow(L, text::Format("Width %f Units \"cm\" Height %f Units \"cm\"", {w, h}));
        MI->SetMap(L, text::Format("Center (%f, %f) Scale 1 Units \"cm\" For 1 Units \"cm\"", {cx, cy}), {});
        w /= 4;
        h /= 4;
        ui::ProcessMessages();
        ui::ProcessMessages();
        const bool saved = SaveWindowPicture(*this, "условный знак " + description, L, picture, w, h);
        if (row && saved) {
          xml::TXmlNode p = row.SelectSingleNode("w:tc/w:p");
          if (p) xml.InsertXMLPicture(PictureRun(xml, p), picture, w, h, false);
        }
        MI->Fetch("q_usl", fdNext);
      }
      MI->UnDim(V);
      if (L > 0) MI->CloseWindow(L, false);
    }
    MI->CloseTable("q_usl", ctRollback);
  } else if (UslType == umSeparateSheet) {
    xml::TXmlNode row =
        xml.InsertRow(tab.xmlRoot, tab.tr, tab.tr, {"Условные обозначения представлены на листе "}, true);
    xml::TXmlNode run = row ? LastOf(row, "w:tc/w:p/w:r") : xml::TXmlNode();
    if (run) run.AppendChild(xml.AddField(UslRef, "1"));
  } else {
    blankRow();
  }
  if (tab.tr) tab.tr.ParentNode().RemoveChild(tab.tr);
}

// The act of agreement, when the plan has one, follows the drawing as a section of its own: the
// drawing's header carries the sheet's number alone, whether or not the act is made (`IsAct`).
void TReport::Scheme(uint8_t SchemeType, uint8_t UslType, bool IsRose, [[maybe_unused]] bool IsAct, int32_t RepType, int32_t TypeObj,
                     std::string_view TypeZone, std::string_view Target, std::string_view SSign,
                     std::string_view SDate, db::TDataSet* tabTitle) {
  RunGraphicBuilder("Scheme", 0, [&] {
    const uint8_t K = GetObjType(RepType, TypeObj, TypeZone);
    const TSchemeKind kind = SchemeKind(SchemeType, K);
    const TSheetP& sp = kind.sheet;
    uint8_t Kind = SchemeType;
    const std::string title = SchemeTitle(kind, Kind, Target, tabTitle);
    NamePart(sp.Report.empty() ? kObjectSchemeTitle : sp.Report);

    const std::string O = MI->Dim("Object");
    MI->Exec("Set Event Processing Off");
    MI->SetPaperUnits("cm");
    MI->SetDistanceUnits("m");

    int32_t W0 = 0;
    int32_t R = 0;
    bool queried = false;
    const TSchemeCleanUp cleanUp{*this, O, W0, R, queried};

    if (sp.Window.empty()) return;
    // A section left without its drawing would hand over its title, the contents' reference to it
    // and nothing drawn.
    W0 = MI->FindWindow(sp.Window, true);
    if (W0 <= 0) return SectionNotDrawn(WindowNotOpen(sp.Window));
    MI->Exec(kSheetsInOrder, {sp.Layer, "q_sht"});
    queried = true;
    PBPos = 0;
    PBMax = MI->TableInfo("q_sht", 8).AsInteger;
    if (PBMax == 0) return SectionNotDrawn(NoSheets(sp.Layer));

    MI->SetMap(W0, "Redraw Off", {});
    int32_t S = MI->FindWindow(sp.WindowScm, true);
    std::unique_ptr<TXmlReport> pdf = LoadPdfBlank(*this, kind);
    bool First = true;
    int32_t C = 0;
    bool Detached = false;
    MI->Fetch("q_sht", fdFirst);
    int32_t rowId = MI->RowID("q_sht");
    const std::string picture = TempPath + "sheet.exp";

    while (!MI->EOT("q_sht")) {
      const bool overview = S > 0;
      TSheetShot shot;
      if (overview) {
        shot = OverviewShot(*MI, S, sp);
        Detached = kind.detached;
      } else {
        if (R == 0) OpenReportWindow(*MI, W0, sp, rowId, R);
        shot = FrameShot(*MI, R, O, sp);
      }
      const std::string pageTitle = SheetPageTitle(overview, Detached, kind.objectPlan, K, shot.N);
      const TSheetPicture shown =
          SaveSheetPicture(*this, shot, sp, pageTitle.empty() ? "лист " + shot.N : pageTitle, picture);

      std::unique_ptr<TXmlReport> part = LoadSheetPart(*this, kind, First);
      const TKindFields fields{Kind, K, First, IsRose, RepType, Target, TypeZone, SDate, tabTitle};
      FillSheet(*this, *part, kind, fields, C, {title, Target, SSign, SDate}, {pageTitle, picture, shown}, UslType);
      AppendPart(*part, pdf.get());
      part.reset();

      if (First && UslType == umSeparateSheet && !kind.legendPart.empty())
        AppendLegendSheet(*this, kind, fields, title, pdf.get(), UslType);
      if (UslType == umFirstSheet) UslType = umSeparateSheet;

      rowId = NextFrame(*MI, overview, rowId);
      First = false;
      S = 0;
      if (Kind == 8) Kind = 81;
    }

    if (pdf && !sp.PDFTable.empty()) CreatePDF(*pdf, sp.PDFTable);
  });
}

}  // namespace zemdesk::reports
