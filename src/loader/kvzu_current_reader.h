// Reader of extracts on the main characteristics of a land parcel in the register's current
// format (document element "extract_base_params_land").
#pragma once

#include <cstdint>
#include <string>

#include "loader/current_format.h"

namespace regfeed {

class TKVZU11_ContentHandler : public TCurrentContentHandler {
 public:
  TKVZU11_ContentHandler(bool is_prepare, TdmFib& store);

 protected:
  void GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;
  void GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;

 private:
  void xmlParcel(TStepType st, const std::string& strChars);
  bool xmlParcelDetail(const std::string& strChars);
  void xmlSubParcel(TStepType st, const std::string& strChars);
};

void PrepareKVZU11(const std::string& FileName, TdmFib& store, TPrepareData& Data);
std::uint8_t LoadKVZU11(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                        const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
