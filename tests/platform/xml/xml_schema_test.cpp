/*
 * Checks schema validation: a schema is compiled once by the constructor and then applied to
 * files, giving back a list of errors. The two stages fail differently. A schema that cannot be
 * read or compiled throws from the constructor, while an invalid or malformed document is an
 * ordinary result in the list. The tests use real schemas and samples from folders set by the
 * build, and small schemas written to a temporary folder where exact lines, counts and paths are
 * compared.
 */
#include "platform/xml/xml_schema.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace zemdesk::xml {
namespace {

std::string Sample(const std::string& path) { return std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + path; }
std::string Schema(const std::string& path) { return std::string(ZEMDESK_XSD_DIR) + "/" + path; }

TEST(XmlSchema, RealPlanOfTerritoryValidatesThroughIncludes) {
  const TXmlSchema schema(Schema("KPT_v10/KPT/KPT_v10.xsd"));
  EXPECT_EQ(schema.TargetNamespace(), "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0.1");
  const auto errors = schema.ValidateFile(Sample("kpt_v10/rrstudio_doc9359401.xml"));
  // The streamed message is evaluated only when the check fails, that is when the list has a first
  // element; front() on an empty list would be undefined.
  EXPECT_TRUE(errors.empty()) << errors.front().message;
}

TEST(XmlSchema, TrimmedExtractFailsWithItsLine) {
  const TXmlSchema schema(Schema("KVZU_v07/KVZU/KVZU_v07.xsd"));
  const auto errors = schema.ValidateFile(Sample("kvzu_v07/kitangelov_kvzu07.xml"));
  // ASSERT and not EXPECT, because the lines below read the first error.
  ASSERT_FALSE(errors.empty());
  EXPECT_GT(errors.front().line, 0);
  EXPECT_NE(errors.front().message.find("eDocument"), std::string::npos) << errors.front().message;
}

TEST(XmlSchema, CollectsEveryErrorAndParserErrors) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "s.xsd",
                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                   "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                   "<xs:element name=\"n\" type=\"xs:int\" maxOccurs=\"unbounded\"/>"
                   "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  zdtest::WriteAll(tmp / "bad.xml", "<r>\n<n>a</n>\n<n>b</n>\n<n>3</n>\n<n>c</n>\n</r>");
  zdtest::WriteAll(tmp / "broken.xml", "<r><n>1</r>");
  const TXmlSchema schema(tmp / "s.xsd");
  const auto errors = schema.ValidateFile(tmp / "bad.xml");
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 2);
  EXPECT_EQ(errors[2].line, 5);
  const auto broken = schema.ValidateFile(tmp / "broken.xml");
  // A malformed document gives one error in the same list, so a caller does not need a second way
  // of handling it.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].message.find("mismatch"), std::string::npos) << broken[0].message;
}

// Each error of a validation names its element from the root down (an attribute's error, the
// attribute's element), with the attributes of every element on the way; a parser's error names
// none.
TEST(XmlSchema, AnErrorNamesItsNodeWithTheAttributesAbove) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "s.xsd",
                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                   "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                   "<xs:element name=\"p\" maxOccurs=\"unbounded\"><xs:complexType><xs:sequence>"
                   "<xs:element name=\"n\" type=\"xs:int\"/></xs:sequence>"
                   "<xs:attribute name=\"id\" type=\"xs:string\"/>"
                   "<xs:attribute name=\"code\" type=\"xs:int\"/></xs:complexType></xs:element>"
                   "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  // The first p is valid. In the second, the attribute code and the element n both break the type
  // xs:int, which gives two errors on one line that only their paths tell apart.
  zdtest::WriteAll(tmp / "bad.xml", "<r><p id=\"первый\"><n>1</n></p><p id=\"второй\" code=\"x\"><n>a</n></p></r>");
  const auto errors = TXmlSchema(tmp / "s.xsd").ValidateFile(tmp / "bad.xml");
  ASSERT_EQ(errors.size(), 2u);
  const auto names = [](const TXmlError& e) {
    std::vector<std::string> out;
    for (const TXmlStep& step : e.path) out.push_back(step.name);
    return out;
  };
  EXPECT_EQ(names(errors[0]), (std::vector<std::string>{"r", "p"}));
  // The step carries the attributes of the element with their values, including the valid id. That
  // id is what tells this p from its sibling of the same name. The attribute at fault is not a
  // step of its own: the path ends at p.
  EXPECT_EQ(errors[0].path[1].attributes,
            (std::vector<std::pair<std::string, std::string>>{{"id", "второй"}, {"code", "x"}}));
  // The attribute's error comes first, the child's after it, and the child's path goes one step
  // further.
  EXPECT_EQ(names(errors[1]), (std::vector<std::string>{"r", "p", "n"}));
  zdtest::WriteAll(tmp / "broken.xml", "<r><p><n>1</p>");
  EXPECT_TRUE(TXmlSchema(tmp / "s.xsd").ValidateFile(tmp / "broken.xml").front().path.empty());
}

TEST(XmlSchema, MissingOrBrokenSchemaIsAnError) {
  zdtest::TTempFolder tmp;
  // This schema is well-formed XML, but an element declared at the top level must have a name. It
  // therefore gets past the parser and fails in the compilation, unlike the absent file.
  zdtest::WriteAll(tmp / "broken.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>");
  EXPECT_THROW(TXmlSchema(tmp / "none.xsd"), std::runtime_error);
  EXPECT_THROW(TXmlSchema(tmp / "broken.xsd"), std::runtime_error);
}

TEST(XmlSchema, RemoteIncludesAreNotFetched) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "remote.xsd",
                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                   "<xs:include schemaLocation=\"http://192.0.2.1/never.xsd\"/>"
                   "<xs:element name=\"r\" type=\"xs:string\"/></xs:schema>");
  // Refused by the entity loader before any connection is tried (192.0.2.1 answers nobody).
  try {
    TXmlSchema schema(tmp / "remote.xsd");
    FAIL() << "a remote include compiled";
  } catch (const std::runtime_error& e) {
    // The message must name the include that was refused, not just say that the schema did not
    // compile.
    EXPECT_NE(std::string(e.what()).find("never.xsd"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zemdesk::xml
