// The text header of a MapInfo table (.TAB) or interchange file (.MIF): the column types as
// declared and, in a MIF, the CoordSys clause as written. The GDAL driver reads Logical columns
// as texts, SmallInt as Integer and drops the Bounds of a NonEarth system; the header keeps them.
#pragma once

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

// Writes the table's metadata into the "begin_metadata" section of its .TAB file (replacing
// the section there was), as the GIS keeps metadata with the table at once.
void WriteMetadataSection(const std::string& tabPath, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace gis
