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
#include "exchange/schema_refusal.h"

namespace zdtest {
namespace {

using zemdesk::exchange::SchemaRefusals;

constexpr const char* kNs = "{urn://x-artefacts-rosreestr-ru/incoming/interact-entry-boundaries/2.0.1}";
constexpr const char* kCoastline = "Береговая линия (граница водного объекта)";

struct TRefusalCase {
  const char* name;
  std::vector<std::string> reasons;  // as the validator gives them
  std::vector<std::string> told;
};

const TRefusalCase kRefusalCases[] = {
    // The type's own complaint follows the facet's: one line for the field.
    {"LengthOfAWindowField",
     {std::string("Element '") + kNs +
          "water_object_name': [facet 'maxLength'] The value has a length of '256'; this exceeds the allowed "
          "maximum length of '255'.",
      std::string("Element '") + kNs + "water_object_name': 'ww' is not a valid value of the atomic type 's255'."},
     {std::string(kCoastline) + ": поле \"Наименование водного объекта\" — значение длиннее 255 символов."}},
    {"ValueOutsideTheClassifier",
     {std::string("Element '") + kNs +
      "water_object_type': [facet 'enumeration'] The value 'Река' is not an element of the set {'201', '202'}."},
     {std::string(kCoastline) + ": поле \"Тип водного объекта\" — значения нет в классификаторе."}},
    // The element the schema expected is the one left unfilled.
    {"MissingElement",
     {std::string("Element '") + kNs + "water': Missing child element(s). Expected is ( " + kNs +
      "water_object_type )."},
     {std::string(kCoastline) + ": поле \"Тип водного объекта\" — не заполнено."}},
    {"ElementOutsideTheWindow",
     {std::string("Element '") + kNs + "sk_code': [facet 'pattern'] The value '1' is not accepted by the pattern."},
     {std::string(kCoastline) + ": элемент файла \"sk_code\" — значение не по образцу реестра."}},
};

class SchemaRefusalCases : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(SchemaRefusalCases, NameTheObjectAndTheField) {
  EXPECT_EQ(SchemaRefusals(kCoastline, GetParam().reasons), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Reasons, SchemaRefusalCases, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
  const std::string told = std::string(kCoastline) + ": поле \"Название объекта\" — значение длиннее 1000 символов.";
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка XML-файла:\r\n" + XmlPath() + "\r\n\r\n" +
                                                 zemdesk::SchemaErrorReport({told})});
}

}  // namespace
}  // namespace zdtest
