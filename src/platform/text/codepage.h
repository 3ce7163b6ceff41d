// The "ANSI code page" of the export boundary: texts cross it as Windows-1251 bytes and live
// inside the library as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::text {

// Windows-1251 bytes to UTF-8. The one unassigned byte (0x98) becomes "?".
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1251; characters without a mapping (and malformed bytes) become "?".
std::string Utf8ToAnsi(std::string_view utf8);

// A text argument of an export: null reads as the empty text.
inline std::string FromAnsiArg(const char* ansi) { return ansi ? AnsiToUtf8(ansi) : std::string(); }

}  // namespace zemdesk::text
