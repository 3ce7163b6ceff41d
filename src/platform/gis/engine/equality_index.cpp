#include "engine/equality_index.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/table.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

namespace {

// Equal keys for exactly the values "=" finds equal: texts letter by letter without case (as
// CompareText), whole numbers by value; none for other kinds.
std::optional<std::string> KeyOf(const TValue& v) {
  if (v.Kind() == TValueKind::String) {
    std::u32string chars = text::DecodeUtf8(v.RawString());
    for (char32_t& c : chars) c = text::ToUpperChar(c);
    return "s" + text::EncodeUtf8(chars);
  }
  if (v.Kind() == TValueKind::Integer) {
    const int64_t n = v.AsInteger();
    std::string key(1 + sizeof n, 'i');
    std::memcpy(key.data() + 1, &n, sizeof n);
    return key;
  }
  return std::nullopt;
}

}  // namespace

bool TEqualityIndex::Serves(const TColumn& column) {
  return column.type == TColumnType::Char || column.type == TColumnType::Integer || column.type == TColumnType::SmallInt;
}

TEqualityIndex::TEqualityIndex(const TTable& table, size_t column)
    : kind_(table.Columns()[column].type == TColumnType::Char ? TValueKind::String : TValueKind::Integer) {
  for (size_t r = 0, n = table.RowCount(); r < n; ++r) {
    if (std::optional<std::string> key = KeyOf(table.Get(r, column))) {
      rows_[*std::move(key)].push_back(r);
    } else {
      others_.push_back(r);
    }
  }
}

std::optional<std::vector<size_t>> TEqualityIndex::Candidates(const TValue& value) const {
  // A number equals a text when their texts match, and so on: only a value of the column's own
  // kind is looked up.
  if (value.Kind() != kind_) return std::nullopt;
  const std::optional<std::string> key = KeyOf(value);
  const auto found = rows_.find(*key);
  if (found == rows_.end()) return others_;
  std::vector<size_t> rows;
  rows.reserve(found->second.size() + others_.size());
  std::merge(found->second.begin(), found->second.end(), others_.begin(), others_.end(), std::back_inserter(rows));
  return rows;
}

}  // namespace gis
