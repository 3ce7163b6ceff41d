// The pieces the editors' windows are laid out from: a caption with its control on one row of
// a grid, named as the control is named in the window's description, and the colours of the
// labels of required items.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <string>

namespace zemdesk {
class TColumnBinder;
}
namespace zemdesk::ui {
class TLookupCombo;
}

namespace zemdesk::parcels {

// Rows of (caption, control) in a grid; the control spans the columns right of the caption.
class TFormRows {
 public:
  explicit TFormRows(QWidget* parent, int columns = 2);

  QGridLayout& Grid() { return *grid_; }
  QWidget* Parent() const { return parent_; }

  // A control of type T named `name` on the next row, after the caption (none when empty); the
  // caption's label is handed back through `label` when asked for.
  template <typename T>
  T* Add(const char* name, const char* caption, QLabel** label = nullptr) {
    auto* control = new T(parent_);
    control->setObjectName(name);
    Place(control, caption, label);
    return control;
  }
  // A control made elsewhere, on the next row.
  void Place(QWidget* control, const char* caption, QLabel** label = nullptr);
  // A control to the right of the last row's control.
  void Beside(QWidget* control);
  // A control across the whole width.
  void Span(QWidget* control);

 private:
  QWidget* parent_;
  QGridLayout* grid_;
  int columns_;
  int row_ = 0;
};

// The rows of a document's requisites bound to the columns `columns` + "Тип_Документа", "Серия",
// "Номер", "Дата_выдачи" and "Автор" (500 characters): the kind's list (filled by the caller),
// named "cb" + `name` + "DocKind", then "ed" + `name` + "Series", "Number", "dt" + `name` + "Date"
// and "ed" + `name` + "Author".
ui::TLookupCombo* AddDocumentRows(TFormRows& rows, TColumnBinder& links, const std::string& name,
                                  const std::string& columns, const char* kindCaption);

// Green when the required item is given, maroon when not.
void MarkRequired(QLabel& label, bool given);
// The label has the window text's normal colour (an optional item left empty).
void MarkNeutral(QLabel& label);
bool MarkedMissing(const QLabel& label);

}  // namespace zemdesk::parcels
