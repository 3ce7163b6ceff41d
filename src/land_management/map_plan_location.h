// The locations of the land-management object are edited in the address editor of the parcel
// information ("Адрес или местоположение"). This is its runner as the map-plan calls it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/location.h"

class QWidget;

namespace zemdesk::land_management {

// Edits the Locations row of `id` (empty: a new one) in the address editor; true on OK, `id`
// then holds the row's ID, empty when the user deleted the address there. Until the address
// editor is part of the library this reports that it is missing (an error the handler shows).
bool EditMapPlanLocation(QWidget* owner, const std::string& appPath, const std::shared_ptr<db::TConnection>& conSpr,
                         const std::shared_ptr<db::TConnection>& con, TAddressVersion version, std::string& id,
                         int32_t winScale);

}  // namespace zemdesk::land_management
