#include "exchange/binding_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace zemdesk::exchange {
namespace {

TEST(BindingValues, DoublesAreWrittenInTheGeneralFormWithAPoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {512345.6, "512345.6"}, {0.1, "0.1"},       {0, "0"},           {2, "2"},
      {0.15, "0.15"},         {-12.5, "-12.5"},   {1.5e-6, "1.5E-6"}, {0.00001, "0.00001"},
      {1e16, "1E16"},         {123456789012345.0, "123456789012345"},
      {std::numeric_limits<double>::infinity(), "INF"}, {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlDoubleText(c.value), c.text) << c.text;
}

TEST(BindingValues, DoublesReadBackAsXmlNumbers) {
  EXPECT_EQ(XmlDoubleValue(" 0.25 "), 0.25);
  EXPECT_EQ(XmlDoubleValue(""), 0);
  EXPECT_EQ(XmlDoubleValue("1.5E-6"), 1.5e-6);
  EXPECT_EQ(XmlDoubleValue("-INF"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(XmlDoubleValue("NaN")));
  for (const char* bad : {"1,5", "abc", "nan", "inf", "1.5x"}) EXPECT_THROW(XmlDoubleValue(bad), std::runtime_error) << bad;
}

TEST(BindingValues, UnsignedAndBooleanTextsAreStrict) {
  EXPECT_EQ(XmlUnsignedValue("0"), 0u);
  EXPECT_EQ(XmlUnsignedValue("4294967295"), 4294967295u);
  for (const char* bad : {"", "-1", "4294967296", " 7", "7.0"}) EXPECT_THROW(XmlUnsignedValue(bad), std::runtime_error) << bad;
  EXPECT_TRUE(XmlBooleanValue("true"));
  EXPECT_TRUE(XmlBooleanValue("1"));
  EXPECT_FALSE(XmlBooleanValue("false"));
  EXPECT_FALSE(XmlBooleanValue("0"));
  for (const char* bad : {"", "True", "yes"}) EXPECT_THROW(XmlBooleanValue(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace zemdesk::exchange
