#include "import/parcel_writer.h"

#include <optional>
#include <string>

#include "_common/gis_query_table.h"
#include "_common/register_land_use.h"
#include "_common/text_routines.h"
#include "import/document_kind.h"
#include "import/import_address.h"
#include "import/object_rows.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"

namespace zemdesk::import {
namespace {

constexpr std::string_view kSymbolStyle = "Symbol(41,0,4,\"MapInfo Cartographic\",0,0)";
constexpr std::string_view kPenStyle = "Pen(20,2,0)";
constexpr std::string_view kBrushStyle = "Brush(1,0,16777215)";

bool IsOneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

bool IsExtractParcelCode(int code) { return IsOneOf(code, {401, 501, 601}); }
bool IsUnderscoreCode(int code) { return IsOneOf(code, {1, 101}); }
bool IsCamelCaseCode(int code) { return IsOneOf(code, {2, 102, 201, 202}); }
bool IsExtractCode(int code) { return IsOneOf(code, {401, 501, 601, 701}); }

std::string Local(std::string_view name) { return text::Format("*[local-name()=\"%s\"]", {name}); }
std::string Local(std::string_view name, std::string_view child) { return Local(name) + "/" + Local(child); }

// A contour is a "Contour" element; anything else is the parcel or part standing for itself.
bool IsContour(const xml::TXmlNode& node) {
  const std::string name = node.LocalName();
  return name == "Contour" || name == "contour";
}

// The contours of a parcel or part: the contour elements of the code, or the element itself when
// an older file has none.
xml::TXmlNodeList ContoursOf(const xml::TXmlNode& element, const std::string& extractPath, int code) {
  if (IsExtractParcelCode(code)) return element.SelectNodes(extractPath);
  if (code == 1101) return element.SelectNodes(".//zu_contours_location/contours/contour");
  xml::TXmlNodeList contours = element.SelectNodes(Local("Contours", "Contour"));
  if (contours.Length() == 0) contours = element.SelectNodes(".");
  return contours;
}

// The number a contour carries in its file; empty when it carries none.
std::string ContourRecord(const xml::TXmlNode& contour, int code) {
  if (IsUnderscoreCode(code)) return NodeText(contour, "@Number_Record");
  if (IsCamelCaseCode(code)) return NodeText(contour, "@NumberRecord");
  if (code == 301) return NodeText(contour, "@Definition");
  if (IsExtractCode(code)) return NodeText(contour, "number_pp");
  return {};
}

// "ЗУ1(2)" gives "2": a scheme names its contours after the parcel with the number in brackets.
std::string BracketedNumber(const std::string& definition) {
  const size_t open = definition.find('(');
  if (open == std::string::npos) return {};
  const size_t close = definition.find(')');
  if (close == std::string::npos || close < open) return {};
  return definition.substr(open + 1, close - open - 1);
}

std::string OrOne(std::string number) { return number.empty() ? "1" : number; }

// The number of a contour of a parcel or part outside a unified holding.
std::string OwnContourNumber(const xml::TXmlNode& contour, int code, bool bracketRule) {
  if (!IsContour(contour)) return "1";
  std::string number = ContourRecord(contour, code);
  if (bracketRule && code == 301) number = BracketedNumber(number);
  return OrOne(number);
}

// Quarter and number of the unified holding a parcel belongs to; both empty outside one.
struct THolding {
  std::string quarter, number;
  bool Found() const { return !(quarter + number).empty(); }
};

THolding HoldingOf(const xml::TXmlNode& E, int code, const std::string& Q, const std::string& L) {
  std::string path;
  if (IsUnderscoreCode(code)) {
    path = "Unified_Land_Unit/Preceding_Land_Unit";
  } else if (code == 2) {
    path = ".//" + Local("Parcel", "CompositionEZ") + "/../@*[local-name()=\"CadastralNumber\"]";
  } else if (code == 102) {
    path = Local("ParentCadastralNumbers", "CadastralNumber");
  } else if (code == 401 || code == 601) {
    path = ".//common_land_cad_number/cad_number";
  } else if (code == 501) {
    if (NodeText(E, ".//subtype/code") == "02") return {Q, L};
    return {};
  } else {
    return {};
  }
  const xml::TXmlNode node = FirstNode(E, path);
  if (!node) return {};
  return {CadNumberQuarter(node.Text()), CadNumberTail(node.Text())};
}

std::string ParcelContourNumber(const xml::TXmlNode& contour, int code, const THolding& holding) {
  if (!holding.Found()) return OwnContourNumber(contour, code, true);
  if (code == 501) return IsContour(contour) ? OrOne(NodeText(contour, "cad_number")) : "1";
  return holding.quarter + ":" + holding.number;
}

std::string InaccuracyName(int code) {
  if (IsUnderscoreCode(code)) return "Innccuracy";
  if (IsCamelCaseCode(code)) return "Inaccuracy";
  if (IsExtractCode(code)) return "inaccuracy";
  return {};
}

// Area and its inaccuracy; the inaccuracy only beside an area that was written. The parcel's
// declared area goes on the row of its first contour alone, as regfeed stores it: the register's
// contours carry no area of their own (an older file's contour may), and the parcel's area on every
// contour would count it once per contour.
void AddArea(TLayerRow& row, const xml::TXmlNode& E, const xml::TXmlNode& C, int j, int code) {
  xml::TXmlNode area;
  if (IsExtractParcelCode(code)) {
    if (j == 0) area = FirstNode(E, "params/area/value");
  } else {
    area = FirstNode(C, Local("Area", "Area"));
    if (!area && j == 0) area = FirstNode(E, Local("Area", "Area"));
  }
  const std::optional<std::string> value = NumberLiteral(area);
  if (!value || !row.Add("Площадь", "Площадь_декл", *value)) return;
  const std::string inaccuracy = InaccuracyName(code);
  if (inaccuracy.empty()) return;
  if (const auto plusMinus = NumberLiteral(FirstNode(area.ParentNode(), Local(inaccuracy)))) {
    row.Add("Погрешность", *plusMinus);
  }
}

std::string KladrPath(int code) {
  if (IsUnderscoreCode(code)) return Local("Address", "Code_KLADR");
  if (IsCamelCaseCode(code)) return Local("Address", "KLADR");
  if (IsExtractCode(code)) return "address/address_fias/level_settlement/kladr";
  return {};
}

std::string AddressPath(int code) {
  if (IsUnderscoreCode(code) || IsCamelCaseCode(code)) return Local("Address");
  if (IsExtractCode(code)) return "address";
  return {};
}

// "Код_КЛАДР" and "Местоположение" from the parcel's location element.
void AddLocation(TLayerRow& row, const TImportContext& ctx, const xml::TXmlNode& E) {
  const int code = ctx.DocumentCode;
  const xml::TXmlNode location = FirstNode(E, IsExtractParcelCode(code) ? "address_location" : Local("Location"));
  if (!location) return;
  const std::string kladrPath = KladrPath(code);
  if (!kladrPath.empty()) {
    const xml::TXmlNode kladr = FirstNode(location, kladrPath);
    if (kladr) row.AddText("Код_КЛАДР", kladr.Text());
  }
  if (const std::optional<TPlaceLine> place = ImportParcelPlace(location, code, ctx.conSpr)) {
    row.AddPlace("Местоположение", *place);
  }
}

void AddCategory(TLayerRow& row, const TImportContext& ctx, const xml::TXmlNode& E) {
  const int code = ctx.DocumentCode;
  std::string path;
  if (IsOneOf(code, {1, 101, 301})) {
    path = "Category/@Category";
  } else if (IsOneOf(code, {2, 102})) {
    path = Local("Category");
  } else if (IsExtractParcelCode(code)) {
    path = "params/category/type/code";
  } else {
    return;
  }
  const xml::TXmlNode node = FirstNode(E, path);
  const std::string name =
      node ? LookupByCode(ctx.conSpr, "Категории_земель", "Код", node.Text(), "Наименование") : std::string();
  row.AddText("Категория_земель", "Категория", name);
}

void AddPermittedUse(TLayerRow& row, const TImportContext& ctx, const xml::TXmlNode& E) {
  const bool extract = IsExtractParcelCode(ctx.DocumentCode);
  std::string use =
      NodeText(E, extract ? "params/permitted_use/permitted_use_established/by_document" : "*[local-name()=\"Utilization\"]/@ByDoc");
  if (use.empty()) {
    const xml::TXmlNode kind = FirstNode(
        E, extract ? "params/permitted_use/permitted_use_established/land_use/code" : "*[local-name()=\"Utilization\"]/@Kind");
    if (kind) use = LookupByCode(ctx.conSpr, "Виды_использования", "ID", kind.Text(), "Наименование");
  }
  row.AddText("Вид_использования", use);
}

// "Вид_права": the permitted use in the document's own words, or its code, as regfeed's layer has it.
void AddLandUse(TLayerRow& row, const TImportContext& ctx, const xml::TXmlNode& E) {
  std::string use;
  if (IsExtractParcelCode(ctx.DocumentCode)) {
    use = NodeText(E, "params/permitted_use/permitted_use_established/by_document");
  } else {
    for (const char* attribute : kUtilizationAttributes) {
      use = NodeText(E, Local("Utilization") + "/@" + attribute);
      if (!use.empty()) break;
    }
  }
  if (!use.empty()) row.AddText("Вид_права", use);
}

// The attributes of one contour's row in the parcel table.
void FillParcelRow(TLayerRow& row, const TImportContext& ctx, const TObjectNode& P, const xml::TXmlNode& C, int j,
                   double PointMt, TChangedTexts& cuts) {
  const int code = ctx.DocumentCode;
  const xml::TXmlNode& E = P.Element;
  const std::string N = text::Trim(P.Caption);
  const std::string Q = CadNumberQuarter(N);
  const std::string L = CadNumberTail(N);
  const THolding holding = HoldingOf(E, code, Q, L);
  const std::string state = code == 301 ? "образ" : "учтен";

  row.TellCuts(cuts, N);
  row.AddText("Квартал", Q);
  if (!row.AddText("Номер", "Номер_участка", L)) row.AddText("Обозначение", N);
  row.AddText("Тип", "Тип_участка", holding.Found() ? "ЕЗ" : "ЗУ");
  row.AddText("Статус", "Статус_участка", state);
  row.AddText("Номер_контура", ParcelContourNumber(C, code, holding));
  row.AddText("Тип_контура", state);
  AddArea(row, E, C, j, code);
  row.Add("Mt", text::FloatToGeneral(PointMt));
  AddLocation(row, ctx, E);
  AddCategory(row, ctx, E);
  AddPermittedUse(row, ctx, E);
  AddLandUse(row, ctx, E);
  const xml::TXmlNode cost = FirstNode(E, IsExtractParcelCode(code) ? "cost/value" : Local("CadastralCost") + "/@Value");
  if (cost) row.AddText("Стоимость", cost.Text());
  const std::string created = NodeText(E, "@DateCreated");
  if (text::Utf8Length(created) >= 10) row.AddText("Дата_постановки", DayMonthYear(created));
  row.AddText("Документ", ImportDocumentText(ctx.HeaderNumber, ctx.HeaderDate));
}

// The attributes of one contour's row in the part table.
void FillPartRow(TLayerRow& row, const TImportContext& ctx, const TObjectNode& P, const TObjectNode& S,
                 const xml::TXmlNode& C, TChangedTexts& cuts) {
  const int code = ctx.DocumentCode;
  const xml::TXmlNode& F = S.Element;
  const std::string M = text::Trim(S.Caption);
  const bool entry = F.LocalName() == "EntryParcel";
  // A part's caption follows its parcel's quarter (":57/1"); an entry's is its own full number.
  row.TellCuts(cuts, entry ? M : CadNumberQuarter(text::Trim(P.Caption)) + M);
  row.AddText("Квартал", CadNumberQuarter(entry ? M : text::Trim(P.Caption)));
  row.AddText("Номер", CadNumberTail(M));
  row.AddText("Тип", "ЧУ");
  row.AddText("Статус", "учтен");
  row.AddText("Номер_контура", OwnContourNumber(C, code, false));
  if (const auto area = NumberLiteral(FirstNode(C, Local("Area", "Area")))) row.Add("Площадь", *area);
  if (const auto plusMinus = NumberLiteral(FirstNode(C, Local("Area", "Inaccuracy")))) {
    row.Add("Погрешность", *plusMinus);
  }
  std::string encumbrance = NodeText(C, Local("Encumbrance", "Name"));
  if (encumbrance.empty()) {
    const xml::TXmlNode type = FirstNode(F, Local("Encumbrance", "Type"));
    if (type) encumbrance = LookupByCode(ctx.conSpr, "Виды_обременений", "ID", type.Text(), "Наименование");
  }
  row.AddText("Ограничение", encumbrance);
}

// Only the selected parcels when some are selected and the user says so.
bool OnlySelected(const TObjectNode& ParcelsNode) {
  int selected = 0;
  for (const TObjectNode& P : ParcelsNode.Children) selected += P.Selected ? 1 : 0;
  if (selected == 0) return false;
  const std::string question = text::Format("Выбрано участков - %d. Выполнять импорт выделенных участков?", {selected}) +
                               "\r\n\r\nНажмите ДА для импорта только выбранных участков.\r\n"
                               "Нажмите НЕТ для импорта всех участков.";
  return ui::MessageBox({0, question, "Информация", ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes;
}

// One call's state: the geometry conversion and the counters that run over all parcels and parts.
struct TParcelRun {
  const TImportContext& ctx;
  const std::string& QuarterCaption;
  TGeometryImport geometry;
  std::string PointTable;
  int PointNumbering;
  bool SwapXY;
  int32_t PointCounter = 0;
  double PointMt = 0;
  int position = 0;
  // Parcels and parts of a register extract that give no row: the file draws no contour of them.
  int parcelsWithoutContours = 0;
  int partsWithoutContours = 0;
  TChangedTexts cuts = {};

  void Report(const std::string& status, int at) {
    position = at;
    if (ctx.Progress) ctx.Progress(status, at);
  }

  // Converts one contour; false after a conversion error. A contour that came in, but whose ring
  // is no sound region, is reported with `what` (the object's words) and kept as it came.
  bool Convert(const xml::TXmlNode& C, std::string_view table, TStrList& ObjectVars, const std::string& what) {
    const std::string coordSys = ctx.MI.TableInfo(table, 29).AsString;
    const bool converted = geometry.ImportGeometry(C, coordSys, ObjectVars, kSymbolStyle, kPenStyle, kBrushStyle,
                                                   PointTable, PointCounter, PointMt, PointNumbering, false,
                                                   SwapXY) != grFailed;
    if (converted) ShowRingFault(what, geometry.RingFault());
    return converted;
  }
};

void ImportParcel(TParcelRun& run, const TObjectNode& P, std::string_view T, std::string_view T2) {
  const TImportContext& ctx = run.ctx;
  run.Report(run.QuarterCaption + "\\" + P.Caption, P.AbsoluteIndex);
  TLayerRow row(ctx.MI, std::string(T));
  TStrList ObjectVars;
  const xml::TXmlNodeList contours = ContoursOf(P.Element, "./contours_location/contours/contour", ctx.DocumentCode);
  if (contours.Length() == 0) ++run.parcelsWithoutContours;
  run.geometry.NameObject("участка " + text::Trim(P.Caption));
  for (int j = 0; j < contours.Length(); ++j) {
    const xml::TXmlNode C = contours.Item(j);
    if (!run.Convert(C, T, ObjectVars, "участка " + P.Caption)) {
      ShowWriterError("Ошибка в графическом объекте зумульного участка - " + P.Caption);
    }
    row.Clear();
    FillParcelRow(row, ctx, P, C, j, run.PointMt, run.cuts);
    InsertObjectRows(ctx.MI, T, row.names, row.values, ObjectVars);
  }

  TLayerRow partRow(ctx.MI, std::string(T2));
  for (const TObjectNode& S : P.Children) {
    if (!S.Element) continue;
    run.Report(run.QuarterCaption + "\\" + P.Caption + "\\" + S.Caption, S.AbsoluteIndex);
    const xml::TXmlNodeList elements = ContoursOf(S.Element, "./contours/contour", ctx.DocumentCode);
    if (elements.Length() == 0) ++run.partsWithoutContours;
    run.geometry.NameObject("части участка " + text::Trim(P.Caption) + " - " + text::Trim(S.Caption));
    for (int j = 0; j < elements.Length(); ++j) {
      const xml::TXmlNode C = elements.Item(j);
      if (!run.Convert(C, T2, ObjectVars, "части участка " + P.Caption + " - " + S.Caption)) {
        ShowWriterError("Ошибка в графическом объекте части участка " + P.Caption + " - " + S.Caption);
      }
      partRow.Clear();
      FillPartRow(partRow, ctx, P, S, C, run.cuts);
      InsertObjectRows(ctx.MI, T2, partRow.names, partRow.values, ObjectVars);
    }
  }
}

// A parcel or part of a register extract gives one row per contour, and the register draws none
// for an object whose boundary is not set: the user learns how many were left out, and why.
void ReportObjectsWithoutContours(const TParcelRun& run) {
  std::string message;
  if (run.parcelsWithoutContours > 0) {
    message = text::Format("Участков не импортировано - %d: в файле у них нет контуров границ.",
                           {run.parcelsWithoutContours});
  }
  if (run.partsWithoutContours > 0) {
    if (!message.empty()) message += "\r\n";
    message += text::Format("Частей участков не импортировано - %d: в файле у них нет контуров границ.",
                            {run.partsWithoutContours});
  }
  if (!message.empty()) ui::ShowInformation(message);
}

}  // namespace

std::optional<TPlaceLine> ImportParcelPlace(const xml::TXmlNode& location, int code, const TDbConnection& conSpr) {
  const std::string addressPath = AddressPath(code);
  const xml::TXmlNode address = addressPath.empty() ? xml::TXmlNode() : FirstNode(location, addressPath);
  if (!address) return std::nullopt;
  TRegisterPlace place = ReadImportAddress(address, code);
  place.referenceMark = NodeText(
      location, IsExtractParcelCode(code) ? "rel_position/ref_point_name" : Local("Elaboration", "ReferenceMark"));
  return ComposeRegisterPlace(place, ImportRegionNames(conSpr), kPlaceAddressLimit);
}

void ImportParcels(const TImportContext& ctx, const TImportTree& tree, std::string_view T, std::string_view T2,
                   std::string_view PointTable, int PointNumbering, bool Delete, bool SwapXY) {
  const TObjectNode& ParcelsNode = tree.ParcelsNode;
  ctx.MI.SetCoordSys("Table", T);
  const bool onlySelected = OnlySelected(ParcelsNode);
  if (Delete) {
    for (std::string_view table : {T, T2, PointTable}) {
      if (!table.empty()) ctx.MI.Exec(kDeleteRows, {table});
    }
  }
  TParcelRun run{ctx, tree.QuarterNode.Caption, TGeometryImport(ctx.MI, ctx.TempDir, ctx.DocumentCode), std::string(PointTable), PointNumbering,
                 SwapXY};
  run.geometry.TellChanges(run.cuts);
  for (const TObjectNode& P : ParcelsNode.Children) {
    if (!P.Element || (onlySelected && !P.Selected)) continue;
    ImportParcel(run, P, T, T2);
    if (run.position % 1000 == 0) ctx.MI.Exec("Commit Table %s", {T});
  }
  ReportObjectsWithoutContours(run);
  run.cuts.Report();
}

}  // namespace zemdesk::import
