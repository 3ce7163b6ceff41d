/*
 * Exchanges two rows' numbers through the dataset's single cursor, so both Nn values are read
 * before either row is edited: Nn 3 and 5 become 5 and 3.
 */
#include "_common/list_order.h"

#include "platform/db/db.h"

namespace zemdesk {

bool ExchangeListOrder(db::TDataSet& list, int recNo, int other) {
  const int count = list.RecordCount();
  if (recNo < 1 || recNo > count || other < 1 || other > count) return false;
  list.SetRecNo(recNo);
  const db::TValue key = list.FieldByName("ID").Value();
  const db::TValue nn = list.FieldByName("Nn").Value();
  list.SetRecNo(other);
  const db::TValue otherNn = list.FieldByName("Nn").Value();
  list.Edit();
  list.FieldByName("Nn").SetValue(nn);
  list.Post();
  // Found again by ID, which the exchange leaves unchanged.
  list.Locate("ID", key);
  list.Edit();
  list.FieldByName("Nn").SetValue(otherNn);
  list.Post();
  return true;
}

}  // namespace zemdesk
