// UTF-8 text handled by characters, with the letter case of Latin and Cyrillic folded the way
// the original platform folded it (its upper- and lower-case routines knew both alphabets).
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::text {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view chars);
void AppendUtf8(std::string& out, char32_t c);

// Number of characters (not bytes).
size_t Utf8Length(std::string_view utf8);

char32_t ToUpperChar(char32_t c);
char32_t ToLowerChar(char32_t c);
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);

// Case-insensitive comparison, Cyrillic included ("КИ_Организация_Адрес" = "ки_организация_адрес").
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);

// Blanks and control characters (codes up to 32) removed at both ends, as the platform's Trim.
std::string Trim(std::string_view s);

// The first count characters of a UTF-8 text.
std::string FirstChars(std::string_view utf8, size_t count);

}  // namespace zemdesk::text
