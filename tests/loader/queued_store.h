// A fresh extract store of the program folder's template in a temporary folder, connected, with
// one plan of territory queued in its list and its message boxes recorded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loader/file_adding.h"
#include "loader/store.h"
#include "support/temp_folder.h"

namespace regfeed_test {

struct TQueuedStore {
  // `knownVertices`: the loads' bound of the vertices known in memory.
  explicit TQueuedStore(size_t knownVertices = SIZE_MAX) : store(ZEMDESK_PROGRAM_DIR "/") {
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    std::filesystem::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
    store.Log = &log;
    store.Handle = [this](const std::string& text, const std::string&) { boxes.push_back(text); };
    store.dbPath = folder.Path();
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    if (knownVertices != SIZE_MAX) store.SetKnownVerticesBound(knownVertices);
    regfeed::AddXmlFile(store, ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml");
  }

  zdtest::TTempFolder folder;
  regfeed::TdmFib store;
  std::vector<std::string> log, boxes;
};

}  // namespace regfeed_test
