// The first pass of the database update: the user's rows of every table the old database shares
// with the release copy, carried over by the rules that fit the table.
#pragma once

#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/schema.h"
#include "reference/migration.h"

namespace zemdesk::reference {

// A column of the new table and, when the old table has it (letter case ignored), its kind there.
struct TColumnPair {
  std::string name;
  db::TColumnType newType = db::TColumnType::ctUnknown;
  std::string oldName;  // empty when the old table lacks the column
  db::TColumnType oldType = db::TColumnType::ctUnknown;
  bool InOld() const { return !oldName.empty(); }
};

std::vector<TColumnPair> PairColumns(const db::TConnection& newDb, const std::string& newTable,
                                     const db::TConnection& oldDb, const std::string& oldTable);

// The key text of the current row: the values of the shared columns that are neither counters nor
// long binary in the table being read, as text, joined without separator.
std::string RowKeyText(const db::TDataSet& table, const std::vector<TColumnPair>& columns, bool oldSide);

// Visits the tables in order; false when the user cancelled.
bool TransferTables(TMigration& migration);

}  // namespace zemdesk::reference
