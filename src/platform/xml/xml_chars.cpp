#include "platform/xml/xml_chars.h"

#include "platform/text/format.h"

namespace zemdesk::xml {
namespace {

bool InRange(std::string_view text, size_t at, unsigned char low, unsigned char high) {
  if (at >= text.size()) return false;
  const auto u = static_cast<unsigned char>(text[at]);
  return u >= low && u <= high;
}

// The length of the well-formed UTF-8 sequence at the start of `text`; 0 when there is none
// (overlong forms and surrogates included).
size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return InRange(text, 1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return InRange(text, 1, low, high) && InRange(text, 2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return InRange(text, 1, low, high) && InRange(text, 2, 0x80, 0xBF) && InRange(text, 3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

TXmlChar XmlCharAt(std::string_view text) {
  const size_t length = SequenceLength(text);
  if (length == 0) return {1, false};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 1) return {1, lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r'};
  // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
  const bool nonCharacter = length == 3 && lead == 0xEF && static_cast<unsigned char>(text[1]) == 0xBF &&
                            static_cast<unsigned char>(text[2]) >= 0xBE;
  return {length, !nonCharacter};
}

std::string XmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const TXmlChar c = XmlCharAt(text.substr(i));
    if (c.allowed) out.append(text.substr(i, c.length));
    i += c.length;
  }
  return out;
}

std::string XmlTextFault(std::string_view field, std::string_view value) {
  for (size_t i = 0; i < value.size();) {
    const TXmlChar c = XmlCharAt(value.substr(i));
    if (!c.allowed) {
      return text::Format("Значение поля \"%s\" содержит символ, недопустимый в XML: \"%s\".",
                          {std::string(field), XmlText(value)});
    }
    i += c.length;
  }
  return {};
}

}  // namespace zemdesk::xml
