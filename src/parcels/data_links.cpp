/*
 * Keeps Qt controls and the current row of a dataset in step, in both directions. Bind pairs a
 * control with a column and connects its change signal; Load puts the row's values into the
 * controls, and a user's change comes back through StoreLink, which starts editing the row and
 * writes the field. The shared loading_ flag separates the two directions: signals raised while it
 * is set write nothing. Nothing here follows the dataset's cursor, so Load has to be called again
 * after a move to another row.
 */
#include "parcels/data_links.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "_common/row_state.h"
#include "platform/db/db.h"
#include "platform/ui/data_controls.h"
#include "reference/window_errors.h"

namespace zemdesk::parcels {

namespace {

void SetText(const db::TField& field, const QString& text) {
  if (ui::ShowsStoredText(text, field.AsString())) return;
  if (text.isEmpty()) {
    field.Clear();
  } else {
    field.SetAsString(text.toStdString());
  }
}

}  // namespace

void TDataLinks::Bind(QWidget* control, std::string field) {
  links_.push_back({control, std::move(field)});
  // The handler takes its own copy of the link, so a later push_back that reallocates links_ does
  // no harm to it.
  Watch(links_.back());
}

void TDataLinks::Load() {
  for (const TLink& link : links_) LoadLink(link);
}

void TDataLinks::Load(QWidget* control) {
  for (const TLink& link : links_) {
    if (link.control == control) LoadLink(link);
  }
}

void TDataLinks::Quietly(const std::function<void()>& change) {
  // A destructor puts the former value back, so the flag is restored even when `change` throws.
  // Inside an outer Quietly that value is true, so a nested Load does not switch writing on again
  // too early.
  const bool was = loading_;
  loading_ = true;
  struct TRestore {
    bool& loading;
    bool was;
    ~TRestore() { loading = was; }
  } restore{loading_, was};
  change();
}

void TDataLinks::LoadLink(const TLink& link) {
  if (!dataset_ || !dataset_->Active()) return;
  Quietly([&] { ShowLink(link); });
}

void TDataLinks::ShowLink(const TLink& link) {
  const db::TField field = dataset_->FieldByName(link.field);
  QWidget* c = link.control;
  // The lookup combo is itself a QComboBox, so it has to be tested before the plain combo
  // branches. StoreLink and Watch keep the same order.
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) return lookup->LoadFromField(*dataset_, link.field);
  if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) return date->LoadFromField(*dataset_, link.field);
  const QString text = QString::fromStdString(field.AsString());
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) return memo->setPlainText(text);
  if (auto* check = qobject_cast<QCheckBox*>(c)) return check->setChecked(field.AsBoolean());
  if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) return combo->setEditText(text);
  if (auto* combo = qobject_cast<QComboBox*>(c)) {
    // A null field or an index outside the list selects nothing: with three items a stored 2 shows
    // the third, a stored 3 gives -1.
    const int index = field.IsNull() ? -1 : static_cast<int>(field.AsInteger());
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  }
}

void TDataLinks::StoreLink(const TLink& link) {
  // With no open dataset the change is dropped, and Changed does not run either.
  if (loading_ || !dataset_ || !dataset_->Active()) return;
  StartEditing(*dataset_);
  const db::TField field = dataset_->FieldByName(link.field);
  QWidget* c = link.control;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) {
    lookup->StoreToField(*dataset_, link.field);
  } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    date->StoreToField(*dataset_, link.field);
  } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
    SetText(field, edit->text());
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
    SetText(field, memo->toPlainText());
  } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
    field.SetAsBoolean(check->isChecked());
  } else if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) {
    SetText(field, combo->currentText());
  } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
    if (combo->currentIndex() < 0) {
      field.Clear();
    } else {
      field.SetAsString(std::to_string(combo->currentIndex()));
    }
  }
  if (Changed) Changed();
}

void TDataLinks::Watch(const TLink& link) {
  // The handler holds `this`, while the connection lives as long as owner_ and the control, so the
  // TDataLinks must outlive their signals.
  const auto store = [this, link] { reference::RunHandled([&] { StoreLink(link); }); };
  QWidget* c = link.control;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) {
    QObject::connect(lookup, &QComboBox::currentIndexChanged, &owner_, store);
  } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    QObject::connect(date->Edit(), &QDateEdit::dateChanged, &owner_, store);
    // dateChanged fires only when the date differs, and clearing need not change it, so the button
    // is watched too.
    QObject::connect(date->ClearButton(), &QToolButton::clicked, &owner_, store);
  } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
    QObject::connect(edit, &QLineEdit::textChanged, &owner_, store);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, &owner_, store);
  } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
    QObject::connect(check, &QCheckBox::toggled, &owner_, store);
  } else if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) {
    QObject::connect(combo, &QComboBox::editTextChanged, &owner_, store);
  } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, &owner_, store);
  }
}

}  // namespace zemdesk::parcels
