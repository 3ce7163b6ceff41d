// The sample project's database as the build makes it: a project the documents can be made from.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "platform/db/connection.h"
#include "support/datasets.h"
#include "support/temp_folder.h"

namespace {

// Checks that the built sample database holds the rows a division project needs: title data,
// parcels, coordinate system and source plan. The fixture is constructed anew for each test,
// copying the database into a temporary folder and connecting to the copy. The tests then query it
// through Column, which flattens the rows into one string, so an extra or missing row shows up as
// a mismatch.
class SampleProject : public ::testing::Test {
 protected:
  SampleProject() {
    zdtest::WriteAll(tmp_ / "Проект.mdb",
                     zdtest::ReadAll(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter/Проект.mdb"));
    // The / binds tighter than the +, so the path is built first and then prefixed.
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + tmp_ / "Проект.mdb");
  }

  // The first column of every row of `sql`, joined with "|".
  std::string Column(const std::string& sql) { return zdtest::JoinedColumn(con_, sql); }

  // Declared before con_: members are destroyed in reverse order, so the fixture drops its
  // connection before the folder object goes.
  zdtest::TTempFolder tmp_;
  std::shared_ptr<zemdesk::db::TConnection> con_;
};

TEST_F(SampleProject, TheTitleRowDescribesADivisionInTheSampleRegion) {
  EXPECT_EQ(Column("Select SRF From Титульный"), "26");
  // The kind of plan is a number of dMethods: division.
  EXPECT_EQ(Column("Select typeof(Способ_образования) || ' ' || m.Content From Титульный t, dMethods m "
                   "Where m.ID = t.Способ_образования"),
            "integer Образование земельных участков путем раздела");
  EXPECT_EQ(Column("Select КИ_Фамилия || ' ' || КИ_Имя From Титульный"), "Образцов Пётр");
  for (const char* table : {"Титульный_картаплан", "Титульный_проект"}) {
    EXPECT_EQ(Column(std::string("Select SRF From ") + table), "26") << table;
  }
}

TEST_F(SampleProject, ParcelsCarryTheirKindLocationCategoryAndUseFromThePlan) {
  // Order By ID fixes the sequence of the joined rows; number ЗУ1 of kind 01 gives "ЗУ1:01".
  EXPECT_EQ(Column("Select Номер_участка || ':' || Вид_участка From Информация_о_участках Where Тип_участка <> 'ЧУ' "
                   "Order By ID"),
            "ЗУ1:01|ЗУ2:01|77:01|135:01|125:01|128:01|117:01");
  // Distinct folds parcels with equal values into one row, so one differing parcel would add a
  // second and fail. The " | " separators come from the SQL itself, not from Column.
  EXPECT_EQ(Column("Select Distinct l.Street_Type || ' ' || l.Street_Name || ', ' || l.Level1_Type || ' ' || "
                   "l.Level1_Value || ' | ' || c.Content || ' | ' || u.ByDoc From Информация_о_участках i "
                   "Join Locations l On l.ID = i.Location_ID Join Categories g On g.ID = i.Category_ID "
                   "Join dCategories c On c.ID = g.Category Join Utilizations u On u.ID = i.Utilization_ID"),
            "ул Cоветская, д 15 | Земли населённых пунктов | Для ведения личного подсобного хозяйства");
  EXPECT_EQ(Column("Select Area_GKN From Информация_о_участках Where Номер_участка = '77'"), "2106");
}

TEST_F(SampleProject, ItsCoordinateSystemIsARegisterCodeOfTheBook) {
  const std::string code = Column("Select ID From CoordSystems");
  EXPECT_EQ(code, "26.1");
  EXPECT_TRUE(std::regex_match(code, std::regex(R"(^\d{2}\.\d{1,2}$)")));
  EXPECT_EQ(Column("Select Content From CoordSystems"), "МСК-26 от СК-95, зона 1");
}

TEST_F(SampleProject, ThePlanOfTerritoryIsItsSourceData) {
  // SQLite's length() counts bytes for a blob but characters for text, and size() counts bytes.
  // Only the length is compared, not the content.
  EXPECT_EQ(Column("Select File_Name || ' ' || File_Kind || ' ' || length(File_Obj) From Input_Data"),
            "rrstudio_doc9359401.xml xml " +
                std::to_string(zdtest::ReadAll(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml").size()));
}

}  // namespace
