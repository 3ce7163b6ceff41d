// The eight register layers as files, byte for byte: the real sample plans and extracts and the
// current-format fixtures loaded into one store and linked, every file of every layer is compared
// with the files the linking is known to write. Faster ways of reading the store or writing the
// layers must leave exactly these bytes.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/automation.h"
#include "engine/engine.h"
#include "loader/link_layers.h"
#include "loader/store_fixture.h"
#include "platform/fs/paths.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/";
const std::string kFixtures = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/";
const std::string kExpected = kFixtures + "layer_bytes.txt";
const std::string kActual = ZEMDESK_BINARY_DIR "/layer_bytes.actual.txt";

const char* const kLayers[] = {"ГКН_Кварталы", "ГКН_Участки",    "ГКН_Участки_точки", "ГКН_Участки_части",
                               "ГКН_Объекты_КС", "ГКН_Границы", "ГКН_Зоны",          "ГКН_Пункты_ОМС"};

// A layer's file as its digest, or "missing".
std::string FileText(const std::string& path) {
  return std::filesystem::exists(path) ? regfeed_test::Digest(zdtest::ReadAll(path)) : "missing";
}

class TLayerBytesTest : public regfeed_test::TStoreTest {
 protected:
  zdtest::TMessageBoxRecorder recorder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zemdesk::TMapInfo mi{&automation};
};

TEST_F(TLayerBytesTest, RealPlansGiveTheKnownFilesOfEveryLayer) {
  for (const std::string& path :
       {kSamples + "kpt_v10/kitangelov_kpt10_9.xml", kSamples + "kpt_v10/kitangelov_kpt10_5.xml",
        kSamples + "kpt_v10/rrstudio_doc9359401.xml", kSamples + "kvzu_v07/kitangelov_kvzu07.xml",
        kSamples + "kvzu_v07/rrstudio_KVZU_7.xml", kFixtures + "kpt_current.xml", kFixtures + "kvzu_current.xml"}) {
    LoadFile(path);
  }
  ASSERT_TRUE(boxes.empty()) << boxes.front().text;
  regfeed::LinkRegisterLayers(mi, store);
  const std::string folder = zemdesk::fs::IncludeTrailingDelimiter(this->folder.Path());
  std::string dump;
  for (const char* layer : kLayers) {
    for (const char* extension : {".TAB", ".DAT", ".MAP", ".ID"}) {
      dump += std::string(layer) + extension + " " + FileText(folder + layer + extension) + "\n";
    }
  }
  const std::string expected = zdtest::ReadAll(kExpected);
  if (dump != expected) zdtest::WriteAll(kActual, dump);
  EXPECT_TRUE(dump == expected) << "the layers differ from " << kExpected << "; the digests written are in " << kActual;
}

}  // namespace
