// Texts the store keeps whole that a register layer cannot: a GIS table's character column holds
// 254 characters, and the store's location columns hold more.
#pragma once

#include <string>
#include <vector>

#include "loader/store.h"

namespace regfeed {

// One line per layer column that cuts texts of the store, naming the layer, the column and the
// objects (by their full numbers) whose text it cuts; none when every text fits.
std::vector<std::string> LayerCutLines(TdmFib& store);

}  // namespace regfeed
