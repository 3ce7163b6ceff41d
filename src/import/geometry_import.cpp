#include "import/geometry_import.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "_common/code_page_text.h"
#include "_common/register_ordinate.h"
#include "_common/text_routines.h"
#include "import/document_kind.h"
#include "import/file_number.h"
#include "import/layer_writer.h"
#include "import/ring_check.h"
#include "import/register_names.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"

namespace zemdesk::import {
namespace {

constexpr const char* kScratchTable = "tmp_mif";
constexpr const char* kPointQuery = "q_tmp";
constexpr const char* kPointSymbol = "Symbol(41,0,6,\"MapInfo Cartographic\",0,0)";

double CoordinateValue(const std::string& value) {
  double number = 0;
  if (!TryFileNumber(value, number)) {
    throw TImportError(text::Format("\"%s\" не является числом.", {value}));
  }
  return number;
}

// Numbers of the point table: up to 15 significant digits, not rounded to the MIF's two decimals.
std::string PointNumber(double value) { return text::FloatToGeneral(value, 15); }

}  // namespace

TGeometryImport::TGeometryImport(TMapInfo& MI, std::string TempDir, int DocumentCode)
    : MI(MI), TempDir(std::move(TempDir)), DocumentCode(DocumentCode) {}

std::string TGeometryImport::ScratchPath(std::string_view name) const { return TempDir + std::string(name); }

uint8_t TGeometryImport::KindOf(const xml::TXmlNodeList& ordinates) const {
  const int n = ordinates.Length();
  if (n == 0) return ekEmpty;
  if (n == 1) return ekPoint;
  // Read as regfeed reads them, so that both loading paths make the same ring of one file.
  const xml::TXmlNode first = ordinates.Item(0);
  const xml::TXmlNode last = ordinates.Item(n - 1);
  const bool closed = RingCloses(
      n, CoordinateValue(OrdinateX(first, DocumentCode)), CoordinateValue(OrdinateY(first, DocumentCode)),
      CoordinateValue(OrdinateX(last, DocumentCode)), CoordinateValue(OrdinateY(last, DocumentCode)));
  return closed ? ekRegion : ekPolyline;
}

// Elements without ordinates are left out: the GIS cannot import an object of no points, and the
// other elements of the object must still come in.
TPoligons TGeometryImport::ReadPoligons(const xml::TXmlNode& Node, bool SingleElement) const {
  const std::string path = SingleElement ? "." : SpatialElementsPath(DocumentCode);
  TPoligons poligons;
  if (path.empty()) return poligons;
  const xml::TXmlNodeList elements = Node.SelectNodes(path);
  for (int i = 0; i < elements.Length(); ++i) {
    TPoligon poligon;
    poligon.Ordinates = OrdinatesOf(elements.Item(i), DocumentCode);
    poligon.ElementKind = KindOf(poligon.Ordinates);
    if (poligon.ElementKind != ekEmpty) poligons.push_back(std::move(poligon));
  }
  return poligons;
}

// What one call works with beside the geometry.
struct TGeometryImport::TCall {
  std::string_view SymbolStyle, PenStyle, BrushStyle, PointTable;
  int32_t& PointCounter;
  double& PointMt;
  int PointNumbering;
  bool SwapXY;
  std::string P;             // the point under test
  TPointColumns columns;     // of PointTable
  std::string lastNumber{};  // given last in this call, through numbering
};

uint8_t TGeometryImport::ImportGeometry(const xml::TXmlNode& Node, std::string_view CoordSys, TStrList& ObjectVars,
                                        std::string_view SymbolStyle, std::string_view PenStyle,
                                        std::string_view BrushStyle, std::string_view PointTable,
                                        int32_t& PointCounter, double& PointMt, int PointNumbering,
                                        bool SingleElement, bool SwapXY) {
  if (!Node) return grNothing;
  // Each object starts afresh: what failed in the one before must not cost this one its geometry.
  MI.ErrorState(false, "");
  ringFault_.clear();
  TCall call{SymbolStyle, PenStyle, BrushStyle, PointTable, PointCounter, PointMt, PointNumbering, SwapXY,
             MI.Dim("Object"), {}};
  ObjectVars.clear();
  uint8_t result = grFailed;
  try {
    const TPoligons poligons = ReadPoligons(Node, SingleElement);
    if (poligons.empty()) {
      MI.UnDim(call.P);
      return grNothing;
    }
    ringFault_ = RingFaults(poligons);
    if (!PointTable.empty()) call.columns = PointColumnsOf(PointTable);
    const std::string mifFile = ScratchPath("tmp.mif");
    const std::string tabFile = ScratchPath(std::string(kScratchTable) + ".tab");
    WriteInterchange(poligons, CoordSys, call);
    MI.ImportMIF(mifFile, tabFile, true);
    ObjectVars = FetchObjects(tabFile);
    MI.DropTable(kScratchTable);
    result = MI.IsSuccess ? grImported : grFailed;
  } catch (const std::exception&) {
    result = grFailed;
  }
  if (result == grFailed) {
    // The caller reports the failure and gets no objects: release what was declared for it.
    MI.ErrorState(false, "");
    for (const std::string& var : ObjectVars) MI.UnDim(var);
    ObjectVars.clear();
  }
  RemoveScratch();
  MI.UnDim(call.P);
  return result;
}

std::string TGeometryImport::RingFaults(const TPoligons& poligons) const {
  std::string faults;
  for (const TPoligon& poligon : poligons) {
    if (poligon.ElementKind == ekPoint) continue;
    std::vector<TRingPoint> points;
    for (int k = 0; k < poligon.Ordinates.Length(); ++k) {
      const xml::TXmlNode ordinate = poligon.Ordinates.Item(k);
      points.push_back({CoordinateValue(OrdinateX(ordinate, DocumentCode)), CoordinateValue(OrdinateY(ordinate, DocumentCode))});
    }
    const std::string fault = import::RingFault(points, poligon.ElementKind == ekRegion);
    if (!fault.empty() && faults.find(fault) == std::string::npos) faults += (faults.empty() ? "" : ", ") + fault;
  }
  return faults;
}

TGeometryImport::TPointColumns TGeometryImport::PointColumnsOf(std::string_view table) {
  auto spelled = [&](std::string_view name, std::string_view second = {}) {
    int32_t column = MI.FindColumn(table, name, false);
    if (column == 0 && !second.empty()) column = MI.FindColumn(table, second, false);
    return column == 0 ? std::string() : MI.ColumnInfo(table, column, 1).AsString;
  };
  return {spelled("Номер", "Номер_точки"), spelled("Статус", "Статус_точки"), spelled("Привязка"),
          spelled("Закрепление"), spelled("Mt"), spelled("X"), spelled("Y")};
}

// One object of all elements when they are all lines or all rings; otherwise, or when the first
// is a point, one object per element.
void TGeometryImport::WriteInterchange(const TPoligons& poligons, std::string_view CoordSys, TCall& call) {
  const size_t n = poligons.size();
  bool separate = poligons[0].ElementKind == ekPoint;
  for (const TPoligon& p : poligons) separate = separate || p.ElementKind != poligons[0].ElementKind;
  const int parts = separate ? 1 : static_cast<int>(n);

  TMifText mif;
  TMifText mid;
  for (const char* line : {"Version 300", "Charset \"WindowsCyrillic\"", "Delimiter \",\""}) mif.Line(line);
  mif.Line(CoordSys);
  for (const char* line : {"Columns 1", "ID Integer", "Data"}) mif.Line(line);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t kind = poligons[i].ElementKind;
    if (separate || i == 0) {
      if (kind == ekPolyline) mif.Line(text::Format("Pline Multiple %d", {parts}));
      if (kind == ekRegion) mif.Line(text::Format("Region %d", {parts}));
      mid.Line("0");
    }
    if (kind != ekPoint) mif.Line(text::Format("%d", {poligons[i].Ordinates.Length()}));
    WriteOrdinates(mif, poligons[i], call);
    if (separate || i == n - 1) {
      if (kind == ekPoint) mif.Line(call.SymbolStyle);
      if (kind == ekPolyline) mif.Line(call.PenStyle);
      // Pen and brush on lines of their own: every MIF reader takes them so.
      if (kind == ekRegion) {
        mif.Line(call.PenStyle);
        mif.Line(call.BrushStyle);
      }
    }
  }
  fs::WriteFileBytes(ScratchPath("tmp.mid"), text::Utf8ToAnsi(mid.Text()));
  fs::WriteFileBytes(ScratchPath("tmp.mif"), text::Utf8ToAnsi(mif.Text()));
}

void TGeometryImport::WriteOrdinates(TMifText& mif, const TPoligon& poligon, TCall& call) {
  for (int k = 0; k < poligon.Ordinates.Length(); ++k) {
    const xml::TXmlNode ordinate = poligon.Ordinates.Item(k);
    double x = CoordinateValue(OrdinateX(ordinate, DocumentCode));
    double y = CoordinateValue(OrdinateY(ordinate, DocumentCode));
    if (call.SwapXY) std::swap(x, y);
    // The GIS's MIF reader wants a point's coordinates on its object line.
    const std::string coordinates = text::Format("%.2f %.2f", {x, y});
    mif.Line(poligon.ElementKind == ekPoint ? "Point " + coordinates : coordinates);
    if (!call.PointTable.empty()) AddPoint(ordinate, x, y, call);
  }
}

TStrList TGeometryImport::FetchObjects(const std::string& tabFile) {
  // A GIS that leaves the imported table closed gets it opened under the same name.
  if (MI.IsSuccess && !MI.FindTable(kScratchTable)) MI.OpenTable(tabFile, {otHide}, "");
  TStrList vars;
  vars.reserve(static_cast<size_t>(std::max(0, MI.TableInfo(kScratchTable, 8).AsInteger)));
  MI.Fetch(kScratchTable, fdFirst);
  while (MI.IsSuccess && !MI.EOT(kScratchTable)) {
    const std::string V = MI.Dim("Object");
    if (V.empty()) break;
    vars.push_back(V);
    MI.Exec("%s = %s.obj", {V, kScratchTable});
    MI.Fetch(kScratchTable, fdNext);
  }
  return vars;
}

void TGeometryImport::AddPoint(const xml::TXmlNode& ordinate, double x, double y, TCall& call) {
  MI.CreatePoint(iiVariable, call.P, x, y, kPointSymbol);
  std::string N;
  if (call.PointNumbering == pnPointNumber) N = OrdinateValue(ordinate, TOrdinateValue::ovPointNumber, DocumentCode);
  if (call.PointNumbering == pnGeopointNumber) N = OrdinateValue(ordinate, TOrdinateValue::ovGeopointNumber, DocumentCode);
  if (call.PointNumbering == pnThrough) N = call.lastNumber;
  const std::string meanError = OrdinateValue(ordinate, TOrdinateValue::ovMeanError, DocumentCode);
  call.PointMt = meanError.empty() ? 0 : CoordinateValue(meanError);
  std::string F = OrdinateValue(ordinate, TOrdinateValue::ovFixing, DocumentCode);

  MI.Exec("Select * From %s Where obj intersects %s Into %s NoSelect", {call.PointTable, call.P, kPointQuery});
  bool add = MI.TableInfo(kPointQuery, 8).AsInteger == 0;
  if (!add && call.PointNumbering == pnThrough && !call.columns.number.empty()) {
    // The number is read from the column the table has, "Номер" or "Номер_точки".
    MI.Fetch(kPointQuery, fdFirst);
    add = MI.Eval("%s.%s", {kPointQuery, call.columns.number}).AsString != N;
  }
  if (add) {
    if (call.PointNumbering == pnThrough) {
      ++call.PointCounter;
      N = text::Format("%d", {call.PointCounter});
      call.lastNumber = N;
    }
    TTextList names;
    TTextList values;
    auto put = [&](const std::string& column, std::string value) {
      if (column.empty()) return;
      names.push_back(column);
      values.push_back(std::move(value));
    };
    const std::string object = "точка " + N + " " + objectWords_;
    auto putText = [&](const std::string& column, std::string value) {
      if (column.empty()) return;
      FitLayerText(MI, call.PointTable, column, value, changed_, object);
      put(column, QuoteMI(value));
    };
    putText(call.columns.number, N);
    putText(call.columns.status, "учтен");
    putText(call.columns.binding, "опред");
    putText(call.columns.fixing, F);
    put(call.columns.mt, PointNumber(call.PointMt));
    put(call.columns.x, PointNumber(x));
    put(call.columns.y, PointNumber(y));
    put("Obj", call.P);
    MI.Insert(call.PointTable, names, values);
  }
  MI.CloseTable(kPointQuery, ctRollback);
}

void TGeometryImport::RemoveScratch() {
  std::error_code ec;
  std::filesystem::remove(fs::NativePath(ScratchPath("tmp.mif")), ec);
  std::filesystem::remove(fs::NativePath(ScratchPath("tmp.mid")), ec);
  if (!MI.IsConnect) return;
  // After a failure the scratch table may still be open; it goes whatever the error state, so
  // that the next call does not find the old objects under its name.
  const bool success = MI.IsSuccess;
  const std::string error = MI.ErrorStr;
  MI.ErrorState(false, "");
  if (MI.FindTable(kScratchTable)) MI.DropTable(kScratchTable);
  if (!success) MI.ErrorState(true, error);
}

}  // namespace zemdesk::import
