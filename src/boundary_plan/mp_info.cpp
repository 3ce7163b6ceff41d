/*
 * Builds the dialog over the plan's project database, loads it and writes changes back. The
 * constructor creates the datasets without a connection and the pages on top of them; FormShow
 * connects and opens them, and done posts what is pending and lets the connections go. Combo box
 * and date changes pass through SetTitle, whose post runs tabMPBeforePost and then tabMPAfterPost,
 * which rereads the row and reloads the bound controls. Signals are blocked while stored values
 * are put into controls, so that loading is not taken for a user's edit.
 */
#include "boundary_plan/mp_info.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "_common/column_binder.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/list_filling.h"
#include "_common/log.h"
#include "_common/row_state.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "_common/window_errors.h"
#include "boundary_plan/geo_points.h"
#include "boundary_plan/mp_info_captions.h"
#include "parcels/form_rows.h"
#include "parcels/list_page.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "reference/coord_systems.h"

namespace zemdesk::boundary_plan {

using parcels::ListButtons;
using parcels::NewButton;
using parcels::NewGrid;
using parcels::NewPage;
using parcels::NewQuery;
using parcels::TFormRows;

namespace {

// InfoDialog logs its start with the same number.
constexpr int32_t kLogKind = 1;

}  // namespace

// The datasets have to exist before the Build methods run, because those hand them to the grids by
// reference. The column binder also starts without a dataset and gets tabMP in FormShow.
TfmMPInfo::TfmMPInfo() : links(*this, nullptr) {
  setObjectName("fmMPInfo");
  setWindowTitle(kMPInfoCaption);
  setWindowFlag(Qt::Tool);
  tabMP = std::make_unique<db::TTable>(nullptr, "Титульный");
  tabDevices = std::make_unique<db::TTable>(nullptr, "Средства_измерения");
  // Two columns are computed by Client_Type: 0 takes the person's joined and trimmed name and the
  // SNILS, other values the organization's name and INN. The grid addresses columns by zero-based
  // position, 13 and 14 for these two, so a column inserted before them shifts the grid.
  qClients = NewQuery(
      "Select ID, Nn, Client_Type, Person_FamilyName, Person_FirstName, Person_Patronymic, Person_SNILS, Person_INN, "
      "Person_OGRNIP, Organization_Name, Organization_INN, Organization_OGRN, Organization_Country, "
      "iif(Client_Type = 0, Trim(Person_FamilyName & \" \" & Person_FirstName & \" \" & Person_Patronymic), "
      "Organization_Name) As Заказчик, iif(Client_Type = 0, Person_SNILS, Organization_INN) As ИНН From Clients "
      "Order By Nn, ID");
  // The left join keeps an entry whose document is not found; its document columns are then Null.
  // NameDoc is cut to 254 characters. The positions matter to grDocs, where 9 is NameDoc and 13 is
  // DateDoc.
  qDocs = NewQuery(
      "Select b.ID, b.Nn, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, d.ID As DocID, "
      "Left(NameDoc, 254) As NameDoc, ShortNameDoc, Series, Number, DateDoc, AppliedFile_Name From Basic_Documents b "
      "Left Join Documents d On b.Document_ID = d.ID Order By b.Nn, b.ID");
  // A deletion removes the plan's entry, never the document another entry may cite.
  qDocs->SetUpdateTable("Basic_Documents");
  qCS = NewQuery(kCoordSystemsSql);
  // Кад_номер joins quarter and parcel number with a colon: "77:01:0001001" and "15" give
  // "77:01:0001001:15". It stands at position 7, where grParcels looks for it.
  qParcels = NewQuery(
      "Select ID, Квартал, Номер_участка, Тип_участка, Вид_участка, Статус_участка, Номер_ЕЗ, "
      "Квартал & \":\" & Номер_участка As Кад_номер From Информация_о_участках Order By Квартал, Номер_участка, "
      "Тип_участка");
  // Gets no connection: its fields are created in FormShow and its rows are loaded there by
  // TGeoPoints.
  tabPoints = std::make_unique<db::TClientDataSet>();

  auto* layout = new QVBoxLayout(this);
  pc = new QTabWidget(this);
  pc->setObjectName("pc");
  layout->addWidget(pc, 1);
  BuildBasic();
  BuildCad();
  BuildDocs();
  BuildDevices();
  BuildCoordSystems();
  BuildConclusion();
  BuildParcels();
  // Connected after the pages are built. Adding the first page to an empty QTabWidget already
  // changes the current one, and pcChange would then use members that are not set yet.
  connect(pc, &QTabWidget::currentChanged, this, [this] { RunHandled([this] { pcChange(); }); });

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbCancel);
  layout->addLayout(buttons);
  // reject ends in done, so this button posts pending changes like any other way of closing the
  // dialog.
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 680);
}

TfmMPInfo::~TfmMPInfo() {
  // The grids and linked controls go before the datasets they show.
  links.SetDataSet(nullptr);
  // The pages and their grids are children of pc, so this one delete removes them. Left to the
  // QWidget base, they would go after the datasets, which are members.
  delete pc;
}

// ---- layout ----

void TfmMPInfo::BuildBasic() {
  tsBasic = NewPage(pc, "tsBasic", kBasicPageCaption);
  TFormRows rows(tsBasic, 4);
  cbRegion = rows.Add<QComboBox>("cbRegion", "Субъект РФ кад. работ");
  dtpBuiltDate = rows.Add<ui::TDateEdit>("dtpBuiltDate", kBuiltDateCaption);
  dtpBuiltDate->setToolTip("Указать дату подготовки межевого плана");
  cbDogType = rows.Add<QComboBox>("cbDogType", "");
  cbDogType->setEditable(true);
  cbDogType->addItems({"Договор", "Контракт"});
  // No member is kept for this edit: the binder loads it from the title row through its column
  // name.
  auto* edDogNo = new QLineEdit(tsBasic);
  edDogNo->setObjectName("edDogNo");
  edDogNo->setToolTip("Указать номер договора кадастровых работ");
  rows.Place(edDogNo, kContractNumberCaption);
  dtDogDate = rows.Add<ui::TDateEdit>("dtDogDate", kContractDateCaption);
  dtDogDate->setToolTip("Указать дату договора кадастровых работ");
  links.Bind(edDogNo, "Номер_договора");
  links.Bind(dtDogDate, "Дата_договора");
  cbMethod = rows.Add<QComboBox>("cbMethod", kMethodCaption);
  cbMethod->setMaxVisibleItems(12);
  mmCause = rows.Add<QPlainTextEdit>("mmCause", kWorksCauseCaption);
  links.Bind(mmCause, "Описание_КР");
  auto* sbCauseSpr = NewButton(tsBasic, "sbCauseSpr", "...", "Выбрать из справочника описание кадастровых работ ");
  rows.Beside(sbCauseSpr);
  connect(sbCauseSpr, &QPushButton::clicked, this, [this] { RunHandled([this] { sbCauseSprClick(); }); });
  // 13 and 14 are the computed columns Заказчик and ИНН of the qClients select, counted from zero.
  grClients = NewGrid(tsBasic, "grClients", *qClients, {{13, 300, true, true, "Заказчик"}, {14, 140, false, true, "СНИЛС/ИНН"}});
  rows.Place(grClients, "Список заказчиков кадастровых работ:");
  rows.Span(ListButtons(tsBasic,
                        {{"sbClientsAdd", "Добавить заказчика", laAdd},
                         {"sbClientsEdit", "Изменить заказчика", laEdit},
                         {"sbClientsDel", "Удалить заказчика", laDelete},
                         {"sbClientsUp", "Переместить заказчика вверх", laUp},
                         {"sbClientsDown", "Переместить заказчика вниз", laDown},
                         {"sbClientsSpr", "Выбрать из справочника", laPick}},
                        [this](int tag) { sbClientsClick(tag); }, grClients));

  // The handlers are connected after the controls have been filled with their fixed items, since
  // filling a combo box already changes its current text. These controls are not bound through
  // links; their handlers write the columns themselves.
  connect(cbRegion, &QComboBox::currentIndexChanged, this, [this] { RunHandled([this] { cbRegionChange(); }); });
  connect(cbMethod, &QComboBox::currentIndexChanged, this, [this] { RunHandled([this] { cbMethodChange(); }); });
  connect(cbDogType, &QComboBox::editTextChanged, this, [this] { RunHandled([this] { cbDogTypeChange(); }); });
  connect(dtpBuiltDate->Edit(), &QDateEdit::dateChanged, this,
          [this] { RunHandled([this] { dtpBuiltDateChange(); }); });
}

void TfmMPInfo::BuildCad() {
  tsCad = NewPage(pc, "tsCad", kCadPageCaption);
  auto* outer = new QVBoxLayout(tsCad);
  outer->addWidget(new QLabel("Сведения о кадастровом инженере", tsCad));
  auto* body = new QWidget(tsCad);
  outer->addWidget(body, 1);
  TFormRows rows(body);
  // The tuples give object name, caption, title row column and tooltip. The digit counts are hints
  // for the user; the binding does not depend on them.
  for (auto [name, caption, field, hint] :
       {std::tuple{"edCadF", kCadFamilyNameCaption, "КИ_Фамилия", ""},
        {"edCadI", kCadFirstNameCaption, "КИ_Имя", ""},
        {"edCadO", kCadPatronymicCaption, "КИ_Отчество", ""},
        {"edCadSNILS", kCadSnilsCaption, "КИ_СНИЛС", "(11 цифр)"},
        {"edCadOgrnip", kCadOgrnipCaption, "КИ_ОГРНИП", "(15 цифр, первая цифра 3)"},
        {"edCadNo", "№ квал.ат. (устар.)", "КИ_Номер", ""},
        {"edCadNoReg", "N регистр. (устар.)", "КИ_Номер_регистрации", ""},
        {"edCadSRONo", kCadSroNumberCaption, "КИ_СРО_Номер", ""}}) {
    auto* edit = rows.Add<QLineEdit>(name, caption);
    edit->setToolTip(hint);
    links.Bind(edit, field);
  }
  // The date and the multi-line text need other control types, so they are added between the two
  // loops to keep the order of the rows.
  links.Bind(rows.Add<ui::TDateEdit>("dtCadSRODate", kCadSroDateCaption), "КИ_СРО_Дата");
  links.Bind(rows.Add<QPlainTextEdit>("mmCadSRO", kCadSroCaption), "КИ_СРО");
  for (auto [name, caption, field] : {std::tuple{"edCadPhone", kCadPhoneCaption, "КИ_Телефон"},
                                      {"edCadAddr", kCadAddressCaption, "КИ_Адрес"},
                                      {"edCadEmail", kCadEmailCaption, "КИ_EMail"},
                                      {"edCadOrg", kCadOrganizationCaption, "КИ_Организация"}}) {
    links.Bind(rows.Add<QLineEdit>(name, caption), field);
  }
  links.Bind(rows.Add<QPlainTextEdit>("mmCadOrgAddress", kCadOrganizationAddressCaption), "КИ_Организация_Адрес");
  auto* bbCISpr = NewButton(tsCad, "bbCISpr", "Выбрать из справочника", "Выбрать из справочника");
  outer->addWidget(bbCISpr, 0, Qt::AlignLeft);
  connect(bbCISpr, &QPushButton::clicked, this, [this] { RunHandled([this] { bbCISprClick(); }); });
}

void TfmMPInfo::BuildDocs() {
  tsDocs = NewPage(pc, "tsDocs", "Перечень документов");
  TFormRows rows(tsDocs);
  // Positions in the qDocs select: 3 is IsInputData, 2 is IsAppendix, and 9 to 13 come from the
  // joined document.
  grDocs = NewGrid(tsDocs, "grDocs", *qDocs,
                   {{3, 40, false, true, "Док"},
                    {2, 40, false, true, "Прил"},
                    {9, 300, true, true, "Наименование"},
                    {11, 60, false, true, "Серия"},
                    {12, 80, false, true, "Номер"},
                    {13, 80, false, true, "Дата выдачи"}});
  grDocs->SetMultiSelect(true);
  grDocs->SetTextLines(2);
  grDocs->setToolTip("Удалить документ Ctrl+Delete");
  rows.Span(grDocs);
  rows.Span(ListButtons(tsDocs,
                        {{"sbDocAdd", "Добавить документ", laAdd},
                         {"sbDocEdit", "Изменить документ", laEdit},
                         {"sbDocDel", "Удалить документ", laDelete},
                         {"sbDocUp", "Поднять вверх документ", laUp},
                         {"sbDocDown", "Опустить вниз документ", laDown},
                         {"sbDocSpr", "Выбрать из справочника", laPick}},
                        [this](int tag) { sbDocClick(tag); }, grDocs));
  edDocSearch = rows.Add<QLineEdit>("edDocSearch", "Поиск");
  connect(edDocSearch, &QLineEdit::textChanged, this, [this] { RunHandled([this] { edDocSearchChange(); }); });
}

void TfmMPInfo::BuildDevices() {
  tsDevices = NewPage(pc, "tsDevices", kGeodataPageCaption);
  TFormRows rows(tsDevices);
  // tabDevices is opened as a whole table, so these positions follow the column order of
  // Средства_измерения itself and not that of a select.
  grDevices = NewGrid(tsDevices, "grDevices", *tabDevices,
                      {{1, 200, true, true, "Наименование прибора"},
                       {4, 100, false, true, "Свед. об утвержд. типа|Номер"},
                       {5, 100, false, true, "Свед. об утвержд. типа|Срок действия"},
                       {2, 200, true, true, "Реквизиты свидетельства о поверке"}});
  rows.Place(grDevices, "Средства измерений");
  // The tags are plain numbers here, with 3 for picking from the reference book. sbDevClick and
  // sbPointClick have to read them that way.
  rows.Span(ListButtons(tsDevices,
                        {{"sbDevAdd", "Добавить прибор", 0},
                         {"sbDevEdit", "Изменить прибор", 1},
                         {"sbDevDel", "Удалить прибор", 2},
                         {"sbDevSpr", "Выбрать из справочника", 3}},
                        [this](int tag) { sbDevClick(tag); }, grDevices));
  // The positions refer to the fields that CreatePointList defines in FormShow; a change of order
  // there has to be repeated here.
  grPoints = NewGrid(tsDevices, "grPoints", *tabPoints,
                     {{2, 60, false, true, "Тип сети"},
                      {5, 200, true, true, "Название пункта геодезической сети"},
                      {4, 100, false, true, "Класс сети"},
                      {7, 100, false, true, "X"},
                      {8, 100, false, true, "Y"},
                      {14, 80, false, true, "Сист. коорд."}});
  rows.Place(grPoints, "Сведения о пунктах геодезической сети");
  rows.Span(ListButtons(tsDevices,
                        {{"sbPointAdd", "Добавить пункт геодезической сети", 0},
                         {"sbPointEdit", "Изменить пункт геодезической сети", 1},
                         {"sbPointDel", "Удалить пункт геодезической сети", 2},
                         {"sbPointSrp", "Выбрать из справочника", 3}},
                        [this](int tag) { sbPointClick(tag); }, grPoints));
  dtpGeoDate = rows.Add<ui::TDateEdit>("dtpGeoDate", kGeoDateCaption);
  dtpGeoDate->setToolTip(kGeoDateCaption);
  connect(dtpGeoDate->Edit(), &QDateEdit::dateChanged, this,
          [this] { RunHandled([this] { dtpGeoDateChange(); }); });
}

void TfmMPInfo::BuildCoordSystems() {
  tsCoordSystems = NewPage(pc, "tsCoordSystems", "Системы координат");
  TFormRows rows(tsCoordSystems);
  grCS = NewGrid(tsCoordSystems, "grCS", *qCS,
                 {{0, 80, false, true, "Код"}, {2, 300, true, true, "Наименование"}, {3, 60, false, true, "Зона"}});
  rows.Place(grCS, "Список систем координат");
  rows.Span(ListButtons(tsCoordSystems,
                        {{"sbCSAdd", "Добавить систему координат", laAdd},
                         {"sbCSEdit", "Изменить систему координат", laEdit},
                         {"sbCSDel", "Удалить систему координат", laDelete},
                         {"sbCSSpr", "Выбрать из справочника", laPick}},
                        [this](int tag) { sbCSClick(tag); }, grCS));
}

void TfmMPInfo::BuildConclusion() {
  tsConclusion = NewPage(pc, "tsConclusion", kConclusionPageCaption);
  auto* layout = new QVBoxLayout(tsConclusion);
  layout->addWidget(new QLabel(kConclusionCaption, tsConclusion));
  mmCadRes = new QPlainTextEdit(tsConclusion);
  mmCadRes->setObjectName("mmCadRes");
  mmCadRes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  links.Bind(mmCadRes, "Заключение_КИ");
  layout->addWidget(mmCadRes, 1);
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  // The tuples pair a button with a pointer to its handler method, so a new button needs one more
  // line here and no connect of its own.
  for (auto [name, text, hint, handler] :
       {std::tuple{"sbCadResSNILS", "СНИЛС", "Добавить СНИЛС", &TfmMPInfo::sbCadResSNILSClick},
        {"sbCadResNoReg", "№ рег", "Добавить сведения о договоре кадастровых работ", &TfmMPInfo::sbCadResNoRegClick},
        {"sbCadResDog", "№ дог", "Добавить сведения о договоре кадастровых работ", &TfmMPInfo::sbCadResDogClick},
        {"sbCadResSRO", "СРО", "Добавить наименование СРО", &TfmMPInfo::sbCadResSROClick},
        {"sbFormula", "Mp=√Σ", "Добавить формулы рассчета погрешностей", &TfmMPInfo::sbFormulaClick},
        {"sbCadResSpr", "...", "Выбрать из справочника шаблон заключения кадастрового инженера",
         &TfmMPInfo::sbCadResSprClick}}) {
    auto* button = NewButton(tsConclusion, name, text, hint);
    row->addWidget(button);
    // The handler is copied into a capture of its own because the loop's structured binding is
    // gone when the click arrives.
    connect(button, &QPushButton::clicked, this,
            [this, handler = handler] { RunHandled([this, handler] { (this->*handler)(); }); });
  }
  row->addStretch(1);
}

void TfmMPInfo::BuildParcels() {
  tsParcels = NewPage(pc, "tsParcels", "Список земельных участков");
  TFormRows rows(tsParcels);
  grParcels = NewGrid(tsParcels, "grParcels", *qParcels,
                      {{7, 200, true, true, "Номер участка"},
                       {3, 80, false, true, "Тип участка"},
                       {5, 80, false, true, "Статус"},
                       {6, 80, false, true, "Номер ЕЗ"}});
  rows.Place(grParcels, "Список земельных участков");
  // Parcels can be edited and deleted from this page, but there is no button that adds one.
  rows.Span(ListButtons(tsParcels,
                        {{"sbParcelEdit", "Изменить участок", laEdit}, {"sbParcelDel", "Удалить участок", laDelete}},
                        [this](int tag) { sbParcelClick(tag); }, grParcels));
}

// ---- opening and closing ----

void TfmMPInfo::Log(const std::string& line) const { AppendLogLine(AppPath, kLogKind, line); }

// The order of the steps matters: the connections come first, then the title row that the combo
// boxes and dates read from, then the points, then the remaining lists. An error in one step skips
// those after it.
void TfmMPInfo::FormShow() {
  IsProcessing = true;
  try {
    // The project database lies in PrjPath and the reference books in AppPath. Both connection
    // strings are masked before they go to the log.
    const std::string project = ConnectionString(PrjPath + "\\", "Проект.mdb");
    Log("Подключение к БД проекта: " + MaskConnectionSecrets(project));
    con = std::make_shared<db::TConnection>(project);
    const std::string books = ConnectionString(AppPath, "Справочники.mdb");
    Log("Подключение к БД справочника: " + MaskConnectionSecrets(books));
    conSpr = std::make_shared<db::TConnection>(books);
    // tabPoints is absent because it has no connection. The other six datasets share the project
    // connection; conSpr serves the reference books.
    for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{tabMP.get(), tabDevices.get(), qClients.get(),
                                                                 qDocs.get(), qCS.get(), qParcels.get()}) {
      ds->SetConnection(con);
    }
    MI->SetCoordSys("Table", "Участки");

    Log("Основные сведения о межевом плане...");
    // Set before the table is opened, because the calls below already post the title row while the
    // dialog is loading.
    tabMP->BeforePost = [this](db::TDataSet& ds) { tabMPBeforePost(ds); };
    tabMP->AfterPost = [this](db::TDataSet& ds) { tabMPAfterPost(ds); };
    tabMP->Open();
    // The binder can load only once the table is open, since it takes the controls' values from
    // the current title row.
    links.SetDataSet(tabMP.get());
    links.Load();

    Log("Регион РФ...");
    {
      // Filling the list moves the current index, which would call cbRegionChange in mid-fill and
      // post a passing value. The handler is called once below, when the selection has settled.
      const QSignalBlocker quiet(cbRegion);
      FillComboFromTable(conSpr, *cbRegion, "dRegionsRF", "ID & \" - \" & Content", "Used=True",
                         tabMP->FieldByName("SRF").AsString(), true);
    }
    cbRegionChange();

    Log("Вид межевого плана...");
    {
      const QSignalBlocker quiet(cbMethod);
      const db::TField method = tabMP->FieldByName("Способ_образования");
      // A Null method is passed as -1. If nothing is selected after the fill, cbMethodChange below
      // takes the first item and stores it.
      FillComboById(con, *cbMethod, "Select ID, Content From dMethods Order By ID",
                    method.IsNull() ? -1 : static_cast<int>(method.AsInteger()));
    }
    cbMethodChange();

    Log("Дата подготовки межевого плана...");
    ShowDate(*dtpBuiltDate, "Дата_подготовки", &TfmMPInfo::dtpBuiltDateChange);

    Log("Тип договора...");
    {
      const QSignalBlocker quiet(cbDogType);
      // The stored text is shown as it is. Unlike region and method, no handler is called
      // afterwards, so nothing is written back.
      cbDogType->setEditText(QString::fromStdString(tabMP->FieldByName("Тип_договора").AsString()));
    }

    Log("Дата обследования геопунктов...");
    ShowDate(*dtpGeoDate, "Дата_геопунктов", &TfmMPInfo::dtpGeoDateChange);

    Log("Геопункты...");
    // The list needs its fields before TGeoPoints can load rows into it, and the grid is reloaded
    // last because it was built over a dataset without fields.
    CreatePointList(*tabPoints);
    points_ = std::make_unique<TGeoPoints>(*MI, con, *tabPoints, IsProcessing);
    points_->Attach();
    points_->Load();
    grPoints->Reload();

    Log("Прочие таблицы...");
    for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qClients.get(), qParcels.get(), tabDevices.get(),
                                                                 qDocs.get(), qCS.get()}) {
      ds->Open();
    }
    for (ui::TDBGrid* grid : {grClients, grParcels, grDevices, grDocs, grCS}) grid->Reload();

    IsProcessing = false;
    pc->setCurrentWidget(tsBasic);
    // Called directly because setCurrentWidget sends no signal when the page is already the
    // current one.
    pcChange();
    Log("FormShow OK");
  } catch (...) {
    const std::string message = CurrentErrorText();
    Log(" " + message);
    ui::ShowError(message);
  }
  // Repeated for the error path, where the line inside the try block may not have been reached.
  IsProcessing = false;
}

// A Null column shows today's date and stores it at once through the given handler, so merely
// opening the dialog fills an absent date. A stored date is only shown, with the signal blocked,
// and nothing is written.
void TfmMPInfo::ShowDate(ui::TDateEdit& edit, const char* column, void (TfmMPInfo::*change)()) {
  const db::TField field = tabMP->FieldByName(column);
  if (field.IsNull()) {
    {
      const QSignalBlocker quiet(edit.Edit());
      edit.SetDate(text::Now());
    }
    (this->*change)();
    return;
  }
  const QSignalBlocker quiet(edit.Edit());
  LoadStoredDate(edit, field);
}

void TfmMPInfo::FormClose() {
  // Posted while the table is still open, since tabMPAfterPost requeries it and reloads the
  // controls.
  PostPending(*tabMP);
  tabMP->Close();
  for (db::TDataSet* ds : std::initializer_list<db::TDataSet*>{qClients.get(), tabDevices.get(), qDocs.get(), qCS.get()}) {
    PostPending(*ds);
    ds->Close();
  }
  // The parcel list is closed without posting, unlike the four datasets in the loop.
  qParcels->Close();
  // Emptying the list deletes nothing in the GIS.
  tabPoints->EmptyDataSet();
  tabPoints->Close();
  // Released after the list has been emptied and closed, as the object was built on tabPoints and
  // attached in FormShow.
  points_.reset();
}

// QDialog's accept and reject, Escape included, end here, so this is the one place that closes the
// data. An error in FormClose is shown but does not keep the dialog open.
void TfmMPInfo::done(int result) {
  try {
    FormClose();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  QDialog::done(result);
  // The connections are let go last, after the datasets that use them have been closed.
  con.reset();
  conSpr.reset();
}

// Puts the caret into the description of the works when the first page opens; the other pages keep
// the focus Qt gives them.
void TfmMPInfo::pcChange() {
  if (pc->currentWidget() != tsBasic) return;
  mmCause->setFocus();
}

// ---- the title row ----

void TfmMPInfo::EditTitle() {
  StartEditing(*tabMP);
}

// Does nothing while the table is closed, so a control that changes before loading cannot write.
// The post makes tabMPAfterPost reload the bound controls; the controls whose handlers call this
// method are not among them, so the reload does not start those handlers again.
void TfmMPInfo::SetTitle(const char* column, const db::TValue& value) {
  if (!tabMP->Active()) return;
  EditTitle();
  tabMP->FieldByName(column).SetValue(value);
  tabMP->Post();
}

void TfmMPInfo::tabMPBeforePost(db::TDataSet& ds) {
  const db::TField conclusion = ds.FieldByName("Заключение_КИ");
  // A Null conclusion is left alone, so a missing text does not turn into a stored string.
  if (conclusion.IsNull()) return;
  conclusion.SetAsString(ReplaceControlChars(conclusion.AsString(), " "));
}

void TfmMPInfo::tabMPAfterPost(db::TDataSet& ds) {
  // The row is read again first, so the bound controls show what the database holds after the
  // post.
  ds.Requery();
  links.Load();
}

// With nothing selected the first region is taken, and an empty list writes nothing. The items
// read "ID - Content", and the first two characters are stored: "77 - Москва" gives "77". The
// format in FormShow and the cut here have to change together.
void TfmMPInfo::cbRegionChange() {
  if (cbRegion->currentIndex() < 0 && cbRegion->count() > 0) {
    // Without the block, selecting the first item would call this handler again from inside
    // itself.
    const QSignalBlocker quiet(cbRegion);
    cbRegion->setCurrentIndex(0);
  }
  if (cbRegion->currentIndex() < 0) return;
  SetTitle("SRF", db::TValue(cbRegion->currentText().left(2).toStdString()));
}

void TfmMPInfo::cbMethodChange() {
  if (cbMethod->currentIndex() < 0 && cbMethod->count() > 0) {
    const QSignalBlocker quiet(cbMethod);
    cbMethod->setCurrentIndex(0);
  }
  if (cbMethod->currentIndex() < 0) return;
  // Stores the ID kept with the item and not its position, so the stored value does not depend on
  // the order of the list.
  SetTitle("Способ_образования", db::TValue(static_cast<int64_t>(ItemId(*cbMethod, cbMethod->currentIndex()))));
}

// Runs on each change of the text, so typing posts the row letter by letter. A cleared field goes
// back to the first item, "Договор", and that is what gets stored.
void TfmMPInfo::cbDogTypeChange() {
  if (cbDogType->currentText().isEmpty()) {
    const QSignalBlocker quiet(cbDogType);
    cbDogType->setEditText(cbDogType->itemText(0));
  }
  SetTitle("Тип_договора", db::TValue(cbDogType->currentText().toStdString()));
}

void TfmMPInfo::dtpBuiltDateChange() {
  const auto date = dtpBuiltDate->Date();
  // An edit without a date passes an empty value, which clears the column instead of storing a
  // substitute date.
  SetTitle("Дата_подготовки", date ? db::TValue::FromDateTime(*date) : db::TValue());
}

void TfmMPInfo::dtpGeoDateChange() {
  const auto date = dtpGeoDate->Date();
  SetTitle("Дата_геопунктов", date ? db::TValue::FromDateTime(*date) : db::TValue());
}

}  // namespace zemdesk::boundary_plan
