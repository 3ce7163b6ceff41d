// Streaming reading of large XML files (plans of territory reach hundreds of megabytes): the
// file is fed to libxml2's SAX2 parser in chunks, so memory does not grow with the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::xml {

// Names are the parser's own, valid for the whole reading; attribute values are valid only while
// StartElement runs (an element handed to EndElement has no attributes left).
struct TXmlSaxAttribute {
  std::string_view localName;
  std::string_view prefix;
  std::string_view namespaceUri;
  std::string_view value;
};

struct TXmlSaxElement {
  std::string_view localName;
  std::string_view prefix;
  std::string_view namespaceUri;
  std::vector<TXmlSaxAttribute> attributes;
  int line = 0;

  // The value of the attribute with this local name (any namespace), empty when absent.
  std::string Attribute(std::string_view localName) const;
};

// Receives the document's elements in order. `path` is the element's path of local names from
// the document element, such as "/KPT/CadastralBlocks/CadastralBlock". Throwing from a handler
// stops the reading: the exception reaches the caller of the reader.
class TXmlSaxHandler {
 public:
  virtual ~TXmlSaxHandler() = default;
  virtual void StartElement(const std::string& path, const TXmlSaxElement& element) = 0;
  // `text` is all text directly inside the element (its child elements' text excluded),
  // joined however the parser split it, entity and character references resolved; whitespace
  // that only separates child elements is left out.
  virtual void EndElement(const std::string& path, const TXmlSaxElement& element, const std::string& text) = 0;
};

// Both throw std::runtime_error with the parser's reason and line when the input is not
// well-formed, saying so when the input ends inside an element or holds no XML at all. Outside
// input: no network, no DTD loading, no external entities.
void ReadXmlFile(std::string_view path, TXmlSaxHandler& handler);
void ReadXmlText(std::string_view text, TXmlSaxHandler& handler);
// Why the file is no well-formed XML document, as ReadXmlFile says it (a file cut short is
// named so); empty when it is one.
std::string XmlFileFault(std::string_view path);

// Bytes fed to the parser per step when reading a file.
constexpr size_t kXmlReadChunk = 256 * 1024;

}  // namespace zemdesk::xml
