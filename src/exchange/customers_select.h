// The map-plan customers' rows ("Заказчики_картаплан") as the exchange writers and the customer
// editor read them: one column list, so that a column added for one is there for all.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::exchange {

// "Select" with the customer's columns "From Заказчики_картаплан", then `rest` (an order or a
// condition). The representative's scan "ОЛ_Изображение" is read only `withScan`.
std::string CustomersSelect(bool withScan, std::string_view rest);

}  // namespace zemdesk::exchange
