#include "reference/migration.h"

namespace zemdesk::reference {

TStepTransaction::TStepTransaction(db::TConnection& connection) : connection_(connection) {
  connection_.BeginTrans();
}

TStepTransaction::~TStepTransaction() {
  try {
    connection_.CommitTrans();
  } catch (...) {
    // A commit that fails leaves the step's rows out; the backup still holds them.
    try {
      connection_.RollbackTrans();
    } catch (...) {
    }
  }
}

}  // namespace zemdesk::reference
