#include "support/leaf_faults.h"

#include <functional>
#include <stdexcept>

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_schema.h"

namespace zdtest {

namespace {

using zemdesk::xml::TXmlDocument;
using zemdesk::xml::TXmlError;
using zemdesk::xml::TXmlNode;
using zemdesk::xml::TXmlNodeType;

constexpr const char* kIntruder = "zemdesk_test_intruder";

std::vector<TXmlNode> ElementChildren(const TXmlNode& node) {
  std::vector<TXmlNode> children;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.NodeType() == TXmlNodeType::ntElement) children.push_back(child);
  }
  return children;
}

// The validator's errors with an element put into `node`.
std::vector<TXmlError> WithIntruder(TXmlDocument& doc, const zemdesk::xml::TXmlSchema& schema, TXmlNode node) {
  const TXmlNode intruder = node.AppendChild(doc.CreateElement(kIntruder, node.NamespaceURI()));
  std::vector<TXmlError> errors = schema.Validate(doc);
  node.RemoveChild(intruder);
  return errors;
}

// The path the validator gives an element: that of its first error with an element put into it,
// without the intruder itself.
std::vector<zemdesk::xml::TXmlStep> ValidatorPath(const std::vector<TXmlError>& errors) {
  if (errors.empty() || errors.front().path.empty()) throw std::runtime_error("the validator names no element");
  std::vector<zemdesk::xml::TXmlStep> path = errors.front().path;
  if (path.back().name == kIntruder) path.pop_back();
  return path;
}

}  // namespace

std::vector<TBrokenLeaf> BreakEachLeaf(const std::string& xmlPath, const std::string& xsdPath) {
  TXmlDocument doc;
  if (!doc.Load(xmlPath)) throw std::runtime_error("cannot read " + xmlPath);
  const zemdesk::xml::TXmlSchema schema(xsdPath);
  if (!schema.Validate(doc).empty()) throw std::runtime_error(xmlPath + " is not valid to begin with");
  std::vector<TBrokenLeaf> leaves;
  const std::function<void(const TXmlNode&, const std::string&)> visit = [&](const TXmlNode& node,
                                                                            const std::string& parent) {
    const std::string key = parent.empty() ? node.LocalName() : parent + "/" + node.LocalName();
    const std::vector<TXmlNode> children = ElementChildren(node);
    const std::vector<TXmlError> intruded = WithIntruder(doc, schema, node);
    for (const auto& [name, value] : node.Attributes()) {
      const std::string message = "Element '" + node.LocalName() + "', attribute '" + name +
                                  "': [facet 'pattern'] The value '" + value + "' is not accepted by the pattern.";
      leaves.push_back({key + "/@" + name, {{0, message, ValidatorPath(intruded)}}});
    }
    // An element of attributes alone is filled by its attributes.
    const bool filled = !node.Text().empty() || node.Attributes().empty();
    if (children.empty() && filled) leaves.push_back({key, intruded});
    for (const TXmlNode& child : children) visit(child, key);
  };
  visit(doc.DocumentElement(), "");
  return leaves;
}

}  // namespace zdtest
