// How the general documents print a person in a line of text.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::reports {

// The surname followed by the initials of the first name and the patronymic, each with a full
// stop, written only for the parts that are given: "Иванов И.П.", "Иванов П.", "Иванов".
std::string ShortPersonName(std::string_view surname, std::string_view name, std::string_view patronymic);

}  // namespace zemdesk::reports
