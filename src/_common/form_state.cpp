#include "_common/form_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/db/engine_fault.h"
#include "platform/db/table.h"
#include "platform/text/format.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace zemdesk {
namespace {

// Bits of the 32-bit check-list column.
constexpr int kMaskBits = 32;

void LoadCheckList(ui::TCheckListBox& list, int64_t mask) {
  for (int i = 0; i < list.count(); ++i) {
    const bool bit = i < kMaskBits && ((mask >> i) & 1);
    list.SetChecked(i, bit && list.ItemEnabled(i));
  }
}

// A 16-bit integer holds an item index, a 32-bit integer a check-list mask, a Yes/No column a
// check box; other columns hold no choice.
void LoadValue(QWidget& control, db::TColumnType type, const db::TValue& value) {
  switch (type) {
    case db::TColumnType::ctSmallInt:
      if (auto* combo = qobject_cast<QComboBox*>(&control)) combo->setCurrentIndex(static_cast<int>(value.AsInteger()));
      if (auto* group = dynamic_cast<ui::TRadioGroup*>(&control)) group->SetItemIndex(static_cast<int>(value.AsInteger()));
      break;
    case db::TColumnType::ctInteger:
      if (auto* list = dynamic_cast<ui::TCheckListBox*>(&control)) LoadCheckList(*list, value.AsInteger());
      break;
    case db::TColumnType::ctBoolean:
      if (auto* box = qobject_cast<QCheckBox*>(&control)) box->setChecked(value.AsBoolean());
      break;
    default:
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
  db::TTable t(connection, table);
  t.Open();
  t.First();
  // No row, or no value in a column, reads as 0 and No: item 0, nothing ticked.
  const auto& defs = t.FieldDefs();
  for (int i = 1; i < t.FieldCount(); ++i) {
    QWidget* control = FindControlByName(form, defs[i].name);
    if (!control) continue;
    LoadValue(*control, defs[i].type, t.Field(i).Value());
  }
}

void SaveFormSettings(QWidget& form, const std::string& table, const std::shared_ptr<db::TConnection>& connection,
                      bool refusalTold) {
  try {
    db::TTable t(connection, table);
    t.Open();
    // Every value is taken before the row is touched, so that a refused check list writes nothing.
    std::vector<std::pair<int, db::TValue>> values;
    const auto& defs = t.FieldDefs();
    for (int i = 1; i < t.FieldCount(); ++i) {
      QWidget* control = FindControlByName(form, defs[i].name);
      if (!control) continue;
      if (auto value = SavedValue(*control, defs[i].name)) values.emplace_back(i, std::move(*value));
    }
    t.First();
    t.Edit();  // a table without rows gets its first row
    for (auto& [index, value] : values) t.Field(index).SetValue(std::move(value));
    t.Post();
  } catch (const db::TDbError& e) {
    // A database the engine refuses to change (read-only, held, full) loses the window's choices,
    // a convenience: what the window did stays as it was told. Any other failure reaches the caller.
    if (e.Fault() == db::TDbFault::Other) throw;
    if (refusalTold) return;
    ui::ShowWarning(text::Format("Выбор, сделанный в окне \"%s\", не запомнен. %s",
                                 {form.window()->windowTitle().toStdString(), std::string(e.what())}));
  }
}

}  // namespace zemdesk
