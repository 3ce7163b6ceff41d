// The values of an opened register file checked before anything of it is imported: a coordinate,
// a point number or an area that no layer can hold refuses the whole file, as regfeed refuses it.
#pragma once

#include <string>

#include "_common/register_ordinate.h"
#include "import/import_tree.h"

namespace zemdesk::import {

// What the tables an import writes keep beside the file, as the options dialog chose them.
struct TKeptBeside {
  // The coordinates those tables hold already (none when their rows go first).
  TOrdinateReach held;
  // The points layer numbers the vertices by their geopoint numbers.
  bool geopointNumbers = false;
};

// "Объект <caption>: <why>" for the first value of the tree's objects that no layer can hold: a
// coordinate, alone or beside the coordinates before it and those `beside` holds, the number of a
// parcel's or part's vertex beyond the points layer's whole numbers (an older file's geopoint
// number only where the points layer takes it), an area beyond the layers' area column (each
// object with everything its element holds, parts included; then the quarters' own geometry);
// empty when every value is sound.
std::string BadOrdinateOf(const TImportTree& tree, int DocumentCode, const TKeptBeside& beside = {});

}  // namespace zemdesk::import
