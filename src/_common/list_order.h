// The user's order of an editor's list (customers, approving bodies, documents, passages):
// the column Nn, numbered from 1 by the editors; moving a row exchanges the numbers of two
// neighbouring rows, deleting one leaves a gap.
#pragma once

namespace zemdesk {

namespace db {
class TDataSet;
}  // namespace db


// Exchanges the stored Nn of the rows at the two record numbers (each posted at once) and goes
// back to the row first named. False, changing nothing, when either number is outside the list:
// the first row does not move up nor the last one down, whatever numbers they hold.
bool ExchangeListOrder(db::TDataSet& list, int recNo, int other);

}  // namespace zemdesk
