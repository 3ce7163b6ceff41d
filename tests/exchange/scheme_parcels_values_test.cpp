// Every value of the parcel-scheme file against where it comes from: the test reads the sample's
// GIS layers and project database with queries of its own, builds what the file must say of each
// new parcel (designation, quarter, area, contours, rings, previous numbers, use or zone,
// category) and of the coordinate systems, and compares that with what the export wrote. A table
// of changes to the sample reaches the branches the sample as shipped does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "exchange/scheme_parcels_writer.h"
#include "scheme_parcels_fixture.h"
#include "values_sources.h"

namespace {

using zemdesk::xml::TXmlDocument;
using zemdesk::xml::TXmlNode;
using zemdesk::xml::TXmlNodeList;
using zdtest::TLines;
using zdtest::TRows;

// Brings a GIS ordinate to the fixed two-decimal text compared with the file, so 537774.8 becomes
// "537774.80". The text must start with a number: std::stod throws on an empty value, which ends
// the test with an exception.
std::string Centimetres(const std::string& value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::stod(value));
  return text;
}

// GIS selections take text in double quotes, while the project SQL in this test uses single ones.
// Nothing is escaped, so a value holding a double quote would end the literal early.
std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

// Copies the matches into a vector so that callers can use range-for and ask for empty(). The path
// is relative to `parent`; no match gives an empty vector, not an error.
std::vector<TXmlNode> Nodes(const TXmlNode& parent, const std::string& xpath) {
  std::vector<TXmlNode> out;
  const TXmlNodeList list = parent.SelectNodes(xpath);
  for (int i = 0; i < list.Length(); ++i) out.push_back(list.Item(i));
  return out;
}

// One row of the test: the changes are applied first, then the expected values are worked out and
// must contain each line of mustHold in full. An empty mustHold fails the case in ExpectCaseShown.
struct TValueCase {
  const char* name;
  std::vector<std::string> gisChanges;  // GIS statements over the sample's layers
  std::vector<std::string> sqlChanges;  // statements over its project database
  TLines mustHold;                      // lines the expected values must hold: the case's point made plain
};

// googletest finds this overload by argument-dependent lookup and prints the case's name as the
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const TValueCase& c, std::ostream* os) { *os << c.name; }

// Expected() and Written() reduce the sources and the file to the same vocabulary of text lines,
// which the test compares as whole vectors. The order of lines therefore counts as much as their
// content, and a change to a line's format in one of them must be made in the other too.
class SchemeParcelsValues : public zdtest::SchemeParcelsTest, public ::testing::WithParamInterface<TValueCase> {
 protected:
  TRows GisRows(const std::string& select, const std::vector<std::string>& columns) {
    return zdtest::GisRows(engine_, select, columns);
  }
  TRows SqlRows(const std::string& sql) { return zdtest::SqlRows(con_, sql); }

  std::string InfoColumn(const std::string& q, const std::string& n, const std::string& column) {
    return zdtest::FirstValue(
        con_, "Select " + column + " From Информация_о_участках Where Квартал = '" + q + "' and Номер_участка = '" + n + "'");
  }

  // One ring a line: "X;Y;Num_Geopoint" of each link's first point in link order, the register's
  // axes (its X the map's y), closed on its first unit.
  TLines Rings(const std::string& contourId) {
    TLines out;
    // Grouping gives each polygon number once, in ascending order, so a contour with holes or
    // several parts yields its rings in a fixed order.
    for (const auto& polygon : GisRows("Select Номер_полигона From Участки_связи Where ID_участка = " +
                                           Quoted(contourId) + " Group By Номер_полигона Order By Номер_полигона",
                                       {"Номер_полигона"})) {
      std::vector<std::string> units;
      for (const auto& link : GisRows("Select ID_точки1 From Участки_связи Where ID_участка = " + Quoted(contourId) +
                                          " and Номер_полигона = " + polygon[0] + " Order By Номер_связи",
                                      {"ID_точки1"})) {
        const TRows point = GisRows("Select X, Y, Номер_в_схеме From Участки_точки Where ID_точки = " + Quoted(link[0]),
                                    {"X", "Y", "Номер_в_схеме"});
        // A link whose point is not in the points layer adds no unit; the ring goes on with the
        // next link.
        if (point.empty()) continue;
        // The axes change places here: the layer's Y is written first. In
        // "537774.84;1345540.04;19" the first number comes from column Y, the second from X, and
        // 19 is Номер_в_схеме.
        units.push_back(Centimetres(point[0][1]) + ";" + Centimetres(point[0][0]) + ";" + point[0][2]);
      }
      // Without this check front() below would be called on an empty vector, which is undefined
      // behaviour.
      if (units.empty()) continue;
      // The first unit is repeated even when it is the only one, so a ring of one link has two
      // equal units.
      units.push_back(units.front());
      std::string ring = "ring";
      for (const std::string& u : units) ring += " " + u;
      out.push_back(ring);
    }
    return out;
  }

  // What the file must say, read from the sources.
  TLines Expected() {
    // A parcel of several contours has several rows in the layer; the grouping leaves one per
    // block, number and status. Ordering by ID_участка sets the sequence in which the file must
    // list the parcels.
    const TRows groups = GisRows(
        "Select Квартал, Номер_участка, Статус_участка, Тип_участка From Участки Where Тип_участка in (\"ЗУ\", \"ЕЗ\") "
        "and Статус_участка in (\"образ\", \"уточн\") Group By Квартал, Номер_участка, Статус_участка Order By "
        "ID_участка",
        {"Квартал", "Номер_участка", "Статус_участка", "Тип_участка"});
    // A parcel being formed goes by a designation "ЗУn"; a specified one keeps its number.
    const std::regex designation("ЗУ[0-9]+");
    // The matching parcels are gathered before any line is built, because their count decides
    // below whether a designation is written. The expression must match the whole number: "ЗУ12"
    // passes, "ЗУ12а" does not.
    TRows formed;
    for (const auto& g : groups) {
      if (std::regex_match(g[1], designation)) formed.push_back(g);
    }
    TLines out;
    for (const auto& g : formed) {
      const std::string &Q = g[0], &N = g[1], &S = g[2], &T = g[3];
      const std::string where = "Квартал = " + Quoted(Q) + " and Номер_участка = " + Quoted(N) +
                                " and Статус_участка = " + Quoted(S);
      // A lone new parcel carries no Definition; the dash stands for the absent attribute, just as
      // Written() renders it.
      out.push_back("parcel " + (formed.size() > 1 ? Q + ":" + N : std::string("-")));
      out.push_back("block " + InfoColumn(Q, N, "Квартал_факт"));

      // The declared area where there is one, else the drawn one in hundredths; whole metres, at
      // least one.
      double area = 0;
      // The sum runs over all contours of the parcel that are not removed.
      for (const auto& c : GisRows("Select Площадь_декл, CartesianArea(obj, \"sq m\") \"drawn\" From Участки Where " +
                                       where + " and Тип_участка = " + Quoted(T) + " and Тип_контура <> \"удал\"",
                                   {"Площадь_декл", "drawn"})) {
        const double declared = std::stod(c[0]);
        // The choice between declared and drawn area is made for each contour, so one parcel may
        // mix both. Declared values enter the sum unrounded: 100.25 + 200.25 = 300.5, which
        // becomes 301 below, whereas rounding each one first would give 300.
        area += declared != 0 ? declared : std::round(std::stod(c[1]) * 100) / 100;
      }
      // llround takes halves away from zero. A sum below one, such as 0.4 or even 0, is given as
      // 1.
      out.push_back("area " + std::to_string(area >= 1 ? std::llround(area) : 1) + " 055");

      // Removed contours are left out here as well, so they do not count towards contours.size():
      // a parcel with two contours, one of them removed, is written as having a single unnamed
      // contour.
      const TRows contours = GisRows("Select ID_участка, Номер_контура, Система_координат From Участки Where " + where +
                                         " and Тип_контура in (\"образ\", \"учтен\") Order By Тип_контура, Номер_контура",
                                     {"ID_участка", "Номер_контура", "Система_координат"});
      for (const auto& c : contours) {
        // A contour whose coordinate system is not in CoordSystems still gets its line, with
        // nothing after the last blank.
        const bool known = !SqlRows("Select ID From CoordSystems Where ID = '" + c[2] + "'").empty();
        out.push_back("contour " + (contours.size() > 1 ? Q + ":" + N + "(" + c[1] + ")" : std::string("-")) + " " +
                      (known ? "ID" + c[2] : std::string()));
        for (const std::string& ring : Rings(c[0])) out.push_back(ring);
      }

      std::string previous;
      for (const auto& p : SqlRows("Select Кадастровый_номер From Объекты_образования Where Квартал = '" + Q +
                                       "' and Номер_участка = '" + N + "'")) {
        // NULL and empty numbers are both skipped. If nothing remains, no "previous" line is
        // expected at all, rather than one without numbers.
        if (!p[0].empty()) previous += " " + p[0];
      }
      if (!previous.empty()) out.push_back("previous" + previous);
      // Only the presence of a note is checked, not its wording: Written() adds this line when the
      // element's text is not empty.
      out.push_back("note");

      const std::string zone = InfoColumn(Q, N, "Обозначение_зоны"), zoneKind = InfoColumn(Q, N, "Вид_зоны");
      // Either zone column being filled is enough to choose the zone over the use; the other then
      // stays empty beside the bar.
      if (!(zone + zoneKind).empty()) {
        out.push_back("zone " + zone + "|" + zoneKind);
      } else {
        const TRows use = SqlRows("Select ByDoc From Utilizations Where ID = " + InfoColumn(Q, N, "Utilization_ID"));
        // at() throws when the reference table has no such ID, so a broken link in the sample
        // stops the test instead of passing as an empty value.
        out.push_back("use " + use.at(0).at(0));
      }
      const TRows category = SqlRows("Select Category From Categories Where ID = " + InfoColumn(Q, N, "Category_ID"));
      out.push_back("category " + category.at(0).at(0));
    }
    for (const auto& cs : SqlRows("Select ID, Content From CoordSystems Order By ID")) {
      // A system is expected when any row of the layer refers to it, whatever that row's status or
      // contour type, so a removed contour still keeps its system in the list.
      if (GisRows("Select ID_участка From Участки Where Система_координат = " + Quoted(cs[0]), {"ID_участка"}).empty()) {
        continue;
      }
      out.push_back("system ID" + cs[0] + " " + cs[1]);
    }
    return out;
  }

  // The same lines as the file says them.
  static TLines Written(const TXmlDocument& doc) {
    TLines out;
    // Tells a missing attribute, shown as a dash, from one that is present but empty.
    const auto attribute = [](const TXmlNode& node, const std::string& name) {
      return node.HasAttribute(name) ? node.GetAttribute(name) : std::string("-");
    };
    for (const TXmlNode& parcel : Nodes(doc.DocumentElement(), "NewParcels/NewParcel")) {
      out.push_back("parcel " + attribute(parcel, "Definition"));
      out.push_back("block " + parcel.SelectSingleNode("CadastralBlock").Text());
      out.push_back("area " + parcel.SelectSingleNode("Area/Area").Text() + " " +
                    parcel.SelectSingleNode("Area/Unit").Text());
      // A parcel's geometry may stand in named contours or directly under the parcel. Both are
      // collected as name and Entity_Spatial, so one loop writes them; a single contour wrongly
      // wrapped in Contours would show its name where a dash is expected.
      std::vector<std::pair<std::string, TXmlNode>> spatials;
      for (const TXmlNode& contour : Nodes(parcel, "Contours/Contour")) {
        spatials.emplace_back(contour.GetAttribute("Definition"), contour.SelectSingleNode("Entity_Spatial"));
      }
      for (const TXmlNode& entity : Nodes(parcel, "Entity_Spatial")) spatials.emplace_back("-", entity);
      for (const auto& [name, entity] : spatials) {
        out.push_back("contour " + name + " " + entity.GetAttribute("Ent_Sys"));
        for (const TXmlNode& element : Nodes(entity, "Spatial_Element")) {
          std::string ring = "ring";
          for (const TXmlNode& unit : Nodes(element, "Spelement_Unit")) {
            // The unit type is not part of the ring's line, so it is checked on the spot; a
            // mismatch is reported and the reading goes on.
            EXPECT_EQ(unit.GetAttribute("Type_Unit"), "Точка");
            const TXmlNode o = unit.SelectSingleNode("NewOrdinate");
            ring += " " + o.GetAttribute("X") + ";" + o.GetAttribute("Y") + ";" + o.GetAttribute("Num_Geopoint");
          }
          out.push_back(ring);
        }
      }
      const std::vector<TXmlNode> previous = Nodes(parcel, "Prev_CadastralNumbers/CadastralNumber");
      if (!previous.empty()) {
        std::string line = "previous";
        for (const TXmlNode& p : previous) line += " " + p.Text();
        out.push_back(line);
      }
      if (!parcel.SelectSingleNode("Note").Text().empty()) out.push_back("note");
      // Zone and use are looked for independently. A file that held both would give one line more
      // than Expected(), which allows just one of them.
      if (const TXmlNode zone = parcel.SelectSingleNode("TerritorialZone")) {
        out.push_back("zone " + zone.SelectSingleNode("AccountNumber").Text() + "|" +
                      zone.SelectSingleNode("NameZone").Text());
      }
      if (const TXmlNode use = parcel.SelectSingleNode("Utilization")) out.push_back("use " + use.GetAttribute("ByDoc"));
      if (const TXmlNode category = parcel.SelectSingleNode("Category")) {
        out.push_back("category " + category.GetAttribute("Category"));
      }
    }
    for (const TXmlNode& cs : Nodes(doc.DocumentElement(), "Coord_Systems/Coord_System")) {
      out.push_back("system " + cs.GetAttribute("Cs_Id") + " " + cs.GetAttribute("Name"));
    }
    return out;
  }
};

TEST_P(SchemeParcelsValues, TheFileSaysWhatTheSourcesHold) {
  const TValueCase& c = GetParam();
  for (const std::string& statement : c.gisChanges) Do(statement);
  for (const std::string& statement : c.sqlChanges) Exec(statement);
  // The expected values are read after the changes and before the export, so they reflect the
  // altered sample and nothing the export might do to its sources.
  const TLines expected = Expected();
  zdtest::ExpectCaseShown(expected, c.mustHold);
  const std::string folder = packages_ / "SchemaParcels_values";
  Export({}, folder);
  const std::string xml = zdtest::XmlOf(folder);
  // Stops here when no XML was found, since the checks below need a file to load; the contents of
  // Boxes() go into the message.
  ASSERT_FALSE(xml.empty()) << ::testing::PrintToString(Boxes());
  EXPECT_EQ(Written(zdtest::Load(xml)), expected);
  // The schema check covers what Written() does not read, such as further elements and their
  // order.
  EXPECT_EQ(zdtest::SchemaErrors(xml), "");
}

// Must stay above kValueCases, whose strings are built from it: objects of one source file are
// initialised in the order of their definition.
const std::string kBlock = "26:05:060402";

const TValueCase kValueCases[] = {
    {"the sample as shipped", {}, {}, {"parcel " + kBlock + ":ЗУ1", "previous " + kBlock + ":77"}},
    {"declared areas with fractions of a metre, halves up",
     {"Update Участки Set Площадь_декл = 1234.56 Where Номер_участка = \"ЗУ1\"",
      "Update Участки Set Площадь_декл = 100.25 Where ID_участка = \"2\"",
      "Update Участки Set Площадь_декл = 200.25 Where ID_участка = \"7\""},
     {},
     {"area 1235 055", "area 301 055"}},
    {"an area below a metre is one metre",
     {"Update Участки Set Площадь_декл = 0.4 Where Номер_участка = \"ЗУ1\""},
     {},
     {"area 1 055"}},
    {"a ring of one link is closed on its one point",
     {"Delete From Участки_связи Where ID_участка = \"7\" and Номер_связи > 1"},
     {},
     {"ring 537774.84;1345540.04;19 537774.84;1345540.04;19"}},
    {"empty previous numbers are left out, a parcel with only such has none",
     {},
     {"Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('" + kBlock +
          "', 'ЗУ2', NULL)",
      "Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('" + kBlock + "', 'ЗУ2', '')",
      "Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('" + kBlock + "', 'ЗУ2', '" +
          kBlock + ":78')",
      "Update Объекты_образования Set Кадастровый_номер = NULL Where Номер_участка = 'ЗУ1'"},
     {"previous " + kBlock + ":77 " + kBlock + ":78"}},
    {"a territorial zone in place of the use",
     {},
     {"Update Информация_о_участках Set Обозначение_зоны = '26:05-7.1', Вид_зоны = 'Ж-1' Where Номер_участка = 'ЗУ2'"},
     {"zone 26:05-7.1|Ж-1"}},
    {"a removed contour is neither drawn nor counted",
     {"Update Участки Set Тип_контура = \"удал\" Where ID_участка = \"7\""},
     {},
     {"contour - ID26.1"}},
    {"one new parcel has no designation",
     {"Delete From Участки Where Номер_участка = \"ЗУ2\""},
     {},
     {"parcel -"}},
};

// The cases are named by their index by default, so inserting a row in the middle renumbers the
// tests after it.
INSTANTIATE_TEST_SUITE_P(Sample, SchemeParcelsValues, ::testing::ValuesIn(kValueCases));

// The boundary plan's kinds of work and the register's three forming methods.
TEST(SchemeParcelsFormingMethod, EveryKindHasItsCode) {
  // Pairs of kind and expected code. Besides 1 to 7, the table tries 0 and values on both sides of
  // the range, 8 and -1, all of which must give 0.
  const std::vector<std::pair<int32_t, int32_t>> kinds = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 2},
                                                           {5, 1}, {6, 1}, {7, 2}, {8, 0}, {-1, 0}};
  for (const auto& [kind, code] : kinds) {
    EXPECT_EQ(zemdesk::exchange::TSchemeParcelsWriter::FormingMethodCode(kind), code) << kind;
  }
}

}  // namespace
