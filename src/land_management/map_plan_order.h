// The user's order of the map-plan's lists (customers, approving bodies, documents, passages):
// the column Nn, numbered from 1 by the editors; moving a row exchanges the numbers of two
// neighbouring rows, deleting one leaves a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zemdesk::db {
class TConnection;
class TDataSet;
}  // namespace zemdesk::db

namespace zemdesk::land_management {

// The next order number of a map-plan list: the largest Nn + 1, 1 for an empty list. The table
// name is the system's own.
int64_t NextListNumber(const std::shared_ptr<db::TConnection>& con, const std::string& table);

// Exchanges the stored Nn of the rows at the two record numbers (each posted at once) and goes
// back to the row first named. False, changing nothing, when either number is outside the list:
// the first row does not move up nor the last one down, whatever numbers they hold.
bool ExchangeListOrder(db::TDataSet& list, int recNo, int other);

}  // namespace zemdesk::land_management
