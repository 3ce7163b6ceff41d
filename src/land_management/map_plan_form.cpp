/*
 * Fills a dialog's grid row by row, with captions in column 0 and controls to their right, and
 * colours the captions of required fields. The label's style sheet is the only store of that given
 * or missing state: the Marked functions compare it with the strings the Mark functions set, so
 * other code must not restyle these labels.
 */
#include "land_management/map_plan_form.h"

namespace zemdesk::land_management {

namespace {

constexpr const char* kGiven = "color: green";
constexpr const char* kMissing = "color: maroon";

}  // namespace

TFormRows::TFormRows(QWidget* parent, int columns)
    : parent_(parent), grid_(new QGridLayout(parent)), columns_(columns) {
  // The controls take the width; the captions and the buttons beside them keep theirs.
  grid_->setColumnStretch(1, 1);
}

void TFormRows::Place(QWidget* control, const char* caption, QLabel** label) {
  if (caption && *caption) {
    auto* l = new QLabel(caption, parent_);
    l->setWordWrap(true);
    l->setBuddy(control);
    grid_->addWidget(l, row_, 0);
    if (label) *label = l;
  }
  grid_->addWidget(control, row_++, 1, 1, columns_ - 1);
}

void TFormRows::Beside(QWidget* control) {
  // Place has already advanced row_, so row_ - 1 is the row of the control placed last.
  grid_->addWidget(control, row_ - 1, columns_);
}

void TFormRows::Span(QWidget* control) { grid_->addWidget(control, row_++, 0, 1, columns_ + 1); }

void MarkRequired(QLabel& label, bool given) { label.setStyleSheet(given ? kGiven : kMissing); }

bool MarkedGiven(const QLabel& label) { return label.styleSheet() == kGiven; }

void MarkNeutral(QLabel& label) { label.setStyleSheet(QString()); }

bool MarkedMissing(const QLabel& label) { return label.styleSheet() == kMissing; }

}  // namespace zemdesk::land_management
