/*
 * Checks that a value quoted into a connection string is read back unchanged by its name, and how
 * strings written by hand are parsed.
 */
#include "platform/text/connection_string.h"

#include <gtest/gtest.h>

#include <string>

namespace zemdesk::text {
namespace {

// A value read back is the value written, whatever it holds; the other pairs stay apart.
TEST(ConnectionString, AQuotedValueComesBackWhole) {
  const char* const values[] = {"C:\\Проект\\Проект.mdb", "C:\\a;b\\Проект.mdb", "/p/\"q\";Drop/x.mdb", "it's;",
                                " blank at the ends ", "", "a=b"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    // The value stands between other pairs, so a semicolon or quote that escaped its quoting would
    // spoil the pairs after it as well.
    const std::string cs = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuotedConnectionValue(value) +
                           ";Persist Security Info=False;Pwd=x";
    EXPECT_EQ(ConnectionValue(cs, "Data Source"), value);
    EXPECT_EQ(ConnectionValue(cs, "data source"), value);
    EXPECT_EQ(ConnectionValue(cs, "Persist Security Info"), "False");
    EXPECT_EQ(ConnectionValue(cs, "PWD"), "x");
  }
}

// Connection strings as users and older releases write them.
TEST(ConnectionString, ValuesAsWrittenByHand) {
  struct TCase {
    const char* connection;
    const char* value;  // of "Dbname"
  } cases[] = {
      {"Driver=x;Dbname=C:\\data\\EGRN.fdb;UID=SYSDBA", "C:\\data\\EGRN.fdb"},
      {"Dbname = 'C:\\a;b\\EGRN.fdb' ;UID=SYSDBA", "C:\\a;b\\EGRN.fdb"},
      {"Dbname=\"say \"\"hi\"\"\"", "say \"hi\""},
      {"Driver=x;;Dbname=y", "y"},
      {"Driver=x;NoValue;Dbname=y", "y"},
      {"Driver=x;UID=SYSDBA", ""},
      {"Dbname=\"unclosed;UID=SYSDBA", "unclosed;UID=SYSDBA"},
  };
  // A missing name and an empty value both read as empty text, so a caller cannot tell them apart.
  // Blanks around a name and outside the quotes are dropped, a doubled quote inside quotes stands
  // for one, and an unclosed quote takes everything to the end of the string.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.connection);
    EXPECT_EQ(ConnectionValue(c.connection, "Dbname"), c.value);
  }
}

TEST(ConnectionString, OnlyValuesThatNeedItAreQuoted) {
  EXPECT_EQ(QuotedConnectionValue("C:\\Проект\\x.mdb"), "C:\\Проект\\x.mdb");
  EXPECT_EQ(QuotedConnectionValue("a;b"), "\"a;b\"");
  EXPECT_EQ(QuotedConnectionValue("a\"b"), "\"a\"\"b\"");
}

}  // namespace
}  // namespace zemdesk::text
