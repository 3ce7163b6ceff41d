// PDF copies of Word 2003 XML documents, made by LibreOffice without a window. The program is
// named by the environment variable ZEMDESK_SOFFICE_COMMAND (default "soffice") and started
// directly, never through a shell.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fs/private_folder.h"
#include "platform/process/group_process.h"

namespace zemdesk::office {

class TPdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `outFolder`/<name of `source` without its extension>.pdf and returns that path. The
// document reaches the office program as an Office Open XML package (platform/office/
// word_package.h), whose reader keeps its page layout. Every run has a private user profile of its
// own, removed afterwards, so that conversions of several processes never share one. Throws
// TPdfError when the document cannot be read, the program cannot be started, fails, runs longer
// than two minutes and one more per document (it is then killed) or makes no PDF.
std::string ConvertToPdf(const std::string& source, const std::string& outFolder);

// The same for several documents at once, in one office process instead of one per document:
// each start costs seconds, the conversion itself little. The names of `sources`
// without their extensions must differ. Returns the PDF files in the order of `sources`.
std::vector<std::string> ConvertToPdf(const std::vector<std::string>& sources, const std::string& outFolder);

// An office program started before the documents it is to convert are ready, so that its start,
// which costs seconds, overlaps their making: Convert then hands it the documents. It has a
// private profile and a process group of its own, whose leader is a watch that kills the group
// when the host dies, and ends with the object (killed when it does not end in time). When it
// fails to start, Convert starts the program itself and reports what fails.
class TPdfConverter {
 public:
  TPdfConverter();
  ~TPdfConverter();
  TPdfConverter(const TPdfConverter&) = delete;
  TPdfConverter& operator=(const TPdfConverter&) = delete;

  // As ConvertToPdf, by the program started.
  std::vector<std::string> Convert(const std::vector<std::string>& sources, const std::string& outFolder);

 private:
  std::unique_ptr<fs::TPrivateFolder> work_;  // the profile and the packages
  std::string profile_;
  std::unique_ptr<process::TGroupProcess> office_;  // watched: it ends should the host die first
};

}  // namespace zemdesk::office
