// What a load leaves in the store, row by row: every view after loading the real sample plans
// and extracts and the current-format fixtures (a plan twice, so that rows are also found and
// updated) is compared with the rows that the loader is known to write. Faster ways of writing
// must leave exactly these rows.
#include <string>

#include <gtest/gtest.h>

#include "loader/store_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fb = zemdesk::firebird;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/";
const std::string kFixtures = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/";
const std::string kExpected = kFixtures + "store_rows.txt";
const std::string kActual = ZEMDESK_BINARY_DIR "/store_rows.actual.txt";

class TStoreContentTest : public regfeed_test::TStoreTest {
 protected:
  // Every column of every row of `view` in the order of the keys, one line per row.
  std::string Dump(const std::string& view) {
    fb::TFbQuery query(store.Connection(), "select * from " + view + " order by ID");
    std::string dump = "== " + view + "\n";
    for (query.Open(); !query.Eof(); query.Next()) {
      for (size_t i = 0; i < query.FieldCount(); ++i) {
        const fb::TFbValue& value = query.Field(i);
        if (i > 0) dump += '|';
        if (fb::IsNull(value)) {
          dump += "<null>";
        } else if (const auto* blob = std::get_if<fb::TFbBlob>(&value)) {
          dump += "blob:" + regfeed_test::Digest(blob->bytes);
        } else {
          dump += fb::ValueText(value);
        }
      }
      dump += '\n';
    }
    return dump;
  }
};

TEST_F(TStoreContentTest, RealPlansLeaveTheKnownRowsInEveryView) {
  for (const std::string& path :
       {kSamples + "kpt_v10/kitangelov_kpt10_9.xml", kSamples + "kpt_v10/kitangelov_kpt10_5.xml",
        kSamples + "kpt_v10/rrstudio_doc9359401.xml", kSamples + "kvzu_v07/kitangelov_kvzu07.xml",
        kSamples + "kvzu_v07/rrstudio_KVZU_7.xml", kFixtures + "kpt_current.xml", kFixtures + "kvzu_current.xml",
        kSamples + "kpt_v10/kitangelov_kpt10_9.xml"}) {
    LoadFile(path);
  }
  ASSERT_TRUE(boxes.empty()) << boxes.front().text;
  std::string dump;
  for (const char* view : {"BLOCKS", "PARCELS", "POINTS", "SUBPARCELS", "OKS", "BOUNDS", "ZONES", "OMS"}) {
    dump += Dump(view);
  }
  const std::string expected = zdtest::ReadAll(kExpected);
  if (dump != expected) zdtest::WriteAll(kActual, dump);
  EXPECT_TRUE(dump == expected) << "the rows differ from " << kExpected << "; the rows written are in " << kActual;
}

}  // namespace
