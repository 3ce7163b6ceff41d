// Small text routines that documents, exchange writers and editors share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/datetime.h"

namespace zemdesk {

namespace db {
class TField;
}

// `count` times the piece appended at the end (append) or put in front.
std::string RepeatStr(std::string_view start, std::string_view piece, int32_t count, bool append);

// The text, or a run of `count` underscores for a blank to be filled in by hand.
std::string TextOrUnderscores(std::string_view text, uint8_t count);

// Control characters other than NUL, LF and CR replaced; the result trimmed.
std::string ReplaceControlChars(std::string_view text, std::string_view replacement);
// The same, and also the double quote, "/" and "\" (characters a file name cannot hold).
std::string ReplaceNameChars(std::string_view text, std::string_view replacement);

// Trimmed, en dashes as "-", every run of blanks and control characters cut to its first one.
std::string NormalizeText(std::string_view text);

// "dd.mm.yyyy" (separators not examined) to a date; 0 ("no date") for a text shorter than ten
// characters or one that holds no valid date.
text::TDateTime ParseDateText(std::string_view text);

// The field's date in the format; an empty text when none is given; a value that is no date as it
// is stored (StoredDate tells it apart).
std::string FieldDateToStr(const db::TField& field, std::string_view format);

// The geodetic direction angle from point 1 to point 2 in degrees [0, 360), clockwise from the
// northing axis.
double DirectionAngle(double n1, double e1, double n2, double e2);

// A MapBasic string literal: inner double quotes doubled, the whole enclosed in double quotes.
std::string QuoteMI(std::string_view text);

// Percent-encoding of the address service's queries: the UTF-8 bytes 128 and above and LF, CR,
// blank, "%", "&", ".", "=", "@" as "%XX"; every other byte as it is.
std::string UrlEncode(std::string_view utf8);

}  // namespace zemdesk
