// The formula inserter ("Втавка формул"): the usual accuracy formulas of the engineer's
// conclusion as check boxes; the ticked ones are handed back joined line by line.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;

namespace zemdesk::boundary_plan {

class TfmFormula : public QDialog {
 public:
  explicit TfmFormula(QWidget* owner);

  // The ticked formulas in the order of the boxes, joined by "," and a line break.
  void bbOkClick();

  std::vector<QCheckBox*> boxes;  // cb11 to cb17, then cb21 to cb25
  std::string Formula;
};

// The chosen formulas; empty when the window was cancelled or nothing was ticked.
std::string InsertFormulas(QWidget* owner, int32_t winScale);

}  // namespace zemdesk::boundary_plan
