// The texts a register file gives the store's list of files and the texts of its objects, each
// fitted to the width its column has in the store's catalogue: the file's own texts (the region,
// the cadastral number, the certifying document's number) are kept as near as Windows-1251 and the
// column hold them and told in the log; a path or a name the list cannot keep as it is is refused
// by name, before anything is listed; no text of any column reaches the engine too long for it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "loader/file_adding.h"
#include "loader/store_fixture.h"
#include "loader/xml_files.h"
#include "platform/text/unicode.h"
#include "support/repeated_text.h"

namespace {

using ::testing::HasSubstr;
namespace text = zemdesk::text;

class FileListTexts : public regfeed_test::TStoreTest {
 protected:
  // The width of every text column of the store's own tables, as its catalogue gives them.
  std::map<std::string, std::map<std::string, size_t>> TextColumns() {
    std::map<std::string, std::map<std::string, size_t>> columns;
    for (const auto& row : Rows("select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH "
                                "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                "join RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                                "where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null "
                                "and F.RDB$CHARACTER_LENGTH is not null")) {
      columns[row[0]][row[1]] = std::stoul(row[2]);
    }
    return columns;
  }
};

std::string Letters(size_t count) { return zdtest::Repeated("ж", count); }

TEST_F(FileListTexts, TheFilesOwnTextsAreKeptAsNearAsTheStoreHoldsThemAndTold) {
  regfeed::TPrepareData data;
  data.Subject = "26";
  data.Cadastral = "26:05:060402";
  data.CertDoc.Number = "26/501/16-410584 ½";
  regfeed::AppendXmlFile(store, "/data/Квартал.xml", 2, data);
  EXPECT_EQ(Rows("select SUBJECT, CADASTRAL, DOCNUMBER, XMLNAME from XMLFILES"),
            (std::vector<std::vector<std::string>>{{"26", "26:05:060402", "26/501/16-410584 1/2", "Квартал.xml"}}));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Таблица базы XMLFILES: в столбце DOCNUMBER знаки, которых нет в кодировке Windows-1251, заменены "
                        "у объектов: Квартал.xml (\"½\" на \"1/2\").");
}

// Every text column of every table of the store, as wide as its catalogue makes it: a text one
// character longer than the column, and one of the column's width less one that a replacement
// ("½" by "1/2") grows past it, are both cut to the column and told by object, the replacement too.
TEST_F(FileListTexts, EveryTextColumnOfTheStoreCutsAndTellsATextLongerThanItIs) {
  const auto tables = TextColumns();
  ASSERT_TRUE(tables.count("XMLFILES") && tables.count("PARCELS_POINTS") && tables.count("PARCELS_CONTOURS"));
  for (const auto& [table, columns] : tables) {
    for (const auto& [column, width] : columns) {
      SCOPED_TRACE(table + "." + column);
      std::string longer = Letters(width + 1);
      store.FitText(table, column, "объект 1", longer);
      EXPECT_EQ(longer, Letters(width));
      std::string grown = Letters(width - 1) + "½";
      store.FitText(table, column, "объект 2", grown);
      EXPECT_EQ(grown, text::FirstChars(Letters(width - 1) + "1/2", width));
      const std::vector<std::string> told = store.TakeTextChanges();
      ASSERT_EQ(told.size(), 2u);
      EXPECT_EQ(told[0], "Таблица базы " + table + ": текст не поместился в столбец " + column + " (знаков - " +
                             std::to_string(width) + ") и обрезан у объектов: объект 1, объект 2.");
      EXPECT_EQ(told[1], "Таблица базы " + table + ": в столбце " + column +
                             " знаки, которых нет в кодировке Windows-1251, заменены у объектов: объект 2 (\"½\" на "
                             "\"1/2\").");
    }
  }
}

// The file's cadastral number and document number may run past their columns as the register's
// schemas allow (to 40 and 100 characters): the file is listed, the text cut and told. A name or a
// path the list cannot keep whole would stand for another file: the file is refused by name.
TEST_F(FileListTexts, ATextTooLongForTheListIsCutAndToldOrTheFileRefusedByName) {
  const auto widths = TextColumns().at("XMLFILES");
  const std::string folder = "/data/";
  const std::string nameTooLong = std::string(widths.at("XMLNAME") - 3, 'n') + ".xml";
  const std::string pathTooLong = folder + std::string(widths.at("XMLFILE"), 'p') + "/Квартал.xml";
  const struct {
    const char* what;
    std::string path, cadastral, number;
    std::string listed;  // the row's cadastral number and document number; empty: refused
    std::string told;    // the log's line, or the refusal after the file's name
  } cases[] = {
      {"a cadastral number one longer", folder + "a.xml", std::string(widths.at("CADASTRAL") + 1, '7'), "1",
       std::string(widths.at("CADASTRAL"), '7') + "|1",
       "Таблица базы XMLFILES: текст не поместился в столбец CADASTRAL (знаков - " +
           std::to_string(widths.at("CADASTRAL")) + ") и обрезан у объектов: a.xml."},
      {"a document number of the schema's length", folder + "b.xml", "26:05", std::string(100, '9'),
       "26:05|" + std::string(widths.at("DOCNUMBER"), '9'),
       "Таблица базы XMLFILES: текст не поместился в столбец DOCNUMBER (знаков - " +
           std::to_string(widths.at("DOCNUMBER")) + ") и обрезан у объектов: b.xml."},
      {"a name one longer", folder + nameTooLong, "26:05", "1", "",
       "не добавлен: его имя длиннее " + std::to_string(widths.at("XMLNAME")) +
           " знаков, которые хранит список файлов базы сведений ЕГРН. Переименуйте файл."},
      {"a path longer", pathTooLong, "26:05", "1", "",
       "не добавлен: путь к нему длиннее " + std::to_string(widths.at("XMLFILE")) +
           " знаков, которые хранит список файлов базы сведений ЕГРН. Перенесите файл в папку с более коротким путем."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = c.path.substr(c.path.rfind('/') + 1);
    regfeed::TPrepareData data;
    data.Cadastral = c.cadastral;
    data.CertDoc.Number = c.number;
    log.clear();
    const std::string listedBefore = Scalar("select count(*) from XMLFILES");
    if (c.listed.empty()) {
      try {
        regfeed::AppendXmlFile(store, c.path, 2, data);
        ADD_FAILURE() << "listed";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Файл \"" + name + "\" " + c.told);
      }
      EXPECT_EQ(Scalar("select count(*) from XMLFILES"), listedBefore);
      EXPECT_TRUE(store.TakeTextChanges().empty());
      continue;
    }
    regfeed::AppendXmlFile(store, c.path, 2, data);
    EXPECT_EQ(Scalar("select CADASTRAL || '|' || DOCNUMBER from XMLFILES where XMLNAME = '" + name + "'"), c.listed);
    EXPECT_THAT(log, ::testing::Contains(c.told));
  }
}

// Each writer of the store's objects given texts longer than any column: no write meets the
// engine's refusal, and every text column of its table but those the writer fills itself is told cut.
TEST_F(FileListTexts, EveryWriterFitsEveryTextItIsGivenToItsColumn) {
  const std::string t = Letters(5000) + "½";
  regfeed::TLocation location;
  location.Note = t;
  location.KLADR = t;
  regfeed::TEntitySpatial vertices(1);
  vertices[0].Coords.push_back({"1", 500000, 1300000, 0.1, t});
  store.InsertCadastralBlock(t, 1, t, {});
  store.InsertParcel(t, t, t, t, t, t, 1, 1, t, 0, t, t, t, location, 1, 0, t, {});
  store.InsertParcelPoints(vertices, "участка " + t);
  store.InsertSubParcel(t, t, t, t, t, 1, 1, t, {});
  store.InsertBound(t, t, t, t, t, {});
  store.InsertZone(t, t, t, t, {});
  store.InsertOks(t, t, t, t, t, 0, 1, location, 1, t, {});
  store.InsertOMSPoint(t, t, t, t, 1, 1, t);
  for (const regfeed_test::TBox& box : boxes) ADD_FAILURE() << box.text;
  std::map<std::string, std::set<std::string>> cut;
  const std::regex line("Таблица базы (\\w+): текст не поместился в столбец (\\w+) \\(знаков - .*");
  for (const std::string& told : store.TakeTextChanges()) {
    std::smatch match;
    if (std::regex_match(told, match, line)) cut[match[1]].insert(match[2]);
  }
  // What the writers put there themselves: the styles, the kinds of rows and the date, which the
  // writer writes as a short date.
  const std::set<std::string> own = {"SW_STYLE", "OMS_TYPE", "DATE_CREATED", "POINT_STATE", "DISPOSITION", "ZONE_TYPE"};
  const auto tables = TextColumns();
  for (const char* table : {"BLOCKS_CONTOURS", "PARCELS_CONTOURS", "PARCELS_POINTS", "SUBPARCELS_CONTOURS",
                            "BOUNDS_CONTOURS", "ZONES_CONTOURS", "OKS_CONTOURS", "OMS_POINTS"}) {
    std::set<std::string> columns;
    for (const auto& [column, width] : tables.at(table)) {
      if (!own.count(column)) columns.insert(column);
    }
    EXPECT_EQ(cut[table], columns) << table;
  }
}

// A failure of the store itself, unlike a file's own fault, ends the adding: the files it did not
// reach are named, the closing line still counts the files added.
TEST_F(FileListTexts, AFailureOfTheStoreEndsTheAddingAndNamesEveryFileNotAdded) {
  const std::vector<std::string> files = {ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml",
                                          ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml"};
  store.Disconnect();
  std::vector<std::string> progress;
  const std::vector<std::string> messages = regfeed::AddXmlFiles(
      store, files, [](const std::string&, std::int32_t) {},
      [&progress](const std::string& line, bool, std::int32_t) { progress.push_back(line); }, [] {});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], ::testing::EndsWith(" Не добавлены файлы: \"kitangelov_kvzu07.xml\", "
                                               "\"kitangelov_kpt10_5.xml\"."));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), "Добавлено 0 файлов.");
}

TEST_F(FileListTexts, APathTheStoreCannotHoldIsRefusedByName) {
  try {
    regfeed::AppendXmlFile(store, "/data/План ½/Квартал.xml", 2, {});
    FAIL() << "listed";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Файл \"Квартал.xml\" не добавлен: в пути к нему есть знаки, которых нет в "
                                     "кодировке Windows-1251. Переименуйте файл или его папку.");
  }
  EXPECT_EQ(Scalar("select count(*) from XMLFILES"), "0");
}

}  // namespace
