// The fields of the map-plan's windows that the entry-boundaries and map-plan files are filled
// from, by the register's element names: the object's own window, the customer's, the approving
// body's, the address's and the permitted uses' windows.
#pragma once

#include <span>

#include "_common/schema_refusal.h"

namespace zemdesk::exchange {

std::span<const TFieldCaption> BoundaryCaptions();

}  // namespace zemdesk::exchange
