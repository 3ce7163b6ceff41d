// Each upload loads the files it queued itself: a file another upload queued is left to it while
// that upload runs, and loaded by the next upload once it is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "loader/file_adding.h"
#include "loader/store.h"
#include "loader/xml_files.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const std::string kQueuedByOther = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kOwn = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";

// regfeed's scripted upload of `file` into the store of `folder`, as another program.
zdtest::TProgramRun UploadIntoStore(const zdtest::TTempFolder& folder, const std::string& file) {
  return zdtest::RunProgram(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                            zdtest::ShellQuote(folder / "EGRN.fdb") + " " + zdtest::ShellQuote(file));
}

// Each row of the store's list: its file's name and whether it is loaded or waits.
std::vector<std::string> States(const std::string& folder) {
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = folder;
  store.dbName = "EGRN.fdb";
  EXPECT_TRUE(store.Connect());
  std::vector<std::string> states;
  for (const regfeed::TXmlFileRow& row : regfeed::ReadXmlFiles(store)) {
    states.push_back(row.XmlName + (row.State < 0 ? " loaded" : row.State > 0 ? " waits" : " unknown"));
  }
  return states;
}

TEST(UploadQueueTest, AFileQueuedByAnotherRunningUploadIsLeftToItAndLoadedOnceThatUploadIsGone) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
  fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  auto other = std::make_unique<regfeed::TdmFib>(ZEMDESK_PROGRAM_DIR "/");
  other->dbPath = folder.Path();
  other->dbName = "EGRN.fdb";
  ASSERT_TRUE(other->Connect());
  regfeed::AddXmlFile(*other, kQueuedByOther);

  const zdtest::TProgramRun beside = UploadIntoStore(folder, kOwn);
  EXPECT_EQ(beside.exitCode, 0) << beside.err;
  EXPECT_THAT(beside.out, HasSubstr("Файл \"" + regfeed::FullPath(kQueuedByOther) + "\" оставлен в очереди: его добавила другая загрузка"));
  EXPECT_THAT(States(folder.Path()), ::testing::ElementsAre("kitangelov_kpt10_5.xml waits", "rrstudio_doc9359401.xml loaded"));

  // Gone (its program ended, or its window closed the store): its file is the next upload's.
  other.reset();
  const zdtest::TProgramRun after = UploadIntoStore(folder, kOwn);
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_THAT(after.out, ::testing::Not(HasSubstr("оставлен в очереди")));
  EXPECT_THAT(States(folder.Path()), ::testing::ElementsAre("kitangelov_kpt10_5.xml loaded", "rrstudio_doc9359401.xml loaded"));
}

}  // namespace
