// The characters XML 1.0 allows in a text or an attribute. Project texts may hold any other
// (a control character pasted from elsewhere, U+FFFF from a broken conversion, bytes that are no
// UTF-8 at all): the layer's serializer leaves those out of every document, and the exchange
// writers refuse them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zemdesk::xml {

struct TXmlChar {
  size_t length;  // in bytes, at least 1 for a text not empty
  bool allowed;
};

// The character at the start of `text` (UTF-8, not empty). Forbidden: control characters other
// than tab, line feed and carriage return, U+FFFE and U+FFFF, and a byte that begins no
// well-formed character (counted as a character of its own).
TXmlChar XmlCharAt(std::string_view text);

// `text` without the characters XML 1.0 forbids.
std::string XmlText(std::string_view text);

// The message that refuses the value of `field` when it holds a character XML 1.0 forbids;
// empty when it holds none.
std::string XmlTextFault(std::string_view field, std::string_view value);

}  // namespace zemdesk::xml
