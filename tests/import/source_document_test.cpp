// Recording an imported register file as a source document of the project: which database of the
// parcel table's folder gets it, which rows, and which files are not recorded at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/document_kind.h"
#include "import/source_document.h"
#include "platform/db/db.h"
#include "support/datasets.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;

// The fixture puts the table in a temporary folder but no project database; a test picks one with
// UseDatabase, records files with Add and reads the result back from the database file with Rows.
// Add called before UseDatabase is therefore the case of a folder without a database.
class SourceDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    GetConProvider(folder.Path(), 0);
    mi = std::make_unique<TMapInfo>(&automation, "/program/");
    // AddSourceDocument is given the table's name and no path, so the table has to lie in the
    // temporary folder for the databases placed there to be the ones it considers.
    engine.Do("Create Table Участки (Номер Char(10)) File \"" + (folder / "Участки.TAB") + "\"");
  }

  // The project database of the folder under its working name.
  void UseDatabase(const std::string& programFile, const std::string& name) {
    zdtest::CopyProgramFile(programFile, folder.Path());
    // The copy arrives under the program's own file name: Проект_шаблон.mdb is renamed to
    // Проект.mdb, while for Квадра.mdb both names are equal and it stays as copied.
    if (programFile != name) std::filesystem::rename(folder / programFile, folder / name);
  }

  // Joins one field of the query's rows with a bar: "28.06.2016|" means two rows, the second one
  // blank. No rows give an empty string, and so would a single blank value, so the tests for
  // nothing recorded ask for ID.
  std::string Rows(const std::string& database, const std::string& sql, const std::string& field) {
    return zdtest::JoinedColumn(std::make_shared<db::TConnection>("Data Source=" + folder.Path() + database), sql, field);
  }

  // The date is given as year-month-day and read back from the database as day.month.year.
  void Add(const std::string& root, const std::string& date = "2016-06-28") {
    import::AddSourceDocument(*mi, "Участки", root, "26/501/16-410584", date, "Кадастровая палата");
  }

  // Members are destroyed in reverse order: mi goes before the automation it points to, automation
  // before the engine it refers to, and the folder last, after the engine that created a table in
  // it.
  zdtest::TTempFolder folder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  std::unique_ptr<TMapInfo> mi;
};

TEST_F(SourceDocument, ProjectDatabaseGetsADocumentItsBasicRowAndTheMapPlanListEveryTime) {
  UseDatabase("Проект_шаблон.mdb", "Проект.mdb");
  Add("KVZU");
  Add("extract_cadastral_plan_territory", "");
  const std::string documents = "Select * From Documents Order By ID";
  EXPECT_EQ(Rows("Проект.mdb", documents, "Code_Document"), "558214010000|558217000000");
  EXPECT_EQ(Rows("Проект.mdb", documents, "NameDoc"),
            "Кадастровая выписка о земельном участке|Кадастровый план территории в электронной форме");
  EXPECT_EQ(Rows("Проект.mdb", documents, "Number"), "26/501/16-410584|26/501/16-410584");
  EXPECT_EQ(Rows("Проект.mdb", documents, "DateDoc"), "28.06.2016|") << "no date given, none stored";
  EXPECT_EQ(Rows("Проект.mdb", documents, "IssueOrgan"), "Кадастровая палата|Кадастровая палата");

  const std::string basic = "Select * From Basic_Documents Order By Nn";
  EXPECT_EQ(Rows("Проект.mdb", basic, "Nn"), "1|2");
  // The basic rows must point at the documents' own IDs in the same order; comparing two queries
  // avoids relying on the numbers the database hands out.
  EXPECT_EQ(Rows("Проект.mdb", basic, "Document_ID"), Rows("Проект.mdb", documents, "ID"));
  // An Access database stores True as -1 and False as 0.
  EXPECT_EQ(Rows("Проект.mdb", basic, "IsInputData"), "-1|-1");
  EXPECT_EQ(Rows("Проект.mdb", basic, "IsAppendix"), "0|0");

  const std::string list = "Select * From Перечень_документов_картаплан Order By Nn";
  EXPECT_EQ(Rows("Проект.mdb", list, "Nn"), "1|2");
  EXPECT_EQ(Rows("Проект.mdb", list, "Тип"), "558214010000|558217000000");
  EXPECT_EQ(Rows("Проект.mdb", list, "Наименование"), Rows("Проект.mdb", documents, "NameDoc"));
  EXPECT_EQ(Rows("Проект.mdb", list, "Дата_выдачи"), "28.06.2016|");
  EXPECT_EQ(Rows("Проект.mdb", list, "Автор"), "Кадастровая палата|Кадастровая палата");
  EXPECT_EQ(Rows("Проект.mdb", list, "Включать_в_XML"), "-1|-1");

  Add("KVZU");
  EXPECT_EQ(Rows("Проект.mdb", documents, "Code_Document"), "558214010000|558217000000|558214010000")
      << "the same file imported again is recorded again";
  EXPECT_EQ(Rows("Проект.mdb", basic, "Nn"), "1|2|3");
  EXPECT_EQ(Rows("Проект.mdb", list, "Nn"), "1|2|3");
}

TEST_F(SourceDocument, WithoutAProjectDatabaseTheSiblingModulesDatabaseGetsIt) {
  UseDatabase("Квадра.mdb", "Квадра.mdb");
  Add("KVBound");
  EXPECT_EQ(Rows("Квадра.mdb", "Select * From Documents", "NameDoc"),
            "Кадастровая выписка о границах между субъектами Российской Федерации, границах муниципальных "
            "образований и границах населенных пунктов в электронной форме");
  EXPECT_EQ(Rows("Квадра.mdb", "Select * From Basic_Documents", "Nn"), "1");
}

TEST_F(SourceDocument, SomeFilesAndFoldersRecordNothing) {
  Add("KVZU");  // a folder without a project database: nothing, and no message
  EXPECT_TRUE(boxes.Boxes().empty());
  UseDatabase("Проект_шаблон.mdb", "Проект.mdb");
  // The last root differs from the recorded KVZU in case alone, so the case of a root name counts.
  for (const char* root : {"SchemaParcels", "extract_about_zone", "extract_about_boundary", "kvzu"}) Add(root);
  EXPECT_EQ(Rows("Проект.mdb", "Select * From Documents", "ID"), "");
  EXPECT_EQ(Rows("Проект.mdb", "Select * From Basic_Documents", "ID"), "");
}

TEST_F(SourceDocument, ADateNotOfTheRegistersFormStopsBeforeAnyRowIsWritten) {
  UseDatabase("Проект_шаблон.mdb", "Проект.mdb");
  // Day first, a thirteenth month and a bare year are each refused; an empty date is no error, as
  // the first test shows.
  for (const char* date : {"28.06.2016", "2016-13-01", "2016"}) {
    EXPECT_THROW(Add("KPT", date), import::TImportError) << date;
  }
  EXPECT_EQ(Rows("Проект.mdb", "Select * From Documents", "ID"), "");
  EXPECT_EQ(Rows("Проект.mdb", "Select * From Перечень_документов_картаплан", "ID"), "");
}

}  // namespace
