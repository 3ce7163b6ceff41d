// The texts a register file gives the store's list of files: its own (the region, the cadastral
// number, the certifying document's number) are kept as near as Windows-1251 holds them and told
// in the log; a path the store cannot hold is refused by name, before anything is listed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "loader/store_fixture.h"
#include "loader/xml_files.h"

namespace {

class FileListTexts : public regfeed_test::TStoreTest {};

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
