#include <gtest/gtest.h>

#include "loader/readers.h"
#include "loader/store_fixture.h"

namespace {

using regfeed::TPrepareData;
using regfeed_test::TStoreTest;

class TReadersTest : public TStoreTest {};

TEST_F(TReadersTest, EachKindIsReadByItsReader) {
  struct TCase {
    std::string file;
    std::uint16_t kind;
    const char* cadastral;
    int parcels;  // rows the file adds
  };
  const TCase cases[] = {
      {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml", 2, "36:04:0103072", 1},
      {ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/rrstudio_KVZU_7.xml", 4, "26:04:170401:19", 1},
      {ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt_current.xml", 5, "36:04:0103072", 4},
      {ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kvzu_current.xml", 6, "26:04:170401:25", 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(regfeed::DetectXmlType(c.file), c.kind);
    TPrepareData data;
    regfeed::PrepareXmlFile(c.kind, c.file, store, data);
    EXPECT_EQ(data.Cadastral, c.cadastral);
    data.XmlFile = c.file;
    const std::string before = Scalar("select count(*) from PARCELS");
    ASSERT_EQ(regfeed::LoadXmlFile(c.kind, data, store, {}, {}), 2);
    EXPECT_EQ(std::stoi(Scalar("select count(*) from PARCELS")) - std::stoi(before), c.parcels);
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

TEST_F(TReadersTest, UnknownKindIsNeitherPreparedNorLoaded) {
  const std::string path = folder / "other.xml";
  zdtest::WriteAll(path, "<?xml version=\"1.0\"?><Other><Parcels/></Other>");
  ASSERT_EQ(regfeed::DetectXmlType(path), 0);
  TPrepareData data;
  data.Cadastral = "stale";
  data.Count = 7;
  regfeed::PrepareXmlFile(0, path, store, data);
  EXPECT_EQ(data.Cadastral, "");
  EXPECT_EQ(data.Count, 0);
  data.XmlFile = path;
  EXPECT_EQ(regfeed::LoadXmlFile(0, data, store, {}, {}), 0);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
