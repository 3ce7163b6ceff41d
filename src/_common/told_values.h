// The values an export's own checks refused, each tied to the node of the file written with it,
// so that the schema's check of the whole file tells every other fault and none of these again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_common/schema_refusal.h"

namespace zemdesk {

class TToldValues {
 public:
  // A value a check refused in a message of its own: the text or attribute written next with it,
  // before another element is added, is the node it was refused for.
  void Refuse(std::string_view value) { refused_.emplace_back(value); }
  // Whether `value`, about to be written, was refused; one refusal ties one node.
  bool Take(std::string_view value);
  // An element added: a value refused before it and not written by then is in no node of the file.
  void ElementAdded() { refused_.clear(); }
  // A node whose value the user was told of: the element's text, or one attribute of it.
  void Tell(const xml::TXmlNode& element, std::string_view attribute) {
    told_.push_back({element, std::string(attribute)});
  }
  // A child (its local name) the user was told `element` lacks.
  void TellLeftOut(const xml::TXmlNode& element, std::string_view child) {
    told_.push_back({element, "", std::string(child)});
  }
  // The schema's errors against the file saved from `document` less those about told nodes.
  std::vector<xml::TXmlError> Untold(const std::vector<xml::TXmlError>& errors,
                                     const xml::TXmlDocument& document) const {
    return UntoldErrors(errors, document, told_);
  }
  // A new export.
  void Clear();

 private:
  std::vector<std::string> refused_;
  std::vector<TToldNode> told_;
};

// The regular-expression check of a value about to be written, as CheckByRegex; a refused value
// is also refused in `told` (when there is one).
void CheckValue(uintptr_t owner, bool& checkFlag, TToldValues* told, std::string_view value, std::string_view pattern,
                std::string_view messageFormat);

}  // namespace zemdesk
