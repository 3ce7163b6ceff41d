/*
 * Measures time on a steady clock, which changes of the system time do not move, and words it in
 * the largest fitting unit.
 */
#include "loader/elapsed_time.h"

#include <chrono>
#include <clocale>
#include <cstdio>

namespace regfeed {

namespace {

using TClock = std::chrono::steady_clock;

// The start is set on first use, so an elapsed time asked before any StartTimer counts from that
// first request.
TClock::time_point& StartTime() {
  static TClock::time_point start = TClock::now();
  return start;
}

}  // namespace

void StartTimer() { StartTime() = TClock::now(); }

std::string ElapsedTimeText() {
  const std::chrono::duration<double> elapsed = TClock::now() - StartTime();
  const std::lconv* numbers = std::localeconv();
  const char separator = numbers && numbers->decimal_point && *numbers->decimal_point ? *numbers->decimal_point : '.';
  return ElapsedTimeText(elapsed.count(), separator);
}

std::string ElapsedTimeText(double seconds, char decimalSeparator) {
  // Seconds are the Cyrillic "с" of the log's Russian, like "мин" and "ч".
  const char* unit = "с";
  // Both limits are strict: 60 stays "60.00с", while 7200 becomes 120 minutes and then "2.00ч".
  if (seconds > 60) {
    seconds /= 60;
    unit = "мин";
    if (seconds > 60) {
      seconds /= 60;
      unit = "ч";
    }
  }
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", seconds);
  std::string text(number);
  for (char& c : text) {
    if (c == '.' || c == ',') c = decimalSeparator;
  }
  return text + unit;
}

}  // namespace regfeed
