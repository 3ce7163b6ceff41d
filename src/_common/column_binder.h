// Controls bound to the columns of a dataset's current row, as data-aware controls are: each
// shows its column, and what the user changes goes back into it. Line edits and memos hold text
// (an emptied one leaves no value, an unchanged one writes nothing), date edits dates, lookup
// combos the key of their list, editable combo boxes their text, other combo boxes the index of
// their item, check boxes Yes/No. A link may bring its own rule instead (a number typed with a
// decimal comma, the code of a list's item, the text of a list's item).
//
// A live binder writes every change of a control at once, putting a browsing row into edit
// state; the row is posted by whoever posts the dataset. A binder made without an owner writes
// only when told (Store), for a form that keeps its edits until OK. Either writes only the
// controls changed since they showed the row: a value the user did not touch stays as stored,
// byte for byte, whatever the control made of it. A date is read as what it claims to be: a
// stored value that is no date shows an empty edit and is told (Unshown), as is a text longer
// than its edit holds.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "_common/stored_values.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace zemdesk {

namespace db {
class TDataSet;
class TField;
}  // namespace db

namespace ui {
class TDateEdit;
}


// Shows the date a column holds in `edit`, read as the documents and exports read it: a value
// that is no date shows nothing and stays what the edit writes back until the user changes it.
TStoredDate LoadStoredDate(ui::TDateEdit& edit, const db::TField& field);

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
  // Whether a control was changed since it showed the row.
  bool Differs() const;
  // Writes every changed control into the row, putting a browsing row into edit state first.
  void Store();
  // Why a stored value is not shown as it is, one sentence per field, naming the field by its
  // caption and window: a date column's value that is no date, a text longer than its edit.
  // Found by the last Load of the whole row.
  const std::vector<std::string>& Unshown() const { return unshown_; }
  // Tells what Unshown found in one "Предупреждение" box; nothing when it found nothing.
  void TellUnshown() const;
  // Runs after every write of a live binder's control (the required-field checks hang here).
  std::function<void()> Changed;

 private:
  struct TLink {
    QWidget* control;
    std::string field;
    TColumnRule rule;
    bool shown = false;  // the control has shown the row
    QString state;       // what it showed, or what was last written of it
  };
  bool Ready() const;
  void LoadLink(TLink& link);
  void ShowLink(const TLink& link);
  void WriteLink(TLink& link) const;
  void StoreLink(size_t index);
  void Watch(size_t index);

  QObject* owner_ = nullptr;
  db::TDataSet* dataset_ = nullptr;
  std::vector<TLink> links_;
  std::vector<std::string> unshown_;
  bool loading_ = false;
};

}  // namespace zemdesk
