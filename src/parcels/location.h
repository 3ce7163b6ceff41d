// The rows of Locations (addresses and location descriptions) and the address versions their
// editor is opened for.
#pragma once

#include <memory>
#include <string>

namespace zemdesk {

namespace db {
class TConnection;
}

// The address version a caller of the address editor passes: it decides the parts of an address
// the editor offers and stores. The ordinal values are stored by callers: keep the order.
enum class TAddressVersion {
  avAddressInp03,
  avAddressInpFull03,
  avAddressInpFullDoc03,
  avAddressInpFull05,
  avAddressInpFullExt05,
  avAddressInpFullExtDoc05,
  avAddressInpFullOKS05,
  avAddress09,
  avAddressInpFull09,
  avAddressInpFullDoc09,
  avAddressInpFullLocation09,
  avAddressInpFlat09,
  avAddress10,
  avAddressInpFullLocation10,
  avAddressInpFullDoc10,
  avAddress12,
  avAddressInpFullLocation12,
  avAddressInpFullDoc12,
  avAddressInpFlat12,
  avDeclaration,
  avUnknown,
};

// Deletes the Locations row of the ID and empties the ID (the caller then drops its link).
void DeleteLocation(const std::shared_ptr<db::TConnection>& con, std::string& id);

}  // namespace zemdesk
