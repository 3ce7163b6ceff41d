#include "reference/table_order.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zemdesk::reference {

namespace {

// The technical-plan module's own tables, whose counters the other tables of that module use.
constexpr std::array<std::string_view, 16> kLeadingTables = {
    "TP",       "Clients",        "OKS",          "OKSBlocks",     "OKSParcels", "OKSWalls",
    "OKSPositionInObject", "OKSOldNumbers", "OKSPrevNumbers", "OKSKeyParameters", "OKSLocations",
    "OKSSub",   "OKSSubPositionInObject", "Flats", "Plans", "Plans_AppliedFiles"};

}  // namespace

int ReferenceScore(const std::vector<db::TForeignKey>& keys, const std::string& table) {
  int score = 0;
  for (const db::TForeignKey& key : keys) {
    if (key.referencedTable == table) ++score;
    if (key.referencingTable == table) --score;
  }
  return score;
}

int CompareTablesByReferences(const std::vector<db::TForeignKey>& keys, const std::string& first,
                              const std::string& second) {
  return ReferenceScore(keys, second) - ReferenceScore(keys, first);
}

std::vector<std::string> OrderTables(std::vector<std::string> tables, const std::vector<db::TForeignKey>& keys) {
  std::stable_sort(tables.begin(), tables.end(), [&](const std::string& a, const std::string& b) {
    return CompareTablesByReferences(keys, a, b) < 0;
  });
  std::vector<std::string> order;
  order.reserve(tables.size());
  for (std::string_view leading : kLeadingTables) {
    auto it = std::find(tables.begin(), tables.end(), leading);
    if (it == tables.end()) continue;
    order.push_back(std::move(*it));
    tables.erase(it);
  }
  for (std::string& table : tables) order.push_back(std::move(table));
  return order;
}

}  // namespace zemdesk::reference
