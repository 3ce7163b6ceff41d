/*
 * Loads and saves a record by ID: OpenRecord decides between insert and update, and PrepareSave
 * and Store follow that decision.
 */
#include "parcels/record_form.h"

#include "_common/next_nn.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

void TRecordForm::OpenRecord(db::TQuery& q, const std::string& sql) {
  q.SetSQL(sql);
  q.SetParam("ID", IdValue(ID_));
  q.Open();
  // An empty ID is bound as NULL, which equals no row, so the record counts as new. So does an ID
  // whose row no longer exists.
  IsInsert = q.IsEmpty();
}

void TRecordForm::PrepareSave(db::TQuery& q, const char* table, const std::vector<std::string>& columns) const {
  std::string names, values, sets;
  for (const std::string& c : columns) {
    // For columns A and B the loop gives "A, B", ":A, :B" and "A=:A, B=:B".
    const std::string sep = names.empty() ? "" : ", ";
    names += sep + c;
    values += sep + ":" + c;
    sets += sep + c + "=:" + c;
  }
  if (IsInsert) {
    q.SetSQL(std::string("Insert Into ") + table + "(" + names + ", Nn) Values(" + values + ", :Nn)");
    q.SetParam("Nn", db::TValue(NextNn(con, table)));
  } else {
    q.SetSQL(std::string("Update ") + table + " Set " + sets + " Where ID=:ID");
    q.SetParam("ID", IdValue(ID_));
  }
}

void TRecordForm::Store(db::TQuery& q) {
  q.ExecSQL();
  if (IsInsert) ID_ = std::to_string(con->LastInsertID());
}

}  // namespace zemdesk::parcels
