// PDF copies of Word 2003 XML documents, made by LibreOffice without a window. The program is
// named by the environment variable ZEMDESK_SOFFICE_COMMAND (default "soffice") and started
// directly, never through a shell.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/fs/private_folder.h"

namespace zemdesk::process {
class TGroupProcess;
}

namespace zemdesk::xml {
class TXmlDocument;
}

namespace zemdesk::office {

class TPdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A copy that was not made: `copy` its name, `reason` why, in words that do not name it.
  TPdfError(const std::string& message, std::string copy, std::string reason)
      : std::runtime_error(message), copy_(std::move(copy)), reason_(std::move(reason)) {}
  // The copy that was not made; empty for a failure of no copy's own.
  const std::string& Copy() const { return copy_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string copy_;
  std::string reason_;
};

// A document on its way to PDF: the name messages give it and its file (its package before the
// conversion, its PDF after).
struct TPdfCopy {
  std::string name;
  std::string file;
};

// Writes `outFolder`/<name of the source without its extension>.pdf for every one of `sources`
// (Word 2003 XML files), in one office process: each start costs seconds, the conversion itself
// little. The documents reach the office program as Office Open XML packages (platform/office/
// word_package.h), whose reader keeps their page layout. Every run has a private user profile of
// its own, removed afterwards, so that conversions of several processes never share one. The
// program converts in a private folder, where it leaves its lock and temporary files too; each PDF
// reaches `outFolder` whole, replacing the file of its name, and a failed conversion changes
// nothing there. The names of `sources` without their extensions must differ. Returns the PDF
// files in the order of `sources`. Throws TPdfError when a document cannot be read, the program
// cannot be started, fails or hangs (platform/office/office_run.h: it is then stopped) before it
// has made every PDF whole, or makes no PDF. However long the program works, it is waited for.
std::vector<std::string> ConvertToPdf(const std::vector<std::string>& sources, const std::string& outFolder);

// An office program started before the documents it is to convert are ready, so that its start,
// which costs seconds, overlaps their making: each document is handed over as soon as it is done
// (Add) and all of them are converted together at the end (Convert). It has a private profile
// and a process group of its own, whose leader is a watch that kills the group when the host
// dies, and ends with the object (killed when it does not end in time). When it fails to start,
// Convert starts the program itself and reports what fails.
class TPdfConverter {
 public:
  TPdfConverter();
  ~TPdfConverter();
  TPdfConverter(const TPdfConverter&) = delete;
  TPdfConverter& operator=(const TPdfConverter&) = delete;

  // Takes the Word 2003 XML document `word` as the copy called `name`: it is rewritten at once as
  // its package in the converter's folder, so that the document need not be kept (nor written
  // out and read back). A copy of a name already taken replaces the earlier one. Throws
  // TPdfError when `word` is no Word 2003 XML document or its package cannot be written.
  void Add(const xml::TXmlDocument& word, const std::string& name);
  // Converts the copies taken, in the order taken, in one hand-over to the program started, as
  // ConvertToPdf does; returns them with their PDF files, which last as long as the converter.
  // A failure (TPdfError, naming the copy that was not made) returns none of them.
  std::vector<TPdfCopy> Convert();

 private:
  std::unique_ptr<fs::TPrivateFolder> work_;  // the profile, the packages and their PDF files
  std::string profile_;
  std::unique_ptr<process::TGroupProcess> office_;  // watched: it ends should the host die first
  std::vector<TPdfCopy> copies_;  // the packages taken
  int count_ = 0;
};

}  // namespace zemdesk::office
