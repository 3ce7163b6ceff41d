// Controls bound to the columns of a dataset's current row, as data-aware controls are: each
// shows its column, and what the user changes goes back into it. Line edits and memos hold text
// (an emptied one leaves no value, an unchanged one writes nothing), date edits dates, lookup
// combos the key of their list, editable combo boxes their text, other combo boxes the index of
// their item, check boxes Yes/No. A link may bring its own rule instead (a number typed with a
// decimal comma, the code of a list's item, the text of a list's item).
//
// A live binder writes every change of a control at once, putting a browsing row into edit
// state; the row is posted by whoever posts the dataset. A binder made without an owner writes
// only when told (Store), for a form that keeps its edits until OK.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zemdesk {

namespace db {
class TDataSet;
}

// How one link shows its column and writes it back.
struct TColumnRule {
  std::function<void(const db::TDataSet& row, const std::string& field)> show;
  std::function<void(db::TDataSet& row, const std::string& field)> store;
};

// A line edit that holds a decimal number: a comma is read as the decimal point, an emptied edit
// leaves no value, and a text that is no number leaves the stored value as it was.
TColumnRule NumberRule(QLineEdit& edit);
// A combo box whose item number is the column's value; `fallback` is shown for a value the list
// does not have.
TColumnRule ItemNumberRule(QComboBox& combo, int fallback);
// A combo box that holds the text of its item rather than its index: it shows the item of the
// stored text (an editable one the text itself) and stores the text it shows, an empty one
// when no item is chosen.
TColumnRule ItemTextRule(QComboBox& combo);

class TColumnBinder {
 public:
  // Writes only when told.
  TColumnBinder() = default;
  // Live: `owner` owns the signal connections; `dataset` may change with SetDataSet.
  TColumnBinder(QObject& owner, db::TDataSet* dataset) : owner_(&owner), dataset_(dataset) {}

  void SetDataSet(db::TDataSet* dataset) { dataset_ = dataset; }

  // Links the control to the column (a live binder starts watching it).
  void Bind(QWidget* control, std::string field);
  void Bind(QWidget* control, std::string field, TColumnRule rule);
  // Shows the current row in every linked control (or in one); nothing is written meanwhile.
  void Load();
  void Load(QWidget* control);
  // Runs `change` (a combo's list refilled, say) without writing what the controls then show.
  void Quietly(const std::function<void()>& change);
  // Whether a text or date control shows something other than the row holds; a dataset
  // without rows holds nothing.
  bool Differs() const;
  // Writes every control into the row, putting a browsing row into edit state first.
  void Store() const;
  // Runs after every write of a live binder's control (the required-field checks hang here).
  std::function<void()> Changed;

 private:
  struct TLink {
    QWidget* control;
    std::string field;
    TColumnRule rule;
  };
  bool Ready() const;
  void LoadLink(const TLink& link);
  void ShowLink(const TLink& link) const;
  void WriteLink(const TLink& link) const;
  void StoreLink(const TLink& link);
  void Watch(const TLink& link);

  QObject* owner_ = nullptr;
  db::TDataSet* dataset_ = nullptr;
  std::vector<TLink> links_;
  bool loading_ = false;
};

}  // namespace zemdesk
