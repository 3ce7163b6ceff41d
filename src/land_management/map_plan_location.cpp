/*
 * Throws on each call, whatever the arguments, so no caller gets a true or false result and `id`
 * keeps the value it came with.
 */
#include "land_management/map_plan_location.h"

#include <stdexcept>

namespace zemdesk::land_management {

bool EditMapPlanLocation(QWidget*, const std::string&, const std::shared_ptr<db::TConnection>&,
                         const std::shared_ptr<db::TConnection>&, TAddressVersion, std::string&, int32_t) {
  throw std::runtime_error("Редактор \"Адрес или местоположение\" недоступен: адрес не может быть добавлен или изменен.");
}

}  // namespace zemdesk::land_management
