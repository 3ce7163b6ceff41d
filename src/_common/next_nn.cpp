/*
 * Max(Nn) yields a row even for an empty table; gaps below the maximum are not reused.
 */
#include "_common/next_nn.h"

#include <string>

#include "platform/db/db.h"

namespace zemdesk {

int64_t NextNn(const std::shared_ptr<db::TConnection>& con, std::string_view table) {
  db::TQuery q(con);
  q.SetSQL("Select Max(Nn) From " + std::string(table));
  q.Open();
  return q.Field(0).AsInteger() + 1;
}

}  // namespace zemdesk
