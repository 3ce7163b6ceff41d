// What the user is told when the engine refuses to open a database file: in Russian, naming the
// file and what to do, in place of the engine's own English.
#pragma once

#include <string>
#include <vector>

namespace zemdesk::firebird {

// The engine's refusal as its status gives it.
struct TEngineRefusal {
  // Its error codes, the first the main one.
  std::vector<long> codes;
  // The system's error beneath it (errno), 0 when none.
  int systemError = 0;
  // The engine's own text.
  std::string text;
};

// The sentence for a refusal to open the database at `path`.
std::string AttachRefusal(const std::string& path, const TEngineRefusal& refusal);

}  // namespace zemdesk::firebird
