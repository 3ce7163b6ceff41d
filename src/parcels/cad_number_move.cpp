/*
 * Gives a parcel a new quarter and number in the project database, for callers of the exported
 * function. The export converts its arguments from ANSI and calls MoveCadNumber. That function
 * stops if the new key is empty or taken, collects the IDs of the rows under the old key, and then
 * updates them by ID in one transaction.
 */
#include "_common/project_lookups.h"
#include "parcels/cad_number_move.h"

#include <memory>
#include <vector>

#include "_common/export_guard.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::parcels {

namespace {

// The database does this comparison, so letter case is ignored and the parcel's own row counts
// too. Changing number "12а" to "12А" finds the old row, reports the key as taken and moves
// nothing.
bool KeyTaken(const std::shared_ptr<db::TConnection>& con, const std::string& kv, const std::string& no) {
  db::TQuery q(con);
  q.SetSQL(kParcelInfoSql);
  q.SetParam("Квартал", db::TValue(kv));
  q.SetParam("Номер_участка", db::TValue(no));
  q.Open();
  return !q.IsEmpty();
}

// The database compares the key without regard to letter case; the move wants the exact key.
std::vector<int64_t> RowsOfKey(const std::shared_ptr<db::TConnection>& con, const std::string& kv,
                               const std::string& no) {
  // Reads the whole table without a Where, since the exact comparison is made on the strings
  // below.
  db::TQuery q(con);
  q.SetSQL("Select ID, Квартал, Номер_участка From Информация_о_участках");
  q.Open();
  std::vector<int64_t> ids;
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName("Квартал").AsString() == kv && q.FieldByName("Номер_участка").AsString() == no)
      ids.push_back(q.FieldByName("ID").AsInteger());
  }
  return ids;
}

}  // namespace

void MoveCadNumber(const std::string& appPath, const std::string& projectFolder, const std::string& oldKv,
                   const std::string& oldNo, const std::string& newKv, const std::string& newNo) {
  GetConProvider(appPath, 1);
  auto con = std::make_shared<db::TConnection>(ConnectionString(projectFolder, "Проект.mdb"));
  // An empty part would leave the existence test without its parameter: no such key is moved to.
  if (newKv.empty() || newNo.empty()) return;
  if (KeyTaken(con, newKv, newNo)) return;
  // The IDs are gathered before any row changes, so the updates do not depend on the key they are
  // replacing. When no row matches, the loop is skipped and an empty transaction is committed.
  const std::vector<int64_t> ids = RowsOfKey(con, oldKv, oldNo);
  con->BeginTrans();
  try {
    db::TQuery update(con);
    update.SetSQL("Update Информация_о_участках Set Квартал=:Квартал, Номер_участка=:Номер_участка Where ID=:ID");
    for (const int64_t id : ids) {
      update.SetParam("Квартал", db::TValue(newKv));
      update.SetParam("Номер_участка", db::TValue(newNo));
      update.SetParam("ID", db::TValue(id));
      update.ExecSQL();
    }
    con->CommitTrans();
  } catch (...) {
    con->RollbackTrans();
    throw;
  }
}

}  // namespace zemdesk::parcels

ZD_EXPORT void UpdateDBCadNumber(const char* appPath, const char* prjPath, const char* oldKv, const char* oldNo,
                                 const char* newKv, const char* newNo) {
  using zemdesk::text::FromAnsiArg;
  // The arguments are converted inside the guarded lambda, so a failure there is handled like a
  // failure of the move itself.
  zemdesk::GuardExport([&] {
    zemdesk::parcels::MoveCadNumber(FromAnsiArg(appPath), FromAnsiArg(prjPath), FromAnsiArg(oldKv),
                                    FromAnsiArg(oldNo), FromAnsiArg(newKv), FromAnsiArg(newNo));
  });
}
