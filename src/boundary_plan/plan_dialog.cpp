/*
 * Runs the window in which the sections of a boundary plan are ticked and hands them with their
 * ticks to the report. Showing it opens the two databases and settles which sections are offered;
 * the create button turns the list into sections with builder closures, which work on the data
 * sets opened at that time. A list row, a TPlanItem value and an index into kItems are the same
 * number throughout. Closing shuts the data sets, stores the choices and then releases the
 * connections, in that order.
 */
#include "boundary_plan/plan_dialog.h"
#include "boundary_plan/client_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/form_state.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/log.h"
#include "_common/text_routines.h"
#include "_common/window_errors.h"
#include "parcels/document_captions.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "reference/coord_systems.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::boundary_plan {

namespace {

using reports::NewEdit;
using reports::NewLabel;

// The caption labels the item's row and also goes into its section; the progress text is used by
// the section only.
struct TItemText {
  const char* caption;
  const char* progress;
};

// Indexed by TPlanItem, so the entries follow the enum and not the document: the act (12) stands
// before the outlines (13). The size is fixed at piCount, so a forgotten entry still compiles and
// leaves null texts at the end.
constexpr TItemText kItems[piCount] = {
    {"Общие сведения о кадастровых работах", "\r\nСоздание общиих сведений о кадастровых работах..."},
    {"Исходные данные", "\r\nСоздание исходных данных..."},
    {"Сведения о пунктах геодезической сети и средствах измерений",
     "\r\nСоздание сведений о пунктах геодезической сети и средствах измерений..."},
    {"Сведения об образуемых земельных участках и их частей",
     "\r\nСоздание сведений об образуемых земельных участках..."},
    {"Сведения об измененных земельных участках и их частях",
     "\r\nСоздание сведений об измененных земельных участках..."},
    {"Сведения об уточняемых земельных участках и их частей",
     "\r\nСоздание сведений об уточняемых земельных участках..."},
    {"Сведения об уточняемых границах смежных участков",
     "\r\nСведения об уточнении границ смежных земельных участках..."},
    {"Сведения о частях земельного участка", "\r\nСоздание сведений о частях земельного участка..."},
    {"Заключение кадастрового инженера", "\r\nСоздание заключения кадастрового инженера..."},
    {"Схема геодезических построений", "\r\nСоздание схемы геодезических построений..."},
    {"Схема расположения земельных участков", "\r\nСоздание схемы расположения участка..."},
    {"Чертеж земельных участков и их частей", "\r\nСоздание чертежа земельных участков..."},
    {"Акт согласования", "\r\nСоздание акта согласования..."},
    {"Абрисы узловых точек", "\r\nСоздание абрисов..."},
};

// The graphic items with the sheet table whose frames they draw and the title of the GIS window
// that shows them.
struct TGraphicItem {
  TPlanItem item;
  const char* sheetTable;
  const char* window;
};
constexpr TGraphicItem kGraphicItems[] = {
    {piSchemeGeo, "Геодезические_изм_листы", "Схема геодезических измерений"},
    {piSchemeDisposition, "Схема_участков_листы", "Схема расположения земельных участков"},
    {piDrawing, "Участки_листы", "Чертеж земельных участков"},
};

// The parcel types of the plan's own parcels and of the adjacent ones it specifies.
bool IsParcelType(const std::string& type) {
  return type == "ЗУ" || type == "ЕЗ" || type == "ЕЗС" || type == "ЕЗСП";
}
bool IsAdjacentType(const std::string& type) { return type == "ЗУС" || type == "ЗУСП"; }

// The tag is only stored as a property; the value cbCheckClick receives is given where the click
// is connected.
QToolButton* NewToolButton(QWidget* parent, const char* name, const char* hint, int tag, int left) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText("Все");
  button->setToolTip(hint);
  button->setProperty("tag", tag);
  button->setGeometry(left, 4, 30, 22);
  return button;
}

// The chosen index goes to TReport::Scheme as the legend kind, so the order of the entries
// matters: 0 is the legend on the first sheet, 1 on a separate sheet, 2 on each sheet, 3 none.
// Reordering them would send Scheme another number for the same words.
QComboBox* NewLegendList(QWidget* parent, const char* name, const char* label, const char* hint, int top) {
  NewLabel(parent, (std::string("lb") + name).c_str(), label, 8, top);
  auto* list = NewEdit<QComboBox>(parent, name, 8, top + 16, 300, 21);
  list->addItems({"Условные знаки на первом листе", "Условные знаки на отдельном листе",
                  "Условные знаки на каждом листе", "Без условных знаков"});
  list->setToolTip(hint);
  list->setCurrentIndex(0);
  return list;
}

}  // namespace

// Builds the controls and gives the data sets their table name or SQL, but opens nothing: the
// project folder and its database are known only once FormShow has run.
TfmMPDoc::TfmMPDoc() {
  setObjectName("fmMPDoc");
  setWindowTitle("Межевой план");
  resize(420, 420);
  ui::SetFormFont(*this);

  pc = NewEdit<QTabWidget>(this, "pc", 8, 8, 404, 368);
  auto* tsList = new QWidget;
  tsList->setObjectName("tsList");
  auto* tsOther = new QWidget;
  tsOther->setObjectName("tsOther");
  pc->addTab(tsList, "Список разделов");
  pc->addTab(tsOther, "Прочее");

  cbCheckAll = NewToolButton(tsList, "cbCheckAll", "Отметить все разделы", 1, 4);
  cbCheckNone = NewToolButton(tsList, "cbCheckNone", "Снять отметки со всех разделов", 0, 36);
  clb = new ui::TCheckListBox(tsList);
  clb->setObjectName("clb");
  clb->setGeometry(4, 30, 390, 306);
  // Adding the rows in kItems order is what lets a row number serve as a TPlanItem later.
  for (const TItemText& item : kItems) clb->AddItem(QString::fromUtf8(item.caption));

  rgActKind = new ui::TRadioGroup(tsOther);
  rgActKind->setObjectName("rgActKind");
  rgActKind->setTitle("Способ согласования границ в акте согласования ");
  rgActKind->setGeometry(8, 8, 384, 70);
  // The index goes to mpAct as its kind: 0 for agreement along the parcel's boundaries, 1 for no
  // agreement required.
  rgActKind->SetItems({"Согласование по границам участка", "Согласование не требуется"});
  rgActKind->SetItemIndex(0);
  NewLabel(tsOther, "lbUsl", "Расположение условных обозначений в отчете:", 8, 90);
  cbUslGeo = NewLegendList(tsOther, "cbUslGeo", "Схема геодезических построений",
                           "Выбор способа оформления условных обозначений в схеме геодезический построений", 110);
  cbUslUsm = NewLegendList(tsOther, "cbUslUsm", "Схема расположения ЗУ",
                           "Выбор способа оформления условных обозначений в схеме расположения земельных участков", 154);
  cbUslUchPlan = NewLegendList(tsOther, "cbUslUchPlan", "Чертеж земельных участков",
                               "Выбор способа оформления условных обозначений на чертеже земельных участков", 198);

  bbOk = new QPushButton("Создать", this);
  bbOk->setObjectName("bbOk");
  bbOk->setToolTip("Создать межевой план");
  bbOk->setDefault(true);
  bbOk->setGeometry(240, 386, 82, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(330, 386, 82, 25);

  tabMP = std::make_unique<db::TTable>(nullptr, "Титульный");
  qClients = std::make_unique<db::TQuery>();
  qClients->SetSQL(kClientsSql);
  qDocs = std::make_unique<db::TQuery>();
  qDocs->SetSQL(
      "Select b.ID, b.Nn, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, d.ID, "
      "Code_Document, NameDoc, ShortNameDoc, Series, Number, DateDoc, AppliedFile_Name From Basic_Documents b Left "
      "Join Documents d On b.Document_ID = d.ID Order By b.Nn, b.ID");
  tabDevices = std::make_unique<db::TTable>(nullptr, "Средства_измерения");
  qCS = std::make_unique<db::TQuery>();
  qCS->SetSQL(kCoordSystemsSql);
  // Gets no SQL here: it is the working query lent to the section builders.
  q = std::make_unique<db::TQuery>();

  connect(cbCheckAll, &QToolButton::clicked, this, [this] { RunHandled([this] { cbCheckClick(1); }); });
  connect(cbCheckNone, &QToolButton::clicked, this, [this] { RunHandled([this] { cbCheckClick(0); }); });
  connect(clb, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    RunHandled([this, item] { clbDblClick(clb->row(item)); });
  });
  connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmMPDoc::~TfmMPDoc() = default;

// The saved settings and the data sets both need the project's connection, and its folder comes
// from the GIS, so these steps come first. The reference database is opened from the application's
// folder instead.
void TfmMPDoc::FormShow() {
  PrjPath = reports::ProjectFolder(*MI);
  con = reports::OpenDatabase(PrjPath, "Проект.mdb");
  conSpr = reports::OpenDatabase(AppPath, "Справочники.mdb");
  MI->SetCoordSys("Table", "Участки");
  OfferSections();
  clb->setCurrentRow(piTitle);
  clb->setFocus();
  LoadFormSettings(*this, "Окно_Межевой_план", con);
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabMP.get(), qClients.get(), qDocs.get(),
                                                               tabDevices.get(), qCS.get()}) {
    ds->SetConnection(con);
    ds->Open();
  }
  // Connected but not opened, since it has no SQL of its own yet.
  q->SetConnection(con);
}

// Decides from the project's contents which rows can be ticked. Sections it does not set, such as
// the initial data and the conclusion, keep the state the list gave them. The act's rule reads
// what the earlier blocks enabled, so the order of the blocks counts.
void TfmMPDoc::OfferSections() {
  TMapInfo& mi = *MI;
  clb->SetItemEnabled(piTitle, true);
  // Relies on the five parcel sections, from the formed parcels to the parts, being neighbours in
  // the enum. They start disabled, and the groups read below can only enable them.
  for (int i = piNewData; i <= piPartsData; ++i) clb->SetItemEnabled(i, false);
  {
    // Gives one row per pair of type and status with the number of parcels in the third column.
    // The enclosing block ends `groups` before the name q_zu_new is used again for the sheets.
    mi.Exec("Select Тип_участка, Статус_участка, Count(*) From %s Group By Тип_участка, Статус_участка Order By "
            "Тип_участка, Статус_участка Into %s NoSelect",
            {"Участки", "q_zu_new"});
    TQueryTable groups(mi, "q_zu_new");
    for (mi.Fetch(groups.Name(), fdFirst); !mi.EOT(groups.Name()); mi.Fetch(groups.Name(), fdNext)) {
      if (mi.Eval("%s.COL3", {groups.Name()}).AsInteger <= 0) continue;
      const std::string type = reports::ColumnText(mi, groups.Name(), "Тип_участка");
      const std::string status = reports::ColumnText(mi, groups.Name(), "Статус_участка");
      if (IsParcelType(type)) {
        // For the type "ЗУ" the status alone decides: "уточн" opens the specified parcels, "образ"
        // the formed ones and "измен" the changed ones.
        if (!clb->ItemEnabled(piAccurateData) && (status == "уточн" || type != "ЗУ")) {
          clb->SetItemEnabled(piAccurateData, true);
        } else if (status == "образ" && type == "ЗУ") {
          clb->SetItemEnabled(piNewData, true);
        } else if (status == "измен") {
          clb->SetItemEnabled(piChangeData, true);
        }
      } else if (IsAdjacentType(type) && status == "уточн") {
        // A "ЗУСП" being specified belongs to two sections, the specified parcels and the adjacent
        // boundaries; a "ЗУС" opens only the second.
        if (type == "ЗУСП" && !clb->ItemEnabled(piAccurateData)) clb->SetItemEnabled(piAccurateData, true);
        clb->SetItemEnabled(piAdjacentData, true);
      } else {
        clb->SetItemEnabled(piPartsData, true);
      }
    }
  }
  for (const TGraphicItem& g : kGraphicItems) {
    mi.Exec(kRowsByFirstColumn, {g.sheetTable, "q_zu_new"});
    TQueryTable sheets(mi, "q_zu_new");
    // Both conditions are needed, sheets to draw and a window that is found: three sheet rows
    // without the window leave the item disabled.
    clb->SetItemEnabled(g.item, sheets.RowCount() > 0 && mi.FindWindow(g.window, true) != 0);
  }
  // Comes last because it reads the three states settled above. Adjacent boundaries or parts alone
  // do not offer the act.
  clb->SetItemEnabled(piAct, clb->ItemEnabled(piNewData) || clb->ItemEnabled(piAccurateData) ||
                                 clb->ItemEnabled(piChangeData));
}

void TfmMPDoc::cbCheckClick(int tag) {
  // Each row is set outright, so ticking all leaves disabled rows unticked and even clears a tick
  // such a row already had.
  for (int i = 0; i < piCount; ++i) clb->SetChecked(i, tag != 0 && clb->ItemEnabled(i));
}

void TfmMPDoc::clbDblClick(int index) {
  // A negative row stands for no item. A disabled row is ignored, so a double click cannot tick a
  // section that is not offered.
  if (index >= 0 && clb->ItemEnabled(index)) clb->SetChecked(index, !clb->Checked(index));
}

std::string TfmMPDoc::CadResumeText() const {
  // Reads the title table's current row, so `tabMP` has to be open when the sections are put
  // together.
  return ReplaceControlChars(tabMP->FieldByName("Заключение_КИ").AsString(), " ");
}

std::string TfmMPDoc::EngineerName() const {
  return reports::ShortName(tabMP->FieldByName("КИ_Фамилия").AsString(), tabMP->FieldByName("КИ_Имя").AsString(),
                            tabMP->FieldByName("КИ_Отчество").AsString(), " ");
}

// Control choices, texts and ticks are copied into the closure when it is made, so a later change
// in the window does not reach it. The data sets are reached through `this` instead: the window
// must outlive the closures and keep the sets open while they run.
std::function<void(reports::TReport&)> TfmMPDoc::Builder(TPlanItem item) {
  const auto legend = [](const QComboBox* list) { return static_cast<uint8_t>(list->currentIndex()); };
  switch (item) {
    case piTitle:
      return [this](reports::TReport& r) { r.mpTitle(*tabMP, *qClients, *q); };
    case piBasicData:
      return [this](reports::TReport& r) { r.BasicData(0, tabMP.get(), nullptr, qDocs.get(), q.get(), parcels::SourceDocumentDateWords); };
    case piGeoData:
      return [this](reports::TReport& r) { r.mpGeoData(*tabMP, *tabDevices, *q); };
    case piNewData:
      return [this](reports::TReport& r) { r.mpNewData(*qCS, *q, true); };
    case piChangeData:
      return [this](reports::TReport& r) { r.mpChangeData(*q); };
    case piCadResume:
      return [text = CadResumeText()](reports::TReport& r) { r.mpCadResume(text); };
    case piSchemeGeo:
      // Scheme serves all three graphic items and its first argument tells them apart: 1 for the
      // geodetic scheme, 2 for the layout of the parcels, 3 for the drawing.
      return [kind = legend(cbUslGeo)](reports::TReport& r) {
        r.Scheme(1, kind, false, false, 0, 0, "", "", "", "", nullptr);
      };
    case piSchemeDisposition:
      return [kind = legend(cbUslUsm)](reports::TReport& r) {
        r.Scheme(2, kind, false, false, 0, 0, "", "", "", "", nullptr);
      };
    case piDrawing:
      // The drawing and the act are each told whether the other is ticked, so the two ticks have
      // to be read together, before building starts.
      return [kind = legend(cbUslUchPlan), act = clb->Checked(piAct)](reports::TReport& r) {
        r.Scheme(3, kind, false, act, 0, 0, "", "", "", "", nullptr);
      };
    case piAbris:
      return [](reports::TReport& r) { r.mpAbris(); };
    case piAccurateData:
      return [this](reports::TReport& r) { r.mpAccurateData1(*qCS, *q, false, true); };
    case piAdjacentData:
      return [this](reports::TReport& r) { r.mpAccurateData1(*qCS, *q, true, true); };
    case piPartsData:
      return [this](reports::TReport& r) { r.mpPartsData(*qCS, *q, true); };
    case piAct:
      return [engineer = EngineerName(), kind = static_cast<uint8_t>(rgActKind->ItemIndex()),
              plan = clb->Checked(piDrawing)](reports::TReport& r) { r.mpAct(engineer, kind, plan); };
    // Named in place of a default branch, so that a compiler which checks enum switches can point
    // out a new item without a builder.
    case piCount:
      break;
  }
  return {};
}

std::vector<reports::TSection> TfmMPDoc::Sections() {
  std::vector<reports::TSection> sections;
  // Texts and ticks are looked up by item, not by position: the last two positions hold items 13
  // and 12. Unticked items are handed over as well, with a false tick.
  for (TPlanItem item : kDocumentOrder) {
    sections.push_back({kItems[item].progress, clb->Checked(item), Builder(item), kItems[item].caption});
  }
  return sections;
}

bool TfmMPDoc::bbOkClick() {
  RequireShown();
  // Every section writes to the project's database and the plan lands in its folder: a folder the
  // user may not write is told once, before anything is built.
  if (!fs::FolderWritable(PrjPath)) {
    throw std::runtime_error(text::Format("В папку проекта \"%s\" нельзя записывать: межевой план не создан.", {PrjPath}));
  }
  constexpr const char* kStart = "Создание межевого плана...";
  AppendLogLine(AppPath, kKindZemdesk, kStart);
  // Taken before the run, so ticks and choices are fixed from here on. The callback below only
  // borrows the vector, which lives until this method returns.
  const std::vector<reports::TSection> sections = Sections();
  const reports::TDocumentOutcome outcome = reports::RunDocument(
      *MI, std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath, reports::kBlankBoundaryPlan),
      {.projectFolder = PrjPath,
       .fileName = reports::kBoundaryPlanFile,
       .document = &reports::BoundaryPlanDrawings(),
       .caption = "Формирование межевого плана",
       .totalMax = piCount - 1,
       .start = kStart,
       .parcels = {reports::kPlanParcelTypes, reports::kActParcelStatuses}},
      [&](reports::TReport& report) {
        // Set before BuildSections, so that the value is in place when the builders run.
        report.MPKind = static_cast<uint8_t>(tabMP->FieldByName("Способ_образования").AsInteger());
        return report.BuildSections(sections, {.countAfter = true, .builderCancelStops = true});
      });
  // Assigned after each run that returns, so a later success clears the mark of an earlier
  // failure. `done` passes it on when the choices are stored.
  notMade_ = outcome == reports::TDocumentOutcome::NotMade;
  if (outcome == reports::TDocumentOutcome::Delivered) AppendLogLine(AppPath, kKindZemdesk, "Показать отчет в MS Word");
  return reports::Answered(outcome);
}

// May be entered more than once: `closed_` lets the closing work start a single time, while
// QDialog::done is reached on each call. The flag is set before the work, so an attempt that fails
// midway is not repeated.
void TfmMPDoc::done(int result) {
  RunHandled([this] {
    if (closed_) return;
    closed_ = true;
    // The sets are closed while their connection still exists; it is released only after the
    // choices are stored through it.
    for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabMP.get(), qClients.get(), qDocs.get(),
                                                                 tabDevices.get(), qCS.get()}) {
      ds->Close();
    }
    // The window's choices stay unsaved in a project that may not be written, as building told.
    if (con && fs::FolderWritable(PrjPath)) SaveFormSettings(*this, "Окно_Межевой_план", con, notMade_);
    con.reset();
    conSpr.reset();
  });
  QDialog::done(result);
}

}  // namespace zemdesk::boundary_plan

// The exported entry to the window. The folder arrives as ANSI text and is converted before the
// dialog sees it. The result is 1 only when RunDialogFrame returns true; 0 is its false answer and
// also the fallback given to GuardExport.
ZD_EXPORT uint8_t PlanDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  return zemdesk::GuardExport<uint8_t>(0, [&]() -> uint8_t {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    return zemdesk::RunDialogFrame<zemdesk::boundary_plan::TfmMPDoc>(call, {}) ? 1 : 0;
  });
}
