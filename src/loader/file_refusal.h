// Why a file given for loading is no register file regfeed reads, told in one sentence for the
// message that names the file.
#pragma once

#include <stdexcept>
#include <string>

namespace regfeed {

// A file the adding refuses for what it is (its content or its path), the message naming it: the
// adding goes on with the files after it. A fault of the store ends the adding instead.
class TFileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Empty when DetectXmlType knows the file's kind; otherwise why it does not: the file is missing,
// cannot be read, is empty, is no XML, or is XML of no kind or version the readers take.
std::string KindlessReason(const std::string& FileName);

// "Файл "<name>" не загружен. <reason>": the one line a file that is not loaded gets.
std::string NotLoadedMessage(const std::string& FileName, const std::string& reason);

}  // namespace regfeed
