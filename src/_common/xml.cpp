/*
 * Loads XML documents for reading and checks written files against an XSD, telling the user what
 * is wrong. The two checks differ in how they treat a schema that cannot be used: CheckWrittenXml
 * turns the exception into its box and returns false, while SchemaReasons and ValidateXmlBySchema
 * let it reach the caller. Both word the refusal through RefusedFileText, so the user sees the
 * same heading either way.
 */
#include "_common/xml.h"

#include <stdexcept>

#include "_common/export_guard.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "platform/xml/xml_schema.h"

namespace zemdesk {

TXml::TXml(std::string_view fn) {
  try {
    if (!fn.empty() && fs::FileExists(fn)) xmlRoot.Load(fn);
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  // Set after the load whatever its outcome, so the current node belongs to the document as it now
  // stands.
  xmlCurrentNode = xmlRoot.DocumentNode();
}

std::string TXml::XmlToStr(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash that ends the text or stands before another character is kept as it is; only the
    // pair becomes a carriage return.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\r';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string TXml::StrToXml(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    // Only the carriage return is rewritten. A line feed goes through unchanged, so CR LF becomes
    // backslash, "n" and a line feed.
    if (c == '\r') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// The heading in SchemaErrorReport spells out this number, so the two must change together.
constexpr size_t kShownErrors = 5;
constexpr size_t kLineWidth = 80;
constexpr size_t kReportLength = 4000;

// The break goes in right after the 80th character of a line, also when the line ends there.
// Only a carriage return starts a new count: the line feed after it is the new line's first
// character.
std::u32string WrapReason(const std::u32string& reason) {
  std::u32string out;
  size_t count = 0;
  for (const char32_t c : reason) {
    out += c;
    if (c == U'\r') {
      count = 0;
      continue;
    }
    // A line of 81 characters becomes one of 80 and one of 1; the count restarts after the
    // inserted break.
    if (++count == kLineWidth) {
      out += U"\r\n";
      count = 0;
    }
  }
  return out;
}

// The file is named as the file system names it: the exports join their folders with "\".
std::string RefusedFileText(std::string_view xmlPath, const std::string& reason) {
  return "Ошибка XML-файла:\r\n" + fs::NativePath(xmlPath) + "\r\n\r\n" + reason;
}

}  // namespace

std::string SchemaErrorReport(const std::vector<std::string>& reasons) {
  std::u32string report;
  if (reasons.size() > kShownErrors) report = text::DecodeUtf8("Первые 5 ошибок.\r\n\r\n");
  for (size_t i = 0; i < reasons.size() && i < kShownErrors; ++i) {
    report += WrapReason(text::DecodeUtf8(reasons[i])) + U"\r\n\r\n";
    // Further reasons would be cut off anyway. The length is counted in code points before
    // encoding, so the cut cannot split a UTF-8 character.
    if (report.size() > kReportLength) break;
  }
  if (report.size() > kReportLength) report.resize(kReportLength);
  return text::EncodeUtf8(report);
}

bool CheckWrittenXml(std::string_view xmlPath, std::string_view xsdPath, const TSchemaTelling& tell) {
  std::string reason;
  try {
    // Includes and imports of the schema resolve from the files beside it, never the network.
    const xml::TXmlSchema schema(xsdPath);
    const std::vector<xml::TXmlError> errors = schema.ValidateFile(xmlPath);
    if (errors.empty()) return true;
    // The list is not empty here, so its first error exists when no `tell` was given.
    reason = tell ? tell(errors) : errors.front().message;
    if (reason.empty()) return false;
  } catch (const std::exception& e) {
    // Also catches what `tell` throws, so the user still gets a box with a reason.
    reason = e.what();
  }
  ui::ShowError(RefusedFileText(xmlPath, reason));
  return false;
}

std::vector<xml::TXmlError> SchemaReasons(std::string_view xmlPath, std::string_view xsdPath,
                                          std::string_view targetNamespace) {
  const xml::TXmlSchema schema(xsdPath);
  // An empty expected namespace skips this comparison. It comes before the validation, so a schema
  // of another format is reported as such and not as a list of faults in the file.
  if (!targetNamespace.empty() && schema.TargetNamespace() != targetNamespace) {
    throw std::runtime_error(text::Format("Пространство имён схемы %s (%s) не совпадает с %s.",
                                          {std::string(xsdPath), schema.TargetNamespace(), std::string(targetNamespace)}));
  }
  return schema.ValidateFile(xmlPath);
}

void ShowSchemaReport(uintptr_t owner, std::string_view xmlPath, const std::vector<std::string>& reasons) {
  ui::MessageBox({owner, RefusedFileText(xmlPath, SchemaErrorReport(reasons)), "Ошибка", ui::TMsgButtons::mbOK});
}

bool ValidateXmlBySchema(uintptr_t owner, std::string_view xmlPath, std::string_view xsdPath,
                         std::string_view targetNamespace) {
  std::vector<std::string> reasons;
  for (const auto& e : SchemaReasons(xmlPath, xsdPath, targetNamespace)) reasons.push_back(e.message);
  if (reasons.empty()) return true;
  ShowSchemaReport(owner, xmlPath, reasons);
  return false;
}

}  // namespace zemdesk
