// A value an export refused in its own words, or a child it told it left out, is told once: the
// schema's check of the file drops its faults about that node alone, and every other fault of the
// file is still told, however close to the told node it lies.
#include "_common/told_values.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_schema.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

// "e" holds a two-digit code as its text and in its attributes "a" (required) and "b"; "p" holds
// "x", "y" and, as it may, "z", in that order.
constexpr const char* kSchema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="code"><xs:restriction base="xs:string"><xs:pattern value="\d{2}"/></xs:restriction></xs:simpleType>
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="e" maxOccurs="unbounded"><xs:complexType><xs:simpleContent><xs:extension base="code">
      <xs:attribute name="a" type="code" use="required"/><xs:attribute name="b" type="code"/>
    </xs:extension></xs:simpleContent></xs:complexType></xs:element>
    <xs:element name="p" maxOccurs="unbounded"><xs:complexType><xs:sequence>
      <xs:element name="x" type="code"/><xs:element name="y" type="code"/><xs:element name="z" type="code" minOccurs="0"/>
    </xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

// Each "e" is wrong in its text and in each attribute it has; each "p" lacks a child.
constexpr const char* kFile = R"(<r>
  <e a="a1" b="b1">t1</e>
  <e a="a2">t2</e>
  <p><y>11</y></p>
  <p><x>11</x></p>
  <p><x>11</x><z>11</z></p>
</r>)";

// A fault by the node it is about: "e[2]/@a" for an attribute, "e[1]" for a text, "p[3] wants y"
// for a child the schema expected there.
std::set<std::string> Faults(const std::vector<xml::TXmlError>& errors) {
  static const std::regex attribute("attribute '([^']+)'");
  static const std::regex expected("Expected is (?:one of )?\\( ([^ ,)]+)");
  std::set<std::string> faults;
  for (const xml::TXmlError& error : errors) {
    std::string node;
    for (size_t i = 1; i < error.path.size(); ++i) {
      node += (node.empty() ? "" : "/") + error.path[i].name;
      if (error.path[i].place) node += "[" + std::to_string(error.path[i].place) + "]";
    }
    std::smatch m;
    if (std::regex_search(error.message, m, attribute)) node += "/@" + m[1].str();
    if (std::regex_search(error.message, m, expected)) node += " wants " + m[1].str();
    faults.insert(node);
  }
  return faults;
}

class ToldValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zdtest::WriteAll(tmp_ / "s.xsd", kSchema);
    ASSERT_TRUE(document_.LoadXML(kFile)) << document_.ParseError();
    errors_ = xml::TXmlSchema(tmp_ / "s.xsd").Validate(document_);
  }

  // The element `n` (from 1) of name `name` under the root.
  xml::TXmlNode Element(const std::string& name, int n) const {
    return document_.SelectNodes("/r/" + name).Item(n - 1);
  }

  zdtest::TTempFolder tmp_;
  xml::TXmlDocument document_;
  std::vector<xml::TXmlError> errors_;
};

TEST_F(ToldValuesTest, TheSchemaFindsEveryFaultOfTheFile) {
  EXPECT_EQ(Faults(errors_), (std::set<std::string>{"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x",
                                                    "p[2] wants y", "p[3]/z wants y"}));
}

// What was told hides its own faults only: a text its element's attributes' and the other
// element's of its name, an attribute the element's other attribute and its text, a child left
// out of one element that child of another and the other children of its own.
TEST_F(ToldValuesTest, AToldNodeHidesItsOwnFaultsAndNoOthers) {
  const struct {
    const char* name;
    std::vector<TToldNode> told;
    std::set<std::string> untold;
  } cases[] = {
      {"nothing told", {}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"the first e's text",
       {{Element("e", 1), ""}},
       {"e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"the second e's attribute a",
       {{Element("e", 2), "a"}},
       {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"the first e's attribute b and text",
       {{Element("e", 1), "b"}, {Element("e", 1), ""}},
       {"e[1]/@a", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"x left out of the first p", {{Element("p", 1), "", "x"}}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[2] wants y", "p[3]/z wants y"}},
      {"y left out of the second p", {{Element("p", 2), "", "y"}}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[3]/z wants y"}},
      {"z left out of the third p", {{Element("p", 3), "", "z"}}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"x left out of the second p", {{Element("p", 2), "", "x"}}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
      {"the text of an x", {{Element("p", 2).FirstChild(), ""}}, {"e[1]", "e[1]/@a", "e[1]/@b", "e[2]", "e[2]/@a", "p[1]/y wants x", "p[2] wants y", "p[3]/z wants y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Faults(UntoldErrors(errors_, document_, c.told)), c.untold);
  }
}

// The nodes told through the export's record of them, cleared for the next export.
TEST_F(ToldValuesTest, TheRecordOfAnExportTellsItsNodesOnceAndIsClearedForTheNext) {
  TToldValues told;
  told.Tell(Element("e", 2), "");
  told.TellLeftOut(Element("p", 1), "x");
  EXPECT_EQ(Faults(told.Untold(errors_, document_)), (std::set<std::string>{"e[1]", "e[1]/@a", "e[1]/@b", "e[2]/@a", "p[2] wants y", "p[3]/z wants y"}));
  told.Clear();
  EXPECT_EQ(Faults(told.Untold(errors_, document_)), Faults(errors_));
}

// A refused value ties the one node written next with it: the same value written again, or written
// after another element was added, is a node of its own whose faults the schema still tells.
TEST(ToldValues, ARefusalTiesOneNodeWrittenBeforeTheNextElement) {
  TToldValues told;
  told.Refuse("99x");
  EXPECT_TRUE(told.Take("99x"));
  EXPECT_FALSE(told.Take("99x"));
  told.Refuse("99y");
  told.ElementAdded();
  EXPECT_FALSE(told.Take("99y"));
}

}  // namespace
}  // namespace zemdesk
