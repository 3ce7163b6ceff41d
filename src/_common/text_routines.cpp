/*
 * Converts short values between the forms that the data, the documents, the GIS and web queries
 * use. The functions keep no state and return new values. Those that examine characters of any
 * script decode the UTF-8 first, while QuoteMI and UrlEncode work byte by byte: the bytes of a
 * multi-byte character are all 128 or above and so never look like a quote or a separator.
 */
#include "_common/text_routines.h"

#include <cmath>
#include <numbers>

#include "_common/stored_values.h"
#include "platform/db/query.h"
#include "platform/text/unicode.h"

namespace zemdesk {
namespace {

bool IsControlToReplace(char32_t c) { return c >= 1 && c <= 31 && c != 10 && c != 13; }

std::string ReplaceChars(std::string_view textIn, std::string_view replacement, bool nameChars) {
  std::string out;
  for (char32_t c : text::DecodeUtf8(textIn)) {
    if (IsControlToReplace(c) || (nameChars && (c == U'"' || c == U'/' || c == U'\\'))) {
      out.append(replacement);
    } else {
      text::AppendUtf8(out, c);
    }
  }
  // Trimming comes after the replacing, so blanks that the replacement itself put at either end go
  // too.
  return text::Trim(out);
}

// Reads a whole run of digits, the four of a year as well as two. One character that is not a
// digit gives -1, which ParseDateText takes as "no date".
int TwoDigits(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::string RepeatStr(std::string_view start, std::string_view piece, int32_t count, bool append) {
  std::string out(start);
  for (int32_t i = 0; i < count; ++i) {
    if (append) {
      out.append(piece);
    } else {
      // Pieces put in front end up before the start: "x" with "ab" twice gives "ababx". A count of
      // 0 or less returns the start unchanged.
      out.insert(0, piece);
    }
  }
  return out;
}

std::string TextOrUnderscores(std::string_view text, uint8_t count) {
  return text.empty() ? std::string(count, '_') : std::string(text);
}

std::string ReplaceControlChars(std::string_view text, std::string_view replacement) {
  return ReplaceChars(text, replacement, false);
}

std::string ReplaceNameChars(std::string_view text, std::string_view replacement) {
  return ReplaceChars(text, replacement, true);
}

std::string NormalizeText(std::string_view textIn) {
  const std::u32string chars = text::DecodeUtf8(text::Trim(textIn));
  std::string out;
  for (size_t i = 0; i < chars.size(); ++i) {
    // The comparison is with the previous source character, not the last one written, so of a run
    // only its first character stays: "a", tab, blank, "b" becomes "a", tab, "b".
    if (i > 0 && chars[i] <= 32 && chars[i - 1] <= 32) continue;
    text::AppendUtf8(out, chars[i] == 0x2013 ? U'-' : chars[i]);
  }
  return out;
}

text::TDateTime ParseDateText(std::string_view s) {
  const std::u32string chars = text::DecodeUtf8(s);
  // Only the first ten characters count, so a time after the date is ignored: "05.03.2020 10:15"
  // is read as 5 March 2020.
  if (chars.size() < 10) return 0;
  const std::string t = text::EncodeUtf8(std::u32string_view(chars).substr(0, 10));
  if (t.size() != 10) return 0;  // a non-ASCII character among the digits
  const int day = TwoDigits(t.substr(0, 2));
  const int month = TwoDigits(t.substr(3, 2));
  const int year = TwoDigits(t.substr(6, 4));
  text::TDateTime date = 0;
  if (day < 0 || month < 0 || year < 0 || !text::TryEncodeDate(year, month, day, date)) return 0;
  return date;
}

std::string FieldDateToStr(const db::TField& field, std::string_view format) {
  // A value that is no date is shown as it is stored, never as another date.
  const TStoredDate date = StoredDate(field, format);
  return date.isDate ? date.text : date.stored;
}

double DirectionAngle(double n1, double e1, double n2, double e2) {
  const double dn = n2 - n1;
  const double de = e2 - e1;
  // Settles the due east and due west directions before the division by dn. Two identical points
  // give 90.
  if (dn == 0) return de < 0 ? 270 : 90;
  // The arctangent only covers -90 to 90, so the signs choose the quadrant: dn = -1, de = 1 gives
  // -45 + 180 = 135, and dn = 1, de = -1 gives -45 + 360 = 315.
  double angle = std::atan(de / dn) * 180 / std::numbers::pi;
  if (dn < 0) {
    angle += 180;
  } else if (angle < 0) {
    angle += 360;
  }
  return angle;
}

std::string QuoteMI(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    out.push_back(c);
    if (c == '"') out.push_back('"');
  }
  out.push_back('"');
  return out;
}

std::string UrlEncode(std::string_view utf8) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : utf8) {
    // A plain char may be signed; without the cast a byte above 127 could be negative, miss the
    // test and index outside the hex digits. Byte 0xD0 is written as "%D0".
    const auto b = static_cast<unsigned char>(ch);
    const bool escape = b >= 128 || b == '\n' || b == '\r' || b == ' ' || b == '%' || b == '&' ||
                        b == '.' || b == '=' || b == '@';
    if (escape) {
      out.push_back('%');
      out.push_back(hex[b >> 4]);
      out.push_back(hex[b & 15]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

}  // namespace zemdesk
