// The PDF copies of a document's sections, made while it is built and stored in the project's
// attachment tables only once the document is handed over: the tables never hold the drawings of
// a document nobody received. Each run handed over of a document whose drawings an export packs
// is recorded by that document, with copies or without, so that the drawings the tables hold are
// known as its last run's, an earlier one's or another document's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::office {
class TPdfConverter;
}

namespace zemdesk::reports {

struct TDrawingDocument;

// One copy: the attachment table it is stored in, the section it shows as the user knows it, and
// its PDF file.
struct TSectionCopy {
  std::string table;
  std::string section;
  std::string file;
};

class TDocumentCopies {
 public:
  // The copies' files last as long as `converter`; none (and no copies) for a run made without.
  TDocumentCopies(std::shared_ptr<db::TConnection> con, std::unique_ptr<office::TPdfConverter> converter,
                  std::vector<TSectionCopy> copies);
  ~TDocumentCopies();
  TDocumentCopies(const TDocumentCopies&) = delete;
  TDocumentCopies& operator=(const TDocumentCopies&) = delete;

  // The document the run made, when its runs are recorded (none for every other document).
  void MadeBy(const TDrawingDocument* document) { document_ = document; }

  // Records the run (saved as `file` in the project folder) in Document_Runs by its document, when
  // that is one whose runs are recorded, and stores each copy as the one row of its table the
  // document keeps (the row whose File_Name is the table's name, naming the run; a file the user
  // attached, and a drawing another document's run stored there, stay), all of it or nothing.
  // Throws std::runtime_error with the user's words: a full disk as a full disk.
  void Store(std::string_view file) const;

 private:
  const TDrawingDocument* document_ = nullptr;
  std::shared_ptr<db::TConnection> con_;
  std::unique_ptr<office::TPdfConverter> converter_;
  std::vector<TSectionCopy> copies_;
};

}  // namespace zemdesk::reports
