// An upload killed while its layers are being written: what the store says of its files must not
// run ahead of the layers on disk. A kill leaves exactly what the store has committed and the
// layer files written so far, so the upload is looked at after each layer it saves.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "loader/kpt10_reader.h"
#include "loader/link_layers.h"
#include "loader/store_fixture.h"
#include "loader/upload_action.h"
#include "loader/xml_files.h"
#include "platform/process/stop_signals.h"
#include "platform/fs/paths.h"
#include "support/message_boxes.h"

namespace {

using regfeed_test::TStoreTest;
namespace fsys = std::filesystem;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/";

// The embedded GIS, with a look after every table saved: the moment a kill would find.
class TWatchedGis : public ZdGisAutomation {
 public:
  explicit TWatchedGis(gis::TAutomation& inner) : inner_(inner) { vtbl = &kVtbl; }
  std::function<void(const std::string& statement)> AfterCommit;

 private:
  static TWatchedGis& Self(ZdGisAutomation* self) { return *static_cast<TWatchedGis*>(self); }
  static int Do(ZdGisAutomation* self, const char* statement, char** error) {
    TWatchedGis& gis = Self(self);
    const int result = gis.inner_.vtbl->Do(&gis.inner_, statement, error);
    if (result == 0 && std::string(statement).rfind("Commit Table", 0) == 0 && gis.AfterCommit) gis.AfterCommit(statement);
    return result;
  }
  static int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    return Self(self).inner_.vtbl->Eval(&Self(self).inner_, expression, value, error);
  }
  static int SetCallBack(ZdGisAutomation* self, void* callback, char** error) {
    return Self(self).inner_.vtbl->SetCallBack(&Self(self).inner_, callback, error);
  }
  static void FreeText(ZdGisAutomation* self, char* text) { Self(self).inner_.vtbl->FreeText(&Self(self).inner_, text); }
  static constexpr ZdGisAutomationVtbl kVtbl = {ZD_GIS_AUTOMATION_VERSION, Do, Eval, SetCallBack, FreeText};

  gis::TAutomation& inner_;
};

class TUploadInterruptTest : public TStoreTest {
 protected:
  // Lists a plan in the store as the window's add button does.
  void AddPlan(const std::string& path) {
    regfeed::TPrepareData data;
    regfeed::PrepareKPT10(path, store, data);
    regfeed::AppendXmlFile(store, path, 1, data);
  }
  // The upload the window's button runs, each file's state written back to the store's list.
  void Upload() { regfeed::UploadListedFiles(store, mi, {}, {}); }
  // The committed state of each listed file, in the list's order.
  std::vector<std::string> CommittedStates() {
    std::vector<std::string> states;
    for (const auto& row : CommittedRows("Select State From XmlFiles Order By ID")) states.push_back(row.front());
    return states;
  }

  zdtest::TMessageBoxRecorder recorder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  TWatchedGis watched{automation};
  zemdesk::TMapInfo mi{&watched};
};

// The project's layers are made from one plan; a second plan's upload is then killed after each
// of its layers in turn. Until the last layer is in place the second plan stays waiting in what
// the store has committed, so the next upload loads it and writes every layer again; the first
// plan keeps its mark throughout.
TEST_F(TUploadInterruptTest, AKilledUploadLeavesItsFileWaitingUntilEveryLayerIsWritten) {
  AddPlan(kSamples + "kitangelov_kpt10_5.xml");
  Upload();
  ASSERT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  ASSERT_EQ(CommittedStates(), (std::vector<std::string>{"-1"}));

  AddPlan(kSamples + "kitangelov_kpt10_9.xml");
  std::vector<std::vector<std::string>> seen;
  watched.AfterCommit = [&](const std::string&) { seen.push_back(CommittedStates()); };
  Upload();

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  ASSERT_EQ(seen.size(), 8u);
  for (size_t layer = 0; layer < seen.size(); ++layer) {
    EXPECT_EQ(seen[layer], (std::vector<std::string>{"-1", "1"})) << "a kill after layer " << layer + 1;
  }
  EXPECT_EQ(CommittedStates(), (std::vector<std::string>{"-1", "-1"}));
}

// A stop asked (a signal) ends the upload where the store and the layers agree. Asked while a plan
// is read, the plan's load is rolled back whole, the plan stays waiting and no layer is written;
// asked once the layers are being written, the upload writes them all and marks the plan loaded.
TEST_F(TUploadInterruptTest, AStopEndsTheUploadWhereTheStoreAndTheLayersAgree) {
  struct TForgotten {
    ~TForgotten() { zemdesk::process::ForgetStop(); }
  } forgotten;
  AddPlan(kSamples + "kitangelov_kpt10_5.xml");
  const auto askStop = [](auto&&...) { zemdesk::process::AskStop(SIGTERM); };
  EXPECT_THROW(regfeed::UploadListedFiles(store, mi, {}, askStop), zemdesk::process::TStopAsked);
  EXPECT_EQ(CommittedStates(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(CommittedRows("Select Count(*) From PARCELS_CONTOURS"), (std::vector<std::vector<std::string>>{{"0"}}));
  EXPECT_FALSE(fsys::exists(folder / "ГКН_Участки.TAB"));
  zemdesk::process::ForgetStop();

  int layers = 0;
  watched.AfterCommit = [&](const std::string&) {
    if (++layers == 1) zemdesk::process::AskStop(SIGTERM);
  };
  Upload();
  EXPECT_EQ(layers, 8);
  EXPECT_EQ(CommittedStates(), (std::vector<std::string>{"-1"}));
  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
}

}  // namespace
