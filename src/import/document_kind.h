// What kind of register file the import holds: a kind from the root element's name, a generation
// from the first "Version" attribute, and their sum, the document code, by which every step of
// the import chooses its element names and paths.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// A file the import cannot classify (a "Version" attribute that is no whole number).
class TImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Kind code of the document element's qualified name as written; -1 for a root not known.
int DetectDocKind(const xml::TXmlNode& XmlRoot);

// Generation 0, 1 or 2 of a file of that kind, from the first "Version" attribute anywhere in the
// document; throws TImportError when its value is no whole number.
uint8_t DetectFormatGeneration(const xml::TXmlNode& XmlRoot, int kind);

// Kind plus generation, or -1 for a root not known.
int DetectDocumentCode(const xml::TXmlNode& XmlRoot);

// Codes 0 and 100: a file of a generation the import no longer reads.
bool IsObsoleteCode(int code);
// The codes the import reads.
bool IsRecognisedCode(int code);

// The quarter part of a cadastral number (before its last colon); empty without a colon.
std::string CadNumberQuarter(std::string_view number);
// The local part of a cadastral number (after its last colon); the whole text without a colon.
std::string CadNumberTail(std::string_view number);

}  // namespace zemdesk::import
