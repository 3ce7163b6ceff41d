#define PCRE2_CODE_UNIT_WIDTH 8
#include "_common/field_check.h"

#include <pcre2.h>

#include <memory>
#include <string>

#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "platform/xml/xml_chars.h"

namespace zemdesk {

std::string LengthFault(std::string_view value, size_t limit, std::string_view field) {
  const size_t length = text::Utf8Length(value);
  if (length <= limit) return {};
  return text::Format("%s содержит %d символов, допускается не более %d.",
                      {std::string(field), static_cast<long long>(length), static_cast<long long>(limit)});
}

bool RegexFinds(std::string_view value, std::string_view pattern) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF | PCRE2_UCP,
                    &errorCode, &errorOffset, nullptr),
      &pcre2_code_free);
  if (!code) return false;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
  PCRE2_SIZE start = 0;
  while (start <= value.size()) {
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(value.data()), value.size(), start,
                               0, match.get(), nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
    if (ov[1] > ov[0]) return true;
    // An empty match does not count: look again one character further on.
    start = ov[0] + 1;
    while (start < value.size() && (static_cast<unsigned char>(value[start]) & 0xC0) == 0x80) ++start;
  }
  return false;
}

void CheckByRegex(uintptr_t owner, bool& checkFlag, std::string_view value, std::string_view pattern,
                  std::string_view messageFormat) {
  if (RegexFinds(value, pattern)) return;
  checkFlag = false;
  if (!messageFormat.empty()) ui::ShowError(text::Format(messageFormat, {value}), owner);
}

void CheckXmlText(bool& checkFlag, std::string_view field, std::string_view value) {
  const std::string fault = xml::XmlTextFault(field, value);
  if (fault.empty()) return;
  checkFlag = false;
  ui::ShowError(fault);
}

}  // namespace zemdesk
