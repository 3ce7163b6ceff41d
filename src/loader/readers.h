// The kinds of register file regfeed reads, each with its signature, its reader's two passes and
// the source document a loaded file of the kind is recorded as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "loader/xml_frame.h"

namespace regfeed {

// The source document a loaded file is recorded as in the project.
struct TSourceDocument {
  const char* Code;
  const char* Name;
};

struct TRegisterKind {
  // As the list keeps it in XmlType and State: 1 plan 09, 2 plan 10, 3 extract 06, 4 extract 07,
  // 5 current plan, 6 current extract.
  std::uint16_t Kind;
  // What the head of a file of the kind holds: the namespace of the older formats, the document
  // element of the current ones.
  const char* Signature;
  void (*Prepare)(const std::string& FileName, TdmFib& store, TPrepareData& Data);
  std::uint8_t (*Load)(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                       const TUpdateProgress& UpdateProgress);
  TSourceDocument Document;
};

// The kind's entry; null for 0 and any other number no reader takes.
const TRegisterKind* RegisterKind(int kind);

// How much of a file's head tells its kind.
inline constexpr size_t kKindHead = 1024;

// The kind of a register file from its first kKindHead bytes, 0 when no kind's signature is
// there. Throws when it cannot be read.
std::uint16_t DetectXmlType(const std::string& FileName);
// The same from a head already read; what lies past its first kKindHead bytes does not count.
std::uint16_t XmlTypeOfHead(std::string_view head);

// The prepare pass of the kind's reader; an empty record for a kind no reader takes. Errors of
// the pass reach the caller.
void PrepareXmlFile(std::uint16_t kind, const std::string& FileName, TdmFib& store, TPrepareData& Data);
// The load pass of the kind's reader: 2 after the whole file was read, 0 after a failure it has
// reported, or for a kind no reader takes (the file is then not read).
std::uint8_t LoadXmlFile(std::uint16_t kind, const TPrepareData& Data, TdmFib& store,
                         const TInitProgress& InitProgress, const TUpdateProgress& UpdateProgress);

}  // namespace regfeed
