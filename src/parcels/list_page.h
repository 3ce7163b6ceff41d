// What the list pages of the information dialogs are built of: a query, a grid over it that
// only shows, a page of the tab control and the row of buttons under a list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/db_grid.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace zemdesk {

namespace db {
class TDataSet;
class TQuery;
}  // namespace db

namespace parcels {

std::unique_ptr<db::TQuery> NewQuery(const char* sql);

ui::TDBGrid* NewGrid(QWidget* parent, const char* name, db::TDataSet& dataset, std::vector<ui::TGridColumn> columns);

// A push button with its tip.
QPushButton* NewButton(QWidget* parent, const char* name, const char* text, const char* hint);

// A page added to the tab control.
QWidget* NewPage(QTabWidget* pc, const char* name, const char* caption);

struct TListButton {
  const char* name;
  const char* hint;  // also the button's text
  int tag;
};

// A row of buttons, each calling `handler` with its tag; a double click on `grid`, when given,
// calls it with the edit tag.
QWidget* ListButtons(QWidget* parent, const std::vector<TListButton>& buttons, const std::function<void(int)>& handler,
                     ui::TDBGrid* grid = nullptr);

}  // namespace parcels
}  // namespace zemdesk
