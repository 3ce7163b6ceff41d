// The coordinates of an opened register file checked before anything of it is imported: a
// coordinate no layer can hold refuses the whole file, as regfeed refuses it.
#pragma once

#include <string>

#include "import/import_tree.h"

namespace zemdesk::import {

// "Объект <caption>: <why>" for the first coordinate of the tree's objects that no layer can hold
// (each object with everything its element holds, parts included; then the quarter's own
// geometry); empty when every coordinate is sound.
std::string BadOrdinateOf(const TImportTree& tree, int DocumentCode);

}  // namespace zemdesk::import
