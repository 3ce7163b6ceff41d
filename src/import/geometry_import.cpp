#include "import/geometry_import.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "_common/text_routines.h"
#include "import/document_kind.h"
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
  if (!text::TryStrToFloat(value, number)) {
    throw TImportError(text::Format("\"%s\" не является числом.", {value}));
  }
  return number;
}

// Numbers of the point table: up to 15 significant digits, not rounded to the MIF's two decimals.
std::string PointNumber(double value) { return text::FloatToGeneral(value, 15); }

// The MIF text so far, with every line ended by CR LF as the GIS's reader expects.
class TMifText {
 public:
  void Line(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

// The point table's columns as the table spells them; empty where it has none.
struct TGeometryImport::TPointColumns {
  std::string number, status, binding, fixing, mt, x, y;
};

TGeometryImport::TGeometryImport(TMapInfo& MI, std::string TempDir, int DocumentCode)
    : MI(MI), TempDir(std::move(TempDir)), DocumentCode(DocumentCode) {}

std::string TGeometryImport::ScratchPath(std::string_view name) const { return TempDir + std::string(name); }

uint8_t TGeometryImport::KindOf(const xml::TXmlNodeList& ordinates) const {
  const int n = ordinates.Length();
  if (n == 0) return ekEmpty;
  if (n == 1) return ekPoint;
  // Texts, not numbers: "10.5" and "10.50" are different ends, so such a ring stays a line.
  const xml::TXmlNode first = ordinates.Item(0);
  const xml::TXmlNode last = ordinates.Item(n - 1);
  const bool closed = OrdinateX(first, DocumentCode) == OrdinateX(last, DocumentCode) &&
                      OrdinateY(first, DocumentCode) == OrdinateY(last, DocumentCode);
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

uint8_t TGeometryImport::ImportGeometry(const xml::TXmlNode& Node, std::string_view CoordSys, TStrList& ObjectVars,
                                        std::string_view SymbolStyle, std::string_view PenStyle,
                                        std::string_view BrushStyle, std::string_view PointTable,
                                        int32_t& PointCounter, double& PointMt, int PointNumbering,
                                        bool SingleElement, bool SwapXY) {
  if (!Node) return grNothing;
  const std::string P = MI.Dim("Object");
  MI.ErrorState(false, "");
  ObjectVars.clear();
  uint8_t result = grFailed;
  try {
    const TPoligons poligons = ReadPoligons(Node, SingleElement);
    if (poligons.empty()) {
      MI.UnDim(P);
      return grNothing;
    }
    const size_t n = poligons.size();
    bool separate = poligons[0].ElementKind == ekPoint;
    for (const TPoligon& p : poligons) separate = separate || p.ElementKind != poligons[0].ElementKind;

    TPointColumns columns;
    if (!PointTable.empty()) {
      auto spelled = [&](std::string_view name, std::string_view second = {}) {
        int32_t column = MI.FindColumn(PointTable, name, false);
        if (column == 0 && !second.empty()) column = MI.FindColumn(PointTable, second, false);
        return column == 0 ? std::string() : MI.ColumnInfo(PointTable, column, 1).AsString;
      };
      columns = {spelled("Номер", "Номер_точки"), spelled("Статус", "Статус_точки"), spelled("Привязка"),
                 spelled("Закрепление"), spelled("Mt"), spelled("X"), spelled("Y")};
    }

    TMifText mif;
    TMifText mid;
    mif.Line("Version 300");
    mif.Line("Charset \"WindowsCyrillic\"");
    mif.Line("Delimiter \",\"");
    mif.Line(CoordSys);
    mif.Line("Columns 1");
    mif.Line("ID Integer");
    mif.Line("Data");
    std::string lastNumber;
    for (size_t i = 0; i < n; ++i) {
      const TPoligon& poligon = poligons[i];
      const uint8_t kind = poligon.ElementKind;
      const int parts = separate ? 1 : static_cast<int>(n);
      const bool opens = separate || i == 0;
      if (opens) {
        if (kind == ekPolyline) mif.Line(text::Format("Pline Multiple %d", {parts}));
        if (kind == ekRegion) mif.Line(text::Format("Region %d", {parts}));
        mid.Line("0");
      }
      if (kind != ekPoint) mif.Line(text::Format("%d", {poligon.Ordinates.Length()}));
      for (int k = 0; k < poligon.Ordinates.Length(); ++k) {
        const xml::TXmlNode ordinate = poligon.Ordinates.Item(k);
        double x = CoordinateValue(OrdinateX(ordinate, DocumentCode));
        double y = CoordinateValue(OrdinateY(ordinate, DocumentCode));
        if (SwapXY) std::swap(x, y);
        // The GIS's MIF reader wants a point's coordinates on its object line.
        const std::string coordinates = text::Format("%.2f %.2f", {x, y});
        mif.Line(kind == ekPoint ? "Point " + coordinates : coordinates);
        if (!PointTable.empty()) {
          AddPoint(ordinate, x, y, P, PointTable, columns, PointCounter, PointMt, PointNumbering, lastNumber);
        }
      }
      if (separate || i == n - 1) {
        if (kind == ekPoint) mif.Line(SymbolStyle);
        if (kind == ekPolyline) mif.Line(PenStyle);
        // Pen and brush on lines of their own: every MIF reader takes them so.
        if (kind == ekRegion) {
          mif.Line(PenStyle);
          mif.Line(BrushStyle);
        }
      }
    }
    const std::string mifFile = ScratchPath("tmp.mif");
    const std::string tabFile = ScratchPath(std::string(kScratchTable) + ".tab");
    fs::WriteFileBytes(ScratchPath("tmp.mid"), text::Utf8ToAnsi(mid.Text()));
    fs::WriteFileBytes(mifFile, text::Utf8ToAnsi(mif.Text()));
    MI.ImportMIF(mifFile, tabFile, true);
    ObjectVars = FetchObjects(tabFile);
    MI.DropTable(kScratchTable);
    result = MI.IsSuccess ? grImported : grFailed;
  } catch (const std::exception&) {
    result = grFailed;
  }
  if (result == grFailed) {
    // The caller reports the failure and gets no objects: release what was declared for it.
    for (const std::string& var : ObjectVars) MI.UnDim(var);
    ObjectVars.clear();
  }
  RemoveScratch();
  MI.UnDim(P);
  return result;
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

void TGeometryImport::AddPoint(const xml::TXmlNode& ordinate, double x, double y, const std::string& P,
                               std::string_view PointTable, const TPointColumns& columns, int32_t& PointCounter,
                               double& PointMt, int PointNumbering, std::string& lastNumber) {
  MI.CreatePoint(iiVariable, P, x, y, kPointSymbol);
  std::string N;
  if (PointNumbering == pnPointNumber) N = OrdinateValue(ordinate, TOrdinateValue::ovPointNumber, DocumentCode);
  if (PointNumbering == pnGeopointNumber) N = OrdinateValue(ordinate, TOrdinateValue::ovGeopointNumber, DocumentCode);
  if (PointNumbering == pnThrough) N = lastNumber;
  const std::string meanError = OrdinateValue(ordinate, TOrdinateValue::ovMeanError, DocumentCode);
  PointMt = meanError.empty() ? 0 : CoordinateValue(meanError);
  const std::string F = OrdinateValue(ordinate, TOrdinateValue::ovFixing, DocumentCode);

  MI.Exec("Select * From %s Where obj intersects %s Into %s NoSelect", {PointTable, P, kPointQuery});
  bool add = MI.TableInfo(kPointQuery, 8).AsInteger == 0;
  if (!add && PointNumbering == pnThrough && !columns.number.empty()) {
    // The number is read from the column the table has, "Номер" or "Номер_точки".
    MI.Fetch(kPointQuery, fdFirst);
    add = MI.Eval("%s.%s", {kPointQuery, columns.number}).AsString != N;
  }
  if (add) {
    if (PointNumbering == pnThrough) {
      ++PointCounter;
      N = text::Format("%d", {PointCounter});
      lastNumber = N;
    }
    TTextList names;
    TTextList values;
    auto put = [&](const std::string& column, std::string value) {
      if (column.empty()) return;
      names.push_back(column);
      values.push_back(std::move(value));
    };
    put(columns.number, QuoteMI(N));
    put(columns.status, "\"учтен\"");
    put(columns.binding, "\"опред\"");
    put(columns.fixing, QuoteMI(F));
    put(columns.mt, PointNumber(PointMt));
    put(columns.x, PointNumber(x));
    put(columns.y, PointNumber(y));
    put("Obj", P);
    MI.Insert(PointTable, names, values);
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
