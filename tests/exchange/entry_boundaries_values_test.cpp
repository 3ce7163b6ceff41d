// Every value of the entry-boundaries document against where it comes from: the test reads the
// title row, the map-plan tables and the reference rows through SQL of its own and the object
// and parcel layers through GIS selections of its own, works out what the document must say of
// each kind of boundary (establishment and change), of the surveying project's parcels and of
// the object's contours and borders, and compares that, line for line and in order, with the
// document the writer saved. A table of small fixtures reaches the kinds and branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The sample fixture brings Qt, whose logging macro qInfo the writer's header takes back: it comes first.
#include "land_management/sample_fixture.h"
#include "entry_boundaries_fixture.h"
#include "values_sources.h"

namespace zdtest {
namespace {

// Declared ahead because the two types need each other: a case holds a function that takes this
// fixture by reference, while the fixture takes the case as its test parameter. A reference
// parameter is content with an incomplete type, so this one line breaks the circle.
class EntryBoundariesValues;

// One row of the table. The values of info are SQL expressions, so a text carries its own quotes,
// as in "'Ж1'", and a number stands bare, as in "1". The last two fields have defaults, so a row
// whose export shows no box and succeeds can end after mustHold.
struct TEbCase {
  const char* name;
  int type, state;
  std::map<std::string, std::string> info;              // title values over the fixture's defaults
  std::function<void(EntryBoundariesValues&)> fixture;  // the layers and rows of the case
  TLines mustHold;                                      // lines the expected values must hold: the case's point
  TLines boxes = {};                                    // the boxes shown, in order
  bool passes = true;                                   // whether every check passes
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name.
// Without it the report would show the raw bytes of the struct.
void PrintTo(const TEbCase& c, std::ostream* os) { *os << c.name; }

// What the document must say of the title row `infoSql` over the layers open in `engine` and the
// project database `con`, worked out from them with queries of its own.
class TEntryBoundariesExpectation {
 public:
  // The engine is kept by reference and must outlive this object, while the connection is shared.
  // Both are expected to be open on the fixture's finished data, since each query reads them at
  // the moment it is run.
  TEntryBoundariesExpectation(::gis::TEngine& engine, std::shared_ptr<zemdesk::db::TConnection> con)
      : engine_(engine), con_(std::move(con)) {}

 private:
  // Callers read the cells by their position in columns, for example c[7] for "h" below, so a
  // select and its column list have to be extended together and in the same order.
  TRows Gis(const std::string& select, const std::vector<std::string>& columns) {
    return GisRows(engine_, select, columns);
  }
  TRows Sql(const std::string& sql) { return SqlRows(con_, sql); }

  // The object's contours location, an establishment or a change, below `at`.
  void Contours(TLines& out, const std::string& at, bool change, const std::string& location) {
    // Without a named object nothing is written below contours_location, not even the location
    // text, which is added only after the contours.
    if (Gis("Select ID_объекта From Объекты_земл Where ID_объекта <> \"\"", {"ID_объекта"}).empty()) return;
    for (const std::string& line : ExpectedObjectContours(engine_, con_, {}, change)) {
      out.push_back(at + "contours_location/" + line);
    }
    // Only an establishment carries the text. A change drops it even when the title row fills it
    // in.
    if (!change && !location.empty()) out.push_back(at + "contours_location/location_text=" + location);
  }

  // A period element's lines when the row gives one.
  static void Period(TLines& out, const std::string& at, std::map<std::string, std::string>& I, bool indefinitely) {
    // The row is taken by non-const reference because operator[] adds a missing key with an empty
    // value. A column that the query does not select therefore reads as empty instead of failing.
    const std::string start = IsoDate(I["Start_date"]), end = IsoDate(I["End_date"]), validity = Trim(I["ValidityTime"]);
    // Being endless needs both the caller's consent and "1" in the row. A land reserve passes
    // false, so its period has no indefinitely line at all.
    const bool endless = indefinitely && I["Indefinitely"] == "1";
    // An endless period alone is enough to write the element. Once anything is written and the
    // caller allows it, the flag is stated either way: an easement with just End_date 2030-12-31
    // gives end_date and then indefinitely=false.
    if ((start + end + validity).empty() && !endless) return;
    if (!start.empty()) out.push_back(at + "start_date=" + start);
    if (!end.empty()) out.push_back(at + "end_date=" + end);
    if (!validity.empty()) out.push_back(at + "deal_validity_time=" + validity);
    if (indefinitely) out.push_back(at + "indefinitely=" + std::string(endless ? "true" : "false"));
  }

  // Builds the zone's branch in document order: permitted uses with their ancillary uses and size
  // limits, then uses of buildings, restriction, protected object, building number and period.
  // Kind 0 in Utilizations_KP is a primary use, 1 a conditional one and 2 an ancillary one, which
  // is written below the uses it belongs to and not on its own.
  void ZoneParameter(TLines& out, const std::string& at, std::map<std::string, std::string>& I) {
    const std::string p = at + "zone_parameter/";
    for (int kind = 0; kind <= 1; ++kind) {
      const std::string list = kind == 0 ? "permited_primary_uses/permited_primary_use/"
                                         : "permited_conditionally_uses/permited_conditionally_use/";
      for (const auto& use : Sql("Select ID, By_Doc, Code_ZoneToGKN, Range_Min, Range_Max From Utilizations_KP Where "
                                 "Kind = " + std::to_string(kind) + " Order By ID")) {
        const std::string u = p + "permitted_uses/" + list;
        out.push_back(u + "permitted_use_text=" + Trim(use[1]));
        if (!use[2].empty()) out.push_back(u + "land_use=" + use[2]);
        // Parent 0 attaches an ancillary use to every primary and conditional use, any other
        // parent to that use alone. With ancillary 3 (parent 1, code 3.1) and 4 (parent 0, code
        // 1.1), use 1 gets 4 and then 3, because the order is by code before ID, while uses 2 and
        // 5 get only 4.
        for (const auto& a : Sql("Select By_Doc, Code_ZoneToGKN From Utilizations_KP Where Kind = 2 and Parent_ID in "
                                 "(0, " + use[0] + ") Order By Code_ZoneToGKN, ID")) {
          out.push_back(u + "permitted_ancillaries/permitted_ancillary/permitted_use_text=" + Trim(a[0]));
          if (!a[1].empty()) out.push_back(u + "permitted_ancillaries/permitted_ancillary/land_use=" + a[1]);
        }
        // An empty limit counts as zero, and zero means no limit. The maximum comes before the
        // minimum: 10 to 20 gives max and then min, 0 to 120.5 gives max alone, and 0 to 0 gives a
        // limit_size element with nothing in it, which still has to appear as a line.
        const double min = use[3].empty() ? 0 : std::stod(use[3]), max = use[4].empty() ? 0 : std::stod(use[4]);
        if (max > 0) out.push_back(u + "limit_size/max=" + Hundredths(max));
        if (min > 0) out.push_back(u + "limit_size/min=" + Hundredths(min));
        if (min <= 0 && max <= 0) out.push_back(u + "limit_size=");
      }
    }
    for (const auto& use : Sql("Select PermittedUse, LimitParameters From Utilizations_KP_Oks Order By ID")) {
      out.push_back(p + "object_permitted_uses/object_permitted_use/name=" + use[0]);
      if (!use[1].empty()) out.push_back(p + "object_permitted_uses/object_permitted_use/limit_parameters=" + use[1]);
    }
    if (!Trim(I["ContentRestriction"]).empty()) {
      out.push_back(p + "content_restrict_encumbrances=" + Trim(I["ContentRestriction"]));
    }
    if (!Trim(I["ProtectedObject"]).empty()) out.push_back(p + "protected_object=" + Trim(I["ProtectedObject"]));
    // The building's number decides the whole element: exploitation_info is written as true
    // together with it, and there is no line saying false when the number is blank.
    if (!Trim(I["ОКС_Номер"]).empty()) {
      out.push_back(p + "oks_exploitation/exploitation_info=true");
      out.push_back(p + "oks_exploitation/cad_number=" + Trim(I["ОКС_Номер"]));
    }
    Period(out, p + "period/", I, true);
  }

  // Writes the first customer by Nn and then ID, and ignores the rest. An easement without
  // customers has no holder element. The kind has to be a number, since std::stoi throws on an
  // empty text.
  void Holder(TLines& out, const std::string& at) {
    const TRows rows = Sql("Select Тип, Орг_Наименование, Орг_ИНН, Орг_ОГРН, Орг_email, Орг_конт_адрес, ФЛ_Фамилия, "
                           "ФЛ_Имя, ФЛ_Отчество From Заказчики_картаплан Order By Nn, ID");
    if (rows.empty()) return;
    const auto& h = rows.front();
    const std::string p = at + "holder_public_easement/legal_entity/";
    const int kind = std::stoi(h[0]);
    // A kind other than 1 and 3 leaves the holder element present but empty, so one bare line is
    // expected and the name and contacts are not looked at.
    if (kind != 1 && kind != 3) {
      out.push_back(at + "holder_public_easement=");
      return;
    }
    // The kind chooses two things that must agree: the type code, and the branch in which the name
    // and registration numbers stand, resident for 1 and govement_entity for 3. The contacts stand
    // beside that branch, so they use the shorter path p.
    out.push_back(p + "type=" + std::string(kind == 1 ? "007002001000" : "007001001000"));
    const std::string e = p + "entity_govement/" + (kind == 1 ? "resident/" : "govement_entity/");
    out.push_back(e + "full_name=" + h[1]);
    if (!h[2].empty()) out.push_back(e + "inn=" + h[2]);
    if (!h[3].empty()) out.push_back(e + "ogrn=" + h[3]);
    if (!h[4].empty()) out.push_back(p + "contacts/email=" + h[4]);
    if (!Trim(h[5]).empty()) out.push_back(p + "contacts/mailing_addess=" + Trim(h[5]));
  }

  // The declared area of each row, or its drawn one in hundredths, summed; whole metres, at least
  // one.
  double WholeArea(const std::string& where) {
    double area = 0;
    for (const auto& c : Gis("Select Площадь_декл, CartesianArea(obj, \"sq m\") \"drawn\" From Участки Where " + where,
                             {"Площадь_декл", "drawn"})) {
      // Each row is rounded to hundredths before it is added, so the sum can differ from rounding
      // the total once. A declared area other than zero wins over the drawn one, row by row. Two
      // undeclared squares with sides 15 and 5 give 225 + 25 = 250.
      const double declared = std::round(std::stod(c[0]) * 100) / 100;
      area += declared != 0 ? declared : std::round(std::stod(c[1]) * 100) / 100;
    }
    // The lower bound also covers a selection without rows: its sum of 0 comes out as 1.
    return std::max(1.0, std::round(area));
  }

  // The rows' summed height over their summed width, and the first row's error Mt.
  std::pair<double, double> ElongationAndMt(const std::string& where) {
    // ObjectGeography gives the bounds of an object: 1 and 2 are the least x and y, 3 and 4 the
    // greatest. Contours are thus measured by their boxes, not by their outlines.
    const TRows rows = Gis("Select ObjectGeography(obj, 3) - ObjectGeography(obj, 1) \"w\", ObjectGeography(obj, 4) - "
                           "ObjectGeography(obj, 2) \"h\", Mt From Участки Where " + where + " Order By ID_участка",
                           {"w", "h", "Mt"});
    double K1 = 0, K2 = 0;
    for (const auto& r : rows) {
      K1 += std::stod(r[0]);
      K2 += std::stod(r[1]);
    }
    // The ratio is of sums, not a mean of ratios: squares with sides 15 and 5 give 20 / 20 = 1. A
    // zero width gives 0 instead of a division by zero, and no rows give 0 for both numbers. The
    // order by ID_участка fixes which row's Mt is taken.
    return {K1 == 0 ? 0 : K2 / K1, rows.empty() ? 0 : std::stod(rows[0][2])};
  }

  // The permissible error of an area: formulas 1 and 2 by the elongation, any other 3.5 Mt √P.
  static double Accuracy(int formula, double Mt, double P, double K) {
    // With Mt 0.1, P 400 and K 1, formula 1 gives 0.1 · 20 · √2 / √2 = 2, formula 2 gives twice
    // that, 4, and the remaining rule gives 3.5 · 0.1 · 20 = 7. K stands under the root in the
    // divisor, so an elongation of 0 has to leave with 0 first; the remaining rule does not use K.
    if (formula == 1 || formula == 2) {
      if (K == 0) return 0;
      return (formula == 2 ? 2 : 1) * Mt * std::sqrt(P) * std::sqrt(1 + K * K) / std::sqrt(2 * K);
    }
    return 3.5 * Mt * std::sqrt(P);
  }

  // A whole number of metres, a positive value below one being one.
  static std::string Whole(double value) {
    // Zero stays "0", which Area takes as no error to write, while 0.3 becomes "1" and is written.
    // Larger values round half away from zero, so 2.5 becomes "3".
    return std::to_string(value > 0 && value < 1 ? 1 : std::llround(value));
  }

  // An area element's lines: the value, and the error unless it is "0".
  static void Area(TLines& out, const std::string& at, const std::string& value, const std::string& inaccuracy) {
    out.push_back(at + "area/value=" + value);
    // The comparison is on the text, so it suits values made by Whole. The contours of a parcel of
    // several contours write their error in hundredths and do so unconditionally, which is why
    // they do not go through here.
    if (inaccuracy != "0") out.push_back(at + "area/inaccuracy=" + inaccuracy);
  }

  // The formula chosen for the parcel, or 0 when it has no information row or an empty field.
  // Accuracy treats 0 like any number but 1 and 2 and uses the 3.5 Mt √P rule.
  int Formula(const std::string& Q, const std::string& N) {
    const std::string formula = FirstValue(
        con_, "Select FormulaType From Информация_о_участках Where Квартал = '" + Q + "' and Номер_участка = '" + N + "'");
    return formula.empty() ? 0 : std::stoi(formula);
  }

  // The inner join drops a parcel that has no use assigned: ЗУ1, tied to use 901, gets the element
  // and ЗУ2 does not. When only the land-use code is filled, the text line is still written, with
  // an empty value.
  void PermittedUse(TLines& out, const std::string& at, const std::string& Q, const std::string& N) {
    const TRows use = Sql("Select ByDoc, LandUse From Информация_о_участках i Inner Join Utilizations u On "
                          "i.Utilization_id = u.ID Where Квартал = '" + Q + "' and Номер_участка = '" + N + "'");
    if (use.empty() || (Trim(use[0][0]) + Trim(use[0][1])).empty()) return;
    out.push_back(at + "permitted_use_grad_reg/permitted_use_text=" + Trim(use[0][0]));
    if (!Trim(use[0][1]).empty()) out.push_back(at + "permitted_use_grad_reg/land_use=" + Trim(use[0][1]));
  }

  // A condition for the GIS tables, which quote text with double quotes, unlike the SQL queries
  // around it. It does not name the kind of parcel, so callers that sum areas add Тип_участка
  // themselves.
  static std::string Where(const std::string& Q, const std::string& N, const std::string& status) {
    return "Квартал = \"" + Q + "\" and Номер_участка = \"" + N + "\" and Статус_участка = \"" + status + "\"";
  }

  // The parcels of a surveying project below its branch `at`.
  void Parcels(TLines& out, const std::string& at) {
    // One parcel a quarter, number and status, in the order of its first row.
    const TRows parcels = Gis(
        "Select Квартал, Номер_участка From Участки Where Тип_участка = \"ЗУ\" and Статус_участка = \"образ\" "
        "Group By Квартал, Номер_участка, Статус_участка Order By ID_участка",
        {"Квартал", "Номер_участка"});
    // The order of lines within a parcel is part of what is compared: number, subtype, area, use,
    // contours, borders, common use, parts. The modified parcels follow once, after the last
    // formed one.
    for (const auto& g : parcels) {
      const std::string Q = Trim(g[0]), N = Trim(g[1]);
      const std::string p = at + "forming_parcels/forming_parcel/";
      const std::string where = Where(Q, N, "образ") + " and Тип_участка = \"ЗУ\"";
      out.push_back(p + "nominal_number=" + (Q.empty() ? N : Q + ":" + N));
      // Contours come in the order of their numbers, not of their rows. The fixture stores contour
      // 2 of ЗУ2 before contour 1 so that the two orders differ.
      const TRows contours = Gis("Select ID_участка, Номер_контура, Система_координат, Mt, Площадь_декл, "
                                 "CartesianArea(obj, \"sq m\") \"drawn\", ObjectGeography(obj, 3) - "
                                 "ObjectGeography(obj, 1) \"w\", ObjectGeography(obj, 4) - ObjectGeography(obj, 2) "
                                 "\"h\" From Участки Where " + Where(Q, N, "образ") +
                                     " and Тип_контура = \"образ\" Order By Номер_контура",
                                 {"ID_участка", "Номер_контура", "Система_координат", "Mt", "Площадь_декл", "drawn", "w",
                                  "h"});
      // Only a count of exactly one gives "01". It is the number of formed contours that decides,
      // not how the parcel is named.
      out.push_back(p + "subtype=" + std::string(contours.size() == 1 ? "01" : "05"));
      const int formula = Formula(Q, N);
      // The parcel's area, elongation and error are taken over its contours together, with the
      // error computed from the area already brought to whole metres.
      const double area = WholeArea(where);
      const auto [K, Mt] = ElongationAndMt(where);
      Area(out, p, Whole(area), Whole(Accuracy(formula, Mt, area, K)));
      PermittedUse(out, p, Q, N);
      // Borders are gathered apart because they follow the last contour in the document, while
      // their numbers are known only as each contour is walked.
      TLines borders;
      int Ncont = 0;
      for (const auto& c : contours) {
        ++Ncont;
        const std::string k = p + "zu_contours_location/contours/contour/";
        // A parcel of one contour says its area once, at the parcel itself. With several, each
        // contour also gives its number and its own area and error, in hundredths and not in whole
        // metres.
        if (contours.size() > 1) {
          out.push_back(k + "definition=" + c[1]);
          const double declared = std::stod(c[4]);
          const double value = declared != 0 ? declared : std::round(std::stod(c[5]) * 100) / 100;
          // This K is the contour's own elongation and hides the parcel's K from above inside this
          // block. A contour without width gets 0, which formulas 1 and 2 turn into an error of 0.
          const double w = std::stod(c[6]), K = w == 0 ? 0 : std::stod(c[7]) / w;
          out.push_back(k + "area/value=" + Hundredths(value));
          out.push_back(k + "area/inaccuracy=" + Hundredths(Accuracy(formula, std::stod(c[3]), value, K)));
        }
        out.push_back(k + "entity_spatial/sk_code=" + c[2]);
        // Polygons come in the order of their first points, since grouping by Nпол and ordering by
        // ID_точки follows the stored points and not the polygon numbers.
        for (const auto& polygon : Gis("Select Nпол From Участки_точки Where ID_участка = \"" + c[0] +
                                           "\" Group By Nпол Order By ID_точки",
                                       {"Nпол"})) {
          const std::string e = k + "entity_spatial/spatials_elements/spatial_element/";
          out.push_back(e + "type_unit=01");
          const TRows points = Gis("Select Номер_точки, X, Y, Закрепление, Метод_измерений, Mt From Участки_точки "
                                   "Where ID_участка = \"" + c[0] + "\" and Nпол = " + polygon[0] +
                                       " and Статус_точки in (\"образ\", \"уточн\", \"учтен\", \"удал\") Order By "
                                       "ID_точки",
                                   {"Номер_точки", "X", "Y", "Закрепление", "Метод_измерений", "Mt"});
          // The element's type has already been written by now, so a polygon whose points are left
          // out by their status still shows as a spatial element without ordinates.
          if (points.empty()) continue;
          // Runs one step past the last point, and the remainder brings it back to the first. A
          // ring of four points gives five ordinates, the fifth repeating the first point's place
          // and number with ord_nmb=5, so the ring is closed.
          for (size_t i = 0; i <= points.size(); ++i) {
            const auto& pt = points[i % points.size()];
            const std::string o = e + "ordinates/ordinate/";
            // The axes change places: the document's x is the layer's Y, and its y is the layer's
            // X, following the surveyor's convention of x to the north. The index 2 here and 1
            // below are therefore deliberate.
            out.push_back(o + "x=" + Hundredths(std::stod(pt[2])));
            out.push_back(o + "y=" + Hundredths(std::stod(pt[1])));
            out.push_back(o + "ord_nmb=" + std::to_string(i + 1));
            // The letter takes more than one byte in UTF-8, so its length is measured instead of
            // cutting one character. "н7" becomes "7", the line this case must show, and a number
            // without the prefix passes unchanged.
            const std::string number = pt[0].starts_with("н") ? pt[0].substr(std::string("н").size()) : pt[0];
            out.push_back(o + "num_geopoint=" + number);
            if (!FixingText(pt[3]).empty()) out.push_back(o + "geopoint_zacrep=" + FixingText(pt[3]));
            // The layer keeps the measuring method by its text and the document wants its ID,
            // hence the lookup. The line is expected even when no method matches, then with an
            // empty value.
            out.push_back(o + "geopoint_opred=" +
                          FirstValue(con_, "Select ID From dGeopointOpred Where Content = '" + Trim(pt[4]) + "'"));
            out.push_back(o + "delta_geopoint=" + Hundredths(std::stod(pt[5])));
          }
        }
        for (const auto& polygon : Gis("Select Номер_полигона From Участки_связи Where ID_участка = \"" + c[0] +
                                           "\" Group By Номер_полигона Order By Номер_полигона",
                                       {"Номер_полигона"})) {
          // Counts the links of one polygon and starts again at the next, so that the point
          // numbers agree with the ord_nmb of the same ring.
          int a = 0;
          for (const auto& link : Gis("Select Прохождение From Участки_связи Where ID_участка = \"" + c[0] +
                                          "\" and Номер_полигона = " + polygon[0] + " Order By Номер_связи",
                                      {"Прохождение"})) {
            ++a;
            // A blank link is skipped only after it has been counted. The passages "по меже", "",
            // "по забору", "" give the borders 1 - 2 and 3 - 4; counting filled links alone would
            // give 1 - 2 and 2 - 3. The fourth link of a ring of four would run from 4 to 5, the
            // repeated first point.
            if (Trim(link[0]).empty()) continue;
            const std::string b = p + "zu_contours_location/borders/border/";
            // The contour is named by its place in the list, not by the Номер_контура that
            // definition shows, so the two may differ when numbers have gaps.
            borders.push_back(b + "nmb_contour=" + std::to_string(Ncont));
            borders.push_back(b + "spatial_element=" + polygon[0]);
            borders.push_back(b + "point1=" + std::to_string(a));
            borders.push_back(b + "point2=" + std::to_string(a + 1));
            borders.push_back(b + "definition=" + Trim(link[0]));
          }
        }
      }
      out.insert(out.end(), borders.begin(), borders.end());
      const std::string common = FirstValue(
          con_, "Select CommonUse From Информация_о_участках Where Квартал = '" + Q + "' and Номер_участка = '" + N + "'");
      // The two values exclude each other, and anything else, including an absent information row,
      // writes no element. The fixture gives ЗУ1 the value 2 and ЗУ2 the value 1, so both branches
      // occur.
      if (common == "1") out.push_back(p + "common_use/territory_common_use=true");
      if (common == "2") out.push_back(p + "common_use/property_common_use=true");
      Parts(out, p, Q, N, formula);
    }
    ModifiedParcels(out, at);
  }

  // The parts "N/k" of a formed parcel, formed or specified.
  void Parts(TLines& out, const std::string& at, const std::string& Q, const std::string& N, int formula) {
    for (const auto& part : Gis("Select Квартал, Номер_участка, Статус_участка From Участки Where Тип_участка = \"ЧУ\" "
                                "and Статус_участка in (\"образ\", \"уточн\") Group By Квартал, Номер_участка, "
                                "Статус_участка Order By ID_участка",
                                {"Квартал", "Номер_участка", "Статус_участка"})) {
      // The slash belongs to the prefix: without it ЗУ1 would also claim ЗУ11/5. The quarter is
      // compared as well, since parcel numbers repeat from one quarter to another.
      if (part[0] != Q || !part[1].starts_with(N + "/")) continue;
      const std::string p = at + "object_parts/object_part/";
      const std::string where = Where(part[0], part[1], part[2]) + " and Тип_участка = \"ЧУ\"";
      if (part[2] == "образ") {
        // Going through a number drops leading zeros, so "ЗУ1/03" would give 3. The text after the
        // slash must begin with digits, or std::stoi throws.
        out.push_back(p + "part_number=" + std::to_string(std::stoi(part[1].substr(N.size() + 1))));
      } else {
        out.push_back(p + "definition_part=" + Trim(part[0]) + ":" + Trim(part[1]));
      }
      const double area = WholeArea(where);
      const auto [K, Mt] = ElongationAndMt(where);
      // The part has its own area, elongation and Mt, but the error follows the formula of the
      // parcel it belongs to, handed in by the caller.
      Area(out, p, Whole(area), Whole(Accuracy(formula, Mt, area, K)));
    }
  }

  // The parcels a project changes, with no parts inside them: each by its number, subtype "01".
  void ModifiedParcels(TLines& out, const std::string& at) {
    // Changed parts would alter the subtype and the numbers written for the parcels, which this
    // method does not work out. A fixture that brings one fails here with a plain reason, instead
    // of only as a puzzling difference between two lists of lines.
    EXPECT_TRUE(Gis("Select ID_участка From Участки Where Тип_участка = \"ЧУ\" and Статус_участка = \"измен\"",
                    {"ID_участка"})
                    .empty())
        << "the expectation knows no changed part";
    for (const auto& g : Gis("Select Квартал, Номер_участка, Тип_участка From Участки Where Тип_участка in (\"ЗУ\", "
                             "\"ЕЗ\") and Статус_участка = \"измен\" Group By Квартал, Номер_участка, "
                             "Статус_участка Order By ID_участка",
                             {"Квартал", "Номер_участка", "Тип_участка"})) {
      const std::string p = at + "modify_parcels/modify_parcel/";
      out.push_back(p + "cad_number=" + g[0] + ":" + g[1]);
      out.push_back(p + "subtype=01");
      // The kind is taken from the grouped row so that only rows of that kind are summed. Passing
      // "0" makes Area leave the inaccuracy out.
      Area(out, p, Whole(WholeArea(Where(g[0], g[1], "измен") + " and Тип_участка = \"" + g[2] + "\"")), "0");
      PermittedUse(out, p, g[0], g[1]);
    }
  }

 public:
  // What the document must say, read from the sources.
  TLines Expected(const std::string& infoSql, const std::string& guid) {
    // The same query text later goes to the writer, so both sides start from one title row.
    // BoundaryType and BoundaryState must be numbers, since std::stoi throws on empty text; other
    // missing columns read as empty.
    TNamedRow I = FirstRow(con_, infoSql);
    const int type = std::stoi(I["BoundaryType"]), state = std::stoi(I["BoundaryState"]);
    TLines out = {"@guid=" + guid, "@version=02"};
    const std::string head = "information_registry_boundaries/information_registry_boundary/";
    out.push_back(head + "type_boundary=" + std::to_string(type));
    if (!Trim(I["BoundaryName"]).empty()) out.push_back(head + "name_object=" + Trim(I["BoundaryName"]));
    if (type == 17) {
      // A surveying project derives this flag from the object layer: one polyline is enough for
      // "0", otherwise it is "1". The title row's BorderType is not consulted, although the
      // surveying case supplies one.
      const bool line = !Gis("Select ID_объекта From Объекты_земл Where Str$(obj) = \"Polyline\"", {"ID_объекта"}).empty();
      out.push_back(head + "all_border_or_part_border=" + std::string(line ? "0" : "1"));
    } else {
      out.push_back(head + "all_border_or_part_border=" + I["BorderType"]);
    }
    // Only state 1 is a change; any other number is treated as an establishment.
    const bool change = state == 1;
    const std::string location = Trim(I["LocationText"]);
    const std::string registry = "reg_numb_border=" + Trim(I["AccountNumber"]);
    const std::string district = "cadastral_district=" + Trim(I["RegionRF"]);
    std::string k = head + "information_boundary/";
    // Each branch extends k to the path of its own element, and the contours after the switch are
    // written below that same k. The order of the pushes is the order of the document's elements,
    // so moving one makes the comparison fail even when the values are right.
    switch (type) {
      case 5:
        k += change ? "coastline/changing_coastline/" : "coastline/new_coastline/";
        if (change) out.push_back(k + registry);
        out.push_back(k + district);
        // The type of water object is written even when it is empty, while the name is left out
        // when blank.
        out.push_back(k + "water/water_object_type=" + I["WaterObject"]);
        if (!Trim(I["WaterObject_Name"]).empty()) out.push_back(k + "water/water_object_name=" + Trim(I["WaterObject_Name"]));
        break;
      case 17:
        k += change ? "surveying_project/changing_surveying_project/"
                    : "surveying_project/establishment_surveying_project/";
        out.push_back(k + "quarter_cad_number=" + I["QuarterCadNumber"]);
        // Here the account number is the project's own number and not a registry number, so it
        // goes under survey_project_num, and this branch has no district line.
        if (change) out.push_back(k + "survey_project_num=" + Trim(I["AccountNumber"]));
        Parcels(out, k);
        break;
      case 18: {
        k += change ? "public_easement/changing_public_easement/" : "public_easement/establishment_public_easement/";
        if (change) out.push_back(k + registry);
        const std::string o = k + "object_public_easement/";
        out.push_back(o + "quarter_cad_number=" + Trim(I["QuarterCadNumber"]));
        if (!Trim(I["NameByDoc"]).empty()) out.push_back(o + "name_by_doc=" + Trim(I["NameByDoc"]));
        if (!Trim(I["AuthorityDecision"]).empty()) out.push_back(o + "authority_decision=" + Trim(I["AuthorityDecision"]));
        if (!Trim(I["Other"]).empty()) out.push_back(o + "other=" + Trim(I["Other"]));
        const std::string p = k + "parameter_public_easement/";
        // The purpose opens the parameters and the other purpose closes them, with the period and
        // the holder in between, which is why the two are not written together.
        if (!I["Purpose"].empty()) out.push_back(p + "purpose_public_easement=" + I["Purpose"]);
        Period(out, p + "period_type/", I, true);
        Holder(out, p);
        if (!I["PurposeOther"].empty()) out.push_back(p + "purpose_other=" + I["PurposeOther"]);
        break;
      }
      case 20:
        k += change ? "land_reserve/changing_land_reserve/" : "land_reserve/establishment_land_reserve/";
        if (change) out.push_back(k + registry);
        out.push_back(k + district);
        if (!Trim(I["ContentRestriction"]).empty()) {
          out.push_back(k + "reserve_parameter/content_restrict_encumbrances=" + Trim(I["ContentRestriction"]));
        }
        if (!Trim(I["PurposeOther"]).empty()) {
          out.push_back(k + "reserve_parameter/purpose_land_reserve=" + Trim(I["PurposeOther"]));
        }
        Period(out, k + "reserve_parameter/period_type/", I, false);
        break;
      case 22:
        k += change ? "agricultural_land/changing_agricultural_land/" : "agricultural_land/establishment_agricultural_land/";
        if (change) out.push_back(k + registry);
        out.push_back(k + district);
        // An establishment must state the number and the type, so their lines appear even when
        // empty. A change states them only when they are filled, which the case without a number
        // relies on.
        if (!change || !Trim(I["ZoneNumber"]).empty()) out.push_back(k + "number_agricultural_land=" + Trim(I["ZoneNumber"]));
        if (!change || !I["AgriculturalType"].empty()) out.push_back(k + "type_agricultural_land=" + I["AgriculturalType"]);
        if (!Trim(I["ContentRestriction"]).empty()) {
          out.push_back(k + "content_restrict_encumbrances=" + Trim(I["ContentRestriction"]));
        }
        break;
      // Takes every kind not named above, kind 6 of the table among them, so a new kind without a
      // branch of its own would be expected as a zone.
      default: {
        k += change ? "zones_and_territories/changing_zones_and_territories/"
                    : "zones_and_territories/establishment_zones_and_territories/";
        if (change) out.push_back(k + registry);
        const std::string o = k + "object_zones_and_territories/";
        out.push_back(o + district);
        if (!Trim(I["NameByDoc"]).empty()) out.push_back(o + "name_by_doc=" + Trim(I["NameByDoc"]));
        if (!I["ZoneType"].empty()) out.push_back(o + "type_zone=" + I["ZoneType"]);
        if (!I["ZoneNumber"].empty()) out.push_back(o + "number=" + I["ZoneNumber"]);
        if (!I["ZoneIndex"].empty()) out.push_back(o + "index=" + I["ZoneIndex"]);
        if (!Trim(I["AuthorityDecision"]).empty()) out.push_back(o + "authority_decision=" + Trim(I["AuthorityDecision"]));
        if (!Trim(I["Other"]).empty()) out.push_back(o + "other=" + Trim(I["Other"]));
        ZoneParameter(out, k, I);
      }
    }
    // A surveying project writes its object's contours only when one of them stays.
    if (type != 17 ||
        !Gis("Select ID_объекта From Объекты_земл Where ID_объекта <> \"\" and Тип_контура <> \"удал\"", {"ID_объекта"})
             .empty()) {
      Contours(out, k, change, location);
    }
    return out;
  }

 private:
  ::gis::TEngine& engine_;
  std::shared_ptr<zemdesk::db::TConnection> con_;
};

// The using-declarations make the base fixture's helpers public, because the set-up steps of the
// cases are free functions and lambdas that work on the fixture from outside.
class EntryBoundariesValues : public EntryBoundariesTest, public ::testing::WithParamInterface<TEbCase> {
 public:
  using EntryBoundariesTest::AddObject;
  using EntryBoundariesTest::AddParcel;
  using EntryBoundariesTest::AddPassage;
  using EntryBoundariesTest::Do;
  using EntryBoundariesTest::Exec;
};

TEST_P(EntryBoundariesValues, TheDocumentSaysWhatTheSourcesHold) {
  const TEbCase& c = GetParam();
  if (c.fixture) c.fixture(*this);
  const std::string info = Info(c.type, c.state, c.info);
  // Worked out before the export runs, so the expectation reads the sources as the fixture left
  // them and cannot be touched by anything the writer does.
  const TLines expected = TEntryBoundariesExpectation(engine_, con_).Expected(info, kGuid);
  // Guards the case itself: if a fixture stopped producing what it is meant to show, both sides
  // could agree on a document that lacks it, and the comparison below would still pass.
  ExpectCaseShown(expected, c.mustHold);
  const bool ok = Run(info);
  // The document is compared also for the cases whose export reports failure, so a row with passes
  // set to false still fixes each line that is written.
  const TLines written = XmlLines(Saved().DocumentElement());
  EXPECT_EQ(written, expected) << FirstDifference(written, expected);
  EXPECT_EQ(Messages(), c.boxes);
  EXPECT_EQ(ok, c.passes);
}

// A square ring of the object with points numbered from `first`: new places with fractions of a
// centimetre to round, and one point of another Mt.
std::vector<TObjectPoint> Ring(int first, double X, double Y) {
  // The offsets are chosen to round in both directions: with Y 200, the first point's 200.126
  // becomes the document's x=200.13, while X + 0.004 falls back to the whole number. The zeros
  // after the new place mean that the point has no registered one.
  return {{1, first, X + 0.004, Y + 0.126, 0, 0, "692001000000", 0.1, ""},
          {1, first + 1, X, Y + 10.005, 0, 0, "692001000000", 0.154, ""},
          {1, first + 2, X + 10.3149, Y + 10, 0, 0, "692001000000", 0.1, ""},
          {1, first + 3, X + 10, Y, 0, 0, "692001000000", 0.1, ""}};
}

// The contour with ID 2 is stored before the one with ID 1, so row order and ID order differ.
// Passage 4 - 1 closes the ring, which gives the border ending at point 1 that the case must hold.
// Passages 5 and 6 cannot be placed, so the case expects one box for each, in this order, and a
// failed export.
void TwoContoursWithPassages(EntryBoundariesValues& t) {
  t.AddObject("2", "образ", 7, true, Ring(1, 100, 200));
  t.AddObject("1", "образ", 3, false,
              {{1, 11, 300, 400, 0, 0, "692001000000", 0.2, ""},
               {1, 12, 0, 405, 0, 0, "692001000000", 0.2, ""},  // no new place: left out
               {1, 13, 305, 410, 0, 0, "692005000000", 0.2, ""},
               {2, 14, 310, 420, 0, 0, "692001000000", 0.2, ""},
               {2, 15, 315, 425, 0, 0, "692001000000", 0.3, ""}});
  t.AddObject("3", "удал", 9, true, Ring(21, 500, 500));
  t.Do("Update Объекты_земл_точки Set Закрепление = \"626001000000\" Where Номер_точки = 2");
  t.AddPassage(1, "1", "2", "по меже");
  t.AddPassage(2, "4", "1", "по забору");
  t.AddPassage(3, "11", "13", "");
  t.AddPassage(4, "14", "15", "по дороге");
  t.AddPassage(5, "21", "22", "по удалённой");  // points of a removed contour: no border
  t.AddPassage(6, "4", "99", "к дороге");       // half a passage is none either
}

// One contour for each way a change can be expressed, shared by the cases with state 1. The ends
// of contour 2 lie within half a centimetre of their registered places, so new and old round to
// the same hundredths. The removed contour supplies number_pp=5, and the registered ring, number
// 6, supplies the box and the failure these cases expect.
void ChangedContours(EntryBoundariesValues& t) {
  t.AddObject("1", "образ", 4, true, Ring(1, 100, 200));
  // A changed stretch of five points: its ends on registered points.
  t.AddObject("2", "измен", 2, false,
              {{1, 31, 300.001, 400, 299.996, 400.004, "692001000000", 0.1, ""},
               {1, 32, 301, 401, 0, 0, "692001000000", 0.1, ""},
               {1, 33, 302, 402, 0, 0, "692001000000", 0.1, ""},
               {1, 34, 303, 403, 0, 0, "692001000000", 0.1, ""},
               {1, 35, 304, 404, 304.5, 404.5, "692001000000", 0.1, ""}});
  // A stretch of two points is deleted between them.
  t.AddObject("3", "измен", 3, false,
              {{1, 41, 500, 500, 500.25, 500.75, "692001000000", 0.1, ""},
               {1, 42, 510, 510, 510.25, 510.75, "", 0.1, ""}});
  t.AddObject("4", "удал", 5, true, Ring(51, 700, 700));
  t.AddObject("5", "учтен", 6, true, Ring(61, 800, 800));  // a whole registered ring is not a change
  t.AddPassage(1, "31", "32", "по меже");
  t.AddPassage(2, "4", "1", "по забору");
  t.AddPassage(3, "41", "42", "по оврагу");
}

// The least object that still has contours and a border, for cases whose point lies in the title
// row or in the tables beside it.
void OneSquare(EntryBoundariesValues& t) {
  t.AddObject("1", "образ", 1, true, Ring(1, 100, 200));
  t.AddPassage(1, "1", "2", "по меже");
}

void Holder(EntryBoundariesValues& t, int kind) {
  // Each optional field is filled so that each optional line of the holder appears, and the
  // address has spaces around it to show that it is trimmed.
  t.Exec("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_ИНН, Орг_ОГРН, Орг_email, Орг_конт_адрес) "
         "Values (1, " + std::to_string(kind) + ", 'ПАО Сети', '2600000001', '1022600000001', 'seti@example.ru', "
         "' г. Ставрополь ')");
  t.Exec("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование) Values (2, 3, 'Второй')");  // first row only
}

// Covers a parcel of one contour, one of two contours and one that must be left out by its status.
// The object added at the end gives the project a contour that stays, without which no contours
// location would be expected.
void Parcels(EntryBoundariesValues& t) {
  TParcelContour one{"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(1000.004, 2000.126, 20)};
  one.points[1].number = "н7";
  one.passages = {"по меже", "", "по забору", ""};
  t.AddParcel(one);
  TParcelContour two{"26:05:060402", "ЗУ2", "ЗУ", "образ", "образ", Square(3000, 3000, 15)};
  two.contour = 2;
  TParcelContour twoFirst = two;
  twoFirst.contour = 1;
  twoFirst.points = Square(3100, 3100, 5);
  // Shorter than the ring of four points on purpose: only the second link has a text, so this
  // contour gives the single border 2 - 3.
  twoFirst.passages = {"", "по дороге"};
  t.AddParcel(two);
  t.AddParcel(twoFirst);
  t.AddParcel({"26:05:060402", "ЗУ3", "ЗУ", "уточн", "образ", Square(5000, 5000, 10)});  // not formed
  t.Exec("Insert Into Utilizations (ID, LandUse, ByDoc) Values (901, '2.1', 'Для индивидуального жилищного строительства')");
  t.Exec("Insert Into Информация_о_участках (Квартал, Номер_участка, Utilization_ID, CommonUse) Values "
         "('26:05:060402', 'ЗУ1', 901, 2)");
  t.Exec("Insert Into Информация_о_участках (Квартал, Номер_участка, CommonUse) Values ('26:05:060402', 'ЗУ2', 1)");
  t.AddObject("1", "образ", 1, true, Ring(1, 100, 200));
  t.AddPassage(1, "2", "3", "по меже");
}

// A whole registered ring cannot be a change: the file would lack a contour, so the export fails.
const std::string kRegisteredRing =
    "Для уточнения части границы контура 6 внесите ее полилинией. Начало и конец полилинии должны быть на "
    "учтеннывх точках исходной границы.\r\n\r\nЧтобы уточнить контур целиком необходимо старый контур удалить "
    "(внести удаляемый) и образовать новый.";

// Constants at namespace scope in one file are initialised from top to bottom, so this one has to
// stand above kZone and the table, which are built from it.
const std::string kHead = "information_registry_boundaries/information_registry_boundary/";
const std::string kZone = kHead + "information_boundary/zones_and_territories/establishment_zones_and_territories/";

// The table reaches each branch of the switch, with changes for the zone, coastline, easement and
// agricultural kinds. A new row should name in mustHold the line that only its own data can
// produce.
const TEbCase kCases[] = {
    {"a zone over a ring and a line of two elements, rounded, with passages",
     6,
     0,
     {{"NameByDoc", "' Охранная зона '"},
      {"ZoneType", "'218020070000'"},
      {"ZoneNumber", "'7'"},
      {"ZoneIndex", "'Ж1'"},
      {"AuthorityDecision", "'Решение 1'"},
      {"Other", "'Иное'"},
      {"LocationText", "' у реки '"}},
     TwoContoursWithPassages,
     {kZone + "contours_location/contours/contour/definition=7",
      kZone + "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/"
              "ordinate/x=200.13",
      kZone + "contours_location/borders/border/point2=1"},
     {"Точки прохождения 21 - 22 не найдены в контурах объекта.",
      "Точки прохождения 4 - 99 не найдены в контурах объекта."},
     false},
    {"a zone's parameters: restriction, protected object, building, endless period",
     6,
     0,
     {{"ContentRestriction", "' Запрет '"},
      {"ProtectedObject", "'ЛЭП'"},
      {"ОКС_Номер", "'26:05:060402:500'"},
      {"Start_date", "'2024-01-02'"},
      {"ValidityTime", "'10 лет'"},
      {"Indefinitely", "1"}},
     [](EntryBoundariesValues& t) {
       OneSquare(t);
       // The spaces around the first use show the trimming, and the empty code of the second
       // leaves out its land_use line. The limits cover a maximum alone, both limits and neither.
       t.Exec("Insert Into Utilizations_KP (ID, Kind, Parent_ID, Code_ZoneToGKN, By_Doc, Range_Min, Range_Max) Values "
              "(1, 0, 0, '2.1', ' Жильё ', 0, 120.5), (2, 1, 0, '', 'Магазины', 10, 20), (3, 2, 1, '3.1', "
              "'Коммунальное', 0, 0), (4, 2, 0, '1.1', 'Общее', 0, 0), (5, 0, 0, '2.2', 'Сады', 0, 0)");
       t.Exec("Insert Into Utilizations_KP_Oks (ID, PermittedUse, LimitParameters) Values (1, 'Дома', 'до 3 этажей'), "
              "(2, 'Гаражи', '')");
     },
     {kZone + "zone_parameter/period/indefinitely=true"}},
    {"a zone changed: new, changed, deleted stretches, removed and registered contours",
     6,
     1,
     {{"AccountNumber", "' 26:05-6.1 '"}},
     ChangedContours,
     {kHead + "information_boundary/zones_and_territories/changing_zones_and_territories/reg_numb_border=26:05-6.1"},
     {kRegisteredRing},
     false},
    {"a coastline", 5, 0, {{"WaterObject", "'201'"}, {"WaterObject_Name", "' Кубань '"}}, OneSquare,
     {kHead + "information_boundary/coastline/new_coastline/water/water_object_type=201",
      kHead + "information_boundary/coastline/new_coastline/water/water_object_name=Кубань"}},
    {"a coastline changed", 5, 1, {{"AccountNumber", "'26:05-5.1'"}}, ChangedContours,
     {kHead + "information_boundary/coastline/changing_coastline/reg_numb_border=26:05-5.1",
      kHead + "information_boundary/coastline/changing_coastline/contours_location/contours/contour/delete_contour/"
              "number_pp=5"},
     {kRegisteredRing}, false},
    {"a public easement with a Russian holder and its period",
     18,
     0,
     {{"Purpose", "'1'"},
      {"PurposeOther", "'Иная цель'"},
      {"QuarterCadNumber", "' 26:05:060402 '"},
      {"NameByDoc", "'Сервитут'"},
      {"End_date", "'2030-12-31'"}},
     [](EntryBoundariesValues& t) {
       OneSquare(t);
       Holder(t, 1);
     },
     {kHead + "information_boundary/public_easement/establishment_public_easement/parameter_public_easement/"
              "holder_public_easement/legal_entity/entity_govement/resident/full_name=ПАО Сети",
      kHead + "information_boundary/public_easement/establishment_public_easement/parameter_public_easement/"
              "period_type/end_date=2030-12-31",
      kHead + "information_boundary/public_easement/establishment_public_easement/parameter_public_easement/"
              "purpose_other=Иная цель"}},
    {"a public easement changed, a public-law holder", 18, 1, {{"AccountNumber", "'26:05-18.1'"}},
     [](EntryBoundariesValues& t) {
       ChangedContours(t);
       Holder(t, 3);
     },
     {kHead + "information_boundary/public_easement/changing_public_easement/reg_numb_border=26:05-18.1",
      kHead + "information_boundary/public_easement/changing_public_easement/parameter_public_easement/"
              "holder_public_easement/legal_entity/entity_govement/govement_entity/full_name=ПАО Сети"},
     {kRegisteredRing},
     false},
    {"a land reserve with its purpose and period",
     20,
     0,
     {{"ContentRestriction", "'Запрет'"}, {"PurposeOther", "' Дорога '"}, {"Start_date", "'2024-01-02'"}},
     OneSquare,
     {kHead + "information_boundary/land_reserve/establishment_land_reserve/reserve_parameter/purpose_land_reserve=Дорога",
      kHead + "information_boundary/land_reserve/establishment_land_reserve/reserve_parameter/period_type/"
              "start_date=2024-01-02"}},
    {"an agricultural land", 22, 0, {{"ZoneNumber", "' 12 '"}, {"ContentRestriction", "'Нет'"}}, OneSquare,
     {kHead + "information_boundary/agricultural_land/establishment_agricultural_land/number_agricultural_land=12",
      kHead + "information_boundary/agricultural_land/establishment_agricultural_land/content_restrict_encumbrances=Нет"}},
    {"an agricultural land changed without number", 22, 1, {{"AccountNumber", "'26:05-22.1'"}}, ChangedContours,
     {kHead + "information_boundary/agricultural_land/changing_agricultural_land/reg_numb_border=26:05-22.1",
      kHead + "information_boundary/agricultural_land/changing_agricultural_land/contours_location/contours/contour/"
              "delete_contour/number_pp=5"},
     {kRegisteredRing}, false},
    {"a surveying project's formed parcels, one of two contours",
     17,
     0,
     {{"BorderType", "'0'"}},
     Parcels,
     {kHead + "information_boundary/surveying_project/establishment_surveying_project/forming_parcels/forming_parcel/"
              "zu_contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/"
              "ordinate/num_geopoint=7"}},
};

// The case names are sentences with spaces and colons, which test names do not allow, so no name
// generator is given: the tests are numbered by their place in the table, and PrintTo supplies the
// sentence.
INSTANTIATE_TEST_SUITE_P(Kinds, EntryBoundariesValues, ::testing::ValuesIn(kCases));

// The sample project's land-survey project as its export asks for it: the title row of
// "Титульный_проект", and passages along the object's outer ring.
class SampleSurveyingProject : public TSampleProjectTest {};

TEST_F(SampleSurveyingProject, TheDocumentSaysWhatTheSampleHolds) {
  // The aliases turn the project's own title columns into the names that the expectation looks up.
  // The kind is fixed at 17, while the state comes from Method. Both the expectation and the
  // writer receive this same text.
  const std::string info =
      "Select QuarterCadNumber, 17 as BoundaryType, 0 as BorderType, Method as BoundaryState, NameObject as "
      "BoundaryName, PrjNumber as AccountNumber, '' as LocationText From Титульный_проект";
  // The three passages run 1 - 4, 4 - 7 and 7 - 1, so together they close on themselves. They are
  // inserted before the expectation is worked out, since it reads them too.
  Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '1', '4', 'по меже'), (2, '4', '7', "
       "'по забору'), (3, '7', '1', 'по меже')");
  // One folder plays the program's place and holds the schema, the other receives the document.
  // Both must live until the saved file has been loaded.
  TTempFolder program, package;
  InstallEntryBoundariesSchema(program.Path());
  const std::string guid = "5d1c2b3a-0000-4000-8000-000000000017";
  const TLines expected = TEntryBoundariesExpectation(engine_, con_).Expected(info, guid);
  ExpectCaseShown(expected, {"information_registry_boundaries/information_registry_boundary/information_boundary/"
                             "surveying_project/establishment_surveying_project/forming_parcels/forming_parcel/"
                             "nominal_number=26:05:060402:ЗУ2"});
  const auto spr =
      std::make_shared<zemdesk::db::TConnection>("Data Source=" + std::string(ZEMDESK_PROGRAM_DIR) + "/Справочники.mdb");
  zemdesk::exchange::TInteractEntryBoundaries_v02 writer(0, program.Path(), package.Path(), "", guid, *mi_, con_, spr);
  // The query is set after construction and before the export, because the constructor is not
  // given the title row.
  writer.qInfo.SetSQL(info);
  bool ok = true;
  zemdesk::TSignFiles files;
  // Stands before the export so that the boxes shown while it runs are recorded.
  TMessageBoxRecorder boxes;
  writer.xml_InteractEntryBoundaries(ok, &files);
  // The file name is built from the guid, so the value given to the writer, to the expectation and
  // to this path has to be one and the same.
  zemdesk::xml::TXmlDocument doc = Load(package / ("interact_entry_boundaries_" + guid + ".xml"));
  const TLines written = XmlLines(doc.DocumentElement());
  EXPECT_EQ(written, expected) << FirstDifference(written, expected);
  std::vector<std::string> shown;
  for (const auto& box : boxes.Boxes()) shown.push_back(box.text);
  // The texts of the boxes serve only to explain a failure here; unlike the table's cases, this
  // test does not compare them with a list.
  EXPECT_TRUE(ok) << ::testing::PrintToString(shown);
}

}  // namespace
}  // namespace zdtest
