// Controls of the system's dialogs that Qt has no widget for: the radio group with an item
// index, and the check list whose items can be ticked and disabled one by one.
#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <QStringList>

class QButtonGroup;

namespace zemdesk::ui {

class TRadioGroup : public QGroupBox {
 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  int Count() const;
  // The chosen item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  QButtonGroup* group_;
};

class TCheckListBox : public QListWidget {
 public:
  explicit TCheckListBox(QWidget* parent = nullptr);

  void AddItem(const QString& text);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);
};

// The font the windows of fixed layout were drawn with: Tahoma, 11 pixels.
void SetFormFont(QWidget& form);

// Scales the form and every control on it (positions, sizes and fonts) by percent/100.
void ScaleForm(QWidget& form, int percent);

}  // namespace zemdesk::ui
