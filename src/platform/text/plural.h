// The form of a Russian word that goes with a number: "1 файл", "2 файла", "5 файлов",
// "11 файлов", "21 файл".
#pragma once

#include <cstdint>
#include <string>

namespace zemdesk::text {

// `one` after a number ending in 1 (not 11), `few` after one ending in 2 to 4 (not 12 to 14),
// `many` after any other; the sign does not count.
std::string Plural(std::int64_t count, const std::string& one, const std::string& few, const std::string& many);

}  // namespace zemdesk::text
