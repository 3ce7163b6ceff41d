/*
 * Reads the bounds out of a CoordSys clause by its tokens, and puts the leading word before a
 * clause that lacks it.
 */
#include "engine/coordsys.h"

#include "engine/lexer.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace gis {

namespace text = zemdesk::text;

TBounds CoordSysBounds(const std::string& clause) {
  TTokens t(clause);
  while (!t.AtEnd() && !t.Is("BOUNDS")) t.Next();
  TBounds b;
  if (!t.Accept("BOUNDS")) {
    b.Add(TPoint{-1e9, -1e9});
    b.Add(TPoint{1e9, 1e9});
    return b;
  }
  double v[4] = {0, 0, 0, 0};
  int n = 0;
  bool minus = false;
  while (!t.AtEnd() && n < 4) {
    const TToken tok = t.Next();
    // The sign is a token of its own: "-" then "10" stores -10. Any other token in between drops
    // it.
    if (tok.kind == TTokenKind::Symbol && tok.text == "-") {
      minus = true;
      continue;
    }
    if (tok.kind == TTokenKind::Number) {
      text::TryStrToFloat(tok.text, v[n]);
      if (minus) v[n] = -v[n];
      ++n;
    }
    minus = false;
  }
  // Numbers the clause leaves out stay 0.
  b.Add(TPoint{v[0], v[1]});
  b.Add(TPoint{v[2], v[3]});
  return b;
}

std::string NormalizeCoordSys(const std::string& clause) {
  const std::string trimmed = text::Trim(clause);
  if (text::UpperCase(trimmed).rfind("COORDSYS", 0) == 0) return trimmed;
  return "CoordSys " + trimmed;
}

}  // namespace gis
