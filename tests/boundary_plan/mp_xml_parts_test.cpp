// The parts of parcels and the adjacent parcels of the exchange file over layers of the test's
// own: the part elements by status and list, the border points by mode, the adjacent parcel's
// elements and its multi-contour test, and the package of a plan that forms parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "boundary_plan/mp_xml_fixture.h"
#include "reports/parcel_queries.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::xml::TXmlNode;

// Each child as its name, its identifying attribute in brackets and its own children's names.
std::string Elements(const TXmlNode& node) {
  // Each child comes out as Name[ids](grandchildren), so one string compare checks names, order
  // and nesting two levels deep. Anything deeper, and attributes outside the list below, need
  // checks of their own.
  std::string out;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (!out.empty()) out += " ";
    out += child.NodeName();
    std::string id;
    // The fixed order of this list sets the order inside the brackets, whatever the order in the
    // document: a node with CadastralNumber and NumberRecord gives "[26:05:060402:90 1]".
    for (const char* a : {"Definition", "CadastralNumber", "NumberRecord", "ParentCadastralNumber"}) {
      if (child.HasAttribute(a)) id += (id.empty() ? "" : " ") + child.GetAttribute(a);
    }
    if (!id.empty()) out += "[" + id + "]";
    std::string inner;
    for (TXmlNode grand = child.FirstChild(); grand; grand = grand.NextSibling()) {
      inner += (inner.empty() ? "" : " ") + grand.NodeName();
    }
    // The parentheses are written even with nothing inside, so "ExistSubParcel[4]()" shows an
    // element that is present but has no children.
    out += "(" + inner + ")";
  }
  return out;
}

// The ordinates of the border points: "[Tag X Y [PointPref] [NumGeopoint] [DeltaGeopoint] ...]".
std::string Ordinates(const TXmlNode& node) {
  std::string out;
  for (TXmlNode border = node.FirstChild(); border; border = border.NextSibling()) {
    std::string unit;
    for (TXmlNode o = border.FirstChild(); o; o = o.NextSibling()) {
      unit += (unit.empty() ? "" : " ") + o.NodeName() + " " + o.GetAttribute("X") + " " + o.GetAttribute("Y");
      // An absent attribute is skipped, not written as a blank, so the expected string also proves
      // absence: "2 0.10" is a point without a prefix, "н 1 0.10" one with it.
      for (const char* a : {"PointPref", "NumGeopoint", "DeltaGeopoint"}) {
        if (o.HasAttribute(a)) unit += " " + o.GetAttribute(a);
      }
    }
    out += (out.empty() ? "[" : " [") + unit + "]";
  }
  return out;
}

class MPXmlPartsTest : public zdtest::MPXmlLayerTest {};

TEST_F(MPXmlPartsTest, APartIsWrittenByItsStatusAndTheList) {
  Exec("Insert Into Encumbrances (Encumbrance, Content) Values ('022001000000', 'Охранная зона')");
  // The subquery is handed to AddInfo as SQL text, which is why plain string values passed there
  // carry their own quotes.
  const std::string encumbrance = "(Select Max(ID) From Encumbrances)";
  AddContour("c1", "55/чзу1", "ЧУ", "образ", "образ", 1, {1346000, 538000, 10});
  AddCorners("c1", {1346000, 538000, 10}, "образ", "н");
  AddInfo("55/чзу1", "Encumbrance_ID", encumbrance);
  // A changed part has no element in these lists; the parts after it are written.
  AddContour("c2", "55/2", "ЧУ", "измен", "учтен", 1, {1346020, 538000, 10});
  // With the encumbrance filled in, the absence of this part from the expected lists comes from
  // its status and not from missing data.
  AddInfo("55/2", "Encumbrance_ID", encumbrance);
  // This part is deliberately given no encumbrance, which is what produces the message expected in
  // the first case.
  AddContour("c3", "55/3", "ЧУ", "уточн", "учтен", 1, {1346040, 538000, 10});
  AddCorners("c3", {1346040, 538000, 10}, "уточн");
  AddContour("c4", "55/4", "ЧУ", "учтен", "учтен", 1, {1346060, 538000, 10});
  AddInfo("55/4", "Encumbrance_ID", encumbrance);
  // A part none of whose contours is of a type the contour query takes is left out.
  AddContour("c5", "55/5", "ЧУ", "уточн", "иное", 1, {1346080, 538000, 10});
  AddInfo("55/5", "Encumbrance_ID", encumbrance);

  struct TCase {
    const char* list;
    bool areas, encumbrances;
    const char* elements;
    std::vector<std::string> boxes;
  };
  // Both cases run over the same parts. The first list gives the registered part 4 a name of its
  // own, the second writes it as an ExistSubParcel. With both flags off the Area and Encumbrance
  // children go, and so does the complaint about the missing encumbrance of part 3.
  const TCase cases[] = {
      {"SubParcels", true, true,
       "NewSubParcel[26:05:060402:55/чзу1](Area Encumbrance EntitySpatial) ExistSubParcel[3](Area EntitySpatial) "
       "InvariableSubParcel[4](Area)",
       {"Дополнительные данные о части 26:05:060402:55/3 не внесены.\r\n\r\nВыберите часть 26:05:060402:55/3 в слое "
        "Участки, зайдите в инструмент \"Задать тип выбранных объектов\", нажмите кнопку \"Доп.Инфо\" и внесите "
        "данные о части ЗУ."}},
      {"ExistSubParcels", false, false,
       "NewSubParcel[26:05:060402:55/чзу1](EntitySpatial) ExistSubParcel[3](EntitySpatial) ExistSubParcel[4]()", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.list);
    // The first case leaves the flag false, so without this reset the second one would fail its
    // own check of the flag.
    form_->CheckOK = true;
    zdtest::TMessageBoxRecorder boxes;
    const TXmlNode parent = form_->Add(Root(), "ExistParcel");
    // The selection has to precede WriteSubParcels, whose arguments name no parts. "измен" is
    // among the statuses asked for, so part 2 is dropped when the list is written, not by this
    // filter.
    form_->SelectParcelParts(kBlock, "55", "\"образ\",\"уточн\",\"измен\",\"учтен\"");
    TXmlNode list;
    form_->WriteSubParcels(parent, list, c.list, c.areas, c.encumbrances);
    // The next pass selects the parts anew, so the query table of this one is closed first.
    form_->MI->CloseTable("q_cu", zemdesk::ctRollback);
    // The checks below read from the node, so an empty one ends the test here.
    ASSERT_TRUE(list);
    EXPECT_EQ(list.NodeName(), c.list);
    EXPECT_EQ(Elements(list), c.elements);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, c.boxes);
    // The flag must fall exactly when a message is expected: a missing encumbrance fails the check
    // although the part is still written.
    EXPECT_EQ(form_->CheckOK, c.boxes.empty());
    if (c.areas) {
      // A registered part has an area alone; the others their accuracy too.
      EXPECT_FALSE(list.SelectSingleNode("InvariableSubParcel/Area/Inaccuracy"));
      // The contour is a square with a side of 10, hence 10 * 10 = 100.
      EXPECT_EQ(list.SelectSingleNode("NewSubParcel/Area/Area").Text(), "100");
      EXPECT_TRUE(list.SelectSingleNode("NewSubParcel/Area/Inaccuracy"));
    }
  }
}

TEST_F(MPXmlPartsTest, APartListIsNotMadeWhenNoPartIsWritten) {
  // The only part has a status that is selected but not written, so the selection is not empty
  // while the list would be.
  AddContour("c1", "56/1", "ЧУ", "измен", "учтен", 1, {1346000, 538000, 10});
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode parent = form_->Add(Root(), "ExistParcel");
  form_->SelectParcelParts(kBlock, "56", "\"уточн\",\"измен\"");
  TXmlNode list;
  form_->WriteSubParcels(parent, list, "SubParcels", true, true);
  // The list node is made only once there is a part to put in it; otherwise the caller's variable
  // stays empty and the parent gains no child.
  EXPECT_FALSE(list);
  EXPECT_FALSE(parent.FirstChild());
}

TEST_F(MPXmlPartsTest, ABorderPointKeepsItsOrdinatesByTheModeAndItsStatus) {
  using zemdesk::TBorderPointMode;
  struct TCase {
    TBorderPointMode mode;
    const char* status;
    const char* number;
    double x, y, xOld, yOld;
    const char* expected;
  };
  // The table's x and y change places in the file: x = 10, y = 20 becomes X 20.00, Y 10.00. A
  // number such as "н1" is split into the prefix "н" and the number 1, and an old ordinate carries
  // no accuracy. In Kept mode the status picks the ordinates: "уточн" gives old and new, "удал"
  // the old alone, "образ" the new alone even though row 4 has old coordinates. New and Deleted
  // each write just their own side.
  const TCase cases[] = {
      {TBorderPointMode::New, "образ", "н1", 10, 20, 0, 0, "[NewOrdinate 20.00 10.00 н 1 0.10]"},
      {TBorderPointMode::New, "уточн", "2", 10, 20, 11, 21, "[NewOrdinate 20.00 10.00 2 0.10]"},
      {TBorderPointMode::Kept, "уточн", "3", 10, 20, 11, 21, "[OldOrdinate 21.00 11.00 3 NewOrdinate 20.00 10.00 3 0.10]"},
      {TBorderPointMode::Kept, "образ", "н4", 10, 20, 11, 21, "[NewOrdinate 20.00 10.00 н 4 0.10]"},
      {TBorderPointMode::Kept, "удал", "5", 10, 20, 11, 21, "[OldOrdinate 21.00 11.00 5]"},
      {TBorderPointMode::Kept, "учтен", "6", 10, 20, 0, 0, "[NewOrdinate 20.00 10.00 6 0.10]"},
      {TBorderPointMode::Deleted, "учтен", "7", 10, 20, 11, 21, "[OldOrdinate 21.00 11.00 7]"},
  };
  int row = 0;
  // The running number becomes the point's ID, and the query below sorts by it, so record n of
  // "pts" is case n.
  for (const TCase& c : cases) AddPoint("b", ++row, c.status, c.number, c.x, c.y, c.xOld, c.yOld);
  Do("Select * From Участки_точки Where ID_участка = \"b\" Order By ID_точки Into pts NoSelect");
  zdtest::TMessageBoxRecorder boxes;
  row = 0;
  for (const TCase& c : cases) {
    // WriteChangeBorder is given only the table name, so the record it is to write must be made
    // current first.
    form_->MI->Fetch("pts", zemdesk::fdRec, ++row);
    // A fresh parent for each case keeps the borders of earlier cases out of the string compared.
    const TXmlNode parent = form_->Add(Root(), "SpecifyRelatedParcel");
    form_->WriteChangeBorder(parent, "pts", c.mode);
    EXPECT_EQ(Ordinates(parent), c.expected) << "row " << row;
    EXPECT_EQ(parent.FirstChild().GetAttribute("TypeUnit"), "Точка");
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MPXmlPartsTest, AContourDrawnAsALineIsWrittenAsAKeptStretchOfBorderPointByPoint) {
  // The last argument draws the contour as a line instead of a region.
  AddContour("l1", "57", "ЗУ", "уточн", "учтен", 1, {1350000, 540000, 20}, true);
  // These coordinates are far from the drawn line on purpose: the expected ordinates come from the
  // points table, not from the geometry.
  AddPoint("l1", 1, "уточн", "1", 10, 20, 11, 21);
  AddPoint("l1", 2, "образ", "н2", 30, 40, 0, 0);
  zemdesk::reports::SelectParcelContours(*form_->MI, kBlock, "57", "уточн", "q_cnt", "\"учтен\"");
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode parent = form_->Add(Root(), "ExistParcel");
  form_->WriteContours(parent, "q_cnt", "ЗУ", "уточн", true, true, false);
  EXPECT_EQ(Elements(parent), "ChangeBordersRelated(ChangeBorders)");
  // The two points share one stretch but follow their own status: the first has an old and a new
  // ordinate, the second, being "образ", only a new one.
  EXPECT_EQ(Ordinates(parent.SelectSingleNode("ChangeBordersRelated/ChangeBorders")),
            "[OldOrdinate 21.00 11.00 1 NewOrdinate 20.00 10.00 1 0.10] [NewOrdinate 40.00 30.00 н 2 0.10]");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MPXmlPartsTest, AnAdjacentParcelIsWrittenByItsContoursAndIsMultiContourByEitherLayer) {
  struct TContour {
    const char* contourType;
    int number;
    bool line;
  };
  struct TCase {
    const char* what;
    const char* type;
    std::vector<TContour> drawn;
    std::vector<const char*> registered;  // contour numbers of the registry parcel
    const char* elements;
  };
  const std::string C = std::string(kBlock) + ":90";
  // The contour number follows the cadastral number when the parcel has several contours, either
  // drawn here or in the register: one drawn contour gets " 1" once the register holds contours 1
  // and 2. A new contour gets no number even beside a deleted one. An "ЕЗС" entry carries the
  // number of its parent land instead, despite two contours in both layers. A line yields one
  // ChangeBorder for each of its two points.
  const TCase cases[] = {
      {"one kept region", "ЗУС", {{"учтен", 1, false}}, {"1"}, "SpecifyRelatedParcel[26:05:060402:90](AllBorder)"},
      {"a kept region and a kept line", "ЗУС", {{"учтен", 1, false}, {"учтен", 2, true}}, {},
       "SpecifyRelatedParcel[26:05:060402:90 1](AllBorder) SpecifyRelatedParcel[26:05:060402:90 2](ChangeBorder "
       "ChangeBorder)"},
      {"all contours 1 here, a second one in the register", "ЗУС", {{"учтен", 1, false}}, {"1", "2"},
       "SpecifyRelatedParcel[26:05:060402:90 1](AllBorder)"},
      {"a deleted region and a new region", "ЗУС", {{"удал", 1, false}, {"образ", 2, false}}, {},
       "SpecifyRelatedParcel[26:05:060402:90 1](DeleteAllBorder) SpecifyRelatedParcel[26:05:060402:90](Contours)"},
      {"a new line", "ЗУС", {{"образ", 1, true}}, {},
       "SpecifyRelatedParcel[26:05:060402:90](ChangeBorder ChangeBorder)"},
      {"an entry of a single-use land", "ЕЗС", {{"учтен", 1, false}, {"учтен", 2, false}}, {"1", "2"},
       "SpecifyRelatedParcel[26:05:060402:90 26:05:060402:700](AllBorder) "
       "SpecifyRelatedParcel[26:05:060402:90 26:05:060402:700](AllBorder)"},
  };
  // The parent number is set for the whole run yet appears only in the last case, so the parcel's
  // type decides whether it is written.
  AddInfo("90", "Номер_ЕЗ", "'26:05:060402:700'");
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Contours left from the previous case would count towards the multi-contour test, so both
    // project layers and this parcel's registry rows are cleared.
    Do("Delete From Участки");
    Do("Delete From Участки_точки");
    Do("Delete From ГКН_Участки Where Номер = \"90\"");
    for (const TContour& contour : c.drawn) {
      const std::string id = "k" + std::to_string(++n);
      // The shift of 50 per contour number keeps the squares of side 20 apart: contour 1 starts at
      // 1350050, contour 2 at 1350100.
      AddContour(id, "90", c.type, "уточн", contour.contourType, contour.number,
                 {1350000.0 + 50 * contour.number, 540000, 20}, contour.line);
      // The points table takes the coordinates in the reverse order to the contour square, so
      // 540000 comes first here. The old position differs by 1 in that coordinate.
      AddPoint(id, 1, "уточн", "1", 540000, 1350000.0 + 50 * contour.number, 539999, 1350000.0 + 50 * contour.number);
      AddPoint(id, 2, "уточн", "2", 540000, 1350020.0 + 50 * contour.number, 539999, 1350020.0 + 50 * contour.number);
    }
    for (const char* number : c.registered) {
      Do(std::string("Insert Into ГКН_Участки (Квартал, Номер, Номер_контура) Values (\"") + kBlock + "\", \"90\", \"" +
         number + "\")");
    }
    zdtest::TMessageBoxRecorder boxes;
    const TXmlNode parent = form_->Add(Root(), "FormParcels");
    form_->WriteSpecifyRelatedParcels(parent);
    EXPECT_EQ(Elements(parent), c.elements);
    // No case expects a message; reporting each text tells more than a failed count.
    for (const auto& box : boxes.Boxes()) ADD_FAILURE() << box.text;
  }
}

TEST_F(MPXmlPartsTest, AnErrorGivesUpOnlyItsPointOrTheAdjacentParcelsAndLeavesTheChecksAlone) {
  // Without the code lists a point cannot find its method and a contour its system.
  Exec("Drop Table dGeopointOpred");
  Exec("Drop Table CoordSystems");
  AddContour("k1", "90", "ЗУС", "уточн", "учтен", 1, {1350000, 540000, 20}, true);
  AddPoint("k1", 1, "уточн", "1", 540000, 1350000, 539999, 1350000);
  AddPoint("k1", 2, "уточн", "2", 540000, 1350020, 539999, 1350020);
  AddContour("k2", "90", "ЗУС", "уточн", "учтен", 2, {1350100, 540000, 20});
  // A second parcel is needed to show that an error in a contour ends the whole run of adjacent
  // parcels: 91 is absent from the expected elements.
  AddContour("k3", "91", "ЗУС", "уточн", "учтен", 1, {1350200, 540000, 20});
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode parent = form_->Add(Root(), "FormParcels");
  form_->WriteSpecifyRelatedParcels(parent);
  EXPECT_EQ(Elements(parent),
            "SpecifyRelatedParcel[26:05:060402:90 1](ChangeBorder ChangeBorder) "
            "SpecifyRelatedParcel[26:05:060402:90 2](AllBorder)");
  // Two messages come from the points of the line, which still get their ChangeBorder elements,
  // and one from region 2, whose AllBorder was already added when its coordinate system could not
  // be found.
  EXPECT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_TRUE(form_->CheckOK);
}

TEST_F(MPXmlPartsTest, APlanOfPartsListsThePartsOfEachRegistryParcelHoldingThem) {
  Exec("Insert Into Encumbrances (Encumbrance, Content) Values ('022001000000', 'Охранная зона')");
  // Three registry parcels hold project objects, two of them parts of their own.
  for (const auto& [number, x] : {std::pair{"201", 1350000}, std::pair{"202", 1350200}, std::pair{"203", 1350400}}) {
    Do("Dim r As Object");
    Do("Create Region Into Variable r 1 4 (" + std::to_string(x) + ", 540000) (" + std::to_string(x + 100) +
       ", 540000) (" + std::to_string(x + 100) + ", 540100) (" + std::to_string(x) + ", 540100)");
    Do(std::string("Insert Into ГКН_Участки (Квартал, Номер, Тип, Статус, obj) Values (\"") + kBlock + "\", \"" +
       number + "\", \"ЗУ\", \"учтен\", r)");
    // The variable is declared again on the next pass, so it has to be released here.
    Do("Undim r");
  }
  AddContour("c1", "201/1", "ЧУ", "образ", "образ", 1, {1350010, 540010, 10});
  AddCorners("c1", {1350010, 540010, 10}, "образ", "н");
  AddContour("c2", "202/чзу1", "ЧУ", "уточн", "учтен", 1, {1350210, 540010, 10});
  AddCorners("c2", {1350210, 540010, 10}, "уточн");
  AddContour("c3", "202/чзу2", "ЧУ", "образ", "образ", 1, {1350240, 540010, 10});
  AddCorners("c3", {1350240, 540010, 10}, "образ", "н");
  // Parcel 203 holds a whole parcel and no part, so it must get no SubParcels element.
  AddContour("z1", "203", "ЗУ", "уточн", "учтен", 1, {1350410, 540010, 10});
  // Each part needs its encumbrance, as a missing one raises a message and any message fails this
  // test.
  for (const char* number : {"201/1", "202/чзу1", "202/чзу2"}) {
    AddInfo(number, "Encumbrance_ID", "(Select Max(ID) From Encumbrances)");
  }
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode package = form_->Add(Root(), "Package");
  form_->WriteFormSubParcels(package);
  EXPECT_EQ(Elements(package), "SubParcels(CadastralNumberParcel NewSubParcel) "
                               "SubParcels(CadastralNumberParcel ExistSubParcel NewSubParcel)");
  const auto numbers = package.SelectNodes("SubParcels/CadastralNumberParcel");
  // The count is asserted before the items are read by index.
  ASSERT_EQ(numbers.Length(), 2);
  EXPECT_EQ(numbers.Item(0).Text(), std::string(kBlock) + ":201");
  EXPECT_EQ(numbers.Item(1).Text(), std::string(kBlock) + ":202");
  // An existing part is identified by what follows the slash, "202/чзу1" giving "чзу1", while a
  // new one keeps its full number with the block in Definition.
  EXPECT_EQ(package.SelectSingleNode("SubParcels/ExistSubParcel").GetAttribute("NumberRecord"), "чзу1");
  EXPECT_EQ(package.SelectSingleNode("SubParcels/NewSubParcel").GetAttribute("Definition"),
            std::string(kBlock) + ":201/1");
  for (const auto& box : boxes.Boxes()) ADD_FAILURE() << box.text;
}

}  // namespace
