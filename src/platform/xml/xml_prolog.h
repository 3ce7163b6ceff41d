// What may stand before the document element, read from the first bytes of an XML text without
// parsing it: for the serializer, which keeps the blanks between top-level nodes, and for the
// loader, which names the root of a file it cannot take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::xml {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The blanks XML allows between markup.
bool IsXmlSpace(char c);

// The length of the byte-order mark `text` begins with: 0 when it has none.
size_t ByteOrderMarkLength(std::string_view text);

// Where a walk over blanks, processing instructions and comments stopped: at what follows them
// (the document element, a document type, the end of what was read) or at one of them that does
// not close within the text read.
struct TPrologWalk {
  size_t end = 0;
  bool closed = true;
};

// Walks `head` from `at` over blanks, processing instructions (the declaration among them) and
// comments. `gaps`, when given, receives the blanks before each node passed and before the stop.
TPrologWalk SkipProlog(std::string_view head, size_t at, std::vector<std::string>* gaps = nullptr);

}  // namespace zemdesk::xml
