// The dialogs of the general documents (the act of handing over boundary marks, the consent):
// a small form over the one row of a project table that keeps the persons the document names,
// a picker that fills them from the cadastral engineers' book, and "Создать", which stores the
// row, builds the document over a progress window, copies it into the project folder and opens
// it. Closing the dialog any other way discards the edits.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_common/column_binder.h"
#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"
#include "reports/document_run.h"
#include "zemdesk/cfg_base.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
class TTable;
}  // namespace db

namespace ui {
class TDateEdit;
}

namespace reports {

class TReport;

// A label of a dialog at its place, sized to its text.
QLabel* NewLabel(QWidget* parent, const char* name, const char* text, int left, int top);

// An edit of a dialog at its place.
template <typename TEdit>
TEdit* NewEdit(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* edit = new TEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(left, top, width, height);
  return edit;
}

class TGeneralDocumentForm : public TShownForm {
 public:
  ~TGeneralDocumentForm() override;

  std::string PrjPath;

  QToolButton* bbCISpr;

  // "Создать".
  void accept() override;
  // Whatever closes the dialog: unsaved edits are cancelled, the table and connections closed.
  void done(int result) override;

 protected:
  // What a document's dialog tells the shared steps.
  struct TDocumentKind {
    std::string tableName;         // the project table of the dialog's row
    std::vector<std::string> pickedFields;  // the row's columns the engineers' book fills
    std::string progressCaption;
    std::string fileName;          // the document in the project folder
    TDrawnParcels parcels = {};    // the parcels the document draws
  };

  TGeneralDocumentForm(std::string caption, int width, int height, TDocumentKind kind);

  // Where a dialog puts the person's panel and what it names its controls.
  struct TPersonLayout {
    const char* title;       // the bold label above the panel
    int titleLeft, titleTop;
    int buttonLeft, buttonTop;  // the engineers' book button
    int panelLeft, panelTop, panelWidth, panelHeight;
    int frameStyle;
    const char* names[5];  // the panel, the surname, first name, patronymic and post edits
  };
  struct TPersonPanel {
    QFrame* panel;
    QLineEdit* surname;
    QLineEdit* name;
    QLineEdit* patronymic;
    QPlainTextEdit* post;
  };
  // The person's panel both dialogs have: the surname, first name and patronymic on its first
  // line, the post on the second, bound to the row's columns of the same names; the third line
  // is the dialog's own.
  TPersonPanel NewPersonPanel(const TPersonLayout& layout);

  db::TTable& Row() const;
  // The short name of the person in the row.
  std::string PersonShortName() const;
  // The row's columns shown by the dialog's edits, written when the user picks or creates.
  TColumnBinder edits;

  // Opens the connections and the row; a failure is shown and the dialog opens without data.
  void FormShow() override;
  // A new row is started (the table had none) or the first row is being edited.
  virtual void RowOpened(bool isNew) = 0;
  // The engineer chosen from the book is in the row (the post on one line).
  virtual void PersonPicked() {}
  // The builder call with its arguments, read before the document is created.
  virtual std::function<void(TReport&)> Builder() = 0;

  void bbCISprClick();

 private:
  // Builds the document and hands it over; true when it reached the project folder. The dialog
  // stays open otherwise: the user was told why.
  bool bbOkClick();

  TDocumentKind kind_;
  std::unique_ptr<db::TTable> row_;
};

}  // namespace reports
}  // namespace zemdesk
