// The text header of a MapInfo table (.TAB) or interchange file (.MIF): the column types as
// declared and, in a MIF, the CoordSys clause as written. The GDAL driver reads Logical columns
// as texts, SmallInt as Integer and drops the Bounds of a NonEarth system; the header keeps them.
// The driver does not report the bounds of a native table's system either: they are read from
// the header of its map file (.MAP), with helpers that every reader of map files shares.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/table.h"

namespace gis {

struct TDeclaredHeader {
  std::vector<TColumn> columns;
  std::string coordSys;  // MIF only; empty when the header has none
  std::vector<std::pair<std::string, std::string>> metadata;  // TAB only: keys and values
};

// Reads the header of `path`; an unreadable or unexpected header gives an empty result.
TDeclaredHeader ReadDeclaredHeader(const std::string& path);

// The files of a table: the plain files beside `path` with its name and a table file's extension.
std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& path);
// The map file (.MAP in any letter case) of a native table; empty when there is none.
std::filesystem::path MapFileOf(const std::filesystem::path& tabPath);

// A number stored little-endian at `offset` of a map file's bytes.
template <typename T>
T LittleEndianAt(const std::string& bytes, size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Whether `bytes` begin with a map file's header block (its mark stands at 0x100).
inline bool HasMapHeader(const std::string& bytes) {
  return bytes.size() >= 0x200 && LittleEndianAt<std::int32_t>(bytes, 0x100) == 42424242;
}

// The bounds of the coordinate system of a native table as its map file (.MAP beside the .TAB)
// keeps them: the driver reports the system without them, and a table written again within
// other bounds loses the precision of its coordinates. Empty when there is no map file.
TBounds ReadMapFileBounds(const std::string& tabPath);

// A .TAB file's text with the table's metadata as its "begin_metadata" section, in place of the
// section there was.
std::string WithMetadataSection(const std::string& header, const std::vector<std::pair<std::string, std::string>>& entries);
// Writes the table's metadata into the "begin_metadata" section of its .TAB file, as the GIS keeps
// metadata with the table at once.
void WriteMetadataSection(const std::string& tabPath, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace gis
