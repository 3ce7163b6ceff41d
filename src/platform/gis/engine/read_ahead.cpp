#include "engine/read_ahead.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/threads/producer_thread.h"

namespace gis {

namespace {

struct TRow {
  std::vector<TValue> values;
  TObjectPtr object;
};

// Rows handed over at once, and batches read ahead: enough that neither side waits on the other
// row by row, few enough that a layer of large regions stays small in memory.
constexpr size_t kBatchRows = 256;
constexpr size_t kBatchesAhead = 4;

}  // namespace

TRowSource ReadAhead(TRowSource source) {
  return [source = std::move(source)](const TRowSink& sink) {
    zemdesk::ProduceOnThread<TRow>(
        [&source](const std::function<void(TRow)>& hand) {
          source([&hand](const std::vector<TValue>& values, const TObjectPtr& object) { hand({values, object}); });
        },
        [&sink](TRow& row) { sink(row.values, row.object); }, kBatchRows, kBatchesAhead);
  };
}

}  // namespace gis
