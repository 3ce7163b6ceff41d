// Shows a generated document to the user under its name in the project folder.
#pragma once

#include <functional>
#include <string_view>

namespace zemdesk {

// Copies the source over the target and opens the target with the document opener; true when the
// target was written. A missing source does nothing (false). A target that cannot be replaced is
// left as it was and nothing is opened: throws std::runtime_error with the user's words (a folder
// that may not be written, a full disk, a target another program holds). An opener that cannot be
// started leaves the target written and says so in an "Ошибка" box. `whole`, when given, runs once the copy is complete and before it takes
// the name: what it throws leaves the target as it was and passes unchanged.
bool OpenInWord(std::string_view source, std::string_view target, const std::function<void()>& whole = {});

}  // namespace zemdesk
