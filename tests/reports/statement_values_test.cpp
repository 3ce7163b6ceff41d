// Values of the project's data inside the documents' GIS statements. A parcel number that a
// crafted register file can bring into the project ends its string and adds a statement of its
// own; every document keeps it a value, and the project's tables keep their rows and files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "project_fixture.h"
#include "reports/scheme.h"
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

// The picture statement of every graphic section: the file, the picture type and the resolution
// from the settings stay values whatever they hold.
TEST_F(StatementValuesTest, PictureStatementKeepsFileTypeAndResolutionValues) {
  const auto cfg = [](const char* kind, const char* size) {
    TCfgBase c{};
    std::strncpy(c.export_kind, kind, sizeof c.export_kind);
    std::strncpy(c.export_size, size, sizeof c.export_size);
    return c;
  };
  const struct {
    TCfgBase cfg;
    const char* type;
    const char* resolution;
  } cases[] = {
      {cfg("PNG", "150"), "PNG", "150"},
      {cfg("PNG", " 96 "), "PNG", "96"},
      {cfg("P\"\nNG", "72"), "P\"\"\nNG", "72"},
      {cfg("PNG", "1\nDr"), "PNG", "300"},
      {cfg("PNG", "3,5"), "PNG", "300"},
      {cfg("PNG", ""), "PNG", "300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveWindowStatement(3, "/t/a\"\nb.exp", 2, 1.5, c.cfg),
              std::string("Save Window 3 As \"/t/a\"\"\nb.exp\" Type \"") + c.type +
                  "\" Width 2.00 Units \"cm\" Height 1.50 Units \"cm\" Resolution " + c.resolution + " ");
  }

  // Saved by the GIS into a folder named with a quote and line breaks, and nothing else runs.
  const std::string folder = temp / "x\"\nDrop Table Участки_связи\n\"/";
  std::filesystem::create_directories(folder);
  Do("Map From Участки");
  Do(SaveWindowStatement(std::stoi(engine.Eval("FrontWindow()")), folder + "sheet.exp", 4, 3, cfg("PNG", "96")));
  EXPECT_TRUE(std::filesystem::exists(folder + "sheet.exp"));
  ASSERT_NE(engine.FindTable("Участки_связи"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(TableFile("Участки_связи")));
}

}  // namespace
}  // namespace zemdesk::reports
