/*
 * Deletes one Locations row by its bound ID, emptying the caller's string only after the statement
 * has returned.
 */
#include "parcels/location.h"

#include "platform/db/db.h"

namespace zemdesk {

void DeleteLocation(const std::shared_ptr<db::TConnection>& con, std::string& id) {
  db::TQuery q(con);
  q.SetSQL("Delete From Locations Where ID=:ID");
  q.SetParam("ID", db::TValue(id));
  q.ExecSQL();
  id.clear();
}

}  // namespace zemdesk
