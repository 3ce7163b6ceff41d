// The block of an editor that cites one document: a button that opens the document editor and
// the document's name (its own, or its kind's), series, number, date and issuer, read-only, with
// a note when an image is attached. The cited document's ID is carried by the block.
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <memory>
#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::parcels {

// What is shown of a document: its name (its own, or its kind's), series, number, date and
// issuer, and whether an image is attached. All empty for no document.
struct TDocumentTexts {
  QString name, series, number, date, issuer;
  bool image = false;
};
TDocumentTexts ReadDocumentTexts(const std::shared_ptr<db::TConnection>& con,
                                 const std::shared_ptr<db::TConnection>& conSpr, const std::string& documentId);

// The read-only texts of one cited document on rows of an editor's grid, each name ending in
// `suffix`; the note of an attached image only when asked for.
class TDocumentFields {
 public:
  TDocumentFields(QWidget* parent, QGridLayout& grid, int& row, const QString& suffix, bool imageNote);
  void Show(const std::shared_ptr<db::TConnection>& con, const std::shared_ptr<db::TConnection>& conSpr,
            const std::string& documentId);

 private:
  QLineEdit *edName, *edSeries, *edNumber, *edDate, *edIssueOrgan;
  QLabel* lbImage = nullptr;
};

class TDocumentBlock : public QGroupBox {
 public:
  TDocumentBlock(const QString& caption, QWidget* parent);

  void SetConnections(std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> conSpr);

  const std::string& DocumentId() const { return documentId_; }
  // Shows the document of the ID (empty: none).
  void Load(const std::string& documentId);
  // Empties the shown texts and hides the note; the ID stays.
  void ClearTexts();
  // The document editor on the cited document (group "0700"); on OK the block cites what it
  // returned (nothing after the document was deleted there). True on OK.
  bool Pick(QWidget* owner, int32_t winScale);

  QPushButton* sbDocumentSpr;
  QLineEdit *edDocument, *edSeries, *edNumber, *edDateDoc, *edIssueOrgan;
  QLabel* lbImage;

 private:
  std::shared_ptr<db::TConnection> con_, conSpr_;
  std::string documentId_;
};

}  // namespace zemdesk::parcels
