// The regular-expression field checks of the exchange exports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zemdesk {

// A GUID as the register writes it (the address directory's codes, the packages' names).
inline constexpr std::string_view kGuidPattern =
    "[a-fA-F0-9]{8}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{12}";

// Searches the value for the pattern (Perl-compatible, UTF mode, case-sensitive; matches
// anywhere unless anchored; an empty match does not count). Without a match the check flag
// becomes false and, when the message format is given, Format(message, value) is shown in an
// "Ошибка" box over the owner. A match leaves the flag as it was. An invalid pattern counts as
// no match.
void CheckByRegex(uintptr_t owner, bool& checkFlag, std::string_view value, std::string_view pattern,
                  std::string_view messageFormat);

// Why a text is longer than the register takes: "<field> содержит N символов, допускается не
// более <limit>.", `field` saying what it is and whose in the user's words; empty when it fits.
// Characters are counted, not bytes.
std::string LengthFault(std::string_view value, size_t limit, std::string_view field);

// The search alone.
bool RegexFinds(std::string_view value, std::string_view pattern);

// A value the register's file cannot carry (a character XML 1.0 forbids) fails the export rather
// than being changed: the check flag becomes false and an "Ошибка" box names the field.
void CheckXmlText(bool& checkFlag, std::string_view field, std::string_view value);

}  // namespace zemdesk
