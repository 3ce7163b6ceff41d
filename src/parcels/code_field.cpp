/*
 * Builds one grid row for a coded value and keeps the code and its displayed name together. The
 * buttons and the double click only call OnPick and OnClear; the owning editor decides what these
 * do, normally by calling Pick or Clear. Load is where a code gets its name, and Pick ends in it
 * when the choice changed.
 */
#include "parcels/code_field.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/project_lookups.h"
#include "reference/pickers.h"

namespace zemdesk::parcels {

TCodeField::TCodeField(QWidget* form, QGridLayout* grid, int row, TCodeList list, const QString& name,
                       const QString& pickHint, const QString& clearHint, bool doubleClickPicks)
    : QObject(form), list_(std::move(list)) {
  label = new QLabel(list_.caption, form);
  // Control names are built from `name`: "Category" gives lbCategory, edCategory, lbCategoryCode
  // and sbCategorySpr.
  label->setObjectName("lb" + name);
  edName = new QLineEdit(form);
  edName->setObjectName("ed" + name);
  edName->setReadOnly(true);
  lbCode = new QLabel(form);
  lbCode->setObjectName("lb" + name + "Code");
  lbCode->setVisible(false);
  sbPick = new QPushButton("...", form);
  sbPick->setObjectName("sb" + name + "Spr");
  sbPick->setToolTip(pickHint);
  grid->addWidget(label, row, 0);
  grid->addWidget(edName, row, 1);
  grid->addWidget(sbPick, row, 2);
  connect(sbPick, &QPushButton::clicked, this, [this] {
    // Looked up at the click, so the editor may assign OnPick after construction; an unset one
    // does nothing.
    if (OnPick) OnPick();
  });
  if (!clearHint.isEmpty()) {
    sbClear = new QPushButton("X", form);
    sbClear->setObjectName("sb" + name + "Clear");
    sbClear->setToolTip(clearHint);
    grid->addWidget(sbClear, row, 3);
    connect(sbClear, &QPushButton::clicked, this, [this] {
      if (OnClear) OnClear();
    });
  }
  // QLineEdit has no double-click signal, so the event is caught by a filter.
  if (doubleClickPicks) edName->installEventFilter(this);
}

bool TCodeField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edName && event->type() == QEvent::MouseButtonDblClick && OnPick) {
    OnPick();
    // Returning true ends the event here, so the line edit does not also select the word under the
    // mouse.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool TCodeField::Named() const { return !edName->text().isEmpty(); }

void TCodeField::Load(const std::shared_ptr<db::TConnection>& con, const std::string& code) {
  code_ = code;
  lbCode->setText(QString::fromStdString(code));
  edName->setText(QString::fromStdString(LookupByCode(con, list_.table, "ID", code, "Content")));
}

void TCodeField::Clear() {
  code_.clear();
  lbCode->clear();
  edName->clear();
}

bool TCodeField::Pick(QWidget* owner, const std::shared_ptr<db::TConnection>& con, int32_t winScale) {
  // The picker changes a copy. A cancel and a choice of the same code both return false and leave
  // the field untouched, so callers can skip their refresh.
  std::string chosen = code_;
  if (!reference::SelectFromSpr(owner, list_.caption, con, list_.sql, "", "Content", list_.order, "ID", chosen,
                                list_.widths, 1, list_.recordNumbers, winScale) ||
      chosen == code_)
    return false;
  Load(con, chosen);
  return true;
}

}  // namespace zemdesk::parcels
