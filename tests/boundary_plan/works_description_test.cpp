// The works description filled from the plan's parcels: the groups the parcels fall into, the
// registered parcels they come from, and each placeholder replaced at its first occurrence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary_plan/works_description.h"
#include "plan_gis_fixture.h"

namespace {

using zemdesk::boundary_plan::FillWorksDescription;

struct TParcel {
  std::string number, type, status;
  int contours = 1;
};

struct TCase {
  const char* name;
  std::vector<TParcel> parcels;
  std::vector<std::pair<std::string, std::string>> sources;  // parcel number, registered number
  std::string text, expected;
};

class WorksDescriptionTest : public zdtest::PlanGisTest {
 protected:
  WorksDescriptionTest() {
    Do("Dim r As Object");
    CreateMapTable("Участки",
                   "ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), "
                   "Статус_участка Char(10), Тип_контура Char(10), Номер_контура SmallInt, Формула_погрешности "
                   "Char(100), Вид_права Char(40), Mt Float, Площадь_декл Float");
    // The register's layer: 7 with two contours and its address, 8 with one and none.
    CreateMapTable("ГКН_Участки", "Квартал Char(40), Номер Char(40), Местоположение Char(254)");
    for (const auto& [number, location, x] :
         {std::tuple{"7", "край Ставропольский, ул. Садовая, 7", 0}, {"7", "край Ставропольский, ул. Садовая, 7", 50},
          {"8", "", 100}}) {
      Do("Insert Into ГКН_Участки (Квартал, Номер, Местоположение, obj) Values (\"26:05:1\", \"" + std::string(number) +
         "\", \"" + location + "\", CreatePoint(" + std::to_string(x) + ", 500))");
    }
  }

  void AddParcels(const std::vector<TParcel>& parcels) {
    int id = 0;
    for (const TParcel& p : parcels) {
      ++id;
      for (int c = 1; c <= p.contours; ++c) {
        const std::string x = std::to_string(id * 100 + c * 20);
        Do("Create Region Into Variable r 1 4 (" + x + ", 0) (" + x + ", 10) (" + x + "+10, 10) (" + x + "+10, 0)");
        Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
           "Номер_контура, Площадь_декл, obj) Values (\"" + std::to_string(id) + "\", \"26:05:1\", \"" + p.number +
           "\", \"" + p.type + "\", \"" + p.status + "\", \"" + p.status + "\", " + std::to_string(c) + ", 100, r)");
      }
    }
  }
};

TEST_F(WorksDescriptionTest, PlaceholdersAreFilledFromTheGroupsOfParcels) {
  const std::vector<TCase> cases = {
      {"groups",
       {{"ЗУ1", "ЗУ", "образ", 3}, {"10", "ЗУ", "уточн"}, {"5", "ЗУ", "измен"}, {"ЗУ1/1", "ЧУ", "образ"},
        {"8", "ЗУ", "удал"}},
       {{"ЗУ1", "26:05:1:7"}},
       "%count_cnt/%count/%addr/%cad_list/%cad",
       "4/2/Ставропольский край, п. Донское/26:05:1:7(2), 26:05:1:ЗУ1, 26:05:1:8, 26:05:1:5/26:05:1:10"},
      {"the address of the registered source when no parcel has one of the project",
       {{"ЗУ2", "ЗУ", "образ"}, {"ЗУ3", "ЗУ", "образ"}},
       {{"ЗУ2", "26:05:1:7"}},
       "%addr|%cad",
       "край Ставропольский, ул. Садовая, 7|26:05:1:7(2)"},
      {"no parcels", {}, {}, "[%count_cnt][%count][%addr][%cad_list][%cad]", "[0][0][][][]"},
      {"contours, not parcels followed by \"_cnt\"", {{"ЗУ2", "ЗУ", "образ", 3}}, {}, "%count_cnt", "3"},
      {"a placeholder twice", {{"ЗУ2", "ЗУ", "образ"}}, {}, "%count и %count", "1 и %count"},
      {"no placeholder", {{"ЗУ2", "ЗУ", "образ"}}, {}, "Раздел участка", "Раздел участка"},
      {"a typed source number with a quote", {{"ЗУ2", "ЗУ", "образ"}}, {{"ЗУ2", "26:05:1:\"7"}}, "%cad_list",
       "26:05:1:\"7"},
  };
  for (const TCase& c : cases) {
    Do("Delete From Участки");
    Exec("Delete From Объекты_образования");
    Exec("Delete From Информация_о_участках");
    Exec("Delete From Locations");
    AddParcels(c.parcels);
    for (const auto& [number, source] : c.sources) {
      zemdesk::db::TQuery q(con_);
      q.SetSQL("Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('26:05:1', :N, :C)");
      q.SetParam("N", number);
      q.SetParam("C", source);
      q.ExecSQL();
    }
    if (std::string(c.name) == "groups") {
      Exec("Insert Into Locations (Is_Address, Note_Value) Values (0, 'Ставропольский край, п. Донское')");
      Exec("Insert Into Информация_о_участках (Квартал, Номер_участка, Location_ID) Values ('26:05:1', 'ЗУ1', "
           "(Select Max(ID) From Locations))");
    }
    EXPECT_EQ(FillWorksDescription(*mi_, con_, conSpr_, c.text), c.expected) << c.name;
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
