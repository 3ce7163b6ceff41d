/*
 * Cuts a MapBasic statement into tokens and walks them with a cursor that tests for keywords.
 * Tokenize makes one pass and closes the list with an End token, on which TTokens relies: Peek
 * clamps to it and Next stops there. Accept, Expect and ExpectName look through Peek and move only
 * through Next, so a failed test leaves the position as it was.
 */
#include "engine/lexer.h"

#include <cctype>

#include "engine/errors.h"
#include "platform/text/unicode.h"

namespace gis {
namespace {

// Bytes from 0x80 up count as letters, which keeps a multi-byte UTF-8 character inside one name.
bool NameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool NamePart(unsigned char c) { return NameStart(c) || std::isdigit(c); }

}  // namespace

std::string QuoteText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::vector<std::string> StatementLines(std::string_view text) {
  std::vector<std::string> lines(1);
  bool quoted = false;
  for (char c : text) {
    // A doubled quote flips the flag twice and leaves it as it was, so it needs no case of its
    // own.
    if (c == '"') quoted = !quoted;
    // Each break character ends a line, so "a\r\nb" gives "a", an empty line and "b".
    if (!quoted && (c == '\n' || c == '\r')) {
      lines.emplace_back();
      continue;
    }
    lines.back() += c;
  }
  return lines;
}

size_t NumberLength(std::string_view s, size_t from) {
  auto digit = [&](size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
  size_t j = from;
  while (digit(j) || (j < s.size() && s[j] == '.')) ++j;
  if (j == from || j >= s.size() || (s[j] != 'e' && s[j] != 'E')) return j - from;
  size_t k = j + 1;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  // An exponent counts only when a digit follows: "2e-3" has length 4, but "2e+" gives 1 and
  // leaves the e to start a name.
  if (!digit(k)) return j - from;
  while (digit(k)) ++k;
  return k - from;
}

std::vector<TToken> Tokenize(std::string_view s) {
  std::vector<TToken> out;
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    TToken t;
    t.offset = i;
    if (NameStart(c)) {
      size_t j = i;
      while (j < s.size() && NamePart(static_cast<unsigned char>(s[j]))) ++j;
      if (j < s.size() && s[j] == '$') ++j;
      t.kind = TTokenKind::Name;
      t.text = std::string(s.substr(i, j - i));
      i = j;
    } else if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      const size_t j = i + NumberLength(s, i);
      t.kind = TTokenKind::Number;
      t.text = std::string(s.substr(i, j - i));
      i = j;
    } else if (c == '"') {
      std::string v;
      size_t j = i + 1;
      for (;; ++j) {
        if (j >= s.size()) throw TGisError("Unterminated string");
        if (s[j] == '"') {
          if (j + 1 < s.size() && s[j + 1] == '"') {
            v += '"';
            ++j;
            continue;
          }
          break;
        }
        v += s[j];
      }
      t.kind = TTokenKind::String;
      t.text = std::move(v);
      i = j + 1;
    } else {
      static const char* const twoChar[] = {"<>", "<=", ">="};
      t.kind = TTokenKind::Symbol;
      t.text = std::string(1, static_cast<char>(c));
      for (const char* op : twoChar) {
        // The longer operator wins, and i then advances by the length of the text: "<=5" gives
        // "<=" and "5".
        if (s.substr(i, 2) == op) t.text = op;
      }
      if (std::string_view("+-*/\\^=<>(),.&:;{}").find(static_cast<char>(c)) == std::string_view::npos) {
        throw TGisError("Unrecognized character " + t.text);
      }
      i += t.text.size();
    }
    t.upper = t.kind == TTokenKind::String ? t.text : zemdesk::text::UpperCase(t.text);
    out.push_back(std::move(t));
  }
  // Its offset is the length of the text, so Rest gives an empty string once the cursor is here.
  TToken end;
  end.offset = s.size();
  out.push_back(end);
  return out;
}

const TToken& TTokens::Peek(size_t ahead) const {
  const size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
  return tokens_[i];
}

const TToken& TTokens::Next() {
  const TToken& t = Peek();
  if (pos_ < tokens_.size() - 1) ++pos_;
  return t;
}

bool TTokens::Is(std::string_view upperWord, size_t ahead) const {
  const TToken& t = Peek(ahead);
  // A quoted "FROM" does not pass for the keyword. The comparison is exact, so the word must be
  // given in upper case.
  return t.kind != TTokenKind::String && t.kind != TTokenKind::End && t.upper == upperWord;
}

bool TTokens::Accept(std::string_view upperWord) {
  if (!Is(upperWord)) return false;
  Next();
  return true;
}

void TTokens::Expect(std::string_view upperWord) {
  if (Accept(upperWord)) return;
  const TToken& t = Peek();
  throw TGisError(t.kind == TTokenKind::End ? "Expected " + std::string(upperWord) + " but the statement ended"
                                            : "Found [" + t.text + "] while searching for [" + std::string(upperWord) + "]");
}

std::string TTokens::ExpectName() {
  const TToken& t = Peek();
  // A quoted string also serves as a name, which lets a name contain spaces.
  if (t.kind != TTokenKind::Name && t.kind != TTokenKind::String) {
    throw TGisError(t.kind == TTokenKind::End ? "Expected a name but the statement ended" : "Found [" + t.text + "] while searching for a name");
  }
  return Next().text;
}

std::string TTokens::Rest() const { return std::string(text_.substr(Peek().offset)); }

}  // namespace gis
