// What the exchange export is told of the drawings it packs, in each of its wordings: nothing while
// the plan that stored them stands in the project folder or no plan stored any, and otherwise which
// drawings come from an earlier plan, with the time the newest plan set aside was made when one is.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "reports/stored_drawings.h"
#include "platform/db/db.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace zemdesk::boundary_plan {
namespace {

namespace stdfs = std::filesystem;

// The file time of a local moment.
stdfs::file_time_type LocalMoment(int year, int month, int day, int hour, int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// What stands in the project folder beside the database.
enum TEntry { kPlan, kAsideOlder, kAsideNewer, kAsideFolderNewest };

TEST(EarlierDrawingsTest, EachWordingIsToldWhereItsPlanStandsAndNoneWhereTheDrawingsAreTheLastPlans) {
  const std::string all =
      "Чертежи \"Схема геодезических построений\", \"Схема расположения земельных участков\", \"Чертеж земельных "
      "участков и их частей\" ";
  const std::string missing = "взяты из межевого плана, которого нет в папке проекта (\"_Межевой план.xml\"). Создайте "
                              "межевой план заново и повторите экспорт.";
  const std::string earlier = "взяты из прежнего межевого плана, созданного 05.03.2026 в 14:07: последний межевой план "
                              "не создан целиком, и его чертежи не сохранены. Создайте межевой план заново и повторите "
                              "экспорт.";
  const struct {
    const char* name;
    std::vector<const char*> stored;  // the tables holding a drawing the plan stored
    bool scan;                        // a scan the user attached in each table
    std::vector<TEntry> entries;
    std::string told;
  } cases[] = {
      {"the plan that stored them stands", {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}, false,
       {kPlan}, ""},
      {"the plan stands beside one set aside", {"Scheme_Geodesic"}, false, {kPlan, kAsideNewer}, ""},
      {"no plan stored a drawing", {}, true, {}, ""},
      {"no plan stands, none set aside", {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}, false, {},
       all + missing},
      {"one drawing, no plan", {"Diagram_Parcels"}, true, {},
       "Чертежи \"Чертеж земельных участков и их частей\" " + missing},
      {"plans set aside, the newest named", {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}, false,
       {kAsideOlder, kAsideNewer}, all + earlier},
      {"a folder under a set-aside name is no plan", {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"},
       false, {kAsideNewer, kAsideFolderNewest}, all + earlier},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    const auto con = std::make_shared<db::TConnection>("Data Source=" + folder / "Проект_шаблон.mdb");
    for (const char* table : c.stored) {
      con->Execute(std::string("Insert Into ") + table + " (File_Name, File_Kind) Values ('" + table + "', 'pdf')");
    }
    if (c.scan) {
      for (const char* table : {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}) {
        con->Execute(std::string("Insert Into ") + table + " (File_Name, File_Kind) Values ('scan', 'pdf')");
      }
    }
    for (const TEntry entry : c.entries) {
      switch (entry) {
        case kPlan:
          zdtest::WriteAll(folder / "_Межевой план.xml", "plan");
          break;
        case kAsideOlder:
          zdtest::WriteAll(folder / "_Межевой план (прежний 2).xml", "plan");
          stdfs::last_write_time(folder / "_Межевой план (прежний 2).xml", LocalMoment(2025, 11, 20, 9, 15));
          break;
        case kAsideNewer:
          zdtest::WriteAll(folder / "_Межевой план (прежний).xml", "plan");
          stdfs::last_write_time(folder / "_Межевой план (прежний).xml", LocalMoment(2026, 3, 5, 14, 7));
          break;
        case kAsideFolderNewest:
          stdfs::create_directory(folder / "_Межевой план (прежний 3).xml");
          stdfs::last_write_time(folder / "_Межевой план (прежний 3).xml", LocalMoment(2026, 6, 1, 8, 0));
          break;
      }
    }
    // The newest plan is named whichever order the folder lists its files in.
    for (const bool reversed : {false, true}) {
      const zdtest::TListingOrder order(reversed);
      EXPECT_EQ(reports::EarlierDrawings(con, folder.Path(), reports::BoundaryPlanDrawings()), c.told) << (reversed ? "the last name first" : "by name");
    }
  }
}

}  // namespace
}  // namespace zemdesk::boundary_plan
