// The state that the two passes of the database update share: the three connections, the tables
// in their visiting order and what the first pass leaves for the second.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "reference/update_spr_context.h"
#include "reference/migration_progress.h"

namespace zemdesk::reference {

struct TMigrationTable {
  std::string name;     // as the new database spells it
  std::string oldName;  // as the old database spells it; empty when the old database lacks it
  bool InOld() const { return !oldName.empty(); }
};

struct TMigration {
  const TUpdateSprContext& context;
  TMigrationProgress& progress;
  std::shared_ptr<db::TConnection> newDb;       // the release copy at the installed path
  std::shared_ptr<db::TConnection> oldDb;       // the backup copy
  std::shared_ptr<db::TConnection> templateDb;  // held open for the length of the update
  std::vector<TMigrationTable> tables;
  bool isReferenceBook = false;
  // Tables that a foreign key of the release copy refers to: their rows keep their old counter
  // values like those of the fixed counter tables, or the rows pointing at them would lose them.
  std::set<std::string> referencedTables;
  // The ID of the last `OKS` row the first pass inserted; the technical-plan module's tables that
  // lost their link to it in older layouts are tied to this one.
  int64_t lastOksKey = 1;
};

// Commits what one step wrote whether it ends normally or with an error: a failed step keeps
// the rows it has written so far, and the whole old file stays in the backup archive.
class TStepTransaction {
 public:
  explicit TStepTransaction(db::TConnection& connection);
  ~TStepTransaction();
  TStepTransaction(const TStepTransaction&) = delete;
  TStepTransaction& operator=(const TStepTransaction&) = delete;

 private:
  db::TConnection& connection_;
};

}  // namespace zemdesk::reference
