// MapInfo files: MIF import, TAB save and reopen with Cyrillic names, drop and rollback.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "gis_fixture.h"
#include "support/file_faults.h"
#include "support/library.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

using Strings = std::vector<std::string>;

// A register layer as the register's converters write it: Windows-1251, Version 300.
const char* const kMif =
    "Version 300\n"
    "Charset \"WindowsCyrillic\"\n"
    "Delimiter \",\"\n"
    "CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)\n"
    "Columns 3\n"
    "  Квартал Char(20)\n"
    "  Номер Char(10)\n"
    "  Площадь Decimal(12,2)\n"
    "Data\n"
    "\n"
    "Region  2\n"
    "  4\n"
    "0 0\n100 0\n100 100\n0 100\n"
    "  4\n"
    "40 40\n60 40\n60 60\n40 60\n"
    "    Pen (1,2,255)\n"
    "    Brush (2,16711680,255)\n"
    "Point 50 150\n"
    "    Symbol (33,255,12,\"UZgeopunkt\",16,45)\n"
    "Pline Multiple 2\n"
    "  2\n"
    "0 200\n10 210\n"
    "  3\n"
    "20 200\n30 200\n30 230\n"
    "    Pen (2,2,0)\n";

const char* const kMid =
    "\"50:01:0101001\",\"ЗУ1\",9600.00\n"
    "\"50:01:0101001\",\"т1\",0\n"
    "\"50:01:0101001\",\"л1\",0\n";

class FilesTest : public TEngineTest {
 protected:
  void SetUp() override {
    zdtest::WriteAll(folder / "ГКН.mif", zdtest::Ansi(kMif));
    zdtest::WriteAll(folder / "ГКН.mid", zdtest::Ansi(kMid));
  }
  zdtest::TTempFolder folder;
};

TEST_F(FilesTest, ImportedMifOpensAsATableWithCyrillicNamesObjectsAndStyles) {
  // The MIF itself: a brush's two colours, a font symbol's border and rotation.
  Do("Open Table \"" + (folder / "ГКН.mif") + "\" As Источник");
  Do("Fetch First From Источник");
  EXPECT_EQ(Eval("ObjectInfo(Источник.obj, 3)"), "Brush (2,16711680,255)");
  Do("Fetch Next From Источник");
  EXPECT_EQ(Eval("ObjectInfo(Источник.obj, 2)"), "Symbol (33,255,12,\"UZgeopunkt\",16,45)");
  Do("Close Table Источник");
  Do("Import \"" + (folder / "ГКН.mif") + "\" Type \"MIF\" Into \"" + (folder / "ГКН_Участки.tab") + "\" Overwrite");
  Do("Open Table \"" + (folder / "ГКН_Участки.TAB") + "\" As Гкн Hide ReadOnly");
  EXPECT_EQ(Eval("TableInfo(Гкн, 8)"), "3");
  EXPECT_EQ(Rows("Гкн", "Номер"), (Strings{"ЗУ1", "т1", "л1"}));
  EXPECT_EQ(Values("Гкн", "Str$(Гкн.obj)"), (Strings{"Region", "Point", "Polyline"}));
  Do("Fetch First From Гкн");
  EXPECT_EQ(Eval("Round(CartesianArea(Гкн.obj, \"sq m\"), \"0.01\")"), "9600");
  EXPECT_EQ(Eval("ObjectInfo(Гкн.obj, 21)"), "2");
  EXPECT_EQ(Eval("ObjectInfo(Гкн.obj, 2)"), "Pen (1,2,255)");
  EXPECT_EQ(Eval("ObjectInfo(Гкн.obj, 3)"), "Brush (2,16711680,255)");
  EXPECT_EQ(Eval("ColumnInfo(Гкн, \"Col3\", 3)"), "2");
  EXPECT_EQ(Eval("ColumnInfo(Гкн, \"Площадь\", 5)"), "2");
  Do("Fetch Last From Гкн");
  EXPECT_EQ(Eval("Round(CartesianObjectLen(Гкн.obj, \"m\"), \"0.01\")"), "54.14");
  EXPECT_EQ(Eval("ObjectInfo(Гкн.obj, 21)"), "2");
  EXPECT_EQ(Eval("TableInfo(Гкн, 19)"), folder / "ГКН_Участки.tab") << "the file as it is spelled on disk";
  EXPECT_NE(DoError("Commit Table Гкн"), "") << "a table opened ReadOnly is not saved over";
  EXPECT_NE(DoError("Import \"" + (folder / "ГКН.mif") + "\" Type \"MIF\" Into \"" + (folder / "ГКН_Участки.tab") + "\""), "");
}

TEST_F(FilesTest, CommitAsWritesEveryTypeAndTheReopenedTableMatches) {
  Do("Create Table Точки (Номер Char(12), N Integer, K SmallInt, X Float, S Decimal(10,3), F Logical, D Date) "
     "File \"" + (folder / "Точки.TAB") + "\"");
  Do("Create Map For Точки CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  Do("Dim p As Object");
  Do("Create Point Into Variable p (123.45, -67.89)");
  Do("Insert Into Точки (Номер, N, K, X, S, F, D, obj) Values (\"н1\", 70000, 12, 0.125, 1.2345, 1, 20240229, p)");
  Do("Insert Into Точки (Номер, N, D) Values (\"удалить\", 2, \"01.03.2024\")");
  EXPECT_EQ(Eval("Точки.D"), "01.03.2024") << "a date given as the user writes it";
  Do("Delete From Точки Where N = 2");
  Do("Commit Table Точки As \"" + (folder / "Копия_точек.TAB") + "\"");
  Do("Open Table \"" + (folder / "копия_точек.tab") + "\" As Копия");
  EXPECT_EQ(Eval("TableInfo(Копия, 8)"), "1") << "deleted rows are not written";
  EXPECT_EQ(Eval("NumCols(Копия)"), "7");
  // The driver writes SmallInt and Logical columns as Integer; the others keep their types.
  for (int c : {1, 2, 4, 5, 7}) {
    const std::string col = "\"Col" + std::to_string(c) + "\"";
    EXPECT_EQ(Eval("ColumnInfo(Копия, " + col + ", 3)"), Eval("ColumnInfo(Точки, " + col + ", 3)")) << col;
    EXPECT_EQ(Eval("ColumnInfo(Копия, " + col + ", 1)"), Eval("ColumnInfo(Точки, " + col + ", 1)")) << col;
  }
  Do("Fetch First From Копия");
  EXPECT_EQ(Eval("Копия.Номер"), "н1");
  EXPECT_EQ(Eval("Копия.N"), "70000");
  EXPECT_EQ(Eval("Копия.S"), "1.235");
  EXPECT_EQ(Eval("Копия.K"), "12");
  EXPECT_EQ(Eval("Копия.F"), "1");
  EXPECT_EQ(Eval("Копия.D"), "29.02.2024");
  EXPECT_EQ(Eval("Round(CentroidX(Копия.obj), \"0.001\")") + " " + Eval("Round(CentroidY(Копия.obj), \"0.001\")"),
            "123.45 -67.89");
  Do("Close Table Копия");
  EXPECT_EQ(DoError("Fetch First From Копия").empty(), false);
}

TEST_F(FilesTest, CoordinatesOfAProjectedLocalSystemKeepTheirCentimetres) {
  Do("Create Table МСК (N Integer) File \"" + (folder / "МСК.TAB") + "\"");
  Do("Create Map For МСК CoordSys Earth Projection 8, 1001, \"m\", 39.03333333333, 0, 1, 1300000, -4511057.63");
  Do("Dim p As Object");
  Do("Create Point Into Variable p (1345581.17, 537803.73)");
  Do("Insert Into МСК (N, obj) Values (1, p)");
  Do("Commit Table МСК");
  Do("Close Table МСК");
  Do("Open Table \"" + (folder / "МСК.TAB") + "\"");
  Do("Fetch First From МСК");
  EXPECT_EQ(Eval("Round(CentroidX(МСК.obj), \"0.01\")") + " " + Eval("Round(CentroidY(МСК.obj), \"0.01\")"), "1345581.17 537803.73");
  EXPECT_EQ(Eval("TableInfo(МСК, 29)"), "CoordSys Earth Projection 8, 1001, \"m\", 39.03333333333, 0, 1, 1300000, -4511057.63");
}

TEST_F(FilesTest, PointSymbolsKeepTheirFontThroughSaveAndReopen) {
  const char* const symbols[] = {"Symbol (33,16711680,12,\"UZgeopunkt\",0,0)",
                                 "Symbol (36,255,14,\"MapInfo Cartographic\",0,0)", "Symbol (35,0,12)"};
  Do("Create Table Знаки (N Integer) File \"" + (folder / "Знаки.TAB") + "\"");
  Do("Create Map For Знаки CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)");
  Do("Dim p As Object");
  int n = 0;
  for (const char* symbol : symbols) {
    Do("Create Point Into Variable p (" + std::to_string(10 * ++n) + ", 20) " + symbol);
    Do("Insert Into Знаки (N, obj) Values (" + std::to_string(n) + ", p)");
  }
  Do("Commit Table Знаки");
  Do("Close Table Знаки");
  Do("Open Table \"" + (folder / "Знаки.TAB") + "\"");
  n = 0;
  for (const char* symbol : symbols) {
    Do(std::string(n++ == 0 ? "Fetch First" : "Fetch Next") + " From Знаки");
    EXPECT_EQ(Eval("ObjectInfo(Знаки.obj, 2)"), symbol);
  }
}

TEST_F(FilesTest, CommitAsAnotherSystemConvertsTheCoordinates) {
  Do("Create Table Гео (N Integer)");
  Do("Create Map For Гео CoordSys Earth Projection 1, 104");
  Do("Dim p As Object");
  Do("Create Point Into Variable p (39, 45)");
  Do("Insert Into Гео (N, obj) Values (1, p)");
  // Zone 37 of the transverse Mercator on WGS 84: its central meridian is 39°.
  Do("Commit Table Гео As \"" + (folder / "Utm.TAB") + "\" CoordSys Earth Projection 8, 104, \"m\", 39, 0, 0.9996, 500000, 0");
  Do("Open Table \"" + (folder / "Utm.TAB") + "\"");
  Do("Fetch First From Utm");
  EXPECT_EQ(Eval("Round(CentroidX(Utm.obj), \"0.01\")"), "500000");
  EXPECT_EQ(Eval("Round(CentroidY(Utm.obj), \"1\")"), "4982950");
  // A NonEarth system has no relation to the Earth: the numbers stay.
  Do("Commit Table Гео As \"" + (folder / "План.TAB") + "\" CoordSys NonEarth Units \"m\"");
  Do("Open Table \"" + (folder / "План.TAB") + "\"");
  Do("Fetch First From План");
  EXPECT_EQ(Eval("CentroidX(План.obj)") + " " + Eval("CentroidY(План.obj)"), "39 45");
}

TEST_F(FilesTest, RollbackRestoresTheSavedRowsAndDropRemovesTheFiles) {
  Do("Create Table t (a Integer) File \"" + (folder / "t.tab") + "\"");
  Do("Insert Into t (a) Values (1)");
  Do("Commit Table t");
  Do("Insert Into t (a) Values (2)");
  Do("Update t Set a = 5 Where RowID = 1");
  EXPECT_EQ(Eval("TableInfo(t, 9)"), "T");
  Do("Rollback Table t");
  EXPECT_EQ(Rows("t", "a"), (Strings{"1"}));
  Do("Select * From t Into q NoSelect");
  Do("Drop Table t");
  EXPECT_FALSE(std::filesystem::exists(folder / "t.tab"));
  EXPECT_FALSE(std::filesystem::exists(folder / "t.dat"));
  EXPECT_EQ(Eval("NumTables()"), "0") << "the query over a dropped table goes with it";
}

TEST_F(FilesTest, ASaveOrDropReplacesOnlyTheTablesOwnFilesBesideOthersOfItsName) {
  const std::string mif = zdtest::ReadAll(folder / "ГКН.mif");
  const std::string mid = zdtest::ReadAll(folder / "ГКН.mid");
  zdtest::WriteAll(folder / "ГКН.wor", "!Workspace");
  const auto others = [&](const std::string& step) {
    EXPECT_EQ(zdtest::ReadAll(folder / "ГКН.mif"), mif) << step;
    EXPECT_EQ(zdtest::ReadAll(folder / "ГКН.mid"), mid) << step;
    EXPECT_EQ(zdtest::ReadAll(folder / "ГКН.wor"), "!Workspace") << step;
  };

  // The import reads its source, then writes the table of the same name beside it.
  Do("Import \"" + (folder / "ГКН.mif") + "\" Type \"MIF\" Into \"" + (folder / "ГКН.TAB") + "\" Overwrite");
  others("import");
  Do("Open Table \"" + (folder / "ГКН.TAB") + "\" As g");
  EXPECT_EQ(Eval("TableInfo(g, 8)"), "3");
  Do("Insert Into g (Номер) Values (\"ЗУ2\")");
  Do("Commit Table g");
  others("commit");
  Do("Drop Table g");
  others("drop");
  for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID"}) {
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string("ГКН") + ext))) << ext;
  }

  // A MIF save replaces the MIF pair and leaves the TAB files of its name, whichever of the pair
  // the folder lists first.
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "listed last first" : "listed in order");
    const zdtest::TListingOrder order(reversed);
    Do("Create Table t (a Integer) File \"" + (folder / "ГКН.TAB") + "\"");
    Do("Insert Into t (a) Values (7)");
    Do("Commit Table t As \"" + (folder / "ГКН.mif") + "\"");
    Do("Close Table t");
    EXPECT_TRUE(std::filesystem::exists(folder / "ГКН.TAB"));
    EXPECT_NE(zdtest::ReadAll(folder / "ГКН.mid"), mid);
    EXPECT_EQ(zdtest::ReadAll(folder / "ГКН.wor"), "!Workspace");
  }
}

// Sixty points saved as "Участки_точки"; then more, with long texts, whose save is made to fail
// part way. The table on disk keeps its sixty rows and opens; nothing of the failed save stays.
class FailedSaveTest : public FilesTest {
 protected:
  void SaveSixtyPoints() {
    Do("Create Table Участки_точки (Номер_точки Char(10), Примечание Char(250)) File \"" + Tab() + "\"");
    Do("Create Map For Участки_точки CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    Do("Dim o As Object");
    AddPoints(60, "");
    Do("Commit Table Участки_точки");
    before_ = Listing();
  }
  void AddPoints(int count, const std::string& note) {
    for (int i = 0; i < count; ++i) {
      Do("Create Point Into Variable o (" + std::to_string(i) + ", " + std::to_string(i) + ")");
      Do("Insert Into Участки_точки (Номер_точки, Примечание, obj) Values (\"н" + std::to_string(i) + "\", \"" + note +
         "\", o)");
    }
  }
  // The old table as a user opens it afterwards.
  void ExpectTheOldTable() {
    EXPECT_EQ(Listing(), before_);
    Do("Close All");
    Do("Open Table \"" + Tab() + "\" As back");
    EXPECT_EQ(Eval("TableInfo(back, 8)"), "60");
    Do("Select * From back Where obj Into q NoSelect");
    EXPECT_EQ(Eval("TableInfo(q, 8)"), "60");
    Do("Close All");
  }
  std::string Tab() { return folder / "Участки_точки.TAB"; }
  // Every file of the folder with its size.
  std::vector<std::string> Listing() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path())) {
      files.push_back(e.path().filename().string() + (e.is_regular_file() ? ":" + std::to_string(e.file_size()) : "/"));
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  std::vector<std::string> before_;
};

TEST_F(FailedSaveTest, AFileSizeLimitMidwayKeepsTheOldTable) {
  SaveSixtyPoints();
  AddPoints(3000, std::string(200, 'x'));
  // The disk "fills" at 256 KB a file: the new data file is well over it, the old one under.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old;
  limited.rlim_cur = 256 << 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string error = DoError("Commit Table Участки_точки");
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, handler);
  EXPECT_NE(error, "");
  ExpectTheOldTable();
}

// A disk that fills up under the save is the reason the GIS gives, whatever the table holds: an
// emptied table as well, whose map file the driver writes with an object it then takes back.
TEST_F(FailedSaveTest, AFullDiskIsTheReasonGivenAndKeepsTheOldTable) {
  const struct {
    const char* table;
    const char* change;
    size_t room;
  } cases[] = {
      {"emptied", "Delete From Участки_точки", 0},
      {"emptied, part way", "Delete From Участки_точки", 600},
      {"grown", "", 0},
      {"grown, part way", "", 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    SaveSixtyPoints();
    if (*c.change) {
      Do(c.change);
    } else {
      AddPoints(300, std::string(200, 'x'));
    }
    std::string error;
    {
      const zdtest::TFailingWrite full(folder.Path(), c.room, false, "~");
      error = DoError("Commit Table Участки_точки");
      EXPECT_TRUE(full.Failed());
    }
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(error.find("empty"), std::string::npos) << error;
    ExpectTheOldTable();
  }
}

// Every rename of a save is made to fail in turn, as a disk that goes away part way fails it: the
// old set stays as it was and opens with its rows, and nothing of the new set or of the files kept
// for the way back is left in the folder.
TEST_F(FailedSaveTest, ARenameThatFailsAnywhereInTheSaveKeepsTheOldTable) {
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE("rename " + std::to_string(nth));
    SaveSixtyPoints();
    AddPoints(5, "новая");
    std::string error;
    bool failed = false;
    {
      const zdtest::TFailingRename failing(nth);
      error = DoError("Commit Table Участки_точки");
      failed = failing.Failed();
    }
    if (!failed) {
      // The save asked for fewer renames than this: each of them has failed once.
      ASSERT_GT(nth, 1) << "no rename of the save came through the test's own";
      EXPECT_EQ(error, "");
      break;
    }
    EXPECT_NE(error, "");
    ExpectTheOldTable();
    for (const auto& e : std::filesystem::directory_iterator(folder.Path())) {
      if (e.path().stem() == "Участки_точки") std::filesystem::remove(e.path());
    }
  }
}

// A save replaces a link at the table's name instead of writing through it.
TEST_F(FailedSaveTest, ASaveReplacesALinkAtItsNameAndLeavesItsTarget) {
  zdtest::TTempFolder elsewhere;
  zdtest::WriteAll(elsewhere / "mine.txt", "the user's own");
  std::filesystem::create_symlink(elsewhere / "mine.txt", folder / "Участки_точки.DAT");
  Do("Create Table Участки_точки (Номер_точки Char(10)) File \"" + Tab() + "\"");
  Do("Insert Into Участки_точки (Номер_точки) Values (\"н1\")");
  Do("Commit Table Участки_точки");
  EXPECT_EQ(zdtest::ReadAll(elsewhere / "mine.txt"), "the user's own");
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "Участки_точки.DAT"));
  Do("Close All");
  Do("Open Table \"" + Tab() + "\" As back");
  EXPECT_EQ(Eval("TableInfo(back, 8)"), "1");
}

TEST_F(FilesTest, AnEmptyMappableTableOpensMappableAgainAndTakesObjects) {
  // Saved, closed and opened again from its file, named with or without extension.
  const auto reopen = [&](const std::string& file) {
    Do("Commit Table e");
    Do("Close Table e");
    Do("Open Table \"" + (folder / file) + "\"");
  };
  Do("Create Table e (a Integer) File \"" + (folder / "e.TAB") + "\"");
  Do("Create Map For e CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  reopen("e");  // a table named without extension is its ".TAB" file
  EXPECT_EQ(Eval("TableInfo(e, 5)"), "T");
  EXPECT_EQ(Eval("TableInfo(e, 8)"), "0");
  Do("Insert Into e (a, obj) Values (1, CreatePoint(5, 6))");
  reopen("e.TAB");
  EXPECT_EQ(Eval("TableInfo(e, 8)"), "1");
  EXPECT_EQ(Eval("CentroidX(e.obj)"), "5");
}

TEST_F(FilesTest, AMifKeepsItsDeclaredTypesAndItsCoordSysClause) {
  zdtest::WriteAll(folder / "Флаги.mif", zdtest::Ansi("Version 300\nCharset \"WindowsCyrillic\"\nDelimiter \",\"\n"
                                                      "CoordSys NonEarth Units \"m\"\n  Bounds (-100, -100) (100, 100)\n"
                                                      "Columns 2\n  Порядок SmallInt\n  Учтен Logical\nData\n\nNone\nNone\n"));
  zdtest::WriteAll(folder / "Флаги.mid", "7,\"T\"\n8,\"F\"\n");
  Do("Open Table \"" + (folder / "Флаги.mif") + "\" As Флаги");
  EXPECT_EQ(Eval("ColumnInfo(Флаги, \"Порядок\", 3)"), "5");
  EXPECT_EQ(Eval("ColumnInfo(Флаги, \"Учтен\", 3)"), "7");
  EXPECT_EQ(Rows("Флаги", "Учтен"), (Strings{"T", "F"}));
  EXPECT_EQ(Eval("TableInfo(Флаги, 29)"), "CoordSys NonEarth Units \"m\" Bounds (-100, -100) (100, 100)");
  EXPECT_EQ(Eval("TableInfo(Флаги, 27)"), "100");
}

// Lines come back with every node where it was, in a TAB or a MIF: a polyline that ends where it
// begins keeps its last node, which is no ring's repeated first, whether it stands alone or is a
// section of several; a line of two nodes stays a line.
TEST_F(FilesTest, LinesKeepEveryNodeThroughEverySave) {
  Do("Create Table Контуры (N Integer) File \"" + (folder / "Контуры.TAB") + "\"");
  Do("Create Map For Контуры CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  Do("Dim l As Object");
  for (const char* object : {"Pline Into Variable l 4 (0, 0) (10, 0) (10, 10) (0, 0)",
                             "Pline Into Variable l Multiple 2 3 (20, 0) (30, 0) (30, 5) 5 (40, 0) (50, 0) (50, 10) "
                             "(40, 10) (40, 0)",
                             "Line Into Variable l (60, 0) (70, 5)"}) {
    Do(std::string("Create ") + object);
    Do("Insert Into Контуры (N, obj) Values (1, l)");
  }
  Do("Commit Table Контуры");
  Do("Commit Table Контуры As \"" + (folder / "Контуры.MIF") + "\" Type MIF");
  Do("Close Table Контуры");
  // The sections and nodes of an object, and the last node of its last section.
  const std::string sections = "ObjectInfo(Копия.obj, 21)", last = "ObjectInfo(Копия.obj, 21 + " + sections + ")";
  const std::string shape = "Str$(Копия.obj) + \" \" + Str$(" + sections + ") + \":\" + Str$(ObjectInfo(Копия.obj, 20)) + "
                            "\" \" + Str$(ObjectNodeX(Копия.obj, " + sections + ", " + last + ")) + \" \" + "
                            "Str$(ObjectNodeY(Копия.obj, " + sections + ", " + last + "))";
  for (const char* file : {"Контуры.TAB", "Контуры.MIF"}) {
    SCOPED_TRACE(file);
    Do("Open Table \"" + (folder / file) + "\" As Копия");
    EXPECT_EQ(Values("Копия", shape),
              (Strings{"Polyline 1:4 0 0", "Polyline 2:8 40 0", "Line 1:2 70 5"}));
    Do("Close Table Копия");
  }
}

// The driver would write each part of a collection, and each point of a multipoint in a TAB, as a
// row of its own: such a table refuses the save, naming the table and the row, and the files saved
// before stay as they were.
TEST_F(FilesTest, ACollectionOrATabsMultipointRefusesTheSaveRatherThanBecomeSeveralRows) {
  Do("Create Table Пункты (N Integer) File \"" + (folder / "Пункты.TAB") + "\"");
  Do("Create Map For Пункты CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  Do("Insert Into Пункты (N, obj) Values (1, CreatePoint(5, 6))");
  Do("Commit Table Пункты");
  const std::string header = zdtest::ReadAll(folder / "Пункты.TAB"), map = zdtest::ReadAll(folder / "Пункты.MAP");
  const auto files = [&] {
    return std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator());
  };
  const auto before = files();
  const std::string tab = "Commit Table Пункты", mif = "Commit Table Пункты As \"" + (folder / "Пункты.MIF") + "\" Type MIF";
  Do("Dim m As Object");
  const struct {
    const char* create;
    const char* kind;
    Strings saves;
  } objects[] = {
      {"Multipoint Into Variable m 3 (10, 20) (30, 25) (15, 40) Symbol (34,255,9)", "Multipoint", {tab}},
      {"Collection 2 Into Variable m Region 1 3 (0, 0) (10, 0) (10, 10) Multipoint 2 (20, 0) (30, 5)", "Collection", {tab, mif}},
  };
  for (const auto& o : objects) {
    SCOPED_TRACE(o.kind);
    Do(std::string("Create ") + o.create);
    Do("Insert Into Пункты (N, obj) Values (2, m)");
    Do("Insert Into Пункты (N, obj) Values (3, CreatePoint(7, 8))");
    for (const std::string& save : o.saves) {
      const std::string error = DoError(save);
      for (const std::string& words : {std::string("table Пункты"), std::string("row 2"), std::string(o.kind)}) {
        EXPECT_NE(error.find(words), std::string::npos) << save << ": " << error;
      }
    }
    EXPECT_TRUE(zdtest::ReadAll(folder / "Пункты.TAB") == header && zdtest::ReadAll(folder / "Пункты.MAP") == map);
    EXPECT_EQ(files(), before);
    Do("Rollback Table Пункты");
  }
  Do("Close Table Пункты");
  Do("Open Table \"" + (folder / "Пункты.TAB") + "\"");
  EXPECT_EQ(Values("Пункты", "Str$(Пункты.N) + \" \" + Str$(Пункты.obj)"), (Strings{"1 Point"}));
}

// A multipoint read from a MIF, or saved to one, is one row with its points in their order, every
// digit of their coordinates and its symbol; the rows after it keep their places, also behind
// objects of many node lines.
TEST_F(FilesTest, AMultipointReadFromOrSavedToAMifIsOneRowWithItsPointsInOrder) {
  zdtest::WriteAll(folder / "Пункты.mif", zdtest::Ansi("Version 300\nCharset \"WindowsCyrillic\"\nDelimiter \",\"\n"
                                                       "CoordSys NonEarth Units \"m\" Bounds (-10000000, 0) (10000000, 10000000)\n"
                                                       "Columns 1\n  N Integer\nData\n\nPoint 1 2\n"
                                                       "Region  1\n  4\n0 0\n10 0\n10 10\n0 0\n    Pen (1,2,0)\n"
                                                       "Pline 3\n0 0\n5 5\n-5 10\n"
                                                       "Multipoint 3\n7412345.123456789 537803.73\n-30 25\n15 40\n"
                                                       "    Symbol (34,255,9)\nPoint 5 6\n"));
  zdtest::WriteAll(folder / "Пункты.mid", "1\n2\n3\n4\n5\n");
  const auto expectWhole = [&](const std::string& file) {
    SCOPED_TRACE(file);
    Do("Open Table \"" + (folder / file) + "\" As Пункты");
    EXPECT_EQ(Values("Пункты", "Str$(Пункты.N) + \" \" + Str$(Пункты.obj)"),
              (Strings{"1 Point", "2 Region", "3 Polyline", "4 Multipoint", "5 Point"}));
    Do("Fetch Rec 4 From Пункты");
    EXPECT_EQ(Eval("ObjectInfo(Пункты.obj, 20)"), "3");
    const struct {
      const char* node;
      const char* x;
      const char* y;
    } nodes[] = {{"1", "7412345.123456789", "537803.73"}, {"2", "-30", "25"}, {"3", "15", "40"}};
    for (const auto& n : nodes) {
      const std::string node = std::string("(Пункты.obj, 1, ") + n.node + ")";
      EXPECT_EQ(Eval("ObjectNodeX" + node + " = " + n.x + " And ObjectNodeY" + node + " = " + n.y), "T") << "node " << n.node;
    }
    EXPECT_EQ(Eval("ObjectInfo(Пункты.obj, 2)"), "Symbol (34,255,9)");
  };
  expectWhole("Пункты.mif");
  Do("Commit Table Пункты As \"" + (folder / "Копия.MIF") + "\" Type MIF");
  Do("Close Table Пункты");
  expectWhole("Копия.MIF");
  Do("Close Table Пункты");
}

TEST_F(FilesTest, TextsComeBackAsTextsWithTheirStringAngleAndHeight) {
  Do("Create Table Подписи (N Integer) File \"" + (folder / "Подписи.TAB") + "\"");
  Do("Create Map For Подписи CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  Do("Dim t As Object");
  Do("Create Text Into Variable t \"ЗУ1 \"\"новый\"\"\" (10, 20) (40, 22.5) Font (\"Times New Roman\",0,8,255) Angle 30");
  Do("Insert Into Подписи (N, obj) Values (1, t)");
  Do("Commit Table Подписи");
  Do("Close Table Подписи");
  Do("Open Table \"" + (folder / "Подписи.TAB") + "\"");
  Do("Fetch First From Подписи");
  EXPECT_EQ(Eval("Str$(Подписи.obj)"), "Text");
  EXPECT_EQ(Eval("ObjectInfo(Подписи.obj, 3)"), "ЗУ1 \"новый\"");
  EXPECT_EQ(Eval("StyleAttr(ObjectInfo(Подписи.obj, 2), 1)"), "Times New Roman");
  EXPECT_EQ(Eval("Round(ObjectGeography(Подписи.obj, 7), \"0.01\")"), "30");
  EXPECT_EQ(Eval("Round(ObjectGeography(Подписи.obj, 1), \"0.01\")") + " " + Eval("Round(ObjectGeography(Подписи.obj, 2), \"0.01\")"), "10 20");
  EXPECT_EQ(Eval("Round(ObjectGeography(Подписи.obj, 4) - ObjectGeography(Подписи.obj, 2), \"0.01\")"), "2.5");
}

// A TAB table is Windows-1251 throughout: its header declares it, and column names and texts are
// stored in it, in the header and in the data file alike; a character the code page lacks is "?".
TEST_F(FilesTest, ATabTableIsWrittenInWindows1251AndSaysSo) {
  Do("Create Table Ёлки (Название Char(20), N Integer) File \"" + (folder / "Ёлки.TAB") + "\"");
  Do("Insert Into Ёлки (Название, N) Values (\"Ёлка №1\", 1)");
  Do("Insert Into Ёлки (Название, N) Values (\"ель 漢\", 2)");
  Do("Commit Table Ёлки");
  Do("Close Table Ёлки");
  const std::string header = zdtest::ReadAll(folder / "Ёлки.TAB");
  for (const char* line : {"!charset WindowsCyrillic", "Type NATIVE Charset \"WindowsCyrillic\"", "Название Char (20) ;"}) {
    EXPECT_NE(header.find(zdtest::Ansi(line)), std::string::npos) << line;
  }
  const std::string data = zdtest::ReadAll(folder / "Ёлки.DAT");
  for (const char* stored : {"Название", "Ёлка №1", "ель ?"}) {
    EXPECT_NE(data.find(zdtest::Ansi(stored).substr(0, 10)), std::string::npos) << stored;
  }
  Do("Open Table \"" + (folder / "Ёлки.TAB") + "\"");
  Do("Fetch First From Ёлки");
  EXPECT_EQ(Eval("Ёлки.Название"), "Ёлка №1");
  Do("Fetch Next From Ёлки");
  EXPECT_EQ(Eval("Ёлки.Название"), "ель ?");
}

TEST_F(FilesTest, MetadataIsKeptInTheTableFile) {
  Do("Create Table Слой (a Integer) File \"" + (folder / "Слой.TAB") + "\"");
  Do("MetaData Table Слой SetKey \"\\Проект\\Версия\" To \"2 \"\"бета\"\"\"");
  Do("Insert Into Слой (a) Values (1)");
  Do("Commit Table Слой");
  Do("Close Table Слой");
  Do("Open Table \"" + (folder / "Слой.TAB") + "\"");
  EXPECT_EQ(Eval("GetMetadata$(Слой, \"\\проект\\версия\")"), "2 \"бета\"");
  Do("MetaData Table Слой DropKey \"\\Проект\\Версия\"");
  Do("Close Table Слой");
  Do("Open Table \"" + (folder / "Слой.TAB") + "\"");
  EXPECT_EQ(Eval("GetMetadata$(Слой, \"\\проект\\версия\")"), "") << "dropping a key is saved at once too";
  EXPECT_EQ(Eval("TableInfo(Слой, 8)"), "1");
}

// MapBasic widths of 11 and more are tenths of a point above 10, the others pixels. The file
// must hold them so (the driver, reading it on its own, reports whole points or pixels) and give
// every width back exactly, also those that differ in tenths only.
TEST_F(FilesTest, PenWidthsInPointsAndPixelsAreKeptExactly) {
  struct TCase {
    const char* pen;
    const char* driverWidth;  // the pen's width as the driver reports it from the file
  };
  const TCase cases[] = {{"Pen (1,2,0)", "w:1px"},          {"Pen (7,2,255)", "w:7px"},
                         {"Pen (11,2,0)", "w:0pt"},         {"Pen (20,1,16711680)", "w:1pt"},
                         {"Pen (25,1,16711680)", "w:1pt"}, {"Pen (30,7,16711935)", "w:2pt"},
                         {"Pen (120,2,0)", "w:11pt"},       {"Pen (310,14,0)", "w:30pt"}};
  Do("Create Table Линии (N Integer) File \"" + (folder / "Линии.TAB") + "\"");
  Do("Create Map For Линии CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  int n = 0;
  for (const TCase& c : cases) {
    ++n;
    Do("Set Style Pen MakePen" + std::string(c.pen).substr(4));
    Do("Insert Into Линии (N, obj) Values (" + std::to_string(n) + ", CreateLine(0, 0, " + std::to_string(n) + ", 1))");
  }
  Do("Commit Table Линии");
  Do("Close Table Линии");

  GDALAllRegister();
  GDALDatasetUniquePtr ds(GDALDataset::Open((folder / "Линии.TAB").c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  ASSERT_TRUE(ds);
  Strings driverWidths;
  for (auto& feature : *ds->GetLayer(0)) {
    const std::string style = feature->GetStyleString();
    const size_t w = style.find("w:");
    driverWidths.push_back(style.substr(w, style.find(',', w) - w));
  }
  ds.reset();
  Do("Open Table \"" + (folder / "Линии.TAB") + "\"");
  const Strings pens = Values("Линии", "ObjectInfo(Линии.obj, 2)");
  ASSERT_EQ(pens.size(), std::size(cases));
  ASSERT_EQ(driverWidths.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(pens[i], cases[i].pen);
    EXPECT_EQ(driverWidths[i], cases[i].driverWidth) << cases[i].pen;
  }
  // A MIF names the widths as MapBasic does.
  Do("Commit Table Линии As \"" + (folder / "Линии.MIF") + "\" Type MIF");
  const std::string mif = zdtest::ReadAll(folder / "Линии.MIF");
  for (const TCase& c : cases) {
    const std::string pen = c.pen;
    EXPECT_NE(mif.find(pen), std::string::npos) << pen;
  }
}

// More pens than one block of drawing tools holds: the map file chains several, and the pens of
// the later blocks keep their widths as exactly as those of the first.
TEST_F(FilesTest, PenWidthsInLaterToolBlocksAreKeptExactly) {
  Do("Create Table Пены (N Integer) File \"" + (folder / "Пены.TAB") + "\"");
  Do("Create Map For Пены CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
  Strings expected;
  for (int n = 0; n < 80; ++n) {
    // Point widths from 1 to 32 points in steps of 0.4, every fifth pen in pixels.
    const int width = n % 5 == 4 ? 1 + n % 7 : 11 + (n + 1) * 4;
    expected.push_back("Pen (" + std::to_string(width) + ",2," + std::to_string(n) + ")");
    Do("Set Style Pen MakePen(" + std::to_string(width) + ",2," + std::to_string(n) + ")");
    Do("Insert Into Пены (N, obj) Values (" + std::to_string(n) + ", CreateLine(0, 0, " + std::to_string(n) + ", 1))");
  }
  Do("Commit Table Пены");
  Do("Close Table Пены");

  const std::string map = zdtest::ReadAll(folder / "Пены.MAP");
  const auto at = [&map](size_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, map.data() + offset, sizeof value);
    return value;
  };
  const std::int32_t first = at(0x138);
  ASSERT_GT(first, 0);
  ASSERT_GT(at(static_cast<size_t>(first) + 4), 0) << "the pens fill more than one tool block";
  Do("Open Table \"" + (folder / "Пены.TAB") + "\"");
  EXPECT_EQ(Values("Пены", "ObjectInfo(Пены.obj, 2)"), expected);
}

// A file's Integer column holds 32 bits: a value beyond them, typed or made from a text, refuses
// the save naming the table, the column and the row, and the table on disk stays as it was; the
// range's ends are saved and come back.
TEST_F(FilesTest, AnIntegerBeyondItsColumnsRangeRefusesTheSave) {
  Do("Create Table Числа (Номер Integer, Код SmallInt) File \"" + (folder / "Числа.TAB") + "\"");
  Do("Insert Into Числа (Номер, Код) Values (2147483647, 1)");
  Do("Insert Into Числа (Номер, Код) Values (-2147483648, 2)");
  Do("Commit Table Числа");
  const std::string saved = zdtest::ReadAll(folder / "Числа.DAT");
  const struct {
    const char* value;
    const char* told;
  } cases[] = {{"2147483648", "2147483648"}, {"-2147483649", "-2147483649"}, {"\"1e30\"", "9223372036854775807"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Do(std::string("Insert Into Числа (Номер, Код) Values (") + c.value + ", 3)");
    EXPECT_EQ(DoError("Commit Table Числа"), std::string("Cannot save table Числа: the value ") + c.told +
                                                 " of column Номер in row 3 lies beyond an Integer column's range.\nStatement: Commit Table Числа");
    EXPECT_EQ(zdtest::ReadAll(folder / "Числа.DAT"), saved);
    Do("Rollback Table Числа");
  }
  Do("Close Table Числа");
  Do("Open Table \"" + (folder / "Числа.TAB") + "\"");
  EXPECT_EQ(Rows("Числа", "Номер"), (Strings{"2147483647", "-2147483648"}));
}

TEST_F(FilesTest, MissingFilesAndNamesInUseFail) {
  EXPECT_NE(DoError("Open Table \"" + (folder / "нет.TAB") + "\""), "");
  Do("Import \"" + (folder / "ГКН.mif") + "\" Type \"MIF\" Into \"" + (folder / "g.tab") + "\"");
  Do("Open Table \"" + (folder / "g.tab") + "\"");
  EXPECT_NE(DoError("Open Table \"" + (folder / "g.tab") + "\""), "");
  EXPECT_EQ(Eval("TableInfo(1, 1)"), "g");
}

// A square of 11 m whose corners carry centimetres, saved into a table of the sample's system under
// bounds that pin it to their edge (it lies west of them) or whose grid is coarser than a
// centimetre, or that hold it well: opened again, its area and its corners are as they were.
TEST_F(FilesTest, ATableKeepsItsCoordinatesWhateverBoundsItDeclares) {
  const std::string system =
      "CoordSys Earth Projection 8, 9999, 3, 24.47, -130.89, -81.56, 0, 0, 0.13, -0.22, 0, \"m\", 41.748933333333, 0, "
      "1, 1299908.678, -4512891.651 ";
  const struct {
    const char* name;
    const char* bounds;
  } cases[] = {
      {"outside", "Bounds (1000000, -1000000) (2000000, 10000000)"},
      {"coarse", "Bounds (-20000000, -20000000) (20000000, 20000000)"},
      {"fitting", "Bounds (0, 300000) (1000000, 700000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = folder / (std::string(c.name) + ".TAB");
    Do("Create Table Квадрат (Номер Char(10)) File \"" + file + "\"");
    Do("Create Map For Квадрат " + system + c.bounds);
    Do("Dim r As Object");
    Do("Create Region Into Variable r 1 4 (345000.17, 537000.33) (345011.17, 537000.33) (345011.17, 537011.33) "
       "(345000.17, 537011.33)");
    Do("Insert Into Квадрат (Номер, obj) Values (\"1\", r)");
    Do("Undim r");
    Do("Commit Table Квадрат");
    Do("Close Table Квадрат");
    Do("Open Table \"" + file + "\" As Квадрат");
    Do("Fetch First From Квадрат");
    EXPECT_EQ(Eval("Round(CartesianArea(Квадрат.obj, \"sq m\"), 0.01)"), "121");
    EXPECT_EQ(Eval("ObjectNodeX(Квадрат.obj, 1, 1) + \" \" + ObjectNodeY(Квадрат.obj, 1, 1)"), "345000.17 537000.33");
    EXPECT_EQ(Eval("ObjectNodeX(Квадрат.obj, 1, 3) + \" \" + ObjectNodeY(Квадрат.obj, 1, 3)"), "345011.17 537011.33");
    Do("Close Table Квадрат");
  }
}

}  // namespace
}  // namespace gistest
