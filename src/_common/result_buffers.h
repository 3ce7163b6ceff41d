// The three 8-bit text buffers through which text results reach the GIS scripts. A result
// stays valid until the next call that writes the same buffer.
#pragma once

#include <string_view>

namespace zemdesk {

enum class TResultBuffer {
  rbCommon,  // GetWindowsTempDirEx, the INI reader; emptied by GetConProvider
  rbXml,     // xmlNodeGetAttribute, xmlNodeGetValue
  rbDialog,  // CreateLayersDialog, ProjectionDialog, UpdatePapers
};

// Converts the UTF-8 text to the ANSI code page, replaces the buffer with it and returns a
// pointer to its first byte.
const char* ReturnText(TResultBuffer buffer, std::string_view utf8);

// Stores 8-bit bytes as they are (already in the ANSI code page).
const char* ReturnAnsi(TResultBuffer buffer, std::string_view ansi);

// Empties the buffer; earlier results through it now read as empty texts.
void ClearResultBuffer(TResultBuffer buffer);

// A constant empty text, for results that leave their buffer untouched.
const char* EmptyText();

}  // namespace zemdesk
