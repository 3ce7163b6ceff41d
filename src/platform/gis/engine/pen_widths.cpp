#include "engine/pen_widths.h"

#include <cpl_conv.h>
#include <cpl_vsi.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <utility>

#include "engine/errors.h"
#include "platform/fs/paths.h"
#include "engine/file_header.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// The driver stores a point width only above 10 points: every point width goes through it
// raised by this many tenths and is put right in the file afterwards.
constexpr int kCodeShift = 100;
// The largest point width a pen may have, in tenths.
constexpr int kMaxTenths = 2037;
// Point pens read back are numbered from 11 points on, up to the largest width.
constexpr int kFirstNumber = 11;
constexpr int kLastNumber = kMaxTenths / 10;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  try {
    zemdesk::fs::ReplaceFileBytes(path.string(), bytes);
  } catch (const std::runtime_error& e) {
    throw TGisError(e.what());
  }
}

// A map file opened through GDAL's file layer, so that a copy in memory is read and patched as
// a file on disk is: only the blocks asked for are read, and a changed block is written back in
// its place. A file that cannot be opened reads as empty.
class TMapBlocks {
 public:
  TMapBlocks(const std::string& path, bool update) : path_(path) {
    file_ = VSIFOpenL(path.c_str(), update ? "r+b" : "rb");
    // A file that cannot be written is still read; a write it needs is refused below.
    if (!file_ && update) file_ = VSIFOpenL(path.c_str(), "rb");
    if (file_ && VSIFSeekL(file_, 0, SEEK_END) == 0) size_ = static_cast<size_t>(VSIFTellL(file_));
  }
  ~TMapBlocks() {
    if (file_) VSIFCloseL(file_);
  }
  TMapBlocks(const TMapBlocks&) = delete;
  TMapBlocks& operator=(const TMapBlocks&) = delete;

  size_t Size() const { return size_; }

  // Up to `length` bytes from `offset`: fewer where the file ends.
  std::string Read(size_t offset, size_t length) {
    std::string bytes(offset < size_ ? std::min(length, size_ - offset) : 0, '\0');
    if (bytes.empty() || VSIFSeekL(file_, offset, SEEK_SET) != 0) return {};
    bytes.resize(VSIFReadL(bytes.data(), 1, bytes.size(), file_));
    return bytes;
  }

  void Write(size_t offset, const std::string& bytes) {
    if (!file_ || VSIFSeekL(file_, offset, SEEK_SET) != 0 || VSIFWriteL(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      throw TGisError("Cannot write " + path_ + ".");
    }
    written_ = true;
  }

  // Closes the file; what was written may fail only on its way to the disk.
  void Close() {
    VSILFILE* file = std::exchange(file_, nullptr);
    if (file && VSIFCloseL(file) != 0 && written_) throw TGisError("Cannot write " + path_ + ".");
  }

 private:
  std::string path_;
  VSILFILE* file_ = nullptr;
  size_t size_ = 0;
  bool written_ = false;
};

using TPenVisit = std::function<void(int number, int& tenths)>;

// Visits the pens of one block of drawing tools (its bytes from the block's start); false where
// it meets a tool it does not know, which ends the walk.
bool VisitToolBlock(std::string& tools, int& number, const TPenVisit& visit) {
  // Each tool: its kind, then a pen's 10 bytes (uses, pixel width, pattern, point width, colour),
  // a brush's or symbol's 12 or a font's 36.
  for (size_t at = 8; at < tools.size();) {
    const auto kind = static_cast<unsigned char>(tools[at]);
    if (kind == 2 || kind == 4) {
      at += 13;
      continue;
    }
    if (kind == 3) {
      at += 37;
      continue;
    }
    if (kind != 1 || at + 11 > tools.size()) return false;
    auto& pixel = reinterpret_cast<unsigned char&>(tools[at + 5]);
    auto& low = reinterpret_cast<unsigned char&>(tools[at + 7]);
    // Point widths above 255 tenths keep their high bits in the pixel byte, from 8 on.
    const int was = (pixel > 7 ? (pixel - 8) * 256 : 0) + low;
    int tenths = was;
    visit(++number, tenths);
    if (was > 0 && tenths != was) {
      low = static_cast<unsigned char>(tenths & 0xff);
      pixel = static_cast<unsigned char>(tenths > 255 ? 8 + tenths / 256 : 1);
    }
    at += 11;
  }
  return true;
}

// Calls `visit` with the number (from 1) and the point width in tenths (0 for a pixel pen) of
// every pen among a map file's drawing tools; a changed point width is stored back. Only the
// header and the tool blocks are read, and only the blocks that change are written, each before
// the next is read: a walk stopped by a damaged chain keeps what it stored before.
void ForEachPen(TMapBlocks& map, const TPenVisit& visit) {
  // The header block names the first block of drawing tools at 0x138.
  const std::string header = map.Read(0, 0x200);
  if (!HasMapHeader(header)) return;
  std::set<std::int32_t> seen;
  int number = 0;
  for (std::int32_t block = LittleEndianAt<std::int32_t>(header, 0x138);
       block > 0 && static_cast<size_t>(block) + 8 <= map.Size() && seen.insert(block).second;) {
    const size_t start = static_cast<size_t>(block);
    std::string tools = map.Read(start, 8);
    if (tools.size() < 8 || LittleEndianAt<std::int16_t>(tools, 0) != 5) return;
    tools = map.Read(start, 8 + LittleEndianAt<std::uint16_t>(tools, 2));
    if (tools.size() < 8) return;
    const std::string was = tools;
    const bool known = VisitToolBlock(tools, number, visit);
    if (tools != was) map.Write(start, tools);
    if (!known) return;
    block = LittleEndianAt<std::int32_t>(tools, 4);
  }
}

// A MIF written by the driver names each pen "Pen (width,pattern,colour)" on a line of its own.
std::string MifWithExactWidths(const std::string& mif) {
  std::string out;
  size_t from = 0;
  while (from < mif.size()) {
    size_t end = mif.find('\n', from);
    end = end == std::string::npos ? mif.size() : end + 1;
    std::string line = mif.substr(from, end - from);
    const size_t pen = line.find_first_not_of(" \t");
    if (pen != std::string::npos && text::UpperCase(line.substr(pen, 5)) == "PEN (") {
      const size_t digits = pen + 5, stop = line.find(',', digits);
      double width = 0;
      if (stop != std::string::npos && text::TryStrToFloat(line.substr(digits, stop - digits), width) &&
          width > 10 + kCodeShift) {
        line.replace(digits, stop - digits, std::to_string(static_cast<int>(width) - kCodeShift));
      }
    }
    out += line;
    from = end;
  }
  return out;
}

}  // namespace

std::string PenStyleWidth(int64_t mapBasicWidth) {
  if (mapBasicWidth <= 10) return text::Format("%dpx", {static_cast<long long>(mapBasicWidth)});
  const int tenths = static_cast<int>(std::min<int64_t>(mapBasicWidth - 10, kMaxTenths - kCodeShift));
  // The driver keeps the whole tenths of what it is given.
  return text::FloatToFixed((tenths + kCodeShift + 0.5) / 10, 2) + "pt";
}

void StorePenWidths(const std::string& path) {
  if (text::UpperCase(std::filesystem::path(path).extension().string()) == ".MIF") {
    WriteFile(path, MifWithExactWidths(ReadFile(path)));
    return;
  }
  const std::filesystem::path mapPath = MapFileOf(path);
  if (mapPath.empty()) return;
  TMapBlocks map(mapPath.string(), true);
  ForEachPen(map, [](int, int& tenths) {
    if (tenths > kCodeShift) tenths -= kCodeShift;
  });
  map.Close();
}

TPenReading::TPenReading(const std::string& path) : path_(path) {
  const std::filesystem::path mapPath = MapFileOf(path);
  if (mapPath.empty()) return;
  {
    TMapBlocks map(mapPath.string(), false);
    ForEachPen(map, [this](int, int& tenths) { pointTenths_.push_back(tenths); });
  }
  const bool points = std::any_of(pointTenths_.begin(), pointTenths_.end(), [](int tenths) { return tenths > 0; });
  if (!points || pointTenths_.size() > static_cast<size_t>(kLastNumber - kFirstNumber + 1)) {
    pointTenths_.clear();
    return;
  }
  static std::atomic<int> copies{0};
  folder_ = "/vsimem/zemdesk_pens_" + std::to_string(++copies) + "/";
  for (const auto& file : TableFiles(path)) {
    const std::string bytes = ReadFile(file);
    auto* buffer = static_cast<GByte*>(CPLMalloc(std::max<size_t>(bytes.size(), 1)));
    std::memcpy(buffer, bytes.data(), bytes.size());
    VSILFILE* copy = VSIFileFromMemBuffer((folder_ + file.filename().string()).c_str(), buffer, bytes.size(), TRUE);
    if (!copy) throw TGisError("Cannot read table " + path);
    VSIFCloseL(copy);
  }
  // The copy's point pens carry their number instead of their width.
  TMapBlocks copy(folder_ + mapPath.filename().string(), true);
  ForEachPen(copy, [](int number, int& tenths) {
    if (tenths > 0 && number <= kLastNumber - kFirstNumber + 1) tenths = (kFirstNumber - 1 + number) * 10;
  });
  copy.Close();
  path_ = folder_ + std::filesystem::path(path).filename().string();
}

TPenReading::~TPenReading() {
  if (!folder_.empty()) VSIRmdirRecursive(folder_.c_str());
}

int64_t TPenReading::MapBasicWidth(double width, bool points) const {
  const auto whole = static_cast<int64_t>(std::lround(width));
  if (!points) return std::max<int64_t>(1, whole);
  const int64_t number = whole - kFirstNumber + 1;
  if (!pointTenths_.empty() && number >= 1 && number <= static_cast<int64_t>(pointTenths_.size()) &&
      pointTenths_[static_cast<size_t>(number - 1)] > 0) {
    return 10 + pointTenths_[static_cast<size_t>(number - 1)];
  }
  return 10 + std::max<int64_t>(1, std::llround(width * 10));
}

}  // namespace gis
