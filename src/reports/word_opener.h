// Shows a generated document to the user under its name in the project folder.
#pragma once

#include <cstdint>
#include <string_view>

namespace zemdesk {

// Copies the source over the target and opens the target with the document opener; true when the
// target was written. A missing source does nothing; a target that cannot be replaced (open in
// another program, say) is reported in the "Ошибка" box over the owner window and nothing is
// opened. Throws when the opener cannot be started.
bool OpenInWord(uintptr_t owner, std::string_view source, std::string_view target);

}  // namespace zemdesk
