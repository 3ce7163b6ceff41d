#include "_common/form_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/db/query.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"

namespace zemdesk {
namespace {

// Bits of the 32-bit check-list column.
constexpr int kMaskBits = 32;

enum class TStateKind { skIndex, skMask, skFlag, skOther };

struct TStateColumn {
  std::string name;
  TStateKind kind;
};

std::string QuoteName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// What a column of the declared type holds: a 16-bit integer an item index, a 32-bit integer
// a check-list mask, a Yes/No column a check box.
TStateKind KindOfType(const std::string& declared) {
  const std::string t = text::UpperCase(text::Trim(declared));
  if (t == "SMALLINT" || t == "SHORT" || t == "INT2" || t == "INTEGER2") return TStateKind::skIndex;
  if (t == "INTEGER" || t == "INT" || t == "LONG" || t == "INT4" || t == "INTEGER4") return TStateKind::skMask;
  if (t == "BIT" || t == "YESNO" || t == "BOOLEAN" || t == "BOOL" || t == "LOGICAL") return TStateKind::skFlag;
  return TStateKind::skOther;
}

// The columns after the first (the key), with what they hold; throws when the table does not
// exist.
std::vector<TStateColumn> StateColumns(const std::shared_ptr<db::TConnection>& connection, const std::string& table) {
  db::TQuery q(connection);
  q.SetSQL("PRAGMA table_info(" + QuoteName(table) + ")");
  q.Open();
  if (q.Eof()) throw db::TDbError(text::Format("Таблица %s не найдена", {table}));
  std::vector<TStateColumn> columns;
  for (q.Next(); !q.Eof(); q.Next()) {
    columns.push_back({q.FieldByName("name").AsString(), KindOfType(q.FieldByName("type").AsString())});
  }
  return columns;
}

std::optional<int64_t> FirstRowId(const std::shared_ptr<db::TConnection>& connection, const std::string& table) {
  db::TQuery q(connection);
  q.SetSQL("Select rowid From " + QuoteName(table) + " Order By rowid Limit 1");
  q.Open();
  if (q.Eof()) return std::nullopt;
  return q.Field(0).AsInteger();
}

void LoadCheckList(ui::TCheckListBox& list, int64_t mask) {
  for (int i = 0; i < list.count(); ++i) {
    const bool bit = i < kMaskBits && ((mask >> i) & 1);
    list.SetChecked(i, bit && list.ItemEnabled(i));
  }
}

void LoadValue(QWidget& control, TStateKind kind, const db::TValue& value) {
  switch (kind) {
    case TStateKind::skIndex:
      if (auto* combo = qobject_cast<QComboBox*>(&control)) combo->setCurrentIndex(static_cast<int>(value.AsInteger()));
      if (auto* group = dynamic_cast<ui::TRadioGroup*>(&control)) group->SetItemIndex(static_cast<int>(value.AsInteger()));
      break;
    case TStateKind::skMask:
      if (auto* list = dynamic_cast<ui::TCheckListBox*>(&control)) LoadCheckList(*list, value.AsInteger());
      break;
    case TStateKind::skFlag:
      if (auto* box = qobject_cast<QCheckBox*>(&control)) box->setChecked(value.AsBoolean());
      break;
    case TStateKind::skOther:
      break;
  }
}

// The value a control stores, tested as check box, combo box, radio group, check list; none
// for any other control.
std::optional<db::TValue> SavedValue(QWidget& control, const std::string& name) {
  if (auto* box = qobject_cast<QCheckBox*>(&control)) return db::TValue(box->isChecked());
  if (auto* combo = qobject_cast<QComboBox*>(&control)) return db::TValue(combo->currentIndex());
  if (auto* group = dynamic_cast<ui::TRadioGroup*>(&control)) return db::TValue(group->ItemIndex());
  if (auto* list = dynamic_cast<ui::TCheckListBox*>(&control)) {
    if (list->count() > kMaskBits) {
      throw std::runtime_error(text::Format(
          "Список %s содержит %d пунктов: сохранить можно не больше 32.", {name, list->count()}));
    }
    int64_t mask = 0;
    for (int i = 0; i < list->count(); ++i) {
      if (list->Checked(i)) mask |= int64_t{1} << i;
    }
    return db::TValue(mask);
  }
  return std::nullopt;
}

}  // namespace

QWidget* FindControlByName(QWidget& container, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (QObject* child : container.children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    if (w->objectName() == wanted) return w;
    if (QWidget* found = FindControlByName(*w, name)) return found;
  }
  return nullptr;
}

void LoadFormSettings(QWidget& form, const std::string& table, const std::shared_ptr<db::TConnection>& connection) {
  const std::vector<TStateColumn> columns = StateColumns(connection, table);
  db::TQuery q(connection);
  q.SetSQL("Select * From " + QuoteName(table) + " Order By rowid Limit 1");
  q.Open();
  if (q.Eof()) return;
  for (const TStateColumn& column : columns) {
    QWidget* control = FindControlByName(form, column.name);
    if (!control) continue;
    const db::TField field = q.FieldByName(column.name);
    if (field.IsNull()) continue;
    LoadValue(*control, column.kind, field.Value());
  }
}

void SaveFormSettings(QWidget& form, const std::string& table, const std::shared_ptr<db::TConnection>& connection) {
  std::vector<std::pair<std::string, db::TValue>> values;
  for (const TStateColumn& column : StateColumns(connection, table)) {
    QWidget* control = FindControlByName(form, column.name);
    if (!control) continue;
    if (auto value = SavedValue(*control, column.name)) values.emplace_back(column.name, std::move(*value));
  }
  if (values.empty()) return;
  db::TQuery q(connection);
  const std::optional<int64_t> row = FirstRowId(connection, table);
  std::string sql;
  if (row) {
    sql = "Update " + QuoteName(table) + " Set ";
    for (size_t i = 0; i < values.size(); ++i) {
      sql += (i ? ", " : "") + QuoteName(values[i].first) + "=:p" + std::to_string(i);
    }
    sql += " Where rowid=:row";
  } else {
    std::string names, params;
    for (size_t i = 0; i < values.size(); ++i) {
      names += (i ? ", " : "") + QuoteName(values[i].first);
      params += (i ? ", :p" : ":p") + std::to_string(i);
    }
    sql = "Insert Into " + QuoteName(table) + " (" + names + ") Values (" + params + ")";
  }
  q.SetSQL(sql);
  for (size_t i = 0; i < values.size(); ++i) q.SetParam("p" + std::to_string(i), values[i].second);
  if (row) q.SetParam("row", *row);
  q.ExecSQL();
}

}  // namespace zemdesk
