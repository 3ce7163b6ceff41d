// A boundary file the register's schema refuses is told by the object and the field of its
// window, never in the validator's own words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "_common/xml.h"
#include "entry_boundaries_fixture.h"
#include "_common/schema_refusal.h"
#include "exchange/boundary_captions.h"

namespace zdtest {
namespace {

using zemdesk::xml::TXmlError;
using zemdesk::xml::TXmlStep;

constexpr const char* kNs = "{urn://x-artefacts-rosreestr-ru/incoming/interact-entry-boundaries/2.0.1}";
constexpr const char* kCoastline = "Береговая линия (граница водного объекта)";

// The path of a node by its names, root first.
std::vector<TXmlStep> Path(std::initializer_list<const char*> names) {
  std::vector<TXmlStep> path;
  for (const char* name : names) path.push_back({name, {}});
  return path;
}

std::string TooLong(const char* element, int limit) {
  return std::string("Element '") + kNs + element + "': [facet 'maxLength'] The value has a length of '" +
         std::to_string(limit + 1) + "'; this exceeds the allowed maximum length of '" + std::to_string(limit) + "'.";
}

struct TRefusalCase {
  const char* name;
  std::vector<TXmlError> reasons;  // as the validator gives them
  std::vector<std::string> told;
};

const TRefusalCase kRefusalCases[] = {
    // The type's own complaint follows the facet's: one line for the field.
    {"LengthOfAWindowField",
     {{0, TooLong("water_object_name", 255), {}},
      {0, std::string("Element '") + kNs + "water_object_name': 'ww' is not a valid value of the atomic type 's255'.", {}}},
     {std::string(kCoastline) + ": поле \"Наименование водного объекта\" — значение длиннее 255 символов."}},
    {"ValueOutsideTheClassifier",
     {{0, std::string("Element '") + kNs +
              "water_object_type': [facet 'enumeration'] The value 'Река' is not an element of the set {'201', '202'}.",
       {}}},
     {std::string(kCoastline) + ": поле \"Тип водного объекта\" — значения нет в классификаторе."}},
    // The element the schema expected is the one left unfilled.
    {"MissingElement",
     {{0, std::string("Element '") + kNs + "water': Missing child element(s). Expected is ( " + kNs +
              "water_object_type ).",
       Path({"interact_entry_boundaries", "water"})}},
     {std::string(kCoastline) + ": поле \"Тип водного объекта\" — не заполнено."}},
    // A missing child whose key holds its parent's name.
    {"MissingChildNamedByItsParent",
     {{0, std::string("Element '") + kNs + "object_zones_and_territories': Missing child element(s). Expected is ( " +
              kNs + "number ).",
       Path({"interact_entry_boundaries", "object_zones_and_territories"})}},
     {std::string(kCoastline) + ": поле \"Номер зоны\" — не заполнено."}},
    // A field's element found where the schema expects another field's: the expected one is unfilled.
    {"FieldBeforeItsNeighbourLeftUnfilled",
     {{0, std::string("Element '") + kNs + "water_object_name': This element is not expected. Expected is ( " + kNs +
              "water_object_type ).",
       Path({"interact_entry_boundaries", "water", "water_object_name"})}},
     {std::string(kCoastline) + ": поле \"Тип водного объекта\" — не заполнено."}},
    // A branch of the object's kind where the schema takes only others, none of which a field fills.
    {"BranchTheSchemaDoesNotTake",
     {{0, std::string("Element '") + kNs + "agricultural_land': This element is not expected. Expected is one of ( " +
              kNs + "state_boundary, " + kNs + "inhabited_locality_boundary ).",
       Path({"interact_entry_boundaries", "information_boundary", "agricultural_land"})}},
     {std::string(kCoastline) + ": поле \"Тип объекта\" — значение не принято схемой реестра."}},
    {"AttributeOfNoCaption",
     {{0, std::string("Element '") + kNs + "district', attribute 'code': [facet 'pattern'] The value '1' is not accepted "
                                           "by the pattern.",
       Path({"interact_entry_boundaries", "locations", "district"})}},
     {std::string(kCoastline) + ": элемент файла \"district/@code\" — значение не по образцу реестра."}},
    {"ElementOutsideTheWindow",
     {{0, std::string("Element '") + kNs + "sk_code': [facet 'pattern'] The value '1' is not accepted by the pattern.",
       {}}},
     {std::string(kCoastline) + ": элемент файла \"sk_code\" — значение не по образцу реестра."}},
    // One name in the file, told apart by the element it lies in: the window the value was typed in.
    {"NameOfTheHolderAndOfABuildingsUse",
     {{0, TooLong("name", 255),
       Path({"interact_entry_boundaries", "parameter_public_easement", "holder_public_easement", "individual", "name"})},
      {0, TooLong("name", 4000),
       Path({"interact_entry_boundaries", "zone_parameter", "object_permitted_uses", "object_permitted_use", "name"})}},
     {std::string(kCoastline) +
          ": имя в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\" — значение длиннее 255 символов.",
      std::string(kCoastline) +
          ": поле \"Наименование вида использования\" окна \"Вид использования ОКСа\" — значение длиннее 4000 "
          "символов."}},
    {"TypeOfAnAddressPartAndTheHoldersDocument",
     {{0, TooLong("type_district", 255), Path({"interact_entry_boundaries", "locations", "district", "type_district"})},
      {0, TooLong("document_issuer", 500),
       Path({"interact_entry_boundaries", "holder_public_easement", "identity_doc", "document_issuer"})}},
     {std::string(kCoastline) +
          ": тип в поле \"Район\" окна \"Адрес или местоположение\" — значение длиннее 255 символов.",
      std::string(kCoastline) + ": поле \"Кем выдан\" окна \"Сведения о заказчике\" — значение длиннее 500 символов."}},
    {"AgriculturalLandAndNameByDocument",
     {{0, TooLong("content_restrict_encumbrances", 4000),
       Path({"interact_entry_boundaries", "agricultural_land", "establishment_agricultural_land",
             "content_restrict_encumbrances"})},
      {0, TooLong("name_by_doc", 1000),
       Path({"interact_entry_boundaries", "object_public_easement", "name_by_doc"})}},
     {std::string(kCoastline) +
          ": поле \"Содержание ограничений использования объектов недвижимости\" — значение длиннее 4000 символов.",
      std::string(kCoastline) +
          ": поле \"Вид, или наименование публичного сервитута (по документу)\" — значение длиннее 1000 символов."}},
    // The contractor's fields on the page of the object's window: the engineer's e-mail and the
    // legal entity's address fill elements of one name, as do an entrepreneur's and a
    // representative's names.
    {"ContractorsFields",
     {{0, TooLong("mailing_addess", 255),
       Path({"map_plan", "contractor", "information_contractor", "cadastral_engineer", "contact_legal_entity",
             "mailing_addess"})},
      {0, TooLong("mailing_addess", 255),
       Path({"map_plan", "contractor", "information_contractor", "legal_entity", "contact_legal_entity",
             "mailing_addess"})},
      {0, TooLong("surname", 255),
       Path({"map_plan", "contractor", "information_contractor", "legal_entity", "authorized_representative",
             "representative", "fio", "surname"})},
      {0, TooLong("name", 255),
       Path({"map_plan", "contractor", "information_contractor", "individual_entrepreneur", "fio", "name"})}},
     {std::string(kCoastline) + ": поле \"Адрес электронной почты\" — значение длиннее 255 символов.",
      std::string(kCoastline) + ": поле \"Адрес\" — значение длиннее 255 символов.",
      std::string(kCoastline) + ": поле \"Фамилия представителя\" — значение длиннее 255 символов.",
      std::string(kCoastline) + ": поле \"Имя\" — значение длиннее 255 символов."}},
};

class SchemaRefusalCases : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(SchemaRefusalCases, NameTheObjectAndTheField) {
  EXPECT_EQ(zemdesk::SchemaRefusals(GetParam().reasons, zemdesk::exchange::BoundaryCaptions(),
                                    [](const std::vector<TXmlStep>&) { return std::string(kCoastline); }),
            GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Reasons, SchemaRefusalCases, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows of the windows' lists are told by their places: a customer's fault never reads as
// another's, and two approving bodies' faults are two lines.
TEST(BoundaryRefusals, TellRowsOfAListByTheirPlaces) {
  const auto row = [](const char* list, const char* item, size_t place, std::initializer_list<const char*> rest) {
    std::vector<TXmlStep> path = {{"map_plan", {}}, {"title", {}}, {list, {}}, {item, {}, place}};
    for (const char* name : rest) path.push_back({name, {}});
    return path;
  };
  const std::vector<TXmlError> errors = {
      {0, TooLong("surname", 255), row("clients", "client", 2, {"information_client", "individual", "surname"})},
      {0, TooLong("name", 500), row("coordinations", "coordination", 1, {"coordination_title", "name"})},
      {0, TooLong("name", 500), row("coordinations", "coordination", 2, {"coordination_title", "name"})},
      {0, TooLong("surname", 255), row("clients", "client", 0, {"information_client", "individual", "surname"})},
  };
  EXPECT_EQ(zemdesk::exchange::BoundaryRefusals(errors, "Граница"),
            (std::vector<std::string>{
                "Граница, заказчик 2: фамилия в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\" — значение "
                "длиннее 255 символов.",
                "Граница, орган согласования 1: поле \"Наименование органа (организации)\" окна \"Сведения об органе "
                "согласования\" — значение длиннее 500 символов.",
                "Граница, орган согласования 2: поле \"Наименование органа (организации)\" окна \"Сведения об органе "
                "согласования\" — значение длиннее 500 символов.",
                "Граница: фамилия в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\" — значение длиннее 255 "
                "символов.",
            }));
}

// The register takes an object's name of at most 1000 characters; no check of the writer comes
// first, so the schema's refusal is what the user reads.
TEST_F(EntryBoundariesTest, ARefusalOfTheSchemaNamesTheObjectAndTheWindowsField) {
  const std::filesystem::path xsd = program_.Path() + "/Схемы/interact_entry_boundaries_v02/interact_entry_boundaries/"
                                                      "interact_entry_boundaries_v02.xsd";
  std::stringstream text;
  text << std::ifstream(xsd).rdbuf();
  std::string schema = text.str();
  const std::string plain = "<xs:element name=\"name_object\" type=\"xs:string\" minOccurs=\"0\"/>";
  ASSERT_NE(schema.find(plain), std::string::npos);
  schema.replace(schema.find(plain), plain.size(),
                 "<xs:element name=\"name_object\" minOccurs=\"0\"><xs:simpleType><xs:restriction base=\"xs:string\">"
                 "<xs:maxLength value=\"1000\"/></xs:restriction></xs:simpleType></xs:element>");
  std::ofstream(xsd) << schema;

  EXPECT_FALSE(Run(Info(5, 0, {{"BoundaryName", "'" + std::string(1001, 'w') + "'"}})));
  // The box keeps the report's shape, its lines wrapped as every schema report is.
  const std::string told = std::string(kCoastline) + ": поле \"Название объекта:\" — значение длиннее 1000 символов.";
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка XML-файла:\r\n" + XmlPath() + "\r\n\r\n" +
                                                 zemdesk::SchemaErrorReport({told})});
}

// The register's schema the program folder holds (its 2024 text) takes no agricultural land: the
// refusal names the kind the user chose, not a branch of the file the user never sees.
TEST_F(EntryBoundariesTest, AKindTheSchemaDoesNotTakeIsNamedByTheObjectsKind) {
  const std::filesystem::path schemas = std::filesystem::path(program_.Path()) / "Схемы" / "interact_entry_boundaries_v02";
  std::filesystem::remove_all(schemas);
  std::filesystem::copy(std::filesystem::path(ZEMDESK_PROGRAM_DIR) / "Схемы" / "interact_entry_boundaries_v02", schemas,
                        std::filesystem::copy_options::recursive);
  EXPECT_FALSE(Run(Info(22, 0)));
  // The kind's code outside the classifier and its branch refused are one field: told once.
  const std::string told = "Сельскохозяйственные угодья: поле \"Тип объекта\" — значения нет в классификаторе.";
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка XML-файла:\r\n" + XmlPath() + "\r\n\r\n" +
                                                 zemdesk::SchemaErrorReport({told})});
}

}  // namespace
}  // namespace zdtest
