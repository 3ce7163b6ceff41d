#include "platform/text/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace zemdesk::text {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 (proleptic Gregorian) to the given date.
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;  // days since 1970-01-01
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (m <= 2);
}

const long kEpochOffset = DaysFromCivil(1899, 12, 30);

const char* const kMonthNames[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                   "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

std::string Two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffset);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r)) throw std::invalid_argument("Invalid argument to date encode");
  return r;
}

TDateTime EncodeDateTime(const TDateParts& p) {
  const double time = (p.hour * 3600000.0 + p.minute * 60000.0 + p.second * 1000.0 + p.millisecond) / 86400000.0;
  return EncodeDate(p.year, p.month, p.day) + time;
}

TDateParts DecodeDateTime(TDateTime value) {
  TDateParts p;
  long days = static_cast<long>(std::floor(value));
  long ms = std::lround((value - static_cast<double>(days)) * 86400000.0);
  if (ms >= 86400000) {
    ++days;
    ms -= 86400000;
  }
  CivilFromDays(days + kEpochOffset, p.year, p.month, p.day);
  p.hour = static_cast<int>(ms / 3600000);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.millisecond = static_cast<int>(ms % 1000);
  return p;
}

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  TDateParts p{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
               local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms % 1000)};
  return EncodeDateTime(p);
}

std::string FormatDateTime(std::string_view f, TDateTime value) {
  const TDateParts p = DecodeDateTime(value);
  std::string out;
  bool afterHour = false;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == c) ++n;
    return n;
  };
  while (i < f.size()) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(f[i])));
    if (c == '\'' || c == '"') {
      const size_t end = f.find(f[i], i + 1);
      const size_t stop = end == std::string_view::npos ? f.size() : end;
      out.append(f.substr(i + 1, stop - i - 1));
      i = stop + (end == std::string_view::npos ? 0 : 1);
      continue;
    }
    size_t n = run(c);
    switch (c) {
      case 'y':
        out += n <= 2 ? Two(p.year % 100) : std::to_string(p.year);
        break;
      case 'm':
        if (afterHour) {
          out += n == 1 ? std::to_string(p.minute) : Two(p.minute);
          afterHour = false;
        } else if (n >= 4) {
          out += kMonthNames[p.month - 1];
        } else {
          out += n == 1 ? std::to_string(p.month) : Two(p.month);
        }
        break;
      case 'd':
        out += n == 1 ? std::to_string(p.day) : Two(p.day);
        break;
      case 'h':
        out += n == 1 ? std::to_string(p.hour) : Two(p.hour);
        afterHour = true;
        break;
      case 'n':
        out += n == 1 ? std::to_string(p.minute) : Two(p.minute);
        break;
      case 's':
        out += n == 1 ? std::to_string(p.second) : Two(p.second);
        break;
      case 'z': {
        std::string ms = std::to_string(p.millisecond);
        out += n >= 3 ? std::string(3 - ms.size(), '0') + ms : ms;
        break;
      }
      case '/':
        out += '.';
        n = 1;
        break;
      default:
        out += f[i];
        n = 1;
        break;
    }
    i += n;
  }
  return out;
}

}  // namespace zemdesk::text
