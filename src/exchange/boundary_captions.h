// The fields of the map-plan's windows that the entry-boundaries and map-plan files are filled
// from, by the register's element names: the object's own window, the customer's, the approving
// body's, the address's and the permitted uses' windows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "_common/schema_refusal.h"

namespace zemdesk::exchange {

std::span<const TFieldCaption> BoundaryCaptions();

// The field the leaf `leaf` (a local name) of `parent` is filled from, in the words the refusals
// name it by.
std::string BoundaryFieldWords(const xml::TXmlNode& parent, std::string_view leaf);
// The same by the key of the node ("start_date"), for the map-plan's document, which prints what
// the files are filled with.
std::string BoundaryFieldWords(std::string_view key);

// The refusals of a file of the object `object` (its kind's name), one line for each refused
// field of each row of the windows' lists (customers, approving bodies, locations, permitted
// uses of buildings) that the file repeats.
std::vector<std::string> BoundaryRefusals(const std::vector<xml::TXmlError>& errors, const std::string& object);

}  // namespace zemdesk::exchange
