#include "platform/ui/data_controls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QToolButton>

#include "platform/db/dataset.h"

namespace zemdesk::ui {
namespace {

QDate ToQDate(text::TDateTime value) {
  const text::TDateParts p = text::DecodeDateTime(value);
  return QDate(p.year, p.month, p.day);
}

}  // namespace

TDateEdit::TDateEdit(QWidget* parent) : QWidget(parent), edit_(new QDateEdit(this)), clear_(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  edit_->setObjectName("edDate");
  edit_->setDisplayFormat("dd.MM.yyyy");
  edit_->setCalendarPopup(true);
  clear_->setObjectName("btClear");
  clear_->setText("×");
  clear_->setToolTip("Очистить");
  layout->addWidget(edit_, 1);
  layout->addWidget(clear_);
  connect(clear_, &QToolButton::clicked, this, [this] { Clear(); });
  // Any date the user picks fills an empty edit again.
  connect(edit_, &QDateEdit::dateChanged, this, [this] {
    changed_ = true;
    if (empty_) {
      empty_ = false;
      edit_->setSpecialValueText({});
    }
  });
  Clear();
  changed_ = false;
}

std::optional<text::TDateTime> TDateEdit::Date() const {
  if (empty_) return std::nullopt;
  const QDate d = edit_->date();
  return text::EncodeDate(d.year(), d.month(), d.day());
}

void TDateEdit::SetDate(std::optional<text::TDateTime> date) {
  const QSignalBlocker block(edit_);
  changed_ = true;
  empty_ = !date;
  if (empty_) {
    // An empty edit shows its minimum date as a blank.
    edit_->setSpecialValueText(" ");
    edit_->setDate(edit_->minimumDate());
  } else {
    edit_->setSpecialValueText({});
    edit_->setDate(ToQDate(*date));
  }
}

void TDateEdit::Load(const db::TValue& stored, std::optional<text::TDateTime> shown) {
  SetDate(shown);
  loaded_ = stored;
  changed_ = false;
}

db::TValue TDateEdit::StoredValue() const {
  if (!changed_) return loaded_;
  const std::optional<text::TDateTime> date = Date();
  return date ? db::TValue::FromDateTime(*date) : db::TValue();
}

void TDateEdit::StoreToField(db::TDataSet& dataset, const std::string& field) const {
  const std::optional<text::TDateTime> date = Date();
  dataset.FieldByName(field).SetValue(date ? db::TValue::FromDateTime(*date) : db::TValue());
}

TLookupCombo::TLookupCombo(QWidget* parent) : QComboBox(parent) {}

void TLookupCombo::FillFromList(db::TDataSet& list, const std::string& keyField, const std::string& listField) {
  clear();
  keys_.clear();
  for (list.First(); !list.Eof(); list.Next()) {
    keys_.push_back(list.FieldByName(keyField).Value());
    addItem(QString::fromStdString(list.FieldByName(listField).AsString()));
  }
  setCurrentIndex(-1);
}

db::TValue TLookupCombo::KeyValue() const {
  const int i = currentIndex();
  return i >= 0 && i < static_cast<int>(keys_.size()) ? keys_[i] : db::TValue();
}

void TLookupCombo::SetKeyValue(const db::TValue& key) {
  int chosen = -1;
  for (size_t i = 0; i < keys_.size() && !key.IsNull(); ++i) {
    if (!keys_[i].IsNull() && keys_[i].AsString() == key.AsString()) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  setCurrentIndex(chosen);
}

void TLookupCombo::LoadFromField(const db::TDataSet& dataset, const std::string& field) {
  SetKeyValue(dataset.FieldByName(field).Value());
}

void TLookupCombo::StoreToField(db::TDataSet& dataset, const std::string& field) const {
  dataset.FieldByName(field).SetValue(KeyValue());
}

bool ShowsStoredText(const QString& shown, std::string_view stored) {
  return shown == QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}

}  // namespace zemdesk::ui
