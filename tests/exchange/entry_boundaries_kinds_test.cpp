// The kinds of boundary besides a land-survey project: what each writes from the title row and
// the map-plan store, and the checks it makes (their messages and the flag they leave).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "entry_boundaries_fixture.h"

namespace zdtest {
namespace {

// A title query of the map-plan's columns with the given values (SQL literals) over defaults
// that pass every check.
std::string Info(int type, int state, const std::map<std::string, std::string>& values = {}) {
  std::map<std::string, std::string> columns = {
      {"BoundaryName", "'Объект'"},  {"BorderType", "'1'"},        {"AccountNumber", "'26:05-1'"},
      {"LocationText", "''"},        {"QuarterCadNumber", "'26:05:060402'"},
      {"RegionRF", "'26:05'"},       {"NameByDoc", "''"},          {"ZoneType", "''"},
      {"ZoneIndex", "''"},           {"ZoneNumber", "''"},         {"AuthorityDecision", "''"},
      {"Other", "''"},               {"ContentRestriction", "''"}, {"ProtectedObject", "''"},
      {"ОКС_Номер", "''"},           {"Start_date", "NULL"},       {"End_date", "NULL"},
      {"ValidityTime", "''"},        {"Indefinitely", "0"},        {"Purpose", "''"},
      {"PurposeOther", "''"},        {"WaterObject", "'Река'"},    {"WaterObject_Name", "''"},
      {"AgriculturalType", "'Пашня'"}};
  for (const auto& [column, value] : values) columns[column] = value;
  std::string sql = "Select " + std::to_string(type) + " as BoundaryType, " + std::to_string(state) + " as BoundaryState";
  for (const auto& [column, value] : columns) sql += ", " + value + " as " + column;
  return sql;
}

struct TKindCase {
  const char* name;
  int type, state;
  std::map<std::string, std::string> values;
  std::string setup;       // SQL run on the project database first
  std::string xpath;       // the texts of what it selects, joined by "|"
  std::string expected;
  std::vector<std::string> messages;
  bool flag;
};

class EntryBoundariesKinds : public EntryBoundariesTest, public ::testing::WithParamInterface<TKindCase> {};

TEST_P(EntryBoundariesKinds, WritesItsElementsAndChecksItsValues) {
  const TKindCase& c = GetParam();
  if (!c.setup.empty()) Exec(c.setup);
  EXPECT_EQ(Run(Info(c.type, c.state, c.values)), c.flag);
  EXPECT_EQ(Messages(), c.messages);
  EXPECT_EQ(Texts(Saved(), c.xpath), c.expected);
}

const TKindCase kKindCases[] = {
    {"ZoneWithoutParametersHasNoZoneParameter", 6, 0, {{"NameByDoc", "' Зона '"}, {"ZoneNumber", "'7'"}}, "",
     "//*[local-name()='establishment_zones_and_territories']/*[local-name()='zone_parameter'] | "
     "//*[local-name()='object_zones_and_territories']/*[local-name()='name_by_doc' or local-name()='number']",
     "Зона|7", {}, true},
    {"ZoneIndefinitePeriodOnly", 6, 0, {{"Indefinitely", "1"}}, "",
     "//*[local-name()='period']/*", "true", {}, true},
    {"ZoneChangeWithoutRegistryNumber", 6, 1, {{"AccountNumber", "' '"}}, "",
     "//*[local-name()='reg_numb_border']", "", {"Не указан реестровый номер границы зоны или территории."}, false},
    {"ZoneLimitSize", 6, 0, {}, "Insert Into Utilizations_KP (Kind, By_Doc, Range_Min, Range_Max) Values (0, 'Дом', 0, 120.5)",
     "//*[local-name()='limit_size']/*", "120.50", {}, true},
    {"WrongDistrict", 20, 0, {{"RegionRF", "'2605'"}}, "", "//*[local-name()='cadastral_district']", "2605",
     {"Неправильный номер кадастрового района: \"2605\"."}, false},
    {"LocalityWithoutAddress", 4, 0, {}, "", "//*[local-name()='location']/*", "",
     {"Не указан адрес границы населенного пункта."}, false},
    {"AgriculturalLandWithoutKind", 22, 0, {{"AgriculturalType", "''"}}, "",
     "//*[local-name()='establishment_agricultural_land']/*[local-name()='number_agricultural_land']", "",
     {"Не указан вид сельскохозяйственного угодья."}, false},
    {"ForeignHolderWithoutInn", 18, 0, {},
     "Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_Страна, Орг_рег_номер, Орг_дата_регистрации, "
     "Орг_рег_орган, Орг_рег_адрес) Values (1, 2, 'Ltd', 'Казахстан', 'KZ-1', '2020-01-02', 'Орган', 'Алматы')",
     "//*[local-name()='not_resident']/*[local-name()='date_state_reg' or local-name()='inn']", "2020-01-02|",
     {"Неправильный ИНН обладателя публичного сервитута: \"\"."}, false},
    {"HolderOfAnUnknownKindIsEmpty", 18, 0, {}, "Insert Into Заказчики_картаплан (Nn, Тип) Values (1, 5)",
     "//*[local-name()='holder_public_easement']/*", "", {}, true},
    {"CoastlineWater", 5, 0, {{"WaterObject_Name", "' Кубань '"}}, "", "//*[local-name()='water']/*",
     "Река|Кубань", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, EntryBoundariesKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zdtest
