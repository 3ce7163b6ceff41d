// The document an earlier run left under the name of one this run could not make: renamed beside
// it to a name that says it is the earlier one, never over another earlier document.
#include "reports/earlier_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using zemdesk::reports::SetEarlierDocumentAside;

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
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
