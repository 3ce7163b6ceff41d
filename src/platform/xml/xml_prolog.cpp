/*
 * Steps over whole top-level nodes by their opening and closing marks alone; a byte-order mark
 * stops the walk, so `at` must already lie past it.
 */
#include "platform/xml/xml_prolog.h"

namespace zemdesk::xml {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t ByteOrderMarkLength(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

TPrologWalk SkipProlog(std::string_view head, size_t at, std::vector<std::string>* gaps) {
  while (true) {
    const size_t gap = at;
    while (at < head.size() && IsXmlSpace(head[at])) ++at;
    // Empty gaps count too: a declaration, a newline and the root give "" and "\n", one entry more
    // than nodes passed.
    if (gaps) gaps->emplace_back(head.substr(gap, at - gap));
    const std::string_view rest = head.substr(at);
    const char* close = rest.substr(0, 2) == "<?" ? "?>" : rest.substr(0, 4) == "<!--" ? "-->" : nullptr;
    if (!close) return {at, true};
    const size_t found = head.find(close, at);
    // `at` still points to the opening of the unclosed node.
    if (found == std::string_view::npos) return {at, false};
    at = found + std::char_traits<char>::length(close);
  }
}

}  // namespace zemdesk::xml
