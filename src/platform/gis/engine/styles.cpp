/*
 * Writes style clauses as text, tells their kind and reads single values back. There is no parsed
 * form: StyleAttribute tokenizes the clause anew on each call.
 */
#include "engine/styles.h"

#include "engine/errors.h"
#include "engine/lexer.h"
#include "platform/text/unicode.h"

namespace gis {

std::string StyleClause(const std::string& kind, const std::vector<TValue>& values) {
  std::string s = kind + " (";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ",";
    if (values[i].Kind() == TValueKind::String) {
      s += "\"" + values[i].RawString() + "\"";
    } else {
      s += values[i].AsString();
    }
  }
  return s + ")";
}

std::string StyleKind(const std::string& clause) {
  const std::string upper = zemdesk::text::UpperCase(clause);
  // Only the beginning of the text is compared, in upper case.
  for (const char* k : {"PEN", "BRUSH", "SYMBOL", "FONT", "LINE"}) {
    if (upper.rfind(k, 0) == 0) return k;
  }
  return {};
}

TValue StyleAttribute(const std::string& clause, int64_t n) {
  std::vector<TToken> tokens = Tokenize(clause);
  std::vector<TValue> values;
  // Words, brackets and commas are skipped, so in "Font ("Arial",0,9,0)" value 1 is Arial and
  // value 3 is 9.
  for (const TToken& t : tokens) {
    if (t.kind == TTokenKind::String) values.push_back(TValue::String(t.text));
    if (t.kind == TTokenKind::Number) values.push_back(TValue::Integer(std::stoll(t.text)));
  }
  if (n < 1 || static_cast<size_t>(n) > values.size()) throw TGisError("StyleAttr: unsupported attribute " + std::to_string(n));
  return values[static_cast<size_t>(n - 1)];
}

}  // namespace gis
