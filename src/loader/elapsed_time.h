// The loader's elapsed-time clock: one start time for the whole process, restarted by each pass.
#pragma once

#include <string>

namespace regfeed {

void StartTimer();
// The time since StartTimer in the process's number format, e.g. "12.50с", "1.02мин", "2.00ч".
std::string ElapsedTimeText();
// The same text for a number of seconds with the given decimal separator.
std::string ElapsedTimeText(double seconds, char decimalSeparator);

}  // namespace regfeed
