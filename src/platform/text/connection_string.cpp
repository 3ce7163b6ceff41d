#include "platform/text/connection_string.h"

#include "platform/text/unicode.h"

namespace zemdesk::text {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the quoted value that starts at `at` (its opening quote); `at` ends past the closing one.
std::string QuotedValue(std::string_view connection, size_t& at) {
  const char quote = connection[at++];
  std::string value;
  while (at < connection.size()) {
    const char c = connection[at++];
    if (c != quote) {
      value += c;
    } else if (at < connection.size() && connection[at] == quote) {
      value += quote;
      ++at;
    } else {
      break;
    }
  }
  return value;
}

}  // namespace

std::string ConnectionValue(std::string_view connection, std::string_view key) {
  size_t at = 0;
  while (at < connection.size()) {
    const size_t eq = connection.find('=', at);
    const size_t semicolon = connection.find(';', at);
    if (eq == std::string_view::npos || (semicolon != std::string_view::npos && semicolon < eq)) {
      if (semicolon == std::string_view::npos) break;
      at = semicolon + 1;  // a part without "=" names nothing
      continue;
    }
    const bool wanted = SameText(Trim(connection.substr(at, eq - at)), key);
    at = eq + 1;
    while (at < connection.size() && IsBlank(connection[at])) ++at;
    std::string value;
    if (at < connection.size() && (connection[at] == '"' || connection[at] == '\'')) {
      value = QuotedValue(connection, at);
      const size_t end = connection.find(';', at);
      at = end == std::string_view::npos ? connection.size() : end + 1;
    } else {
      const size_t end = connection.find(';', at);
      value = Trim(connection.substr(at, (end == std::string_view::npos ? connection.size() : end) - at));
      at = end == std::string_view::npos ? connection.size() : end + 1;
    }
    if (wanted) return value;
  }
  return {};
}

std::string QuotedConnectionValue(std::string_view value) {
  const bool plain = value.find_first_of(";\"'") == std::string_view::npos &&
                     (value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back())));
  if (plain) return std::string(value);
  std::string out = "\"";
  for (const char c : value) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

}  // namespace zemdesk::text
