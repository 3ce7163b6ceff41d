/*
 * Shows the requisites of a cited document read-only, either as a group box with a button or as
 * plain rows in another editor's grid. Both forms take their texts from ReadDocumentTexts, which
 * reads the document from the project connection and, where needed, its kind from the reference
 * connection. A TDocumentBlock needs SetConnections before Load or Pick, and it keeps the cited ID
 * apart from the shown texts.
 */
#include "parcels/document_block.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "_common/project_lookups.h"
#include "parcels/document_captions.h"
#include "parcels/document_edit.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

TDocumentBlock::TDocumentBlock(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setObjectName("gbDocument");
  auto* grid = new QGridLayout(this);
  sbDocumentSpr = new QPushButton("Выбрать документ - основание", this);
  sbDocumentSpr->setObjectName("sbDocumentSpr");
  sbDocumentSpr->setToolTip("Выбрать документ - основание");
  edDocument = new QLineEdit(this);
  edDocument->setObjectName("edDocument");
  grid->addWidget(sbDocumentSpr, 0, 0);
  grid->addWidget(edDocument, 0, 1, 1, 3);
  // Puts the label in `column` and the field in the next one, so edNumber at row 1, column 2 has
  // its label in column 2 and its field in column 3.
  auto line = [&](const char* name, const char* caption, int row, int column) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    grid->addWidget(new QLabel(caption, this), row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
  };
  edSeries = line("edSeries", kDocumentSeriesCaption, 1, 0);
  edNumber = line("edNumber", kDocumentNumberCaption, 1, 2);
  edDateDoc = line("edDateDoc", kDocumentDateCaption, 2, 0);
  edIssueOrgan = line("edIssueOrgan", kDocumentIssuerCaption, 3, 0);
  // Adding the field again moves it within the grid: line() gave it one column, here it spans
  // three.
  grid->addWidget(edIssueOrgan, 3, 1, 1, 3);
  for (QLineEdit* edit : {edDocument, edSeries, edNumber, edDateDoc, edIssueOrgan}) edit->setReadOnly(true);
  lbImage = new QLabel("К документу приложен отсканированный образ.", this);
  lbImage->setObjectName("lbImage");
  lbImage->setVisible(false);
  grid->addWidget(lbImage, 4, 0, 1, 4);
}

void TDocumentBlock::SetConnections(std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr) {
  con_ = std::move(con);
  conSpr_ = std::move(conSpr);
}

TDocumentTexts ReadDocumentTexts(const std::shared_ptr<db::TConnection>& con,
                                 const std::shared_ptr<db::TConnection>& conSpr, const std::string& documentId) {
  db::TQuery q(con);
  q.SetSQL(kDocumentRowSql);
  q.SetParam("ID", IdValue(documentId));
  q.Open();
  auto text = [&q](const char* field) { return QString::fromStdString(q.FieldByName(field).AsString()); };
  TDocumentTexts texts{text("NameDoc"), text("Series"), text("Number"), text("DateDoc"), text("IssueOrgan")};
  // Without a name of its own the document is shown by its kind's title. The IsEmpty check keeps
  // the lookup from running when no row was found.
  if (texts.name.isEmpty() && !q.IsEmpty())
    texts.name = QString::fromStdString(
        LookupByCode(conSpr, "dAllDocuments", "ID", q.FieldByName("Code_Document").AsString(), "Content"));
  const db::TValue& image = q.FieldByName("AppliedFile").Value();
  // A blob of zero length counts as no image.
  texts.image = image.IsBlob() && !image.AsBlob().empty();
  return texts;
}

void TDocumentBlock::Load(const std::string& documentId) {
  // The ID is kept even when no row is found for it; the texts are then empty.
  documentId_ = documentId;
  const TDocumentTexts texts = ReadDocumentTexts(con_, conSpr_, documentId_);
  edDocument->setText(texts.name);
  edSeries->setText(texts.series);
  edNumber->setText(texts.number);
  edDateDoc->setText(texts.date);
  edIssueOrgan->setText(texts.issuer);
  lbImage->setVisible(texts.image);
}

void TDocumentBlock::ClearTexts() {
  for (QLineEdit* edit : {edDocument, edSeries, edNumber, edDateDoc, edIssueOrgan}) edit->clear();
  lbImage->setVisible(false);
}

bool TDocumentBlock::Pick(QWidget* owner, int32_t winScale) {
  // The editor works on a copy, so a cancelled dialog leaves the cited ID as it was. After OK only
  // the ID changes: the caller has to call Load with DocumentId() to show the new texts.
  std::string id = documentId_;
  if (!EditDocument(1, owner, con_, conSpr_, id, "0700", "", winScale)) return false;
  documentId_ = id;
  return true;
}

// Moves the caller's `row` past the rows it fills: starting at 4, the five fields take rows 4 to
// 8, the note takes row 9 when asked for, and `row` ends at 10, or at 9 without the note.
TDocumentFields::TDocumentFields(QWidget* parent, QGridLayout& grid, int& row, const QString& suffix, bool imageNote) {
  auto line = [&](const char* name, const char* caption) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name + suffix);
    edit->setReadOnly(true);
    grid.addWidget(new QLabel(caption, parent), row, 0);
    grid.addWidget(edit, row++, 1, 1, 2);
    return edit;
  };
  edName = line("edName", "");
  edSeries = line("edSeries", kDocumentSeriesCaption);
  edNumber = line("edNumber", kDocumentNumberCaption);
  edDate = line("edDate", kDocumentDateCaption);
  edIssueOrgan = line("edIssueOrgan", kDocumentIssuerCaption);
  if (!imageNote) return;
  lbImage = new QLabel("К документу приложен отсканированный образ.", parent);
  lbImage->setObjectName("lbImage" + suffix);
  grid.addWidget(lbImage, row++, 1, 1, 2);
}

void TDocumentFields::Show(const std::shared_ptr<db::TConnection>& con, const std::shared_ptr<db::TConnection>& conSpr,
                           const std::string& documentId) {
  const TDocumentTexts texts = ReadDocumentTexts(con, conSpr, documentId);
  edName->setText(texts.name);
  edSeries->setText(texts.series);
  edNumber->setText(texts.number);
  edDate->setText(texts.date);
  edIssueOrgan->setText(texts.issuer);
  // lbImage stays null when the constructor was told to leave the note out.
  if (lbImage) lbImage->setVisible(texts.image);
}

}  // namespace zemdesk::parcels
