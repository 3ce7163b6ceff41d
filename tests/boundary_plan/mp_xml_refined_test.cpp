// The specified parcels and single-use land of the exchange file over layers of the test's own:
// which items a kind writes and where they nest, and a single-use land's entries with the
// group's totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boundary_plan/mp_xml_fixture.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::xml::TXmlNode;

// The items below a node: the "Specify…" elements opened up, the others by name.
std::string Shape(const TXmlNode& node) {
  // Walks the children in document order, joins their names with spaces and recurses into the
  // opened ones, so an expected string pins order as well as presence. A node without children
  // gives "".
  std::string out;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    const std::string name = child.NodeName();
    if (!out.empty()) out += " ";
    out += name;
    // SpecifyRelatedParcel shares the prefix but stays closed, so what it holds is not part of the
    // expected strings. An opened element with nothing inside would show as "SpecifyParcel()",
    // which tells an empty wrapper from a missing one.
    if (name.starts_with("Specify") && name != "SpecifyRelatedParcel") out += "(" + Shape(child) + ")";
  }
  return out;
}

// AddParcel writes the contour, its corners and the information row under one number, so a test
// that needs an ordinary complete parcel makes a single call. Tests that need a gap, such as a
// missing block or a missing row, call the layer helpers themselves.
class MPXmlSpecifiedTest : public zdtest::MPXmlLayerTest {
 protected:
  // A parcel of one square contour with its information row (single-use when a group is given).
  void AddParcel(const std::string& id, const std::string& number, const std::string& type, const std::string& status,
                 TSquare square, const std::string& group = "") {
    AddContour(id, number, type, status, "учтен", 1, square);
    AddCorners(id, square, status);
    // The registered area is the square of the side, 400 for a side of 20, so it is filled and
    // above zero and gives no cause for the note about an area not stored. Without a group,
    // Номер_ЕЗ receives an empty string, not NULL.
    AddInfo(number, "Квартал_факт, FormulaType, Номер_ЕЗ, Area_GKN",
            std::string("'") + kBlock + "', 0, '" + group + "', " + std::to_string(square.side * square.side));
  }
};

// Each case fills the layers from the counts and flags of its row, writes the items into a
// container of its own and compares the whole shape. A parcel that is in the layer but absent from
// the expected shape therefore shows that the kind leaves it out.
TEST_F(MPXmlSpecifiedTest, AKindWritesItsItemsAtTheTopLevelOrNested) {
  struct TCase {
    const char* what;
    uint8_t kind;
    bool nested;
    int parcels;      // "ЗУ" parcels specified
    bool approximal;  // a "ЗУСП" parcel and a "ЕЗСП" land besides
    bool singleUse;   // a "ЕЗ" land
    bool adjacent;    // an adjacent "ЗУС" parcel
    const char* shape;
  };
  // For kind 20 the number of "ЗУ" parcels decides the shape: one takes the adjacent and
  // approximal parcels into its SpecifyParcel, three share a SpecifyParcelsApproximal without
  // them, and none writes nothing even with the others in the layer.
  const TCase cases[] = {
      {"one parcel carries the adjacent and the approximal ones", 20, false, 1, true, false, true,
       "SpecifyParcel(ExistParcel SpecifyRelatedParcel SpecifyParcelApproximal(ExistEZ) "
       "SpecifyParcelApproximal(ExistParcel))"},
      {"several parcels carry none", 20, false, 3, true, false, true,
       "SpecifyParcelsApproximal(SpecifyParcelApproximal(ExistParcel) SpecifyParcelApproximal(ExistParcel) "
       "SpecifyParcelApproximal(ExistParcel))"},
      {"one parcel alone", 20, false, 1, false, false, false, "SpecifyParcel(ExistParcel)"},
      {"no parcel", 20, false, 0, true, true, true, ""},
      {"a nested parcel stands directly in the container", 250, true, 1, true, false, true,
       "SpecifyParcelApproximal(ExistParcel)"},
      {"a single-use land with the approximal ones", 21, false, 1, true, true, true,
       "SpecifyParcel(ExistEZ SpecifyRelatedParcel SpecifyParcelApproximal(ExistEZ) "
       "SpecifyParcelApproximal(ExistParcel))"},
      {"only approximal single-use land: nothing for kind 21", 21, false, 0, true, false, false, ""},
      {"nested single-use land", 251, true, 0, true, false, true, "SpecifyParcelApproximal(ExistEZ)"},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both tables are emptied because the cases share one database: parcels left from the case
    // before would be counted in this one and change its shape.
    Do("Delete From Участки");
    Exec("Delete From Информация_о_участках");
    // The case number goes into every contour id, "p10" for the first parcel of case 1 and "p20"
    // for that of case 2, so nothing stored under an earlier case's ids can attach to a new
    // parcel.
    const std::string tag = std::to_string(++n);
    for (int i = 0; i < c.parcels; ++i) {
      // Squares with a side of 20 stand 100 apart, so the parcels neither touch nor overlap.
      AddParcel("p" + tag + std::to_string(i), std::to_string(10 + i), "ЗУ", "уточн", {1346000.0 + 100 * i, 538000, 20});
    }
    if (c.approximal) {
      AddParcel("s" + tag, "30", "ЗУСП", "уточн", {1346000, 538200, 20});
      // The approximal single-use land belongs to the group ending in 310 and the "ЕЗ" land below
      // to the one ending in 320, so the two never merge into one group when both are present.
      AddParcel("e" + tag, "31", "ЕЗСП", "уточн", {1346100, 538200, 20}, std::string(kBlock) + ":310");
    }
    if (c.singleUse) AddParcel("g" + tag, "32", "ЕЗ", "уточн", {1346200, 538200, 20}, std::string(kBlock) + ":320");
    if (c.adjacent) AddParcel("a" + tag, "40", "ЗУС", "уточн", {1346000, 538400, 20});
    // The recorder is made anew for each case, after the layers are filled, so a message is
    // charged to the case whose export raised it.
    zdtest::TMessageBoxRecorder boxes;
    const TXmlNode container = form_->Add(Root(), "Package");
    form_->WriteSpecifyParcels(container, c.kind, c.nested);
    EXPECT_EQ(Shape(container), c.shape);
    // The text after << is evaluated only when the expectation fails, that is when there is at
    // least one box, so front() is not called on an empty list.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  }
}

// Five entries of one group cover the combinations of status and contour type that matter:
// specified, registered, leaving, joining as an existing parcel and joining as a new one. The
// checks then follow the group's totals, its composition and the list of its specified entries.
TEST_F(MPXmlSpecifiedTest, ASingleUseLandSumsItsEntriesAndListsThoseThatJoinOrLeave) {
  const std::string group = std::string(kBlock) + ":16";
  // The last character of the id sets the position, 538100 for "e1" and 538500 for "e5", so an id
  // has to end in a digit of its own. The extra columns and values are appended to a list already
  // begun, so each must start with a comma or be empty, and the two must match in number.
  const auto entry = [&](const std::string& id, const std::string& number, const std::string& status,
                         const std::string& contourType, double side, const std::string& columns,
                         const std::string& values) {
    AddContour(id, number, "ЕЗ", status, contourType, 1, {1346000, 538000.0 + 100 * (id.back() - '0'), side});
    AddInfo(number, "Номер_ЕЗ, Квартал_факт, FormulaType" + columns,
            "'" + group + "', '" + kBlock + "', 0" + values);
  };
  // The encumbrance goes in before the rows that refer to it, since they find it by the largest ID
  // in the table.
  Exec("Insert Into Encumbrances (Encumbrance, Content) Values ('022001000000', 'Охранная зона')");
  entry("e1", "101", "уточн", "учтен", 20, ", Area_GKN, Min_Area, Max_Area", ", 950.4, 300, 2000");
  entry("e2", "102", "учтен", "учтен", 10, ", Area_GKN", ", 990.6");
  entry("e3", "103", "удал", "учтен", 10, "", "");
  // The status "образ" is shared with the next entry; the contour type tells them apart. A
  // registered contour joins as ExistEntryParcel, a newly formed one as NewEntryParcel.
  entry("e4", "104", "образ", "учтен", 10, "", "");
  entry("e5", "ЗУ7", "образ", "образ", 15, ", Вид_участка, Encumbrance_ID",
        ", 'Землепользование', (Select Max(ID) From Encumbrances)");
  // The group's part and a part of the parcel 160, whose number merely begins with the group's
  // prefix 16.
  for (const auto& [id, number] : {std::pair{"c1", "16/1"}, std::pair{"c2", "160/2"}}) {
    // Both parts have the same square, type and status, so only the number can decide which
    // belongs to the group.
    AddContour(id, number, "ЧУ", "уточн", "учтен", 1, {1346050, 538100, 5});
    AddInfo(number, "Encumbrance_ID", "(Select Max(ID) From Encumbrances)");
  }
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode container = form_->Add(Root(), "FormParcels");
  form_->WriteSpecifyParcels(container, 21, true);

  const TXmlNode ez = container.SelectSingleNode("SpecifyParcelApproximal/ExistEZ");
  ASSERT_TRUE(ez);
  const TXmlNode parcels = ez.SelectSingleNode("ExistEZParcels");
  EXPECT_EQ(parcels.GetAttribute("CadastralNumber"), group);
  std::vector<std::string> names;
  for (TXmlNode child = parcels.FirstChild(); child; child = child.NextSibling()) names.push_back(child.NodeName());
  // The vectors are compared whole, so the order of the elements is checked along with their
  // presence.
  EXPECT_EQ(names, (std::vector<std::string>{"CadastralBlock", "Area", "SubParcels", "CompositionEZ", "AreaInGKN",
                                             "DeltaArea", "MinArea", "MaxArea"}));

  // The entries that stay, specified (400 m²), registered (100) and joining (100 and 225),
  // count; the one leaving does not. Each accuracy is 3.5·Mt·√P to the centimetre.
  const double areas[] = {400, 100, 100, 225};
  // The sum is 7 + 3.5 + 3.5 + 5.25 = 19.25, written as 19. The formula's text shows the total
  // area of 825 but ends in this sum; the root of 825 itself would give about 10.
  double accuracy = 0;
  for (const double P : areas) accuracy += std::round(3.5 * 0.1 * std::sqrt(P) * 100) / 100;
  EXPECT_EQ(parcels.SelectSingleNode("Area/Area").Text(), "825");
  EXPECT_EQ(parcels.SelectSingleNode("Area/Inaccuracy").Text(), std::to_string(std::lround(accuracy)));
  EXPECT_EQ(parcels.SelectSingleNode("Area/Formula").Text(),
            "∆P = 3.5*Mt*√P = 3.5*0.10*√825 = " + std::to_string(std::lround(accuracy)));
  // The registry area is the largest of the group's rows; the difference is taken before rounding.
  EXPECT_EQ(parcels.SelectSingleNode("AreaInGKN").Text(), "991");
  // 825 less 990.6 is -165.6, written as 166 without its sign.
  EXPECT_EQ(parcels.SelectSingleNode("DeltaArea").Text(), "166");
  EXPECT_EQ(parcels.SelectSingleNode("MinArea/Area").Text(), "300");
  EXPECT_EQ(parcels.SelectSingleNode("MaxArea/Area").Text(), "2000");

  const auto subParcels = parcels.SelectNodes("SubParcels/*");
  // An assertion rather than an expectation, because the next line reads the first item.
  ASSERT_EQ(subParcels.Length(), 1);
  EXPECT_EQ(subParcels.Item(0).GetAttribute("NumberRecord"), "1");

  const TXmlNode composition = parcels.SelectSingleNode("CompositionEZ");
  EXPECT_EQ(Shape(composition), "DeleteEntryParcels InsertEntryParcels");
  EXPECT_EQ(composition.SelectSingleNode("DeleteEntryParcels/DeleteEntryParcel").GetAttribute("CadastralNumber"),
            std::string(kBlock) + ":103");
  const auto inserted = composition.SelectNodes("InsertEntryParcels/InsertEntryParcel/*");
  ASSERT_EQ(inserted.Length(), 2);
  EXPECT_EQ(inserted.Item(0).NodeName(), "ExistEntryParcel");
  EXPECT_EQ(inserted.Item(0).GetAttribute("CadastralNumber"), std::string(kBlock) + ":104");
  EXPECT_EQ(inserted.Item(1).NodeName(), "NewEntryParcel");
  EXPECT_EQ(inserted.Item(1).GetAttribute("Definition"), std::string(kBlock) + ":ЗУ7");
  EXPECT_EQ(inserted.Item(1).GetAttribute("Name"), "Землепользование");
  EXPECT_EQ(Shape(inserted.Item(1)), "CadastralBlock Area EntitySpatial Encumbrance");
  EXPECT_EQ(inserted.Item(1).SelectSingleNode("Area/Area").Text(), "225");

  // Only the entry with the status "уточн" is listed here. The registered entry 102 counts in the
  // totals but appears neither here nor in the composition.
  const auto specified = ez.SelectNodes("ExistEZEntryParcels/ExistEZEntryParcel");
  ASSERT_EQ(specified.Length(), 1);
  EXPECT_EQ(specified.Item(0).GetAttribute("CadastralNumber"), std::string(kBlock) + ":101");
  EXPECT_EQ(specified.Item(0).SelectSingleNode("Area/Area").Text(), "400");
  EXPECT_EQ(specified.Item(0).SelectSingleNode("Area/Inaccuracy").Text(), "7");
  EXPECT_TRUE(specified.Item(0).SelectSingleNode("EntitySpatial"));
}

TEST_F(MPXmlSpecifiedTest, AGroupWithoutParcelsOrBlockIsReportedAndWritesNothing) {
  // The group 26:05:060402:16 is listed but has no parcel in the layer; the group ...:17 has
  // one, but no actual block: its block, checked for the group and for its item, is told once.
  AddInfo("50", "Номер_ЕЗ", "'26:05:060402:16'");
  // The row for this contour names the group but leaves Квартал_факт out, which is why the message
  // ends in an empty pair of quotes.
  AddContour("g1", "51", "ЕЗ", "уточн", "учтен", 1, {1346000, 538000, 10});
  AddInfo("51", "Номер_ЕЗ", "'26:05:060402:17'");
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode container = form_->Add(Root(), "Package");
  form_->WriteSpecifyParcels(container, 21, true);
  // Two groups are listed but one item is expected: the group without a contour writes none, while
  // the one without a block is reported and still written.
  EXPECT_EQ(Shape(container), "SpecifyParcelApproximal(ExistEZ)");
  std::vector<std::string> texts;
  for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
  const std::vector<std::string> expected = {
      "Неправильный номер кадастрового квартала единого землепользования \"26:05:060402:16\": \"\".",
      "Неправильный номер кадастрового квартала единого землепользования \"26:05:060402:17\": \"\"."};
  // Only the first two messages are compared, as others may follow. The min keeps the range inside
  // the vector when fewer came, so the comparison fails instead of reading past the end.
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + std::min<size_t>(2, texts.size())), expected);
  // The prefix check would miss a repeat further on, so the whole list is counted.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected[1]), 1) << ::testing::PrintToString(texts);
  EXPECT_FALSE(form_->CheckOK);
}

TEST_F(MPXmlSpecifiedTest, ASpecifiedParcelCarriesItsRegistryAreaAndItsDifference) {
  AddContour("p1", "12", "ЗУ", "уточн", "учтен", 1, {1346000, 538000, 40});
  AddCorners("p1", {1346000, 538000, 40}, "уточн");
  AddInfo("12", "Квартал_факт, FormulaType, Area_GKN, Min_Area, Note",
          "'" + std::string(kBlock) + "', 0, 1580.4, 500, 'Уточнение'");
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode container = form_->Add(Root(), "Package");
  form_->WriteSpecifyParcels(container, 20, true);
  const TXmlNode parcel = container.SelectSingleNode("SpecifyParcelApproximal/ExistParcel");
  ASSERT_TRUE(parcel);
  EXPECT_EQ(parcel.GetAttribute("CadastralNumber"), std::string(kBlock) + ":12");
  // MaxArea is absent because the row fills Min_Area only.
  EXPECT_EQ(Shape(parcel), "CadastralBlock Area EntitySpatial AreaInGKN DeltaArea MinArea Note");
  EXPECT_EQ(parcel.SelectSingleNode("Area/Area").Text(), "1600");
  // 3.5 · 0.1 · √1600 = 14.
  EXPECT_EQ(parcel.SelectSingleNode("Area/Inaccuracy").Text(), "14");
  EXPECT_EQ(parcel.SelectSingleNode("AreaInGKN").Text(), "1580");
  // 1600 - 1580.4 = 19.6, which rounds to 20.
  EXPECT_EQ(parcel.SelectSingleNode("DeltaArea").Text(), "20");
  EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
}

// The register's file takes 0 for a registered area the project does not hold or holds as 0; the
// user is told so, by the parcel or the single-use land, and the export still succeeds.
struct TAreaNotStored {
  const char* what;
  uint8_t kind;
  const char* type;     // "ЕЗ": an entry of the single-use land 26:05:060402:16
  const char* columns;  // of the parcel's information row; none: no row
  const char* values;
  const char* item;  // the element that carries the area
  const char* object;
  const char* otherFault = nullptr;  // a fault of the parcel told before, which fails the export
  const char* told = "не заполнено";  // what the note says of the stored area
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It prints the case's name as the parameter's value.
void PrintTo(const TAreaNotStored& c, std::ostream* os) { *os << c.what; }

// Adding the parameter interface to the existing fixture gives TEST_P both GetParam and the layer
// helpers.
class MPXmlAreaNotStoredTest : public MPXmlSpecifiedTest, public ::testing::WithParamInterface<TAreaNotStored> {};

TEST_P(MPXmlAreaNotStoredTest, IsWrittenAsZeroAndTold) {
  const TAreaNotStored& c = GetParam();
  AddContour("p1", "12", c.type, "уточн", "учтен", 1, {1346000, 538000, 40});
  AddCorners("p1", {1346000, 538000, 40}, "уточн");
  if (c.columns) AddInfo("12", c.columns, c.values);
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode container = form_->Add(Root(), "Package");
  form_->WriteSpecifyParcels(container, c.kind, true);
  const TXmlNode item = container.SelectSingleNode(c.item);
  ASSERT_TRUE(item);
  EXPECT_EQ(item.SelectSingleNode("AreaInGKN").Text(), "0");
  // With the registered area taken as 0 the difference is the whole contour, 40 · 40 = 1600.
  EXPECT_EQ(item.SelectSingleNode("DeltaArea").Text(), "1600");
  std::vector<std::string> texts;
  for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
  std::vector<std::string> expected;
  if (c.otherFault) expected.push_back(c.otherFault);
  expected.push_back("Поле \"Площадь по сведениям ЕГРН\" окна \"Информация об участке\" участка \"" +
                     std::string(c.object) + "\" " + c.told + ": в файл записана площадь по сведениям ЕГРН 0.");
  // The full list is compared, so the note has to come exactly once, after the other fault if
  // there is one, and with no further message.
  EXPECT_EQ(texts, expected);
  // The note alone leaves the export successful; only the other fault clears the flag.
  EXPECT_EQ(form_->CheckOK, c.otherFault == nullptr);
}

// NULL, an empty string and a missing row are all told as not filled, while a stored 0 has wording
// of its own. Without a row the block is missing too, so that case expects the block's fault
// first.
const TAreaNotStored kAreasNotStored[] = {
    {"ARowWithoutArea", 20, "ЗУ", "Квартал_факт, Area_GKN", "'26:05:060402', NULL", "SpecifyParcelApproximal/ExistParcel",
     "26:05:060402:12"},
    {"ARowOfAreaZero", 20, "ЗУ", "Квартал_факт, Area_GKN", "'26:05:060402', 0", "SpecifyParcelApproximal/ExistParcel",
     "26:05:060402:12", nullptr, "равно нулю"},
    {"NoRow", 20, "ЗУ", nullptr, nullptr, "SpecifyParcelApproximal/ExistParcel", "26:05:060402:12",
     "Неправильный номер кадастрового квартала участка \"26:05:060402:12\": \"\"."},
    {"ASingleUseLandWithoutArea", 21, "ЕЗ", "Квартал_факт, Номер_ЕЗ, Area_GKN", "'26:05:060402', '26:05:060402:16', ''",
     "SpecifyParcelApproximal/ExistEZ/ExistEZParcels", "26:05:060402:16"},
};

// The case names become part of the test names, so they have to be unique and free of spaces and
// punctuation, unlike the sentences that serve SCOPED_TRACE above.
INSTANTIATE_TEST_SUITE_P(Cases, MPXmlAreaNotStoredTest, ::testing::ValuesIn(kAreasNotStored),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
