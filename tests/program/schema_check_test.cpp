// Every complete SQL text in the system's own code prepares against the built databases, so that
// a statement naming a table or column the schema lacks fails here rather than in a user's
// project.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "databases_fixture.h"
#include "platform/db/dialect.h"

namespace {

struct TSqlText {
  std::string where;  // file:line
  std::string sql;
  bool fragment = false;  // joined with run-time text by "+"
};

// Reads one C++ string literal starting at i (at the opening quote or the R of a raw string).
std::string ReadLiteral(const std::string& src, size_t& i) {
  if (src[i] == 'R') {
    const size_t open = src.find('(', i);
    const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
    const size_t end = src.find(close, open);
    std::string body = src.substr(open + 1, end - open - 1);
    i = end + close.size();
    return body;
  }
  std::string body;
  for (++i; i < src.size() && src[i] != '"'; ++i) {
    if (src[i] != '\\') {
      body += src[i];
      continue;
    }
    const char e = src[++i];
    body += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
  }
  ++i;
  return body;
}

size_t SkipBlanks(const std::string& src, size_t i) {
  while (i < src.size() && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
  return i;
}

bool LiteralStarts(const std::string& src, size_t i) {
  return src[i] == '"' || (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1]))));
}

std::vector<TSqlText> SqlTexts(const std::filesystem::path& file) {
  static const std::regex kStatement(R"(^\s*(select\s|insert\s+into\s|update\s+\S+\s+set\s|delete\s+from\s))",
                                     std::regex::icase);
  const std::string src = zdtest::ReadAll(file.string());
  std::vector<TSqlText> texts;
  for (size_t i = 0; i < src.size();) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      continue;
    }
    if (src[i] == '\'') {  // a character literal such as '"'
      i = src.find('\'', i + (src[i + 1] == '\\' ? 3 : 2)) + 1;
      continue;
    }
    if (!LiteralStarts(src, i)) {
      ++i;
      continue;
    }
    const size_t start = i;
    const size_t before = src.find_last_not_of(" \t\r\n", start == 0 ? 0 : start - 1);
    std::string joined;
    while (i < src.size() && LiteralStarts(src, i)) {
      joined += ReadLiteral(src, i);
      const size_t next = SkipBlanks(src, i);
      if (next < src.size() && LiteralStarts(src, next)) i = next;
    }
    size_t after = SkipBlanks(src, i);
    while (after < src.size() && src[after] == ')') after = SkipBlanks(src, after + 1);
    if (!std::regex_search(joined, kStatement)) continue;
    const bool fragment = (before != std::string::npos && src[before] == '+') || (after < src.size() && src[after] == '+');
    const auto line = std::count(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1;
    texts.push_back({file.filename().string() + ":" + std::to_string(line), joined, fragment});
  }
  return texts;
}

// Format arguments in value places become a number. Not checked here: a text whose table name is
// an argument (checked where the name is known, by the tests of its caller) and the GIS's own
// statements ("Select ... Into q NoSelect"), which go to the GIS, not to a database.
bool Substitute(std::string& sql) {
  static const std::regex kTablePlace(R"((from|join|into|update)\s+\[?%)", std::regex::icase);
  static const std::regex kGisSelect(R"(^\s*select\s[\s\S]*\sinto\s)", std::regex::icase);
  if (std::regex_search(sql, kTablePlace) || std::regex_search(sql, kGisSelect)) return false;
  sql = std::regex_replace(sql, std::regex(R"(%(\d+:)?[-.\d]*[sdfgx])"), "0");
  return true;
}

std::string PrepareError(const zemdesk::db::TConnection& c, const std::string& sql) {
  const std::string text = zemdesk::db::AccessToSqlite(sql);
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(c.Handle(), text.c_str(), -1, &stmt, nullptr);
  sqlite3_finalize(stmt);
  return rc == SQLITE_OK ? std::string() : sqlite3_errmsg(c.Handle());
}

std::vector<TSqlText> AllSqlTexts() {
  std::vector<TSqlText> all;
  const std::filesystem::path root = std::filesystem::path(ZEMDESK_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    // The database layer builds its own statements from the schema's names; the GIS wrapper and
    // engine speak the GIS's language, not a database's. regfeed's statements go to its Firebird
    // store, whose tests run every one of them.
    const std::string path = entry.path().generic_string();
    if (path.find("/platform/db/") != std::string::npos || path.find("/gis/") != std::string::npos) continue;
    if (path.find("/src/loader/") != std::string::npos) continue;
    for (auto& t : SqlTexts(entry.path())) all.push_back(std::move(t));
  }
  return all;
}

TEST(SchemaCheck, EverySqlTextOfTheCodePreparesAgainstABuiltDatabase) {
  zdtest::TBuiltDatabases databases;
  const auto texts = AllSqlTexts();
  ASSERT_FALSE(texts.empty()) << "the scan found no SQL at all: the scanner is broken";
  for (const TSqlText& t : texts) {
    std::string sql = t.sql;
    if (t.fragment || !Substitute(sql)) continue;
    std::string errors;
    bool prepared = false;
    for (const auto& db : databases.All()) {
      const std::string error = PrepareError(*db.connection, sql);
      if (error.empty()) {
        prepared = true;
        break;
      }
      errors += "\n  " + db.name + ": " + error;
    }
    EXPECT_TRUE(prepared) << t.where << ": " << t.sql << errors;
  }
}

TEST(SchemaCheck, ScannerJoinsLiteralsAndTellsFragments) {
  zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "sample.cpp",
                   "auto a = \"Select ID \"\n  \"From Настройки\";\n"
                   "auto b = std::string(\"Select * From \") + table;\n"
                   "auto c = R\"(Delete From Documents Where ID = :ID)\";\n"
                   "auto d = \"Select the rows you need\"; // prose, yet it starts like SQL\n"
                   "char q = '\"'; auto e = \"Update T Set A = 1\";\n");
  const auto texts = SqlTexts(folder / "sample.cpp");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].sql, "Select ID From Настройки");
  EXPECT_EQ(texts[0].where, "sample.cpp:1");
  EXPECT_FALSE(texts[0].fragment);
  EXPECT_TRUE(texts[1].fragment);
  EXPECT_EQ(texts[2].sql, "Delete From Documents Where ID = :ID");
  EXPECT_EQ(texts[4].sql, "Update T Set A = 1");
  std::string formatted = "Select Значение From %s Where Параметр = '%s'";
  EXPECT_FALSE(Substitute(formatted));
  formatted = "Select Номер_полигона From Участки_связи Where ID_участка = \"%s\" Into %s NoSelect";
  EXPECT_FALSE(Substitute(formatted));
  formatted = "Select * From Locations Where ID = %d And Region = '%0:s'";
  EXPECT_TRUE(Substitute(formatted));
  EXPECT_EQ(formatted, "Select * From Locations Where ID = 0 And Region = '0'");
}

}  // namespace
