// A field of a Word document that refers to a bookmark the document does not hold (a contents line
// whose section was left out, a legend page reference without its legend) prints "reference source
// not found" in every reader that updates fields. Such a document is never handed over.
#pragma once

#include <string>
#include <vector>

#include "platform/xml/xml_document.h"

namespace zemdesk::reports {

class TReport;

// The bookmarks that a REF or PAGEREF field under `root` names and no bookmark under it is called
// (readers match bookmark names without regard to case), each once, in the order first named.
std::vector<std::string> DanglingReferences(const xml::TXmlNode& root);

// Marks the report's document unfinished, with one box naming the parts it refers to but does not
// hold. A document already unfinished is left alone: what it lacks was told when it failed.
void TellDanglingReferences(TReport& report);

}  // namespace zemdesk::reports
