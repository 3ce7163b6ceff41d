// Word 2003 XML documents rewritten as Office Open XML packages (.docx) for the PDF conversion.
// The office program reads the 2003 format through a transformation that loses every length
// (pictures, table columns), every section's page setup and header after the first, page breaks
// and the paragraphs' alignment; its reader of the package format keeps them all. The two
// formats share their vocabulary almost word for word: what differs is the packaging (headers,
// footers and pictures as parts of their own), bookmarks, and a few names.
#pragma once

#include <stdexcept>
#include <string>

namespace zemdesk::xml {
class TXmlDocument;
}

namespace zemdesk::office {

class TWordPackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the Word 2003 XML document `word` as the package `path` (replaced when it exists):
// its body, headers and footers, styles and pictures. Throws TWordPackageError when `word` is
// no Word 2003 XML document or the package cannot be written.
void WriteWordPackage(const xml::TXmlDocument& word, const std::string& path);

}  // namespace zemdesk::office
