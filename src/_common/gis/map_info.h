// TMapInfo: the only way the system reaches the GIS. It wraps one automation object, builds
// every statement and expression as a format text (numbers always with "."), and keeps a
// sticky error state: after the first failure nothing more is sent until a caller clears it,
// so the long statement sequences of the document builders end quietly after one report.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/build.h"
#include "platform/text/format.h"
#include "zemdesk/gis_automation.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

#ifdef ZEMDESK_GIS_REGFEED
// regfeed keeps its numbers read from the GIS in extended precision.
using TMIFloat = long double;
#else
using TMIFloat = double;
#endif

// A window, layer, table, column or style designator: a name or a number, written as its text.
using TMIVariant = text::FormatArg;

// The value of one expression.
struct TEvalResult {
  std::optional<std::string> AsVariant;  // unassigned in the empty result
  std::string AsString;
  int32_t AsInteger = 0;
  TMIFloat AsFloat = 0;
  bool AsBoolean = false;
};

// A set of enumeration values.
template <typename E>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> values) {
    for (E v : values) bits_ |= 1u << static_cast<unsigned>(v);
  }
  constexpr bool Contains(E v) const { return (bits_ & (1u << static_cast<unsigned>(v))) != 0; }

 private:
  unsigned bits_ = 0;
};

enum TOpenTableParams { otHide, otReadOnly, otInteractive };
using TOpenTableParamsSet = TEnumSet<TOpenTableParams>;
enum TCloseTableParams { ctCommit, ctRollback, ctInteractive };
enum TFetchDirection { fdFirst, fdLast, fdNext, fdPrev, fdRec };
enum TCrateLayersParams { lpNone, lpSelection, lpTable, lpQuery, lpMap };
using TCrateLayersParamsSet = TEnumSet<TCrateLayersParams>;
enum TAlterObject { aoAdd, aoSet, aoRemove };
enum TInsertInto { iiWindow, iiVariable };
enum TMetadataType { mdSetKey, mdDropKey, mdSetTraverse, mdTraverse, mdDestroy };
enum TDisaggregateType { dtNormal, dtAll, dtCollection };
enum TTextAlign { taLeft, taRight, taTop, taBottom, taCenter };

using TTextList = std::vector<std::string>;
using TWindowHandle = uintptr_t;

#ifdef ZEMDESK_GIS_REGFEED
// regfeed has no GIS handed to it: the GIS stand-in registers the factory that starts one.
void SetAutomationFactory(ZdGisAutomationFactory factory);
#endif

class TMapInfo {
 public:
#ifdef ZEMDESK_GIS_REGFEED
  // Without an object the wrapper asks the registered factory for a GIS of its own.
  explicit TMapInfo(ZdGisAutomation* IDisp = nullptr);
#else
  TMapInfo(ZdGisAutomation* IDisp, std::string app_path);
#endif
  virtual ~TMapInfo();
  TMapInfo(const TMapInfo&) = delete;
  TMapInfo& operator=(const TMapInfo&) = delete;

  // Holds back the boxes of failing statements and expressions while it lives, for a caller
  // that reports the failure itself; the error state and its text are kept as ever. A null
  // wrapper holds nothing.
  class THeldErrorBoxes {
   public:
    explicit THeldErrorBoxes(TMapInfo* MI) : mi_(MI), was_(MI && MI->holdErrorBoxes_) {
      if (mi_) mi_->holdErrorBoxes_ = true;
    }
    ~THeldErrorBoxes() {
      if (mi_) mi_->holdErrorBoxes_ = was_;
    }
    THeldErrorBoxes(const THeldErrorBoxes&) = delete;
    THeldErrorBoxes& operator=(const THeldErrorBoxes&) = delete;

   private:
    TMapInfo* mi_;
    bool was_;
  };

  // ---- core ----
  void ErrorState(bool Flag, std::string_view Msg);
  void Exec(std::string_view Cmd, std::initializer_list<text::FormatArg> Args = {});
  TEvalResult Eval(std::string_view Cmd, std::initializer_list<text::FormatArg> Args = {});
  // What Eval gives for each expression, in their order, asked of the GIS in one call (a row's
  // columns read at once). A failure is recorded and shown as Eval's; every result is then empty.
  std::vector<TEvalResult> EvalAll(const std::vector<std::string>& expressions);
  void SetCallBack(void* ptrCB);
  static std::string QuotedStr(std::string_view S);
  static std::string StrToMI(std::string_view S);
  double RoundMI(double Value, std::string_view Bound);
  std::string RoundMIStr(double Value, std::string_view Bound);
  double ValMI(std::string_view S);
  std::string Dim(std::string_view VarType);
  void UnDim(std::string_view VarName);
  int32_t Timer();
  static std::string TimerToStr(int32_t Sc);

  // ---- statements ----
  void AddMap(int32_t WinID, std::string_view Layers, bool Animate);
  void AlterButtonItem(std::string_view Handler, bool IsEnable, bool Enabled, bool IsCheck, bool Checked);
  void AlterObjectGeography(std::string_view Obj, int32_t GeoCode, const TMIVariant& GeoValue);
  void AlterObjectInfo(std::string_view Obj, int32_t InfoCode, const TMIVariant& InfoValue);
  void AlterObjectNode(std::string_view Obj, TAlterObject aoType, int32_t PolNum, int32_t NodeNum, double X, double Y);
  void Browse(std::string_view Expr, std::string_view Tabs, std::string_view Params);
  void CloseAll(bool Interactive);
  void CloseTable(std::string_view TName, TCloseTableParams par);
  void CloseWindow(int32_t WinID, bool Interactive);
  void CommitTable(std::string_view TName, std::string_view FSpec, std::string_view CrdSys);
  void CreateCollection(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points, const TTextList& Region,
                        const TTextList& PLine, std::string_view StPen, std::string_view StBrush,
                        std::string_view StSymbol);
  void CreateIndex(std::string_view TabName, std::string_view Index);
  void CreateLine(TInsertInto ii, const TMIVariant& winvar, double X1, double Y1, double X2, double Y2,
                  std::string_view Style);
  void CreateMap(std::string_view TName, std::string_view CrdSys);
  void CreateMultiPoint(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points, std::string_view Style);
  void CreatePoint(TInsertInto ii, const TMIVariant& winvar, double X, double Y, std::string_view Style);
  void CreatePolyline(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points, std::string_view Style);
  void CreateRect(TInsertInto ii, const TMIVariant& winvar, double X1, double Y1, double X2, double Y2,
                  std::string_view Style);
  void CreateRegion(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points, std::string_view Style);
  void CreateText(TInsertInto ii, const TMIVariant& winvar, std::string_view txt, double X1, double Y1, double X2,
                  double Y2, std::string_view fnt, std::string_view Style);
  void CreateTable(std::string_view Name, std::string_view Fields, std::string_view FileSpec, std::string_view TabType);
  void Delete(std::string_view Name, int32_t RowID);
  void DropMap(std::string_view TName);
  void DropTable(std::string_view TName);
  void ExtractNodes(std::string_view ObjRes, std::string_view Obj, int32_t polygon_index, int32_t begin_node,
                    int32_t end_node, bool b_region);
  void Fetch(std::string_view Name, TFetchDirection fd, int32_t Rec = 0);
  void ImportMIF(std::string_view FileName, std::string_view TabName, bool IsOverwrite);
  void Insert(std::string_view Table, const TTextList& Fields, const TTextList& Values);
  void InsertBySelect(std::string_view DstTable, std::string_view DstFields, std::string_view SrcTable,
                      std::string_view SrcFields);
  void LoadWorkspace(std::string_view wfile);
  int32_t MapFrom(std::string_view TName, std::string_view Params);
  void MetaData(std::string_view TName, TMetadataType par, std::string_view KeyName, std::string_view Value);
  void ObjectsDisaggregate(std::string_view TName, TDisaggregateType dt, std::string_view Data);
  void OpenTable(std::string_view FSpec, TOpenTableParamsSet Params, std::string_view TName);
  void Print(std::string_view Msg, bool cls);
  void RegisterTable(std::string_view dbFile, std::string_view dbType, std::string_view mpTable,
                     std::string_view mpFile);
  void RemoveMap(int32_t WinID, const TMIVariant& LName, bool Interactive);
  void RollbackTable(std::string_view TName);
  void RunApplication(std::string_view App);
  void RunMenuCommand(int32_t Cmd);
  void RunMenuCommandID(int32_t Cmd);
  void SaveWorkspace(std::string_view wfile);
  void SetApplicationWindow(TWindowHandle Handle);
  void SetCoordSys(std::string_view SysType, const TMIVariant& SysValue);
  void SetDistanceUnits(std::string_view unt);
#ifndef ZEMDESK_GIS_REGFEED
  void SetFormatNumber(std::string_view f);
#endif
  void SetMap(int32_t WinID, std::string_view Params, const TTextList& LClause);
  void SetMapRedraw(int32_t WinID, bool flg);
  void SetNextDocument(TWindowHandle Handle, int32_t Style);
  void SetPaperUnits(std::string_view units);
  void SetProgressBars(bool Flag);
  void SetWindow(int32_t WinID, std::string_view Params);
  void ShadeValues(int32_t WinID, std::string_view LayerName, std::string_view Expr, std::string_view Ignore,
                   const TTextList& Value, std::string_view Default);
  void Update(std::string_view Table, const TTextList& Fields, const TTextList& Values, int32_t RowID);

  // ---- functions ----
  int32_t RowID(std::string_view Table);
  double Area(std::string_view Obj, std::string_view units);
  double CartesianDistance(double X1, double Y1, double X2, double Y2, std::string_view units);
  double CartesianObjectLen(std::string_view Expr, std::string_view units);
  double CentroidX(std::string_view Obj);
  double CentroidY(std::string_view Obj);
  TEvalResult ColumnInfo(const TMIVariant& TName, const TMIVariant& Col, int32_t Cmd);
  TEvalResult CommandInfo(int32_t Cmd);
  std::string CurrentBrush();
  std::string CurrentFont();
  std::string CurrentPen();
  std::string CurrentSymbol();
  bool EOT(std::string_view Name);
  int32_t FrontWindow();
  std::string GetMetadata(std::string_view TName, std::string_view Key);
  TEvalResult LayerInfo(const TMIVariant& WinID, const TMIVariant& LayID, int32_t Cmd);
  TEvalResult MapperInfo(const TMIVariant& WinID, int32_t Cmd);
  int32_t NumCols(std::string_view TName);
  int32_t NumTables();
  int32_t NumWindows();
  TEvalResult ObjectGeography(std::string_view Obj, int32_t Cmd);
  TEvalResult ObjectInfo(std::string_view Obj, int32_t Cmd);
  double ObjectLen(std::string_view Expr, std::string_view units);
  double ObjectNodeX(std::string_view Obj, int32_t PolNum, int32_t NodeNum);
  double ObjectNodeY(std::string_view Obj, int32_t PolNum, int32_t NodeNum);
  std::string ProgramDirectory();
  TEvalResult SelectionInfo(int32_t Cmd);
  TEvalResult StyleAttr(const TMIVariant& Style, int32_t Cmd);
  TEvalResult SystemInfo(int32_t Cmd);
  TEvalResult TableInfo(const TMIVariant& TName, int32_t Cmd);
  std::string UnitName(std::string_view unt);
  int32_t WindowID(int32_t WinID);
  TEvalResult WindowInfo(const TMIVariant& WinID, int32_t Cmd);

  // ---- composites ----
  int32_t FindLayer(int32_t WinID, std::string_view LName);
  bool FindTable(std::string_view TName);
  int32_t FindWindow(std::string_view WName, bool IsPart);
  int32_t FindColumn(std::string_view Tab, std::string_view Fld, bool IsPart);
  int32_t CreateLayersList(TTextList& Lst, std::string_view TabSel, TCrateLayersParamsSet Params,
                           const TTextList& Filter);
  int32_t CreateFieldsList(TTextList& Lst, std::string_view TabName, bool IsNone, std::string_view FldSel);
  void SetNewProjection(std::string_view TName, std::string_view Prj);
  void GetTableBoundsByObjects(std::string_view TName, double& MinX, double& MinY, double& MaxX, double& MaxY);
  static TEvalResult CommandInfoFromStr(std::string_view MIStr, int32_t Cmd);
  void CreateTextByFont(std::string_view R, std::string_view txt, std::string_view fnt, double oX, double oY,
                        double Sc, TTextAlign HAlign, TTextAlign VAlign);
  void ScaleWindow(int32_t wnd, std::string_view Lay);
  std::string ChooseProjection(TWindowHandle Handle, std::string_view crd, bool gb);

  // ---- style readers (no GIS call) ----
  static std::string PenFromStr(std::string_view st);
  static std::string BrushFromStr(std::string_view st);
  static std::string FontFromStr(std::string_view st);
  static std::string SymbolFromStr(std::string_view st);

  // Fields callers read (and the import sets IsSuccess) directly.
  bool IsNewEntry = false;
  bool IsConnect = false;
  int32_t VarCount = 0;
#ifndef ZEMDESK_GIS_REGFEED
  std::string FLogPath;
#endif
  ZdGisAutomation* FMI = nullptr;
  bool IsSuccess = false;
  std::string ErrorStr;

 private:
  void Connect(ZdGisAutomation* IDisp);
  void Fail(const std::string& message, bool show);
  bool Ready() const { return IsConnect && IsSuccess; }
  bool holdErrorBoxes_ = false;
  // Runs the statement through "Do"; a failure throws with the GIS's message.
  void DoStatement(const std::string& statement);
  std::string EvalText(const std::string& expression);
  // Stops a search once the error state is set: every later answer would be empty.
  bool Searching() const { return IsSuccess; }
};

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
