// How the boundary plan writes its dates: the month by its genitive name ("5 марта"), always in
// Russian whatever the machine's language, as the register's documents print them.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/datetime.h"

namespace zemdesk::boundary_plan {

// The genitive name of month 1 to 12 ("января" ... "декабря").
std::string_view GenitiveMonth(int month);

// "\"5\" марта 2024": the day in double quotes, without a leading zero.
std::string QuotedDayDate(text::TDateTime date);

// "05 марта 2024 г.".
std::string LongDate(text::TDateTime date);

}  // namespace zemdesk::boundary_plan
