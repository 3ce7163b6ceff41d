// The set of a load's known vertices, by their map coordinates in hundredths. A plan of
// territory has hundreds of thousands of vertices: a vertex whose coordinates fit 32 bits each
// (any map coordinate under 21,000 km) takes one 8-byte slot of an open table, not a node of
// its own; the rare others are kept aside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace regfeed {

class TVertexSet {
 public:
  // True when the vertex was not in the set yet.
  bool Insert(std::int64_t x, std::int64_t y);
  bool Contains(std::int64_t x, std::int64_t y) const;
  size_t Size() const { return size_ + wide_.size(); }
  void Clear();

 private:
  struct TWideKey {
    std::int64_t x, y;
    bool operator==(const TWideKey&) const = default;
  };
  struct TWideHash {
    size_t operator()(const TWideKey& k) const {
      return std::hash<std::int64_t>()(k.x) * 1000003u ^ std::hash<std::int64_t>()(k.y);
    }
  };
  // The slot a packed key sits in or would go to.
  size_t SlotOf(std::uint64_t key) const;
  void Grow();

  // Packed keys by linear probing; kEmpty marks a free slot.
  std::vector<std::uint64_t> slots_;
  size_t size_ = 0;
  std::unordered_set<TWideKey, TWideHash> wide_;
};

}  // namespace regfeed
