// The controls of the parcel information window, tab by tab.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "_common/window_errors.h"
#include "parcels/owner_grid.h"
#include "parcels/zu_info.h"
#include "parcels/zu_info_captions.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

namespace {

QLineEdit* ReadOnlyLine(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  return edit;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, bool readOnly, int height) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(readOnly);
  memo->setFixedHeight(height);
  return memo;
}

QPushButton* ToolButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

QWidget* Panel(QWidget* parent, const char* name, const char* title, QGridLayout*& grid) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 4, 0, 4);
  if (title) {
    auto* label = new QLabel(title, panel);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, 0, 0, 1, 3);
  }
  return panel;
}

ui::TGridColumn Column(int field, const QString& title, int width, bool readOnly) {
  ui::TGridColumn column;
  column.field = field;
  column.title = title;
  column.width = width;
  column.readOnly = readOnly;
  column.fit = true;
  return column;
}

}  // namespace

QPushButton* TfmZUInfo::CopyButton(QWidget* parent, const char* name, const char* hint, std::function<void()> copy) {
  auto* button = ToolButton(parent, name, ">>", hint);
  connect(button, &QPushButton::clicked, this, [copy = std::move(copy)] { RunHandled(copy); });
  return button;
}

TfmZUInfo::TfmZUInfo() {
  setObjectName("fmZUInfo");
  setWindowTitle(kZUInfoCaption);
  setWindowFlag(Qt::Tool);
  resize(620, 560);
  tabInfo = std::make_unique<db::TTable>(nullptr, "Информация_о_участках");
  pcMain = new QTabWidget(this);
  pcMain->setObjectName("pcMain");
  BuildInfoTab();
  BuildFormationTab();
  BuildOwnersTab();
  BuildPrevTab();
  BuildAccessTab();
  BuildRealtyTab();
  BindRowCombos();
  auto* bbClose = new QPushButton("Закрыть", this);
  bbClose->setObjectName("bbClose");
  // No OK: the changes are written as they are made, and the window always closes with Cancel.
  bbClose->setDefault(true);
  connect(bbClose, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(bbClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcMain);
  layout->addLayout(bottom);
}

void TfmZUInfo::BuildInfoTab() {
  tsInfo = new QWidget;
  tsInfo->setObjectName("tsInfo");
  sbInfo = new QScrollArea(tsInfo);
  sbInfo->setObjectName("sbInfo");
  sbInfo->setWidgetResizable(true);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  BuildEZPanel(page, *column);
  BuildParcelPanel(page, *column);
  BuildFormulaPanel(page, *column);
  BuildEncumbrancePanel(page, *column);
  BuildZonePanel(page, *column);
  column->addStretch();
  sbInfo->setWidget(page);
  (new QVBoxLayout(tsInfo))->addWidget(sbInfo);
  pcMain->addTab(tsInfo, kZUInfoCaption);
}
// The single-use holding and the kind of parcel.
void TfmZUInfo::BuildEZPanel(QWidget* page, QVBoxLayout& column) {
  QGridLayout* g = nullptr;
  pnEZ = Panel(page, "pnEZ", nullptr, g);
  auto* edEZ = new QLineEdit(pnEZ);
  edEZ->setObjectName("edEZ");
  info_.Bind(edEZ, "Номер_ЕЗ");
  g->addWidget(new QLabel("Номер единого землепользования", pnEZ), 1, 0);
  g->addWidget(edEZ, 1, 1);
  g->addWidget(CopyButton(pnEZ, "sbCopyEZ", "Скопировать значение", [this] { CopyItem({"Номер_ЕЗ"}, ""); }), 1, 2);
  cbName = new QComboBox(pnEZ);
  cbName->setObjectName("cbName");
  g->addWidget(new QLabel("Вид земельного участка", pnEZ), 2, 0);
  g->addWidget(cbName, 2, 1);
  g->addWidget(CopyButton(pnEZ, "sbCopyName", "Скопировать значение", [this] { CopyItem({"Вид_участка"}, ""); }), 2, 2);
  column.addWidget(pnEZ);
}

// The quarter, the limits of the area, other facts and the registered area.
void TfmZUInfo::BuildParcelPanel(QWidget* page, QVBoxLayout& column) {
  QGridLayout* g = nullptr;
  pnParcel = Panel(page, "pnParcel", nullptr, g);
  cbKvFact = new QComboBox(pnParcel);
  cbKvFact->setObjectName("cbKvFact");
  cbKvFact->setEditable(true);
  info_.Bind(cbKvFact, "Квартал_факт");
  g->addWidget(new QLabel(kCadastralBlockCaption, pnParcel), 0, 0);
  g->addWidget(cbKvFact, 0, 1);
  g->addWidget(CopyButton(pnParcel, "sbCopyKv", "Скопировать квартал", [this] { CopyItem({"Квартал_факт"}, ""); }), 0, 2);
  auto* edMinArea = new QLineEdit(pnParcel);
  edMinArea->setObjectName("edMinArea");
  info_.Bind(edMinArea, "Min_Area", NumberRule(*edMinArea));
  auto* edMaxArea = new QLineEdit(pnParcel);
  edMaxArea->setObjectName("edMaxArea");
  info_.Bind(edMaxArea, "Max_Area", NumberRule(*edMaxArea));
  g->addWidget(new QLabel(kMinAreaCaption, pnParcel), 1, 0);
  g->addWidget(edMinArea, 1, 1);
  g->addWidget(CopyButton(pnParcel, "sbCopyArea", "Скопировать значение",
                          [this] { CopyItem({"Min_Area", "Max_Area"}, ""); }),
               1, 2, 2, 1);
  g->addWidget(new QLabel(kMaxAreaCaption, pnParcel), 2, 0);
  g->addWidget(edMaxArea, 2, 1);
  auto* mmNote = Memo(pnParcel, "mmNote", false, 60);
  info_.Bind(mmNote, "Note");
  g->addWidget(new QLabel(kZUNoteCaption, pnParcel), 3, 0);
  g->addWidget(mmNote, 3, 1);
  g->addWidget(CopyButton(pnParcel, "sbCopyNote", "Скопировать значение", [this] { CopyItem({"Note"}, ""); }), 3, 2);
  lbAreaGKN = new QLabel(kAreaGknCaption, pnParcel);
  lbAreaGKN->setObjectName("lbAreaGKN");
  edAreaGKN = new QLineEdit(pnParcel);
  edAreaGKN->setObjectName("edAreaGKN");
  info_.Bind(edAreaGKN, "Area_GKN", NumberRule(*edAreaGKN));
  g->addWidget(lbAreaGKN, 4, 0);
  g->addWidget(edAreaGKN, 4, 1);
  column.addWidget(pnParcel);
}

void TfmZUInfo::BuildFormulaPanel(QWidget* page, QVBoxLayout& column) {
  QGridLayout* g = nullptr;
  pnFormula = Panel(page, "pnFormula", nullptr, g);
  cbFormula = new QComboBox(pnFormula);
  cbFormula->setObjectName("cbFormula");
  cbFormula->setToolTip("Выбрать формулу расчета погрешности");
  cbFormula->addItems({"dP = 3.5 Mt VP", "dP = Mt VP V(1+K2)/V2K", "dP = 2 Mt VP V(1+K2)/V2K", "(нет)"});
  g->addWidget(new QLabel(kAreaFormulaCaption, pnFormula), 0, 0);
  g->addWidget(cbFormula, 0, 1);
  column.addWidget(pnFormula);
}

void TfmZUInfo::BuildEncumbrancePanel(QWidget* page, QVBoxLayout& column) {
  QGridLayout* g = nullptr;
  pnEncumbrance = Panel(page, "pnEncumbrance", nullptr, g);
  edEncumbranceKind = ReadOnlyLine(pnEncumbrance, "edEncumbranceKind");
  g->addWidget(new QLabel(kEncumbranceKindCaption, pnEncumbrance), 0, 0);
  g->addWidget(edEncumbranceKind, 0, 1);
  auto* sbEncumbranceSpr = ToolButton(pnEncumbrance, "sbEncumbranceSpr", "...", "Выбрать вид использования");
  g->addWidget(sbEncumbranceSpr, 0, 2);
  g->addWidget(CopyButton(pnEncumbrance, "sbCopyEncumbrance", "Скопировать вид обременения",
                          [this] { CopyItem({"Encumbrance_ID"}, "Encumbrances"); }),
               0, 3);
  mmEncumbrance = Memo(pnEncumbrance, "mmEncumbrance", true, 50);
  g->addWidget(new QLabel(kEncumbranceContentCaption, pnEncumbrance), 1, 0);
  g->addWidget(mmEncumbrance, 1, 1);
  edServitude = ReadOnlyLine(pnEncumbrance, "edServitude");
  g->addWidget(new QLabel(kServitudeCaption, pnEncumbrance), 2, 0);
  g->addWidget(edServitude, 2, 1);
  edRegBorder = ReadOnlyLine(pnEncumbrance, "edRegBorder");
  g->addWidget(new QLabel(kEncumbranceRegNumberCaption, pnEncumbrance), 3, 0);
  g->addWidget(edRegBorder, 3, 1);
  auto* chSubParcelRealty = new QCheckBox("Часть земельного участка занята объектом недвижимости", pnEncumbrance);
  chSubParcelRealty->setObjectName("chSubParcelRealty");
  g->addWidget(chSubParcelRealty, 4, 0, 1, 2);
  info_.Bind(chSubParcelRealty, "SubParcel_Realty");
  connect(sbEncumbranceSpr, &QPushButton::clicked, this, [this] { RunHandled([this] { sbEncumbranceSprClick(); }); });
  column.addWidget(pnEncumbrance);
}

// The territorial zone, for the scheme on the plan of territory and the land-survey project.
void TfmZUInfo::BuildZonePanel(QWidget* page, QVBoxLayout& column) {
  QGridLayout* g = nullptr;
  pnZone = Panel(page, "pnZone", "Описание территориальной зоны (для схемы ЗУ на КПТ и проекта межевания)", g);
  auto* edZoneName = new QLineEdit(pnZone);
  edZoneName->setObjectName("edZoneName");
  info_.Bind(edZoneName, "Обозначение_зоны");
  g->addWidget(new QLabel(kZoneDesignationCaption, pnZone), 1, 0);
  g->addWidget(edZoneName, 1, 1);
  auto* edZoneKind = new QLineEdit(pnZone);
  edZoneKind->setObjectName("edZoneKind");
  info_.Bind(edZoneKind, "Вид_зоны");
  g->addWidget(new QLabel(kZoneKindCaption, pnZone), 2, 0);
  g->addWidget(edZoneKind, 2, 1);
  cbCommonUse = new QComboBox(pnZone);
  cbCommonUse->setObjectName("cbCommonUse");
  cbCommonUse->addItems({"Не относится", "Территория общего пользования", "Имущество общего пользования"});
  g->addWidget(new QLabel("Отнесение образуемого ЗУ к территории ОП или имуществу ОП", pnZone), 3, 0);
  g->addWidget(cbCommonUse, 3, 1);
  column.addWidget(pnZone);
}

void TfmZUInfo::BuildFormationTab() {
  tsFormation = new QWidget;
  tsFormation->setObjectName("tsFormation");
  sbFormation = new QScrollArea(tsFormation);
  sbFormation->setObjectName("sbFormation");
  sbFormation->setWidgetResizable(true);
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  int row = 0;
  BuildLinkRows(page, *g, row);
  BuildNumberRows(page, *g, row);
  g->setRowStretch(row, 1);
  sbFormation->setWidget(page);
  (new QVBoxLayout(tsFormation))->addWidget(sbFormation);
  pcMain->addTab(tsFormation, kFormationPageCaption);
}

QPushButton* TfmZUInfo::Picker(QWidget* page, const char* name, const char* hint, void (TfmZUInfo::*handler)()) {
  auto* button = ToolButton(page, name, "...", hint);
  connect(button, &QPushButton::clicked, this, [this, handler] { RunHandled([this, handler] { (this->*handler)(); }); });
  return button;
}

// The linked records: address, category, use and forest, each with its editor and its copy.
void TfmZUInfo::BuildLinkRows(QWidget* page, QGridLayout& grid, int& row) {
  QGridLayout* g = &grid;
  mmAddress = Memo(page, "mmAddress", true, 60);
  g->addWidget(new QLabel("Адрес земельного участка ", page), row, 0);
  g->addWidget(mmAddress, row, 1);
  g->addWidget(Picker(page, "sbLocationSpr", "Выбрать адрес участка", &TfmZUInfo::sbLocationSprClick), row, 2);
  g->addWidget(CopyButton(page, "sbCopyAddress", "Скопировать значение", [this] { CopyItem({"Location_ID"}, "Locations"); }),
               row++, 3);
  edCategory = ReadOnlyLine(page, "edCategory");
  g->addWidget(new QLabel(kCategoryCaption, page), row, 0);
  g->addWidget(edCategory, row, 1);
  g->addWidget(Picker(page, "sbCategorySpr", "Выбрать категорию земель", &TfmZUInfo::sbCategorySprClick), row, 2);
  g->addWidget(
      CopyButton(page, "sbCopyCategory", "Скопировать значение", [this] { CopyItem({"Category_ID"}, "Categories"); }),
      row++, 3);
  edUtilization = ReadOnlyLine(page, "edUtilization");
  g->addWidget(new QLabel("Вид использования", page), row, 0);
  g->addWidget(edUtilization, row, 1);
  g->addWidget(Picker(page, "sbUtilizationSpr", "Выбрать вид использования", &TfmZUInfo::sbUtilizationSprClick), row, 2);
  g->addWidget(CopyButton(page, "sbCopyUtilization", "Скопировать вид использования",
                          [this] { CopyItem({"Utilization_ID"}, "Utilizations"); }),
               row++, 3);
  lbUtilizationDoc = new QLabel(kUtilizationDocCaption, page);
  lbUtilizationDoc->setObjectName("lbUtilizationDoc");
  mmUtilizationDoc = Memo(page, "mmUtilizationDoc", true, 38);
  g->addWidget(lbUtilizationDoc, row, 0);
  g->addWidget(mmUtilizationDoc, row++, 1);
  mmForestry = Memo(page, "mmForestry", true, 38);
  g->addWidget(new QLabel(kForestryCaption, page), row, 0);
  g->addWidget(mmForestry, row, 1);
  g->addWidget(Picker(page, "sbNaturalObjectSpr", "Выбрать характеристики лесного участка",
                      &TfmZUInfo::sbNaturalObjectSprClick),
               row, 2);
  g->addWidget(CopyButton(page, "sbCopyNaturalObject", "Скопировать характеристики лесного участка",
                          [this] { CopyItem({"NaturalObject_ID"}, "Natural_Objects"); }),
               row++, 3);
  edForestUse = ReadOnlyLine(page, "edForestUse");
  g->addWidget(new QLabel(kForestUseCaption, page), row, 0);
  g->addWidget(edForestUse, row++, 1);
  edForestCategory = ReadOnlyLine(page, "edForestCategory");
  g->addWidget(new QLabel(kProtectiveForestCaption, page), row, 0);
  g->addWidget(edForestCategory, row++, 1);
}

// The parcel's numbers and the additional facts.
void TfmZUInfo::BuildNumberRows(QWidget* page, QGridLayout& grid, int& row) {
  QGridLayout* g = &grid;
  auto* edUslNumber = new QLineEdit(page);
  edUslNumber->setObjectName("edUslNumber");
  info_.Bind(edUslNumber, "Усл_номер_ЗУ");
  g->addWidget(new QLabel(kNominalNumberCaption, page), row, 0);
  g->addWidget(edUslNumber, row++, 1);
  auto* edPMNumber = new QLineEdit(page);
  edPMNumber->setObjectName("edPMNumber");
  info_.Bind(edPMNumber, "Учетный_номер_ПМ");
  g->addWidget(new QLabel(kSurveyProjectNumberCaption, page), row, 0);
  g->addWidget(edPMNumber, row++, 1);
  auto* mmReestrNumber = Memo(page, "mmReestrNumber", false, 38);
  info_.Bind(mmReestrNumber, "Реестровый_номер");
  g->addWidget(new QLabel(kZoneRegNumberCaption, page), row, 0);
  g->addWidget(mmReestrNumber, row, 1);
  g->addWidget(CopyButton(page, "sbCopyReestrNumber", "Скопировать значение",
                          [this] { CopyItem({"Реестровый_номер"}, ""); }),
               row++, 3);
  auto* cbExtInfo = new QComboBox(page);
  cbExtInfo->setObjectName("cbExtInfo");
  cbExtInfo->setEditable(true);
  // Its long offers must not widen the page past the window.
  cbExtInfo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbExtInfo->setMinimumContentsLength(20);
  cbExtInfo->addItems({"земли, находящиеся в государственной или муниципальной собственности",
                       "земельный участок образован из земель или земельного участка, государственная собственность на "
                       "который не разграничена"});
  info_.Bind(cbExtInfo, "Доп_сведения");
  g->addWidget(new QLabel(kAdditionalFormationCaption, page), row, 0);
  g->addWidget(cbExtInfo, row, 1);
  g->addWidget(CopyButton(page, "sbCopyExtInfo", "Скопировать значение", [this] { CopyItem({"Доп_сведения"}, ""); }),
               row++, 3);
}

void TfmZUInfo::BuildOwnersTab() {
  tsOwners = new QWidget;
  tsOwners->setObjectName("tsOwners");
  auto* layout = new QVBoxLayout(tsOwners);
  auto* tools = new QHBoxLayout;
  const struct {
    const char *name, *caption, *hint;
  } buttons[] = {{"sbOwnerAdd", "+", "Добавить правообладателя"},   {"sbOwnerEdit", "Изм.", "Изменить правообладателя"},
                 {"sbOwnerDel", "−", "Удалить правообладателя"},     {"sbOwnerUp", "↑", "Переместить вверх"},
                 {"sbOwnerDown", "↓", "Переместить вниз"},          {"sbOwnerSpr", "...", "Выбрать правообладателя"}};
  for (int tag = 0; tag < 6; ++tag) {
    auto* button = ToolButton(tsOwners, buttons[tag].name, buttons[tag].caption, buttons[tag].hint);
    connect(button, &QPushButton::clicked, this, [this, tag] { RunHandled([this, tag] { OwnerClick(tag); }); });
    tools->addWidget(button);
  }
  tools->addStretch();
  layout->addLayout(tools);
  qOwners = std::make_unique<db::TQuery>();
  qOwners->SetUpdateTable("Neighbours");
  grOwners = new ui::TDBGrid(*qOwners, tsOwners);
  grOwners->setObjectName("grOwners");
  SetOwnerColumns(*grOwners, 4, 3, 5);
  connect(grOwners, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { OwnerClick(1); }); });
  connect(grOwners->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { RunHandled([this] { ShowOwnerDocument(); }); });
  layout->addWidget(grOwners);
  auto* form = new QFormLayout;
  edOwnerDoc = ReadOnlyLine(tsOwners, "edOwnerDoc");
  edOwnerSeries = ReadOnlyLine(tsOwners, "edOwnerSeries");
  edOwnerNumber = ReadOnlyLine(tsOwners, "edOwnerNumber");
  edOwnerDate = ReadOnlyLine(tsOwners, "edOwnerDate");
  edOwnerOrgan = ReadOnlyLine(tsOwners, "edOwnerOrgan");
  form->addRow("Документ, подтверждающий права на земельный участок", edOwnerDoc);
  form->addRow("Серия", edOwnerSeries);
  form->addRow("№", edOwnerNumber);
  form->addRow("Дата выдачи", edOwnerDate);
  form->addRow("Организация, выдавшая документ", edOwnerOrgan);
  layout->addLayout(form);
  pcMain->addTab(tsOwners, "Список правообладателей");
}

void TfmZUInfo::BuildPrevTab() {
  tsPrev = new QWidget;
  tsPrev->setObjectName("tsPrev");
  auto* layout = new QVBoxLayout(tsPrev);
  auto* tools = new QHBoxLayout;
  auto* sbPrevSpr = ToolButton(tsPrev, "sbPrevSpr", "...", "Выбрать из слоя ГКН_Участки");
  connect(sbPrevSpr, &QPushButton::clicked, this, [this] { RunHandled([this] { sbPrevSprClick(); }); });
  tools->addWidget(sbPrevSpr);
  tools->addWidget(CopyButton(tsPrev, "sbCopyPrev", "Скопировать строку", [this] {
    CopyRow(*tabPrev, "Объекты_образования", {"Кадастровый_номер", "Описание"}, false);
  }));
  tools->addStretch();
  layout->addLayout(tools);
  tabPrev = std::make_unique<db::TTable>(nullptr, "Объекты_образования");
  grPrev = new ui::TDBGrid(*tabPrev, tsPrev);
  grPrev->setObjectName("grPrev");
  grPrev->SetEditable(true);
  layout->addWidget(grPrev);
  auto* hint = new QLabel(
      "Для добавления пустой строки, нажмите клавишу \"Стрелка вниз\". Для удаления строки нажмите \"Ctrl\" + "
      "\"Delete\".",
      tsPrev);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  pcMain->addTab(tsPrev, kPrevNumbersPageCaption);
}

void TfmZUInfo::BuildAccessTab() {
  tsAccess = new QWidget;
  tsAccess->setObjectName("tsAccess");
  auto* layout = new QVBoxLayout(tsAccess);
  auto* tools = new QHBoxLayout;
  const struct {
    const char *name, *caption, *hint;
  } buttons[] = {{"sbAccessAdd", "+", "Добавить объект доступа"},
                 {"sbAccessEdit", "Изм.", "Изменить объект доступа"},
                 {"sbAccessDel", "−", "Удалить объект доступа"},
                 {"sbCopyAccess", ">>", "Скопировать строку"}};
  for (int tag = 1; tag <= 4; ++tag) {
    auto* button = ToolButton(tsAccess, buttons[tag - 1].name, buttons[tag - 1].caption, buttons[tag - 1].hint);
    connect(button, &QPushButton::clicked, this, [this, tag] { RunHandled([this, tag] { AccessClick(tag); }); });
    tools->addWidget(button);
  }
  tools->addStretch();
  layout->addLayout(tools);
  tabAccess = std::make_unique<db::TTable>(nullptr, "Объекты_доступа");
  grAccess = new ui::TDBGrid(*tabAccess, tsAccess);
  grAccess->setObjectName("grAccess");
  grAccess->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(grAccess, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { AccessClick(2); }); });
  layout->addWidget(grAccess);
  pcMain->addTab(tsAccess, "Объекты доступа");
}

void TfmZUInfo::BuildRealtyTab() {
  tsRealty = new QWidget;
  tsRealty->setObjectName("tsRealty");
  auto* layout = new QVBoxLayout(tsRealty);
  auto* tools = new QHBoxLayout;
  const struct {
    const char *name, *caption, *hint;
  } buttons[] = {{"sbRealtyAdd", "+", "Добавить номер ОН"},
                 {"sbRealtyEdit", "Изм.", "Изменить номер ОН"},
                 {"sbRealtyDel", "−", "Удалить номер ОН"},
                 {"sbRealtySpr", "...", "Выбрать из слоя ГКН_Объекты_КС"},
                 {"sbRealtyCopy", ">>", "Скопировать строку"}};
  for (int tag = 1; tag <= 5; ++tag) {
    auto* button = ToolButton(tsRealty, buttons[tag - 1].name, buttons[tag - 1].caption, buttons[tag - 1].hint);
    connect(button, &QPushButton::clicked, this, [this, tag] { RunHandled([this, tag] { RealtyClick(tag); }); });
    tools->addWidget(button);
  }
  tools->addStretch();
  layout->addLayout(tools);
  qRealty = std::make_unique<db::TQuery>();
  qRealty->SetUpdateTable("ObjectsRealty");
  grRealty = new ui::TDBGrid(*qRealty, tsRealty);
  grRealty->setObjectName("grRealty");
  grRealty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grRealty->SetColumns({Column(6, kRealtyKindCaption, 180, true), Column(3, kRealtyNumberCaption, 200, true),
                        Column(4, "МКД", 40, true), Column(5, "Ком.", 40, true)});
  connect(grRealty, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { RealtyClick(2); }); });
  layout->addWidget(grRealty);
  pcMain->addTab(tsRealty, kRealtyPageCaption);
}

}  // namespace zemdesk::parcels
