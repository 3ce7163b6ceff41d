/*
 * Lays out captions and controls row by row in a grid and colours the labels of required items.
 * TFormRows keeps the next free row: Place and Span use it and move on, while Beside returns to
 * the row just filled. The label colours double as state, which MarkedMissing reads back.
 */
#include "parcels/form_rows.h"

#include <QLineEdit>

#include "_common/column_binder.h"
#include "parcels/document_captions.h"
#include "platform/ui/data_controls.h"

namespace zemdesk::parcels {

namespace {

constexpr const char* kGiven = "color: green";
constexpr const char* kMissing = "color: maroon";

}  // namespace

// With the default of 2 columns, captions stand in column 0, controls in column 1 and the widgets
// of Beside in column 2.
TFormRows::TFormRows(QWidget* parent, int columns)
    : parent_(parent), grid_(new QGridLayout(parent)), columns_(columns) {
  // The controls take the width; the captions and the buttons beside them keep theirs.
  grid_->setColumnStretch(1, 1);
}

void TFormRows::Place(QWidget* control, const char* caption, QLabel** label) {
  if (caption && *caption) {
    auto* l = new QLabel(caption, parent_);
    l->setWordWrap(true);
    // The buddy lets a shortcut letter in the caption move the focus to the control.
    l->setBuddy(control);
    grid_->addWidget(l, row_, 0);
    if (label) *label = l;
  }
  grid_->addWidget(control, row_++, 1, 1, columns_ - 1);
}

// Needs a row placed before it, since it goes back to row_ - 1.
void TFormRows::Beside(QWidget* control) {
  grid_->addWidget(control, row_ - 1, columns_);
}

// Spans columns_ + 1 columns to cover the one used by Beside too.
void TFormRows::Span(QWidget* control) { grid_->addWidget(control, row_++, 0, 1, columns_ + 1); }

ui::TLookupCombo* AddDocumentRows(TFormRows& rows, TColumnBinder& links, const std::string& name,
                                  const std::string& columns, const char* kindCaption) {
  const auto id = [&](const char* kind, const char* what) { return kind + name + what; };
  auto* kindList = rows.Add<ui::TLookupCombo>(id("cb", "DocKind").c_str(), kindCaption);
  links.Bind(kindList, columns + "Тип_Документа");
  links.Bind(rows.Add<QLineEdit>(id("ed", "Series").c_str(), kDocumentSeriesCaption), columns + "Серия");
  links.Bind(rows.Add<QLineEdit>(id("ed", "Number").c_str(), kRequisitesNumberCaption), columns + "Номер");
  links.Bind(rows.Add<ui::TDateEdit>(id("dt", "Date").c_str(), kDocumentDateCaption), columns + "Дата_выдачи");
  auto* author = rows.Add<QLineEdit>(id("ed", "Author").c_str(), kRequisitesIssuerCaption);
  author->setMaxLength(500);
  links.Bind(author, columns + "Автор");
  return kindList;
}

void MarkRequired(QLabel& label, bool given) { label.setStyleSheet(given ? kGiven : kMissing); }


void MarkNeutral(QLabel& label) { label.setStyleSheet(QString()); }

// Compares the style sheet text itself, so only a label last marked with exactly kMissing counts
// as missing.
bool MarkedMissing(const QLabel& label) { return label.styleSheet() == kMissing; }

}  // namespace zemdesk::parcels
