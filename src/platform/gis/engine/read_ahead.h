// Rows of a slow source (a server's cursor) read on a thread of their own, a few batches ahead
// of the sink: saving a linked table, the server's fetching and decoding of the rows and the
// file's writing of the ones before go on at once.
#pragma once

#include "engine/table.h"

namespace gis {

// The rows of `source`, in its order, read ahead of the sink. A failure of either side stops
// both and reaches the caller: the source's once the rows before it have reached the sink.
TRowSource ReadAhead(TRowSource source);

}  // namespace gis
