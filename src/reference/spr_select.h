// The lookup picker's window: a query's rows in a grid, narrowed while the user types.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "_common/frame_form.h"
#include "platform/db/query.h"
#include "reference/pickers.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::reference {

class TfmSprSelect : public TFrameForm {
 public:
  explicit TfmSprSelect(QWidget* owner);

  std::string SprSQL;
  std::string BasicFilter;
  std::string FilterField;
  std::string SortField;
  std::string ID;
  uint8_t TextLines = 1;

  // Runs the query with the search box's text and stands on the current value's row.
  void Search();

  db::TQuery& Query() { return q_; }
  ui::TDBGrid& Grid() { return *gr_; }
  QLineEdit& FilterBox() { return *edFilter_; }
  QPushButton& OkButton() { return *bbOk; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::string SearchText() const;

  db::TQuery q_;
  ui::TDBGrid* gr_;
  QLabel* lbFilter_;
  QLineEdit* edFilter_;
  QToolButton* sbClearFilter_;
};

// Window sizes before scaling, from the shown rows and the column widths.
int SelectWindowHeight(int rows, int textLines);
int SelectWindowWidth(const std::vector<int16_t>& widths);

}  // namespace zemdesk::reference
