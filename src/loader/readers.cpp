/*
 * Finds a register file's kind in one constant table and hands the work to that entry's reader. A
 * caller takes the kind number from the file's head, then gives the same number to the prepare
 * pass and the load pass, the record filled by the first going into the second. No state is kept
 * here between calls, so that number alone ties both passes to one reader.
 */
#include "loader/readers.h"

#include "_common/register_file.h"
#include "loader/kpt10_reader.h"
#include "loader/kpt_current_reader.h"
#include "loader/kvzu07_reader.h"
#include "loader/kvzu_current_reader.h"

namespace regfeed {

namespace {

const TSourceDocument kPlanDocument = {"558217000000", "Кадастровый план территории"};
const TSourceDocument kExtractDocument = {"558214010000", "Кадастровая выписка о земельном участке"};

// In the order the signatures are looked for in a file's head. The signatures are ASCII, so a
// character cut at the end of the head cannot hide one.
const TRegisterKind kKinds[] = {
    {1, zemdesk::kPlanV09, PrepareKPT10, LoadKPT10, kPlanDocument},
    {2, zemdesk::kPlanV10, PrepareKPT10, LoadKPT10, kPlanDocument},
    {3, zemdesk::kExtractV06, PrepareKVZU07, LoadKVZU07, kExtractDocument},
    {4, zemdesk::kExtractV07, PrepareKVZU07, LoadKVZU07, kExtractDocument},
    {5, "extract_cadastral_plan_territory", PrepareKPT11, LoadKPT11, kPlanDocument},
    {6, "extract_base_params_land", PrepareKVZU11, LoadKVZU11, kExtractDocument},
};

}  // namespace

const TRegisterKind* RegisterKind(int kind) {
  for (const TRegisterKind& entry : kKinds) {
    if (entry.Kind == kind) return &entry;
  }
  return nullptr;
}

std::uint16_t XmlTypeOfHead(std::string_view head) {
  // A head shorter than the limit stays whole, and an empty one ends in 0.
  head = head.substr(0, kKindHead);
  for (const TRegisterKind& entry : kKinds) {
    // The first match wins: a head holding the signatures of kinds 2 and 5 gives 2.
    if (head.find(entry.Signature) != std::string_view::npos) return entry.Kind;
  }
  return 0;
}

std::uint16_t DetectXmlType(const std::string& FileName) { return XmlTypeOfHead(ReadHead(FileName, kKindHead)); }

void PrepareXmlFile(std::uint16_t kind, const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  const TRegisterKind* entry = RegisterKind(kind);
  // Data may still carry another file's record, so it is emptied, not left as it was.
  if (!entry) return ClearPrepareData(Data);
  entry->Prepare(FileName, store, Data);
}

std::uint8_t LoadXmlFile(std::uint16_t kind, const TPrepareData& Data, TdmFib& store,
                         const TInitProgress& InitProgress, const TUpdateProgress& UpdateProgress) {
  const TRegisterKind* entry = RegisterKind(kind);
  return entry ? entry->Load(Data, store, InitProgress, UpdateProgress) : 0;
}

}  // namespace regfeed
