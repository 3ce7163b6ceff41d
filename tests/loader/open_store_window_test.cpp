// The upload window's road to a fresh start: it connects to a project database without the batch's
// store set aside, so its own check is all that stands between an open store and its replacement.
// Refused, the store stays whole under the program that has it open, and the window is told which.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loader/store.h"
#include "loader/store_names.h"
#include "platform/firebird/firebird.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

TEST(OpenStoreWindowTest, ConnectingThroughAProjectDatabaseToAnOpenStoreIsRefusedNamingTheProgram) {
  for (const char* project : {"Проект.mdb", "Квадра.mdb"}) {
    SCOPED_TRACE(project);
    zdtest::TTempFolder folder;
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    const std::string store = folder / "EGRN.fdb";
    fsys::rename(folder / "EGRN_Template.fdb", store);
    struct stat before {};
    ASSERT_EQ(::stat(store.c_str(), &before), 0);
    zemdesk::firebird::TFbDatabase other;
    other.Open(store);

    regfeed::TdmFib window(ZEMDESK_PROGRAM_DIR "/");
    std::vector<std::string> boxes;
    window.Handle = [&boxes](const std::string& text, const std::string& caption) { boxes.push_back(caption + ": " + text); };
    window.dbPath = folder.Path();
    window.dbName = project;
    EXPECT_FALSE(window.Connect());
    EXPECT_FALSE(window.Connection().IsOpen());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr("Ошибка: База сведений ЕГРН \"" + store + "\" открыта программой \"test_loader\""));
    EXPECT_THAT(boxes[0], HasSubstr(regfeed::kFreshStartStep));

    struct stat after {};
    ASSERT_EQ(::stat(store.c_str(), &after), 0) << "the store left its name";
    EXPECT_EQ(after.st_ino, before.st_ino) << "the open store was replaced";
    EXPECT_FALSE(fsys::exists(folder / regfeed::kPreviousStoreName));
  }
}

}  // namespace
