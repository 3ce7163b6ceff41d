/*
 * Gives a SQLite connection the Access functions and a case folding that covers Cyrillic. SQLite
 * calls each callback with its arguments as sqlite3_value; TextArg views their bytes, Like, Mid
 * and Side decode them to UTF-32 so that one index is one code point, and ResultText hands text
 * back as UTF-8. The callbacks share no state, so a result depends on the arguments alone.
 * RegisterFunctions has to run on a connection before a statement that needs them is prepared
 * there.
 */
#include "platform/db/functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/db/value.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

namespace {

// The text call comes before the byte count because it may convert the value, which changes its
// length. The view borrows SQLite's memory and must not outlive the callback. NULL gives an empty
// view, so callers that treat NULL apart test the type first.
std::string_view TextArg(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void ResultText(sqlite3_context* ctx, const std::string& s) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes; s is often a temporary that is gone once the
  // callback returns.
  sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

template <std::string (*Fold)(std::string_view)>
void FoldCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultText(ctx, Fold(TextArg(argv[0])));
}

// `%` any run, `_` one character, letter case folded for Latin and Cyrillic alike.
bool LikeMatch(std::u32string_view p, std::u32string_view s, char32_t escape) {
  size_t pi = 0, si = 0, starP = std::u32string_view::npos, starS = 0;
  while (si < s.size()) {
    if (pi < p.size()) {
      char32_t pc = p[pi];
      if (pc == '%') {
        // Remembers the place after the latest `%` and where its run began. On a mismatch the run
        // grows by one character: "%ab" on "aab" fails at the second a, restarts with si = 1 and
        // matches.
        starP = ++pi;
        starS = si;
        continue;
      }
      bool literal = false;
      // An escaped `%` is compared as a plain character, since the wildcard test above saw the
      // escape instead. An escape that ends the pattern stands for itself.
      if (escape && pc == escape && pi + 1 < p.size()) {
        pc = p[++pi];
        literal = true;
      }
      if ((!literal && pc == '_') || text::ToLowerChar(pc) == text::ToLowerChar(s[si])) {
        ++pi;
        ++si;
        continue;
      }
    }
    if (starP == std::u32string_view::npos) return false;
    pi = starP;
    si = ++starS;
  }
  while (pi < p.size() && p[pi] == '%') ++pi;
  // The text is used up here, so the pattern matches only if nothing but `%` was left of it.
  return pi == p.size();
}

void Like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    return sqlite3_result_null(ctx);
  }
  char32_t escape = 0;
  if (argc == 3) {
    const std::u32string e = text::DecodeUtf8(TextArg(argv[2]));
    // Counted after decoding, so a Cyrillic letter of two bytes is accepted as the escape.
    if (e.size() != 1) return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
    escape = e[0];
  }
  // like(pattern, text): SQLite passes the pattern first.
  const std::u32string pattern = text::DecodeUtf8(TextArg(argv[0]));
  const std::u32string value = text::DecodeUtf8(TextArg(argv[1]));
  sqlite3_result_int(ctx, LikeMatch(pattern, value, escape) ? 1 : 0);
}

// Nz(value[, instead]): NULL becomes the second argument, or "" without one.
void Nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // Passing the value itself on keeps its type: a number stays a number.
  if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void Len(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(text::Utf8Length(TextArg(argv[0]))));
}

// Mid(text, start[, length]) with start counted from 1, by characters.
void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const std::u32string s = text::DecodeUtf8(TextArg(argv[0]));
  const sqlite3_int64 start = sqlite3_value_int64(argv[1]);
  if (start < 1) return sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
  // Also keeps substr below from throwing, which it does for a position beyond the end. A NULL
  // start reads as 0 and was refused above.
  if (static_cast<size_t>(start) > s.size()) return ResultText(ctx, {});
  size_t count = std::u32string::npos;
  if (argc > 2) {
    const sqlite3_int64 n = sqlite3_value_int64(argv[2]);
    if (n < 0) return sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
    count = static_cast<size_t>(n);
  }
  // Mid('abcdef', 3, 2) takes substr(2, 2), "cd"; a length past the end is cut by substr.
  ResultText(ctx, text::EncodeUtf8(std::u32string_view(s).substr(static_cast<size_t>(start - 1), count)));
}

// LeftStr / RightStr (Access's Left and Right): the first or last n characters.
template <bool FromLeft>
void Side(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const std::u32string s = text::DecodeUtf8(TextArg(argv[0]));
  const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
  if (n < 0) return sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
  // The cap keeps s.size() - count from wrapping below zero: RightStr('abc', 5) gives count 3,
  // offset 0 and the whole text.
  const size_t count = std::min(s.size(), static_cast<size_t>(n));
  ResultText(ctx, text::EncodeUtf8(std::u32string_view(s).substr(FromLeft ? 0 : s.size() - count, count)));
}

// CStr: numbers as the system writes them (a point as decimal separator, no trailing zeros),
// stored dates as the platform showed them ("dd.mm.yyyy").
void CStr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
      return sqlite3_result_error(ctx, "Invalid use of Null", -1);
    case SQLITE_FLOAT:
      return ResultText(ctx, text::FloatToGeneral(sqlite3_value_double(argv[0])));
    // Integers come here too, as their decimal text.
    default: {
      const std::string value(TextArg(argv[0]));
      text::TDateTime date = 0;
      return ResultText(ctx, TryParseStoredDate(value, date) ? DisplayDate(date) : value);
    }
  }
}

// Text comparison without regard to letter case, Cyrillic included. Lower case is the common
// form so that ASCII text sorts exactly as with SQLite's own NOCASE (indexes made by the sqlite3
// tool at build time stay in order).
int NoCase(void*, int n1, const void* p1, int n2, const void* p2) {
  const std::string a = text::LowerCase(std::string_view(static_cast<const char*>(p1), static_cast<size_t>(n1)));
  const std::string b = text::LowerCase(std::string_view(static_cast<const char*>(p2), static_cast<size_t>(n2)));
  // Bytes of UTF-8 compare in code point order, and on an equal common part the shorter text sorts
  // first. Stored NOCASE indexes rely on this order, so a change to it means rebuilding them.
  const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (r != 0) return r;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void Add(sqlite3* db, const char* name, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
  // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so a function added here
  // must not depend on anything else.
  sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr,
                             nullptr, nullptr);
}

}  // namespace

// A built-in is replaced only for the same name and argument count, hence one registration per
// count. The LIKE operator calls like with two arguments, or three with ESCAPE.
void RegisterFunctions(sqlite3* db) {
  for (const char* name : {"UCase", "upper"}) Add(db, name, 1, FoldCase<text::UpperCase>);
  for (const char* name : {"LCase", "lower"}) Add(db, name, 1, FoldCase<text::LowerCase>);
  Add(db, "like", 2, Like);
  Add(db, "like", 3, Like);
  Add(db, "Nz", 1, Nz);
  Add(db, "Nz", 2, Nz);
  Add(db, "Len", 1, Len);
  Add(db, "Mid", 2, Mid);
  Add(db, "Mid", 3, Mid);
  Add(db, "LeftStr", 2, Side<true>);
  Add(db, "RightStr", 2, Side<false>);
  Add(db, "CStr", 1, CStr);
  sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, NoCase);
}

}  // namespace zemdesk::db
