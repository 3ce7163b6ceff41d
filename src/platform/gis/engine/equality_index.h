// The rows of a base table by the value of one column, so that "Where column = value" looks its
// rows up instead of reading the whole table (the documents select one point or link at a time).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/value.h"

namespace gis {

class TTable;
struct TColumn;

class TEqualityIndex {
 public:
  // Whether the index can serve a column of this type (texts and whole numbers).
  static bool Serves(const TColumn& column);

  TEqualityIndex(const TTable& table, size_t column);

  // Every row whose value may equal `value` as Where compares, ascending (the caller checks each
  // row); none when the index cannot tell for a value of this kind.
  std::optional<std::vector<size_t>> Candidates(const TValue& value) const;

 private:
  TValueKind kind_;  // the kind of value looked up: texts, or whole numbers
  std::unordered_map<std::string, std::vector<size_t>> rows_;
  std::vector<size_t> others_;  // rows whose value has no key: always candidates
};

}  // namespace gis
