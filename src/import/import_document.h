// The register file the import window shows: its DOM, its document element and its document
// code, with the readers of the header shown above the object tree.
#pragma once

#include <string>
#include <string_view>

#include "platform/xml/xml_document.h"

namespace zemdesk::import {

class TImportDocument {
 public:
  // Loads the file and classifies it; false (code -1, no root) when it cannot be parsed.
  // Throws TImportError for a "Version" attribute that is no whole number.
  bool Load(std::string_view path);
  // The same for a document given as text.
  bool LoadXML(std::string_view xml);

  xml::TXmlDocument XmlDoc;
  xml::TXmlNode XmlRoot;
  int DocumentCode = -1;

  std::string ReadCoordSystem() const;
  std::string ReadCertNumber() const;
  std::string ReadCertDate() const;
  std::string ReadCertIssuer() const;

 private:
  bool Classify(bool loaded);
  // Which of the header fields a reader asks for.
  enum class THeaderField { hfCoordSystem, hfNumber, hfDate, hfIssuer };
  std::string ReadHeader(THeaderField field) const;
};

}  // namespace zemdesk::import
