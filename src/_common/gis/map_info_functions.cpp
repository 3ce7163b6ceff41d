// The function methods of TMapInfo: one MapBasic function evaluated through Eval each.
#include <variant>

#include "_common/gis/map_info.h"
#include "_common/gis/statement_text.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

// A column given by number n is addressed as "Coln"; a name stands as it is.
std::string ColumnDesignator(const TMIVariant& col) {
  // The type held decides, not the look of the text: the integer 3 becomes "Col3", while the
  // string "3" gets no prefix.
  if (std::holds_alternative<std::string>(col.Value())) return mi_text::VariantText(col);
  return "Col" + mi_text::VariantText(col);
}

}  // namespace

// An empty result reads as 0 here, so after a failure only the error state tells that 0 from an
// answer.
int32_t TMapInfo::RowID(std::string_view Table) { return Eval("%s.RowID", {Table}).AsInteger; }

// Obj goes in bare, as an expression for the GIS to evaluate, while the unit name becomes a quoted
// literal through StrToMI. The cast narrows the result where TMIFloat is long double.
double TMapInfo::Area(std::string_view Obj, std::string_view units) {
  return static_cast<double>(Eval("Area(%s, \"%s\")", {Obj, StrToMI(units)}).AsFloat);
}

double TMapInfo::CartesianDistance(double X1, double Y1, double X2, double Y2, std::string_view units) {
  return static_cast<double>(
      Eval("CartesianDistance(" ZD_MI_NUM ", " ZD_MI_NUM ", " ZD_MI_NUM ", " ZD_MI_NUM ", \"%s\")",
           {X1, Y1, X2, Y2, StrToMI(units)})
          .AsFloat);
}

// Unlike in Area, units is inserted without quotes or StrToMI, so the caller passes a complete
// MapBasic expression, with its own quotes if it is a literal. ObjectLen follows the same rule.
double TMapInfo::CartesianObjectLen(std::string_view Expr, std::string_view units) {
  return static_cast<double>(Eval("CartesianObjectLen(%s,%s)", {Expr, units}).AsFloat);
}

// MapBasic answers in its current coordinate system, so SetCoordSys has to come before this,
// CentroidY and the ObjectNode readers when a particular system is wanted.
double TMapInfo::CentroidX(std::string_view Obj) {
  return static_cast<double>(Eval("CentroidX(%s)", {Obj}).AsFloat);
}

double TMapInfo::CentroidY(std::string_view Obj) {
  return static_cast<double>(Eval("CentroidY(%s)", {Obj}).AsFloat);
}

// FindColumn passes its loop counter as Col: for column 2 of table Roads with Cmd 1 the text is
// "ColumnInfo(Roads,Col2,1)".
TEvalResult TMapInfo::ColumnInfo(const TMIVariant& TName, const TMIVariant& Col, int32_t Cmd) {
  return Eval("ColumnInfo(%s,%s,%d)", {mi_text::VariantText(TName), ColumnDesignator(Col), Cmd});
}

TEvalResult TMapInfo::CommandInfo(int32_t Cmd) { return Eval("CommandInfo(%d)", {Cmd}); }

std::string TMapInfo::CurrentBrush() { return Eval("CurrentBrush()").AsString; }
std::string TMapInfo::CurrentFont() { return Eval("CurrentFont()").AsString; }
std::string TMapInfo::CurrentPen() { return Eval("CurrentPen()").AsString; }
std::string TMapInfo::CurrentSymbol() { return Eval("CurrentSymbol()").AsString; }

bool TMapInfo::EOT(std::string_view Name) {
  // True whenever the GIS cannot answer, so that every fetch loop of the callers ends.
  if (!Ready()) return true;
  // The order matters: Eval runs first and may set the error state, and IsSuccess is read after
  // it. A failure in this very call gives AsBoolean false, which alone would keep a fetch loop
  // running.
  return Eval("EOT(%s)", {Name}).AsBoolean || !IsSuccess;
}

int32_t TMapInfo::FrontWindow() { return Eval("FrontWindow()").AsInteger; }

std::string TMapInfo::GetMetadata(std::string_view TName, std::string_view Key) {
  return Eval("GetMetadata$(%s,\"%s\")", {TName, StrToMI(Key)}).AsString;
}

TEvalResult TMapInfo::LayerInfo(const TMIVariant& WinID, const TMIVariant& LayID, int32_t Cmd) {
  return Eval("LayerInfo(%s,%s,%d)", {mi_text::VariantText(WinID), mi_text::VariantText(LayID), Cmd});
}

TEvalResult TMapInfo::MapperInfo(const TMIVariant& WinID, int32_t Cmd) {
  return Eval("MapperInfo(%s,%d)", {mi_text::VariantText(WinID), Cmd});
}

// These counts are the inclusive upper bounds of the searches, which number from 1. A failed count
// is 0, so such a loop never starts.
int32_t TMapInfo::NumCols(std::string_view TName) { return Eval("NumCols(%s)", {TName}).AsInteger; }
int32_t TMapInfo::NumTables() { return Eval("NumTables()").AsInteger; }
int32_t TMapInfo::NumWindows() { return Eval("NumWindows()").AsInteger; }

TEvalResult TMapInfo::ObjectGeography(std::string_view Obj, int32_t Cmd) {
  return Eval("ObjectGeography(%s,%d)", {Obj, Cmd});
}

TEvalResult TMapInfo::ObjectInfo(std::string_view Obj, int32_t Cmd) { return Eval("ObjectInfo(%s,%d)", {Obj, Cmd}); }

double TMapInfo::ObjectLen(std::string_view Expr, std::string_view units) {
  return static_cast<double>(Eval("ObjectLen(%s,%s)", {Expr, units}).AsFloat);
}

double TMapInfo::ObjectNodeX(std::string_view Obj, int32_t PolNum, int32_t NodeNum) {
  return static_cast<double>(Eval("ObjectNodeX(%s,%d,%d)", {Obj, PolNum, NodeNum}).AsFloat);
}

double TMapInfo::ObjectNodeY(std::string_view Obj, int32_t PolNum, int32_t NodeNum) {
  return static_cast<double>(Eval("ObjectNodeY(%s,%d,%d)", {Obj, PolNum, NodeNum}).AsFloat);
}

std::string TMapInfo::ProgramDirectory() { return Eval("ProgramDirectory$()").AsString; }

TEvalResult TMapInfo::SelectionInfo(int32_t Cmd) { return Eval("SelectionInfo(%d)", {Cmd}); }

TEvalResult TMapInfo::StyleAttr(const TMIVariant& Style, int32_t Cmd) {
  return Eval("StyleAttr(%s,%d)", {mi_text::VariantText(Style), Cmd});
}

// The whole result is returned because the fitting field depends on Cmd: ChooseProjection takes a
// window handle from AsString, as AsInteger holds only 32 bits.
TEvalResult TMapInfo::SystemInfo(int32_t Cmd) { return Eval("SystemInfo(%d)", {Cmd}); }

// TName may be a table's name or its position: FindTable walks positions 1 to NumTables, while
// SetNewProjection asks by name.
TEvalResult TMapInfo::TableInfo(const TMIVariant& TName, int32_t Cmd) {
  return Eval("TableInfo(%s,%d)", {mi_text::VariantText(TName), Cmd});
}

std::string TMapInfo::UnitName(std::string_view unt) { return Eval("UnitName$(\"%s\")", {StrToMI(unt)}).AsString; }

// WinID is a position from 1 to NumWindows, not an identifier. FindWindow uses this to turn the
// position it matched into the identifier it returns.
int32_t TMapInfo::WindowID(int32_t WinID) { return Eval("WindowID(%d)", {WinID}).AsInteger; }

TEvalResult TMapInfo::WindowInfo(const TMIVariant& WinID, int32_t Cmd) {
  return Eval("WindowInfo(%s,%d)", {mi_text::VariantText(WinID), Cmd});
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
