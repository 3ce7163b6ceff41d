// What the value tests of the exchange writers share: the rows of the sources read with queries of
// the test's own (GIS selections, project SQL), a written document as one line per value (the
// local-name path below the root and the text), and the land-management object's contours as
// the register's entity-spatial form must hold them, worked out from the object layers and the
// passages without the writer's code.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"
#include "platform/xml/xml_document.h"
#include "support/datasets.h"
#include "support/numbers.h"

namespace zdtest {

using TLines = std::vector<std::string>;

// A value without the blanks and line breaks around it.
using zemdesk::text::Trim;

// A point's fixing as the register takes it: the name its code has in the reference books (the
// code itself when they do not know it), nothing for a point without a mark.
inline std::string FixingText(const std::string& stored) {
  const std::string code = Trim(stored);
  if (code.empty() || code == "626003000000") return "";
  static const auto spr =
      std::make_shared<zemdesk::db::TConnection>("Data Source=" + std::string(ZEMDESK_PROGRAM_DIR) + "/Справочники.mdb");
  const std::string name = FirstValue(spr, "Select Наименование From Виды_закрепления Where ID = '" + code + "'");
  return name.empty() ? code : name;
}

// The rows of a GIS selection, the named columns of each.
inline TRows GisRows(::gis::TEngine& gis, const std::string& select, const std::vector<std::string>& columns) {
  gis.Do(select + " Into vals NoSelect");
  TRows out;
  const int rows = std::stoi(gis.Eval("TableInfo(vals, 8)"));
  for (int r = 1; r <= rows; ++r) {
    gis.Do("Fetch Rec " + std::to_string(r) + " From vals");
    std::vector<std::string> row;
    for (const std::string& c : columns) row.push_back(gis.Eval("vals." + c));
    out.push_back(row);
  }
  gis.Do("Close Table vals");
  return out;
}

// One line per element that holds text, "path=text", the path of local names below the
// starting element, in document order; attributes other than namespace declarations as
// "path/@name=value".
inline void AppendXmlLines(const zemdesk::xml::TXmlNode& node, const std::string& path, TLines& out) {
  for (const auto& [name, value] : node.Attributes()) {
    if (name != "xmlns" && !name.starts_with("xmlns:")) out.push_back(path + "@" + name + "=" + value);
  }
  bool elements = false;
  for (zemdesk::xml::TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.NodeType() != zemdesk::xml::TXmlNodeType::ntElement) continue;
    elements = true;
    AppendXmlLines(child, path + child.LocalName() + "/", out);
  }
  if (!elements && !path.empty()) out.push_back(path.substr(0, path.size() - 1) + "=" + node.Text());
}

inline TLines XmlLines(const zemdesk::xml::TXmlNode& root) {
  TLines out;
  AppendXmlLines(root, "", out);
  return out;
}

// Every line of `lines` that starts with `prefix`, without it.
inline TLines Below(const TLines& lines, const std::string& prefix) {
  TLines out;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
  }
  return out;
}

// Where two runs of lines part: a few lines of each from the first difference on.
inline std::string FirstDifference(const TLines& written, const TLines& expected) {
  size_t at = 0;
  while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
  std::string out = "first difference at line " + std::to_string(at) + "\n";
  for (size_t i = at; i < at + 6; ++i) {
    if (i < written.size()) out += "  written:  " + written[i] + "\n";
    if (i < expected.size()) out += "  expected: " + expected[i] + "\n";
  }
  return out;
}

// The case's point made plain: each line of `mustHold` is among the expected values. A case that
// names no line, or a fixture that leaves nothing expected, would check nothing of its own.
inline void ExpectCaseShown(const TLines& expected, const TLines& mustHold) {
  if (mustHold.empty()) {
    std::string lines;
    for (const std::string& line : expected) lines += "  " + line + "\n";
    ADD_FAILURE() << "the case names no line that shows its point among:\n" << lines;
  }
  EXPECT_FALSE(expected.empty()) << "the sources give no value at all";
  for (const std::string& line : mustHold) {
    EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end())
        << "the case no longer shows its point: " << line << "\n"
        << ::testing::PrintToString(expected);
  }
}

// A date of the project database as the register writes it ("2024-04-21"), however the
// database gives it.
inline std::string IsoDate(const std::string& value) {
  if (value.size() >= 10 && value[2] == '.' && value[5] == '.') {
    return value.substr(6, 4) + "-" + value.substr(3, 2) + "-" + value.substr(0, 2);
  }
  return value.substr(0, 10);
}

// How a writer's document spells the object's contours.
struct TContourSpelling {
  bool numberInOrder = false;            // an establishment numbers its contours 1, 2, ... (else Номер_контура)
  std::string numberTag = "definition";  // the element of an establishment contour's number
  bool numeric = false;                  // ordinates as XML numbers (else with two decimals)
};

// The object's contours (layers "Объекты_земл", "Объекты_земл_точки") and borders ("Прохождения")
// as lines below "contours_location/", an establishment or a change.
inline TLines ExpectedObjectContours(::gis::TEngine& gis, const std::shared_ptr<zemdesk::db::TConnection>& con,
                                     const TContourSpelling& spelling, bool change) {
  const auto number = [&](double v) { return spelling.numeric ? HundredthsNumber(v) : Hundredths(v); };
  TLines out;
  // Where each point number was last written: contour, element, ordinal.
  std::map<std::string, std::tuple<int, int, int>> placed;
  const TRows contours = GisRows(
      gis,
      "Select ID_объекта, Номер_контура, Система_координат, Тип_контура, Str$(obj) \"kind\" From Объекты_земл Where "
      "ID_объекта <> \"\"" + std::string(change ? "" : " and Тип_контура <> \"удал\"") + " Order By ID_объекта",
      {"ID_объекта", "Номер_контура", "Система_координат", "Тип_контура", "kind"});
  int ordinal = 0;
  for (const auto& c : contours) {
    ++ordinal;
    const std::string &id = c[0], &type = c[3];
    const bool region = c[4] == "Region";
    const int Ncont = change || !spelling.numberInOrder ? std::stoi(c[1]) : ordinal;
    std::string item = "contours/contour/";
    if (change) {
      if (region && type == "учтен") continue;
      if (type == "удал") {
        out.push_back(item + "delete_contour/number_pp=" + std::to_string(Ncont));
        continue;
      }
      if (type == "образ") {
        item += "new_contour/";
        if (contours.size() > 1) out.push_back(item + "definition=" + std::to_string(Ncont));
      } else {
        item += "change_contour/";
        out.push_back(item + "number_pp=" + std::to_string(Ncont));
      }
    } else if (contours.size() > 1) {
      out.push_back(item + spelling.numberTag + "=" + std::to_string(Ncont));
    }
    const bool stretch = change && type != "образ";
    const std::string es = item + "entity_spatial/";
    out.push_back(es + "sk_code=" + c[2]);
    const int elements = std::stoi(GisRows(gis, "Select Max(Nпол) \"n\" From Объекты_земл_точки Where ID_объекта = \"" +
                                                    id + "\"",
                                           {"n"})
                                       .at(0)
                                       .at(0));
    for (int Npol = 1; Npol <= elements; ++Npol) {
      const TRows points = GisRows(
          gis,
          "Select Номер_точки, Xнов, Yнов, Xст, Yст, Mt, Закрепление, Метод_ОК From Объекты_земл_точки Where "
          "ID_объекта = \"" + id + "\" and Nпол = " + std::to_string(Npol) +
              " and Xнов <> 0 and Yнов <> 0 Order By ID_точки",
          {"Номер_точки", "Xнов", "Yнов", "Xст", "Yст", "Mt", "Закрепление", "Метод_ОК"});
      if (points.empty()) continue;
      const auto ordinate = [&](const std::string& at, const std::vector<std::string>& p, int ord, bool old) {
        out.push_back(at + "x=" + number(std::stod(p[old ? 4 : 2])));
        out.push_back(at + "y=" + number(std::stod(p[old ? 3 : 1])));
        out.push_back(at + "ord_nmb=" + std::to_string(ord));
        out.push_back(at + "num_geopoint=" + p[0]);
        if (!FixingText(p[6]).empty()) out.push_back(at + "geopoint_zacrep=" + FixingText(p[6]));
        if (!old || !p[7].empty()) out.push_back(at + "geopoint_opred=" + p[7]);
        if (!old || !spelling.numeric || Hundredths(std::stod(p[5])) != "0.00") {
          out.push_back(at + "delta_geopoint=" + number(std::stod(p[5])));
        }
      };
      const std::string su = es + "spatials_elements/spatial_element/";
      const int k = static_cast<int>(points.size());
      if (!stretch) {
        out.push_back(su + "type_unit=" + std::string(region ? "01" : "02"));
        for (int i = 0; i < k; ++i) {
          ordinate(su + "ordinates/ordinate/", points[i], i + 1, false);
          placed[points[i][0]] = {Ncont, Npol, i + 1};
        }
        if (region) ordinate(su + "ordinates/ordinate/", points[0], 1, false);
        continue;
      }
      // A changed stretch: its inner points at their new places, its ends at their old ones.
      const std::string element = su + (k > 2 ? "change_element/" : "delete_element/");
      if (k > 2) {
        out.push_back(element + "type_unit=" + std::string(region ? "01" : "02"));
        for (int i = 1; i < (region ? k : k - 1); ++i) {
          ordinate(element + "ordinates/ordinate/", points[i], i + 1, false);
          placed[points[i][0]] = {Ncont, Npol, i + 1};
        }
      }
      ordinate(element + "start_ordinate/", points[0], 1, true);
      placed[points[0][0]] = {Ncont, Npol, 1};
      const auto& last = region ? points[0] : points[k - 1];
      ordinate(element + "end_ordinate/", last, region ? 1 : k, true);
      if (!region) placed[last[0]] = {Ncont, Npol, k};
    }
  }
  if (contours.empty()) return out;
  // A passage whose points were not both written has no border.
  for (const auto& p : SqlRows(con, "Select Точка1, Точка2, Прохождение From Прохождения Order By Nn")) {
    if (!placed.count(p[0]) || !placed.count(p[1])) continue;
    const auto [Ncont, Npol, first] = placed[p[0]];
    out.push_back("borders/border/nmb_contour=" + std::to_string(Ncont));
    out.push_back("borders/border/spatial_element=" + std::to_string(Npol));
    out.push_back("borders/border/point1=" + std::to_string(first));
    out.push_back("borders/border/point2=" + std::to_string(std::get<2>(placed[p[1]])));
    if (!p[2].empty()) out.push_back("borders/border/" + std::string(change ? "new_definition=" : "definition=") + p[2]);
  }
  return out;
}

}  // namespace zdtest
