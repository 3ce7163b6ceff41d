// The order in which the update visits the tables of a database: tables that others reference
// before the tables that reference them, the technical-plan module's main tables first.
#pragma once

#include <string>
#include <vector>

#include "platform/db/schema.h"

namespace zemdesk::reference {

// Rows of the foreign-key list naming the table as the referenced one, minus rows naming it as
// the referencing one (names compared exactly).
int ReferenceScore(const std::vector<db::TForeignKey>& keys, const std::string& table);

// The sort comparer: the score of the second table minus that of the first, so that the higher
// score comes first.
int CompareTablesByReferences(const std::vector<db::TForeignKey>& keys, const std::string& first,
                              const std::string& second);

// The final order: the fixed leading names the list holds, then the rest by score.
std::vector<std::string> OrderTables(std::vector<std::string> tables, const std::vector<db::TForeignKey>& keys);

}  // namespace zemdesk::reference
