/*
 * These tests check the functions that turn a project's stored codes and rows into display text.
 * Each test gets fresh copies of the project and reference databases, filled with known rows, and
 * passes the open connections to the lookups. Most lookups find their row by an identifier or,
 * when that is empty, by the parcel's block and number. Data that is not there gives an empty
 * text, while a table that does not exist is an error.
 */
#include "_common/project_lookups.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/connection.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;

// A copy of a database of the program folder with the test's rows put in.
std::shared_ptr<db::TConnection> CopyWithRows(const zdtest::TTempFolder& folder, const std::string& programFile,
                                              const std::string& name, const std::string& sql) {
  // The program's own file is only copied, so the SQL changes nothing outside the temporary
  // folder.
  zdtest::CopyProgramFile(programFile, folder.Path());
  std::filesystem::rename(folder / programFile, folder / name);
  // Opened after the rename, because the connection string holds the final path.
  auto con = std::make_shared<db::TConnection>("Data Source=" + folder / name);
  con->Execute(sql);
  return con;
}

// The project template with the fixture's parcels and the reference books with the two code
// lists read there.
class ProjectLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    con_ = CopyWithRows(folder_, "Проект_шаблон.mdb", "Проект.mdb",
                        zdtest::ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/project_lookups.sql"));
    // Both lists are emptied first, so a code can find only the row put in here and the expected
    // texts do not depend on the shipped contents.
    spr_ =
        CopyWithRows(folder_, "Справочники.mdb", "Справочники.mdb",
                     "DELETE FROM dRegionsRF; INSERT INTO dRegionsRF (ID, Content) VALUES ('50', 'Московская область');"
                     "DELETE FROM dAllDocuments;"
                     "INSERT INTO dAllDocuments (ID, Content) VALUES ('558203000000', 'Выписка из ЕГРН');");
  }

  // Declared before the connections: members are destroyed in reverse order, so the fixture lets
  // go of both databases before the folder object goes.
  zdtest::TTempFolder folder_;
  TDbConnection con_, spr_;
};

// The code is compared as a text value. The one with a quote therefore matches no row, rather than
// becoming a condition that is true for all of them. An empty code finds nothing either.
TEST_F(ProjectLookups, LookupByCodeGivesTheFirstMatchOrNothing) {
  EXPECT_EQ(LookupByCode(con_, "dCategories", "ID", "003005000000", "Content"), "Земли лесного фонда");
  EXPECT_EQ(LookupByCode(con_, "dCategories", "ID", "999", "Content"), "");
  EXPECT_EQ(LookupByCode(con_, "dCategories", "ID", "", "Content"), "");
  EXPECT_EQ(LookupByCode(con_, "dCategories", "ID", "' or 1=1 --", "Content"), "");
  EXPECT_THROW(LookupByCode(con_, "dNoSuchList", "ID", "1", "Content"), std::exception);
}

// Kind 0 takes whatever the location has: address, place or note. Kinds 2, 3 and 6 each ask for
// one of these and stay empty when the location is of another sort. Kinds 4 and 5 split a text:
// "Московская область, ул. Ленина" and "в 200 м на север" are the two halves of location 2. Kind 1
// is a stored value returned as it is, and 7 and 255 give location 2 in full.
TEST_F(ProjectLookups, ParcelLocationTextForEveryKind) {
  const std::string address = "Московская область, ул. Ленина, участок у реки";
  const std::string location = "Московская область, ул. Ленина, в 200 м на север";
  const struct {
    const char* id;
    const char* number;
    int kind;
    std::string expected;
  } cases[] = {
      // Location 1 is an address, 2 a location without address, 3 carries a note.
      {"1", "", 0, address},
      {"2", "", 0, location},
      {"3", "", 0, "по описанию"},
      {"1", "", 1, "0c5b2444-70a0-4932-980c-b4dc0d3f02b5"},
      {"1", "", 2, address},
      {"2", "", 2, ""},
      {"2", "", 3, location},
      {"1", "", 3, ""},
      {"2", "", 4, "Московская область, ул. Ленина"},
      {"1", "", 4, ""},
      {"1", "", 5, "участок у реки"},
      {"3", "", 6, "по описанию"},
      {"1", "", 6, ""},
      {"2", "", 7, location},
      {"2", "", 255, location},
      // Without an identifier the parcel's own location is used.
      {"", ":ЗУ1", 0, address},
      {"", "15", 5, "в 200 м на север"},
      {"", "16", 0, ""},
      {"", "99", 0, ""},
      {"42", "", 0, ""},
  };
  for (const auto& c : cases) {
    // The kind is kept as an int in the table so that a failure prints a number; a uint8_t would
    // be printed as a character.
    EXPECT_EQ(ParcelLocationText(con_, spr_, c.id, "50:01:0101", c.number, static_cast<uint8_t>(c.kind)), c.expected)
        << "id " << c.id << " number " << c.number << " kind " << c.kind;
  }
  // With neither identifier nor parcel there is nothing to look up, and the result is empty rather
  // than an error.
  EXPECT_EQ(ParcelLocationText(con_, spr_, "", "", "", 0), "");
}

// The date is returned as text, and a missing one as an empty string, so callers need no special
// date value.
TEST_F(ProjectLookups, DocumentRequisitesWithAndWithoutADate) {
  const TDocumentRequisites dated = DocumentRequisites(con_, spr_, "1");
  EXPECT_EQ(dated.name, "Постановление");
  EXPECT_EQ(dated.series, "АБ");
  EXPECT_EQ(dated.number, "12");
  EXPECT_EQ(dated.date, "05.03.2021");
  EXPECT_EQ(dated.issueOrgan, "Администрация");

  const TDocumentRequisites undated = DocumentRequisites(con_, spr_, "2");
  EXPECT_EQ(undated.name, "Выписка из ЕГРН");  // the kind's name stands in for a missing own name
  EXPECT_EQ(undated.series, "");
  EXPECT_EQ(undated.number, "7");
  EXPECT_EQ(undated.date, "");
  EXPECT_EQ(undated.issueOrgan, "Росреестр");

  const TDocumentRequisites none = DocumentRequisites(con_, spr_, "3");
  // The joined text is empty only if each of the five fields is, so one check covers them all.
  EXPECT_EQ(none.name + none.series + none.number + none.date + none.issueOrgan, "");
}

// The parts run from the general to the particular, joined by a bare comma. A code that its list
// does not know is left out together with its comma, as parcel 16 shows with two parts where
// parcel 15 has three.
TEST_F(ProjectLookups, CategoryTextJoinsTheForestCodesWithoutBlanks) {
  const struct {
    const char* id;
    const char* number;
    std::string expected;
  } cases[] = {
      {"", ":ЗУ1", "Земли сельскохозяйственного назначения"},
      {"", "15", "Земли лесного фонда,Защитные леса,Ценные леса"},
      {"", "18", "Земли лесного фонда,Защитные леса,Запретные полосы"},  // kept in the older column
      {"", "16", "Земли лесного фонда,Защитные леса"},  // its protective category is no code of the list
      {"2", "15", "Земли лесного фонда"},               // a given category stands alone
      {"", "17", ""},
      {"", "99", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CategoryText(con_, c.id, "50:01:0101", c.number), c.expected) << c.id << " " << c.number;
  }
}

// The sources are tried in order: the written text, the current classifier, then the older code.
// Each is used only when those before it give nothing, and an unknown identifier such as 9 gives
// an empty text.
TEST_F(ProjectLookups, UtilizationTextPrefersTheTextAndReadsTheStoredClassifier) {
  const struct {
    const char* id;
    const char* number;
    std::string expected;
  } cases[] = {
      {"1", "", "под огород"},
      {"2", "", "Для индивидуального жилищного строительства"},  // blanks only fall back to the code
      {"4", "", "Сельскохозяйственное использование"},           // the current editor's classifier wins
      {"3", "", "Ведение садоводства"},                          // a code of the older editor
      {"", ":ЗУ1", "под огород"},
      {"", "15", "Для индивидуального жилищного строительства"},
      {"", "16", ""},
      {"9", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtilizationText(con_, c.id, "50:01:0101", c.number), c.expected) << c.id << " " << c.number;
  }
}

TEST_F(ProjectLookups, EncumbranceTextPrefersTheContent) {
  EXPECT_EQ(EncumbranceText(con_, "", "50:01:0101", ":ЗУ1"), "проход");
  // An identifier is enough by itself; block and number may be empty.
  EXPECT_EQ(EncumbranceText(con_, "2", "", ""), "Сервитут");
  EXPECT_EQ(EncumbranceText(con_, "", "50:01:0101", "16"), "");
}

TEST_F(ProjectLookups, NoteAndSingleUseGroup) {
  EXPECT_EQ(ParcelNoteText(con_, "50:01:0101", ":ЗУ1"), "примечание 1");
  EXPECT_EQ(ParcelNoteText(con_, "50:01:0101", "99"), "");
  // The result is the number of the group that parcel 16 belongs to, and it is this number, not
  // the parcel's, that SingleUseAreaGKN takes.
  EXPECT_EQ(SingleUseNumber(con_, "50:01:0101", "16"), "50:01:0000000:7");
  EXPECT_EQ(SingleUseNumber(con_, "50:01:0101", "17"), "");
  EXPECT_EQ(SingleUseNumber(con_, "50:01:0101", ":ЗУ1"), "");
  EXPECT_DOUBLE_EQ(SingleUseAreaGKN(con_, "50:01:0000000:7").number, 1500.5);
  // A group none of whose parcels is stored has no area given, which the file's 0 must say.
  EXPECT_FALSE(SingleUseAreaGKN(con_, "50:01:0000000:8").given);
}

}  // namespace
