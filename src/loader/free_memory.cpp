#include "loader/free_memory.h"

// The thread-caching allocator's call; absent (null) when the program is linked without it, as
// the tests and a sanitized build are.
extern "C" void MallocExtension_ReleaseFreeMemory() __attribute__((weak));

namespace regfeed {

void ReturnFreeMemory() {
  if (MallocExtension_ReleaseFreeMemory) MallocExtension_ReleaseFreeMemory();
}

}  // namespace regfeed
