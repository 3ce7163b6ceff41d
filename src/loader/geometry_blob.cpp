/*
 * Packs the elements of one geometry into a single binary string, or gives nothing when there are
 * no elements. The stream starts behind a zeroed header and vertices are appended at its end,
 * while header fields known only later, such as the bounding box, are filled by seeking back.
 * Offsets and header size therefore have to change together.
 */
#include <algorithm>
#include <cstring>

#include "_common/register_ordinate.h"
#include "loader/store.h"

namespace regfeed {

namespace {

// A byte stream written at a position, growing as needed, as the GIS's geometry blob is laid out.
class TBlobStream {
 public:
  explicit TBlobStream(size_t zeros) : bytes_(zeros, '\0'), position_(zeros) {}
  void Seek(size_t position) { position_ = position; }
  void SeekEnd() { position_ = bytes_.size(); }
  template <typename T>
  void Write(T value) {
    if (bytes_.size() < position_ + sizeof value) bytes_.resize(position_ + sizeof value, '\0');
    std::memcpy(bytes_.data() + position_, &value, sizeof value);  // little-endian host
    position_ += sizeof value;
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  size_t position_;
};

// The first element alone decides the type of the whole geometry: 1 for a single vertex, 5 for a
// closed ring, 4 otherwise.
std::uint8_t GeometryType(const TSpatialElement& first) {
  const auto& c = first.Coords;
  if (c.size() == 1) return 1;
  // A first element without vertices is written as a line: it has nothing to close.
  if (!c.empty() && zemdesk::RingCloses(c.size(), c.front().X, c.front().Y, c.back().X, c.back().Y)) return 5;
  return 4;
}

}  // namespace

std::optional<std::string> TdmFib::EntitySpatial(TEntitySpatial& ES) {
  if (ES.empty()) return std::nullopt;
  const std::uint8_t type = GeometryType(ES[0]);
  ES[0].SpatialType = type;
  const bool isPoint = type == 1;
  TBlobStream blob(isPoint ? 37 : 93);
  if (!isPoint) blob.Write(static_cast<std::uint16_t>(std::min<size_t>(ES.size(), 65535)));
  // The first vertex seeds all four, so the box does not stretch to the origin; the zeros last
  // only when no element has a vertex.
  double minY = 0, minX = 0, maxY = 0, maxX = 0;
  bool first = true;
  for (const TSpatialElement& element : ES) {
    if (!isPoint) {
      blob.Write(static_cast<std::int32_t>(element.Coords.size()));
      blob.Write(static_cast<std::uint16_t>(0));
    }
    for (const TCoordXY& v : element.Coords) {
      if (first) {
        minY = maxY = v.Y;
        minX = maxX = v.X;
        if (!isPoint) {
          blob.Seek(77);
          blob.Write(v.Y);
          blob.Write(v.X);
          // The first vertex fills bytes 77 to 92, so without this the next write would land at
          // 93, on the element count.
          blob.SeekEnd();
        }
        first = false;
      } else {
        minY = std::min(minY, v.Y);
        maxY = std::max(maxY, v.Y);
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
      }
      blob.Write(v.Y);
      blob.Write(v.X);
    }
  }
  blob.Seek(33);
  blob.Write(static_cast<std::uint8_t>(100));
  blob.Seek(42);
  blob.Write(static_cast<std::uint16_t>(type));
  blob.Write(static_cast<std::uint8_t>(1));
  blob.Write(minY);
  blob.Write(minX);
  blob.Write(maxY);
  blob.Write(maxX);
  return blob.Take();
}

}  // namespace regfeed
