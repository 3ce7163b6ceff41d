// The stored values a document prints, read through the checked readers the exchange files use.
// A value that is not what its column holds stops the builder with a fault that names the field
// and its row in the exchange files' words: the document is unfinished, as the exchange file
// refuses the same row, and the value is never printed as another date or number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "_common/stored_values.h"
#include "platform/text/datetime.h"

namespace zemdesk::reports {

// The day a date column holds; none when no date is given. `field` names the field and its row
// ("поле \"…\" окна \"…\" документа в строке 2 перечня документов").
std::optional<text::TDateTime> PrintedDay(const db::TField& column, std::string_view field);

// The date in `format`; "" when none is given.
std::string PrintedDate(const db::TField& column, std::string_view format, std::string_view field);

// A size (an area, a limit of one) the register takes with `wholeDigits` digits before the point;
// none when none is stored.
std::optional<double> PrintedSize(const TStoredNumber& size, std::string_view field, int wholeDigits);

}  // namespace zemdesk::reports
