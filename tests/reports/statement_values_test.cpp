// Values of the project's data inside the documents' GIS statements. A parcel number that a
// crafted register file can bring into the project ends its string and adds a statement of its
// own; every document keeps it a value, and the project's tables keep their rows and files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "project_fixture.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

constexpr const char* kCraftedNumber = "77\"\nDrop Table Участки_связи\n\"";

class StatementValuesTest : public zdtest::TProjectFixture {
 protected:
  // A register parcel and a formed project parcel of that number over one piece, so that every
  // document reaches the number: the protocol through both, the catalogues through the formed one.
  void MakeParcels() {
    AddRegisterContour("50:01:0101001", kCraftedNumber, 1, 100, "Земли запаса", 0, 0, 10, 10);
    AddPiece("1", 0, 0, 10, 10);
    AddContour("c1", "50:01:0101001", kCraftedNumber, "ЗУ", "образ", "образ", 1, 0,
               {{{"p1", "н1", 0, 0}, {"p2", "н2", 0, 10}, {"p3", "н3", 10, 10}, {"p4", "н4", 10, 0}}});
  }

  void ExpectTablesIntact(const std::string& document) {
    const struct {
      const char* table;
      int rows;
    } tables[] = {{"Участки", 2}, {"Участки_связи", 4}, {"Участки_точки", 4}, {"ГКН_Участки", 1}, {"Участки_листы", 0}};
    for (const auto& t : tables) {
      ASSERT_NE(engine.FindTable(t.table), nullptr) << document << ": " << t.table;
      EXPECT_EQ(engine.Eval(std::string("TableInfo(") + t.table + ", 8)"), std::to_string(t.rows)) << document;
      EXPECT_TRUE(std::filesystem::exists(TableFile(t.table))) << document << ": " << t.table;
    }
  }
};

TEST_F(StatementValuesTest, ACraftedParcelNumberStaysAValueInEveryDocument) {
  MakeParcels();
  using TDocumentExport = uint8_t (*)(ZdGisAutomation*, uintptr_t, const char*);
  const struct {
    const char* name;
    TDocumentExport run;
  } documents[] = {{"ProtocolDialog", ProtocolDialog},
                   {"CatalogDialog", CatalogDialog},
                   {"CatalogAllDialog", CatalogAllDialog},
                   {"CatalogPMDialog", CatalogPMDialog}};
  for (const auto& d : documents) {
    EXPECT_EQ(d.run(&automation, 0, ProgramArg().c_str()), 0) << d.name;
    ExpectTablesIntact(d.name);
    // A statement broken by the value would have failed with the GIS's message in a box.
    EXPECT_TRUE(boxes.Boxes().empty()) << d.name << ": " << boxes.Boxes().front().text;
  }
  EXPECT_EQ(opened.size(), 4u);
}

}  // namespace
}  // namespace zemdesk::reports
