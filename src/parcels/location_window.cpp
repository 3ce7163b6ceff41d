// The address editor's window: the region row, the two structures side by side on their pages,
// the codes and the buttons. Its work is in location_edit.cpp.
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
#include <map>

#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/document_block.h"
#include "parcels/location_captions.h"
#include "platform/ui/controls.h"

namespace zemdesk {
namespace {

// Rows of the address-system page, keyed by level. The map iterates in key order, so the page runs
// from level 3 to 12 and ends with 17, whatever the order written here.
const std::map<int, const char*> kFiasRows = {
    {3, "Район"},          {4, "Сельское/городское поселение"}, {5, "Город"},      {6, "Населенный пункт"},
    {7, "Элемент планировочной структуры"}, {8, "Улица"}, {9, "Земельный участок"}, {10, "Здание (сооружение)"},
    {11, "Помещение"},     {12, "Комната"},                    {17, "Машино-место"}};

// Tooltips of the pick buttons, which also go to the picker as its text. Every level in kFiasRows
// needs an entry: BuildFiasPage reads this map with at(), which throws for a missing key and would
// stop the window from being built.
const std::map<int, const char*> kFiasHints = {
    {3, "Выбрать район/область"},      {4, "Выбрать сельское/городское поселение"},
    {5, "Выбрать город"},              {6, "Выбрать населенный пункт"},
    {7, "Выбрать элемент планировочной структуры"}, {8, "Выбрать улицу"},
    {9, "Выбрать земельный участок"},  {10, "Выбрать здание (сооружение)"},
    {11, "Выбрать помещение"},         {12, "Выбрать комнату в помещении"},
    {17, "Выбрать машино-место"}};

}  // namespace

TfmLocation::TfmLocation(QWidget* owner, std::string appPath, TConnectionPtr conSpr, TConnectionPtr con,
                         TAddressVersion version, std::string addressId, int32_t ws)
    : TShownForm(owner),
      AddressId(std::move(addressId)),
      AddressVersion(version),
      Shown(LocationParts(version)) {
  AppPath = std::move(appPath);
  // The parameters hide the members of the same name, hence this->, and are spent once moved from.
  // Both connections have to be in place before BuildPages, because BuildOtherPanel hands them on
  // to Document.
  this->conSpr = std::move(conSpr);
  this->con = std::move(con);
  WinScale = ws;
  setObjectName("fmLocation");
  setWindowTitle(kLocationWindowCaption);
  auto* main = new QVBoxLayout(this);
  // Each Build method appends to the bottom of the same layout, so the order of the calls is the
  // order on screen. It is also the default Tab order, which in Qt follows the creation of the
  // widgets.
  BuildRegionRow(*main);
  BuildPages(*main);
  BuildCodeRows(*main);
  BuildLastDate(*main);
  BuildButtons(*main);
}

// The region with its picker and the address search, and the kind of division.
void TfmLocation::BuildRegionRow(QVBoxLayout& main) {
  auto* region = new QHBoxLayout;
  llFias1 = new QLabel(kRegionCaption, this);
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
  main.addLayout(region);
  rgAddressType = new ui::TRadioGroup(this);
  rgAddressType->setObjectName("rgAddressType");
  rgAddressType->setTitle(" Вид адресного деления ");
  rgAddressType->SetItems({"Муниципальное деление", "Административное деление"});
  main.addWidget(rgAddressType);
  // Turns a handler into a slot that runs it through RunHandled. The handler is captured by value
  // because the slot outlives this method; a reference would dangle at the first click.
  auto handled = [this](auto handler) { return [handler] { RunHandled(handler); }; };
  connect(bbFias1Spr, &QPushButton::clicked, this, handled([this] { bbFias1SprClick(); }));
  connect(bbFiasSearch, &QPushButton::clicked, this, handled([this] { bbFiasSearchClick(); }));
  // SetItems has to run before this loop, since findChildren finds just the buttons that already
  // exist. The signal is clicked, not toggled, so checking a button from code with setChecked does
  // not start the handler.
  for (QAbstractButton* b : rgAddressType->findChildren<QAbstractButton*>())
    connect(b, &QAbstractButton::clicked, this, handled([this] { rgAddressTypeClick(); }));
}

// The address by the register's parts and by the address system's levels.
void TfmLocation::BuildPages(QVBoxLayout& main) {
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
  main.addWidget(pcN);
}

// The address system's and the statistical codes.
void TfmLocation::BuildCodeRows(QVBoxLayout& main) {
  auto* codes = new QGridLayout;
  // Puts a caption in the given column and its field in the next one. With row 1 and column 2, the
  // label lands in column 2 and the field in column 3, which makes two pairs to a row. The lambda
  // captures by reference and so must not be kept beyond this method.
  auto code = [&](const char* name, const char* caption, int row, int column) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    codes->addWidget(new QLabel(caption, this), row, column);
    codes->addWidget(edit, row, column + 1);
    return edit;
  };
  edGuid = code("edGuid", kFiasCaption, 0, 0);
  codes->addWidget(edGuid, 0, 1, 1, 3);
  edPostal = code("edPostal", kPostalCodeCaption, 1, 0);
  edKladr = code("edKladr", kKladrCaption, 1, 2);
  edOktmo = code("edOktmo", kOktmoCaption, 2, 0);
  edOkato = code("edOkato", kOkatoCaption, 2, 2);
  main.addLayout(codes);
}

// The check box and the date share one panel, so hiding pnLastDate hides both. The panel's margins
// are zero to keep the row in line with the widgets above it.
void TfmLocation::BuildLastDate(QVBoxLayout& main) {
  pnLastDate = new QWidget(this);
  pnLastDate->setObjectName("pnLastDate");
  auto* lastDate = new QHBoxLayout(pnLastDate);
  lastDate->setContentsMargins(0, 0, 0, 0);
  cbEGRDate = new QCheckBox("Дата обновления", pnLastDate);
  cbEGRDate->setObjectName("cbEGRDate");
  dtEGRDate = new QDateEdit(pnLastDate);
  dtEGRDate->setObjectName("dtEGRDate");
  dtEGRDate->setCalendarPopup(true);
  // A Qt date field always holds some date, so it starts at today. The check box, unchecked at
  // first, is what can tell a date that is meant from one that merely stands there.
  dtEGRDate->setDate(QDate::currentDate());
  lastDate->addWidget(cbEGRDate);
  lastDate->addWidget(dtEGRDate);
  lastDate->addStretch();
  main.addWidget(pnLastDate);
}

// The stretch after the delete button keeps it at the left edge, away from OK and Cancel at the
// right. OK and delete are connected through ConnectConfirming, while Cancel goes straight to
// reject() and runs none of this window's handlers.
void TfmLocation::BuildButtons(QVBoxLayout& main) {
  auto* buttons = new QHBoxLayout;
  bbDel = new QPushButton("&Удалить", this);
  bbDel->setObjectName("bbDel");
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  buttons->addWidget(bbDel);
  buttons->addStretch();
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  main.addLayout(buttons);
  parcels::ConnectConfirming(this, bbOk, [this] { bbOkClick(); });
  parcels::ConnectConfirming(this, bbDel, [this] { bbDelClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmLocation::~TfmLocation() = default;

namespace {

// The 45-character limit holds for text set from code too: QLineEdit cuts a longer value without
// any notice. It applies to every field made here, including the building elements, the premises
// and the room. Stretch 2 against the type box's 1 gives the value twice the share of spare width.
QLineEdit* PartValue(QWidget* parent, QHBoxLayout* row, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(45);
  row->addWidget(e, 2);
  return e;
}

// The type can be typed as well as chosen. NoInsert keeps typed text out of the list when Enter is
// pressed, so the list holds just what code puts there and the current text may match none of its
// items.
QComboBox* PartType(QWidget* parent, QHBoxLayout* row, const QString& name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  row->addWidget(c, 1);
  return c;
}

// Each panel has a layout of its own, so nothing lines the rows up with one another except this
// common minimum width. A caption that needs more than 150 pixels pushes its own row's fields to
// the right.
QLabel* PartLabel(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setMinimumWidth(150);
  row->addWidget(l);
  return l;
}

}  // namespace

// Makes a small button at the end of a part's row. The tag is stored on the button as the property
// "Tag", but the click does not read it: the handler already carries its own number, so changing
// one means changing the other.
QPushButton* TfmLocation::PartButton(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& text,
                                     const QString& hint, int tag, std::function<void()> handler) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setProperty("Tag", tag);
  row->addWidget(b);
  // The handler is moved into the slot and lives as long as the connection. With this as the
  // context object, the connection ends with the window.
  connect(b, &QPushButton::clicked, this, [handler = std::move(handler)] { RunHandled(handler); });
  return b;
}

// Gives a part its own panel, so that the whole row can be shown or hidden at once. The panel is
// created as a child of the window, but adding it to the layout of the page makes the page its
// parent.
std::pair<QWidget*, QHBoxLayout*> TfmLocation::PartPanel(QVBoxLayout* page, const QString& stem) {
  auto* p = new QWidget(this);
  p->setObjectName("pn" + stem);
  auto* row = new QHBoxLayout(p);
  row->setContentsMargins(0, 0, 0, 0);
  page->addWidget(p);
  return {p, row};
}

// Builds one row and names its widgets from the stem: "Street" with tag 8 gives pnStreet,
// llStreet, edStreet, cbStreetType, bbStreetSpr and bbStreetDel, and the last calls
// bbFiasDelClick(8). Stems must therefore differ from one another for findChild to tell the rows
// apart.
TfmLocation::TPart TfmLocation::AddPart(QVBoxLayout* page, const QString& stem, const QString& caption, int tag,
                                        const QString& hint, std::function<void()> pick) {
  auto [p, row] = PartPanel(page, stem);
  TPart t;
  t.panel = p;
  t.label = PartLabel(p, row, "ll" + stem, caption);
  t.value = PartValue(p, row, "ed" + stem);
  t.type = PartType(p, row, "cb" + stem + "Type");
  // A null pick leaves the pick button out, and the hint then goes unused. The clear button is
  // made in either case.
  if (pick) PartButton(p, row, "bb" + stem + "Spr", "...", hint, tag, std::move(pick));
  PartButton(p, row, "bb" + stem + "Del", "X", "", tag, [this, tag] { bbFiasDelClick(tag); });
  return t;
}

// The rows appear in the order of the calls. Tags 2 to 12 are the same numbers the address-system
// page passes, so clearing the street on either page ends in bbFiasDelClick(8). The rows tagged
// 101 and 102 have no picker, and their tags reach just the clear handler.
void TfmLocation::BuildParts(QVBoxLayout* page) {
  BuildKindRows(page);
  District = AddPart(page, "District", kDistrictCaption, 2, "Выбрать район/область",
                     [this] { bbFiasSprClick(2, "Выбрать район/область"); });
  // The city has its own pick handler instead of bbFiasSprClick, yet its clear button goes the
  // common way with level 4.
  City = AddPart(page, "City", kCityCaption, 4, "Выбрать муниципальное образование",
                 [this] { bbCitySprClick(); });
  UrbanDistrict = AddPart(page, "UrbanDistrict", kUrbanDistrictCaption, 101, "", nullptr);
  SovietVillage = AddPart(page, "SovietVillage", kSovietVillageCaption, 102, "", nullptr);
  Locality = AddPart(page, "Locality", kLocalityCaption, 6, "Выбрать населенный пункт",
                     [this] { bbFiasSprClick(6, "Выбрать населенный пункт"); });
  PlanningElement = AddPart(page, "PlanningElement", "Элемент планир. стр.", 7, "Выбрать элемент планировочной структуры",
                            [this] { bbFiasSprClick(7, "Выбрать элемент планировочной структуры"); });
  Street = AddPart(page, "Street", kStreetCaption, 8, "Выбрать улицу", [this] { bbFiasSprClick(8, "Выбрать улицу"); });
  BuildBuildingRows(page);
  BuildOtherPanel(page);
}

// Whether it is a description or an address, and the country.
void TfmLocation::BuildKindRows(QVBoxLayout* page) {
  {
    // The braces limit p and row to this block, so the same names can be declared again for the
    // next panel.
    auto [p, row] = PartPanel(page, "AddrOrLocation");
    pnAddrOrLocation = p;
    PartLabel(p, row, "llAddrOrLocation", "Вид адреса");
    cbAddrOrLocation = new QComboBox(p);
    cbAddrOrLocation->setObjectName("cbAddrOrLocation");
    // Index 0 is the description and index 1 the assigned address. Code that works with the index
    // depends on this order.
    cbAddrOrLocation->addItems({"Описание местоположения", "Присвоенный в установленном порядке адрес"});
    row->addWidget(cbAddrOrLocation, 3);
  }
  auto [p, row] = PartPanel(page, "RF");
  pnRF = p;
  PartLabel(p, row, "llRF", kRussianFederationCaption);
  cbRF = new QComboBox(p);
  cbRF->setObjectName("cbRF");
  cbRF->setEditable(true);
  cbRF->addItem("Российская Федерация");
  row->addWidget(cbRF, 3);
  // Tag 100, like 101 and 102 in BuildParts, lies outside the levels of the address-system page,
  // so bbFiasDelClick can tell these rows from a level.
  PartButton(p, row, "bbRFDel", "X", "", 100, [this] { bbFiasDelClick(100); });
}

// The building's three address elements, the premises and the room.
void TfmLocation::BuildBuildingRows(QVBoxLayout* page) {
  {
    auto [p, row] = PartPanel(page, "Level");
    PartLabel(p, row, "llLevel", kLevelCaption);
    // The three elements share one panel and have no label of their own, so code that walks the
    // parts must expect a null label, and hiding the panel of one hides all three. Braced
    // initializers are evaluated from left to right, which puts each value field in the row before
    // its type box.
    Level1 = {p, nullptr, PartValue(p, row, "edLevel1"), PartType(p, row, "cbLevelType1")};
    Level2 = {p, nullptr, PartValue(p, row, "edLevel2"), PartType(p, row, "cbLevelType2")};
    Level3 = {p, nullptr, PartValue(p, row, "edLevel3"), PartType(p, row, "cbLevelType3")};
    // One pick button and one clear button, both with number 9, serve all three elements.
    PartButton(p, row, "bbLevelSpr", "...", "Выбрать улицу", 9, [this] { bbLevelSprClick(); });
    PartButton(p, row, "bbLevelDel", "X", "", 9, [this] { bbFiasDelClick(9); });
  }
  auto [p, row] = PartPanel(page, "Apart");
  PartLabel(p, row, "llApart", kApartmentCaption);
  // The premises and the room share this panel too, so they are shown or hidden together. The room
  // has a value field but no type box.
  Apart = {p, nullptr, PartValue(p, row, "edApart"), PartType(p, row, "cbApartType")};
  PartButton(p, row, "bbApartSpr", "...", "Выбрать улицу", 11, [this] { bbApartSprClick(); });
  PartButton(p, row, "bbApartDel", "X", "", 11, [this] { bbFiasDelClick(11); });
  row->addWidget(new QLabel("Комната", p));
  edRoom = PartValue(p, row, "edRoom");
  PartButton(p, row, "bbRoomSpr", "...", "Выбрать улицу", 12, [this] { bbFiasSprClick(12, "Выбрать улицу"); });
  PartButton(p, row, "bbRoomDel", "X", "", 12, [this] { bbFiasDelClick(12); });
}

// Another description, the informal description and the act that gave the address.
void TfmLocation::BuildOtherPanel(QVBoxLayout* page) {
  pnOther = new QWidget(this);
  pnOther->setObjectName("pnOther");
  auto* other = new QVBoxLayout(pnOther);
  other->setContentsMargins(0, 0, 0, 0);
  pcOtherNote = new QTabWidget(pnOther);
  pcOtherNote->setObjectName("pcOtherNote");
  mmOther = new QPlainTextEdit(pcOtherNote);
  mmOther->setObjectName("mmOther");
  pcOtherNote->addTab(mmOther, kOtherCaption);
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
  // Both buttons call one handler and differ by its argument: 1 builds the note, 2 comes from the
  // X button.
  connect(bbBuildNote, &QPushButton::clicked, this, [this] { RunHandled([this] { bbNoteClick(1); }); });
  connect(bbClearNote, &QPushButton::clicked, this, [this] { RunHandled([this] { bbNoteClick(2); }); });
  pcOtherNote->addTab(notePage, kNoteCaption);
  Document = new parcels::TDocumentBlock("Реквизиты акта органа, уполномоченного присваивать адрес", pcOtherNote);
  Document->setObjectName("tsDoc");
  // The block takes con first and conSpr second, the reverse of the order in this window's
  // constructor.
  Document->SetConnections(con, conSpr);
  // The block's own button is connected here because the window handles the choice of a document.
  connect(Document->sbDocumentSpr, &QPushButton::clicked, this,
          [this] { RunHandled([this] { sbDocumentSprClick(); }); });
  pcOtherNote->addTab(Document, "Документ");
  other->addWidget(pcOtherNote);
  page->addWidget(pnOther);
}

// Two numbers run side by side: level is the key from kFiasRows, row the position in the grid.
// Level 3 stands in row 0 and level 17 in row 10. The fields are read-only, so their text changes
// through code such as the pick and clear handlers, not by typing.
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
    // The tooltip is read at the moment of the click, so a tooltip changed later also changes the
    // text the picker receives. Capturing the button is sound because the connection goes when the
    // button does. The tag is captured by value, as the loop variable is gone by then.
    connect(pick, &QPushButton::clicked, this, [this, tag, pick] {
      RunHandled([this, tag, pick] { bbFiasSprClick(tag, pick->toolTip()); });
    });
    connect(clear, &QPushButton::clicked, this, [this, tag] { RunHandled([this, tag] { bbFiasDelClick(tag); }); });
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(pick, row, 2);
    grid->addWidget(clear, row, 3);
    // The maps are keyed by the level and not by the tag: the district is edFias[3], although its
    // buttons pass 2.
    llFias[level] = label;
    edFias[level] = edit;
    ++row;
  }
  // The empty row below the last one takes the spare height, so the fields stay together at the
  // top.
  grid->setRowStretch(row, 1);
}

}  // namespace zemdesk
