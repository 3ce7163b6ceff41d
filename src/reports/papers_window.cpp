/*
 * Keeps a tool window that lists the sheet frames of the front map window and creates, edits,
 * moves, numbers or deletes them through GIS statements. The GIS tables are the real store:
 * RefreshPapers rebuilds the list from them, and rows chosen in the list become the GIS selection.
 * sbCreateClick asks for a format, then lays a grid over the source area and keeps the cells that
 * hold something. Several handlers leave the changed table's name in UpdateTable for UpdatePapers
 * to hand out; RefreshPapers clears it, so it is set last. gPapers holds the single window.
 */
#include "reports/papers_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reports/paper_settings.h"
#include "reports/parcel_queries.h"
#include "reports/sheet_tables.h"

namespace zemdesk::reports {
namespace {

// The largest value of a column. Arguments: column, table, result table.
constexpr std::string_view kColumnMax = "Select Max(%s) From %s Into %s NoSelect";

TfmPapers* gPapers = nullptr;

// One scratch name serves many helpers here, so a helper has to close q_tmp before it calls
// another that uses it.
constexpr const char* kTmp = "q_tmp";
constexpr int kRowIdRole = Qt::UserRole;

// The GIS's own menu commands and the map tool the scripts define for adding a frame.
constexpr int32_t kUnselectAll = 304;
constexpr int32_t kSelectorTool = 1701;
constexpr int32_t kAddPaperTool = 1100;

// Starts inside out, so the first real extent replaces all four values; DrawnBounds also
// recognises an untouched side by them.
struct TBounds {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

TBounds TableBounds(TMapInfo& MI, const std::string& table) {
  auto code = [&](int32_t c) { return static_cast<double>(MI.TableInfo(table, c).AsFloat); };
  return {code(20), code(21), code(22), code(23)};
}

// The layers whose drawing decides the starting scale of a sheet table's frames.
const std::vector<std::string>& BoundLayers(TSheetScheme scheme) {
  static const std::map<TSheetScheme, std::vector<std::string>> layers{
      {TSheetScheme::ParcelDrawing,
       {"Участки", "Участки_связи", "Участки_точки", "Участки_листы", "Участки_оформление", "Абрисы"}},
      {TSheetScheme::GeodeticMeasurements,
       {"Геодезические_измерения", "Геодезические_изм_листы", "Геодезические_изм_оформление"}},
      {TSheetScheme::ParcelLocation,
       {"Схема_участков", "Схема_участков_листы", "Схема_участков_оформление", "Объекты_земл", "ГКН_Кварталы",
        "ГКН_Участки"}},
      {TSheetScheme::ProjectPlan, {"Участки", "Объекты_земл", "Проектный_план_листы", "Схема_участков_оформление"}},
      {TSheetScheme::LandObjects,
       {"Участки", "Участки_связи", "Участки_точки", "Участки_листы", "Участки_оформление", "Объекты_земл",
        "Объекты_земл_листы", "Объекты_земл_оформление"}},
  };
  return layers.at(scheme);
}

// A copy of the selection may stand on a query the GIS made for it: that query goes as well.
void CloseSelectionCopy(TMapInfo& MI, const std::string& copy) {
  if (!MI.FindTable(copy)) return;
  // Asked while the copy is still open, since its base cannot be found out afterwards. The checks
  // keep a sheet table itself open when the copy stands on it directly.
  const std::string base = MI.TableInfo(copy, 12).AsString;
  if (!base.empty() && base != copy && MI.FindTable(base) && MI.TableInfo(base, 3).AsInteger == 2) {
    MI.CloseTable(base, ctRollback);
  }
  MI.CloseTable(copy, ctRollback);
}

// A GIS object variable of one handler, removed again whatever happens.
class TObjectVar {
 public:
  explicit TObjectVar(TMapInfo& MI) : MI_(MI), name_(MI.Dim("Object")) {}
  ~TObjectVar() {
    try {
      MI_.UnDim(name_);
    } catch (...) {
    }
  }
  const std::string& Name() const { return name_; }

 private:
  TMapInfo& MI_;
  std::string name_;
};

// Temporary query tables of one handler, closed without saving whatever happens.
class TTempTables {
 public:
  // With selectionCopy set, closing goes through CloseSelectionCopy. A listed table need not exist
  // yet: a handler names it before the query is run, and whatever closing throws is swallowed.
  TTempTables(TMapInfo& MI, std::initializer_list<const char*> names, bool selectionCopy = false)
      : MI_(MI), names_(names.begin(), names.end()), selectionCopy_(selectionCopy) {}
  ~TTempTables() {
    for (const std::string& name : names_) {
      // The try sits inside the loop so that one table that fails to close does not keep the
      // others open.
      try {
        if (selectionCopy_) {
          CloseSelectionCopy(MI_, name);
        } else {
          MI_.CloseTable(name, ctRollback);
        }
      } catch (...) {
      }
    }
  }

 private:
  TMapInfo& MI_;
  std::vector<std::string> names_;
  bool selectionCopy_;
};

// A list of values each in double quotes, joined by `separator`.
std::string QuotedList(std::initializer_list<const char*> values, const std::string& separator) {
  std::string list;
  for (const char* v : values) list += (list.empty() ? "" : separator) + std::string("\"") + v + "\"";
  return list;
}

// The list sorts its items as text: padded to six places, "     2" comes before "    10", while
// without padding "10" would come first.
std::string PaddedNumber(const std::string& number) {
  return number.size() >= 6 ? number : std::string(6 - number.size(), ' ') + number;
}

// The sheet number of a list item: the text before its first ".".
int32_t ItemNumber(const QListWidgetItem& item) {
  // Undoes the text built in RefreshPapers: "     7. 18.0x17.0; 1:500" gives 7. An unreadable
  // number gives 0.
  const std::string t = item.text().toStdString();
  double value = 0;
  if (!text::TryStrToFloat(text::Trim(t.substr(0, t.find('.'))), value)) return 0;
  return static_cast<int32_t>(value);
}

// The GIS selection counts for the window only when it holds frames of the window's sheet
// table: a selection of parcels on the map must never be moved, renumbered or deleted as sheets.
// Where it does not, the frames chosen in the list become the selection first.
bool SelectionIsSheets(TMapInfo& MI, const std::string& table) {
  return MI.SelectionInfo(3).AsInteger > 0 && MI.SelectionInfo(1).AsString == table;
}

// A new frame's format: an 18 x 17 cm sheet.
TPaperSettings NewPaper(int32_t number, double scale) {
  TPaperSettings v;
  v.No = number;
  v.Width = 18;
  v.Height = 17;
  v.Scale = scale;
  return v;
}


// The extent of the map window's layers that decide a sheet table's scale; where none is drawn,
// the bounds of the sheet table's coordinate system.
TBounds DrawnBounds(TMapInfo& MI, const std::string& sheets, TSheetScheme scheme, int32_t winID) {
  TBounds b;
  const std::vector<std::string>& counted = BoundLayers(scheme);
  const int32_t layers = MI.MapperInfo(winID, 9).AsInteger;
  for (int32_t i = 1; i <= layers; ++i) {
    const std::string name = MI.LayerInfo(winID, i, 1).AsString;
    if (std::find(counted.begin(), counted.end(), name) == counted.end()) continue;
    MI.Exec("Select * From %s Where Obj Order By Col1 Into %s NoSelect", {name, kTmp});
    if (MI.TableInfo(kTmp, 8).AsInteger > 0) {
      const TBounds t = TableBounds(MI, kTmp);
      b = {std::min(b.minX, t.minX), std::min(b.minY, t.minY), std::max(b.maxX, t.maxX), std::max(b.maxY, t.maxY)};
    }
    MI.CloseTable(kTmp, ctRollback);
  }
  // The sides are judged separately: one that no layer has moved from its start value takes the
  // limit of the coordinate system.
  auto orSystem = [&](double& bound, double start, int32_t code) {
    if (bound == start) bound = static_cast<double>(MI.TableInfo(sheets, code).AsFloat);
  };
  orSystem(b.minX, 1e300, 25);
  orSystem(b.minY, 1e300, 26);
  orSystem(b.maxX, -1e300, 27);
  orSystem(b.maxY, -1e300, 28);
  return b;
}

// The scale the new frames are offered with: the largest of the frames there are, else one that
// puts the drawing's longer side on 15 cm of paper (5 at the least).
int32_t StartScale(TMapInfo& MI, const std::string& sheets, TSheetScheme scheme, int32_t winID) {
  MI.Exec(kColumnMax, {kSheetScaleColumn, sheets, kTmp});
  int32_t startScale = MI.Eval("%s.Col1", {kTmp}).AsInteger;
  MI.CloseTable(kTmp, ctRollback);
  if (startScale == 0) {
    const TBounds b = DrawnBounds(MI, sheets, scheme, winID);
    // A longer side of 300 m gives 300 / 15 = 20 metres per centimetre, which is 1:2000. A side of
    // 6 m gives 0.4, rounds to 0 and so ends as 5.
    startScale = static_cast<int32_t>(std::nearbyint(std::max(b.maxX - b.minX, b.maxY - b.minY) / 15));
  }
  return startScale == 0 ? 5 : startScale;
}

// Selects into q_uch what the sheet table's frames are laid over: the parcels being formed or
// refined for a drawing (the parts when there are none), the whole layer otherwise.
void SelectSheetSources(TMapInfo& MI, TSheetScheme scheme) {
  // q_uch stays open on return: sbCreateClick walks it, NextSheetArea reads its current row, and
  // the TTempTables of sbCreateClick closes it.
  switch (scheme) {
    case TSheetScheme::ParcelDrawing:
      MI.Exec(kParcelGroups, {"Участки", QuotedList({"ЗУ", "ЕЗ", "ЗУС", "ЕЗС"}, ","),
                              QuotedList({"образ", "уточн", "учтен"}, ","), "", "q_uch"});
      if (MI.TableInfo("q_uch", 8).AsInteger == 0) {
        MI.Exec(kParcelGroups, {"Участки", QuotedList({"ЧУ"}, ","), QuotedList({"образ", "уточн"}, ", "), "", "q_uch"});
      }
      break;
    case TSheetScheme::GeodeticMeasurements:
    case TSheetScheme::ParcelLocation:
    case TSheetScheme::ProjectPlan:
    case TSheetScheme::LandObjects: {
      static const std::map<TSheetScheme, const char*> sources{
          {TSheetScheme::GeodeticMeasurements, "Геодезические_измерения"},
          {TSheetScheme::ParcelLocation, "Схема_участков"},
          {TSheetScheme::ProjectPlan, "Участки"},
          {TSheetScheme::LandObjects, "Объекты_земл"}};
      MI.Exec(" Select * From %s Order By 1 Into %s NoSelect", {sources.at(scheme), "q_uch"});
      break;
    }
  }
}

TBounds AllParcelBounds(TMapInfo& MI) {
  MI.Exec(kRowsByFirstColumn, {"Участки", kTmp});
  const TBounds b = TableBounds(MI, kTmp);
  MI.CloseTable(kTmp, ctRollback);
  return b;
}

// Whether the frame in the object variable `cell` holds what its sheet table is drawn for;
// `extra` narrows a drawing's contours to one parcel.
bool CellHasPoints(TMapInfo& MI, TSheetScheme scheme, bool withoutPoints, const std::string& cell,
                   const std::string& extra) {
  // Leaves its result in q_pnt, which the next call replaces and sbCreateClick closes at the end.
  switch (scheme) {
    case TSheetScheme::ParcelLocation:
    case TSheetScheme::ProjectPlan:
      return true;
    case TSheetScheme::ParcelDrawing:
      // With withoutPoints a contour crossing the frame is enough, even when no point lies inside;
      // otherwise a point has to lie within it.
      if (withoutPoints) {
        MI.Exec("Select * From %1:s, %0:s Where %1:s.ID_участка = %0:s.ID_участка and obj Intersects %2:s %3:s "
                "Into %4:s NoSelect",
                {"Участки", "Участки_связи", cell, extra, "q_pnt"});
      } else {
        MI.Exec("Select * From %s Where obj within %s Into %s NoSelect", {"Участки_точки", cell, "q_pnt"});
      }
      break;
    case TSheetScheme::LandObjects:
      if (withoutPoints) {
        MI.Exec(kAllRows, {"Объекты_земл_точки", "q_pnt"});
        break;
      }
      [[fallthrough]];
    case TSheetScheme::GeodeticMeasurements:
      MI.Exec("Select * From %s Where Str$(obj) = \"Point\" and obj within %s Into %s NoSelect",
              {scheme == TSheetScheme::LandObjects ? "Объекты_земл_точки" : "Геодезические_измерения", cell, "q_pnt"});
      break;
  }
  return MI.TableInfo("q_pnt", 8).AsInteger > 0;
}

// What one pass of the frames covers: all parcels (or the whole source), or the contours of the
// parcel in q_uch's current row when each parcel gets frames of its own.
struct TSheetArea {
  TBounds bounds;
  std::string parcel;
  std::string extra;  // the condition that narrows a drawing's points to the parcel
};

TSheetArea NextSheetArea(TMapInfo& MI, TSheetScheme scheme, bool perParcel) {
  TSheetArea area;
  if (!perParcel) {
    area.bounds = scheme == TSheetScheme::ParcelDrawing ? AllParcelBounds(MI) : TableBounds(MI, "q_uch");
    return area;
  }
  area.parcel = MI.Eval("%s.%s", {"q_uch", "Номер_участка"}).AsString;
  const std::string quarter = MI.Eval("%s.%s", {"q_uch", "Квартал"}).AsString;
  const std::string status = MI.Eval("%s.%s", {"q_uch", "Статус_участка"}).AsString;
  MI.Exec(
      "Select ID_участка, Статус_участка, Тип_контура, Квартал, Номер_участка, Номер_контура, "
      "Система_координат, Mt,  Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, "
      "\"0.01\") \"Площадь_декл\", (ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", "
      "(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\", Len(Тип_контура) \"Длина_типа\", "
      "Формула_погрешности From %s Where Квартал = %s and Номер_участка = %s and Статус_участка = %s and "
      "Тип_контура in(%s) Into %s Order By Длина_типа Desc, Тип_контура, Номер_контура NoSelect",
      {"Участки", QuoteMI(quarter), QuoteMI(area.parcel), QuoteMI(status), QuotedList({"образ", "учтен", "удал"}, ","),
       "q_cnt"});
  // A parcel with no matching contour falls back to the area of all parcels, so the pass still has
  // bounds.
  area.bounds = MI.TableInfo("q_cnt", 8).AsInteger > 0 ? TableBounds(MI, "q_cnt") : AllParcelBounds(MI);
  // Starts with " and " because CellHasPoints appends it to the end of a Where clause.
  area.extra = " and Номер_участка = " + QuoteMI(area.parcel);
  return area;
}

// The frames' sizes on the ground: the first sheet's and the others'.
struct TFrameGrid {
  // scale is declared first because members are initialised in order of declaration and the sizes
  // need it. A sheet of 18 cm at 5 metres per centimetre gives W = 90. dW and dH are negative when
  // the first sheet is the larger one.
  explicit TFrameGrid(const TPaperSettings& v)
      : scale(v.Scale),
        W1(v.FirstWidth * scale),
        H1(v.FirstHeight * scale),
        W(v.Width * scale),
        H(v.Height * scale),
        dW(W - W1),
        dH(H - H1) {}
  double scale, W1, H1, W, H, dW, dH;
};

// Lays frames in rows over the bounds, from the top left, numbering those that hold something
// from `No` on; returns the number of the next frame. Frame 1 may be larger than the others.
int32_t LayFrames(TMapInfo& MI, const TFrameGrid& g, TBounds b, int32_t No, const std::string& cell,
                  const std::function<bool()>& cellHasPoints,
                  const std::function<void(double, double, double, double, int32_t)>& draw) {
  // With W1 = 150 and W = 90, dW is -60 and the left bound moves 60 m further left; the top bound
  // rises in the same way. Once frame 1 is placed, a later call leaves the bounds alone.
  if (No == 1) {
    // Room for a first sheet larger than the others.
    if (g.dW < 0) b.minX += g.dW;
    if (g.dH < 0) b.maxY -= g.dH;
  }
  const double nX = std::floor((b.maxX - b.minX) / g.W1);
  // Centres one frame more than fits whole: a width of 200 with W1 = 90 gives nX = 2, three frames
  // of 270 together, and X0 lies 35 left of the bounds. The rows are centred in the same way
  // below.
  double X0 = b.minX + ((b.maxX - b.minX) / 2 - (nX + 1) * g.W1 / 2);
  const double nY = std::floor((b.maxY - b.minY) / g.H1);
  double Y = b.maxY - ((b.maxY - b.minY) / 2 - (nY + 1) * g.H1 / 2);
  while (Y > b.minY) {
    double X = X0;
    while (X < b.maxX) {
      // No stays 1 until a frame is drawn, so the cells before the first hit are tried at the
      // first sheet's size.
      const double width = No == 1 ? g.W1 : g.W, height = No == 1 ? g.H1 : g.H;
      // The rectangle is a trial in the object variable; the table gets a row from draw once the
      // cell proves to hold something.
      MI.CreateRect(iiVariable, cell, X, Y, X + width, Y - height, kSheetFrameStyle);
      if (!cellHasPoints()) {
        X += width;
        continue;
      }
      draw(X, Y, width, height, No);
      if (No == 1) {
        // The next frames of the row share the first frame's bottom edge; later rows start on a
        // column grid aligned with its right edge.
        const double v1 = X + g.W1 - b.minX;
        // With minX = 0, W = 90 and a right edge of 115, floor(115 / 90) + 1 = 2, so X0 = 115 -
        // 180 = -65. Later columns start at -65, 25 and 115, and the row still begins left of the
        // bounds.
        X0 = b.minX + (v1 - (std::floor(v1 / g.W) + 1) * g.W);
        X += g.W1;
        // A top of 100 with H1 = 125 and H = 85 lowers Y by 40 to 60, and both bottoms lie at -25.
        // The row step below then starts right under them.
        Y += g.dH;
      } else {
        X += g.W;
      }
      ++No;
    }
    // While nothing has been drawn the row was tried at the first sheet's height, so the step is
    // H1; afterwards it is H.
    Y -= No == 1 ? g.H1 : g.H;
  }
  return No;
}

}  // namespace

TfmPapers* PapersWindow() { return gPapers; }

TfmPapers::TfmPapers() {
  setObjectName("fmPapers");
  setWindowTitle("Список листов");
  setWindowFlags(Qt::Tool);
  setSizeGripEnabled(true);
  resize(230, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lbPapers = new QListWidget(this);
  lbPapers->setObjectName("lbPapers");
  lbPapers->setSortingEnabled(true);
  lbPapers->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QFont mono = lbPapers->font();
  mono.setFamily("DejaVu Sans Mono");
  lbPapers->setFont(mono);
  layout->addWidget(lbPapers);
  pnButtons = new QFrame(this);
  pnButtons->setObjectName("pnButtons");
  auto* grid = new QGridLayout(pnButtons);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  layout->addWidget(pnButtons);

  // The tag is the direction sbMoveClick gets for the four arrows; 0 means none.
  auto button = [&](const char* name, const char* glyph, const char* hint, int row, int column, int tag) {
    auto* b = new QToolButton(pnButtons);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(glyph));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    b->setProperty("tag", tag);
    b->setMinimumSize(36, 28);
    grid->addWidget(b, row, column);
    return b;
  };
  sbCreate = button("sbCreate", "▦", "Создать листы", 0, 0, 0);
  sbLabel = button("sbLabel", "A", "Подписи листов", 0, 1, 0);
  sbArray = button("sbArray", "№", "Нумерация листов", 0, 2, 0);
  sbD = button("sbD", "↓", "Сдвинуть вниз", 0, 3, 1);
  sbU = button("sbU", "↑", "Сдвинуть вверх", 0, 4, 2);
  sbAdd = button("sbAdd", "+", "Добавить лист", 1, 0, 0);
  sbDel = button("sbDel", "×", "Удалить лист", 1, 1, 0);
  sbConfig = button("sbConfig", "⚙", "Настройка листа", 1, 2, 0);
  sbL = button("sbL", "←", "Сдвинуть влево", 1, 3, 3);
  sbR = button("sbR", "→", "Сдвинуть вправо", 1, 4, 4);

  // The slots go through Handle because an exception must not travel out through Qt's event loop.
  connect(sbCreate, &QToolButton::clicked, this, [this] { Handle([this] { sbCreateClick(); }); });
  connect(sbLabel, &QToolButton::clicked, this, [this] { Handle([this] { sbLabelClick(); }); });
  connect(sbArray, &QToolButton::clicked, this, [this] { Handle([this] { sbArrayClick(); }); });
  connect(sbAdd, &QToolButton::clicked, this, [this] { Handle([this] { sbAddClick(); }); });
  connect(sbDel, &QToolButton::clicked, this, [this] { Handle([this] { sbDelClick(); }); });
  connect(sbConfig, &QToolButton::clicked, this, [this] { Handle([this] { sbConfigClick(); }); });
  for (QToolButton* b : {sbD, sbU, sbL, sbR}) {
    connect(b, &QToolButton::clicked, this, [this, b] { Handle([this, b] { sbMoveClick(b->property("tag").toInt()); }); });
  }
  connect(lbPapers, &QListWidget::itemSelectionChanged, this, [this] {
    // RefreshPapers selects items itself; without the flag each of them would set the GIS
    // selection anew while it is being read.
    if (!filling_) Handle([this] { SelectPapers(); });
  });
  connect(lbPapers, &QListWidget::itemDoubleClicked, this, [this] { Handle([this] { sbConfigClick(); }); });
  SetButtons();
}

// The comparison matters when this window is deleted late, after closeEvent, and a newer one has
// already taken its place.
TfmPapers::~TfmPapers() {
  if (gPapers == this) gPapers = nullptr;
}

template <typename Handler>
void TfmPapers::Handle(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
}

bool TfmPapers::event(QEvent* e) {
  // The map, its layers or the selection may have changed while the user worked in the GIS, so the
  // list is read anew on return. InForm tells UpdatePapers to keep quiet while the window is
  // active.
  if (e->type() == QEvent::WindowActivate) {
    InForm = true;
    RefreshPapers();
  } else if (e->type() == QEvent::WindowDeactivate) {
    InForm = false;
  }
  return QDialog::event(e);
}

void TfmPapers::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  if (!e->isAccepted()) return;
  // The automation object was handed in: freeing the wrapper closes nothing in the GIS.
  MI.reset();
  // Reset now, because deleteLater frees the window only when the event loop runs again, and
  // ShowPapersWindow must not raise a closing one.
  if (gPapers == this) gPapers = nullptr;
  ui::ActivateOwner();
  deleteLater();
}

void TfmPapers::ShowAtOwner() {
  InForm = true;
  move(20, 50);
  // The window sits at the right edge of the GIS main window.
  if (const QWidget* main = ui::OwnerWidget()) move(main->frameGeometry().right() - width() - 4, 50);
  show();
  RefreshPapers();
}

void TfmPapers::RefreshPapers() {
  Handle([this] {
    // Cleared first, so that no exit below leaves the table of an earlier front map in place.
    UpdateTable.clear();
    WinID = 0;
    ShtLayer.clear();
    if (!MI) return;
    if (MI->NumWindows() > 0) WinID = MI->FrontWindow();
    if (WinID > 0 && MI->WindowInfo(WinID, 3).AsInteger == 1) {
      const int32_t layers = MI->MapperInfo(WinID, 9).AsInteger;
      for (int32_t i = 1; i <= layers && ShtLayer.empty(); ++i) {
        const std::string name = MI->LayerInfo(WinID, i, 1).AsString;
        if (IsSheetTable(name)) ShtLayer = name;
      }
    }
    // A guard object, so the flag falls back even when a GIS call throws; otherwise the list would
    // stop reacting to the user.
    struct TFilling {
      bool& flag;
      explicit TFilling(bool& f) : flag(f) { flag = true; }
      ~TFilling() { flag = false; }
    } filling{filling_};
    lbPapers->clear();
    struct TButtons {
      TfmPapers& w;
      ~TButtons() { w.SetButtons(); }
    } buttons{*this};
    if (ShtLayer.empty()) {
      setWindowTitle("Нет листов");
      return;
    }
    setWindowTitle(QString::fromStdString(ShtLayer));
    MI->SetCoordSys("Table", ShtLayer);
    const TObjectVar obj(*MI);
    MI->Fetch(ShtLayer, fdFirst);
    while (!MI->EOT(ShtLayer)) {
      const std::string number = MI->Eval("%s.%s", {ShtLayer, kSheetNumberColumn}).AsString;
      const double scale = static_cast<double>(MI->Eval("%s.%s", {ShtLayer, kSheetScaleColumn}).AsFloat);
      const int32_t rowId = MI->RowID(ShtLayer);
      MI->Exec("%s = %s.obj", {obj.Name(), ShtLayer});
      TPaperSize paper;
      // A row with no object or a scale of 0 stays in the list with the default paper size, as a
      // size cannot be derived from it.
      if (scale != 0 && !MI->Eval("Str$(%s)", {obj.Name()}).AsString.empty()) {
        auto bound = [&](int32_t c) { return static_cast<double>(MI->ObjectGeography(obj.Name(), c).AsFloat); };
        paper = FramePaperSize({bound(1), bound(2), bound(3), bound(4)}, scale);
      }
      // Yields for example "     3. 18.0x17.0; 1:500" at a scale of 5; ItemNumber relies on the
      // first dot following the number.
      auto* item = new QListWidgetItem(QString::fromStdString(
          text::Format("%s. %0.1fx%0.1f; 1:%d",
                       {PaddedNumber(number), paper.width, paper.height,
                        static_cast<long long>(std::nearbyint(scale * 100))})));
      // The row id travels with the item because sorting breaks any link between list position and
      // table row.
      item->setData(kRowIdRole, rowId);
      lbPapers->addItem(item);
      MI->Fetch(ShtLayer, fdNext);
    }
    // Brings a selection made on the map into the list. The match goes by sheet number, so frames
    // sharing a number are marked together.
    if (MI->SelectionInfo(3).AsInteger > 0 && MI->SelectionInfo(1).AsString == ShtLayer) {
      const TTempTables copy(*MI, {kTmp}, true);
      MI->Exec(kAllRows, {"Selection", kTmp});
      MI->Fetch(kTmp, fdFirst);
      while (!MI->EOT(kTmp)) {
        const int32_t number = MI->Eval("%s.%s", {kTmp, kSheetNumberColumn}).AsInteger;
        for (int i = 0; i < lbPapers->count(); ++i) {
          if (ItemNumber(*lbPapers->item(i)) == number) lbPapers->item(i)->setSelected(true);
        }
        MI->Fetch(kTmp, fdNext);
      }
    }
  });
}

void TfmPapers::SetButtons() {
  const bool table = WinID >= 1 && !ShtLayer.empty();
  for (QToolButton* b : {sbCreate, sbAdd, sbLabel, sbArray}) b->setEnabled(table);
  const bool chosen = table && lbPapers->count() > 0 && !lbPapers->selectedItems().isEmpty();
  for (QToolButton* b : {sbConfig, sbDel, sbU, sbD, sbL, sbR}) b->setEnabled(chosen);
}

void TfmPapers::SelectPapers() {
  std::string rows;
  for (const QListWidgetItem* item : lbPapers->selectedItems()) {
    rows += (rows.empty() ? "" : ",") + std::to_string(item->data(kRowIdRole).toInt());
  }
  if (rows.empty()) {
    // A row list with nothing in it would make no valid condition, so an empty choice is carried
    // over by a menu command.
    MI->RunMenuCommand(kUnselectAll);
  } else {
    MI->Exec("Select * From %s Where RowID in (%s)", {ShtLayer, rows});
  }
  SetButtons();
}

// X and Y are the centre of the frame on the ground, Width and Height centimetres of paper. An
// empty Table means a new row in the current sheet table, passed on as row 0. Handle shows a
// failure at once, so a caller's loop goes on with the next frame.
void TfmPapers::DrawPaper(const std::string& Table, int32_t RowID, int32_t No, const std::string& ID, double X,
                          double Y, double Width, double Height, double Scale) {
  Handle([&] {
    const TSheetFrame frame{No, ID, Scale, FrameRect(X, Y, {Width, Height}, Scale)};
    WriteSheetFrame(*MI, Table.empty() ? ShtLayer : Table, frame, Table.empty() ? 0 : RowID);
  });
}

void TfmPapers::sbCreateClick() {
  const TObjectVar obj(*MI);
  const TTempTables temps(*MI, {"q_uch", "q_pnt", "q_cnt"});
  const TSheetScheme scheme = *SheetTableScheme(ShtLayer);
  MI->SetCoordSys("Table", ShtLayer);

  // StartScale looks at the frames there are, so it has to run before they are deleted.
  TPaperSettings v = NewPaper(0, StartScale(*MI, ShtLayer, scheme, WinID));
  if (!AskPaper(psCreateAll, false, v)) return;
  const TFrameGrid grid(v);
  const bool perParcel = v.Arrangement == 1 && scheme == TSheetScheme::ParcelDrawing;

  // The old frames go only after the format is confirmed and found valid; cancelling or a bad size
  // leaves them.
  MI->Delete(ShtLayer, 0);
  SelectSheetSources(*MI, scheme);
  int32_t No = 1;
  MI->Fetch("q_uch", fdFirst);
  while (!MI->EOT("q_uch")) {
    const TSheetArea area = NextSheetArea(*MI, scheme, perParcel);
    // No carries over from parcel to parcel, so the numbering runs through and the first sheet's
    // size is used once.
    No = LayFrames(*MI, grid, area.bounds, No, obj.Name(),
                   [&] { return CellHasPoints(*MI, scheme, v.WithoutPoints, obj.Name(), area.extra); },
                   [&](double X, double Y, double width, double height, int32_t no) {
                     // LayFrames gives the top left corner and ground sizes, DrawPaper wants the
                     // centre and centimetres: 90 m at scale 5 is 18 cm again.
                     DrawPaper("", 0, no, area.parcel, X + width / 2, Y - height / 2, width / grid.scale,
                               height / grid.scale, grid.scale);
                   });
    if (!perParcel) break;
    MI->Fetch("q_uch", fdNext);
  }
  UpdateTable = ShtLayer;
}

bool TfmPapers::AskPaper(uint8_t kind, bool numberEditable, TPaperSettings& v) {
  const bool ok = ShowPaperSettings(ui::OwnerWindow(), AppPath, kind, ShtLayer, numberEditable, v, WinScale);
  DialogClosed();
  if (!ok) return false;
  // Sizes and the scale must be above zero, or the grid of frames never advances.
  if (v.Width > 0 && v.Height > 0 && v.FirstWidth > 0 && v.FirstHeight > 0 && v.Scale > 0) return true;
  throw std::runtime_error("Размеры листа и масштаб должны быть больше нуля.");
}

void TfmPapers::sbAddClick() {
  MI->SetCoordSys("Table", ShtLayer);
  // This starts the map tool and no more; the frame is made in AddPaperAt once the user has
  // clicked a point.
  MI->RunMenuCommandID(kAddPaperTool);
}

void TfmPapers::AddPaperAt(double X, double Y) {
  // The front map may have changed since the tool was started; then X and Y belong to another map
  // and the tool is put away.
  if (ShtLayer.empty() || MI->FrontWindow() != WinID) {
    MI->RunMenuCommand(kSelectorTool);
    return;
  }
  const TTempTables temps(*MI, {kTmp});
  int32_t scale = 5;
  if (MI->TableInfo(ShtLayer, 8).AsInteger > 0) {
    MI->Fetch(ShtLayer, fdLast);
    scale = MI->Eval("%s.%s", {ShtLayer, kSheetScaleColumn}).AsInteger;
  }
  MI->Exec(kColumnMax, {kSheetNumberColumn, ShtLayer, kTmp});
  // One above the highest number, so gaps left by deleted sheets are not filled: 1, 2 and 5 give
  // 6.
  TPaperSettings v = NewPaper(MI->Eval("%s.Col1", {kTmp}).AsInteger + 1, scale);
  if (!AskPaper(psOneFrame, true, v)) return;
  DrawPaper("", 0, v.No, "", X, Y, v.Width, v.Height, v.Scale);
  RefreshPapers();
  // Set after RefreshPapers, which clears it.
  UpdateTable = ShtLayer;
}

void TfmPapers::sbConfigClick() {
  if (!SelectionIsSheets(*MI, ShtLayer)) SelectPapers();
  const TObjectVar obj(*MI);
  const TTempTables temps(*MI, {kTmp});
  MI->Exec(kAllRows, {"Selection", kTmp});
  MI->SetCoordSys("Table", kTmp);
  MI->Fetch(kTmp, fdFirst);
  MI->Exec("%s = %s.obj", {obj.Name(), kTmp});
  TPaperSettings v;
  v.No = MI->Eval("%s.%s", {kTmp, kSheetNumberColumn}).AsInteger;
  v.Scale = static_cast<double>(MI->Eval("%s.%s", {kTmp, kSheetScaleColumn}).AsFloat);
  if (v.Scale != 0) {
    auto bound = [&](int32_t c) { return static_cast<double>(MI->ObjectGeography(obj.Name(), c).AsFloat); };
    // Works the paper size back from the frame: 90 m wide at scale 5 gives 18.0 cm. The sizes
    // offered are those of the first frame in the selection.
    v.Width = MI->RoundMI((bound(3) - bound(1)) / v.Scale, "0.1");
    v.Height = MI->RoundMI((bound(4) - bound(2)) / v.Scale, "0.1");
  }
  // With several frames the number stays closed, or they would all receive the same one.
  const bool numberEditable = MI->TableInfo(kTmp, 8).AsInteger == 1;
  if (!AskPaper(psOneFrame, numberEditable, v)) return;
  for (const QListWidgetItem* item : lbPapers->selectedItems()) {
    const int32_t rowId = item->data(kRowIdRole).toInt();
    MI->Exec(kRowByNumber, {ShtLayer, rowId, kTmp});
    if (MI->TableInfo(kTmp, 8).AsInteger == 0) continue;
    MI->Fetch(kTmp, fdFirst);
    MI->Exec("%s = %s.obj", {obj.Name(), kTmp});
    const int32_t number =
        numberEditable ? v.No : MI->Eval("%s.%s", {kTmp, kSheetNumberColumn}).AsInteger;
    const std::string parcel = MI->Eval("%s.%s", {kTmp, kSheetParcelColumn}).AsString;
    // The old centre is kept, so a changed size grows or shrinks the frame around the same point.
    DrawPaper(ShtLayer, rowId, number, parcel, MI->CentroidX(obj.Name()), MI->CentroidY(obj.Name()), v.Width,
              v.Height, v.Scale);
  }
  UpdateTable = ShtLayer;
}

void TfmPapers::sbMoveClick(int tag) {
  static const std::map<int, std::pair<int, int>> directions{{1, {0, -1}}, {2, {0, 1}}, {3, {-1, 0}}, {4, {1, 0}}};
  const auto direction = directions.find(tag);
  if (direction == directions.end()) return;
  const auto [dx, dy] = direction->second;
  if (!SelectionIsSheets(*MI, ShtLayer)) SelectPapers();
  MI->SetCoordSys("Table", ShtLayer);
  const TObjectVar obj(*MI);
  const TTempTables temps(*MI, {kTmp}, true);
  MI->Exec(kAllRows, {"Selection", kTmp});
  MI->Fetch(kTmp, fdFirst);
  while (!MI->EOT(kTmp)) {
    const int32_t rowId = MI->RowID(kTmp);
    const double scale = static_cast<double>(MI->Eval("%s.%s", {kTmp, kSheetScaleColumn}).AsFloat);
    MI->Exec("%s = %s.obj", {obj.Name(), kTmp});
    for (int32_t code = 1; code <= 4; ++code) {
      // Codes 1 and 3 are the x bounds, 2 and 4 the y bounds, so odd codes take dx. One step is 1
      // cm on paper: at scale 5 the left arrow takes 5 m off both x bounds.
      const double shift = (code % 2 == 1 ? dx : dy) * scale;
      const double value = static_cast<double>(MI->ObjectGeography(obj.Name(), code).AsFloat) + shift;
      MI->AlterObjectGeography(obj.Name(), code, value);
    }
    MI->Update(kTmp, {"obj"}, {obj.Name()}, rowId);
    MI->Fetch(kTmp, fdNext);
  }
}

void TfmPapers::sbArrayClick() {
  const bool selection = SelectionIsSheets(*MI, ShtLayer);
  int32_t number = 1;
  int32_t mode = selection ? 1 : -1;
  const bool ok = ShowPapersNumber(ui::OwnerWindow(), number, mode, WinScale);
  DialogClosed();
  if (!ok) return;
  const std::string target = mode > 0 ? "Selection" : ShtLayer;
  MI->Fetch(target, fdFirst);
  while (!MI->EOT(target)) {
    // Numbers follow the row order of the target, not the order of the list.
    MI->Update(target, {std::string(kSheetNumberColumn)}, {SheetNumberValue(number)}, MI->RowID(target));
    ++number;
    MI->Fetch(target, fdNext);
  }
  RefreshPapers();
  UpdateTable = ShtLayer;
}

void TfmPapers::sbDelClick() {
  const ui::TModalResult answer =
      ui::MessageBox({ui::OwnerWindow(), "Удалить выбранные листы?", "Предупреждение", ui::TMsgButtons::mbYesNo});
  DialogClosed();
  if (answer != ui::TModalResult::mrYes) return;
  // Without this the deletion could fall on parcels selected on the map.
  if (!SelectionIsSheets(*MI, ShtLayer)) SelectPapers();
  MI->Delete("Selection", 0);
  UpdateTable = ShtLayer;
}

void TfmPapers::sbLabelClick() {
  const int32_t layer = MI->FindLayer(WinID, ShtLayer);
  const bool labelsOn = MI->LayerInfo(WinID, layer, 28).AsBoolean;
  const std::string clause =
      labelsOn ? text::Format("Layer %s Label  Auto Off", {ShtLayer})
               : text::Format("Layer %s Label Position Center Font(\"Arial Cyr\",257,12,12632256,16777215) With "
                              "Номер_листа Overlap On Auto On",
                              {ShtLayer});
  MI->SetMap(WinID, "", {clause});
}

void ShowPapersWindow(ZdGisAutomation* automation, uintptr_t owner, const std::string& folder, int32_t winScale) {
  ui::SetOwnerWindow(owner);
  ui::EnsureApplication();
  // A second call reuses the open window and leaves aside the automation object, folder and scale
  // it was given.
  if (gPapers) {
    gPapers->raise();
    gPapers->activateWindow();
    gPapers->RefreshPapers();
    return;
  }
  auto window = std::make_unique<TfmPapers>();
  try {
    window->WinScale = winScale;
    ui::ScaleForm(*window, winScale);
    window->MI = std::make_unique<TMapInfo>(automation, folder);
    window->AppPath = folder;
    // From here the raw pointer owns the window, so the catch block deletes it; before this point
    // gPapers is null, delete does nothing and the unique_ptr frees the window.
    gPapers = window.release();
    gPapers->ShowAtOwner();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
    delete gPapers;
    gPapers = nullptr;
  }
}

void ClosePapersWindow() {
  // Copied because close() resets gPapers through closeEvent. The direct delete also covers a
  // refused close, and Qt drops a deletion still queued by deleteLater.
  TfmPapers* window = gPapers;
  if (!window) return;
  if (window->MI) window->MI->ErrorState(false, "");
  window->close();
  delete window;
}

}  // namespace zemdesk::reports
