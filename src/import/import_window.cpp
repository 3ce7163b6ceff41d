/*
 * Shows one register cadastral file in a window and lets its objects be looked through. OpenFile
 * loads and classifies the document, fills the header and calls BuildObjectTree, which fills Tree
 * from the DOM and mirrors it in tree items. Each item holds the bare address of its node in Tree,
 * and tvChange follows that address back to fill a property panel. Items must therefore be cleared
 * before Tree is replaced. TreeBuilding silences tvChange while the two are out of step, and
 * Importing holds off opening, filtering and closing.
 */
#include "import/import_window.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/log.h"
#include "_common/register_file.h"
#include "_common/settings.h"
#include "import/document_kind.h"
#include "import/object_tree.h"
#include "import/property_panel.h"
#include "platform/db/connection.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/open_file_dialog.h"
#include "platform/xml/xml_sax_reader.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::import {
namespace {

// Green marks an object that has an element and a geometry mark in its caption; navy marks a
// group. Everything else keeps the tree's own text colour.
const QColor kDataColour(0, 128, 0);
const QColor kGroupColour(0, 0, 128);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The kind caption of a code the window reads; empty for every other code.
std::string KindCaption(int code) {
  // Several codes share one caption, for instance 501 and 701. A code added to the window needs a
  // case here, because OpenFile refuses a file whose caption comes back empty.
  switch (code) {
    case 1: case 2: case 201: case 401: return "Выписка";
    case 101: case 102: case 601: return "План территории";
    case 202: return "Паспорт";
    case 301: return "Схема ЗУ на КПТ";
    case 501: case 701: return "Выписка ЕГРН";
    case 1001: return "КВ о зонах";
    case 1101: return "Выписка ЕГРН о зонах";
    case 1201: return "КВ о границах";
    case 1301: return "Выписка ЕГРН о границах";
    default: return {};
  }
}

// The box for a file of an obsolete generation: its lines joined by carriage returns.
std::string ObsoleteMessage(int code) {
  // Code 0 takes the wording for an extract and any other code the wording for a territory plan,
  // so the caller must first have checked the code with IsObsoleteCode. The doubled carriage
  // return leaves a blank line before the menu path.
  const std::string first = code == 0 ? "Выбранная выписка является устаревшей." : "Выбранный КПТ является устаревшим.";
  const std::string second =
      code == 0 ? "Для ее импорта воспользуйтесь инструментом:" : "Для его импорта воспользуйтесь инструментом:";
  return first + "\r" + second + "\r\r" + "Зерцало - Импорт - Импорт КВ и КПТ (старые)";
}

QToolButton* NewToolButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromUtf8(hint));
  return button;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  return label;
}

// The edit is read-only rather than disabled, so the user can still select and copy the value.
QLineEdit* NewField(QFormLayout* form, QWidget* parent, const char* name, const char* label) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  form->addRow(QString::fromUtf8(label), edit);
  return edit;
}

QPlainTextEdit* NewMemo(QFormLayout* form, QWidget* parent, const char* name, const char* label) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  // The height is fixed to keep the form compact. A longer text wraps at the memo's width and
  // scrolls vertically, which is why the horizontal bar is off.
  memo->setFixedHeight(44);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  form->addRow(QString::fromUtf8(label), memo);
  return memo;
}

// Returns the panel and hands its form layout back through the reference, ready for NewField and
// NewMemo. The panel starts hidden because ShowPanel decides which one is seen.
QWidget* NewPanel(QWidget* parent, const char* name, QFormLayout*& form) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  form = new QFormLayout(panel);
  form->setContentsMargins(0, 0, 0, 0);
  panel->hide();
  return panel;
}

void SetText(QLineEdit* edit, const std::string& text) {
  edit->setText(Q(text));
  // setText leaves the cursor at the end, which would show the tail of a value longer than the
  // field; moving it to the start shows the beginning.
  edit->setCursorPosition(0);
}
void SetText(QPlainTextEdit* memo, const std::string& text) { memo->setPlainText(Q(text)); }

}  // namespace

// The order matters at the end: EnableImport and ConnectControls use the control pointers without
// a check, so they come after the parts that create them.
TfmImport::TfmImport() {
  setObjectName("fmImport");
  setWindowTitle(QString::fromUtf8("Просмотр КВ или КПТ"));
  // setWindowFlags replaces the whole set, so each title bar button the window should have is
  // named here.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(900, 680);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(NewToolBar());
  auto* splitter = new QSplitter(this);
  BuildTree(splitter);
  BuildProperties(splitter);
  // 360 and 540 add up to the starting width of 900, giving the tree two fifths and the properties
  // three.
  splitter->setSizes({360, 540});
  layout->addWidget(splitter, 1);
  BuildStatus(layout);
  BuildOpenDialog();
  EnableImport(false);
  ConnectControls();
}

// The layout is made without a parent; the constructor's addLayout gives it to the window's
// layout. The controls themselves are children of the window from the start.
QHBoxLayout* TfmImport::NewToolBar() {
  auto* bar = new QHBoxLayout;
  sbOpen = NewToolButton(this, "sbOpen", "Открыть", "Открыть КВ или КПТ");
  sbImport = NewToolButton(this, "sbImport", "Импорт", "Импорт в MapInfo");
  edFilter = new QLineEdit(this);
  edFilter->setObjectName("edFilter");
  sbFilter = NewToolButton(this, "sbFilter", "Применить", "Применить фильтр");
  sbFilterClear = NewToolButton(this, "sbFilterClear", "Очистить", "Очистить фильтр");
  bar->addWidget(sbOpen);
  bar->addWidget(sbImport);
  bar->addSpacing(12);
  bar->addWidget(NewLabel(this, "llFilter", "Фильтр участков"));
  bar->addWidget(edFilter, 1);
  bar->addWidget(sbFilter);
  bar->addWidget(sbFilterClear);
  return bar;
}

void TfmImport::BuildTree(QWidget* splitter) {
  tv = new QTreeWidget(splitter);
  tv->setObjectName("tv");
  tv->setHeaderHidden(true);
  // Several objects can be selected for one import, and TakeSelection carries them to the nodes.
  // The property panel follows the current item alone.
  tv->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tv->setSelectionBehavior(QAbstractItemView::SelectRows);
  tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tv->setAllColumnsShowFocus(true);
  // The selection keeps its colour when the tree loses the focus.
  QPalette palette = tv->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  tv->setPalette(palette);
}

void TfmImport::BuildProperties(QWidget* splitter) {
  auto* right = new QWidget(splitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->addLayout(NewFileHeader(right));
  // The panels scroll when the window is too low for the one shown.
  auto* scroll = new QScrollArea(right);
  // Without this the inner widget would keep its own size instead of following the width of the
  // scroll area, and the horizontal bar is switched off.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumHeight(120);
  auto* panels = new QWidget(scroll);
  auto* panelsLayout = new QVBoxLayout(panels);
  panelsLayout->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(panels);
  rightLayout->addWidget(scroll, 1);
  BuildParcelPanel(panels);
  BuildSubParcelPanel(panels);
  BuildOMSPointPanel(panels);
  QLabel* none = NewLabel(panels, "sbNone", "(нет)");
  none->setAlignment(Qt::AlignCenter);
  none->hide();
  sbNone = none;
  // The four panels share one column. Hidden widgets take no room in a layout, so the panel shown
  // moves to the top and the stretch below takes up the rest.
  for (QWidget* panel : {sbParcel, sbSubParcel, sbOMSPoint, sbNone}) panelsLayout->addWidget(panel);
  panelsLayout->addStretch(1);
}

// Two styles of label live here. llKind, llFileName and llCoordSys hold caption and value in one
// text, so OpenFile writes the caption again with each value; llNumber, llDate and llOrganization
// hold the value alone beside a separate row caption.
QFormLayout* TfmImport::NewFileHeader(QWidget* right) {
  auto* header = new QFormLayout;
  llKind = NewLabel(right, "llKind", "Тип файла:");
  llFileName = NewLabel(right, "llFileName", "Имя файла:");
  llNumber = NewLabel(right, "llNumber", "");
  llDate = NewLabel(right, "llDate", "");
  llOrganization = NewLabel(right, "llOrganization", "");
  llOrganization->setWordWrap(true);
  llCoordSys = NewLabel(right, "llCoordSys", "Система координат:");
  header->addRow(llKind);
  header->addRow(llFileName);
  header->addRow(QString::fromUtf8("Номер:"), llNumber);
  header->addRow(QString::fromUtf8("Дата:"), llDate);
  header->addRow(QString::fromUtf8("Выдан:"), llOrganization);
  header->addRow(llCoordSys);
  return header;
}

void TfmImport::BuildParcelPanel(QWidget* panels) {
  // NewPanel sets this pointer through its reference parameter, so the panel must be made before
  // the first field is added.
  QFormLayout* form = nullptr;
  sbParcel = NewPanel(panels, "sbParcel", form);
  edPCadastral = NewField(form, sbParcel, "edPCadastral", "Кадастровый номер");
  edPreceding = NewField(form, sbParcel, "edPreceding", "Номер единого землеп.");
  edPDate = NewField(form, sbParcel, "edPDate", "Дата постановки на учет");
  edPState = NewField(form, sbParcel, "edPState", "Статус участка");
  edPKLADR = NewField(form, sbParcel, "edPKLADR", "Код КЛАДР");
  edPOKATO = NewField(form, sbParcel, "edPOKATO", "Код ОКАТО");
  edPArea = NewField(form, sbParcel, "edPArea", "Площадь (кв. м.)");
  edPInnccuracy = NewField(form, sbParcel, "edPInnccuracy", "±");
  mmPAddr = NewMemo(form, sbParcel, "mmPAddr", "Почтовый адрес");
  mmPElaboration = NewMemo(form, sbParcel, "mmPElaboration", "Уточнение местоположения");
  edPCategory = NewField(form, sbParcel, "edPCategory", "Категория земель");
  form->addRow(new QLabel(QString::fromUtf8("Разрешенное использование:"), sbParcel));
  mmPUtilizationCode = NewMemo(form, sbParcel, "mmPUtilizationCode", "По классификатору");
  mmPUtilizationDoc = NewMemo(form, sbParcel, "mmPUtilizationDoc", "По документам");
  form->addRow(new QLabel(QString::fromUtf8("Ограничения (обременения) прав:"), sbParcel));
  mmPEncumbranceCode = NewMemo(form, sbParcel, "mmPEncumbranceCode", "По классификатору");
  mmPEncumbranceDoc = NewMemo(form, sbParcel, "mmPEncumbranceDoc", "По документам");
  edPCost = NewField(form, sbParcel, "edPCost", "Кадастровая стоимость (руб.)");
}

void TfmImport::BuildSubParcelPanel(QWidget* panels) {
  QFormLayout* form = nullptr;
  sbSubParcel = NewPanel(panels, "sbSubParcel", form);
  edSPCadastral = NewField(form, sbSubParcel, "edSPCadastral", "Кадастровый номер");
  edSPArea = NewField(form, sbSubParcel, "edSPArea", "Площадь (кв. м.)");
  form->addRow(new QLabel(QString::fromUtf8("Ограничения (обременения) прав:"), sbSubParcel));
  mmSPEncumbranceCode = NewMemo(form, sbSubParcel, "mmSPEncumbranceCode", "По классификатору");
  mmSPEncumbranceDoc = NewMemo(form, sbSubParcel, "mmSPEncumbranceDoc", "По документам");
}

void TfmImport::BuildOMSPointPanel(QWidget* panels) {
  QFormLayout* form = nullptr;
  sbOMSPoint = NewPanel(panels, "sbOMSPoint", form);
  edOMSName = NewField(form, sbOMSPoint, "edOMSName", "Название и (или) номер, тип пункта ОМС");
  edOMSClass = NewField(form, sbOMSPoint, "edOMSClass", "Класс ОМС");
  form->addRow(new QLabel(QString::fromUtf8("Каоординаты ОМС (м)"), sbOMSPoint));
  edOMSX = NewField(form, sbOMSPoint, "edOMSX", "X");
  edOMSY = NewField(form, sbOMSPoint, "edOMSY", "Y");
}

void TfmImport::BuildStatus(QVBoxLayout* layout) {
  llStatus = NewLabel(this, "llStatus", "");
  pb = new QProgressBar(this);
  pb->setObjectName("pb");
  pb->setTextVisible(false);
  layout->addWidget(llStatus);
  layout->addWidget(pb);
}

void TfmImport::BuildOpenDialog() {
  // The dialog is made once and kept as a child of the window, so sbOpenClick runs the same one
  // each time.
  od = new ui::TOpenFileDialog(this, QString::fromUtf8("Файлы КВ/КПТ (*.xml)"), ui::TFileChoice::fcOpenOne);
  od->setDefaultSuffix("xml");
}

// Passing this as the context object ends each connection with the window, so no lambda runs on a
// destroyed form. Enter in the filter field does the same as the apply button.
void TfmImport::ConnectControls() {
  connect(sbOpen, &QToolButton::clicked, this, [this] { sbOpenClick(); });
  connect(sbImport, &QToolButton::clicked, this, [this] { sbImportClick(); });
  connect(sbFilter, &QToolButton::clicked, this, [this] { sbFilterClick(); });
  connect(sbFilterClear, &QToolButton::clicked, this, [this] { sbFilterClearClick(); });
  connect(edFilter, &QLineEdit::returnPressed, this, [this] { sbFilterClick(); });
  connect(tv, &QTreeWidget::itemSelectionChanged, this, [this] { tvChange(); });
}

TfmImport::~TfmImport() = default;

void TfmImport::done(int result) {
  // The writers hold the tree while they run: the window closes only once they are through.
  if (Importing) return;
  // The flag is set before FormClose runs, so a second call of done, even from within the first,
  // does not release the document and the connection again.
  if (!closed_) {
    closed_ = true;
    FormClose();
  }
  QDialog::done(result);
}

// QDialog's close event calls reject and ignores the close if the window is still visible
// afterwards. Doing nothing here therefore keeps the window open against both Escape and the close
// button while an import runs.
void TfmImport::reject() {
  if (!Importing) QDialog::reject();
}

void TfmImport::Log(const std::string& message) const { AppendLogLine(LogFolder, ProgType, message); }

// Opens the reference book connection that tvChange passes to the property readers; FormClose lets
// it go. The window starts with no panel and with import and filter disabled, since no file is
// shown yet.
void TfmImport::FormShow() {
  const std::string connection = ConnectionString(AppPath, "Справочники.mdb");
  Log("Соединение со справочником: " + connection);
  conSpr = std::make_shared<db::TConnection>(connection);
  ShowPanel(nullptr);
  EnableImport(false);
}

// The tree goes before the document because its nodes hold elements of that document. The tree
// items go first of all, inside ClearObjectTree.
void TfmImport::FormClose() {
  ClearObjectTree();
  Document = TImportDocument();
  conSpr.reset();
}

// The open button is left out on purpose of this list: it must stay usable when no file is shown,
// or none could be chosen.
void TfmImport::EnableImport(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{sbImport, edFilter, sbFilter, sbFilterClear}) {
    control->setEnabled(enabled);
  }
}

// Shows the given panel and hides the other three. Null matches none of them, so
// ShowPanel(nullptr) leaves the area empty, while sbNone shows the "(нет)" label.
void TfmImport::ShowPanel(QWidget* panel) {
  for (QWidget* p : {sbParcel, sbSubParcel, sbOMSPoint, sbNone}) p->setVisible(p == panel);
}

// Opening a file replaces Tree, which the writers read during an import, so the click is ignored
// then. Cancelling the dialog leaves the file shown as it was.
void TfmImport::sbOpenClick() {
  if (Importing) return;
  if (ui::ExecModal(*od) != QDialog::Accepted) return;
  const QStringList files = od->selectedFiles();
  if (!files.isEmpty()) OpenFile(files.front().toStdString());
}

// The old tree is cleared first and the new one built last, so a return in between leaves an empty
// tree with import and filter disabled. The checks run from the file itself through parsing and
// format version to the kind, each relying on those before it.
void TfmImport::OpenFile(const std::string& path) {
  Filter.clear();
  FileName.clear();
  llKind->setText(QString::fromUtf8("Тип файла:"));
  llFileName->setText(QString::fromUtf8("Имя файла:"));
  llCoordSys->setText(QString::fromUtf8("Система координат:"));
  ClearObjectTree();
  Log("Загрузка файла: " + path);
  // A file that cannot be imported is an error of the call, named with its reason as regfeed
  // names it.
  const std::string name = QFileInfo(Q(path)).fileName().toStdString();
  // Logs and shows the same text: for a.xml it begins with Файл "a.xml" не импортирован. and ends
  // with the reason. It returns nothing, so "return refuse(...)" reports and leaves OpenFile in
  // one statement.
  const auto refuse = [&](const std::string& reason) {
    const std::string message = text::Format("Файл \"%s\" не импортирован. %s", {name, reason});
    Log(message);
    ui::ShowError(message);
  };
  std::string head;
  if (const std::string absent = AbsentFileReason(path, head); !absent.empty()) return refuse(absent);
  // Load fails in two ways: it returns false when the XML gives no document to classify, or throws
  // TImportError with a reason of its own. Both end in refuse, so the user sees one form of
  // message.
  try {
    if (!Document.Load(path)) {
      // Nothing to classify: the kind would be read from a document element there is none of.
      // The streaming reader says where a file is cut short, as regfeed says it.
      std::string fault = xml::XmlFileFault(path);
      // When the streaming reader finds no fault to name, the DOM parser's own error stands in, so
      // the message still carries what the parser said.
      return refuse(fault.empty() ? Document.XmlDoc.ParseError() : fault);
    }
  } catch (const TImportError& e) {
    return refuse(e.what());
  }
  const std::string space = Document.XmlRoot.NamespaceURI();
  // The namespace is checked before the document code is used, so the refusal can name the root
  // element and its namespace instead of falling through to the unknown kind message.
  if (IsUnreadPlanOrExtractVersion(space)) {
    return refuse(UnreadRegisterReason(Document.XmlRoot.LocalName(), space));
  }
  const int code = Document.DocumentCode;
  // An obsolete file gets a warning that points to the tool which reads it, not the refusal text.
  // FileName is still empty at this point, so the file does not count as shown.
  if (IsObsoleteCode(code)) {
    ui::ShowWarning(ObsoleteMessage(code));
    return;
  }
  const std::string kind = KindCaption(code);
  if (kind.empty()) return refuse("Выбранный неизвестный тип файла.");
  llKind->setText(Q("Тип файла:  " + kind));
  // Set only after the kind is known, which keeps FileName empty for a refused file.
  FileName = name;
  llFileName->setText(Q("Имя файла:  " + FileName));
  llNumber->setText(Q(Document.ReadCertNumber()));
  llDate->setText(Q(Document.ReadCertDate()));
  llOrganization->setText(Q(Document.ReadCertIssuer()));
  llCoordSys->setText(Q("Система координат:  " + Document.ReadCoordSystem()));
  BuildObjectTree();
  Log("Файл " + path + " дзагружен");
}

// Adds an item after its siblings, or at the top level when the parent is null. The item keeps the
// node's address, so the node must not move while the item lives: adding to a Children vector
// after this could leave items pointing at freed memory.
QTreeWidgetItem* TfmImport::AddItem(QTreeWidgetItem* parent, TObjectNode& node, bool group) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tv);
  item->setText(0, Q(node.Caption));
  // The pointer travels as an integer because QVariant can hold that without registering a type;
  // NodeOf turns it back.
  item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
  if (group) {
    item->setForeground(0, kGroupColour);
  } else if (node.Element && HasGeometryMark(node.Caption)) {
    item->setForeground(0, kDataColour);
  }
  return item;
}

// A null item gives a null node, so tvChange can pass the current item or its group without
// checking first.
TObjectNode* TfmImport::NodeOf(const QTreeWidgetItem* item) const {
  return item ? reinterpret_cast<TObjectNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Builds the tree anew from the loaded document and the current Filter, both after opening a file
// and on a change of filter. Nodes and items are all made afresh, so an earlier selection is lost.
void TfmImport::BuildObjectTree() {
  ClearObjectTree();
  tv->setUpdatesEnabled(false);
  // Set after ClearObjectTree, which ends by resetting the flag to false.
  TreeBuilding = true;
  // The destructor restores the flag and the repainting on the early return below and when an
  // exception passes, so the tree is not left frozen or deaf to selection.
  struct TEndUpdate {
    TfmImport& form;
    ~TEndUpdate() {
      form.TreeBuilding = false;
      form.tv->setUpdatesEnabled(true);
    }
  } endUpdate{*this};
  // On false the window stays as ClearObjectTree left it: no items, no panel, import disabled.
  if (!BuildImportTree(Document.XmlRoot, Document.DocumentCode, Filter, Tree)) return;

  QTreeWidgetItem* root = AddItem(nullptr, Tree.QuarterNode, false);
  // The groups and their children are taken by pointer and reference, not copied: tvChange
  // compares addresses with &Tree.ParcelsNode and &Tree.OmsNode, and TakeSelection writes into
  // these same nodes.
  for (TObjectNode* group : GroupNodes(Tree)) {
    QTreeWidgetItem* groupItem = AddItem(root, *group, true);
    for (TObjectNode& object : group->Children) {
      QTreeWidgetItem* objectItem = AddItem(groupItem, object, false);
      for (TObjectNode& part : object.Children) AddItem(objectItem, part, false);
    }
  }
  EnableImport(Document.XmlRoot.Assigned());
  tv->expandAll();
  // Reset before the root is made current, so that tvChange reacts and the panel matches the
  // selected root. Left to the guard, it would come too late.
  TreeBuilding = false;
  tv->setCurrentItem(root);
  tv->setFocus();
}

void TfmImport::ClearObjectTree() {
  tv->setUpdatesEnabled(false);
  // Clearing the widget can signal a change of selection; with the flag set, tvChange does not
  // look up nodes that are about to go.
  TreeBuilding = true;
  // The items go first: each points at its node of the tree.
  tv->clear();
  Tree = TImportTree();
  TreeBuilding = false;
  tv->setUpdatesEnabled(true);
  EnableImport(false);
  ShowPanel(nullptr);
}

void TfmImport::sbFilterClick() {
  if (Importing) return;
  // The filter is upper-cased here, before the tree builder gets it. An empty field gives an empty
  // filter, which means none.
  Filter = text::UpperCase(edFilter->text().toStdString());
  BuildObjectTree();
}

void TfmImport::sbFilterClearClick() {
  if (Importing) return;
  Filter.clear();
  BuildObjectTree();
}

// Picks the panel by the item's depth and group, and reads the properties from the DOM at that
// moment, not when the tree is built. The selection may span many objects; the current item alone
// is shown.
void TfmImport::tvChange() {
  if (TreeBuilding) return;
  const QTreeWidgetItem* item = tv->currentItem();
  const TObjectNode* node = NodeOf(item);
  // Counts the parents: the root is 0, a group 1, an object 2 and a part of an object 3.
  int level = 0;
  for (const QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent()) ++level;
  // The climb below stops at the item directly under the root. For a part it starts at the object,
  // whose grandparent is the root, and moves up one to the group; the group has no grandparent, so
  // it stays there.
  const QTreeWidgetItem* group = level >= 1 ? item->parent() : nullptr;
  while (group && group->parent() && group->parent()->parent()) group = group->parent();
  const TObjectNode* groupNode = NodeOf(group);
  // A node without an element has nothing to read, so the readers below can count on an assigned
  // element.
  if (!node || !node->Element) return ShowPanel(sbNone);
  if (level == 2 && groupNode == &Tree.ParcelsNode) {
    const TParcelProperties p = ReadParcelProperties(node->Element, node->Caption, Document.DocumentCode, conSpr);
    SetText(edPCadastral, p.Cadastral);
    SetText(edPreceding, p.Preceding);
    SetText(edPDate, p.Date);
    SetText(edPState, p.State);
    SetText(edPKLADR, p.KLADR);
    SetText(edPOKATO, p.OKATO);
    SetText(edPArea, p.Area);
    SetText(edPInnccuracy, p.Innccuracy);
    SetText(mmPAddr, p.Addr);
    SetText(mmPElaboration, p.Elaboration);
    SetText(edPCategory, p.Category);
    SetText(mmPUtilizationCode, p.UtilizationCode);
    SetText(mmPUtilizationDoc, p.UtilizationDoc);
    SetText(mmPEncumbranceCode, p.EncumbranceCode);
    SetText(mmPEncumbranceDoc, p.EncumbranceDoc);
    SetText(edPCost, p.Cost);
    return ShowPanel(sbParcel);
  }
  // Depth alone decides here: a part is shown in this panel whichever group its object belongs to.
  if (level == 3) {
    const TPartProperties p = ReadPartProperties(node->Element, node->Caption, conSpr);
    SetText(edSPCadastral, p.Cadastral);
    SetText(edSPArea, p.Area);
    SetText(mmSPEncumbranceCode, p.EncumbranceCode);
    SetText(mmSPEncumbranceDoc, p.EncumbranceDoc);
    return ShowPanel(sbSubParcel);
  }
  if (level == 2 && groupNode == &Tree.OmsNode) {
    const TOmsProperties p = ReadOmsProperties(node->Element, node->Caption);
    SetText(edOMSName, p.Name);
    SetText(edOMSClass, p.Class);
    SetText(edOMSX, p.X);
    SetText(edOMSY, p.Y);
    return ShowPanel(sbOMSPoint);
  }
  // Reached by an item that has an element but no panel of its own, such as the root or an object
  // of a group other than parcels and geodetic points.
  ShowPanel(sbNone);
}

// Visits each item and writes true or false, so marks of an earlier import are overwritten. It
// must run before the writers read Selected, as selecting in the window does not change the nodes
// by itself.
void TfmImport::TakeSelection() {
  for (QTreeWidgetItemIterator it(tv); *it; ++it) {
    if (TObjectNode* node = NodeOf(*it)) node->Selected = (*it)->isSelected();
  }
}

}  // namespace zemdesk::import

ZD_EXPORT void ImportDialog(ZdGisAutomation* mapinfo, uintptr_t parent, int32_t programKind, const char* folder) {
  zemdesk::GuardExport([&] {
    using zemdesk::import::TfmImport;
    const zemdesk::TDialogCall call{mapinfo, parent, zemdesk::text::FromAnsiArg(folder)};
    // These lines frame the form's life, so they are logged from the call's own folder and program
    // kind instead of through the form's Log.
    const auto log = [&](const char* message) { zemdesk::AppendLogLine(call.folder, programKind, message); };
    zemdesk::TFrameVariation variation;
    variation.settingsBeforeFolder = true;
    variation.beforeSettings = [&] { log("Начало ImportDialog"); };
    variation.atEnd = [&] { log("Конец ImportDialog"); };
    zemdesk::RunDialogFrame<TfmImport>(call, variation, [&](TfmImport& form) {
      // FormShow already writes to the log, so the kind and the folder are set here, in the
      // callback that prepares the form.
      form.ProgType = programKind;
      form.LogFolder = call.folder;
      // The form owns the folder object, and TempDir is a plain copy of its path; the path is of
      // use only as long as TempFolder lives.
      form.TempFolder = std::make_unique<zemdesk::fs::TPrivateFolder>("import");
      form.TempDir = form.TempFolder->Path();
    });
  });
}
