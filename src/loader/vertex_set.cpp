/*
 * Keeps pairs of coordinates, the narrow ones packed in an open table and the others in wide_.
 * Insert grows the table before it probes, so SlotOf always meets a free slot or its key. The
 * table's size stays a power of two, as the mask requires.
 */
#include "loader/vertex_set.h"

#include <limits>
#include <optional>

namespace regfeed {

namespace {

// x and y as 32-bit halves; the pair (INT32_MIN, INT32_MIN) is never packed, as it marks a free slot.
constexpr std::uint64_t kEmpty = 0x8000000080000000ull;

std::optional<std::uint64_t> Packed(std::int64_t x, std::int64_t y) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min() + 1;
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  if (x < low || x > high || y < low || y > high) return std::nullopt;
  // y passes through 32 bits unsigned, so its sign cannot spill into x's half: (1, -1) gives
  // 0x00000001FFFFFFFF.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
}

// The shifts bring x's high half down into the low bits that the mask keeps.
size_t Mixed(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdull;
  key ^= key >> 33;
  return static_cast<size_t>(key);
}

}  // namespace

// Needs a table that is not empty.
size_t TVertexSet::SlotOf(std::uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = Mixed(key) & mask;
  while (slots_[slot] != kEmpty && slots_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

void TVertexSet::Grow() {
  std::vector<std::uint64_t> old(slots_.empty() ? 1024 : slots_.size() * 2, kEmpty);
  old.swap(slots_);
  for (std::uint64_t key : old) {
    // Each key is placed anew, as its slot depends on the mask.
    if (key != kEmpty) slots_[SlotOf(key)] = key;
  }
}

bool TVertexSet::Insert(std::int64_t x, std::int64_t y) {
  const std::optional<std::uint64_t> key = Packed(x, y);
  if (!key) return wide_.insert({x, y}).second;
  // At most four fifths full, so that probes stay short.
  if ((size_ + 1) * 5 > slots_.size() * 4) Grow();
  const size_t slot = SlotOf(*key);
  if (slots_[slot] == *key) return false;
  slots_[slot] = *key;
  ++size_;
  return true;
}

bool TVertexSet::Contains(std::int64_t x, std::int64_t y) const {
  const std::optional<std::uint64_t> key = Packed(x, y);
  if (!key) return wide_.count({x, y}) != 0;
  return !slots_.empty() && slots_[SlotOf(*key)] == *key;
}

void TVertexSet::Clear() {
  // Swapping releases the memory, which clear() would keep.
  std::vector<std::uint64_t>().swap(slots_);
  size_ = 0;
  wide_.clear();
}

}  // namespace regfeed
