// The exact point widths are stored into a map file in place: only the tool blocks whose pens
// change are written, pens are found along the whole chain of tool blocks, and a damaged header
// or chain stops the walk without harm to the bytes it does not reach.
#include "engine/pen_widths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

template <typename T>
void PutAt(std::string& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

// A pen tool: its kind, uses, pixel byte, pattern, point width's low byte, colour. A point width
// in tenths (above 0) sets the pixel byte as the driver does; 0 makes a 3-pixel pen.
std::string Pen(int tenths) {
  std::string pen(11, '\0');
  pen[0] = 1;
  pen[5] = static_cast<char>(tenths == 0 ? 3 : tenths > 255 ? 8 + tenths / 256 : 1);
  pen[6] = 2;
  pen[7] = static_cast<char>(tenths & 0xff);
  return pen;
}
std::string Brush() { return std::string(1, '\2') + std::string(12, '\x77'); }
std::string Font() { return std::string(1, '\3') + std::string(36, '\x66'); }

struct TBlock {
  size_t offset;
  std::int32_t next;
  std::string tools;
  std::int16_t kind = 5;
  int length = -1;  // the length the block claims; -1 for that of its tools
};

// A map file of `size` bytes: the header block naming the first tool block, then the blocks.
std::string MapFile(size_t size, std::int32_t first, const std::vector<TBlock>& blocks) {
  std::string bytes(size, '\0');
  if (size >= 0x13c) {
    PutAt<std::int32_t>(bytes, 0x100, 42424242);
    PutAt<std::int32_t>(bytes, 0x138, first);
  }
  for (const TBlock& b : blocks) {
    std::string block(8, '\0');
    PutAt<std::int16_t>(block, 0, b.kind);
    PutAt<std::uint16_t>(block, 2, static_cast<std::uint16_t>(b.length < 0 ? b.tools.size() : b.length));
    PutAt<std::int32_t>(block, 4, b.next);
    block += b.tools;
    bytes.replace(b.offset, std::min(block.size(), size - b.offset), block.substr(0, size - b.offset));
  }
  return bytes;
}

struct TCase {
  const char* what;
  // The map file with its pens as the driver writes them (`stored` false), and as it must be
  // afterwards (`stored` true).
  std::function<std::string(bool stored)> file;
};

// A point width as written (raised by 10 points) and as stored.
int Width(int tenths, bool stored) { return stored ? tenths : tenths + 100; }

const TCase kCases[] = {
    {"chained blocks, the later one earlier in the file, pens among other tools",
     [](bool s) {
       return MapFile(0x800, 0x400,
                      {{0x400, 0x200, Pen(Width(50, s)) + Brush() + Pen(0) + Font() + Pen(Width(1, s))},
                       {0x200, 0x600, Brush() + Pen(Width(200, s)) + Pen(Width(300, s))},
                       {0x600, 0, Pen(Width(1937, s))}});
     }},
    {"no pen to change: pixel pens and point pens of up to 10 points",
     [](bool) { return MapFile(0x400, 0x200, {{0x200, 0, Pen(0) + Brush() + Pen(0) + Pen(100)}}); }},
    {"a chain looping back stores each pen once",
     [](bool s) { return MapFile(0x600, 0x200, {{0x200, 0x400, Pen(Width(50, s))}, {0x400, 0x200, Pen(Width(60, s))}}); }},
    {"a chain pointing past the end keeps the pens before",
     [](bool s) { return MapFile(0x400, 0x200, {{0x200, 0x10000, Pen(Width(50, s))}}); }},
    {"a block that holds no tools ends the walk",
     [](bool s) {
       return MapFile(0x600, 0x200, {{0x200, 0x400, Pen(Width(50, s))}, {0x400, 0x200, Pen(Width(50, false)), 4}});
     }},
    {"a tool of unknown kind ends the walk within its block",
     [](bool s) {
       return MapFile(0x600, 0x200,
                      {{0x200, 0x400, Pen(Width(50, s)) + std::string(1, '\x09') + Pen(Width(50, false))},
                       {0x400, 0, Pen(Width(50, false))}});
     }},
    {"a pen cut short by its block's length is left",
     [](bool s) { return MapFile(0x400, 0x200, {{0x200, 0, Pen(Width(50, s)) + Pen(Width(50, false)), 5, 11 + 6}}); }},
    {"a block running past the end of the file keeps the pens within it",
     [](bool s) { return MapFile(0x200 + 8 + 22 + 5, 0x200, {{0x200, 0, Pen(Width(50, s)) + Pen(Width(70, s)) + Pen(Width(90, false))}}); }},
    {"a header cut short", [](bool) { return MapFile(0x1ff, 0x140, {{0x140, 0, Pen(Width(50, false))}}); }},
    {"no header mark", [](bool) { return MapFile(0x400, 0x200, {{0x200, 0, Pen(Width(50, false))}}).replace(0x100, 1, "\0", 1); }},
};

TEST(PenWidthsTest, StoredInPlaceAlongTheToolBlocks) {
  const zdtest::TTempFolder folder;
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string written = c.file(false), stored = c.file(true);
    zdtest::WriteAll(folder / "t.TAB", "!table\n");
    zdtest::WriteAll(folder / "t.MAP", written);
    std::filesystem::last_write_time(folder / "t.MAP", old);
    gis::StorePenWidths(folder / "t.TAB");
    EXPECT_EQ(zdtest::ReadAll(folder / "t.MAP"), stored);
    if (written == stored) {
      EXPECT_EQ(std::filesystem::last_write_time(folder / "t.MAP"), old) << "a map file without a change is not written";
    }
  }
}

TEST(PenWidthsTest, TableWithoutMapFileIsLeft) {
  const zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "t.TAB", "!table\n");
  EXPECT_NO_THROW(gis::StorePenWidths(folder / "t.TAB"));
  EXPECT_EQ(zdtest::ReadAll(folder / "t.TAB"), "!table\n");
}

}  // namespace
