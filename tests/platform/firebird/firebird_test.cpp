/*
 * Exercises the Firebird layer against real database files: values sent as parameters and read
 * back, engine errors, Windows-1251 attachments, sharing with another process and number
 * formatting. Tests that need a store get an open copy of the template, write through a query,
 * commit, then read through a new query or a second attachment. The commit matters wherever
 * another attachment or process does the reading, since it sees committed rows alone. The number
 * checks need no database but change the locale of the whole process, so they put it back.
 */
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"
#include "support/temp_folder.h"

namespace {

namespace fb = zemdesk::firebird;

// Gives each test its own copy of the template, so rows and tables made by one never reach
// another. Members are built in the order declared and destroyed in reverse: path needs folder,
// and db goes before the folder that holds its file.
class TFirebirdTest : public ::testing::Test {
 protected:
  TFirebirdTest() {
    std::filesystem::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", path);
    db.Open(path);
  }
  zdtest::TTempFolder folder;
  const std::string path = folder / "store.fdb";
  fb::TFbDatabase db;
};

TEST_F(TFirebirdTest, ValuesOfEveryKindRoundTrip) {
  fb::TFbQuery insert(db,
                      "insert into XMLFILES (ID, SUBJECT, XMLNAME, CURRENTUPDATE, \"ROWCOUNT\", DOCNUMBER) "
                      "values (?, ?, ?, ?, ?, ?)");
  insert.SetParams({std::int64_t{0}, std::string("36"), std::string("Выписка «ЕГРН» №1.xml"), fb::TFbDate{42256},
                    std::int64_t{21842}, fb::TFbValue{}});
  insert.ExecSQL();
  // 70000 bytes are more than a 16-bit length can count, so the blob can't pass as one piece of
  // such a length. As 7 is odd, i * 7 cut to a byte runs through all 256 values, zero included: i
  // = 37 gives 259, stored as 3. A read that stopped at a zero byte would show.
  std::string bytes(70000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  fb::TFbQuery blob(db, "insert into BLOCKS_CONTOURS (\"BLOCK\", AREA, SW_GEOMETRY) values (?, ?, ?)");
  blob.SetParams({std::string("36:04:0103072"), 1177200.0, fb::TFbBlob{bytes}});
  blob.ExecSQL();
  db.Commit();

  fb::TFbQuery files(db, "select ID, SUBJECT, XMLNAME, CURRENTUPDATE, \"ROWCOUNT\", DOCNUMBER from XMLFILES");
  files.Open();
  ASSERT_FALSE(files.Eof());
  EXPECT_EQ(fb::ValueText(files.FieldByName("id")), "1");  // the trigger numbers a zero key
  EXPECT_EQ(fb::ValueText(files.Field(2)), "Выписка «ЕГРН» №1.xml");
  EXPECT_EQ(std::get<fb::TFbDate>(files.Field(3)).days, 42256);
  EXPECT_EQ(std::get<std::int64_t>(files.Field(4)), 21842);
  EXPECT_TRUE(fb::IsNull(files.Field(5)));
  files.Next();
  EXPECT_TRUE(files.Eof());

  fb::TFbQuery read(db, "select AREA, SW_GEOMETRY from BLOCKS_CONTOURS where \"BLOCK\" = ?", true);
  read.SetParams({std::string("36:04:0103072")});
  read.Open();
  ASSERT_FALSE(read.Eof());
  // The area was sent as a double but is read as an integer: the kind of value read need not be
  // the kind sent, and std::get throws on the wrong one.
  EXPECT_EQ(std::get<std::int64_t>(read.Field(0)), 1177200);
  EXPECT_EQ(std::get<fb::TFbBlob>(read.Field(1)).bytes, bytes);
}

TEST_F(TFirebirdTest, EngineErrorsArriveWithTheirText) {
  try {
    // The constructor itself prepares the statement, so the missing column is reported here,
    // before any Open or ExecSQL.
    fb::TFbQuery query(db, "select NOPE from BLOCKS_CONTOURS");
    FAIL() << "prepared a statement on a missing column";
  } catch (const fb::TFbError& e) {
    EXPECT_NE(std::string(e.what()).find("NOPE"), std::string::npos) << e.what();
  }
  fb::TFbDatabase missing;
  EXPECT_THROW(missing.Open(folder / "none.fdb"), fb::TFbError);
  EXPECT_FALSE(missing.IsOpen());
}

// An attachment that speaks Windows-1251 is read and written in UTF-8 at this layer as one that
// speaks UTF-8: statements, names, values, parameters and the engine's messages; a statement with a
// character Windows-1251 lacks is refused, and the attachment serves on.
TEST_F(TFirebirdTest, AWindows1251AttachmentSpeaksUtf8HereAlike) {
  const std::string name = "Выписка «ЕГРН» №1.xml";
  fb::TFbQuery insert(db, "insert into XMLFILES (ID, XMLNAME) values (0, ?)");
  insert.SetParams({name});
  insert.ExecSQL();
  db.Commit();
  fb::TFbDatabase cp1251;
  // The fixture's db stays attached to the same file, so both character sets are in use on one
  // database at once.
  cp1251.Open(path, fb::TFbCharSet::Win1251);

  fb::TFbQuery read(cp1251, "select XMLNAME \"Имя\", 'учтён' \"Статус\", char_length(XMLNAME) from XMLFILES where XMLNAME = ?", true);
  read.SetParams({name});
  read.Open();
  ASSERT_FALSE(read.Eof());
  EXPECT_EQ(read.FieldName(0), "Имя");
  EXPECT_EQ(read.FieldName(1), "Статус");
  EXPECT_EQ(fb::ValueText(read.FieldByName("Имя")), name);
  EXPECT_EQ(fb::ValueText(read.Field(1)), "учтён");
  // Counted in characters: the name has 21, though it takes 36 bytes in UTF-8.
  EXPECT_EQ(fb::ValueText(read.Field(2)), "21");
  EXPECT_EQ(read.FieldType(0).length, 155u);

  // The first statement fails in the engine, whose message must come back with the Cyrillic name
  // in UTF-8; the second holds a character that has no Windows-1251 form.
  const struct {
    std::string sql, error;
  } refused[] = {
      {"select \"Нет\" from XMLFILES", "Нет"},
      {"select '中' from RDB$DATABASE", "Windows-1251"},
  };
  for (const auto& c : refused) {
    try {
      fb::TFbQuery query(cp1251, c.sql, true);
      ADD_FAILURE() << "prepared " << c.sql;
    } catch (const fb::TFbError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  fb::TFbQuery again(cp1251, "select count(*) from XMLFILES", true);
  again.Open();
  EXPECT_EQ(fb::ValueText(again.Field(0)), "1");
}

// A Windows-1251 attachment sends its text parameters in Windows-1251: a Windows-1251 column
// keeps the very bytes, a UTF-8 column the same text, a column of no character set the bytes as
// sent. A character Windows-1251 lacks is refused with the engine's own words, whatever the column.
TEST_F(TFirebirdTest, AWindows1251AttachmentSendsItsParametersInWindows1251) {
  fb::TFbDatabase cp1251;
  cp1251.Open(path, fb::TFbCharSet::Win1251);
  fb::TFbQuery(cp1251, "create table PARAM_TEXTS (W varchar(20) character set win1251, "
                       "U varchar(20) character set utf8, N varchar(40) character set none)")
      .ExecSQL();
  // The new table must be committed before statements on it are prepared and before db can see it.
  cp1251.Commit();
  const std::string text = "Выписка «ЕГРН» №1 ё";
  // The same text at one byte a character, 19 in all. In UTF-8 it would take 35 bytes, which
  // column N also has room for, so a wrong encoding there shows only when the bytes are compared.
  const std::string bytes = "\xC2\xFB\xEF\xE8\xF1\xEA\xE0\x20\xAB\xC5\xC3\xD0\xCD\xBB\x20\xB9\x31\x20\xB8";
  fb::TFbQuery insert(cp1251, "insert into PARAM_TEXTS (W, U, N) values (?, ?, ?)");
  insert.SetParams({text, text, text});
  insert.ExecSQL();
  cp1251.Commit();

  // The casts to octets keep the engine from converting the text for the reading attachment, so W
  // and N arrive as the bytes stored.
  fb::TFbQuery stored(db,
                      "select cast(W as varchar(20) character set octets), U, "
                      "cast(N as varchar(40) character set octets), char_length(W) from PARAM_TEXTS",
                      true);
  stored.Open();
  ASSERT_FALSE(stored.Eof());
  EXPECT_EQ(fb::ValueText(stored.Field(0)), bytes);
  EXPECT_EQ(fb::ValueText(stored.Field(1)), text);
  EXPECT_EQ(fb::ValueText(stored.Field(2)), bytes);
  EXPECT_EQ(fb::ValueText(stored.Field(3)), "19");
  fb::TFbQuery back(cp1251, "select W, U from PARAM_TEXTS where W = ? and U = ?", true);
  back.SetParams({text, text});
  back.Open();
  ASSERT_FALSE(back.Eof());
  EXPECT_EQ(fb::ValueText(back.Field(0)), text);
  EXPECT_EQ(fb::ValueText(back.Field(1)), text);

  for (const std::string column : {"W", "U"}) {
    // \xFF never occurs in well-formed UTF-8, so this case is a malformed parameter rather than a
    // foreign character.
    for (const std::string foreign : {"中", "🚗", "\xFF"}) {
      fb::TFbQuery refused(cp1251, "insert into PARAM_TEXTS (" + column + ") values (?)");
      refused.SetParams({"Выписка " + foreign});
      try {
        // The refusal is expected from the execution: SetParams stands outside the try, so an
        // error thrown there would fail the test.
        refused.ExecSQL();
        ADD_FAILURE() << column << " took " << foreign;
      } catch (const fb::TFbError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot transliterate character between character sets"), std::string::npos)
            << e.what();
      }
    }
  }
  // Commits whatever a wrongly accepted insert may have left, so that the count through db would
  // show it beside the one good row.
  cp1251.Commit();
  fb::TFbQuery count(db, "select count(*) from PARAM_TEXTS", true);
  count.Open();
  EXPECT_EQ(fb::ValueText(count.Field(0)), "1");
}

TEST_F(TFirebirdTest, AnotherProcessReadsTheFileWhileItIsOpen) {
  fb::TFbQuery insert(db, "insert into BLOCKS_CONTOURS (\"BLOCK\") values (?)");
  insert.SetParams({std::string("36:04:0103072")});
  insert.ExecSQL();
  db.Commit();
  // The engine's settings of this process reach the child through the environment.
  const std::string script = folder / "count.sql";
  zdtest::WriteAll(script, "select 'rows=' || count(*) from BLOCKS_CONTOURS;\n");
  // Standard error is joined to the output, so that a failure of the child is explained in the
  // test's message.
  const std::string command = "isql-fb -q -user SYSDBA -i '" + script + "' '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // Zero means the child exited normally with status 0. The output is read to its end first, so
  // the child isn't cut off while still writing.
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_NE(output.find("rows=1"), std::string::npos) << output;
}

// The store's numbers are read and written with "." whatever locale the process runs in.
TEST(FirebirdValues, NumbersIgnoreTheProcessLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer leads to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed";
  // This locale writes a decimal comma, so formatting or parsing by the locale would give "2,5" or
  // stop at the point. Text is returned as it stands, while its number is read from the front: "
  // 1.5 m" gives 1.5, and "abc" gives 0.
  const struct {
    fb::TFbValue value;
    std::string text;
    double number;
  } cases[] = {
      {2.5, "2.5", 2.5},
      {1234567.125, "1234567.125", 1234567.125},
      {std::string(" 1.5 m"), " 1.5 m", 1.5},
      {std::string("+0.25"), "+0.25", 0.25},
      {std::string("abc"), "abc", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fb::ValueText(c.value), c.text) << c.text;
    // Exact comparison works here because these fractions, such as .125 and .25, are held exactly
    // in binary.
    EXPECT_EQ(fb::ValueNumber(c.value), c.number) << c.text;
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
