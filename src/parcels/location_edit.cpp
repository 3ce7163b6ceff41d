#include "parcels/location_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "_common/address_client.h"
#include "_common/address_text.h"
#include "_common/export_guard.h"
#include "_common/list_filling.h"
#include "parcels/confirm_button.h"
#include "parcels/document_block.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reference/pickers.h"
#include "reference/window_errors.h"

namespace zemdesk {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The type box keeps the type it shows; an entry equal to it is chosen.
void SetTypeText(QComboBox* box, const QString& type) {
  const int index = box->findText(type, Qt::MatchExactly);
  if (index >= 0) {
    box->setCurrentIndex(index);
  } else {
    box->setCurrentIndex(-1);
  }
  box->setEditText(type);
}

// A type list: the codes of the list, then its names.
void FillTypeList(const TConnectionPtr& conSpr, QComboBox* box, const std::string& table, bool withNames) {
  const QString shown = box->currentText();
  FillListFromTable(conSpr, *box, table, "ID", S(shown), true);
  if (withNames) FillListFromTable(conSpr, *box, table, "Content", S(shown), false);
  SetTypeText(box, shown);
}

void SetItems(QComboBox* box, const QStringList& items) {
  const QString shown = box->currentText();
  box->clear();
  box->addItems(items);
  SetTypeText(box, shown);
}

int32_t ToId(const std::string& text) {
  try {
    return static_cast<int32_t>(std::stol(text::Trim(text)));
  } catch (const std::exception&) {
    return 0;
  }
}

const std::map<int, const char*> kFiasRows = {
    {3, "Район"},          {4, "Сельское/городское поселение"}, {5, "Город"},      {6, "Населенный пункт"},
    {7, "Элемент планировочной структуры"}, {8, "Улица"}, {9, "Земельный участок"}, {10, "Здание (сооружение)"},
    {11, "Помещение"},     {12, "Комната"},                    {17, "Машино-место"}};

const std::map<int, const char*> kFiasHints = {
    {3, "Выбрать район/область"},      {4, "Выбрать сельское/городское поселение"},
    {5, "Выбрать город"},              {6, "Выбрать населенный пункт"},
    {7, "Выбрать элемент планировочной структуры"}, {8, "Выбрать улицу"},
    {9, "Выбрать земельный участок"},  {10, "Выбрать здание (сооружение)"},
    {11, "Выбрать помещение"},         {12, "Выбрать комнату в помещении"},
    {17, "Выбрать машино-место"}};

// Showing a building or a car place starts at the level it empties, so that level is shown too.
int PartnerLevel(int level) { return level == 10 ? 9 : level == 17 ? 11 : level; }

}  // namespace

TfmLocation::TfmLocation(QWidget* owner, std::string appPath, TConnectionPtr conSpr, TConnectionPtr con,
                         TAddressVersion version, std::string addressId, int32_t ws)
    : QDialog(owner),
      AppPath(std::move(appPath)),
      conSpr(std::move(conSpr)),
      con(std::move(con)),
      WinScale(ws),
      AddressId(std::move(addressId)),
      AddressVersion(version),
      Shown(LocationParts(version)) {
  setObjectName("fmLocation");
  setWindowTitle("Адрес или местоположение");
  auto* main = new QVBoxLayout(this);

  auto* region = new QHBoxLayout;
  llFias1 = new QLabel("Регион РФ", this);
  llFias1->setObjectName("llFias1");
  edFias1 = new QLineEdit(this);
  edFias1->setObjectName("edFias1");
  edFias1->setReadOnly(true);
  auto* bbFias1Spr = new QPushButton("...", this);
  bbFias1Spr->setObjectName("bbFias1Spr");
  bbFias1Spr->setToolTip("Выбор региона РФ");
  auto* bbFiasSearch = new QPushButton("Поиск адреса", this);
  bbFiasSearch->setObjectName("bbFiasSearch");
  bbFiasSearch->setToolTip("Поиск адреса");
  for (QWidget* w : std::initializer_list<QWidget*>{llFias1, edFias1, bbFias1Spr, bbFiasSearch}) region->addWidget(w);
  main->addLayout(region);
  rgAddressType = new ui::TRadioGroup(this);
  rgAddressType->setObjectName("rgAddressType");
  rgAddressType->setTitle(" Вид адресного деления ");
  rgAddressType->SetItems({"Муниципальное деление", "Административное деление"});
  main->addWidget(rgAddressType);

  pcN = new QTabWidget(this);
  pcN->setObjectName("pcN");
  auto* partsPage = new QWidget(pcN);
  partsPage->setObjectName("tsParts");
  auto* partsLayout = new QVBoxLayout(partsPage);
  BuildParts(partsLayout);
  pcN->addTab(partsPage, "Структура Росреестр");
  auto* fiasPage = new QWidget(pcN);
  fiasPage->setObjectName("tsFias");
  BuildFiasPage(fiasPage);
  pcN->addTab(fiasPage, "Структура ФИАС");
  main->addWidget(pcN);

  auto* codes = new QGridLayout;
  auto code = [&](const char* name, const char* caption, int row, int column) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    codes->addWidget(new QLabel(caption, this), row, column);
    codes->addWidget(edit, row, column + 1);
    return edit;
  };
  edGuid = code("edGuid", "Код ФИАС", 0, 0);
  codes->addWidget(edGuid, 0, 1, 1, 3);
  edPostal = code("edPostal", "Индекс", 1, 0);
  edKladr = code("edKladr", "Код КЛАДР", 1, 2);
  edOktmo = code("edOktmo", "ОКТМО", 2, 0);
  edOkato = code("edOkato", "ОКАТО", 2, 2);
  main->addLayout(codes);
  pnLastDate = new QWidget(this);
  pnLastDate->setObjectName("pnLastDate");
  auto* lastDate = new QHBoxLayout(pnLastDate);
  lastDate->setContentsMargins(0, 0, 0, 0);
  cbEGRDate = new QCheckBox("Дата обновления", pnLastDate);
  cbEGRDate->setObjectName("cbEGRDate");
  dtEGRDate = new QDateEdit(pnLastDate);
  dtEGRDate->setObjectName("dtEGRDate");
  dtEGRDate->setCalendarPopup(true);
  dtEGRDate->setDate(QDate::currentDate());
  lastDate->addWidget(cbEGRDate);
  lastDate->addWidget(dtEGRDate);
  lastDate->addStretch();
  main->addWidget(pnLastDate);

  auto* buttons = new QHBoxLayout;
  bbDel = new QPushButton("&Удалить", this);
  bbDel->setObjectName("bbDel");
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  auto* bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbDel);
  buttons->addStretch();
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  main->addLayout(buttons);

  auto handled = [this](auto handler) { return [handler] { reference::RunHandled(handler); }; };
  connect(bbFias1Spr, &QPushButton::clicked, this, handled([this] { bbFias1SprClick(); }));
  connect(bbFiasSearch, &QPushButton::clicked, this, handled([this] { bbFiasSearchClick(); }));
  for (QAbstractButton* b : rgAddressType->findChildren<QAbstractButton*>())
    connect(b, &QAbstractButton::clicked, this, handled([this] { rgAddressTypeClick(); }));
  parcels::ConnectConfirming(this, bbOk, [this] { bbOkClick(); });
  parcels::ConnectConfirming(this, bbDel, [this] { bbDelClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmLocation::~TfmLocation() = default;

void TfmLocation::BuildParts(QVBoxLayout* page) {
  auto button = [this](QWidget* parent, QHBoxLayout* row, const QString& name, const QString& text,
                       const QString& hint, int tag, std::function<void()> handler) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setProperty("Tag", tag);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [handler = std::move(handler)] { reference::RunHandled(handler); });
    return b;
  };
  auto panel = [&](const QString& stem) {
    auto* p = new QWidget(this);
    p->setObjectName("pn" + stem);
    auto* row = new QHBoxLayout(p);
    row->setContentsMargins(0, 0, 0, 0);
    page->addWidget(p);
    return std::make_pair(p, row);
  };
  auto value = [this](QWidget* parent, QHBoxLayout* row, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(45);
    row->addWidget(e, 2);
    return e;
  };
  auto type = [this](QWidget* parent, QHBoxLayout* row, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    row->addWidget(c, 1);
    return c;
  };
  auto label = [](QWidget* parent, QHBoxLayout* row, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setMinimumWidth(150);
    row->addWidget(l);
    return l;
  };
  // A part with value, type, an optional picker and the clear button.
  auto part = [&](const QString& stem, const QString& caption, int tag, const QString& hint,
                  std::function<void()> pick) {
    auto [p, row] = panel(stem);
    TPart t;
    t.panel = p;
    t.label = label(p, row, "ll" + stem, caption);
    t.value = value(p, row, "ed" + stem);
    t.type = type(p, row, "cb" + stem + "Type");
    if (pick) button(p, row, "bb" + stem + "Spr", "...", hint, tag, std::move(pick));
    button(p, row, "bb" + stem + "Del", "X", "", tag, [this, tag] { bbFiasDelClick(tag); });
    return t;
  };

  {
    auto [p, row] = panel("AddrOrLocation");
    pnAddrOrLocation = p;
    label(p, row, "llAddrOrLocation", "Вид адреса");
    cbAddrOrLocation = new QComboBox(p);
    cbAddrOrLocation->setObjectName("cbAddrOrLocation");
    cbAddrOrLocation->addItems({"Описание местоположения", "Присвоенный в установленном порядке адрес"});
    row->addWidget(cbAddrOrLocation, 3);
  }
  {
    auto [p, row] = panel("RF");
    pnRF = p;
    label(p, row, "llRF", "РФ");
    cbRF = new QComboBox(p);
    cbRF->setObjectName("cbRF");
    cbRF->setEditable(true);
    cbRF->addItem("Российская Федерация");
    row->addWidget(cbRF, 3);
    button(p, row, "bbRFDel", "X", "", 100, [this] { bbFiasDelClick(100); });
  }
  District = part("District", "Район", 2, "Выбрать район/область", [this] { bbFiasSprClick(2, "Выбрать район/область"); });
  City = part("City", "Муниципал. образование", 4, "Выбрать муниципальное образование", [this] { bbCitySprClick(); });
  UrbanDistrict = part("UrbanDistrict", "Городской район", 101, "", nullptr);
  SovietVillage = part("SovietVillage", "Сельсовет", 102, "", nullptr);
  Locality = part("Locality", "Населённый пункт", 6, "Выбрать населенный пункт", [this] { bbFiasSprClick(6, "Выбрать населенный пункт"); });
  PlanningElement = part("PlanningElement", "Элемент планир. стр.", 7, "Выбрать элемент планировочной структуры",
                         [this] { bbFiasSprClick(7, "Выбрать элемент планировочной структуры"); });
  Street = part("Street", "Улица", 8, "Выбрать улицу", [this] { bbFiasSprClick(8, "Выбрать улицу"); });
  {
    auto [p, row] = panel("Level");
    label(p, row, "llLevel", "Адресный элемент");
    Level1 = {p, nullptr, value(p, row, "edLevel1"), type(p, row, "cbLevelType1")};
    Level2 = {p, nullptr, value(p, row, "edLevel2"), type(p, row, "cbLevelType2")};
    Level3 = {p, nullptr, value(p, row, "edLevel3"), type(p, row, "cbLevelType3")};
    button(p, row, "bbLevelSpr", "...", "Выбрать улицу", 9, [this] { bbLevelSprClick(); });
    button(p, row, "bbLevelDel", "X", "", 9, [this] { bbFiasDelClick(9); });
  }
  {
    auto [p, row] = panel("Apart");
    label(p, row, "llApart", "Помещение");
    Apart = {p, nullptr, value(p, row, "edApart"), type(p, row, "cbApartType")};
    button(p, row, "bbApartSpr", "...", "Выбрать улицу", 11, [this] { bbApartSprClick(); });
    button(p, row, "bbApartDel", "X", "", 11, [this] { bbFiasDelClick(11); });
    row->addWidget(new QLabel("Комната", p));
    edRoom = value(p, row, "edRoom");
    button(p, row, "bbRoomSpr", "...", "Выбрать улицу", 12, [this] { bbFiasSprClick(12, "Выбрать улицу"); });
    button(p, row, "bbRoomDel", "X", "", 12, [this] { bbFiasDelClick(12); });
  }

  pnOther = new QWidget(this);
  pnOther->setObjectName("pnOther");
  auto* other = new QVBoxLayout(pnOther);
  other->setContentsMargins(0, 0, 0, 0);
  pcOtherNote = new QTabWidget(pnOther);
  pcOtherNote->setObjectName("pcOtherNote");
  mmOther = new QPlainTextEdit(pcOtherNote);
  mmOther->setObjectName("mmOther");
  pcOtherNote->addTab(mmOther, "Иное описание");
  auto* notePage = new QWidget(pcOtherNote);
  notePage->setObjectName("tsNote");
  auto* note = new QHBoxLayout(notePage);
  mmNote = new QPlainTextEdit(notePage);
  mmNote->setObjectName("mmNote");
  note->addWidget(mmNote);
  auto* noteButtons = new QVBoxLayout;
  auto* bbBuildNote = new QPushButton("...", notePage);
  bbBuildNote->setObjectName("bbBuildNote");
  bbBuildNote->setToolTip("Создать неформализованное описание");
  auto* bbClearNote = new QPushButton("X", notePage);
  bbClearNote->setObjectName("bbClearNote");
  noteButtons->addWidget(bbBuildNote);
  noteButtons->addWidget(bbClearNote);
  noteButtons->addStretch();
  note->addLayout(noteButtons);
  connect(bbBuildNote, &QPushButton::clicked, this, [this] { reference::RunHandled([this] { bbNoteClick(1); }); });
  connect(bbClearNote, &QPushButton::clicked, this, [this] { reference::RunHandled([this] { bbNoteClick(2); }); });
  pcOtherNote->addTab(notePage, "Неформализованное описание местоположения");
  Document = new parcels::TDocumentBlock("Реквизиты акта органа, уполномоченного присваивать адрес", pcOtherNote);
  Document->setObjectName("tsDoc");
  Document->SetConnections(con, conSpr);
  connect(Document->sbDocumentSpr, &QPushButton::clicked, this,
          [this] { reference::RunHandled([this] { sbDocumentSprClick(); }); });
  pcOtherNote->addTab(Document, "Документ");
  other->addWidget(pcOtherNote);
  page->addWidget(pnOther);
}

void TfmLocation::BuildFiasPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  int row = 0;
  for (const auto& [level, caption] : kFiasRows) {
    auto* label = new QLabel(caption, page);
    label->setObjectName(QString("llFias%1").arg(level));
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString("edFias%1").arg(level));
    edit->setReadOnly(true);
    // The district row serves levels 2 and 3: its picker works on the division's level.
    const int tag = level == 3 ? 2 : level;
    auto* pick = new QPushButton("...", page);
    pick->setObjectName(QString("bbFias%1Spr").arg(level));
    pick->setToolTip(kFiasHints.at(level));
    auto* clear = new QPushButton("X", page);
    clear->setObjectName(QString("bbFias%1Del").arg(level));
    connect(pick, &QPushButton::clicked, this, [this, tag, pick] {
      reference::RunHandled([this, tag, pick] { bbFiasSprClick(tag, pick->toolTip()); });
    });
    connect(clear, &QPushButton::clicked, this, [this, tag] { reference::RunHandled([this, tag] { bbFiasDelClick(tag); }); });
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(pick, row, 2);
    grid->addWidget(clear, row, 3);
    llFias[level] = label;
    edFias[level] = edit;
    ++row;
  }
  grid->setRowStretch(row, 1);
}

// Hidden parts are emptied and the window made shorter by their heights.
void TfmLocation::ApplyVersion() {
  pnAddrOrLocation->setVisible(Shown.addrOrLocation);
  pnRF->setVisible(Shown.rf);
  UrbanDistrict.panel->setVisible(Shown.urbanAndVillage);
  SovietVillage.panel->setVisible(Shown.urbanAndVillage);
  PlanningElement.panel->setVisible(Shown.planningElement);
  for (QWidget* p : {Street.panel, Level1.panel, Apart.panel, pnOther}) p->setVisible(Shown.streetAndBelow);
  pcOtherNote->setTabVisible(1, Shown.note);
  pcOtherNote->setTabVisible(2, Shown.document);
  pnLastDate->setVisible(Shown.lastDate);
}

// When the part's panel is shown its label, value and type take the texts; a hidden part is emptied.
static void SetPartText(QWidget* panel, QLabel* label, const QString& caption, QLineEdit* valueBox,
                        const QString& value, QComboBox* typeBox, const QString& type) {
  const bool shown = !panel->isHidden();
  if (label) label->setText(shown ? caption : QString());
  valueBox->setText(shown ? value : QString());
  if (typeBox) SetTypeText(typeBox, shown ? type : QString());
}

void TfmLocation::FormShow() {
  IsProcessing = true;
  pcN->setCurrentIndex(0);
  pcOtherNote->setCurrentIndex(0);
  ApplyVersion();
  CFias = std::make_unique<TFias>(AppPath, &http);
  try {
    SetupAddressServiceHttp(AppPath, conSpr, http);
    LoadRow();
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  adjustSize();
  IsProcessing = false;
  UpdateState();
}

void TfmLocation::LoadRow() {
  db::TQuery q(con);
  q.SetSQL(
      "Select ID, Is_Address, RussianFederation, Region, District_Name, District_Type, City_Name, City_Type, "
      "SovietVillage_Name, SovietVillage_Type, Urban_District_Name, Urban_District_Type, Locality_Name, "
      "Locality_Type, PlanningElement_Name, PlanningElement_Type, Street_Name, Street_Type, Level1_Value, "
      "Level1_Type, Level2_Value, Level2_Type, Level3_Value, Level3_Type, Apartment_Value, Apartment_Type, "
      "NumberRoom, Other, Note_Value, Code_FIAS, Code_OKATO, Code_OKTMO, Code_KLADR, Postal_Code, EGR_Date, "
      "Document_ID, Address_Kind From Locations Where ID = :ID");
  q.SetParam("ID", parcels::IdValue(AddressId));
  q.Open();
  IsInsert = q.IsEmpty();
  auto field = [&q](const char* name) { return Q(q.FieldByName(name).AsString()); };

  const int kind = IsInsert || q.FieldByName("Address_Kind").AsInteger() != 1 ? 0 : 1;
  rgAddressType->SetItemIndex(kind);
  CFias->AddressType = static_cast<uint8_t>(2 - kind);

  // A stored row keeps showing its parts when its region's register cannot be read: saving it
  // after picking a region would otherwise store every part empty.
  try {
    LoadRegisterItems(q);
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }

  cbAddrOrLocation->setCurrentIndex(!Shown.addrOrLocation ? 1 : IsInsert ? 0 : q.FieldByName("Is_Address").AsInteger() != 0);
  edGuid->setText(field("Code_FIAS"));
  QString rf = Shown.rf ? field("RussianFederation") : QString();
  if (Shown.rf && IsInsert && rf.isEmpty()) rf = cbRF->itemText(0);
  cbRF->setEditText(rf);

  FillTypeList(conSpr, District.type, "dDistrict", true);
  SetPartText(District.panel, District.label, llFias[3]->text(), District.value, field("District_Name"),
              District.type, field("District_Type"));
  FillTypeList(conSpr, City.type, "dCity", true);
  SetPartText(City.panel, nullptr, {}, City.value, field("City_Name"), City.type, field("City_Type"));
  SetItems(UrbanDistrict.type, {"р-н", "район"});
  SetPartText(UrbanDistrict.panel, nullptr, {}, UrbanDistrict.value, field("Urban_District_Name"), UrbanDistrict.type,
              field("Urban_District_Type"));
  SetItems(SovietVillage.type, {"с/с", "сельсовет"});
  SetPartText(SovietVillage.panel, nullptr, {}, SovietVillage.value, field("SovietVillage_Name"), SovietVillage.type,
              field("SovietVillage_Type"));
  FillTypeList(conSpr, Locality.type, "dInhabitedLocalities", true);
  SetPartText(Locality.panel, nullptr, {}, Locality.value, field("Locality_Name"), Locality.type,
              field("Locality_Type"));
  FillTypeList(conSpr, PlanningElement.type, "dPlanningElement", true);
  SetPartText(PlanningElement.panel, nullptr, {}, PlanningElement.value, field("PlanningElement_Name"),
              PlanningElement.type, field("PlanningElement_Type"));
  FillTypeList(conSpr, Street.type, "dStreets", true);
  SetPartText(Street.panel, nullptr, {}, Street.value, field("Street_Name"), Street.type, field("Street_Type"));
  const std::pair<TPart*, const char*> levels[] = {
      {&Level1, "dLocationLevel1"}, {&Level2, "dLocationLevel2"}, {&Level3, "dLocationLevel3"}};
  for (int i = 0; i < 3; ++i) {
    FillTypeList(conSpr, levels[i].first->type, levels[i].second, false);
    const std::string n = std::to_string(i + 1);
    SetPartText(Level1.panel, nullptr, {}, levels[i].first->value, field(("Level" + n + "_Value").c_str()),
                levels[i].first->type, field(("Level" + n + "_Type").c_str()));
  }
  FillTypeList(conSpr, Apart.type, "dApartment", false);
  Apart.type->addItem("м/м");
  SetPartText(Apart.panel, nullptr, {}, Apart.value, field("Apartment_Value"), Apart.type, field("Apartment_Type"));
  SetPartText(Apart.panel, nullptr, {}, edRoom, field("NumberRoom"), nullptr, {});

  mmOther->setPlainText(Shown.streetAndBelow ? field("Other") : QString());
  mmNote->setPlainText(Shown.note ? field("Note_Value") : QString());
  if (Shown.document) LoadDocument(q.FieldByName("Document_ID").AsString());
  edPostal->setText(field("Postal_Code"));
  edKladr->setText(field("Code_KLADR"));
  edOktmo->setText(field("Code_OKTMO"));
  edOkato->setText(field("Code_OKATO"));
  cbEGRDate->setChecked(false);
  if (Shown.lastDate && !q.FieldByName("EGR_Date").IsNull()) {
    const text::TDateTime date = q.FieldByName("EGR_Date").AsDateTime();
    const text::TDateParts parts = text::DecodeDateTime(date);
    dtEGRDate->setDate(QDate(parts.year, parts.month, parts.day));
    cbEGRDate->setChecked(true);
  }
}

void TfmLocation::LoadRegisterItems(const db::TQuery& q) {
  std::string region = IsInsert ? std::string() : text::Trim(q.FieldByName("Region").AsString());
  if (region.empty()) region = SelectTopValue(conSpr, "dRegionsRF", "Id", "", "", "Used=True");
  if (CFias->FiasConnect(region)) connectedRegion_ = region;
  auto loadRegion = [&] {
    const std::string regionItem = SelectTopValue(conSpr, "dRegionsRF", "Id_Fias", "Id", region, "");
    CFias->SetAddrByIdLocal(ToId(regionItem), 1, true, false);
  };
  if (IsInsert) {
    loadRegion();
  } else {
    CFias->SetAddrByGuidLocal(text::Trim(q.FieldByName("Code_FIAS").AsString()));
    if (CFias->GetId(1) == 0) loadRegion();
  }
  const std::string updated = SelectTopValue(conSpr, "dRegionsRF", "Updated", "", "", "Used=True");
  if (!updated.empty()) setWindowTitle(windowTitle() + Q(text::Format(" (локальный ФИАС от %s)", {updated})));
  ShowFiasItems(1, false);
}

QString TfmLocation::ItemText(int level) const {
  const TFiasItem& i = CFias->Item(level);
  if (level == 10)
    return Q(text::Trim(i.ItemType + " " + i.ItemName + " " + i.BuildType + " " + i.BuildNum + " " + i.StructType +
                        " " + i.StructNum));
  if (level <= 4 || level == 7) return Q(i.ItemName + " " + i.ItemType);
  return Q(i.ItemType + " " + i.ItemName);
}

void TfmLocation::ShowFiasItems(int from, bool copyToParts) {
  for (int level = std::max(from, 1); level <= kFiasLevels; ++level) {
    if (level >= 13 && level <= 16) continue;
    const TFiasItem& item = CFias->Item(level);
    const bool filled = item.Id > 0;
    const QString name = Q(item.ItemName), type = Q(item.ItemType);
    if (level == 1) edFias1->setText(ItemText(1));
    if (level == 2 || (level == 3 && filled)) {
      llFias[3]->setText(level == 2 ? "Административный район" : "Муниципальный район");
      edFias[3]->setText(ItemText(level));
    }
    if (level >= 4) edFias[level]->setText(ItemText(level));
    if (!copyToParts) continue;
    switch (level) {
      case 2:
      case 3:
        if (level == 2 || filled)
          SetPartText(District.panel, District.label, llFias[3]->text(), District.value, name, District.type, type);
        break;
      case 4:
      case 5:
        if (level == 4 || filled) SetPartText(City.panel, nullptr, {}, City.value, name, City.type, type);
        break;
      case 6: SetPartText(Locality.panel, nullptr, {}, Locality.value, name, Locality.type, type); break;
      case 7:
        if (Shown.planningElement) {
          SetPartText(PlanningElement.panel, nullptr, {}, PlanningElement.value, name, PlanningElement.type, type);
        } else if (filled && !pnOther->isHidden()) {
          AppendToOther(item);
        }
        break;
      case 8: SetPartText(Street.panel, nullptr, {}, Street.value, name, Street.type, type); break;
      case 9:
      case 10:
        if (level == 9 || filled) {
          SetPartText(Level1.panel, nullptr, {}, Level1.value, name, Level1.type, type);
          SetPartText(Level1.panel, nullptr, {}, Level2.value, Q(item.BuildNum), Level2.type, Q(item.BuildType));
          SetPartText(Level1.panel, nullptr, {}, Level3.value, Q(item.StructNum), Level3.type, Q(item.StructType));
        }
        break;
      case 11:
      case 17:
        if (level == 11 || filled) SetPartText(Apart.panel, nullptr, {}, Apart.value, name, Apart.type, type);
        break;
      case 12: SetPartText(Apart.panel, nullptr, {}, edRoom, name, nullptr, {}); break;
      default: break;
    }
  }
  int level = kFiasLevels;
  std::string guid = CFias->GetGuid(level);
  if (!guid.empty() && guid.front() == '{') guid = guid.size() >= 2 ? guid.substr(1, guid.size() - 2) : std::string();
  edGuid->setText(Q(guid));
  if (copyToParts) {
    edPostal->setText(Q(CFias->GetPostal(kFiasLevels)));
    edKladr->setText(Q(CFias->GetKladr(kFiasLevels)));
    edOktmo->setText(Q(CFias->GetOktmo(kFiasLevels)));
    edOkato->setText(Q(CFias->GetOkato(kFiasLevels)));
  }
  UpdateState();
}

// A planning-structure element the version has no part for goes into the other description, once.
void TfmLocation::AppendToOther(const TFiasItem& item) {
  const QString other = mmOther->toPlainText().trimmed();
  if (other.contains(Q(item.ItemName))) return;
  mmOther->setPlainText(other + (other.isEmpty() ? "" : ", ") + Q(item.ItemType + " " + item.ItemName));
}

void TfmLocation::UpdateState() {
  if (IsProcessing) return;
  // A region box showing only the blank of an empty item names no region either.
  const bool region = !edFias1->text().trimmed().isEmpty();
  parcels::SetLabelColor(llFias1, region);
  bbOk->setEnabled(region);
  bbDel->setEnabled(!IsInsert);
}

std::string TfmLocation::RegionCode() const {
  return SelectTopValue(conSpr, "dRegionsRF", "Id", "Id_Fias", std::to_string(CFias->GetId(1)), "");
}

bool TfmLocation::ConnectRegionOf(int32_t regionItemId) {
  const std::string region = SelectTopValue(conSpr, "dRegionsRF", "Id", "Id_Fias", std::to_string(regionItemId), "");
  if (!CFias->FiasConnect(region)) {
    // Picks must not run against the database of the region left behind.
    CFias->CloseFias();
    connectedRegion_.clear();
    return false;
  }
  connectedRegion_ = region;
  return true;
}

int32_t TfmLocation::PickItem(const QString& caption, const std::string& sql, const std::string& condition,
                              const std::string& column, int level, const std::vector<int16_t>& widths) {
  const int32_t current = CFias->GetId(level);
  std::string chosen = std::to_string(current);
  if (!reference::SelectFromSpr(this, S(caption), CFias->ConFias(), sql, condition, column, column, "ID", chosen,
                                widths, 1, false, WinScale))
    return 0;
  const int32_t id = ToId(chosen);
  return id == current ? 0 : id;
}

void TfmLocation::bbFias1SprClick() {
  std::string chosen = std::to_string(CFias->GetId(1));
  const std::string current = chosen;
  if (!reference::SelectFromSpr(this, "Выбор региона РФ", conSpr, "Select ID_Fias, ID, Content as Content From dRegionSRF",
                                "Used=True", "Content", "Id", "ID_Fias", chosen, {40, 350}, 1, false, WinScale) ||
      chosen == current)
    return;
  if (!ConnectRegionOf(ToId(chosen))) return;
  CFias->SetAddrByIdLocal(ToId(chosen), 1, false, true);
  ShowFiasItems(1, true);
}

void TfmLocation::bbFiasSprClick(int tag, const QString& caption) {
  const int level = tag == 2 ? CFias->AddressType + 1 : tag;
  int parentLevel = level;
  const int32_t parent = CFias->GetParentId(parentLevel);
  std::string where = "h.Parent_Id = %d and AddrLevel = %d", column = "AddrName";
  std::vector<int16_t> widths = {300, 80};
  switch (level) {
    case 9: where = "h.Parent_Id = %d and SteadLevel = %d", column = "SteadNum", widths = {200, 40}; break;
    case 10:
      where = "h.Parent_Id = %d and HouseLevel = %d", column = "HouseNum", widths = {90, 50, 50, 50, 50, 50};
      break;
    case 11: where = "h.Parent_Id = %d and ApartLevel = %d", column = "ApartNum", widths = {200, 80}; break;
    case 12: where = "h.Parent_Id = %d and RoomLevel = %d", column = "RoomNum", widths = {300, 50}; break;
    case 17: where = "h.Parent_Id = %d and CarplaceLevel = %d", column = "CarplaceNum", widths = {200, 40}; break;
    default: break;
  }
  const int32_t id =
      PickItem(caption, CFias->GetSql(level), text::Format(where, {parent, level}), column, level, widths);
  if (id == 0) return;
  CFias->SetAddrByIdLocal(id, level, false, true);
  ShowFiasItems(PartnerLevel(level), true);
}

void TfmLocation::bbCitySprClick() {
  int parentLevel = 4;
  const int32_t parent = CFias->GetParentId(parentLevel);
  const int32_t id = PickItem("Выбрать муниципальное образование", CFias->GetSql(4),
                              text::Format("h.Parent_Id = %d and AddrLevel in (4, 5)", {parent}), "AddrName", 4,
                              {300, 80});
  if (id == 0) return;
  CFias->SetAddrByIdLocal(id, 4, false, true);
  ShowFiasItems(4, true);
}

void TfmLocation::PickPair(const QString& caption, int first, int second) {
  const int level = CFias->GetId(second) > 0 ? second : first;
  int parentLevel = level;
  const int32_t parent = CFias->GetParentId(parentLevel);
  const std::string inner = text::Format("h.Parent_Id = %d", {parent});
  const std::string both = "(%0:s Where %2:s union %1:s Where %2:s)";
  const std::string sql = "Select * From " + text::Format(both, {CFias->GetSql(first), CFias->GetSql(second), inner});
  // The outer query carries the parent's identifier as a column of its own.
  const std::string outer = text::Format("Parent_Id = %d", {parent});
  const std::vector<int16_t> widths =
      first == 9 ? std::vector<int16_t>{90, 50, 50, 50, 50, 50} : std::vector<int16_t>{200, 80};
  const int32_t id = PickItem(caption, sql, outer, "ItemName", level, widths);
  if (id == 0) return;
  const std::string chosenLevel =
      SelectTopValue(CFias->ConFias(),
                     text::Format(both, {CFias->GetSql(first), CFias->GetSql(second), text::Format("a.Id = %d", {id})}),
                     "ItemLevel", "", "", "");
  const int stored = ToId(chosenLevel);
  CFias->SetAddrByIdLocal(id, stored, false, true);
  ShowFiasItems(PartnerLevel(stored), true);
}

void TfmLocation::bbLevelSprClick() { PickPair("Выбрать улицу", 9, 10); }

void TfmLocation::bbApartSprClick() { PickPair("Выбрать улицу", 11, 17); }

void TfmLocation::bbFiasDelClick(int tag) {
  ClearLevel(tag);
  UpdateState();
}

void TfmLocation::ClearLevel(int tag) {
  if (tag >= 100 && tag <= 102) return ClearExtraPart(tag);
  CFias->ClearItems(tag);
  ShowFiasItems(tag, true);
}

void TfmLocation::ClearExtraPart(int tag) {
  if (tag == 100) cbRF->setEditText({});
  const TPart& part = tag == 101 ? UrbanDistrict : SovietVillage;
  if (tag == 101 || tag == 102) {
    part.value->clear();
    SetTypeText(part.type, {});
  }
}

void TfmLocation::rgAddressTypeClick() {
  if (IsProcessing) return;
  CFias->AddressType = static_cast<uint8_t>(2 - rgAddressType->ItemIndex());
  int deepest = kFiasLevels;
  while (deepest >= 1 && CFias->GetId(deepest) == 0) --deepest;
  if (deepest >= 1) {
    CFias->SetAddrByIdLocal(CFias->GetId(deepest), deepest, true, false);
  } else {
    CFias->ClearItems(2);
  }
  ShowFiasItems(1, true);
}

void TfmLocation::bbFiasSearchClick() {
  if (CFias->OpenSearch(this, WinScale) <= 0) return;
  // An address of another region: its database serves the further picks.
  if (CFias->GetId(1) > 0 && RegionCode() != connectedRegion_) ConnectRegionOf(CFias->GetId(1));
  ShowFiasItems(1, true);
}

void TfmLocation::sbDocumentSprClick() {
  if (!Document->Pick(this, WinScale)) return;
  LoadDocument(Document->DocumentId());
  UpdateState();
}

void TfmLocation::LoadDocument(const std::string& documentId) { Document->Load(documentId); }

void TfmLocation::bbNoteClick(int tag) {
  if (tag == 2) return mmNote->clear();
  TAddressParts a;
  a.country = S(cbRF->currentText());
  a.region = S(edFias1->text());
  a.districtName = S(District.value->text()), a.districtType = S(District.type->currentText());
  a.cityName = S(City.value->text()), a.cityType = S(City.type->currentText());
  a.sovietVillageName = S(SovietVillage.value->text()), a.sovietVillageType = S(SovietVillage.type->currentText());
  a.urbanDistrictName = S(UrbanDistrict.value->text()), a.urbanDistrictType = S(UrbanDistrict.type->currentText());
  a.localityName = S(Locality.value->text()), a.localityType = S(Locality.type->currentText());
  a.planningElementName = S(PlanningElement.value->text());
  a.planningElementType = S(PlanningElement.type->currentText());
  a.streetName = S(Street.value->text()), a.streetType = S(Street.type->currentText());
  a.level1Value = S(Level1.value->text()), a.level1Type = S(Level1.type->currentText());
  a.level2Value = S(Level2.value->text()), a.level2Type = S(Level2.type->currentText());
  a.level3Value = S(Level3.value->text()), a.level3Type = S(Level3.type->currentText());
  a.apartmentValue = S(Apart.value->text()), a.apartmentType = S(Apart.type->currentText());
  a.numberRoom = S(edRoom->text());
  a.other = S(mmOther->toPlainText());
  mmNote->setPlainText(Q(ComposeAddress(a)));
}

void TfmLocation::bbOkClick() {
  db::TQuery q(con);
  const char* columns[] = {"Is_Address", "RussianFederation", "Region", "District_Name", "District_Type", "City_Name",
                           "City_Type", "SovietVillage_Name", "SovietVillage_Type", "Urban_District_Name",
                           "Urban_District_Type", "Locality_Name", "Locality_Type", "PlanningElement_Name",
                           "PlanningElement_Type", "Street_Name", "Street_Type", "Level1_Value", "Level1_Type",
                           "Level2_Value", "Level2_Type", "Level3_Value", "Level3_Type", "Apartment_Value",
                           "Apartment_Type", "NumberRoom", "Other", "Note_Value", "Code_FIAS", "Code_OKATO",
                           "Code_OKTMO", "Code_KLADR", "Postal_Code", "EGR_Date", "Document_ID", "Address_Kind"};
  std::string names, params, assignments;
  for (const char* c : columns) {
    names += std::string(names.empty() ? " " : ", ") + c;
    params += std::string(params.empty() ? " :" : ", :") + c;
    assignments += std::string(assignments.empty() ? "" : ", ") + c + "=:" + c;
  }
  q.SetSQL(IsInsert ? "Insert Into Locations(" + names + ") Values(" + params + ")"
                    : "Update Locations Set " + assignments + " Where ID=:ID");
  if (!IsInsert) q.SetParam("ID", parcels::IdValue(AddressId));
  auto text = [&q](const char* name, const QString& value) { q.SetParam(name, db::TValue(S(value))); };
  q.SetParam("Is_Address", db::TValue(int64_t{cbAddrOrLocation->currentIndex()}));
  text("RussianFederation", cbRF->currentText());
  q.SetParam("Region", db::TValue(RegionCode()));
  const std::pair<const char*, const TPart*> parts[] = {
      {"District", &District}, {"City", &City}, {"SovietVillage", &SovietVillage},
      {"Urban_District", &UrbanDistrict}, {"Locality", &Locality}, {"PlanningElement", &PlanningElement},
      {"Street", &Street}};
  for (const auto& [stem, part] : parts) {
    text((std::string(stem) + "_Name").c_str(), part->value->text());
    text((std::string(stem) + "_Type").c_str(), part->type->currentText());
  }
  const std::pair<const char*, const TPart*> values[] = {
      {"Level1", &Level1}, {"Level2", &Level2}, {"Level3", &Level3}, {"Apartment", &Apart}};
  for (const auto& [stem, part] : values) {
    text((std::string(stem) + "_Value").c_str(), part->value->text());
    text((std::string(stem) + "_Type").c_str(), part->type->currentText());
  }
  text("NumberRoom", edRoom->text());
  text("Other", mmOther->toPlainText().left(2500).trimmed());
  text("Note_Value", mmNote->toPlainText().left(4000).trimmed());
  text("Code_FIAS", edGuid->text());
  text("Code_OKATO", edOkato->text());
  text("Code_OKTMO", edOktmo->text());
  text("Code_KLADR", edKladr->text());
  text("Postal_Code", edPostal->text());
  const QDate date = dtEGRDate->date();
  q.SetParam("EGR_Date", cbEGRDate->isChecked() ? db::TValue::FromDateTime(text::EncodeDate(date.year(), date.month(),
                                                                                            date.day()))
                                                : db::TValue());
  const bool document = pcOtherNote->isTabVisible(2) && !Document->DocumentId().empty();
  q.SetParam("Document_ID", document ? parcels::IdValue(Document->DocumentId()) : db::TValue());
  q.SetParam("Address_Kind", db::TValue(int64_t{rgAddressType->ItemIndex()}));
  q.ExecSQL();
  // The row this statement inserted, not the newest by Insert_Date: that clock counts whole
  // seconds, so two inserts in one second were told apart wrongly.
  if (IsInsert) AddressId = std::to_string(con->LastInsertID());
}

void TfmLocation::bbDelClick() { DeleteLocation(con, AddressId); }

void TfmLocation::done(int result) {
  CFias.reset();
  QDialog::done(result);
}

bool EditLocation(QWidget* owner, const std::string& appPath, const TConnectionPtr& conSpr, const TConnectionPtr& con,
                  TAddressVersion version, std::string& id, int32_t winScale) {
  return parcels::RunEditor<TfmLocation>(owner, winScale, id, appPath, conSpr, con, version, id, winScale);
}

}  // namespace zemdesk
