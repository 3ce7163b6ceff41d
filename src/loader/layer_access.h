// Whether this user may rebuild the register layers of a project folder.
#pragma once

#include <string>

namespace regfeed {

// Throws, naming the layers in the user's words and what to change, when a file of one of the eight
// register layers in `folder` may not be written by this user: another user wrote it keeping it to
// themselves (as a umask of 077 makes it), or it is read-only. The upload would otherwise load its
// files and fail only at the layers.
void RefuseUnwritableLayers(const std::string& folder);

}  // namespace regfeed
