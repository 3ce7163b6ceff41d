/*
 * Makes the parts of a list page: queries, grids, buttons, tabs and a button row whose clicks
 * reach one handler with the button's tag.
 */
#include "parcels/list_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "_common/window_errors.h"
#include "parcels/ordered_list.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

// The query gets its statement but no connection here and is not opened; both are left to the
// caller.
std::unique_ptr<db::TQuery> NewQuery(const char* sql) {
  auto q = std::make_unique<db::TQuery>();
  q->SetSQL(sql);
  return q;
}

ui::TDBGrid* NewGrid(QWidget* parent, const char* name, db::TDataSet& dataset, std::vector<ui::TGridColumn> columns) {
  auto* grid = new ui::TDBGrid(dataset, parent);
  grid->setObjectName(name);
  grid->SetColumns(std::move(columns));
  return grid;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text, const char* hint) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  return button;
}

QWidget* NewPage(QTabWidget* pc, const char* name, const char* caption) {
  // Created without a parent, because addTab hands the page over to the tab widget.
  auto* page = new QWidget();
  page->setObjectName(name);
  pc->addTab(page, caption);
  return page;
}

// The handler is copied into each connection, so the caller's function object need not outlive
// this call. With a grid given, a double click on it acts like the button tagged laEdit. The row
// is the context of the connections, so they end when it is destroyed.
QWidget* ListButtons(QWidget* parent, const std::vector<TListButton>& buttons, const std::function<void(int)>& handler,
                     ui::TDBGrid* grid) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const TListButton& b : buttons) {
    QPushButton* button = NewButton(row, b.name, b.hint, b.hint);
    button->setProperty("tag", b.tag);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, row,
                     [handler, tag = b.tag] { RunHandled([&] { handler(tag); }); });
  }
  layout->addStretch(1);
  if (grid) {
    QObject::connect(grid, &QAbstractItemView::doubleClicked, row,
                     [handler] { RunHandled([&] { handler(laEdit); }); });
  }
  return row;
}

}  // namespace zemdesk::parcels
