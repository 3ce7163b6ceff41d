// The composite methods of TMapInfo: searches over the GIS's tables, windows, layers and
// columns, and the few operations that combine several statements. Every search stops as soon
// as the error state is set, since all later answers would be empty and match empty names.
#include <algorithm>
#include <cstdint>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/gis/statement_text.h"
#include "_common/gis/text_measure.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

const char* const kNone = "(нет)";

bool Matches(const std::string& name, const std::string& wanted, bool isPart) {
  return isPart ? name.find(wanted) != std::string::npos : name == wanted;
}

// A value of a callback text as the GIS would give it: a quoted text without its quotes.
std::string CallbackValue(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string out;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    out.push_back(value[i]);
    if (value[i] == '"' && value[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

int32_t TMapInfo::FindLayer(int32_t WinID, std::string_view LName) {
  const int32_t count = MapperInfo(WinID, 9).AsInteger;
  for (int32_t i = 1; i <= count && Searching(); ++i) {
    if (LayerInfo(WinID, i, 1).AsString == LName && Searching()) return i;
  }
  return 0;
}

// FindTable, FindWindow and FindColumn show any failure of their own in the "Ошибка" box and
// find nothing, the way an export's boundary does.
bool TMapInfo::FindTable(std::string_view TName) {
  return GuardExport(false, [&] {
    const int32_t count = NumTables();
    for (int32_t i = 1; i <= count && Searching(); ++i) {
      if (TableInfo(i, 1).AsString == TName && Searching()) return true;
    }
    return false;
  });
}

int32_t TMapInfo::FindWindow(std::string_view WName, bool IsPart) {
  return GuardExport(0, [&] {
    const std::string wanted(WName);
    const int32_t count = NumWindows();
    for (int32_t i = 1; i <= count && Searching(); ++i) {
      if (Matches(WindowInfo(i, 1).AsString, wanted, IsPart) && Searching()) return WindowID(i);
    }
    return 0;
  });
}

int32_t TMapInfo::FindColumn(std::string_view Tab, std::string_view Fld, bool IsPart) {
  return GuardExport(0, [&] {
    const std::string wanted = text::LowerCase(Fld);
    const int32_t count = NumCols(Tab);
    for (int32_t i = 1; i <= count && Searching(); ++i) {
      const std::string name = text::LowerCase(ColumnInfo(Tab, i, 1).AsString);
      if (Matches(name, wanted, IsPart) && Searching()) return i;
    }
    return 0;
  });
}

int32_t TMapInfo::CreateLayersList(TTextList& Lst, std::string_view TabSel, TCrateLayersParamsSet Params,
                                   const TTextList& Filter) {
  Lst.clear();
  if (Params.Contains(lpNone)) Lst.push_back(kNone);
  if (Params.Contains(lpSelection) && SelectionInfo(3).AsInteger > 0) Lst.push_back("Selection");
  int32_t selected = 0;
  const int32_t count = NumTables();
  for (int32_t i = 1; i <= count && Searching(); ++i) {
    const std::string name = TableInfo(i, 1).AsString;
    const int32_t kind = TableInfo(i, 3).AsInteger;
    const bool qualifies = (Params.Contains(lpTable) && kind == 1) || (Params.Contains(lpQuery) && kind == 2) ||
                           (Params.Contains(lpMap) && TableInfo(i, 5).AsBoolean);
    if (!qualifies || !Searching()) continue;
    if (std::find(Filter.begin(), Filter.end(), name) != Filter.end()) continue;
    Lst.push_back(name);
    if (text::SameText(name, TabSel)) selected = static_cast<int32_t>(Lst.size()) - 1;
  }
  return selected;
}

int32_t TMapInfo::CreateFieldsList(TTextList& Lst, std::string_view TabName, bool IsNone, std::string_view FldSel) {
  Lst.clear();
  const std::string wanted = text::LowerCase(FldSel);
  int32_t selected = 0;
  const int32_t count = NumCols(TabName);
  for (int32_t i = 1; i <= count && Searching(); ++i) {
    const std::string name = ColumnInfo(TabName, i, 1).AsString;
    if (!Searching()) break;
    Lst.push_back(name);
    if (!wanted.empty() && text::LowerCase(name).find(wanted) != std::string::npos) selected = i - 1;
  }
  if (IsNone) Lst.push_back(kNone);
  return selected;
}

void TMapInfo::SetNewProjection(std::string_view TName, std::string_view Prj) {
  if (!TableInfo(TName, 5).AsBoolean) {
    CreateMap(TName, Prj);
    return;
  }
  // The table is saved in the new system to a copy, and the copy saved back over its own file:
  // the GIS cannot change the system of an open table in place.
  const std::string tmp = GetTempDir() + "tmp_tab" + ".tab";
  const std::string file = TableInfo(TName, 19).AsString;
  CommitTable(TName, tmp, Prj);
  CloseTable(TName, ctRollback);
  OpenTable(tmp, {}, "");
  CommitTable("tmp_tab", file, "");
  CloseTable("tmp_tab", ctRollback);
  OpenTable(file, {}, "");
}

void TMapInfo::GetTableBoundsByObjects(std::string_view TName, double& MinX, double& MinY, double& MaxX,
                                       double& MaxY) {
  SetCoordSys("Table", TName);
  double* const bounds[] = {&MinX, &MinY, &MaxX, &MaxY};
  for (int32_t code = 1; code <= 4; ++code) {
    if (code <= 2) {
      Exec("Select Min(ObjectGeography(obj, %d)) From %s Into tmp_bounds NoSelect", {code, TName});
    } else {
      Exec("Select Max(ObjectGeography(obj, %d)) From %s Into tmp_bounds NoSelect", {code, TName});
    }
    *bounds[code - 1] = static_cast<double>(Eval("tmp_bounds.Col1").AsFloat);
  }
  CloseTable("tmp_bounds", ctRollback);
}

TEvalResult TMapInfo::CommandInfoFromStr(std::string_view MIStr, int32_t Cmd) {
  TEvalResult r;
  r.AsVariant = std::string();
  constexpr std::string_view prefix = "MI:";
  if (Cmd < 1 || Cmd > 8 || !MIStr.starts_with(prefix)) return r;
  std::string_view rest = MIStr.substr(prefix.size());
  for (int32_t i = 1; i < Cmd; ++i) {
    const size_t comma = rest.find(',');
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  rest = rest.substr(0, rest.find(','));
  // The callback's values are numbers, logical values and texts: they are read here, never
  // handed to the GIS as an expression.
  const std::string value = CallbackValue(text::Trim(rest));
  r.AsVariant = value;
  r.AsString = value;
  r.AsBoolean = value == "T" || value == "t";
  int64_t whole = 0;
  if (mi_text::ReadNumber(value, whole) && whole >= INT32_MIN && whole <= INT32_MAX) {
    r.AsInteger = static_cast<int32_t>(whole);
  }
  r.AsFloat = mi_text::ReadFloat(value);
  return r;
}

void TMapInfo::CreateTextByFont(std::string_view R, std::string_view txt, std::string_view fnt, double oX,
                                double oY, double Sc, TTextAlign HAlign, TTextAlign VAlign) {
  const double h = StyleAttr(fnt, 3).AsInteger * 0.048 * Sc;
  const std::string fontName = StyleAttr(fnt, 1).AsString;
  // Measured as the GIS will draw it: through the ANSI code page.
  const double ratio = TextWidthRatio(text::AnsiToUtf8(text::Utf8ToAnsi(txt)), fontName);
  const double w = h * ratio;
  // Map y grows upwards: a text hung from its top edge runs from oY down by its height.
  // Each corner is computed from the anchor itself, so the anchored edge is exactly oX or oY.
  const double x1 = HAlign == taLeft ? oX : HAlign == taRight ? oX - w : oX - w / 2;
  const double x2 = HAlign == taLeft ? oX + w : HAlign == taRight ? oX : oX + w / 2;
  const double y1 = VAlign == taTop ? oY : VAlign == taBottom ? oY + h : oY + h / 2;
  const double y2 = VAlign == taTop ? oY - h : VAlign == taBottom ? oY : oY - h / 2;
  CreateText(iiVariable, R, txt, x1, y1, x2, y2, fnt, "");
}

void TMapInfo::ScaleWindow(int32_t wnd, std::string_view Lay) {
  if (!Lay.empty()) {
    SetMap(wnd, "Zoom Entire Layer " + std::string(Lay), {});
    return;
  }
  // The last layer that is a real table with rows decides the extent; cosmetic and query
  // layers (their names hold "(") do not.
  for (int32_t i = MapperInfo(wnd, 9).AsInteger; i >= 1 && Searching(); --i) {
    const std::string name = LayerInfo(wnd, i, 1).AsString;
    if (!Searching() || name.find('(') != std::string::npos) continue;
    if (TableInfo(name, 8).AsInteger > 0) {
      SetMap(wnd, "Zoom Entire", {});
      return;
    }
  }
}

std::string TMapInfo::ChooseProjection(TWindowHandle Handle, std::string_view crd, bool gb) {
  // A window handle is pointer-sized: read it whole, not through the 32-bit AsInteger.
  int64_t gisWindow = 0;
  if (!mi_text::ReadNumber(SystemInfo(7).AsString, gisWindow)) gisWindow = 0;
  SetApplicationWindow(Handle);
  const std::string chosen = Eval("ChooseProjection$(\"%s\", %d)", {StrToMI(crd), gb}).AsString;
  SetApplicationWindow(static_cast<TWindowHandle>(gisWindow));
  return chosen;
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
