// The new entry-boundaries exchange document ("interact_entry_boundaries", version "02").
#pragma once

#include <string_view>

#include "exchange/entry_boundaries_v02.h"

namespace zemdesk::exchange::entry_boundaries_v02 {

// The boundary type whose document declares the holder and law-requisites prefixes.
inline constexpr int kPublicEasementBoundaryType = 18;

// The root of a new document with the attributes "guid" (the text unchanged) and "version" "02"
// and the namespace declarations "xmlns:iBND", "xmlns:AdrCi", "xmlns:EnSpa", "xmlns:Are", then
// "xmlns:h" and "xmlns:RLaw" for a public easement only, and the default declaration last.
// The document is reached for saving through the root's OwnerDocument.
TXMLInteract_entry_boundaries NewEntryBoundariesDocument(std::string_view guid, int boundaryType);

}  // namespace zemdesk::exchange::entry_boundaries_v02
