// Texts the store keeps whole that a register layer cannot: a GIS table's character column holds
// 254 characters, and some of the store's columns hold more.
#pragma once

#include <string>
#include <vector>

#include "loader/store.h"

namespace regfeed {

// A register layer and the store's view it is linked from.
struct TLayerView {
  const char* View;
  const char* Layer;
};

// One line per layer column that cuts texts of the store, naming the layer, the column and the
// objects (by their full numbers) whose text it cuts; none when every text fits. The columns are
// those of the layers' views that the store's catalogue gives wider than a layer's column.
std::vector<std::string> LayerCutLines(TdmFib& store, const std::vector<TLayerView>& layers);

}  // namespace regfeed
