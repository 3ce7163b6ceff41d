/*
 * Keeps form controls and the columns of a dataset's current row in step. LoadLink shows a column
 * through ShowLink and records what the control then holds (ShownState); WriteLink compares the
 * control with that record and writes only on a difference. In a binder with an owner, Watch
 * connects the controls' change signals to StoreLink; one without an owner waits for Store. While
 * loading_ is set StoreLink does nothing, so filling a control from code is not taken for the
 * user's edit.
 */
#include "_common/column_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "_common/export_guard.h"
#include "_common/row_state.h"
#include "_common/stored_values.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

// The comparison comes first, so a column whose text the control still shows is neither rewritten
// nor cleared.
void SetText(const db::TField& field, const QString& text) {
  if (ui::ShowsStoredText(text, field.AsString())) return;
  if (text.isEmpty()) {
    field.Clear();
  } else {
    field.SetAsString(text.toStdString());
  }
}

// The text a text control shows; false for a control that holds no text.
bool ShownText(QWidget* control, QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    text = edit->text();
    return true;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    text = memo->toPlainText();
    return true;
  }
  return false;
}

// What a control shows, as one text, so that a change of it is seen whatever the control is.
QString ShownState(QWidget* control) {
  if (auto* date = dynamic_cast<ui::TDateEdit*>(control)) {
    const std::optional<text::TDateTime> day = date->Date();
    // 17 significant digits tell any two doubles apart, so two different dates cannot give the
    // same state; no date gives an empty one.
    return day ? QString::number(*day, 'g', 17) : QString();
  }
  QString text;
  if (ShownText(control, text)) return text;
  if (auto* check = qobject_cast<QCheckBox*>(control)) return check->isChecked() ? "1" : "0";
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // A fixed list is compared by index, so a move between two items with the same text still
    // counts as a change.
    return combo->isEditable() ? combo->currentText() : QString::number(combo->currentIndex());
  }
  return {};
}

// The caption a control is known by: its accessible name, else the text of the label that names it.
std::string Caption(const QWidget* control) {
  if (!control->accessibleName().isEmpty()) return control->accessibleName().toStdString();
  for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
    // The ampersand marks the label's shortcut letter and is not part of the caption.
    if (label->buddy() == control) return label->text().remove('&').toStdString();
  }
  return {};
}

// A control's field in the words a refusal names it by: "поле "…" окна "…"".
std::string ControlFieldWords(const QWidget* control, const std::string& column) {
  const std::string caption = Caption(control);
  const std::string field = caption.empty() ? text::Format("поле \"%s\"", {column})
                                            : text::Format("поле \"%s\"", {caption});
  const QString window = control->window()->windowTitle();
  return window.isEmpty() ? field : text::Format("%s окна \"%s\"", {field, window.toStdString()});
}

constexpr const char* kLeftAsStored = " Оно оставлено в проекте как есть, пока поле не изменено.";

}  // namespace

TStoredDate LoadStoredDate(ui::TDateEdit& edit, const db::TField& field) {
  const TStoredDate date = StoredDate(field, "yyyy-mm-dd");
  edit.Load(field.Value(), date.text.empty() ? std::nullopt : std::optional<text::TDateTime>(date.day));
  return date;
}

// The rule keeps a bare pointer to the edit, which must outlive it. "12,5" is stored as 12.5 and
// blanks alone clear the column; "1 000" fails to parse because of the inner space, so nothing is
// written.
TColumnRule NumberRule(QLineEdit& edit) {
  QLineEdit* shown = &edit;
  return {[shown](const db::TDataSet& row, const std::string& field) {
            shown->setText(QString::fromStdString(row.FieldByName(field).AsString()));
          },
          [shown](db::TDataSet& row, const std::string& field) {
            const db::TField column = row.FieldByName(field);
            const QString text = shown->text();
            if (text.trimmed().isEmpty()) return column.Clear();
            bool ok = false;
            const double value = QString(text).replace(',', '.').trimmed().toDouble(&ok);
            if (ok) column.SetAsFloat(value);
          }};
}

TColumnRule ItemNumberRule(QComboBox& combo, int fallback) {
  QComboBox* shown = &combo;
  return {[shown, fallback](const db::TDataSet& row, const std::string& field) {
            const int index = static_cast<int>(row.FieldByName(field).AsInteger());
            // In a list of 3 items a stored 7 shows `fallback`. LoadLink records that as the shown
            // state, so the 7 stays in the column until the user picks another item.
            shown->setCurrentIndex(index >= 0 && index < shown->count() ? index : fallback);
          },
          [shown](db::TDataSet& row, const std::string& field) {
            if (shown->currentIndex() >= 0) row.FieldByName(field).SetAsInteger(shown->currentIndex());
          }};
}

TColumnRule ItemTextRule(QComboBox& combo) {
  QComboBox* shown = &combo;
  return {[shown](const db::TDataSet& row, const std::string& field) {
            const QString text = QString::fromStdString(row.FieldByName(field).AsString());
            if (shown->isEditable()) return shown->setEditText(text);
            // A text the list lacks gives index -1, which leaves no item chosen.
            shown->setCurrentIndex(shown->findText(text));
          },
          [shown](db::TDataSet& row, const std::string& field) {
            row.FieldByName(field).SetAsString(shown->currentText().toStdString());
          }};
}

void TColumnBinder::Bind(QWidget* control, std::string field) { Bind(control, std::move(field), {}); }

void TColumnBinder::Bind(QWidget* control, std::string field, TColumnRule rule) {
  links_.push_back({control, std::move(field), std::move(rule)});
  if (owner_) Watch(links_.size() - 1);
}

void TColumnBinder::Load() {
  // ShowLink only appends to this list, so a load of the whole row has to start it afresh.
  unshown_.clear();
  for (TLink& link : links_) LoadLink(link);
}

void TColumnBinder::Load(QWidget* control) {
  for (TLink& link : links_) {
    if (link.control == control) LoadLink(link);
  }
}

void TColumnBinder::Quietly(const std::function<void()>& change) {
  const bool was = loading_;
  loading_ = true;
  // Puts back the earlier value rather than false, so a LoadLink run inside an outer Quietly does
  // not end the quiet early; the destructor does it even when `change` throws.
  struct TRestore {
    bool& loading;
    bool was;
    ~TRestore() { loading = was; }
  } restore{loading_, was};
  change();
}

bool TColumnBinder::Differs() const {
  for (const TLink& link : links_) {
    // A link that has not yet shown a row counts as changed, and WriteLink likewise writes it
    // whatever it holds.
    if (!link.shown || ShownState(link.control) != link.state) return true;
  }
  return false;
}

// Unlike Load, this does not ask Ready first: the caller must have set an active dataset.
void TColumnBinder::Store() {
  StartEditing(*dataset_);
  for (TLink& link : links_) WriteLink(link);
}

void TColumnBinder::TellUnshown() const {
  if (unshown_.empty()) return;
  std::string told;
  for (const std::string& line : unshown_) told += (told.empty() ? "" : "\r\n") + line;
  ui::ShowWarning(told);
}

bool TColumnBinder::Ready() const { return dataset_ && dataset_->Active(); }

void TColumnBinder::LoadLink(TLink& link) {
  if (!Ready()) return;
  Quietly([&] { ShowLink(link); });
  link.shown = true;
  // Read back from the control, not from the column, so whatever the control made of the value
  // counts as untouched. A text of 12 characters in an edit limited to 10 is recorded as the 10
  // shown, and Store leaves the 12 in place.
  link.state = ShownState(link.control);
}

void TColumnBinder::ShowLink(const TLink& link) {
  // A link's own rule replaces everything below, the notes for Unshown included.
  if (link.rule.show) return link.rule.show(*dataset_, link.field);
  const db::TField field = dataset_->FieldByName(link.field);
  QWidget* c = link.control;
  // TLookupCombo is itself a QComboBox, so it is tested before the plain combos here, in WriteLink
  // and in Watch; otherwise its item index would be taken for its key.
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) return lookup->LoadFromField(*dataset_, link.field);
  if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    const TStoredDate stored = LoadStoredDate(*date, field);
    if (!stored.isDate) unshown_.push_back(NotADateFault(ControlFieldWords(c, link.field), stored.stored) + kLeftAsStored);
    return;
  }
  const QString text = QString::fromStdString(field.AsString());
  if (auto* edit = qobject_cast<QLineEdit*>(c)) {
    edit->setText(text);
    // Measured on the column's text, since setText has already cut what the edit holds.
    if (text.size() > edit->maxLength()) {
      unshown_.push_back(TooLongToShowFault(ControlFieldWords(c, link.field), static_cast<size_t>(text.size()),
                                            static_cast<size_t>(edit->maxLength())) +
                         kLeftAsStored);
    }
    return;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) return memo->setPlainText(text);
  if (auto* check = qobject_cast<QCheckBox*>(c)) return check->setChecked(field.AsBoolean());
  if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) return combo->setEditText(text);
  if (auto* combo = qobject_cast<QComboBox*>(c)) {
    // No value, a negative number or one past the end of the list all show no item.
    const int index = field.IsNull() ? -1 : static_cast<int>(field.AsInteger());
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  }
}

void TColumnBinder::WriteLink(TLink& link) const {
  const QString state = ShownState(link.control);
  if (link.shown && state == link.state) return;
  // Recorded before the write, so a second call with the control unchanged writes nothing, even
  // where a rule declined to store the text.
  link.state = state;
  link.shown = true;
  if (link.rule.store) return link.rule.store(*dataset_, link.field);
  const db::TField field = dataset_->FieldByName(link.field);
  QWidget* c = link.control;
  QString text;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) {
    lookup->StoreToField(*dataset_, link.field);
  } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    date->StoreToField(*dataset_, link.field);
  } else if (ShownText(c, text)) {
    SetText(field, text);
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
}

void TColumnBinder::StoreLink(size_t index) {
  // Signals raised while Quietly runs end here, as do those that come while there is no active row
  // to write to.
  if (loading_ || !Ready()) return;
  StartEditing(*dataset_);
  WriteLink(links_[index]);
  if (Changed) Changed();
}

void TColumnBinder::Watch(size_t index) {
  // The link is held by index because links_ may move its elements as it grows. The binder itself
  // is held by address, so it must stay in place for as long as the owner's connections can fire.
  const auto store = [this, index] { GuardExport([&] { StoreLink(index); }); };
  QWidget* c = links_[index].control;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) {
    QObject::connect(lookup, &QComboBox::currentIndexChanged, owner_, store);
  } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    QObject::connect(date->Edit(), &QDateEdit::dateChanged, owner_, store);
    // Watched separately because dateChanged comes only when the date in the edit differs, which a
    // clearing need not cause.
    QObject::connect(date->ClearButton(), &QToolButton::clicked, owner_, store);
  } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
    QObject::connect(edit, &QLineEdit::textChanged, owner_, store);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, owner_, store);
  } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
    QObject::connect(check, &QCheckBox::toggled, owner_, store);
  } else if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) {
    QObject::connect(combo, &QComboBox::editTextChanged, owner_, store);
  } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, owner_, store);
  }
}

}  // namespace zemdesk
