// The editors carry record IDs as text; an empty one is no record (NULL in a parameter).
#pragma once

#include <string>

#include "platform/db/value.h"

namespace zemdesk::parcels {

inline db::TValue IdValue(const std::string& id) {
  return id.empty() ? db::TValue() : db::TValue(std::string(id));
}

}  // namespace zemdesk::parcels
