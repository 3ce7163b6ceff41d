// The PDF copies of a document's sections, made while it is built and stored in the project's
// attachment tables only once the document is handed over: the tables never hold the drawings of
// a document nobody received.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::office {
class TPdfConverter;
}

namespace zemdesk::reports {

// One copy: the attachment table it is stored in, the section it shows as the user knows it, and
// its PDF file.
struct TSectionCopy {
  std::string table;
  std::string section;
  std::string file;
};

class TDocumentCopies {
 public:
  // The copies' files last as long as `converter`.
  TDocumentCopies(std::shared_ptr<db::TConnection> con, std::unique_ptr<office::TPdfConverter> converter,
                  std::vector<TSectionCopy> copies);
  ~TDocumentCopies();
  TDocumentCopies(const TDocumentCopies&) = delete;
  TDocumentCopies& operator=(const TDocumentCopies&) = delete;

  // Stores each copy as the one row of its table the document keeps (the row whose File_Name is
  // the table's name; a file the user attached stays), all of them or none. Throws
  // std::runtime_error with the user's words: a full disk as a full disk.
  void Store() const;

 private:
  std::shared_ptr<db::TConnection> con_;
  std::unique_ptr<office::TPdfConverter> converter_;
  std::vector<TSectionCopy> copies_;
};

}  // namespace zemdesk::reports
