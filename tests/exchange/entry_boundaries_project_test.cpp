// The parcels of a land-survey project as the entry-boundaries writer writes them: a modified
// parcel by the changed parts lying within it, and the parts of a formed parcel by their status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_boundaries_fixture.h"

namespace zdtest {
namespace {

struct TModifyCase {
  const char* name;
  std::vector<TParcelContour> parcels;  // besides one formed parcel
  std::string cadNumbers, commonNumbers, subtypes;
};

class EntryBoundariesModifiedParcels : public EntryBoundariesTest, public ::testing::WithParamInterface<TModifyCase> {};

TEST_P(EntryBoundariesModifiedParcels, TakeTheirSubtypeFromThePartsWithinThem) {
  const TModifyCase& c = GetParam();
  AddParcel({"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(0, 0, 10)});
  for (const TParcelContour& parcel : c.parcels) AddParcel(parcel);
  ASSERT_TRUE(Run(Info(17, 0))) << ::testing::PrintToString(Messages());

  const auto doc = Saved();
  const std::string item = "//*[local-name()='modify_parcel']/*[local-name()=";
  EXPECT_EQ(Texts(doc, item + "'cad_number']"), c.cadNumbers);
  EXPECT_EQ(Texts(doc, item + "'common_land_cad_number']"), c.commonNumbers);
  EXPECT_EQ(Texts(doc, item + "'subtype']"), c.subtypes);
  // A modified parcel's area has no inaccuracy.
  EXPECT_EQ(Count(doc, "//*[local-name()='modify_parcel']/*[local-name()='area']/*[local-name()='inaccuracy']"), 0);
}

const TModifyCase kModifyCases[] = {
    {"WithoutPartsIsOneParcel", {{"26:05:060402", "77", "ЗУ", "измен", "учтен", Square(100, 100, 50)}},
     "26:05:060402:77", "", "01"},
    {"UnifiedLandUseIsWrittenAsItsChangedEntries",
     {{"26:05:060402", "80", "ЕЗ", "измен", "учтен", Square(100, 100, 50)},
      {"26:05:060402", "81", "ЧУ", "измен", "учтен", Square(110, 110, 10)},
      {"26:05:060402", "82", "ЧУ", "измен", "учтен", Square(130, 130, 10)},
      // Outside the unified land use: not one of its entries.
      {"26:05:060402", "83", "ЧУ", "измен", "учтен", Square(300, 300, 10)}},
     "26:05:060402:81|26:05:060402:82", "26:05:060402:80|26:05:060402:80", "03|03"},
    {"ContourOfAMulticontourParcelIsOneParcel",
     {{"26:05:060402", "90", "ЗУ", "измен", "учтен", Square(100, 100, 50)},
      {"26:05:060402", "90(1)", "ЧУ", "измен", "учтен", Square(110, 110, 10)}},
     "26:05:060402:90", "", "05"},
};

INSTANTIATE_TEST_SUITE_P(Project, EntryBoundariesModifiedParcels, ::testing::ValuesIn(kModifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryBoundariesTest, AFormedPartIsNumberedAndASpecifiedOneNamedInFull) {
  AddParcel({"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(0, 0, 100)});
  AddParcel({"26:05:060402", "ЗУ1/3", "ЧУ", "образ", "образ", Square(10, 10, 10)});
  AddParcel({"26:05:060402", "ЗУ1/4", "ЧУ", "уточн", "уточн", Square(30, 30, 10)});
  // A part of another parcel.
  AddParcel({"26:05:060402", "ЗУ11/5", "ЧУ", "образ", "образ", Square(50, 50, 10)});
  ASSERT_TRUE(Run(Info(17, 0))) << ::testing::PrintToString(Messages());

  const auto doc = Saved();
  const std::string part = "//*[local-name()='object_part']";
  EXPECT_EQ(Texts(doc, part + "/*[local-name()='part_number' or local-name()='definition_part']"),
            "3|26:05:060402:ЗУ1/4");
  EXPECT_EQ(Texts(doc, part + "/*[local-name()='area']/*[local-name()='value']"), "100|100");
}

}  // namespace
}  // namespace zdtest
