// Fuzz target: any bytes as a text and as an attribute of a document the XML layer writes, as
// every Word document and exchange file is written. What is written must parse again, with the
// text and the attribute as the layer's rule for XML 1.0 leaves them; anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/xml/xml_chars.h"
#include "platform/xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zemdesk::xml;
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  TXmlDocument doc;
  if (!doc.LoadXML("<w:r xmlns:w=\"urn:w\"><w:t/></w:r>")) std::abort();
  doc.SelectSingleNode("/*/*").SetText(value);
  doc.DocumentElement().SetAttribute("v", value);
  TXmlDocument again;
  if (!again.LoadXML(doc.Xml())) std::abort();
  const std::string expected = XmlText(value);
  // A text's carriage returns are written as references, so they come back as they were.
  if (again.SelectSingleNode("/*/*").Text() != expected) std::abort();
  if (again.DocumentElement().GetAttribute("v") != expected) std::abort();
  if (XmlTextFault("v", value).empty() != (expected == value)) std::abort();
  return 0;
}
