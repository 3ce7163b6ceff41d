/*
 * Checks that a parcel's quarter and number can be changed in a project database, both by calling
 * MoveCadNumber and through the exported UpdateDBCadNumber. Each test works on a fresh copy of the
 * template database. The move receives folder paths rather than the fixture's connection, so Keys,
 * reading through that connection, shows what reached the database file.
 */
#include "parcels/cad_number_move.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "platform/db/db.h"
#include "support/datasets.h"
#include "support/library.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::parcels {
namespace {

// A project folder of the test's own whose "Проект.mdb" holds two rows of 26:01:1:ЗУ1 (the move
// takes both), one of ЗУ2 and the formation and access rows of ЗУ1.
class CadNumberMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    std::filesystem::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
    con = std::make_shared<db::TConnection>("Data Source=" + folder / "Проект.mdb");
    con->Execute(
        "Insert Into Информация_о_участках (ID, Квартал, Номер_участка) Values (1, '26:01:1', 'ЗУ1'), "
        "(2, '26:01:1', 'ЗУ1'), (3, '26:01:1', 'ЗУ2');"
        "Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('26:01:1', 'ЗУ1', '26:01:1:7');"
        "Insert Into Объекты_доступа (Квартал, Номер_участка, Иное) Values ('26:01:1', 'ЗУ1', 'земли');");
  }

  std::string Keys() {
    // Gives one "ID=quarter:number" item per row, such as 3=26:01:1:ЗУ2, so a single comparison
    // covers moved and untouched rows alike.
    db::TQuery q(con);
    q.SetSQL("Select ID || '=' || Квартал || ':' || Номер_участка As K From Информация_о_участках Order By ID");
    return zdtest::JoinedColumn(q, "K");
  }

  void Move(const std::string& oldKv, const std::string& oldNo, const std::string& newKv, const std::string& newNo) {
    MoveCadNumber(folder.Path(), folder.Path(), oldKv, oldNo, newKv, newNo);
  }

  // Members are destroyed in reverse order, so con is released before the folder that holds its
  // database file.
  zdtest::TTempFolder folder;
  std::shared_ptr<db::TConnection> con;
};

TEST_F(CadNumberMoveTest, EveryRowOfTheOldKeyMovesAndTheRowsKeyedByTheNumberStay) {
  Move("26:01:1", "ЗУ1", "26:01:2", "15");
  EXPECT_EQ(Keys(), "1=26:01:2:15|2=26:01:2:15|3=26:01:1:ЗУ2");
  db::TQuery q(con);
  // Each subselect stands for one value, which works because the fixture puts a single row in each
  // of these tables.
  q.SetSQL("Select (Select Номер_участка From Объекты_образования) || '/' || (Select Номер_участка From Объекты_доступа) As K");
  EXPECT_EQ(zdtest::JoinedColumn(q, "K"), "ЗУ1/ЗУ1");
}

TEST_F(CadNumberMoveTest, NothingMovesWithoutAFreeNewKeyOrAnExactOldOne) {
  // The cases share one database, which is sound because none may change it. The old key has to
  // match exactly, whereas the check for a taken new key ignores letter case.
  const struct {
    const char *oldKv, *oldNo, *newKv, *newNo, *why;
  } cases[] = {
      {"26:01:1", "ЗУ1", "26:01:1", "ЗУ2", "the new key is taken"},
      {"26:01:1", "ЗУ1", "26:01:1", "ЗУ1", "the same key"},
      {"26:01:1", "ЗУ9", "26:01:2", "15", "no row of the old key"},
      {"26:01:1", "зу1", "26:01:2", "15", "the old key in other letter case"},
      {"26:01:1", " ЗУ1", "26:01:2", "15", "the old key with a blank"},
      {"26:01:1", "ЗУ1", "", "15", "an empty new quarter"},
      {"26:01:1", "ЗУ1", "26:01:2", "", "an empty new number"},
      {"26:01:1", "ЗУ1", "26:01:1", "зу2", "a new key taken in other letter case"},
  };
  for (const auto& c : cases) {
    Move(c.oldKv, c.oldNo, c.newKv, c.newNo);
    EXPECT_EQ(Keys(), "1=26:01:1:ЗУ1|2=26:01:1:ЗУ1|3=26:01:1:ЗУ2") << c.why;
  }
}

TEST_F(CadNumberMoveTest, AFailureHalfwayLeavesEveryRowUnderTheOldKey) {
  // The trigger is stored in the database file, so it also fires for updates made over another
  // connection. It refuses row 2, when row 1 may already have been changed, so the check below
  // proves that such a change is undone.
  ASSERT_EQ(sqlite3_exec(con->Handle(),
                         "Create Trigger refuse Before Update On Информация_о_участках When New.ID = 2 "
                         "Begin Select Raise(Abort, 'refused'); End",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_THROW(Move("26:01:1", "ЗУ1", "26:01:2", "15"), std::exception);
  EXPECT_EQ(Keys(), "1=26:01:1:ЗУ1|2=26:01:1:ЗУ1|3=26:01:1:ЗУ2");
}

TEST_F(CadNumberMoveTest, TheExportShowsAMissingDatabaseInItsErrorBox) {
  zdtest::TZemdeskLibrary lib;
  // Taking the type from the declared function keeps this call in step with the header's
  // signature.
  auto move = lib.Export<decltype(&UpdateDBCadNumber)>("UpdateDBCadNumber");
  // The converted strings are kept in named variables because the export receives bare pointers,
  // which must stay valid during the call.
  const std::string appPath = zdtest::Ansi(folder.Path()), missing = zdtest::Ansi(folder / "нет");
  // A failure inside the export has to end as a message box and not as an exception in the caller.
  move(appPath.c_str(), missing.c_str(), "1", "2", "3", "4");
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Ошибка");
  // Cleared so that the check after the next call counts that call's boxes alone.
  lib.ClearBoxes();
  const std::string kv = zdtest::Ansi("26:01:1"), oldNo = zdtest::Ansi("ЗУ1"), newNo = zdtest::Ansi("ЗУ7");
  const std::string prj = zdtest::Ansi(folder.Path());
  move(appPath.c_str(), prj.c_str(), kv.c_str(), oldNo.c_str(), kv.c_str(), newNo.c_str());
  EXPECT_TRUE(lib.Boxes().empty());
  EXPECT_EQ(Keys(), "1=26:01:1:ЗУ7|2=26:01:1:ЗУ7|3=26:01:1:ЗУ2");
}

}  // namespace
}  // namespace zemdesk::parcels
