// Small Word 2003 XML documents for the report engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reports/xml_report.h"
#include "support/temp_folder.h"

namespace zdtest {

// A Word 2003 XML document around `body`, declaring the prefixes every template declares.
inline std::string WordDocument(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<?mso-application progid=\"Word.Document\"?>\n"
         "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\" "
         "xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:aml=\"http://schemas.microsoft.com/aml/2001/core\" "
         "xmlns:o=\"urn:schemas-microsoft-com:office:office\" xml:space=\"preserve\">"
         "<w:body>" +
         body + "</w:body></w:wordDocument>\n";
}

// A saved document read back, with a failure when it has no body.
inline std::unique_ptr<zemdesk::reports::TXmlReport> ReadReport(const std::string& path) {
  bool noBody = true;
  auto doc = std::make_unique<zemdesk::reports::TXmlReport>(path, noBody);
  EXPECT_FALSE(noBody) << path;
  return doc;
}

// Loads a document made of `text` through a file of `folder`.
inline std::unique_ptr<zemdesk::reports::TXmlReport> LoadWordText(const TTempFolder& folder, const std::string& text,
                                                                  bool& noBody) {
  static int counter = 0;
  const std::string path = folder / ("doc" + std::to_string(counter++) + ".xml");
  WriteAll(path, text);
  return std::make_unique<zemdesk::reports::TXmlReport>(path, noBody);
}

inline std::unique_ptr<zemdesk::reports::TXmlReport> LoadWordBody(const TTempFolder& folder, const std::string& body) {
  bool noBody = true;
  return LoadWordText(folder, WordDocument(body), noBody);
}

// The texts below a node in document order, joined with `separator`.
inline std::string Texts(zemdesk::xml::TXmlNode node, const std::string& separator = "|") {
  std::string out;
  const zemdesk::xml::TXmlNodeList texts = node.SelectNodes(".//w:t");
  for (int i = 0; i < texts.Length(); ++i) out += (i ? separator : "") + texts.Item(i).Text();
  return out;
}

// A paragraph, a run and a table row of plain texts.
inline std::string Para(const std::string& text) { return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"; }
inline std::string Row(std::initializer_list<std::string> cells) {
  std::string row = "<w:tr>";
  for (const std::string& c : cells) row += "<w:tc>" + Para(c) + "</w:tc>";
  return row + "</w:tr>";
}

}  // namespace zdtest
