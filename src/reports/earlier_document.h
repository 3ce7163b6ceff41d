// What stands under a document's name when a run could not make the document: the user opens the
// file by that name, so an earlier run's document must not stay there as if it were this run's.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::reports {

// The document at `path` renamed beside it to "<name> (прежний).<ext>", or "(прежний 2)" and on
// when that name is taken (nothing is renamed over); the new path, empty when nothing stood at
// `path`. Throws with the system's message when it cannot be renamed, and for a folder there.
std::string SetEarlierDocumentAside(std::string_view path);

}  // namespace zemdesk::reports
