// The protocol of parcel formation over a project in the embedded GIS: which parcels become
// rows of which table, their numbering across the register and the project, the pieces' lists
// and areas, and the engineer's short name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/log.h"
#include "platform/db/db.h"
#include "project_fixture.h"
#include "windowed_gis.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kSourcesHeader = "№ п/п|Кадастровый номер|Площадь, м²|Категория земель";
constexpr const char* kPiecesHeader = "№ п/п|Кадастровый номер|Количество частей|Обозначения частей";
constexpr const char* kFormedHeader = "№ п/п|Обозначение земельного участка|Образован из частей|Площади частей";

class ProtocolTest : public zdtest::TProjectFixture {
 protected:
  void SetEngineer(const std::string& surname, const std::string& name, const std::string& patronymic) {
    db::TConnection con("Data Source=" + project / "Проект.mdb");
    db::TQuery q(std::shared_ptr<db::TConnection>(&con, [](db::TConnection*) {}));
    q.SetSQL("Insert Into Титульный (КИ_Фамилия, КИ_Имя, КИ_Отчество) Values (:f, :i, :o)");
    q.SetParam("f", surname);
    q.SetParam("i", name);
    q.SetParam("o", patronymic);
    q.ExecSQL();
  }

  std::vector<Rows> Tables(std::string* texts = nullptr) {
    auto doc = Document("_Протокол образования ЗУ.xml");
    if (texts) *texts = zdtest::Texts(doc->Body);
    std::vector<Rows> tables;
    const xml::TXmlNodeList list = doc->Body.SelectNodes("w:tbl");
    for (int i = 0; i < list.Length(); ++i) tables.push_back(TableRows(list.Item(i)));
    return tables;
  }
};

TEST_F(ProtocolTest, ListsSourceParcelsWithTheirPiecesAndFormedParcelsAssembledFromThem) {
  SetEngineer("Иванов", "Петр", "");
  // A register parcel of two contours: the first with a declared area and two pieces, the
  // second measured (100 sq m) with one piece; its category is its second contour's.
  AddRegisterContour("50:01:0101001", "5", 1, 10000.4, "Земли населенных пунктов", 0, 0, 100, 100);
  AddRegisterContour("50:01:0101001", "5", 2, 0, "Земли промышленности", 200, 0, 210, 10);
  // A register parcel under no project object is no source parcel.
  AddRegisterContour("50:01:0101001", "9", 1, 700, "Земли запаса", 1000, 1000, 1100, 1100);
  AddPiece("1", 0, 0, 50, 100);
  AddPiece("2", 50, 0, 100, 100, 4999.6);
  AddPiece("3", 200, 0, 210, 10);
  AddPiece("4", 300, 0, 310, 20);
  // Formed from pieces 1 and 2.
  AddContour("z1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
             {{{"a1", "1", 0, 0}, {"a2", "2", 0, 100}, {"a3", "3", 100, 100}, {"a4", "4", 100, 0}}});
  // Changed project parcels: one without pieces takes no number, one with piece 4 continues the
  // register's numbering.
  AddContour("z2", "50:01:0101001", "77", "ЗУ", "измен", "учтен", 1, 0,
             {{{"b1", "5", 500, 0}, {"b2", "6", 500, 20}, {"b3", "7", 520, 20}}});
  AddContour("z3", "50:01:0101001", "78", "ЗУ", "учтен", "учтен", 1, 0,
             {{{"c1", "8", 300, 0}, {"c2", "9", 300, 20}, {"c3", "10", 320, 20}, {"c4", "11", 320, 0}}});

  EXPECT_EQ(ProtocolDialog(&automation, 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(opened, Rows{project / "_Протокол образования ЗУ.xml"});

  std::string texts;
  const std::vector<Rows> tables = Tables(&texts);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0],
            (Rows{kSourcesHeader, "1|50:01:0101001:5|10100|Земли промышленности", "2|50:01:0101001:78|400|-"}));
  EXPECT_EQ(tables[1], (Rows{kPiecesHeader, "1|50:01:0101001:5|3|:1; :2; :3", "2|50:01:0101001:78|1|:4"}));
  EXPECT_EQ(tables[2], (Rows{kFormedHeader, "1|50:01:0101001:ЗУ1|:1 + :2|5000 м² + 5000 м²"}));
  EXPECT_NE(texts.find("Кадастровый инженер |Иванов П.|"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("%year"), std::string::npos);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A registered parcel that the project divides is also one of the project's changed parcels: it
// is one source parcel, listed once with the register's area and category, and the next source
// parcel takes the following number.
TEST_F(ProtocolTest, ARegisteredParcelTheProjectChangesIsListedOnce) {
  AddRegisterContour("50:01:0101001", "77", 1, 2000, "Земли населенных пунктов", 0, 0, 100, 20);
  AddPiece("1", 0, 0, 50, 20);
  AddPiece("2", 50, 0, 100, 20);
  AddPiece("3", 300, 0, 310, 20);
  AddContour("z1", "50:01:0101001", "77", "ЗУ", "измен", "учтен", 1, 1999,
             {{{"a1", "1", 0, 0}, {"a2", "2", 0, 20}, {"a3", "3", 100, 20}, {"a4", "4", 100, 0}}});
  AddContour("z2", "50:01:0101001", "78", "ЗУ", "учтен", "учтен", 1, 0,
             {{{"b1", "5", 300, 0}, {"b2", "6", 300, 20}, {"b3", "7", 320, 20}, {"b4", "8", 320, 0}}});
  AddContour("z3", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
             {{{"c1", "1", 0, 0}, {"c2", "2", 0, 20}, {"c3", "9", 50, 20}, {"c4", "10", 50, 0}}});

  EXPECT_EQ(ProtocolDialog(&automation, 0, ProgramArg().c_str()), 0);
  const std::vector<Rows> tables = Tables();
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0], (Rows{kSourcesHeader, "1|50:01:0101001:77|2000|Земли населенных пунктов",
                             "2|50:01:0101001:78|400|-"}));
  EXPECT_EQ(tables[1], (Rows{kPiecesHeader, "1|50:01:0101001:77|2|:1; :2", "2|50:01:0101001:78|1|:3"}));
  EXPECT_EQ(tables[2], (Rows{kFormedHeader, "1|50:01:0101001:ЗУ1|:1|1000 м²"}));
}

TEST_F(ProtocolTest, WithoutPiecesTheTablesKeepTheirTemplateRowsAndTheEngineerIsLeftBlank) {
  AddRegisterContour("50:01:0101001", "5", 1, 1000, "Земли запаса", 0, 0, 100, 100);
  AddContour("z1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
             {{{"a1", "1", 0, 0}, {"a2", "2", 0, 100}, {"a3", "3", 100, 100}, {"a4", "4", 100, 0}}});

  EXPECT_EQ(ProtocolDialog(&automation, 0, ProgramArg().c_str()), 0);
  std::string texts;
  const std::vector<Rows> tables = Tables(&texts);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0], (Rows{kSourcesHeader, " | | | "}));
  EXPECT_EQ(tables[1], (Rows{kPiecesHeader, " | | | "}));
  EXPECT_EQ(tables[2], (Rows{kFormedHeader, " | | | "}));
  EXPECT_NE(texts.find("Кадастровый инженер |" + std::string(20, '_') + "|"), std::string::npos) << texts;
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ProtocolTest, ACancelLeavesTheProtocolOutButTheDocumentIsStillShown) {
  AddRegisterContour("50:01:0101001", "5", 1, 1000, "Земли запаса", 0, 0, 100, 100);
  AddPiece("1", 0, 0, 50, 100);
  AddContour("z1", "50:01:0101001", "ЗУ1", "ЗУ", "образ", "образ", 1, 0,
             {{{"a1", "1", 0, 0}, {"a2", "2", 0, 100}, {"a3", "3", 100, 100}, {"a4", "4", 100, 0}}});
  zdtest::TWindowedGis gis(automation);
  gis.CancelAt("Into q_cnt", 1);  // at the register's parcel
  EXPECT_EQ(ProtocolDialog(gis.Object(), 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(opened, Rows{project / "_Протокол образования ЗУ.xml"});
  EXPECT_TRUE(Tables().empty());
  EXPECT_FALSE(zdtest::TWindowedGis::ProgressWindowOpen());
}

TEST_F(ProtocolTest, ATemplateWithoutItsThreeTablesIsReportedAndNoDocumentHandedOver) {
  CreateLog(program.Path(), kKindZemdesk, "start");
  // A part with one table only.
  std::filesystem::copy_file(program / "Отчеты/Общие/Каталог координат общий.xml",
                             program / "Отчеты/Общие/Протокол образования ЗУ.xml",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(ProtocolDialog(&automation, 0, ProgramArg().c_str()), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes.Boxes()[0].text,
            "Документ \"_Протокол образования ЗУ.xml\" не создан и не сохранен в папке проекта.\r\nВ шаблоне протокола нет "
            "трех таблиц.");
  // The log is kept in the ANSI code page.
  EXPECT_NE(zdtest::ReadAll(program / LogFileName(kKindZemdesk))
                .find(zdtest::Ansi("Protocol: В шаблоне протокола нет трех таблиц.")),
            std::string::npos);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(project / "_Протокол образования ЗУ.xml"));
}

TEST_F(ProtocolTest, AProjectWithoutItsDatabaseMakesNoDocument) {
  std::filesystem::remove(project / "Проект.mdb");
  EXPECT_EQ(ProtocolDialog(&automation, 0, ProgramArg().c_str()), 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(project / "_Протокол образования ЗУ.xml"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

}  // namespace
}  // namespace zemdesk::reports
