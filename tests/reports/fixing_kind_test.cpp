#include "reports/fixing_kind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/db.h"
#include "support/temp_folder.h"

namespace zemdesk::reports {
namespace {

TEST(FixingKindsTest, CodesReadAsTheBookNamesThem) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
  const auto spr = std::make_shared<db::TConnection>("Data Source=" + folder / "Справочники.mdb");
  spr->Execute("Insert Into Виды_закрепления (ID, Наименование) Values ('ab1', 'Знак с буквенным кодом')");
  const TFixingKinds kinds(spr);
  struct TCase {
    const char* code;
    const char* expected;
  } cases[] = {
      {"626001000000", "Долговременный межевой знак"},
      {"626002000000", "Временный межевой знак"},
      // A point without a mark prints nothing, whatever the book calls it.
      {"626003000000", ""},
      {"", ""},
      // The book's key ignores letter case.
      {"AB1", "Знак с буквенным кодом"},
      // A code the book does not know is printed as stored, spaces and all.
      {"9999", "9999"},
      {" 626001000000", " 626001000000"},
      {"626001000000 ", "626001000000 "},
  };
  for (const TCase& c : cases) EXPECT_EQ(kinds.Text(c.code), c.expected) << "[" << c.code << "]";
}

}  // namespace
}  // namespace zemdesk::reports
