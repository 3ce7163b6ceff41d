#include "platform/db/dialect.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/db/connection.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

namespace {

enum class TTokenKind { kSpace, kWord, kNumber, kString, kIdent, kParam, kDate, kPunct };

struct TToken {
  TTokenKind kind;
  std::string text;
};

bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Reads a quoted run starting at i (the opening quote); a doubled quote stands for itself.
std::string ReadQuoted(std::string_view sql, size_t& i, char quote) {
  std::string body;
  ++i;
  while (i < sql.size()) {
    if (sql[i] == quote) {
      if (i + 1 < sql.size() && sql[i + 1] == quote) {
        body += quote;
        i += 2;
        continue;
      }
      ++i;
      return body;
    }
    body += sql[i++];
  }
  return body;
}

std::vector<TToken> Tokenize(std::string_view sql) {
  std::vector<TToken> tokens;
  size_t i = 0;
  while (i < sql.size()) {
    const unsigned char c = sql[i];
    const size_t start = i;
    if (std::isspace(c)) {
      while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
      tokens.push_back({TTokenKind::kSpace, std::string(sql.substr(start, i - start))});
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      while (i < sql.size() && sql[i] != '\n') ++i;
      tokens.push_back({TTokenKind::kSpace, std::string(sql.substr(start, i - start))});
    } else if (c == '\'' || c == '"') {
      tokens.push_back({TTokenKind::kString, ReadQuoted(sql, i, static_cast<char>(c))});
    } else if (c == '[') {
      const size_t end = sql.find(']', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
      tokens.push_back({TTokenKind::kIdent, std::string(sql.substr(start, i - start))});
    } else if (c == '#' && sql.find('#', i + 1) != std::string_view::npos) {
      const size_t end = sql.find('#', i + 1);
      tokens.push_back({TTokenKind::kDate, std::string(sql.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if ((c == ':' || c == '@') && i + 1 < sql.size() && IsWordChar(sql[i + 1])) {
      ++i;
      while (i < sql.size() && IsWordChar(sql[i])) ++i;
      tokens.push_back({TTokenKind::kParam, std::string(sql.substr(start, i - start))});
    } else if (std::isdigit(c)) {
      while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '.')) ++i;
      tokens.push_back({TTokenKind::kNumber, std::string(sql.substr(start, i - start))});
    } else if (IsWordChar(c)) {
      while (i < sql.size() && IsWordChar(sql[i])) ++i;
      tokens.push_back({TTokenKind::kWord, std::string(sql.substr(start, i - start))});
    } else {
      ++i;
      tokens.push_back({TTokenKind::kPunct, std::string(1, static_cast<char>(c))});
    }
  }
  return tokens;
}

bool IsWord(const TToken& t, std::string_view word) {
  return t.kind == TTokenKind::kWord && text::SameText(t.text, word);
}

bool IsPunct(const TToken& t, char c) { return t.kind == TTokenKind::kPunct && t.text[0] == c; }

// Index of the previous / next token that is not blank, or npos.
size_t PrevSolid(const std::vector<TToken>& t, size_t i) {
  while (i > 0) {
    if (t[--i].kind != TTokenKind::kSpace) return i;
  }
  return std::string::npos;
}

size_t NextSolid(const std::vector<TToken>& t, size_t i) {
  for (++i; i < t.size(); ++i) {
    if (t[i].kind != TTokenKind::kSpace) return i;
  }
  return std::string::npos;
}

size_t MatchingClose(const std::vector<TToken>& t, size_t open) {
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (IsPunct(t[i], '(')) ++depth;
    if (IsPunct(t[i], ')') && --depth == 0) return i;
  }
  return t.size() - 1;
}

size_t MatchingOpen(const std::vector<TToken>& t, size_t close) {
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (IsPunct(t[i], ')')) ++depth;
    if (IsPunct(t[i], '(') && --depth == 0) return i;
  }
  return 0;
}

// Words before a parenthesis that are not function names.
bool IsKeyword(const TToken& t) {
  for (const char* k : {"Select", "Where", "And", "Or", "Not", "In", "On", "From", "Like", "Is", "Then", "Else",
                        "When", "Case", "Exists", "Values", "By", "As", "Set", "Having", "Join", "Union", "All"}) {
    if (IsWord(t, k)) return true;
  }
  return false;
}

bool IsName(const TToken& t) { return t.kind == TTokenKind::kWord || t.kind == TTokenKind::kIdent; }

// First token of the operand that ends at token i (a name, a qualified name, a call or a
// parenthesised group, a literal).
size_t OperandStart(const std::vector<TToken>& t, size_t i) {
  if (IsPunct(t[i], ')')) {
    const size_t open = MatchingOpen(t, i);
    const size_t before = PrevSolid(t, open);
    const bool call = before != std::string::npos && t[before].kind == TTokenKind::kWord && !IsKeyword(t[before]);
    return call ? before : open;
  }
  size_t start = i;
  while (IsName(t[start]) && start >= 2 && IsPunct(t[start - 1], '.') && IsName(t[start - 2])) start -= 2;
  return start;
}

// Last token of the operand that starts at token i.
size_t OperandEnd(const std::vector<TToken>& t, size_t i) {
  if (IsPunct(t[i], '(')) return MatchingClose(t, i);
  if (t[i].kind == TTokenKind::kWord && !IsKeyword(t[i])) {
    const size_t next = NextSolid(t, i);
    if (next != std::string::npos && IsPunct(t[next], '(')) return MatchingClose(t, next);
  }
  size_t end = i;
  while (IsName(t[end]) && end + 2 < t.size() && IsPunct(t[end + 1], '.') && IsName(t[end + 2])) end += 2;
  return end;
}

std::string DateLiteral(const std::string& body) {
  const std::string date = text::Trim(body);
  int m = 0, d = 0, y = 0;
  if (std::sscanf(date.c_str(), "%d/%d/%d", &m, &d, &y) != 3) return QuotedStr(date);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  const size_t blank = date.find(' ');
  return QuotedStr(blank == std::string::npos ? std::string(buf) : buf + date.substr(blank));
}

}  // namespace

namespace {

std::string Enclosed(std::string_view s, char quote) {
  std::string out(1, quote);
  for (char c : s) {
    out += c;
    if (c == quote) out += quote;
  }
  return out + quote;
}

}  // namespace

std::string QuotedStr(std::string_view s) { return Enclosed(s, '\''); }
std::string QuotedName(std::string_view name) { return Enclosed(name, '"'); }

namespace {

bool IsOneOf(const TToken& t, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (IsWord(t, w)) return true;
  }
  return false;
}

// Checks that every token belongs to the grammar: names, literals, keywords other than those that
// start or join statements, and the given punctuation; parentheses balanced; no function calls.
void CheckGrammar(std::string_view text, std::string_view punct, const char* what) {
  const std::vector<TToken> t = Tokenize(text);
  int depth = 0;
  const auto refuse = [&] { throw TDbError(std::string("Invalid ") + what + ": " + std::string(text)); };
  for (size_t i = 0; i < t.size(); ++i) {
    const TToken& tok = t[i];
    switch (tok.kind) {
      case TTokenKind::kSpace:
        if (tok.text.find("--") != std::string::npos) refuse();
        break;
      case TTokenKind::kWord: {
        const size_t next = NextSolid(t, i);
        const bool call = next != std::string::npos && IsPunct(t[next], '(');
        if (call && !IsOneOf(tok, {"In", "Not", "And", "Or"})) refuse();
        if (IsOneOf(tok, {"Select", "Union", "From", "Where", "Insert", "Update", "Delete", "Drop", "Create",
                          "Alter", "Attach", "Detach", "Pragma", "Exists", "Join", "Into", "Values", "Limit"})) {
          refuse();
        }
        break;
      }
      case TTokenKind::kPunct:
        if (punct.find(tok.text[0]) == std::string_view::npos) refuse();
        if (tok.text[0] == '(') ++depth;
        if (tok.text[0] == ')' && --depth < 0) refuse();
        break;
      case TTokenKind::kParam:
        refuse();
        break;
      default:
        break;
    }
  }
  if (depth != 0) refuse();
}

// Whether the token stands in the Set list of an Update, where "=" assigns.
bool InSetList(const std::vector<TToken>& t, size_t i) {
  while (i-- > 0) {
    if (IsWord(t[i], "Set")) return true;
    for (const char* clause : {"Where", "Select", "On", "Having", "When", "Values"}) {
      if (IsWord(t[i], clause)) return false;
    }
  }
  return false;
}

// Yes is -1 to Access, but a Boolean column filled by other hands may hold 1: compared with True,
// any value but 0 counts as Yes, as a bare Boolean column in a condition does. `= True` becomes
// `<> 0` and `<> True` becomes `= 0`; True elsewhere (a value to store) stays -1.
void TestTrueAsNonZero(const std::vector<TToken>& t, size_t i, std::vector<std::string>& replace,
                       std::vector<bool>& replaced) {
  const size_t op = PrevSolid(t, i);
  if (op == std::string::npos || op == 0 || InSetList(t, op)) return;
  const TToken& left = t[op - 1];
  if (IsPunct(t[op], '=') && !IsPunct(left, '<') && !IsPunct(left, '>') && !IsPunct(left, '!')) {
    replace[op] = "<>";
  } else if (IsPunct(t[op], '>') && IsPunct(left, '<')) {
    replace[op - 1] = "";
    replace[op] = "=";
    replaced[op - 1] = true;
  } else {
    return;
  }
  replaced[op] = true;
  replace[i] = "0";
}

// The rewrite of a token list: text put before and after each token, and the tokens replaced.
struct TRewrite {
  explicit TRewrite(size_t n) : before(n + 1), after(n + 1), replace(n), replaced(n, false) {}
  std::vector<std::string> before, after, replace;
  std::vector<bool> replaced;
};

// An open `Top n` clause: the parenthesis depth it belongs to and its limit.
using TOpenLimits = std::vector<std::pair<int, std::string>>;

// `Top n` right after Select or Distinct is dropped and its limit kept for the end of its level.
void RewriteTop(const std::vector<TToken>& t, size_t i, int depth, TRewrite& r, TOpenLimits& limits) {
  const size_t n = NextSolid(t, i);
  const size_t prev = PrevSolid(t, i);
  const bool afterSelect = prev != std::string::npos &&
                           (IsWord(t[prev], "Select") || IsWord(t[prev], "Distinct"));
  if (afterSelect && n != std::string::npos && t[n].kind == TTokenKind::kNumber) {
    limits.emplace_back(depth, t[n].text);
    r.replaced[i] = r.replaced[n] = true;
    for (size_t k = i + 1; k < n; ++k) r.replaced[k] = true;
  }
}

// `&` joins texts with Null read as empty.
void RewriteConcatenation(const std::vector<TToken>& t, size_t i, TRewrite& r) {
  r.replace[i] = "||";
  r.replaced[i] = true;
  const size_t left = PrevSolid(t, i), right = NextSolid(t, i);
  if (left != std::string::npos && right != std::string::npos) {
    r.before[OperandStart(t, left)] += "ifnull(";
    r.after[left] += ",'')";
    r.before[right] += "ifnull(";
    r.after[OperandEnd(t, right)] += ",'')";
  }
}

// Literals, True and False, and the Left and Right functions in the target's spelling.
void RewriteLiteralOrFunction(const std::vector<TToken>& t, size_t i, TRewrite& r) {
  const TToken& tok = t[i];
  if (tok.kind == TTokenKind::kString) {
    r.replace[i] = QuotedStr(tok.text);
    r.replaced[i] = true;
  } else if (tok.kind == TTokenKind::kDate) {
    r.replace[i] = DateLiteral(tok.text);
    r.replaced[i] = true;
  } else if (IsWord(tok, "True") || IsWord(tok, "False")) {
    r.replace[i] = IsWord(tok, "True") ? "-1" : "0";
    r.replaced[i] = true;
    if (IsWord(tok, "True")) TestTrueAsNonZero(t, i, r.replace, r.replaced);
  } else if ((IsWord(tok, "Left") || IsWord(tok, "Right")) && NextSolid(t, i) != std::string::npos &&
             IsPunct(t[NextSolid(t, i)], '(')) {
    // Left and Right are join keywords to SQLite: the functions go by other names there.
    r.replace[i] = IsWord(tok, "Left") ? "LeftStr" : "RightStr";
    r.replaced[i] = true;
  }
}

std::string JoinRewritten(const std::vector<TToken>& t, const TRewrite& r) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    out += r.before[i];
    out += r.replaced[i] ? r.replace[i] : t[i].text;
    out += r.after[i];
  }
  return out;
}

// Trailing semicolons and blanks stay after the LIMIT of the outer statement.
std::string WithOuterLimits(std::string out, const TOpenLimits& limits) {
  size_t end = out.size();
  while (end > 0 && (std::isspace(static_cast<unsigned char>(out[end - 1])) || out[end - 1] == ';')) --end;
  std::string tail = out.substr(end);
  out.resize(end);
  for (auto it = limits.rbegin(); it != limits.rend(); ++it) out += " LIMIT " + it->second;
  return out + tail;
}

}  // namespace

std::string FilterToSqlite(std::string_view filter) {
  CheckGrammar(filter, "=<>!(),.-+", "filter");
  return AccessToSqlite(filter);
}

std::string SortToSqlite(std::string_view sort) {
  CheckGrammar(sort, ",.", "sort");
  return AccessToSqlite(sort);
}

std::string AccessToSqlite(std::string_view sql) {
  const std::vector<TToken> t = Tokenize(sql);
  TRewrite r(t.size());
  TOpenLimits limits;
  int depth = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const TToken& tok = t[i];
    if (IsPunct(tok, '(')) ++depth;
    if (IsPunct(tok, ')')) {
      while (!limits.empty() && limits.back().first == depth) {
        r.before[i] += " LIMIT " + limits.back().second;
        limits.pop_back();
      }
      --depth;
    }
    if (IsWord(tok, "Top")) {
      RewriteTop(t, i, depth, r, limits);
    } else if (IsPunct(tok, '&')) {
      RewriteConcatenation(t, i, r);
    } else {
      RewriteLiteralOrFunction(t, i, r);
    }
  }
  return WithOuterLimits(JoinRewritten(t, r), limits);
}

}  // namespace zemdesk::db
