// Register objects whose numbers differ only past the width of their store column (sub-parcels past
// the 30th character, zones past the 100th, geodetic points past the 254th; all within the
// register's schemas): each keeps a row of its own, found again by its whole number when its file
// loads again. A cut number that meets a row loaded before this program ran, whose whole number the
// store did not keep, refuses its file, named with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "loader/store_fixture.h"

namespace {

using regfeed_test::TStoreTest;
using ::testing::HasSubstr;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/";

// `xml` with the text `from` at its `nth` place (from 0) made `to`.
std::string ReplaceNth(std::string xml, const std::string& from, const std::string& to, int nth = 0) {
  size_t at = xml.find(from);
  for (int i = 0; i < nth && at != std::string::npos; ++i) at = xml.find(from, at + 1);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) xml.replace(at, from.size(), to);
  return xml;
}

struct TCutCase {
  const char* name;
  const char* sample;
  // The sample with two objects whose numbers begin with `prefix`.
  std::function<std::string(const std::string& xml, const std::string& prefix)> twoObjects;
  const char* table;
  const char* number;  // the column of the objects' numbers
  size_t width;        // the characters it holds
  const char* place;   // a column that tells the objects' places apart
};

void PrintTo(const TCutCase& c, std::ostream* out) { *out << c.name; }

// The prefix two numbers share: exactly as many characters as the column holds.
std::string Shared(size_t width) { return std::string(width - 4, '7') + "-abc"; }

const TCutCase kCases[] = {
    {"sub-parcels past the 30th character", "kvzu_v07/rrstudio_KVZU_7.xml",
     [](const std::string& xml, const std::string& prefix) {
       const std::string once = ReplaceNth(xml, "NumberRecord=\"1\"", "NumberRecord=\"" + prefix + "1\"");
       return ReplaceNth(once, "NumberRecord=\"2\"", "NumberRecord=\"" + prefix + "2\"");
     },
     "SUBPARCELS_CONTOURS", "SUBPARCEL_NUMBER", 30, "SW_GEOMETRY is not null"},
    {"zones past the 100th character", "kpt_v10/kitangelov_kpt10_9.xml",
     [](const std::string& xml, const std::string& prefix) {
       const std::string once = ReplaceNth(xml, ">36.04.2.14<", ">" + prefix + "1<");
       return ReplaceNth(once, ">36.00.2.42<", ">" + prefix + "2<");
     },
     "ZONES_CONTOURS", "ZONE_NUMBER", 100, "SW_GEOMETRY is not null"},
    {"geodetic points past the 254th character", "kpt_v10/rrstudio_doc9359401.xml",
     [](const std::string& xml, const std::string& prefix) {
       const std::string point = "<OMSPoint><PNmb>82346</PNmb>";
       const std::string second = "<OMSPoint><PNmb>" + prefix +
                                  "2</PNmb><PName>второй</PName><OrdX>537900</OrdX><OrdY>1345800</OrdY></OMSPoint>";
       const std::string two = ReplaceNth(xml, point, second + point);
       return ReplaceNth(two, point, "<OMSPoint><PNmb>" + prefix + "1</PNmb>");
     },
     "OMS_POINTS", "OMS_NUMBER", 254, "SW_X"},
};

class TWholeNumberRows : public TStoreTest, public ::testing::WithParamInterface<TCutCase> {
 protected:
  std::string Count(const std::string& table) { return Scalar("select count(*) from " + table); }

  // The loaded rows of the case's table, with their geometry or place.
  static std::vector<std::vector<std::string>> Objects(zemdesk::firebird::TFbDatabase& database, const TCutCase& c) {
    return Rows(database, std::string("select ") + c.number + ", " + c.place + " from " + c.table + " order by ID");
  }

  // The case's file with the numbers beginning with `prefix`, written into the test's folder.
  std::string TwoObjectsFile(const TCutCase& c, const std::string& prefix, const std::string& name = "two.xml") {
    const std::string path = folder / name;
    zdtest::WriteAll(path, c.twoObjects(zdtest::ReadAll(kSamples + c.sample), prefix));
    return path;
  }
};

// Two objects stay two rows, each told as cut by its whole number, as the import window keeps both;
// loaded again by the same program, the file finds each object's row again.
TEST_P(TWholeNumberRows, TwoObjectsCutToOneTextKeepTwoRows) {
  const TCutCase& c = GetParam();
  // The rows of the two objects numbered apart from their first character on.
  LoadFile(TwoObjectsFile(c, "", "short.xml"));
  const std::string rows = Count(c.table);
  ASSERT_GE(std::stoi(rows), 2);
  store.dbName = "Проект.mdb";
  ASSERT_TRUE(store.Connect());

  const std::string file = TwoObjectsFile(c, Shared(c.width));
  LoadFile(file);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Count(c.table), rows);
  const auto objects = Objects(store.Connection(), c);
  LoadFile(file);
  EXPECT_EQ(Objects(store.Connection(), c), objects);
  for (const char* last : {"1", "2"}) {
    EXPECT_THAT(log, ::testing::Contains(AllOf(HasSubstr("текст не поместился в столбец " + std::string(c.number)),
                                               HasSubstr(Shared(c.width) + last))));
  }
}

// Another run of the program (an upload through the store itself) does not know which object a
// row of a cut number is: the file is refused, named with the reason, and the store keeps what it
// held.
TEST_P(TWholeNumberRows, ACutNumberMeetingAnEarlierRunsRowRefusesItsFile) {
  const TCutCase& c = GetParam();
  const std::string file = TwoObjectsFile(c, Shared(c.width));
  LoadFile(file);
  const auto objects = Objects(store.Connection(), c);
  store.Disconnect();

  regfeed::TdmFib later(ZEMDESK_PROGRAM_DIR "/");
  std::vector<std::string> told;
  later.Handle = [&told](const std::string& text, const std::string&) { told.push_back(text); };
  later.dbPath = folder.Path();
  later.dbName = "EGRN.fdb";
  ASSERT_TRUE(later.Connect());
  regfeed::TPrepareData data;
  const std::uint16_t kind = regfeed::DetectXmlType(file);
  regfeed::PrepareXmlFile(kind, file, later, data);
  data.XmlFile = file;
  EXPECT_EQ(regfeed::LoadXmlFile(kind, data, later, {}, {}), 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], HasSubstr("two.xml"));
  EXPECT_THAT(told[0], HasSubstr(Shared(c.width)));
  EXPECT_THAT(told[0], HasSubstr("тот ли это объект, по нему не узнать"));
  EXPECT_EQ(Objects(later.Connection(), c), objects);
}

INSTANTIATE_TEST_SUITE_P(Cases, TWholeNumberRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
