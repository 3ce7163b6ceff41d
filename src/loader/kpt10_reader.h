// Reader of cadastral plans of territory, schema versions 09 and 10 (document element "KPT").
#pragma once

#include <cstdint>
#include <string>

#include "loader/parcel_writing.h"

namespace regfeed {

// Keeps the state of one pass over a plan and splits the work by record: GetPrepareData serves the
// preparing pass, GetData hands each event of the load to one of the xml methods. PrepareKPT10 and
// LoadKPT10 each build their own object, so a pass begins with nothing read.
class TKPT10_ContentHandler : public TParcelContentHandler {
 public:
  TKPT10_ContentHandler(bool is_prepare, TdmFib& store);

 protected:
  void GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;
  void GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;

 private:
  void xmlCadastralBlock(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlParcel(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlBound(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlZone(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlOks(TStepType st, TAttributes oAttributes, const std::string& strChars);
  void xmlOmsPoint(TStepType st, TAttributes oAttributes, const std::string& strChars);
  // Coordinates in this format are attributes, so the attributes are passed on rather than text;
  // IsOks is true only for calls from xmlOks.
  void xmlEntitySpatial(TAttributes oAttributes, bool IsOks) { AttributeFormGeometry(oAttributes, IsOks); }
};

void PrepareKPT10(const std::string& FileName, TdmFib& store, TPrepareData& Data);
std::uint8_t LoadKPT10(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                       const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
