#include "loader/readers.h"

#include "loader/kpt10_reader.h"
#include "loader/kpt_current_reader.h"
#include "loader/kvzu07_reader.h"
#include "loader/kvzu_current_reader.h"

namespace regfeed {

void PrepareXmlFile(std::uint16_t kind, const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  switch (kind) {
    case 1:
    case 2:
      return PrepareKPT10(FileName, store, Data);
    case 3:
    case 4:
      return PrepareKVZU07(FileName, store, Data);
    case 5:
      return PrepareKPT11(FileName, store, Data);
    case 6:
      return PrepareKVZU11(FileName, store, Data);
    default:
      ClearPrepareData(Data);
  }
}

std::uint8_t LoadXmlFile(std::uint16_t kind, const TPrepareData& Data, TdmFib& store,
                         const TInitProgress& InitProgress, const TUpdateProgress& UpdateProgress) {
  switch (kind) {
    case 1:
    case 2:
      return LoadKPT10(Data, store, InitProgress, UpdateProgress);
    case 3:
    case 4:
      return LoadKVZU07(Data, store, InitProgress, UpdateProgress);
    case 5:
      return LoadKPT11(Data, store, InitProgress, UpdateProgress);
    case 6:
      return LoadKVZU11(Data, store, InitProgress, UpdateProgress);
    default:
      return 0;
  }
}

}  // namespace regfeed
