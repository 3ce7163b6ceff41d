#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zemdesk::ui {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
  setLayout(new QVBoxLayout);
}

void TRadioGroup::SetItems(const QStringList& items) {
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    group_->addButton(button, group_->buttons().size());
    layout()->addWidget(button);
  }
}

int TRadioGroup::Count() const { return static_cast<int>(group_->buttons().size()); }

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) {
    b->setChecked(true);
    return;
  }
  // No item: untick whatever was chosen.
  group_->setExclusive(false);
  for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
  group_->setExclusive(true);
}

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {}

void TCheckListBox::AddItem(const QString& text) {
  auto* item = new QListWidgetItem(text, this);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
}

bool TCheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void TCheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TCheckListBox::ItemEnabled(int index) const { return item(index)->flags() & Qt::ItemIsEnabled; }

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  QListWidgetItem* i = item(index);
  i->setFlags(enabled ? i->flags() | Qt::ItemIsEnabled : i->flags() & ~Qt::ItemIsEnabled);
}

namespace {

int Scaled(int value, int percent) { return value * percent / 100; }

void ScaleFont(QWidget& w, int percent) {
  QFont font = w.font();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), percent)));
  } else {
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
  }
  w.setFont(font);
}

}  // namespace

void SetFormFont(QWidget& form) {
  QFont font("Tahoma");
  font.setPixelSize(11);
  form.setFont(font);
}

void ScaleForm(QWidget& form, int percent) {
  if (percent == 100) return;
  // Children first, from their own geometry; only fonts set on a control itself are scaled,
  // the others follow the form's.
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->isWindow()) continue;
    const QRect g = w->geometry();
    w->setGeometry(Scaled(g.x(), percent), Scaled(g.y(), percent), Scaled(g.width(), percent),
                   Scaled(g.height(), percent));
    if (w->testAttribute(Qt::WA_SetFont)) ScaleFont(*w, percent);
  }
  ScaleFont(form, percent);
  form.resize(Scaled(form.width(), percent), Scaled(form.height(), percent));
}

}  // namespace zemdesk::ui
