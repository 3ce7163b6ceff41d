// Reader of cadastral plans of territory in the register's current format (document element
// "extract_cadastral_plan_territory").
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "loader/current_format.h"

namespace regfeed {

class TKPT11_ContentHandler : public TCurrentContentHandler {
 public:
  TKPT11_ContentHandler(bool is_prepare, TdmFib& store);

 protected:
  void GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;
  void GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) override;

 private:
  void xmlCadastralBlock(TStepType st, const std::string& strChars);
  void xmlParcel(TStepType st, const std::string& strChars);
  void xmlBound(TStepType st, const std::string& strChars);
  void xmlZone(TStepType st, const std::string& strChars);
  void xmlOks(TStepType st, const std::string& strChars);
  // A building's detail at `child` as `detail`, the path below the level that gives it: the
  // register's files keep a building's purpose, address and cost under its object element, as its
  // number, files of the older layout beside it. False for a detail whose kind the record gave
  // first at the other level: each is read where the record first gives it, as the import does.
  bool BuildingDetail(const std::string& child, std::string& detail);

  // Of the building read now, by kind of detail: whether it came from under the object element.
  std::map<std::string, bool> buildingLevels_;
};

void PrepareKPT11(const std::string& FileName, TdmFib& store, TPrepareData& Data);
std::uint8_t LoadKPT11(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                       const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
