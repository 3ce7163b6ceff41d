/*
 * Finds an address by part of its name, by GUID or through the address service, and loads the
 * chosen object into the caller's TFias. The three search buttons meet in bbSearchClick, whose tag
 * picks SearchLocal or SearchInet; both fill lbAddr with lines that carry the object's identifier
 * beside the text. IsLocal remembers which kind of search filled the list, and bbOkClick relies on
 * it to load the object from the same source. Local searches run on the region connection held by
 * TFias, so FiasConnect comes before them.
 */
#include "parcels/fias_search.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <regex>

#include "_common/text_routines.h"
#include "parcels/fias.h"
#include "platform/db/db.h"
#include "platform/net/http_client.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zemdesk {

namespace {

QPushButton* SearchButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(QString::fromUtf8(hint));
  // Push buttons in a dialog are auto-default, so a focused search button would otherwise take
  // Enter away from bbOk.
  b->setAutoDefault(false);
  return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The whole text must match, 36 characters grouped 8-4-4-4-12, so braces or surrounding spaces
// make it an ordinary name. The pattern is static because compiling a regex is costly and each
// search asks for it.
bool IsGuidText(const std::string& text) {
  static const std::regex guid("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
  return std::regex_match(text, guid);
}

TfmFiasSearch::TfmFiasSearch(QWidget* owner, TFias& fias) : TShownForm(owner), Fias(fias) {
  setObjectName("fmFiasSearch");
  setWindowTitle(QString::fromUtf8("Поиск"));
  resize(560, 360);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QString::fromUtf8("Поиск"), this));
  edAddr = new QLineEdit(this);
  edAddr->setObjectName("edAddr");
  top->addWidget(edAddr, 1);
  bbSearchLocal = SearchButton(this, "bbSearchLocal", "1", "Локальный поиск до улицы");
  bbSearchHouseLocal = SearchButton(this, "bbSearchHouseLocal", "2", "Локальный поиск до дома");
  bbSearchInet = SearchButton(this, "bbSearchInet", "ФНС", "Поиск на сайте ФНС");
  const std::pair<QPushButton*, int> tags[] = {{bbSearchLocal, 1}, {bbSearchHouseLocal, 2}, {bbSearchInet, 3}};
  for (const auto& [button, tag] : tags) {
    top->addWidget(button);
    // The init-capture copies the tag by value: the array is gone when the button is clicked, and
    // C++17 does not let a lambda capture a structured binding directly.
    connect(button, &QPushButton::clicked, this, [this, tag = tag] { bbSearchClick(tag); });
  }
  lbAddr = new QListWidget(this);
  lbAddr->setObjectName("lbAddr");
  connect(lbAddr, &QListWidget::itemDoubleClicked, this, [this] { bbOkClick(); });
  bbOk = new QPushButton(QString::fromUtf8("Выбрать"), this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setEnabled(false);
  connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
  bbCancel = new QPushButton(QString::fromUtf8("Закрыть"), this);
  bbCancel->setObjectName("bbCancel");
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(bbOk);
  bottom->addWidget(bbCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lbAddr, 1);
  layout->addLayout(bottom);
}

// Level 1 has to be filled before the window opens: its name stands in the title here and in front
// of the text that SearchInet sends.
void TfmFiasSearch::FormShow() {
  const TFiasItem& region = Fias.Item(1);
  setWindowTitle(Q(text::Format("Поиск по %s %s", {region.ItemName, region.ItemType})));
  edAddr->setFocus();
  IsLocal = true;
}

// Passing lbAddr to the constructor appends the item and makes the list its owner, so clear() also
// deletes it.
void TfmFiasSearch::AddLine(const std::string& text, int32_t id) {
  auto* item = new QListWidgetItem(Q(text), lbAddr);
  item->setData(Qt::UserRole, id);
}

// A line without an identifier, such as the waiting line of bbSearchClick, holds an empty variant
// that converts to 0, the same answer as no selection.
int32_t TfmFiasSearch::SelectedId() const {
  const QListWidgetItem* item = lbAddr->currentItem();
  return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
}

void TfmFiasSearch::bbSearchClick(int tag) {
  const std::string searchText = text::Trim(edAddr->text().toStdString());
  if (searchText.empty()) return;
  lbAddr->clear();
  lbAddr->addItem(QString::fromUtf8("Поиск адресов..."));
  // The search returns only when it is done, so the pending events are handled first to get the
  // waiting line painted.
  QApplication::processEvents();
  bool found = false;
  switch (tag) {
    case 1: found = SearchLocal(searchText, false); break;
    case 2: found = SearchLocal(searchText, true); break;
    case 3: found = SearchInet(searchText); break;
    default: break;
  }
  // A failed search can leave the waiting line behind; clearing it keeps bbOk disabled below.
  if (!found) lbAddr->clear();
  // A line is always selected, so that "Выбрать" never loads nothing.
  if (lbAddr->count() > 0) lbAddr->setCurrentRow(0);
  bbOk->setEnabled(lbAddr->count() > 0);
}

// Builds the full address by climbing from the object to its parents and putting each part in
// front of the text so far. A street "Ленина ул" in "Тверь г" first gives "Ленина ул, ", then
// "Тверь г, Ленина ул, ", and the final cut leaves "Тверь г, Ленина ул". An identifier with no row
// gives an empty text.
std::string TfmFiasSearch::ItemText(int32_t id) const {
  const std::string hierarchy = Fias.HierarchyTable();
  std::string out;
  std::string sql = text::Format(TFias::GetSqlById(0), {hierarchy, id});
  // At most 34 steps (17 levels twice), so that parents referring to each other in a circle cannot
  // loop forever.
  for (int guard = 0; guard < kFiasLevels * 2; ++guard) {
    db::TQuery q(Fias.ConFias());
    q.SetSQL(sql);
    q.Open();
    if (q.Eof()) break;
    auto f = [&q](std::string_view c) { return q.FieldByName(c).AsString(); };
    const std::string part = text::Trim(text::Format(
        "%s %s %s %s %s %s", {f("ItemName"), f("ItemType"), f("BuildType"), f("BuildNum"), f("StructType"),
                              f("StructNum")}));
    out = part + ", " + out;
    const int level = static_cast<int>(q.FieldByName("ItemLevel").AsInteger());
    const int32_t parent = static_cast<int32_t>(q.FieldByName("Parent_Id").AsInteger());
    // The test follows the prepending, so the object of level 3 or less that ends the climb is
    // still part of the text.
    if (level <= 3 || parent == 0) break;
    sql = text::Format(TFias::GetSqlParent(level), {hierarchy, parent});
  }
  // Drops the separator after the last part; the size test keeps the unsigned subtraction from
  // wrapping on an empty text.
  if (out.size() >= 2) out.resize(out.size() - 2);
  return out;
}

// True means the search ran, even with no match: the list is then empty and bbSearchClick disables
// bbOk by its count. With withChildren each match is followed by its direct children from the
// hierarchy table, one level down.
bool TfmFiasSearch::SearchLocal(const std::string& searchText, bool withChildren) {
  lbAddr->clear();
  const bool isGuid = IsGuidText(searchText);
  db::TQuery q(Fias.ConFias());
  if (isGuid) {
    q.SetSQL(TFias::GuidQuery());
    q.SetParam("Guid", db::TValue(searchText));
  } else {
    // The user's text is bound, never spliced into the statement.
    q.SetSQL("Select Id From ADDR_OBJ Where AddrName Like :Name");
    q.SetParam("Name", db::TValue("%" + searchText + "%"));
  }
  q.Open();
  for (; !q.Eof(); q.Next()) {
    // Both statements must give the identifier as their first column, because it is read by
    // position.
    const int32_t id = static_cast<int32_t>(q.Field(0).AsInteger());
    AddLine(ItemText(id), id);
    // A GUID names a single object, so its children are not listed even by the house search.
    if (!withChildren || isGuid) continue;
    db::TQuery children(Fias.ConFias());
    // A table name cannot be a bound parameter, so it is formatted in, together with an identifier
    // that is already an integer.
    children.SetSQL(text::Format("Select Id From %s Where Parent_Id = %d", {Fias.HierarchyTable(), id}));
    for (children.Open(); !children.Eof(); children.Next()) {
      const int32_t child = static_cast<int32_t>(children.Field(0).AsInteger());
      AddLine(ItemText(child), child);
    }
  }
  IsLocal = true;
  return true;
}

bool TfmFiasSearch::SearchInet(const std::string& searchText) {
  // A GUID is sent alone; a name gets the region's name in front, so "Ленина" in the region
  // "Тверская" is asked as "Тверская Ленина".
  std::string query = IsGuidText(searchText) ? searchText : Fias.Item(1).ItemName + " " + searchText;
  // The service is asked in the system's ANSI code page: characters outside it are lost.
  query = text::AnsiToUtf8(text::Utf8ToAnsi(query));
  std::string reply;
  if (!ServiceGet(Fias,
                  text::Format("/api/spas/v2.0/GetAddressHint?search_string=%s&address_type=%d",
                               {UrlEncode(query), static_cast<int>(Fias.AddressType)}),
                  reply))
    return false;
  QJsonDocument doc;
  if (!ParseServiceJson(reply, doc)) {
    IsLocal = false;
    return false;
  }
  // A reply that is not a JSON object gives an empty object here, so it ends in the same message
  // as one without hints.
  const QJsonValue hints = doc.object().value(QLatin1String("hints"));
  if (!hints.isArray()) {
    ShowServiceError("В ответе нет подсказок (\"hints\").");
    return false;
  }
  // The hints are gathered here before the list is touched, so one malformed hint rejects the
  // whole reply.
  std::vector<std::pair<std::string, int32_t>> lines;
  for (const QJsonValue& v : hints.toArray()) {
    const QJsonObject o = v.toObject();
    const QJsonValue name = o.value(QLatin1String("full_name"));
    const QJsonValue id = o.value(QLatin1String("object_id"));
    if (!name.isString() || !id.isDouble()) {
      ShowServiceError("В подсказке нет \"full_name\" или \"object_id\".");
      return false;
    }
    // toInt gives 0 for a number that is not a whole int, and bbOkClick loads nothing for 0.
    lines.emplace_back(name.toString().toStdString(), id.toInt());
  }
  lbAddr->clear();
  for (const auto& [line, id] : lines) AddLine(line, id);
  IsLocal = false;
  return true;
}

// The window closes as accepted even when no identifier is selected; OpenSearch then returns 0, as
// after a cancel.
void TfmFiasSearch::bbOkClick() {
  const int32_t id = SelectedId();
  if (id > 0) {
    if (IsLocal) {
      Fias.SetAddrByIdLocal(id, 0, true, false);
    } else {
      Fias.SetAddrByIdInet(id);
    }
  }
  accept();
}

// The form works on this very object, so bbOkClick has already made its load call when the modal
// loop ends. The identifier is read while the form still exists, since it lives in the list's
// selected line.
int32_t TFias::OpenSearch(QWidget* owner, int ws) {
  TfmFiasSearch form(owner, *this);
  ui::ScaleForm(form, ws);
  form.PrepareBeforeShow();
  if (ui::ExecModal(form) != QDialog::Accepted) return 0;
  return form.SelectedId();
}

}  // namespace zemdesk
