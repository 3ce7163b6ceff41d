// Edit controls of the dialogs that show a field of a dataset: a date edit that can be
// emptied with its clear button, and a lookup combo that shows a list's text for the key the
// field holds. The combo reads its field with LoadFromField and writes it back with StoreToField
// (the dataset must be in Edit or Insert state for that); the date edit is given the day to show
// by whoever has read the stored value as a date.
#pragma once

#include <QComboBox>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

class QDateEdit;
class QToolButton;

namespace zemdesk::db {
class TDataSet;
}

namespace zemdesk::ui {

// Whether `shown`, the text of a control, is the stored text as the control shows it. Qt reads
// bytes that are no UTF-8 as U+FFFD: a text the control still shows unchanged is written back
// as it was stored, byte for byte, so that what is wrong with it is left for the checks that name
// the field rather than replaced without a word.
bool ShowsStoredText(const QString& shown, std::string_view stored);

class TDateEdit : public QWidget {
 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  // No date: the edit shows nothing.
  std::optional<text::TDateTime> Date() const;
  void SetDate(std::optional<text::TDateTime> date);
  void Clear() { SetDate(std::nullopt); }

  // Shows `shown` (none: nothing) for the value a column holds, `stored`, which stays what the
  // edit stands for until the date is changed: a value that is no date is never replaced by the
  // day the edit would make of it.
  void Load(const db::TValue& stored, std::optional<text::TDateTime> shown);
  // Whether the date was changed (by the user, or set) since it was loaded.
  bool Changed() const { return changed_; }
  // What the column is to hold: the loaded value while the date is unchanged, else the date shown.
  db::TValue StoredValue() const;
  // Writes the date shown into the column.
  void StoreToField(db::TDataSet& dataset, const std::string& field) const;

  QDateEdit* Edit() const { return edit_; }
  QToolButton* ClearButton() const { return clear_; }

 private:
  QDateEdit* edit_;
  QToolButton* clear_;
  bool empty_ = true;
  bool changed_ = false;
  db::TValue loaded_;
};

class TLookupCombo : public QComboBox {
 public:
  explicit TLookupCombo(QWidget* parent = nullptr);

  // Items from the list dataset: the text of `listField`, the key of `keyField`.
  void FillFromList(db::TDataSet& list, const std::string& keyField, const std::string& listField);

  // The key of the chosen item; NULL when none is chosen.
  db::TValue KeyValue() const;
  // Chooses the item of the key; none when no item has it.
  void SetKeyValue(const db::TValue& key);

  void LoadFromField(const db::TDataSet& dataset, const std::string& field);
  void StoreToField(db::TDataSet& dataset, const std::string& field) const;

 private:
  std::vector<db::TValue> keys_;  // item i's key, as the list holds it
};

}  // namespace zemdesk::ui
