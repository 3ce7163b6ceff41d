#include "exchange/xml_binding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "exchange/entry_boundaries_document.h"

// The core's rules, shown on the entry-boundaries binding.
namespace zemdesk::exchange::entry_boundaries_v02 {
namespace {

TXMLInformationBoundary NewBoundary(int boundaryType) {
  return NewEntryBoundariesDocument("g", boundaryType).information_registry_boundaries().Add().information_boundary();
}

TXMLBoundContoursLocation_EnSpa2 NewLocation() { return NewBoundary(5).coastline().new_coastline().contours_location(); }

std::string Saved(const TBindingNode& node) { return node.OwnerDocument().Xml(); }

// A line break and the indentation of an element `depth` levels below the root (the location's
// contours and borders stand at level 7).
std::string Line(int depth) { return "\n" + std::string(2 * depth, ' '); }

TEST(XmlBinding, ItemOutsideTheListIsAnErrorThatChangesNothing) {
  const auto contours = NewLocation().contours();
  contours.Add();
  const std::string before = Saved(contours);
  EXPECT_THROW(contours.Items(-1), std::out_of_range);
  EXPECT_THROW(contours.Items(1), std::out_of_range);
  EXPECT_THROW(contours.Insert(-1), std::out_of_range);
  EXPECT_THROW(contours.Insert(2), std::out_of_range);
  EXPECT_THROW(contours.Delete(1), std::out_of_range);
  EXPECT_EQ(Saved(contours), before);
}

TEST(XmlBinding, ReadingANumberFromAnEmptyElementFailsAfterAppendingIt) {
  const auto contour = NewLocation().contours().Add();
  EXPECT_THROW(contour.number_pp(), std::runtime_error);
  EXPECT_EQ(contour.DOMElement().Xml(), "<EnSpa:contour>" + Line(9) + "<EnSpa:number_pp/>" + Line(8) + "</EnSpa:contour>");
  contour.Set_definition("x");
  EXPECT_THROW(contour.entity_spatial().spatials_elements().Add().ordinates().Add().ord_nmb(), std::runtime_error);
}

// A value with a character XML 1.0 forbids is refused, naming its field, and nothing is written;
// every other value, line breaks and tabs included, goes in as it is.
TEST(XmlBinding, AValueTheFileCannotCarryIsRefusedNamingItsField) {
  struct TCase {
    std::string value;
    bool refused;
  } cases[] = {{"a\x01" "b", true}, {"\x08", true},  {"a\x0B", true}, {"\x0C", true},
               {"\x0E", true},     {"\x1F", true},  {"\xEF\xBF\xBE", true}, {"x\xEF\xBF\xBF", true},
               {"a\tb\r\nc", false}, {"\xEF\xBF\xBD №", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    const auto contour = NewLocation().contours().Add();
    const std::string before = Saved(contour);
    try {
      contour.Set_definition(c.value);
      EXPECT_FALSE(c.refused);
      EXPECT_EQ(contour.definition(), c.value);
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(c.refused) << e.what();
      EXPECT_NE(std::string(e.what()).find("\"definition\""), std::string::npos) << e.what();
      EXPECT_EQ(Saved(contour), before);
    }
  }
}

TEST(XmlBinding, InsertPutsTheItemBeforeTheOneAtTheIndex) {
  const auto borders = NewLocation().borders();
  borders.Add().Set_point1(2);
  borders.Insert(0).Set_point1(1);
  borders.Insert(2).Set_point1(3);
  ASSERT_EQ(borders.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(borders.Items(i).point1(), static_cast<uint32_t>(i + 1));
  std::string expected = "<EnSpa:borders>";
  for (const char* point : {"1", "2", "3"}) {
    expected += Line(8) + "<EnSpa:border>" + Line(9) + "<EnSpa:point1>" + point + "</EnSpa:point1>" + Line(8) + "</EnSpa:border>";
  }
  EXPECT_EQ(borders.DOMElement().Xml(), expected + Line(7) + "</EnSpa:borders>");
}

// The writers drop a list they left empty; the rest of the layout stays as if it never was.
TEST(XmlBinding, RemovingChildrenLeavesTheLayoutOfTheRest) {
  const auto location = NewLocation();
  location.contours();
  const std::string withContoursOnly = Saved(location);
  const auto borders = location.borders();
  borders.Add();
  borders.Add();
  borders.Delete(1);
  borders.Clear();
  EXPECT_EQ(borders.Count(), 0);
  EXPECT_FALSE(borders.HasContent());
  location.RemoveChild(borders);
  EXPECT_EQ(Saved(location), withContoursOnly);
  location.RemoveChild(location.contours());
  EXPECT_NE(Saved(location).find("<iBND:contours_location/>"), std::string::npos) << Saved(location);
}

TEST(XmlBinding, TextsAreEscapedOnSavingAndReadBackUnchanged) {
  const auto boundary = NewEntryBoundariesDocument("a\"b", 7).information_registry_boundaries().Add();
  const std::string value = "A & B <C> \"q\"\r";
  boundary.Set_name_object(value);
  EXPECT_EQ(boundary.name_object(), value);
  EXPECT_NE(Saved(boundary).find("<iBND:name_object>A &amp; B &lt;C&gt; \"q\"&#13;</iBND:name_object>"), std::string::npos);
  EXPECT_NE(Saved(boundary).find("guid=\"a&quot;b\""), std::string::npos);
}

// Only a public easement's document declares "h:" and "RLaw:": elsewhere they are an error, not
// an element in no namespace.
TEST(XmlBinding, PrefixTheRootDoesNotDeclareIsAnError) {
  const auto state = NewBoundary(7).state_boundary().establishment_state_boundary();
  EXPECT_THROW(state.international_treat_docs().Set_document_code("1"), std::runtime_error);
  EXPECT_EQ(Saved(state).find("document_code"), std::string::npos);
}

TEST(XmlBinding, HostedListGetterTouchesNothing) {
  const auto parameter = NewBoundary(7).zones_and_territories().establishment_zones_and_territories().zone_parameter();
  const std::string empty = Saved(parameter);
  EXPECT_EQ(parameter.oks_exploitation().Count(), 0);
  EXPECT_EQ(Saved(parameter), empty);
  EXPECT_THROW(parameter.HostedList("period"), std::logic_error);
}

}  // namespace
}  // namespace zemdesk::exchange::entry_boundaries_v02
