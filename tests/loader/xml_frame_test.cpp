/*
 * Checks three things: recognising a register file's kind from its first bytes, cutting a
 * cadastral number into block and own part, and turning texts into numbers and dates. The kind
 * test writes real files, since detection takes a path; the others call functions with plain
 * values. Both splitting tests go through one helper, so their tables can be compared to see where
 * the two rules differ.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "loader/readers.h"
#include "loader/xml_frame.h"
#include "support/temp_folder.h"

namespace {

using regfeed::DetectXmlType;
using regfeed::SplitCadastralNumber;

TEST(DetectXmlType, SignatureInTheFirst1024BytesGivesTheKind) {
  zdtest::TTempFolder folder;
  const std::string plan10 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0.1";
  struct TCase {
    std::string head;
    std::uint16_t kind;
  };
  // The last case cuts one letter in half: 12 bytes before plan10, plan10 itself, 6 bytes after it
  // and the filler make 1023, so the first byte of Ж is the 1024th and its second lies outside.
  // The 1024 spaces push a whole signature past the limit, which gives 0.
  const TCase cases[] = {
      {"<KPT xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kpt/9.0.3\">", 1},
      {"<KPT xmlns=\"" + plan10 + "\">", 2},
      {"<KVZU xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kvzu/6.0.9\">", 3},
      {"\xEF\xBB\xBF<KVZU xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kvzu/7.0.1\">", 4},
      // The order of the test decides, not the place in the file.
      {"<extract_base_params_land><extract_cadastral_plan_territory/>", 5},
      {"<extract_base_params_land>", 6},
      {"<other/>", 0},
      {"", 0},
      {std::string(1024, ' ') + "<KPT xmlns=\"" + plan10 + "\">", 0},
      // A Cyrillic character cut by the 1024-byte limit leaves a signature before it readable.
      {"<KPT xmlns=\"" + plan10 + "\"><!--" + std::string(1005 - plan10.size(), 'x') + "Ж-->", 2},
  };
  int n = 0;
  for (const TCase& c : cases) {
    const std::string path = folder / ("f" + std::to_string(++n) + ".xml");
    zdtest::WriteAll(path, c.head);
    EXPECT_EQ(DetectXmlType(path), c.kind) << n;
  }
  // A file that is not there is an error, unlike an empty or unknown one, which gives 0.
  EXPECT_THROW(DetectXmlType(folder / "missing.xml"), std::exception);
}

struct TSplitCase {
  const char* number;
  const char* block;
  const char* splitBlock;
  const char* own;
};

void ExpectSplits(regfeed::TSplitNumber (*split)(const std::string&, const std::string&),
                  std::initializer_list<TSplitCase> cases) {
  for (const TSplitCase& c : cases) {
    const auto result = split(c.number, c.block);
    EXPECT_EQ(result.block, c.splitBlock) << c.number << " in " << c.block;
    EXPECT_EQ(result.own, c.own) << c.number << " in " << c.block;
  }
}

// The current block's length sets the cut: 36:04:2315014:5 is cut after 13 characters though the
// current block is another one. Where no such cut fits, as for 123 or the block 36, the block
// comes back empty and the whole number is the own part.
TEST(SplitCadastralNumber, BlockAndOwnPartFollowTheCurrentBlockLength) {
  ExpectSplits(SplitCadastralNumber, {{"36:04:0103072:1", "36:04:0103072", "36:04:0103072", "1"},
                                      {"36:04:0000000:208", "36:04:2315014", "36:04:0000000", "208"},
                                      {"36:04:2315014:5", "36:04:2315015", "36:04:2315014", "5"},
                                      {"123", "36:04:0103072", "", "123"},
                                      {"36:04:0103072:1", "", "", "36:04:0103072:1"},
                                      {"36:04:0103072:1", "36", "", "36:04:0103072:1"}});
}

// Here the colons decide, not the current block's length: 26:05:60401:7 gives a block of 11
// characters though the current one has 13.
TEST(SplitObjectNumber, TheObjectsOwnNumberNamesItsBlock) {
  ExpectSplits(regfeed::SplitObjectNumber, {{"47:20:0835002:12", "47:20:0835002", "47:20:0835002", "12"},
                                            {"47:20:0000000:14245", "47:20:0835002", "47:20:0000000", "14245"},
                                            {"47:20:0835001:12", "47:20:0835002", "47:20:0835001", "12"},
                                            {"26:05:60401:7", "26:05:0604020", "26:05:60401", "7"},
                                            // A number not of four parts stays in the current block.
                                            {"123", "36:04:0103072", "36:04:0103072", "123"}});
}

TEST(Conversions, LenientGiveZeroStrictThrow) {
  EXPECT_EQ(regfeed::LenientNumber("12.5"), 12.5);
  EXPECT_EQ(regfeed::LenientNumber("12,5"), 0);
  EXPECT_EQ(regfeed::StrictInteger("1500"), 1500);
  EXPECT_THROW(regfeed::StrictInteger("1500.5"), std::runtime_error);
  EXPECT_THROW(regfeed::StrictNumber("abc"), std::runtime_error);
  // Dates are day counts from 30 December 1899, so 9 September 2015 is 42256. A time after the
  // date is dropped, and a day the calendar lacks gives 0.
  EXPECT_EQ(regfeed::LenientDate("2015-09-09"), 42256);
  EXPECT_EQ(regfeed::LenientDate("2015-09-09T10:00:00"), 42256);
  EXPECT_EQ(regfeed::LenientDate("09.09.2015"), 0);
  EXPECT_EQ(regfeed::LenientDate("2015-02-30"), 0);
}

TEST(Conversions, NumbersThatAreNotFiniteOrOverflowAreErrors) {
  // Lenient or strict, such a text must not reach the store as a value.
  for (const char* text : {"NaN", "nan", "inf", "-Infinity", "1e400", "-1e400"}) {
    EXPECT_THROW(regfeed::LenientNumber(text), std::runtime_error) << text;
    EXPECT_THROW(regfeed::StrictNumber(text), std::runtime_error) << text;
  }
  EXPECT_EQ(regfeed::LenientNumber("1e-400"), 0);  // underflow is a zero, not an overflow
  EXPECT_EQ(regfeed::RoundedInteger(2.5, "2.5"), 2);
  EXPECT_EQ(regfeed::RoundedInteger(-9.2e18, "-9.2e18"), -9200000000000000000);
  // A signed 64-bit integer ends near 9.22e18, so 9.3e18 is just outside while -9.2e18 above still
  // fits. Converting a double outside that range is undefined in C++, so the range has to be
  // checked before the conversion.
  for (const double value : {9.3e18, -9.3e18, 1e300}) {
    EXPECT_THROW(regfeed::RoundedInteger(value, "big"), std::runtime_error) << value;
  }
}


}  // namespace
