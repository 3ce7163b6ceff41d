// Memory an upload's loads have let go, given back to the system before the layers are written.
#pragma once

namespace regfeed {

// Hands the pages the allocator keeps free back to the system, where the allocator can (the
// thread-caching one regfeed is linked with); does nothing under any other allocator.
void ReturnFreeMemory();

}  // namespace regfeed
