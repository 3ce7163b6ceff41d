/*
 * Asks the GIS for all columns in one EvalAll call and later finds a value by its column's
 * position, so the lists of names and values must keep the same order.
 */
#include "_common/gis_row.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zemdesk {

TGisRow::TGisRow(TMapInfo& MI, std::string_view table, std::vector<std::string> columns)
    : columns_(std::move(columns)) {
  std::vector<std::string> expressions;
  expressions.reserve(columns_.size());
  // Reads columns_, since the parameter has already been moved from.
  for (const std::string& column : columns_) expressions.push_back(std::string(table) + "." + column);
  values_ = MI.EvalAll(expressions);
}

const TEvalResult& TGisRow::operator[](std::string_view column) const {
  // The name must match exactly, letter case included.
  const auto found = std::find(columns_.begin(), columns_.end(), column);
  if (found == columns_.end()) throw std::logic_error("Столбец не прочитан: " + std::string(column));
  return values_[static_cast<size_t>(found - columns_.begin())];
}

}  // namespace zemdesk
