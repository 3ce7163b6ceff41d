// File services the library shares: the temporary folder, folders, INI values, GUID texts and
// Base64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zemdesk {

// The library's temporary folder: private to the process (see fs::ProcessTempFolder), ending
// with its separator.
std::string GetTempDir();

// True when the folder exists or was created (one level: its parent must exist).
bool MakeDirectory(std::string_view folder);

// Removes the folder and everything in it for good; true on success.
bool DeleteFolder(std::string_view folder);

// The value of `key` in `section` of an INI file (names without regard to case), empty when
// the file, the section or the key is missing. The file is Windows-1251; the result UTF-8.
std::string ReadIniValue(std::string_view iniPath, std::string_view section, std::string_view key);

// The same value in the ANSI code page, returned through the common result buffer.
const char* ReadIniString(std::string_view iniPath, std::string_view section, std::string_view key);

// A new random GUID, lower case, without braces (36 characters); empty when none can be made.
std::string NewGuidText();

// RFC 4648 Base64: standard alphabet, "=" padding, no line breaks.
std::string EncodeBase64(const void* bytes, size_t count);
// The whole file's bytes in Base64; throws when the file cannot be read.
std::string FileToBase64(std::string_view path);

// Whether a document viewer is open: on this platform, whether a process that the document
// opener started is still running (there is no Word main window to find).
bool IsWordRunning();

}  // namespace zemdesk
