#include "_common/column_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "_common/export_guard.h"
#include "_common/row_state.h"
#include "platform/db/db.h"
#include "platform/ui/data_controls.h"

namespace zemdesk {

namespace {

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

}  // namespace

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
            shown->setCurrentIndex(shown->findText(text));
          },
          [shown](db::TDataSet& row, const std::string& field) {
            row.FieldByName(field).SetAsString(shown->currentText().toStdString());
          }};
}

void TColumnBinder::Bind(QWidget* control, std::string field) { Bind(control, std::move(field), {}); }

void TColumnBinder::Bind(QWidget* control, std::string field, TColumnRule rule) {
  links_.push_back({control, std::move(field), std::move(rule)});
  if (owner_) Watch(links_.back());
}

void TColumnBinder::Load() {
  for (const TLink& link : links_) LoadLink(link);
}

void TColumnBinder::Load(QWidget* control) {
  for (const TLink& link : links_) {
    if (link.control == control) LoadLink(link);
  }
}

void TColumnBinder::Quietly(const std::function<void()>& change) {
  const bool was = loading_;
  loading_ = true;
  struct TRestore {
    bool& loading;
    bool was;
    ~TRestore() { loading = was; }
  } restore{loading_, was};
  change();
}

bool TColumnBinder::Differs() const {
  const db::TDataSet& row = *dataset_;
  const bool none = row.IsEmpty();
  for (const TLink& link : links_) {
    const db::TField f = row.FieldByName(link.field);
    if (auto* date = dynamic_cast<ui::TDateEdit*>(link.control)) {
      const std::optional<text::TDateTime> shown = date->Date();
      if (none ? shown.has_value() : shown.has_value() == f.IsNull() || (shown && *shown != f.AsDateTime())) {
        return true;
      }
      continue;
    }
    QString text;
    if (ShownText(link.control, text) && !ui::ShowsStoredText(text, none ? std::string() : f.AsString())) return true;
  }
  return false;
}

void TColumnBinder::Store() const {
  StartEditing(*dataset_);
  for (const TLink& link : links_) WriteLink(link);
}

bool TColumnBinder::Ready() const { return dataset_ && dataset_->Active(); }

void TColumnBinder::LoadLink(const TLink& link) {
  if (!Ready()) return;
  Quietly([&] { ShowLink(link); });
}

void TColumnBinder::ShowLink(const TLink& link) const {
  if (link.rule.show) return link.rule.show(*dataset_, link.field);
  const db::TField field = dataset_->FieldByName(link.field);
  QWidget* c = link.control;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) return lookup->LoadFromField(*dataset_, link.field);
  if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) return date->LoadFromField(*dataset_, link.field);
  const QString text = QString::fromStdString(field.AsString());
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) return memo->setPlainText(text);
  if (auto* check = qobject_cast<QCheckBox*>(c)) return check->setChecked(field.AsBoolean());
  if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable()) return combo->setEditText(text);
  if (auto* combo = qobject_cast<QComboBox*>(c)) {
    const int index = field.IsNull() ? -1 : static_cast<int>(field.AsInteger());
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  }
}

void TColumnBinder::WriteLink(const TLink& link) const {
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

void TColumnBinder::StoreLink(const TLink& link) {
  if (loading_ || !Ready()) return;
  StartEditing(*dataset_);
  WriteLink(link);
  if (Changed) Changed();
}

void TColumnBinder::Watch(const TLink& link) {
  const auto store = [this, link] { GuardExport([&] { StoreLink(link); }); };
  QWidget* c = link.control;
  if (auto* lookup = dynamic_cast<ui::TLookupCombo*>(c)) {
    QObject::connect(lookup, &QComboBox::currentIndexChanged, owner_, store);
  } else if (auto* date = dynamic_cast<ui::TDateEdit*>(c)) {
    QObject::connect(date->Edit(), &QDateEdit::dateChanged, owner_, store);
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
