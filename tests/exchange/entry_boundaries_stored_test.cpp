// The numbers and dates the entry-boundaries document reads from the project's database, at
// values that are no number or date, or that the register cannot take: each is refused by its
// window field and row, once, and nothing is written in its place, so the register's schema has
// nothing more to tell.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "map_plan_fixture.h"

namespace zdtest {
namespace {

struct TStoredCase {
  const char* name;
  int type;                                  // the boundary's kind
  std::map<std::string, std::string> info;   // title values over the fixture's defaults
  std::vector<std::string> sql;              // statements on the project database
  std::vector<std::string> boxes;            // every box the export shows, in order
  std::map<std::string, std::string> texts;  // what the file holds at paths below the document element
};

void PrintTo(const TStoredCase& c, std::ostream* os) { *os << c.name; }

class EntryBoundariesStoredValues : public EntryBoundariesTest, public ::testing::WithParamInterface<TStoredCase> {};

TEST_P(EntryBoundariesStoredValues, AreRefusedByTheirFieldOnceAndNotWritten) {
  const TStoredCase& c = GetParam();
  InstallRegisterSchema("interact_entry_boundaries_v02");
  AddObject("1", "образ", 1, true, kMapPlanSquare);
  for (const std::string& sql : c.sql) Exec(sql);
  EXPECT_FALSE(Run(Info(c.type, 0, c.info)));
  EXPECT_EQ(Messages(), c.boxes);
  const zemdesk::xml::TXmlDocument doc = Saved();
  for (const auto& [path, text] : c.texts) EXPECT_EQ(Texts(doc, path), text) << path;
}

const std::string kUses =
    "Insert Into Utilizations_KP (ID, Kind, Parent_ID, Code_ZoneToGKN, By_Doc, Range_Min, Range_Max) Values ";
const std::string kMinimum = "Поле \"Минимум (кв. м.)\" окна \"Вид использования\" вида использования ";
const std::string kMaximum = "Поле \"Максимум (кв. м.)\" окна \"Вид использования\" вида использования ";
const std::string kLimits = "//*[local-name()='limit_size']/*";
const std::string kPeriodDates = "//*[local-name()='start_date' or local-name()='end_date']";

const TStoredCase kCases[] = {
    {"ZoneLimitsOfTextBelowZeroAndPastTheRegistersDigits",
     6,
     {{"NameByDoc", "'Зона'"}, {"ZoneType", "'218020070000'"}},
     {kUses + "(1, 0, 0, '', 'Жильё', 'abc', -5), (2, 1, 0, '', 'Магазины', 1e300, 20), "
              "(3, 0, 0, '', 'Сады', 1e18, ' 150.5 ')"},
     {kMinimum + "\"Жильё\": значение \"abc\" не является числом.",
      kMaximum + "\"Жильё\": значение \"-5\" меньше нуля.",
      kMinimum + "\"Сады\": значение \"1E18\" больше, чем принимает реестр (не более 18 цифр до запятой).",
      kMinimum + "\"Магазины\": значение \"1E300\" больше, чем принимает реестр (не более 18 цифр до запятой)."},
     {{kLimits, "150.50|20.00"}}},
    {"ZonePeriodDatesThatAreNone",
     6,
     {{"NameByDoc", "'Зона'"}, {"ZoneType", "'218020070000'"}, {"Start_date", "'abc'"}, {"End_date", "'2024-02-30'"}},
     {},
     {"Поле \"Дата начала действия\": значение \"abc\" не является датой.",
      "Поле \"Дата прекр. действия\": значение \"2024-02-30\" не является датой."},
     {{kPeriodDates, ""}}},
    {"APublicEasementsEndDateOfText",
     18,
     {{"Purpose", "'024001000000'"}, {"NameByDoc", "'Сервитут'"}, {"Start_date", "'2024-01-02'"},
      {"End_date", "'никогда'"}},
     {"Insert Into Locations (ID, Region, City_Name, City_Type) Values (5, '26', 'Ставрополь', 'г'); Insert Into "
      "Местоположения_картаплан (Nn, Location_ID) Values (1, 5)"},
     {"Поле \"Дата прекр. действия\": значение \"никогда\" не является датой."},
     {{kPeriodDates, "2024-01-02"}}},
    {"ALandReservesStartDateOfNoMonth",
     20,
     {{"PurposeOther", "'Дорога'"}, {"Start_date", "'2024-13-01'"}},
     {},
     {"Поле \"Дата начала действия\": значение \"2024-13-01\" не является датой."},
     {{kPeriodDates, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EntryBoundariesStoredValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zdtest
