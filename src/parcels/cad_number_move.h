// The move of a parcel's descriptive data to a new cadastral number: its information rows take
// the new quarter and number and keep their ID, so everything hanging on the ID follows.
#pragma once

#include <string>

namespace zemdesk::parcels {

// Gives every Информация_о_участках row of the old key (compared exactly, letter case and blanks
// included) the new key, in the project database of `projectFolder`. Nothing moves when the new
// quarter or number is empty or when some row already carries the new key. One transaction:
// a failure leaves every row under the old key. Errors reach the caller.
void MoveCadNumber(const std::string& appPath, const std::string& projectFolder, const std::string& oldKv,
                   const std::string& oldNo, const std::string& newKv, const std::string& newNo);

}  // namespace zemdesk::parcels
