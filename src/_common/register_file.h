// What both loading paths (regfeed and the import window) say of a file named for loading before
// they read its objects: a file that is not there, not readable or empty, and a register file of
// a version neither path reads.
#pragma once

#include <string>

namespace zemdesk {

// The namespaces of the register's plans of territory and parcel extracts whose versions both
// paths read; a version is named by its first two numbers ("kpt/10.0" takes "kpt/10.0.1").
inline constexpr const char* kPlanV09 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/9.0";
inline constexpr const char* kPlanV10 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0";
inline constexpr const char* kExtractV06 = "urn://x-artefacts-rosreestr-ru/outgoing/kvzu/6.0";
inline constexpr const char* kExtractV07 = "urn://x-artefacts-rosreestr-ru/outgoing/kvzu/7.0";

// Why the file cannot be read as a register file at all: "Это не файл.", "Файл не найден.",
// "Файл не удалось прочитать." or "Файл пуст." (nothing but a byte-order mark and blanks); empty
// when it has something to read, whose first `size` bytes are then in `head`.
std::string AbsentFileReason(const std::string& path, std::string& head, size_t size = 4096);

// The refusal of a document element in a namespace of the register that no path reads (a plan
// of territory or an extract of an unknown version, or another kind of the register's files);
// empty when the namespace is not the register's.
std::string UnreadRegisterReason(const std::string& root, const std::string& space);

// Whether the namespace is a plan's or a parcel extract's of a version other than those above.
bool IsUnreadPlanOrExtractVersion(const std::string& space);

}  // namespace zemdesk
