/*
 * Builds and runs the map-plan window: tabs with the object's data beside a checklist of report
 * sections. The constructor creates the datasets without a connection and lays out the tabs;
 * FormShow connects and opens them, loads the title row into the bound controls and sets the
 * combos kept as indexes. Several of these combos write their index to the title row as soon as
 * the user changes them, the area unit only on closing. Clicking a section opens its tab and posts
 * pending edits of the title row. On the way out, done saves and closes the datasets before it
 * drops the connections.
 */
#include "land_management/map_plan_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/form_state.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "_common/project_lookups.h"
#include "_common/row_state.h"
#include "_common/settings.h"
#include "_common/table_folder.h"
#include "_common/window_errors.h"
#include "exchange/map_plan_captions.h"
#include "land_management/map_plan_parts.h"
#include "parcels/form_rows.h"
#include "parcels/list_page.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "reference/coord_systems.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

using parcels::AddDocumentRows;
using parcels::ListButtons;
using parcels::NewGrid;
using parcels::NewPage;
using parcels::NewQuery;
using parcels::TFormRows;

// The default for Документ_зоны: OpenTitle writes it when the title row has nothing there, and a
// text already stored is kept.
const char* const kZoneDocumentText =
    "Текстовое и графическое описание местоположения границ территории объекта культурного наследия или зон его "
    "охраны с перечнем координат характерных точек этих границ";

// The title row's columns for the scan of the representative's power of attorney; ShowImageLabels
// reads them from tabKP.
const TScanColumns kPowerOfAttorney{"Орг_ОЛ_Изображение", "Орг_ОЛ_Изображение_тип", "Орг_ОЛ_Изображение_название"};

namespace {

constexpr int32_t kLogKind = 4;
// ShowSections loads the window's settings from this table and FormClose saves them to it, so both
// must use the same name.
constexpr const char* kWindowTable = "Окно_Карта_план";

// The section texts; a line break splits an item in two lines.
const char* const kMapPlanSections[] = {"Титульный лист",
                                        "Содержание",
                                        "Основания для проведения з/у работ\nи исходные данные",
                                        "Сведения об объекте землеустройства",
                                        "Сведения о местоположении границ\nобъекта землеустройства",
                                        "Сведения о местопол. измен.(уточн.)\nграниц объекта землеустройства",
                                        "План границ объекта землеустройства"};
// The position of a text in these two arrays is the index into the pages arrays of clbKPClick and
// clbKLClick. A section added or moved here has to be added or moved there as well: item 4 of this
// list, the plan of the boundaries, opens tsReport because pages[4] says so.
const char* const kLocationSections[] = {"Титульный лист",
                                         "Сведения об объекте",
                                         "Сведения о местоположении границ объекта",
                                         "Сведения о местоположении измененных\n(уточненных) границ объекта",
                                         "План границ объекта землеустройства",
                                         "Описание местоположения границ"};

}  // namespace

// No project is known yet at this point, so the datasets are made with a null connection and the
// links with no dataset. OpenDatasets and OpenTitle supply them when the form is shown.
TfmKPDoc::TfmKPDoc() : links(*this, nullptr) {
  setObjectName("fmKPDoc");
  setWindowTitle("Карта (план)");
  tabKP = std::make_unique<db::TTable>(nullptr, "Титульный_картаплан");
  tabDocs = std::make_unique<db::TTable>(nullptr, "Перечень_документов_картаплан");
  tabCult = std::make_unique<db::TTable>(nullptr, "Culturals");
  tabDocKind = std::make_unique<db::TTable>(nullptr, "dAllDocuments");
  tabOPF = std::make_unique<db::TTable>(nullptr, "Организационно_правовые_формы");
  tabGovCode = std::make_unique<db::TTable>(nullptr, "Виды_правоотношений");
  tabRF = std::make_unique<db::TTable>(nullptr, "Субъекты_РФ");
  // The grid in BuildClients refers to these fields by position, counted from 0: Дата_подписания
  // is 19 and the computed Заказчик is 20. A field inserted before them shifts the grid's columns.
  // Заказчик is the person's full name for Тип 0 and the organisation's name otherwise.
  qClients = NewQuery(
      "Select ID, Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_Отчество, Орг_Наименование, Орг_Страна, Орг_ИНН, Орг_ОГРН, "
      "ОЛ_Фамилия, ОЛ_Имя, ОЛ_Отчество, ОЛ_Должность, ОЛ_Тип_Документа, ОЛ_Серия, ОЛ_Номер, ОЛ_Дата_выдачи, ОЛ_Автор, "
      "Дата_подписания, iif(Тип = 0, Trim(ФЛ_Фамилия & \" \" & ФЛ_Имя & \" \" & ФЛ_Отчество), Орг_Наименование) As "
      "Заказчик From Заказчики_картаплан Order By Nn, ID");
  // Positions matter here too: the grid shows field 15, the signing date, and field 16, the
  // computed Согласование. That is the organisation for kind 0, and otherwise a text made of the
  // letter's number and date.
  qAgrees = NewQuery(
      "Select ID, Nn, Вид_согласования, Согласование_Организация, Согласование_ОЛ_Фамилия, Согласование_ОЛ_Имя, "
      "Согласование_ОЛ_Отчество, Согласование_ОЛ_Должность, Тип_Документа, Наименование_документа, Серия, Номер, "
      "Дата_выдачи, Автор, Особые_отметки, Дата_подписания, iif(Вид_согласования = 0, Согласование_Организация, "
      "Trim(\"Письмо \" & Номер & \" от \" & CStr(Дата_выдачи))) As Согласование From Органы_согласования_картаплан "
      "Order By Nn, ID");
  qBorders = NewQuery("Select ID, Nn, Точка1, Точка2 , Прохождение From Прохождения Order By Nn, ID");
  // The statement is set in OpenLists. It joins Locations to the map-plan's own list, so the table
  // that changes go to is named here.
  qLocations = NewQuery("");
  qLocations->SetUpdateTable("Местоположения_картаплан");
  qCS = NewQuery(kCoordSystemsSql);
  // The table keeps only the region's code; the subquery fetches its name for the grid, and Top 1
  // keeps it to a single value even if the code occurs twice.
  qSubjects = NewQuery(
      "Select ID, SRF, (Select Top 1 Content From dRegionsRF Where ID_RR = s.SRF) as Content From "
      "Список_Субъектов_картаплан s Order By SRF");
  qCadRegs = NewQuery(
      "Select ID, Region, (Select Top 1 Content From dCadastralRegions Where ID = s.Region) as Content From "
      "Список_Округов_картаплан s Order By Region");
  qOksUses = NewQuery("Select * From Utilizations_KP_Oks Order By ID");
  // Types whose Nn is zero, negative or empty are not offered to the user.
  qBoundTypes = NewQuery("Select ID, Grp, Content From dBoundaryTypes Where Nn > 0 Order By Nn");
  // The statement depends on the chosen object type and is built in cbBoundTypeChange.
  qZoneTypes = NewQuery("");
  qPEPurpKind = NewQuery("Select ID, Content From dPurposePublicEasement_01 Order By ID");
  qWaterKind = NewQuery("Select ID, Content From dWaterObjects_01 Order By ID");
  qAgriTypes = NewQuery("Select ID, Content From dAgriculturals_01 Order By ID");
  qDocKindDov = NewQuery(kAuthorityKindsSql);

  auto* layout = new QVBoxLayout(this);
  auto* middle = new QHBoxLayout();
  layout->addLayout(middle, 1);
  pc = new QTabWidget(this);
  pc->setObjectName("pc");
  middle->addWidget(pc, 1);
  auto* side = new QWidget(this);
  side->setMinimumWidth(300);
  middle->addWidget(side);
  BuildMain();
  BuildBoundary();
  BuildBorders();
  BuildClients();
  BuildCad();
  BuildDocuments();
  BuildReport();
  BuildSections(side);

  auto* buttons = new QHBoxLayout();
  layout->addLayout(buttons);
  stHint = new QLabel(this);
  stHint->setObjectName("stHint");
  buttons->addWidget(stHint, 1);
  bbOk = new QPushButton("Отчет", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(1000, 720);
}

TfmKPDoc::~TfmKPDoc() {
  // The grids and linked controls go before the datasets they show.
  links.SetDataSet(nullptr);
  // Left to Qt, the tabs would be deleted by the base class destructor, after the members owning
  // the datasets are gone. A deleted child leaves its parent's list, so it is not deleted a second
  // time.
  delete pc;
}

// ---- layout ----

void TfmKPDoc::BuildMain() {
  tsMain = NewPage(pc, "tsMain", "Общая информация");
  TFormRows rows(tsMain);
  // This combo and cbXmlVer are not bound through links: SetListsFromTitle sets them from the
  // title row, and their change handlers store the index.
  cbRepType = rows.Add<QComboBox>("cbRepType", "Тип отчета");
  cbRepType->addItems({"Карта (план) объекта землеустройства", "Описание местоположения границ"});
  cbXmlVer = rows.Add<QComboBox>("cbXmlVer", "Версия XML", &lbXmlVer);
  cbXmlVer->addItems({"interact_map_plan (версия 01)", "interact_map_plan (версия 02)"});
  links.Bind(rows.Add<ui::TDateEdit>("dtSignDate", exchange::kDrawingDateCaption), "Исполнитель_Дата_подписания");
  // The first number of a column is the position of the field in the query, counted from 0, so the
  // select list and the columns must be changed together.
  grCS = NewGrid(tsMain, "grCS", *qCS, {{0, 60, false, true, "Код"}, {2, 300, true, true, "Наименование"},
                                        {3, 60, false, true, "Зона"}});
  rows.Place(grCS, "Список систем координат");
  rows.Span(ListButtons(tsMain,
                        {{"sbCSAdd", "Добавить систему координат", laAdd},
                         {"sbCSEdit", "Изменить систему координат", laEdit},
                         {"sbCSDel", "Удалить систему координат", laDelete},
                         {"sbCSSpr", "Выбрать из справочника", laPick}},
                        [this](int tag) { sbCSClick(tag); }, grCS));
  cbFormula = rows.Add<QComboBox>("cbFormula", "Формула расчета погрешности");
  cbFormula->addItems({"∆P = 3.5 Mt √P", "∆P = Mt √P √(1+K2)/√2K", "∆P = 2 Mt √P √(1+K2)/√2K"});
  // The second formula is the default. SetListsFromTitle does not set this combo, so the title row
  // has no say in it.
  cbFormula->setCurrentIndex(1);
  // There is no change handler for the unit: FormClose writes its index to the title row.
  cbAreaMeasure = rows.Add<QComboBox>("cbAreaMeasure", "Единицы измерения площади");
  cbAreaMeasure->addItems({"Метры", "Гектары"});
  grAddrLst = NewGrid(tsMain, "grAddrLst", *qLocations, {{3, 400, true, true, "Адрес"}});
  rows.Place(grAddrLst, "Список адресов (описание местоположения)");
  rows.Span(ListButtons(tsMain,
                        {{"sbAddrLstAdd", "Добавить адрес", laAdd},
                         {"sbAddrLstEdit", "Изменить адрес", laEdit},
                         {"sbAddrLstDel", "Удалить адрес", laDelete}},
                        [this](int tag) { sbAddrLstClick(tag); }));

  // FormShow sets the combos itself while showing_ is true. Without the check, these signals would
  // store values as if the user had picked them; SetListsFromTitle calls the handlers it needs
  // directly.
  connect(cbRepType, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbRepTypeChange(); });
  });
  connect(cbXmlVer, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbXmlVerChange(); });
  });
}

void TfmKPDoc::BuildBoundary() {
  tsBoundary = NewPage(pc, "tsBoundary", "Информация об объекте");
  auto* outer = new QVBoxLayout(tsBoundary);
  // The parameter pages are taller than the window: the page scrolls (also with the wheel).
  auto* scroll = new QScrollArea(tsBoundary);
  scroll->setObjectName("sbBoundary");
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* content = new QWidget();
  scroll->setWidget(content);
  auto* column = new QVBoxLayout(content);
  auto* head = new QWidget(content);
  column->addWidget(head);
  TFormRows rows(head);
  cbBoundType = rows.Add<ui::TLookupCombo>("cbBoundType", exchange::kBoundTypeCaption);
  cbOzuState = rows.Add<QComboBox>("cbOzuState", "Статус объекта");
  cbOzuState->addItems({"Образуемый объект", "Изменяемый объект", "Ликвидируемый объект"});
  auto* mmTarget = rows.Add<QPlainTextEdit>("mmTarget", exchange::kObjectNameCaption);
  mmTarget->setMaximumHeight(60);
  links.Bind(mmTarget, "Объект_ЗУ");
  links.Bind(rows.Add<QLineEdit>("edDistrict", exchange::kDistrictNumberCaption), "Район");
  links.Bind(rows.Add<QLineEdit>("edQuarterCad", exchange::kQuarterNumberCaption), "QuarterCadNumber");
  // The label is kept so that cbOzuStateChange can hide it together with the edit.
  edAccountNumber = rows.Add<QLineEdit>("edAccountNumber", exchange::kRegistryNumberCaption, &lbAccountNumber);
  edAccountNumber->setToolTip(QString::fromUtf8(
      "Формат значения: \"Кадастровый номер КО\". \"Кадастровый номер КР\". \"Номер типа зоны\". Порядковый номер "
      "зоны.Номер типа зоны:\u200B0 - территория, 1 - ЗОУИТ, 2 - ТЗ, 3 - особая экономическая зона"));
  links.Bind(edAccountNumber, "Учетный_номер");
  cbBorderType = rows.Add<QComboBox>("cbBorderType", exchange::kBorderTypeCaption);
  cbBorderType->addItems({"Часть (части) границы", "Вся граница"});
  links.Bind(cbBoundType, "BoundaryType");

  // One page for each set of parameters an object type can need. cbBoundTypeChange picks the page
  // and fixes the height of the stack by it, which is what makes the scroll area's content long or
  // short.
  pcOzuParams = new QStackedWidget(content);
  pcOzuParams->setObjectName("pcOzuParams");
  column->addWidget(pcOzuParams);
  column->addStretch(1);
  BuildZonePage();
  BuildParameterPages();

  connect(cbBoundType, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbBoundTypeChange(); });
  });
  connect(cbOzuState, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbOzuStateChange(); });
  });
  connect(cbBorderType, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbBorderTypeChange(); });
  });
}

void TfmKPDoc::BuildZonePage() {
  tsOzuZone = new QWidget();
  tsOzuZone->setObjectName("tsOzuZone");
  pcOzuParams->addWidget(tsOzuZone);
  TFormRows rows(tsOzuZone);
  // The list stays empty until cbBoundTypeChange fills it: the zones offered depend on the chosen
  // object type.
  cbZoneType = rows.Add<ui::TLookupCombo>("cbZoneType", exchange::kZoneKindCaption);
  links.Bind(cbZoneType, "Вид_зоны");
  links.Bind(rows.Add<QLineEdit>("edZoneNumber", exchange::kZoneNumberCaption), "Номер_зоны");
  links.Bind(rows.Add<QLineEdit>("edIndex", exchange::kZoneIndexCaption), "Индекс");
  auto* edZoneAuthority = rows.Add<QLineEdit>("edZoneAuthority", exchange::kAuthorityCaption);
  edZoneAuthority->setMaxLength(500);
  links.Bind(edZoneAuthority, "Орган_власти");
  auto* sbZoneAuthoritySpr = new QPushButton("...", tsOzuZone);
  sbZoneAuthoritySpr->setObjectName("sbZoneAuthoritySpr");
  rows.Beside(sbZoneAuthoritySpr);
  connect(sbZoneAuthoritySpr, &QPushButton::clicked, this,
          [this] { RunHandled([&] { sbZoneAuthoritySprClick(); }); });
  links.Bind(rows.Add<QPlainTextEdit>("mmZoneOther", exchange::kOtherDetailsCaption), "Иные_сведения");
  links.Bind(rows.Add<QPlainTextEdit>("mmZoneNameByDoc", exchange::kZoneNameByDocCaption), "Вид_зоны_док");
  links.Bind(rows.Add<QPlainTextEdit>("mmSpecCont", exchange::kRestrictionsCaption), "Содержание_ограничений");
  tvIsp = rows.Add<QTreeWidget>("tvIsp", "Виды использования");
  tvIsp->setHeaderHidden(true);
  rows.Span(ListButtons(tsOzuZone,
                        {{"tbIspAdd", "Добавить вид использования", laAdd},
                         {"tbIspEdit", "Изменить вид использования", laEdit},
                         {"tbIspDel", "Удалить вид использования", laDelete}},
                        [this](int tag) { tbIspClick(tag); }));
  // The tree is not handed to ListButtons as the grids are, so its double click is connected here
  // and runs the same action as the Edit button.
  connect(tvIsp, &QTreeWidget::itemDoubleClicked, this, [this] { RunHandled([&] { tbIspClick(laEdit); }); });
  links.Bind(rows.Add<QPlainTextEdit>("mmZoneProtection", exchange::kProtectedObjectCaption), "Охраняемый_объект");
  links.Bind(rows.Add<QLineEdit>("edOksNumber", exchange::kOksNumberCaption), "ОКС_Номер");
  links.Bind(rows.Add<ui::TDateEdit>("dtZoneStartDate", exchange::kStartDateCaption), "Сер_дата_начала");
  links.Bind(rows.Add<ui::TDateEdit>("dtZoneEndDate", exchange::kEndDateCaption), "Сер_дата_прекращения");
  links.Bind(rows.Add<QLineEdit>("edZoneValidaty", exchange::kValidityCaption), "Сер_срок_дейсвия");
  // The items must match those of cbPEIndefinitely in number and order, because both combos are
  // bound to Сер_срок_бессрочный.
  cbZoneIndefinitely = rows.Add<QComboBox>("cbZoneIndefinitely", "");
  cbZoneIndefinitely->addItems({"Ограниченный срок", "Бессрочный", "Отсутствсует"});
  links.Bind(cbZoneIndefinitely, "Сер_срок_бессрочный");
  // The query selects *, so field 3 is the fourth column of Utilizations_KP_Oks itself: a change
  // in the table's column order changes what the grid shows.
  grOksUses = NewGrid(tsOzuZone, "grOksUses", *qOksUses, {{3, 400, true, true, exchange::kBuildingUseNameCaption}});
  rows.Place(grOksUses, "Виды разрешенного использования ОКСа");
  rows.Span(ListButtons(
      tsOzuZone,
      {{"tbOksUsesAdd", "Добавить вид использования", laAdd},
       {"tbOksUsesEdit", "Изменить вид использования", laEdit},
       {"tbOksUsesDel", "Удалить вид использования", laDelete}},
      [this](int tag) { tbOksUsesClick(tag); }, grOksUses));
}

// The pages share columns of the title row with each other and with the zone page.
// Сер_дата_начала, for example, is bound on the zone, easement and reserve pages, and
// Содержание_ограничений on the zone, reserve and agricultural ones. A value typed on one page is
// therefore still in the row when the object type changes and another page is shown.
void TfmKPDoc::BuildParameterPages() {
  const auto page = [this](const char* name) {
    auto* w = new QWidget();
    w->setObjectName(name);
    // Adding the widget to the stack makes the stack its parent, so the page needs no owner of its
    // own.
    pcOzuParams->addWidget(w);
    return w;
  };
  tsOzuSubjects = page("tsOzuSubjects");
  {
    TFormRows rows(tsOzuSubjects);
    grSubjects = NewGrid(tsOzuSubjects, "grSubjects", *qSubjects, {{1, 40, false, true, "Код"}, {2, 400, true, true, "Наименование"}});
    rows.Place(grSubjects, exchange::kNeighbourRegionsCaption);
    rows.Span(ListButtons(
        tsOzuSubjects,
        {{"sbSubjectAdd", "Добавить", laAdd},
         {"sbSubjectEdit", "Изменить", laEdit},
         {"sbSubjectDel", "Удалить", laDelete}},
        [this](int tag) { sbSubjectClick(tag); }, grSubjects));
    grCadRegs = NewGrid(tsOzuSubjects, "grCadRegs", *qCadRegs, {{1, 40, false, true, "Код"}, {2, 400, true, true, "Наименование"}});
    rows.Place(grCadRegs, exchange::kCadastralRegionsCaption);
    rows.Span(ListButtons(
        tsOzuSubjects,
        {{"sbCadRegAdd", "Добавить", laAdd},
         {"sbCadRegEdit", "Изменить", laEdit},
         {"sbCadRegDel", "Удалить", laDelete}},
        [this](int tag) { sbCadRegAddClick(tag); }, grCadRegs));
  }
  // The page has no controls. cbBoundTypeChange shows it for groups 3 and 4, so that the
  // parameters of another type are not left in view.
  tsOzuLocality = page("tsOzuLocality");
  tsOzuCoastline = page("tsOzuCoastline");
  {
    TFormRows rows(tsOzuCoastline);
    cbWater = rows.Add<ui::TLookupCombo>("cbWater", exchange::kWaterTypeCaption);
    links.Bind(cbWater, "WaterObject");
    links.Bind(rows.Add<QLineEdit>("edWaterName", exchange::kWaterNameCaption), "WaterObject_Name");
  }
  tsOzuPublicEasement = page("tsOzuPublicEasement");
  {
    TFormRows rows(tsOzuPublicEasement);
    cbPEPurpose = rows.Add<ui::TLookupCombo>("cbPEPurpose", exchange::kEasementPurposeCaption);
    links.Bind(cbPEPurpose, "Сер_тип_цели");
    links.Bind(rows.Add<QPlainTextEdit>("mmPEPurposeOther", exchange::kOtherPurposeCaption), "Сер_цель_иное");
    links.Bind(rows.Add<ui::TDateEdit>("dtPEStartDate", exchange::kStartDateCaption), "Сер_дата_начала");
    links.Bind(rows.Add<ui::TDateEdit>("dtPEEndDate", exchange::kEndDateCaption), "Сер_дата_прекращения");
    links.Bind(rows.Add<QLineEdit>("edPEValidaty", exchange::kValidityCaption), "Сер_срок_дейсвия");
    cbPEIndefinitely = rows.Add<QComboBox>("cbPEIndefinitely", "");
    cbPEIndefinitely->addItems({"Ограниченный срок", "Бессрочный", "Отсутствсует"});
    links.Bind(cbPEIndefinitely, "Сер_срок_бессрочный");
    auto* edPEAuthority = rows.Add<QLineEdit>("edPEAuthority", exchange::kAuthorityCaption);
    edPEAuthority->setMaxLength(500);
    links.Bind(edPEAuthority, "Орган_власти");
    links.Bind(rows.Add<QPlainTextEdit>("mmPEOther", exchange::kOtherDetailsCaption), "Иные_сведения");
    links.Bind(rows.Add<QPlainTextEdit>("mmPENameByDoc", exchange::kEasementNameByDocCaption), "Вид_зоны_док");
  }
  tsOzuReserve = page("tsOzuReserve");
  {
    TFormRows rows(tsOzuReserve);
    links.Bind(rows.Add<ui::TDateEdit>("dtResStartDate", exchange::kStartDateCaption), "Сер_дата_начала");
    links.Bind(rows.Add<ui::TDateEdit>("dtResEndDate", exchange::kEndDateCaption), "Сер_дата_прекращения");
    links.Bind(rows.Add<QLineEdit>("edResValidaty", exchange::kValidityCaption), "Сер_срок_дейсвия");
    links.Bind(rows.Add<QPlainTextEdit>("mmResEncumbrance", exchange::kReserveRestrictionsCaption),
               "Содержание_ограничений");
    // Сер_цель_иное is the same column that the easement page shows as the other purpose.
    links.Bind(rows.Add<QPlainTextEdit>("mmResPurpose", exchange::kReservePurposeCaption), "Сер_цель_иное");
  }
  tsOzuAgricultural = page("tsOzuAgricultural");
  {
    TFormRows rows(tsOzuAgricultural);
    links.Bind(rows.Add<QLineEdit>("edAgriNumber", exchange::kAgriculturalNumberCaption), "Номер_зоны");
    cbAgriType = rows.Add<ui::TLookupCombo>("cbAgriType", exchange::kAgriculturalKindCaption);
    links.Bind(cbAgriType, "AgriculturalType");
    links.Bind(rows.Add<QPlainTextEdit>("mmAgriEncumbrance", exchange::kAgriculturalRestrictionsCaption),
               "Содержание_ограничений");
  }
}

void TfmKPDoc::BuildBorders() {
  tsBorders = NewPage(pc, "tsBorders", "Описание прохождения");
  TFormRows rows(tsBorders);
  auto* mmLocationText = rows.Add<QPlainTextEdit>("mmLocationText", exchange::kLocationTextCaption);
  links.Bind(mmLocationText, "LocationText");
  grBorders = NewGrid(tsBorders, "grBorders", *qBorders,
                      {{2, 80, false, true, "от точки"}, {3, 80, false, true, "до точки"},
                       {4, 400, true, true, "Описание прохождения части границ"}});
  grBorders->SetMultiSelect(true);
  rows.Place(grBorders, exchange::kBorderTextCaption);
  QWidget* buttons = ListButtons(
      tsBorders,
      {{"sbBordersAdd", "Добавить Описание", laAdd},
       {"sbBordersEdit", "Изменить описание", laEdit},
       {"sbBordersDel", "Удалить описание", laDelete},
       {"sbBordersUp", "Переместить вверх", laUp},
       {"sbBordersDown", "Переместить вниз", laDown},
       {"sbBordersSpr", "Вставить из поля Прохождение", laPick}},
      [this](int tag) { sbBordersClick(tag); }, grBorders);
  rows.Span(buttons);
  // While the pointer is over a passage button the status line shows what it does.
  for (QPushButton* b : buttons->findChildren<QPushButton*>()) b->installEventFilter(this);
}

void TfmKPDoc::BuildClients() {
  tsClients = NewPage(pc, "tsClients", "Заказчики и подписанты");
  TFormRows rows(tsClients);
  // Fields 20 and 19 of qClients: the computed name and the signing date.
  grClients = NewGrid(tsClients, "grClients", *qClients,
                      {{20, 378, true, true, "Наименование"}, {19, 70, false, true, "Дата подп."}});
  rows.Place(grClients, "Список заказчиков:");
  rows.Span(ListButtons(
      tsClients,
      {{"sbClientsAdd", "Добавить", laAdd},
       {"sbClientsEdit", "Изменить", laEdit},
       {"sbClientsDel", "Удалить", laDelete},
       {"sbClientsUp", "Переместить вверх", laUp},
       {"sbClientsDown", "Переместить вниз", laDown},
       {"sbClientsSpr", "Выбрать из справочника", laPick}},
      [this](int tag) { sbClientsClick(tag); }, grClients));
  links.Bind(rows.Add<QLineEdit>("edStoreNo", exchange::kStoreNumberCaption), "Хранение_Номер");
  links.Bind(rows.Add<ui::TDateEdit>("dtStoreDate", exchange::kStoreDateCaption), "Хранение_Дата_передачи");
  auto* edStoreOrg = rows.Add<QLineEdit>("edStoreOrg", exchange::kStoreOrganizationCaption);
  edStoreOrg->setMaxLength(500);
  links.Bind(edStoreOrg, "Хранение_Организация");
  auto* sbStoreSpr = new QPushButton("...", tsClients);
  sbStoreSpr->setObjectName("sbStoreSpr");
  rows.Beside(sbStoreSpr);
  connect(sbStoreSpr, &QPushButton::clicked, this, [this] { RunHandled([&] { sbStoreSprClick(); }); });
  grAgrees = NewGrid(tsClients, "grAgrees", *qAgrees,
                     {{16, 378, true, true, "Наименование органа, с которым осуществляется согласование"},
                      {15, 70, false, true, "Дата подп."}});
  rows.Place(grAgrees, "Сведения о согласовании карты (плана):");
  rows.Span(ListButtons(
      tsClients,
      {{"sbAgreesAdd", "Добавить", laAdd},
       {"sbAgreesEdit", "Изменить", laEdit},
       {"sbAgreesDel", "Удалить", laDelete},
       {"sbAgreesUp", "Переместить вверх", laUp},
       {"sbAgreesDown", "Переместить вниз", laDown},
       {"sbAgreesSpr", "Выбрать из справочника", laPick}},
      [this](int tag) { sbAgreesClick(tag); }, grAgrees));
}

void TfmKPDoc::BuildCad() {
  tsCad = NewPage(pc, "tsCad", "Исполнитель");
  auto* column = new QVBoxLayout(tsCad);
  auto* head = new QWidget(tsCad);
  column->addWidget(head);
  TFormRows top(head);
  cbCadKind = top.Add<QComboBox>("cbCadKind", "Исполнитель землеустроительных работ:");
  cbCadKind->addItems({"Кадастровый инженер", "Индивидуальный предприниматель", "Юридическое лицо"});
  connect(cbCadKind, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) RunHandled([&] { cbCadKindChange(); });
  });

  pnCadFL = new QWidget(tsCad);
  pnCadFL->setObjectName("pnCadFL");
  column->addWidget(pnCadFL);
  TFormRows fl(pnCadFL);
  // The last value marks the fields that only a cadastral engineer has. It is true for the
  // attestation number and the three fields of the engineer's organisation, so cadEngineerOnly
  // gets eight widgets: four edits and their labels.
  for (auto [name, caption, field, engineerOnly] :
       {std::tuple{"edCadFam", exchange::kCadSurnameCaption, "КИ_Фамилия", false},
        {"edCadIm", exchange::kCadNameCaption, "КИ_Имя", false},
        {"edCadOtch", exchange::kCadPatronymicCaption, "КИ_Отчество", false},
        {"edCadNumber", exchange::kCadAttestCaption, "КИ_Номер", true},
        {"edCadPhone", exchange::kCadPhoneCaption, "КИ_Телефон", false},
        {"edCadAddress", exchange::kCadPostalAddressCaption, "КИ_Адрес", false},
        {"edCadEmail", exchange::kCadEmailCaption, "КИ_EMail", false},
        {"edCadInn", exchange::kCadInnCaption, "КИ_ИНН", false},
        {"edCadOrg", exchange::kCadOrganizationCaption, "КИ_Организация", true},
        {"edCadOrgAddress", exchange::kCadOrganizationAddressCaption, "КИ_Организация_Адрес", true},
        {"edCadOrgOgrn", exchange::kCadOrganizationOgrnCaption, "КИ_Организация_ОГРН", true},
        {"edCadSro", exchange::kCadSroCaption, "КИ_СРО", false},
        {"edCadSnils", exchange::kCadSnilsCaption, "КИ_СНИЛС", false}}) {
    QLabel* label = nullptr;
    auto* edit = fl.Add<QLineEdit>(name, caption, &label);
    links.Bind(edit, field);
    // The label goes in with its edit, or a caption would stay behind when cbCadKindChange hides
    // the field.
    if (engineerOnly) cadEngineerOnly.insert(cadEngineerOnly.end(), {edit, label});
  }
  auto* bbCadSpr = new QPushButton("Выбрать из справочника", pnCadFL);
  bbCadSpr->setObjectName("bbCadSpr");
  fl.Span(bbCadSpr);
  connect(bbCadSpr, &QPushButton::clicked, this, [this] { RunHandled([&] { bbCadSprClick(); }); });

  pnCadOrg = new QWidget(tsCad);
  pnCadOrg->setObjectName("pnCadOrg");
  column->addWidget(pnCadOrg);
  column->addStretch(1);
  TFormRows org(pnCadOrg);
  for (auto [name, caption, field] :
       {std::tuple{"edOrgName", exchange::kContractorOrgNameCaption, "Орг_Наименование"},
        {"edOrgOgrn", exchange::kContractorOrgOgrnCaption, "Орг_ОГРН"},
        {"edOrgPhone", exchange::kContractorOrgPhoneCaption, "Орг_Телефон"},
        {"edOrgAddress", exchange::kContractorOrgAddressCaption, "Орг_Адрес"},
        {"edOrgOLFam", exchange::kRepresentativeSurnameCaption, "Орг_ОЛ_Фамилия"},
        {"edOrgOLIm", exchange::kRepresentativeNameCaption, "Орг_ОЛ_Имя"},
        {"edOrgOLOtch", exchange::kRepresentativePatronymicCaption, "Орг_ОЛ_Отчество"},
        {"edOrgOLPost", exchange::kRepresentativePostCaption, "Орг_ОЛ_Должность"}}) {
    links.Bind(org.Add<QLineEdit>(name, caption), field);
  }
  auto* sbContOrgSpr = new QPushButton("Выбрать из справочника", pnCadOrg);
  sbContOrgSpr->setObjectName("sbContOrgSpr");
  org.Span(sbContOrgSpr);
  connect(sbContOrgSpr, &QPushButton::clicked, this, [this] { RunHandled([&] { sbContOrgSprClick(); }); });
  // The same document rows as in the client's editor, here with the prefix Орг_ОЛ_ and bound to
  // the title row. The list of kinds is filled in OpenTitle.
  cbOLDocKind = AddDocumentRows(org, links, "OL", "Орг_ОЛ_", exchange::kAuthorityDocumentCaption);
  const TScanRows scan = AddScanRows(org, "OLDocImage", "Доверенность", "Загрузить доверенность");
  llOLDocImage = scan.kind;
  llOLDocImageName = org.Add<QLabel>("llOLDocImageName", "Файл");
  connect(scan.load, &QPushButton::clicked, this, [this] { RunHandled([&] { sbOLDocImageClick(); }); });
  connect(scan.clear, &QPushButton::clicked, this,
          [this] { RunHandled([&] { llOLDocImageClearClick(); }); });
}

void TfmKPDoc::BuildDocuments() {
  tsDocuments = NewPage(pc, "tsDocuments", exchange::kDocumentsPageCaption);
  TFormRows rows(tsDocuments);
  // The dataset is a whole table, so these positions follow the column order of
  // Перечень_документов_картаплан.
  grDocs = NewGrid(tsDocuments, "grDocs", *tabDocs,
                   {{3, 300, true, true, "Наименование"}, {4, 60, false, true, "Серия"}, {5, 80, false, true, "Номер"},
                    {6, 80, false, true, "Дата_выдачи"}, {9, 40, false, true, "XML"}});
  rows.Span(ListButtons(tsDocuments,
                        {{"tbDocAdd", "Добавить", laAdd}, {"tbDocEdit", "Изменить", laEdit},
                         {"tbDocDel", "Удалить", laDelete}, {"tbDocUp", "Переместить вверх", laUp},
                         {"tbDocDown", "Переместить вниз", laDown}, {"tbDocSpr", "Выбрать из справочника", laPick}},
                        [this](int tag) { tbDocButtonClick(tag); }, grDocs));
  rows.Span(grDocs);
  auto* sbPlan = new QPushButton("Выбор файлов", tsDocuments);
  sbPlan->setObjectName("sbPlan");
  rows.Place(sbPlan, exchange::kBorderPlanCaption);
  llPlanInfo = new QLabel(tsDocuments);
  llPlanInfo->setObjectName("llPlanInfo");
  rows.Beside(llPlanInfo);
  connect(sbPlan, &QPushButton::clicked, this, [this] { RunHandled([&] { sbPlanClick(); }); });
  // A document saved without a choice is included in the XML. Only an empty flag is filled in, so
  // an explicit false stays false.
  tabDocs->BeforePost = [](db::TDataSet& ds) {
    const db::TField include = ds.FieldByName("Включать_в_XML");
    if (include.IsNull()) include.SetAsBoolean(true);
  };
}

void TfmKPDoc::BuildReport() {
  tsReport = NewPage(pc, "tsReport", "Отчет");
  TFormRows rows(tsReport);
  // The report options on this tab are not bound to the title row, and SetListsFromTitle does not
  // set them.
  cbEnclosure = rows.Add<QCheckBox>("cbEnclosure", "");
  cbEnclosure->setText("Включить в содержание раздел Приложение (доверенность)");
  cbUslPlan = rows.Add<QComboBox>("cbUslPlan", "Расположение условных обозначений");
  cbUslPlan->addItems({"Условные знаки на первом листе", "Условные знаки на отдельном листе",
                       "Условные знаки на каждом листе", "Без условных знаков"});
  cbSignOnPlan = rows.Add<QCheckBox>("cbSignOnPlan", "");
  cbSignOnPlan->setText("Выводить подпись и печать на плане");
  cbRose = rows.Add<QCheckBox>("cbRose", "");
  cbRose->setText("Выводить розу ветров");
  // The four controls take rows 0 to 3; the empty row 4 takes the spare height and keeps them at
  // the top.
  rows.Grid().setRowStretch(4, 1);
}

// Both checklists are built and stacked in the same column; cbRepTypeChange shows the one that
// belongs to the chosen report type. The two buttons below serve whichever list is shown.
void TfmKPDoc::BuildSections(QWidget* side) {
  auto* column = new QVBoxLayout(side);
  clbKP = new ui::TCheckListBox(side);
  clbKP->setObjectName("clbKP");
  for (const char* s : kMapPlanSections) clbKP->AddItem(QString::fromUtf8(s));
  clbKL = new ui::TCheckListBox(side);
  clbKL->setObjectName("clbKL");
  for (const char* s : kLocationSections) clbKL->AddItem(QString::fromUtf8(s));
  column->addWidget(clbKP, 1);
  column->addWidget(clbKL, 1);
  auto* checks = new QHBoxLayout();
  column->addLayout(checks);
  for (auto [name, tag] : {std::pair{"cbCheckAll", 1}, {"cbCheckNone", 0}}) {
    auto* b = new QPushButton("Все", side);
    b->setObjectName(name);
    b->setProperty("tag", tag);
    checks->addWidget(b);
    // A plain copy for the lambda, because structured bindings cannot be captured before C++20.
    const int t = tag;
    connect(b, &QPushButton::clicked, this, [this, t] { cbCheckClick(t); });
  }
  connect(clbKP, &QListWidget::itemClicked, this, [this] { RunHandled([&] { clbKPClick(); }); });
  connect(clbKL, &QListWidget::itemClicked, this, [this] { RunHandled([&] { clbKLClick(); }); });
  // A double click on the text of an enabled item flips its check mark. Clicks on empty space are
  // skipped through the row test, and disabled items keep their state.
  for (ui::TCheckListBox* list : {clbKP, clbKL}) {
    connect(list, &QListWidget::itemDoubleClicked, this, [list] {
      const int i = list->currentRow();
      if (i >= 0 && list->ItemEnabled(i)) list->SetChecked(i, !list->Checked(i));
    });
  }
}

// ---- opening and closing ----

void TfmKPDoc::OpenDatasets() {
  // These five read the reference database, the datasets below the project's. The method only
  // hands out the connections and opens nothing; a new dataset has to be added to one of the two
  // lists, or it will have no connection when it is opened.
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabDocKind.get(), tabOPF.get(), tabGovCode.get(),
                                                               qDocKindDov.get(), tabRF.get()}) {
    ds->SetConnection(conSpr);
  }
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{
           tabKP.get(), tabDocs.get(), tabCult.get(), qClients.get(), qAgrees.get(), qBorders.get(), qLocations.get(),
           qCS.get(), qSubjects.get(), qCadRegs.get(), qOksUses.get(), qBoundTypes.get(), qZoneTypes.get(),
           qPEPurpKind.get(), qWaterKind.get(), qAgriTypes.get()}) {
    ds->SetConnection(con);
  }
}

// The handlers that write to the title row ask this first: the table is closed before OpenTitle
// has run, after a failed opening and once FormClose is done.
bool TfmKPDoc::TitleOpen() const { return tabKP->Active(); }

// The opening runs in three steps that build on each other: the connections and the title row, the
// section lists, and then the controls set from what was read.
void TfmKPDoc::FormShow() {
  showing_ = true;
  // Clears showing_ when the method is left, also by an exception. Otherwise the combos' handlers
  // would stay switched off for the rest of the window's life.
  struct TShown {
    bool& showing;
    ~TShown() { showing = false; }
  } shown{showing_};
  AppendLogLine(AppPath, kLogKind, "Отрытие окна карты-плана.");
  // A failure is shown once the log has it; the report is then refused with the same words.
  try {
    OpenTitle();
    OpenLists();
    ShowSections();
  } catch (...) {
    AppendLogLine(AppPath, kLogKind, "TfmKPDoc.FormShow: " + CurrentErrorText());
    throw;
  }
}

// The connections, the map-plan's title row with the lists its combos choose from, and the
// grids of its parcels, clients, agreements and borders.
void TfmKPDoc::OpenTitle() {
  PrjPath = ProjectFolder(*MI);
  AppendLogLine(AppPath, kLogKind, "Папка проекта: " + PrjPath);
  // Two databases are opened: the reference lists from the program's folder and the project's own
  // from its folder. Both connections must exist before OpenDatasets, which copies them to the
  // datasets.
  conSpr = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  con = std::make_shared<db::TConnection>(ConnectionString(PrjPath + "\\", "Проект.mdb"));
  OpenDatasets();
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabDocKind.get(), tabOPF.get(), tabGovCode.get(),
                                                               qDocKindDov.get(), tabRF.get()}) {
    ds->Open();
  }
  tabKP->Open();
  // The links get the title table only once it is open; the values themselves are put in the
  // controls later, by links.Load in ShowSections.
  links.SetDataSet(tabKP.get());
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qBoundTypes.get(), qPEPurpKind.get(), qWaterKind.get(),
                                                               qAgriTypes.get(), qCS.get(), qClients.get(),
                                                               qAgrees.get(), qBorders.get()}) {
    ds->Open();
  }
  // Filling a list moves its current item. Quietly keeps that from being taken for an edit of the
  // bound column, which would overwrite the stored choice.
  links.Quietly([&] {
    cbBoundType->FillFromList(*qBoundTypes, "ID", "Content");
    cbPEPurpose->FillFromList(*qPEPurpKind, "ID", "Content");
    cbWater->FillFromList(*qWaterKind, "ID", "Content");
    cbAgriType->FillFromList(*qAgriTypes, "ID", "Content");
    cbOLDocKind->FillFromList(*qDocKindDov, "ID", "Content");
  });
  for (ui::TDBGrid* grid : {grCS, grClients, grAgrees, grBorders}) grid->Reload();
  tabKP->First();
  // An empty field stands for two cases: a title row without the text, and a table that has no row
  // yet. The same three lines handle both, so the code after them can rely on a title row.
  if (tabKP->FieldByName("Документ_зоны").IsNull()) {
    // An empty table gets its row here: editing an empty dataset inserts.
    tabKP->Edit();
    tabKP->FieldByName("Документ_зоны").SetAsString(kZoneDocumentText);
    tabKP->Post();
  }
  ShowImageLabels();
}

// The lists of the sections: locations, documents, cultural heritage, uses, subjects.
void TfmKPDoc::OpenLists() {
  // A location's own note, if it has one, is shown as the address. Otherwise the address is put
  // together from the region's name, the district, the city and the smaller parts, with spaces
  // between them and none at the ends. The left join keeps list entries whose Location_ID matches
  // nothing; they show an empty address. The grid takes LocationName as field 3.
  qLocations->SetSQL(
      "Select o.ID, Nn, Location_ID, Trim(iif(Len(Note_Value) > 0, Note_Value, (Select Content From dRegionSRF Where "
      "ID = Region) & \" \" & District_Name & \" \" & District_Type & \" \" & City_Name & \" \" & City_Type & \" \" & "
      "SovietVillage_Name & \" \" & SovietVillage_Type & \" \" & Urban_District_Name & \" \" & Urban_District_Type & "
      "\" \" & Locality_Name & \" \" & Locality_Type & \" \" & Other)) As LocationName From Местоположения_картаплан o "
      "Left Join Locations l On o.Location_ID=l.ID Order By Nn, o.ID");
  AppendLogLine(AppPath, kLogKind, qLocations->SQL());
  qLocations->Open();
  grAddrLst->Reload();
  AppendLogLine(AppPath, kLogKind, "Документы");
  // The order is set before the table is opened, so that the grid shows the documents by Nn, with
  // the ID deciding between equal numbers.
  tabDocs->SetSort("Nn, ID");
  tabDocs->Open();
  grDocs->Reload();
  AppendLogLine(AppPath, kLogKind, "Объекты культурного наследия?");
  tabCult->SetSort("ID");
  tabCult->Open();
  FillUtilizations(0);
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qOksUses.get(), qSubjects.get(), qCadRegs.get()}) {
    ds->Open();
  }
  // A grid is reloaded after its dataset is opened, as with the grids in OpenTitle; a grid added
  // to the window needs the same step.
  for (ui::TDBGrid* grid : {grOksUses, grSubjects, grCadRegs}) grid->Reload();
}

// The sections as the user left them, the title's choices in the combos, the first section open.
void TfmKPDoc::ShowSections() {
  AppendLogLine(AppPath, kLogKind, "Установка начальных значений разделов");
  // The window's settings come first and the title row's values after them, so for a combo that
  // SetListsFromTitle sets, the title row has the last word.
  LoadFormSettings(*this, kWindowTable, con);
  MI->SetCoordSys("Table", "Участки");
  // This must come before cbBoundTypeChange, which reads the object type from cbBoundType and not
  // from the row.
  links.Load();
  // Called by hand, because the combo's signal is ignored while showing_ is true. It picks the
  // parameter page and opens the list of zones for the first time.
  cbBoundTypeChange();
  SetListsFromTitle();
  {
    db::TQuery q(con);
    q.SetSQL("Select Count(*) From План_границ_картаплан");
    q.Open();
    llPlanInfo->setText(QString::fromStdString("Документов: " + q.Field(0).AsString()));
  }
  clbKP->setCurrentRow(0);
  clbKL->setCurrentRow(0);
  // setCurrentRow does not send itemClicked, so the handlers are called here. The one whose list
  // is hidden returns at once, which is why the report type had to be settled before.
  clbKPClick();
  clbKLClick();
  pc->setCurrentWidget(tsMain);
}

// Sets the combos from the indexes stored in the title row. Their signals are held back by
// showing_, so the handlers that adjust the window are called directly. A missing index, or one
// outside the list, is replaced by a default; for the contractor's kind, the object's state and
// the boundary type that default is also written to the row.
void TfmKPDoc::SetListsFromTitle() {
  // An empty column gives -1, which inList refuses, so it takes the same path as an invalid
  // number.
  const auto stored = [this](const char* column) {
    const db::TField f = tabKP->FieldByName(column);
    return f.IsNull() ? -1 : static_cast<int>(f.AsInteger());
  };
  // For a list of two items 0 and 1 are accepted; 2 and -1 are not.
  const auto inList = [](const QComboBox& combo, int value) { return value >= 0 && value < combo.count(); };

  const int repType = stored("Тип_отчета");
  cbRepType->setCurrentIndex(inList(*cbRepType, repType) ? repType : 0);
  cbRepTypeChange();
  // The list shows what the map-plan's exchange export will write.
  const int xmlVer = stored("Тип_Xml");
  cbXmlVer->setCurrentIndex(inList(*cbXmlVer, xmlVer) ? xmlVer : 0);
  const int cadKind = stored("Исполнитель_Тип");
  cbCadKind->setCurrentIndex(inList(*cbCadKind, cadKind) ? cadKind : 0);
  // The argument says whether to store. A valid index came from the row and only sets the
  // visibility of the panels; a default is also written back.
  cbCadKindChange(!inList(*cbCadKind, cadKind));
  const int state = stored("Статус_Объекта");
  cbOzuState->setCurrentIndex(inList(*cbOzuState, state) ? state : 0);
  cbOzuStateChange(!inList(*cbOzuState, state));
  const int border = stored("Описание_границы");
  // The default here is item 1, the whole boundary, and not item 0 as for the other combos.
  cbBorderType->setCurrentIndex(inList(*cbBorderType, border) ? border : 1);
  if (!inList(*cbBorderType, border)) cbBorderTypeChange();
  const int area = stored("Ед_изм_площади");
  cbAreaMeasure->setCurrentIndex(inList(*cbAreaMeasure, area) ? area : 0);
}

// Saves what is still pending and closes the datasets. It also has to work after FormShow failed
// halfway, hence the checks for an open title, for active tables and for a connection.
void TfmKPDoc::FormClose() {
  if (TitleOpen()) {
    // The row is put in edit mode whether or not it had pending changes, because the area unit is
    // written only here. The Post that follows also saves edits still pending in the bound
    // controls.
    StartEditing(*tabKP);
    tabKP->FieldByName("Ед_изм_площади").SetAsInteger(cbAreaMeasure->currentIndex());
    tabKP->Post();
    tabKP->Close();
  }
  for (db::TDataSet* ds : {static_cast<db::TDataSet*>(tabDocs.get()), static_cast<db::TDataSet*>(tabCult.get())}) {
    if (ds->Active()) ds->Post();
    ds->Close();
  }
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qCS.get(), qLocations.get(), qOksUses.get(),
                                                               qSubjects.get(), qCadRegs.get()}) {
    ds->Close();
  }
  // con is null if FormShow failed before making it, for example while finding the project folder,
  // and then there is nowhere to save to. The settings go through this connection, so they are
  // saved before done releases it.
  if (con) SaveFormSettings(*this, kWindowTable, con);
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{
           qBoundTypes.get(), qZoneTypes.get(), qPEPurpKind.get(), qWaterKind.get(), qAgriTypes.get(), qBorders.get(),
           qClients.get(), qAgrees.get(), tabDocKind.get(), tabOPF.get(), tabGovCode.get(), qDocKindDov.get(),
           tabRF.get()}) {
    ds->Close();
  }
}

// Qt leads accept, reject and the window's close button here, so this one override covers the ways
// of closing the dialog.
void TfmKPDoc::done(int result) {
  try {
    FormClose();
  } catch (...) {
    // A failure while saving is logged and shown, but the window still closes: an exception
    // leaving this method would skip QDialog::done.
    AppendLogLine(AppPath, kLogKind, "TfmKPDoc.FormClose: " + CurrentErrorText());
    ui::ShowError(CurrentErrorText());
  }
  QDialog::done(result);
  // The form's hold on the connections is dropped last, after the datasets have been closed
  // through them.
  con.reset();
  conSpr.reset();
}

// ---- the title row's lists ----

void TfmKPDoc::StoreIndex(const char* column, int value) {
  // Posts the whole row, so edits pending in the bound controls are saved along with the index.
  // The title table must be open: the callers check TitleOpen first.
  StartEditing(*tabKP);
  tabKP->FieldByName(column).SetAsInteger(value);
  tabKP->Post();
}

// Posts only a row that is being edited, so it can be called when nothing has changed or when the
// title never opened.
void TfmKPDoc::PostTitle() {
  if (TitleOpen() && Editing(*tabKP)) tabKP->Post();
}

// Item 0 is the map-plan: it has its own section list and an XML version to choose. The other type
// swaps the list and hides the version. With store false only the controls are adjusted.
void TfmKPDoc::cbRepTypeChange(bool store) {
  if (store && TitleOpen()) StoreIndex("Тип_отчета", cbRepType->currentIndex());
  const bool mapPlan = cbRepType->currentIndex() == 0;
  clbKP->setVisible(mapPlan);
  clbKL->setVisible(!mapPlan);
  cbXmlVer->setEnabled(mapPlan);
  cbXmlVer->setVisible(mapPlan);
  lbXmlVer->setVisible(mapPlan);
}

void TfmKPDoc::cbXmlVerChange() {
  if (TitleOpen()) StoreIndex("Тип_Xml", cbXmlVer->currentIndex());
}

// An object being formed, item 0, has no registry number yet, so the field is shown only for
// changed and liquidated objects, items 1 and 2. Hiding it does not clear the column.
void TfmKPDoc::cbOzuStateChange(bool store) {
  if (store && TitleOpen()) StoreIndex("Статус_Объекта", cbOzuState->currentIndex());
  const bool registered = cbOzuState->currentIndex() > 0;
  edAccountNumber->setVisible(registered);
  lbAccountNumber->setVisible(registered);
}

void TfmKPDoc::cbBorderTypeChange() {
  if (TitleOpen()) StoreIndex("Описание_границы", cbBorderType->currentIndex());
}

// An engineer, kind 0, sees the whole personal panel. An entrepreneur, kind 1, sees it without the
// widgets in cadEngineerOnly, and a legal entity sees the organisation's panel. The columns of the
// hidden panel are left as they are.
void TfmKPDoc::cbCadKindChange(bool store) {
  if (store && TitleOpen()) StoreIndex("Исполнитель_Тип", cbCadKind->currentIndex());
  const int kind = cbCadKind->currentIndex();
  pnCadFL->setVisible(kind == 0 || kind == 1);
  for (QWidget* w : cadEngineerOnly) w->setVisible(kind == 0);
  pnCadOrg->setVisible(!(kind == 0 || kind == 1));
}

// Fits the window to the chosen object type. The type's group selects the parameter page, and the
// list of zones is read again for the type. A stored zone that is not in the new list is removed
// from the title row. With no type chosen the page stays as it is and zones are not narrowed by
// type.
void TfmKPDoc::cbBoundTypeChange() {
  if (!TitleOpen()) return;
  std::string filter = "Version in (0, 4)";
  const db::TValue type = cbBoundType->KeyValue();
  if (!type.IsNull()) {
    // The ID is cut to one byte, so it must lie between 0 and 255: 256 would become 0 and look up
    // another type.
    const auto code = static_cast<uint8_t>(type.AsInteger());
    const std::string group = LookupByCode(con, "dBoundaryTypes", "ID", std::to_string(code), "Grp");
    int grp = 0;
    // A type without a group gets the warning and is then treated as group 0, the zone page. A
    // group that is not a number makes std::stoi throw.
    if (group.empty()) {
      ui::ShowWarning(
          "Тип объекта не указан. Укажите необходимый вам тип объекта на вкладке \"Информация об объекте\".");
    } else {
      grp = std::stoi(group);
    }
    const int height = grp == 0 ? 1010 : 380;
    // The heights are for a scale of 100 percent. At a WinScale of 125, 380 becomes 475; the
    // product is formed before the integer division so that the fraction is lost only at the end.
    pcOzuParams->setFixedHeight(height * WinScale / 100);
    // Only the zone page narrows the list to one type: for code 7 the filter reads (Version in (0,
    // 4)) and (BoundType = 7).
    if (grp == 0) filter = text::Format("(%s) and (BoundType = %d)", {filter, static_cast<int>(code)});
    QWidget* page = nullptr;
    switch (grp) {
      case 0: page = tsOzuZone; break;
      case 2: page = tsOzuSubjects; break;
      case 3:
      case 4: page = tsOzuLocality; break;
      case 5: page = tsOzuCoastline; break;
      case 18: page = tsOzuPublicEasement; break;
      case 20: page = tsOzuReserve; break;
      case 22: page = tsOzuAgricultural; break;
      default: break;
    }
    // A group without a case leaves the page that was shown before.
    if (page) pcOzuParams->setCurrentWidget(page);
  }
  qZoneTypes->Close();
  qZoneTypes->SetSQL(text::Format("Select ID, BoundType, Content, Version From dZones Where %s Order By ID", {filter}));
  qZoneTypes->Open();
  // Refilling changes the combo's current item. Done quietly, it does not touch the stored zone,
  // which is still needed for the check below.
  links.Quietly([&] { cbZoneType->FillFromList(*qZoneTypes, "ID", "Content"); });
  const db::TField zone = tabKP->FieldByName("Вид_зоны");
  // The zone was chosen for the earlier type. If the new list does not have its ID, the field is
  // cleared and posted at once, so that the row does not keep a zone the user can no longer see.
  if (!zone.IsNull() && !qZoneTypes->Locate("ID", zone.Value())) {
    StartEditing(*tabKP);
    zone.Clear();
    tabKP->Post();
  }
  // Shows the row's zone again, or nothing if it was just cleared; the combo lost its choice when
  // it was refilled.
  links.Load(cbZoneType);
}

// ---- section lists ----

void TfmKPDoc::ShowSection(QWidget* page) {
  // A null page means the section has no tab: the current tab stays, but pending edits of the
  // title are still posted.
  if (page) pc->setCurrentWidget(page);
  PostTitle();
}

void TfmKPDoc::clbKPClick() {
  // isVisibleTo asks whether the list would show along with the dialog. isVisible would be false
  // here during FormShow, before the dialog itself is on the screen.
  if (!clbKP->isVisibleTo(this)) return;
  // One entry for each text of kMapPlanSections, in the same order. The contents section, item 1,
  // has no tab of its own, and the three sections on the object and its boundaries share one.
  QWidget* const pages[] = {tsMain, nullptr, tsDocuments, tsBoundary, tsBoundary, tsBoundary, tsReport};
  const int i = clbKP->currentRow();
  ShowSection(i >= 0 && i < 7 ? pages[i] : nullptr);
}

void TfmKPDoc::clbKLClick() {
  if (!clbKL->isVisibleTo(this)) return;
  QWidget* const pages[] = {tsMain, tsBoundary, tsBoundary, tsBoundary, tsReport, tsBoundary};
  const int i = clbKL->currentRow();
  // With no current row i is -1, and the range check turns it into a null page instead of reading
  // outside the array.
  ShowSection(i >= 0 && i < 6 ? pages[i] : nullptr);
}

// Works on the list that belongs to the current report type. Disabled sections keep their mark
// whichever button is pressed; tag 1 checks the others and 0 clears them.
void TfmKPDoc::cbCheckClick(int tag) {
  ui::TCheckListBox* list = clbKP->isVisibleTo(this) ? clbKP : clbKL;
  for (int i = 0; i < list->count(); ++i) {
    if (list->ItemEnabled(i)) list->SetChecked(i, tag != 0);
  }
}

// Reads the current title row, so OpenTitle calls it only after the table is open and the row is
// sure to exist.
void TfmKPDoc::ShowImageLabels() { ShowScan(*tabKP, kPowerOfAttorney, *llOLDocImage, llOLDocImageName); }

}  // namespace zemdesk::land_management

// The entry point called from outside the library. The folder comes as ANSI text and is converted
// before the form sees it. PrepareBeforeShow runs on the finished form ahead of its showing. The
// caller gets 1 when the dialog frame reports success and 0 otherwise; 0 is also the value handed
// to GuardExport for a call that fails.
ZD_EXPORT uint8_t KartaPlanDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  return zemdesk::GuardExport<uint8_t>(0, [&]() -> uint8_t {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    return zemdesk::RunDialogFrame<zemdesk::land_management::TfmKPDoc>(
               call, {}, [](zemdesk::land_management::TfmKPDoc& form) { form.PrepareBeforeShow(); })
               ? 1
               : 0;
  });
}
