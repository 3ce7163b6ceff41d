// The document an earlier run left under the name of one this run could not make: renamed beside
// it to a name that says it is the earlier one, never over another earlier document.
#include "reports/earlier_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::reports::SetEarlierDocumentAside;

// Each way the system may rename: its own rename that never replaces; without it (an older or a
// network file system) a hard link; without either (a colleague's file the system will not link
// in a shared folder, a file system without hard links) a rename to the name looked at first.
enum class TRenameWay { NoReplace, HardLink, LookedAt };

TEST(EarlierDocument, IsRenamedToTheFirstEarlierNameThatIsFree) {
  const struct {
    const char* name;
    std::vector<std::string> taken;  // earlier documents already set aside
    const char* aside;               // the name it gets; empty when nothing stands there
  } cases[] = {
      {"nothing under the name", {}, ""},
      {"the first earlier one", {}, "_Межевой план (прежний).xml"},
      {"after one set aside before", {"_Межевой план (прежний).xml"}, "_Межевой план (прежний 2).xml"},
      {"after two", {"_Межевой план (прежний).xml", "_Межевой план (прежний 2).xml"}, "_Межевой план (прежний 3).xml"},
  };
  for (const TRenameWay way : {TRenameWay::NoReplace, TRenameWay::HardLink, TRenameWay::LookedAt}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(static_cast<int>(way)));
      std::optional<zdtest::TNoRenameWithoutReplace> noSystemRename;
      std::optional<zdtest::TNoHardLinks> noLinks;
      if (way != TRenameWay::NoReplace) noSystemRename.emplace();
      if (way == TRenameWay::LookedAt) noLinks.emplace();
      zdtest::TTempFolder folder;
      const std::string document = folder / "_Межевой план.xml";
      if (*c.aside) zdtest::WriteAll(document, "this run's earlier plan");
      for (const std::string& taken : c.taken) zdtest::WriteAll(folder / taken, "kept: " + taken);

      const std::string aside = SetEarlierDocumentAside(document);

      EXPECT_EQ(aside, *c.aside ? folder / c.aside : "");
      EXPECT_FALSE(std::filesystem::exists(document));
      if (*c.aside) EXPECT_EQ(zdtest::ReadAll(aside), "this run's earlier plan");
      for (const std::string& taken : c.taken) EXPECT_EQ(zdtest::ReadAll(folder / taken), "kept: " + taken);
    }
  }
}

// In a folder shared by users the system refuses a hard link to a colleague's file: the earlier
// document is set aside all the same, by the rename that never replaces.
TEST(EarlierDocument, IsSetAsideWhereTheSystemRefusesHardLinks) {
  zdtest::TTempFolder folder;
  const std::string document = folder / "_Межевой план.xml";
  zdtest::WriteAll(document, "a colleague's plan");
  zdtest::WriteAll(folder / "_Межевой план (прежний).xml", "kept");
  const zdtest::TNoHardLinks refused;

  EXPECT_EQ(SetEarlierDocumentAside(document), folder / "_Межевой план (прежний 2).xml");
  EXPECT_FALSE(std::filesystem::exists(document));
  EXPECT_EQ(zdtest::ReadAll(folder / "_Межевой план (прежний 2).xml"), "a colleague's plan");
  EXPECT_EQ(zdtest::ReadAll(folder / "_Межевой план (прежний).xml"), "kept");
}

// A name the document cannot be moved from (a folder stands there) is refused with the reason,
// and nothing is renamed.
TEST(EarlierDocument, AFolderUnderTheNameIsRefusedAndLeftAsItIs) {
  zdtest::TTempFolder folder;
  const std::string document = folder / "_Межевой план.xml";
  std::filesystem::create_directory(document);
  EXPECT_THROW(SetEarlierDocumentAside(document), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(document));
  EXPECT_FALSE(std::filesystem::exists(folder / "_Межевой план (прежний).xml"));
}

}  // namespace
