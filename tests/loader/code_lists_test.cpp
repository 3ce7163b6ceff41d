// regfeed and the import window word a register code alike: the store's code lists are the rows
// of the reference books' lists the import reads, code for code and word for word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "loader/store_fixture.h"
#include "platform/db/db.h"
#include "support/datasets.h"

namespace {

using TTable = std::vector<std::vector<std::string>>;

struct TCodeList {
  const char* store;      // table of the store: ID, CONTENT
  const char* reference;  // the reference books' select of code and name
};

class TCodeListsTest : public regfeed_test::TStoreTest, public ::testing::WithParamInterface<TCodeList> {};

TEST_P(TCodeListsTest, TheStoreAndTheReferenceBooksHoldOneList) {
  const TCodeList& list = GetParam();
  auto books = std::make_shared<zemdesk::db::TConnection>("Data Source=" ZEMDESK_PROGRAM_DIR "/Справочники.mdb");
  TTable reference = zdtest::SqlRows(books, list.reference);
  std::sort(reference.begin(), reference.end());
  ASSERT_FALSE(reference.empty());
  EXPECT_EQ(Rows(std::string("select ID, CONTENT from ") + list.store + " order by ID"), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TCodeListsTest,
    ::testing::Values(TCodeList{"D_CATEGORIES_01", "Select Код, Наименование From Категории_земель"},
                      TCodeList{"D_ENCUMBRANCES_04", "Select ID, Наименование From Виды_обременений"},
                      TCodeList{"D_ASSBUILDING", "Select ID, Content From dAssBuilding"}));

}  // namespace
