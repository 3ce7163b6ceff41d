// MapBasic text cut into tokens: names (Cyrillic included, "$" allowed at the end), numbers,
// double-quoted strings (a doubled quote is a quote), operators and punctuation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gis {

enum class TTokenKind { Name, Number, String, Symbol, End };

struct TToken {
  TTokenKind kind = TTokenKind::End;
  std::string text;   // as written (strings without quotes)
  std::string upper;  // names and symbols in upper case, for keyword and name matching
  size_t offset = 0;  // where the token starts in the statement
};

// Length of the number written at `from` (digits, a point, an exponent); 0 when none.
size_t NumberLength(std::string_view text, size_t from);

// A MapBasic string literal of the text: in double quotes, each quote doubled.
std::string QuoteText(std::string_view s);

// The statements of a text this GIS wrote itself (a workspace, a window's clone text), one per
// line. Only a line break outside a string ends one: a file name with a line break in it stays
// one name.
std::vector<std::string> StatementLines(std::string_view text);

// Throws TGisError for an unterminated string or a character that starts no token.
std::vector<TToken> Tokenize(std::string_view text);

// A cursor over tokens with the keyword tests the parsers need.
class TTokens {
 public:
  TTokens(std::string_view text) : text_(text), tokens_(Tokenize(text)) {}

  const TToken& Peek(size_t ahead = 0) const;
  const TToken& Next();
  bool AtEnd() const { return Peek().kind == TTokenKind::End; }
  // True when the next token is the keyword or symbol (case-insensitive).
  bool Is(std::string_view upperWord, size_t ahead = 0) const;
  bool Accept(std::string_view upperWord);
  void Expect(std::string_view upperWord);
  std::string ExpectName();
  // The statement text from the next token to the end, as written.
  std::string Rest() const;
  size_t Position() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }
  std::string_view Text() const { return text_; }

 private:
  std::string text_;
  std::vector<TToken> tokens_;
  size_t pos_ = 0;
};

}  // namespace gis
