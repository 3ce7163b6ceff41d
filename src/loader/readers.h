// The reader of each kind of register file (DetectXmlType's kinds), behind one call per pass.
#pragma once

#include <cstdint>
#include <string>

#include "loader/xml_frame.h"

namespace regfeed {

// The prepare pass of the kind's reader; an empty record for a kind no reader takes. Errors of
// the pass reach the caller.
void PrepareXmlFile(std::uint16_t kind, const std::string& FileName, TdmFib& store, TPrepareData& Data);
// The load pass of the kind's reader: 2 after the whole file was read, 0 after a failure it has
// reported, or for a kind no reader takes (the file is then not read).
std::uint8_t LoadXmlFile(std::uint16_t kind, const TPrepareData& Data, TdmFib& store,
                         const TInitProgress& InitProgress, const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
