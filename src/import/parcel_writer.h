// The parcel writer of the import: every parcel of the tree's parcel group into the parcel
// table, one row per GIS object of each contour, its parts into the part table and, on the way,
// the vertices of both into the point table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/layer_writer.h"

namespace zemdesk::import {

// The parcels of the tree's "Участки" group, reported under its quarter. T: the parcel table, T2: the part table, PointTable:
// the point table or empty, PointNumbering as ImportGeometry takes it. With parcels selected in
// the tree the user is asked whether to import only those.
void ImportParcels(const TImportContext& ctx, const TImportTree& tree, std::string_view T, std::string_view T2,
                   std::string_view PointTable, int PointNumbering, bool Delete, bool SwapXY);

// The "Местоположение" of a parcel from its location element: the address line with the
// reference mark; none when the location has no address element.
std::optional<TPlaceLine> ImportParcelPlace(const xml::TXmlNode& location, int code, const TDbConnection& conSpr);

}  // namespace zemdesk::import
