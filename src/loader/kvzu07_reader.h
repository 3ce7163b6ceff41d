// Reader of parcel extracts, schema versions 06 and 07 (document element "KVZU").
#pragma once

#include <cstdint>
#include <string>

#include "loader/parcel_writing.h"

namespace regfeed {

// Each entry point builds a handler of its own for a single pass, with is_prepare true to prepare
// and false to load, so no parcel state passes from one run to the next.
class TKVZU07_ContentHandler : public TParcelContentHandler {
 public:
  TKVZU07_ContentHandler(bool is_prepare, TdmFib& store);

 protected:
  void GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;
  void GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;

 private:
  void xmlParcel(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlParcelDetail(const std::string& strChars);
  void xmlSubParcel(TStepType st, TAttributes oAttributes, const std::string& strChars);
  // Called from start elements only, as the geometry of this format is read from attributes and
  // not from text.
  void xmlEntitySpatial(TAttributes oAttributes) { AttributeFormGeometry(oAttributes, false); }
};

void PrepareKVZU07(const std::string& FileName, TdmFib& store, TPrepareData& Data);
std::uint8_t LoadKVZU07(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                        const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
