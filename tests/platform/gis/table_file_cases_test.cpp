// Tables saved from what users bring: a MIF that declares no coordinate system, a table with
// metadata saved as a MIF, and the access a table's files had, which a save keeps.
#include <sys/stat.h>

#include <filesystem>

#include "gis_fixture.h"
#include "support/library.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

namespace stdfs = std::filesystem;
using Strings = std::vector<std::string>;

class TableFileCasesTest : public TEngineTest {
 protected:
  // Every object's first node as the GIS reads it, with every digit it has.
  Strings Nodes(const std::string& table) {
    return Values(table, "Str$(ObjectNodeX(" + table + ".obj, 1, 1)) + \" \" + Str$(ObjectNodeY(" + table + ".obj, 1, 1))");
  }
  zdtest::TTempFolder folder;
};

// A MIF without a CoordSys line holds its coordinates as they are: saved as a MIF and as a TAB
// table they come back the same to the last digit, as do its rows, and both copies declare the
// same bounds drawn around the objects with room beside them.
TEST_F(TableFileCasesTest, AMifWithoutACoordinateSystemKeepsItsCoordinatesThroughBothSaves) {
  zdtest::WriteAll(folder / "Пункты.mif", zdtest::Ansi("Version 300\nCharset \"WindowsCyrillic\"\nDelimiter \",\"\n"
                                                       "Columns 1\n  Имя Char(10)\nData\n\n"
                                                       "Point 44.123456 45.654321\nPoint 39.5 47.25\n"));
  zdtest::WriteAll(folder / "Пункты.mid", zdtest::Ansi("\"п1\"\n\"п2\"\n"));
  Do("Open Table \"" + (folder / "Пункты.mif") + "\" As Пункты");
  const Strings nodes = Nodes("Пункты");
  EXPECT_EQ(nodes, (Strings{"44.123456 45.654321", "39.5 47.25"}));
  EXPECT_EQ(Eval("TableInfo(Пункты, 29)"), "CoordSys NonEarth Units \"m\"");
  for (const char* copy : {"Копия.mif", "Копия.TAB"}) {
    SCOPED_TRACE(copy);
    Do("Commit Table Пункты As \"" + (folder / copy) + "\"");
    Do("Open Table \"" + (folder / copy) + "\" As Копия");
    EXPECT_EQ(Rows("Копия", "Имя"), (Strings{"п1", "п2"}));
    EXPECT_EQ(Nodes("Копия"), nodes);
    // Centred on the whole units nearest the objects' middle (42, 46), reaching 10 either way: a
    // step of 1e-8 over the two billion of the map file's grid, the finest that reaches 2.5 from 42.
    EXPECT_EQ(Eval("TableInfo(Копия, 29)"), "CoordSys NonEarth Units \"m\" Bounds (32, 36) (52, 56)");
    Do("Close Table Копия");
  }
}

// A MIF holds no metadata: a table that has some is saved as a MIF the GIS reads back whole, and
// as a TAB table that keeps it. Metadata given to a table opened from a MIF stays with the table,
// never in its MIF, and goes into the TAB table it is saved as.
TEST_F(TableFileCasesTest, ATableWithMetadataSavedAsAMifStaysAReadableMif) {
  Do("Create Table Слой (Имя Char(10)) File \"" + (folder / "Слой.TAB") + "\"");
  Do("Create Map For Слой CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)");
  Do("MetaData Table Слой SetKey \"\\Проект\\Версия\" To \"2 \"\"бета\"\"\"");
  Do("Insert Into Слой (Имя, obj) Values (\"т1\", CreatePoint(10.25, 20.5))");
  Do("Commit Table Слой");
  Do("Commit Table Слой As \"" + (folder / "Копия.mif") + "\"");
  const std::string mif = zdtest::ReadAll(folder / "Копия.mif");
  EXPECT_EQ(mif.rfind("Version", 0), 0u) << mif;
  EXPECT_EQ(mif.find("begin_metadata"), std::string::npos) << mif;
  Do("Open Table \"" + (folder / "Копия.mif") + "\" As Копия");
  EXPECT_EQ(Rows("Копия", "Имя"), Strings{"т1"});
  EXPECT_EQ(Nodes("Копия"), Strings{"10.25 20.5"});
  Do("MetaData Table Копия SetKey \"\\Источник\" To \"обмен\"");
  EXPECT_EQ(zdtest::ReadAll(folder / "Копия.mif"), mif);
  Do("Commit Table Копия As \"" + (folder / "Из_mif.TAB") + "\"");
  Do("Open Table \"" + (folder / "Из_mif.TAB") + "\"");
  EXPECT_EQ(Eval("GetMetadata$(Из_mif, \"\\Источник\")"), "обмен");
  Do("Close Table Слой");
  Do("Open Table \"" + (folder / "Слой.TAB") + "\"");
  EXPECT_EQ(Eval("GetMetadata$(Слой, \"\\Проект\\Версия\")"), "2 \"бета\"");
}

// Saving a table packs away its deleted rows and leaves the others as they were: their texts stay
// in the open table and in every later save of it.
TEST_F(TableFileCasesTest, RowsKeepTheirTextsThroughEverySave) {
  Do("Create Table Слой (Имя Char(10), N Integer) File \"" + (folder / "Слой.TAB") + "\"");
  for (const char* row : {"(\"т1\", 1)", "(\"удалить\", 2)", "(\"т3\", 3)"}) {
    Do(std::string("Insert Into Слой (Имя, N) Values ") + row);
  }
  Do("Commit Table Слой");
  EXPECT_EQ(Rows("Слой", "Имя"), (Strings{"т1", "удалить", "т3"}));
  Do("Delete From Слой Where N = 2");
  Do("Commit Table Слой");
  EXPECT_EQ(Rows("Слой", "Имя"), (Strings{"т1", "т3"}));
  Do("Update Слой Set N = N + 10");
  Do("Commit Table Слой");
  Do("Close Table Слой");
  Do("Open Table \"" + (folder / "Слой.TAB") + "\"");
  EXPECT_EQ(Values("Слой", "Слой.Имя + \" \" + Str$(Слой.N)"), (Strings{"т1 11", "т3 13"}));
}

// Each file of a saved table keeps the access it had, narrower or wider than a new file's; a
// new table's files get a new file's, as the process's file mask gives it (one that keeps the
// others out, unlike the usual 022).
TEST_F(TableFileCasesTest, ASaveKeepsTheAccessOfEachFileOfTheTable) {
  const auto mode = [](const stdfs::path& file) {
    struct stat st {};
    EXPECT_EQ(stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
  };
  const struct TMask {
    mode_t before;
    ~TMask() { umask(before); }
  } mask{umask(027)};
  zdtest::WriteAll(folder / "probe", "");
  const mode_t fresh = mode(folder / "probe");
  Do("Create Table Слой (N Integer) File \"" + (folder / "Слой.TAB") + "\"");
  Do("Create Map For Слой CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)");
  Do("Insert Into Слой (N, obj) Values (1, CreatePoint(1, 2))");
  Do("Commit Table Слой");
  std::vector<stdfs::path> files;
  for (const auto& entry : stdfs::directory_iterator(folder.Path())) {
    if (entry.path().stem() == "Слой") files.push_back(entry.path());
  }
  ASSERT_GE(files.size(), 3u);
  for (const stdfs::path& file : files) EXPECT_EQ(mode(file), fresh) << file;
  for (const mode_t wanted : {mode_t{0600}, mode_t{0664}}) {
    SCOPED_TRACE(wanted);
    for (const stdfs::path& file : files) ASSERT_EQ(chmod(file.c_str(), wanted), 0);
    Do("Insert Into Слой (N, obj) Values (2, CreatePoint(3, 4))");
    Do("Commit Table Слой");
    for (const stdfs::path& file : files) EXPECT_EQ(mode(file), wanted) << file;
  }
  EXPECT_EQ(Eval("TableInfo(Слой, 8)"), "3");
}

// A MIF keeps its coordinates as text: objects no centimetre grid of a map file holds together
// are saved in it exactly, though a TAB table refuses them.
TEST_F(TableFileCasesTest, AMifKeepsObjectsTooFarApartForATabTable) {
  Do("Create Table Дальние (N Integer)");
  Do("Create Map For Дальние CoordSys NonEarth Units \"m\"");
  Do("Insert Into Дальние (N, obj) Values (1, CreatePoint(0.01, 0.02))");
  Do("Insert Into Дальние (N, obj) Values (2, CreatePoint(3000000000.37, -0.03))");
  Do("Commit Table Дальние As \"" + (folder / "Дальние.mif") + "\"");
  Do("Open Table \"" + (folder / "Дальние.mif") + "\" As Копия");
  EXPECT_EQ(Nodes("Копия"), (Strings{"0.01 0.02", "3000000000.37 -0.03"}));
  EXPECT_NE(DoError("Commit Table Дальние As \"" + (folder / "Дальние.TAB") + "\"").find("too far"), std::string::npos);
}

}  // namespace
}  // namespace gistest
