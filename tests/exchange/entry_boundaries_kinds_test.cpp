// Every kind of boundary: what each writes from the title row, the map-plan store and (for a
// land-survey project) the parcel layer, and the checks it makes (their messages and the flag
// they leave).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "entry_boundaries_fixture.h"

namespace zdtest {
namespace {

// One row of the table: what goes into the project and the title row, and what must come out as
// element texts, messages and result. The rows are filled by position, so a new field belongs at
// the end with a default, as the parcels have; otherwise each existing row would shift.
struct TKindCase {
  // Becomes the last part of the test's name, so it must be unique within the table and made of
  // ASCII letters, digits and underscores.
  const char* name;
  // Passed to Info as they are. The rows use state 0 for an establishment and 1 for a change.
  int type, state;
  // Title row columns that differ from what Info supplies by itself. Each value is an SQL
  // expression: "'7'" is a text, "1" a number, and "' '" a blank text that the checks treat as
  // missing.
  std::map<std::string, std::string> values;
  std::string setup;       // SQL run on the project database first
  // May be a union of paths. Naming an element that must be absent is a way to check for it: were
  // a zone_parameter written in the first row, its text would join "Зона|7".
  std::string xpath;       // the texts of what it selects, joined by "|"
  // An empty element still takes its place between the separators: "2020-01-02|" is a date
  // followed by an empty inn. An empty string alone does not tell one empty element from none.
  std::string expected;
  // The complete list in order, so an additional message fails the row as well.
  std::vector<std::string> messages;
  // What Run must return. In this table a row expects false exactly when it expects messages, but
  // the two are checked apart because a message can also go with a successful export, as for a
  // stretch whose end is not on a registered point.
  bool flag;
  // Used by land-survey rows. The wrong quarter row needs one parcel, or the message about missing
  // formed parcels would join the one it tests.
  std::vector<TParcelContour> parcels = {};
};

// The object's one location, an address with one code.
std::string OneCodeAddress(const std::string& column, const std::string& value) {
  // Two statements in one string: the first makes location 5 with a single code, the second ties
  // it to the object. The value is placed between single quotes unchanged, so it must not contain
  // one itself.
  return "Insert Into Locations (ID, " + column + ") Values (5, '" + value +
         "'); Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, 5)";
}

// Adds the table row to the common fixture. googletest builds a new fixture object for each row.
class EntryBoundariesKinds : public EntryBoundariesTest, public ::testing::WithParamInterface<TKindCase> {};

// Runs one row from setup to saved file. The data must be in place before Run, and the file can be
// read back just after it.
TEST_P(EntryBoundariesKinds, WritesItsElementsAndChecksItsValues) {
  const TKindCase& c = GetParam();
  if (!c.setup.empty()) Exec(c.setup);
  // The quarter and the number are added apart and joined in the output: "26:05" and "77" give the
  // wrong cadastral number "26:05:77" that its row expects.
  for (const TParcelContour& parcel : c.parcels) AddParcel(parcel);
  // An expectation and not an assertion, so that a wrong result still lets the messages and the
  // texts be compared. Rows that expect false go on to read the file too: a failed check does not
  // keep it from being saved.
  EXPECT_EQ(Run(Info(c.type, c.state, c.values)), c.flag);
  EXPECT_EQ(Messages(), c.messages);
  EXPECT_EQ(Texts(Saved(), c.xpath), c.expected);
}

// Most checks report a wrong value and still write it: district "2605" appears both in the message
// and in the element. Surrounding blanks are cut, so "' Зона '" gives "Зона". Numbers get two
// decimals, and a zero minimum is left out, so a range of 0 to 120.5 gives just "120.50". The name
// of 256 characters is one over the limit of 255. A missing INN is accepted for a Russian legal
// entity (Тип 1) but reported for a foreign one (Тип 2), while an unknown Тип 5 leaves the holder
// empty without a message.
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
     "201|Кубань", {}, true},
    // What the register's schema would refuse, named as the object's window names it.
    {"CoastlineWithoutWaterType", 5, 0, {{"WaterObject", "''"}}, "", "//*[local-name()='water']/*", "",
     {"Не указан тип водного объекта береговой линии (\"Тип водного объекта\")."}, false},
    {"CoastlineWaterTypeOutsideTheClassifier", 5, 0, {{"WaterObject", "'Река'"}}, "", "//*[local-name()='water']/*",
     "Река", {"Тип водного объекта береговой линии \"Река\" не найден в классификаторе типов водных объектов."}, false},
    {"CoastlineWaterNameTooLong", 5, 0, {{"WaterObject_Name", "'" + std::string(256, 'w') + "'"}}, "",
     "//*[local-name()='water']/*[local-name()='water_object_type']", "201",
     {"Наименование водного объекта береговой линии содержит 256 символов, допускается не более 255."}, false},

    // The holder of a public easement by its kind.
    {"IndividualHolder", 18, 0, {},
     "Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_Отчество, ФЛ_СНИЛС, ФЛ_дата_рождения, "
     "ФЛ_место_рождения, ФЛ_Тип_Документа, ФЛ_Серия, ФЛ_Номер, ФЛ_Дата_выдачи, ФЛ_Автор, ФЛ_email, ФЛ_конт_адрес) "
     "Values (1, 0, 'Петров', 'Иван', 'Ильич', ' 112-233-445 95 ', '1980-05-01', ' Ставрополь ', '008001001000', "
     "'0701', '123456', '2001-02-03', ' ОВД ', 'petrov@mail.ru', ' Ставрополь, ул. Мира, 1 ')",
     "//*[local-name()='individual']//*[not(*)]",
     "007003001000|Петров|Иван|Ильич|1980-05-01|Ставрополь|112-233-445 95|848000000643|РОССИЯ|008001001000|"
     "Паспорт гражданина Российской Федерации|0701|123456|2001-02-03|ОВД|petrov@mail.ru|Ставрополь, ул. Мира, 1",
     {}, true},
    {"IndividualHolderWithoutBirthDate", 18, 0, {},
     "Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_место_рождения, ФЛ_Тип_Документа, ФЛ_Номер, "
     "ФЛ_Дата_выдачи, ФЛ_Автор) Values (1, 0, 'Петров', 'Иван', 'Ставрополь', '008001001000', '123456', "
     "'2001-02-03', 'ОВД')",
     "//*[local-name()='individual']/*[local-name()='birth_date' or local-name()='birth_place']", "|Ставрополь",
     {"Неправильная дата рождения обладателя публичного сервитута: \"\"."}, false},
    {"RussianHolderWithoutInn", 18, 0, {},
     "Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_ОГРН, Орг_email, Орг_конт_адрес) Values "
     "(1, 1, 'ООО Ромашка', '1022601000001', 'info@romashka.ru', ' Ставрополь ')",
     "//*[local-name()='legal_entity']//*[not(*)]",
     "007002001000|ООО Ромашка|1022601000001|info@romashka.ru|Ставрополь", {}, true},
    {"PublicBodyHolderWithWrongInnAndEmail", 18, 0, {},
     "Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_ИНН, Орг_ОГРН, Орг_email) Values "
     "(1, 3, 'Администрация', '26350', '1022601000001', 'adm@')",
     "//*[local-name()='legal_entity']/*[local-name()='type'] | //*[local-name()='govement_entity']/*",
     "007001001000|Администрация|26350|1022601000001",
     {"Неправильный ИНН обладателя публичного сервитута: \"26350\".",
      "Неправильный e-mail юридического лица: \"adm@\"."},
     false},

    // The codes of an address: each written as it is, a wrong one reported.
    {"AddressCodes", 6, 0, {},
     "Insert Into Locations (ID, Region, Code_FIAS, Code_OKATO, Code_KLADR, Code_OKTMO, Postal_Code, City_Name, "
     "City_Type) Values (5, '26', ' 0C5B2444-70A0-4932-980C-B4DC0D3F02B5 ', '07401000000', '2600000100000', "
     "'07701000', '355000', 'Ставрополь', 'г'); Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, 5)",
     "//*[local-name()='location']//*[not(*)]",
     "0C5B2444-70A0-4932-980C-B4DC0D3F02B5|07401000000|2600000100000|07701000|355000|26|г|Ставрополь", {}, true},
    {"AddressWrongFias", 6, 0, {},
     OneCodeAddress("Code_FIAS", "0c5b2444-70a0"),
     "//*[local-name()='location']/*[local-name()='fias']", "0c5b2444-70a0",
     {"Неправильный код ФИАС в адресе: \"0c5b2444-70a0\"."}, false},
    {"AddressWrongOkato", 6, 0, {},
     OneCodeAddress("Code_OKATO", "074010000001"),
     "//*[local-name()='location']/*[local-name()='okato']", "074010000001",
     {"Неправильный код ОКАТО в адресе: \"074010000001\"."}, false},
    {"AddressWrongKladr", 6, 0, {},
     OneCodeAddress("Code_KLADR", "нет"),
     "//*[local-name()='location']/*[local-name()='kladr']", "нет", {"Неправильный код КЛАДР в адресе: \"нет\"."},
     false},
    {"AddressWrongOktmo", 6, 0, {},
     OneCodeAddress("Code_OKTMO", "0770 1000"),
     "//*[local-name()='location']/*[local-name()='oktmo']", "0770 1000",
     {"Неправильный код ОКТМО в адресе: \"0770 1000\"."}, false},
    {"AddressWrongPostalCode", 6, 0, {},
     OneCodeAddress("Postal_Code", "35500"),
     "//*[local-name()='location']/*[local-name()='postal_code']", "35500",
     {"Неправильный почтовый индекс в адресе: \"35500\"."}, false},

    // A land-survey project.
    {"ProjectChangeWithoutRegistryNumber", 17, 1, {{"AccountNumber", "' '"}}, "",
     "//*[local-name()='changing_surveying_project']/*", "26:05:060402|",
     {"Не указан реестровый номер проекта межевания территории."}, false},
    {"ProjectWrongQuarter", 17, 0, {{"QuarterCadNumber", "'26:05'"}}, "", "//*[local-name()='quarter_cad_number']",
     "26:05", {"Неправильный номер кадастрового квартала проекта межевания: \"26:05\"."}, false,
     {{"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(0, 0, 10)}}},
    {"ProjectWithoutFormedParcels", 17, 0, {}, "", "//*[local-name()='establishment_surveying_project']/*",
     "26:05:060402", {"Не внесены образуемые участки проекта межевания территории."}, false},
    {"ProjectChangeWithoutFormedParcels", 17, 1, {}, "", "//*[local-name()='changing_surveying_project']/*",
     "26:05:060402|26:05-1", {}, true},
    {"ModifiedParcelWrongNumber", 17, 1, {}, "", "//*[local-name()='modify_parcel']/*[local-name()='cad_number']",
     "26:05:77", {"Неправильный кадастровый номер измененного земельного участка: \"26:05:77\"."}, false,
     {{"26:05", "77", "ЗУ", "измен", "учтен", Square(0, 0, 10)}}},
    {"UnifiedLandUseWrongNumber", 17, 1, {}, "",
     "//*[local-name()='modify_parcel']/*[local-name()='cad_number' or local-name()='common_land_cad_number']",
     "26:05:060402:81|26:05:0604:80",
     {"Неправильный кадастровый номер единого земелепользования измененного участка: \"26:05:0604:80\"."}, false,
     {{"26:05:0604", "80", "ЕЗ", "измен", "учтен", Square(0, 0, 50)},
      {"26:05:060402", "81", "ЧУ", "измен", "учтен", Square(10, 10, 10)}}},
};

// Makes one test of each row. The generator replaces the default numeric suffix with the row's
// name, so a failure reads as ".../WrongDistrict" and a single row can be picked with a test
// filter. Inserting a row then does not rename the others.
INSTANTIATE_TEST_SUITE_P(Kinds, EntryBoundariesKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zdtest
