// The values the land-survey project's parcel sections print over the sample, each compared with
// where it came from, read apart from the writers: the parcels, their contours, links and points
// from the layers through the GIS, the right holders, encumbrances and access rows from the
// project's tables through SQL. Tables are read cell by cell under their headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/xml/xml_document.h"
#include "reports/report.h"
#include "sample_fixture.h"
#include "support/numbers.h"
#include "support/planted_values.h"
#include "support/word_tables.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

// One contour of the parcel layer.
struct TContour {
  std::string id, quarter, number, type, status, contourType;
  int contour = 0;
  double area = 0;  // the declared area, else the drawn one to the centimetre
  std::string Designation() const { return quarter + ":" + number; }
};

// A whole number of square metres as the documents print it (at least 1).
std::string WholeMetres(double area) {
  return std::to_string(area >= 1 ? static_cast<long long>(std::floor(area + 0.5)) : 1LL);
}

class ProjectValuesTest : public zdtest::TSampleProjectTest {
 protected:
  std::vector<TContour> Contours() {
    std::vector<TContour> list;
    Do("Fetch First From Участки");
    while (Eval("EOT(Участки)") == "F") {
      const auto column = [&](const char* name) { return Eval(std::string("Участки.") + name); };
      TContour c{column("ID_участка"), column("Квартал"),       column("Номер_участка"), column("Тип_участка"),
                 column("Статус_участка"), column("Тип_контура"), std::stoi(column("Номер_контура"))};
      const double declared = std::stod(column("Площадь_декл"));
      c.area = declared != 0 ? declared : std::round(std::stod(Eval("CartesianArea(Участки.obj, \"sq m\")")) * 100) / 100;
      list.push_back(c);
      Do("Fetch Next From Участки");
    }
    return list;
  }

  // The parcels (quarter and number) of the given types and statuses, in the order of their
  // first contour's key.
  std::vector<std::vector<TContour>> Parcels(const std::vector<TContour>& all, const Rows& types, const Rows& statuses) {
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<TContour>> groups;
    for (const TContour& c : all) {
      if (std::find(types.begin(), types.end(), c.type) == types.end()) continue;
      if (std::find(statuses.begin(), statuses.end(), c.status) == statuses.end()) continue;
      groups[{c.quarter, c.number, c.status}].push_back(c);
    }
    std::vector<std::vector<TContour>> parcels;
    for (auto& [key, contours] : groups) parcels.push_back(contours);
    std::sort(parcels.begin(), parcels.end(), [](const auto& a, const auto& b) { return a.front().id < b.front().id; });
    return parcels;
  }

  static double Area(const std::vector<TContour>& contours, const std::string& without = "") {
    double area = 0;
    for (const TContour& c : contours) {
      if (c.contourType != without) area += c.area;
    }
    return area;
  }

  // A statement of the project's database over one parcel, its quarter and number as :Q and :N.
  std::unique_ptr<db::TQuery> ParcelRows(const std::string& sql, const TContour& parcel) {
    auto q = std::make_unique<db::TQuery>(con_);
    q->SetSQL(sql);
    q->SetParam("Q", db::TValue(parcel.quarter));
    q->SetParam("N", db::TValue(parcel.number));
    q->Open();
    return q;
  }

  // The right holders of a parcel in their order: "holder|right".
  Rows Holders(const TContour& parcel) {
    const auto q = ParcelRows(
        "Select NameOwner, NameRight From Neighbours n Inner Join Информация_о_участках p On p.ID = n.Parcel_ID Where "
        "p.Квартал = :Q and p.Номер_участка = :N Order By n.Nn",
        parcel);
    Rows rows;
    for (q->First(); !q->Eof(); q->Next()) rows.push_back(q->Field(0).AsString() + "|" + q->Field(1).AsString());
    return rows;
  }

  // What the project stores of a part: its own encumbrance and whether a realty object stands on
  // it, as the boundary plan names the part; "-" when neither.
  std::string PartNote(const TContour& part) {
    const std::string where = " Where p.Квартал = '" + part.quarter + "' and p.Номер_участка = '" + part.number + "'";
    std::string text = Value(
        "Select e.Content From Encumbrances e Inner Join Информация_о_участках p On p.Encumbrance_ID = e.ID" + where);
    if (text == "<none>") text.clear();
    if (Value("Select Count(*) From Информация_о_участках p" + where + " and p.SubParcel_Realty <> 0") != "0") {
      text += (text.empty() ? "" : "; ") + std::string("Часть земельного участка занята объектом недвижимости");
    }
    return text.empty() ? "-" : text;
  }

  // Whether a contour lies within another, as the GIS tells.
  bool Within(const TContour& inner, const TContour& outer) {
    Do("Select ID_участка From Участки Where ID_участка = \"" + inner.id +
       "\" and obj Within Any (Select obj From Участки Where ID_участка = \"" + outer.id + "\") Into vd_within NoSelect");
    const bool within = Eval("TableInfo(vd_within, 8)") != "0";
    Do("Close Table vd_within");
    return within;
  }

  // The parts ("ЧУ", formed) of a parcel: the parts whose number starts with the parcel's and a "/".
  static std::vector<std::vector<TContour>> PartsOf(const std::vector<std::vector<TContour>>& parts, const TContour& parcel) {
    std::vector<std::vector<TContour>> found;
    for (const auto& part : parts) {
      if (part.front().quarter == parcel.quarter && part.front().number.rfind(parcel.number + "/", 0) == 0) {
        found.push_back(part);
      }
    }
    return found;
  }

  // The links of one contour ring by ring, each "from|to|length|passage" with the length from the
  // points' own positions; a blank row between two rings.
  Rows Links(const std::string& contourId) {
    std::map<std::string, std::pair<std::string, std::pair<double, double>>> points;  // id: number, position
    Do("Fetch First From Участки_точки");
    while (Eval("EOT(Участки_точки)") == "F") {
      points[Eval("Участки_точки.ID_точки")] = {Eval("Участки_точки.Номер_точки"),
                                                {std::stod(Eval("CentroidX(Участки_точки.obj)")),
                                                 std::stod(Eval("CentroidY(Участки_точки.obj)"))}};
      Do("Fetch Next From Участки_точки");
    }
    std::vector<std::tuple<int, int, std::string, std::string, std::string>> links;
    Do("Fetch First From Участки_связи");
    while (Eval("EOT(Участки_связи)") == "F") {
      if (Eval("Участки_связи.ID_участка") == contourId) {
        links.emplace_back(std::stoi(Eval("Участки_связи.Номер_полигона")), std::stoi(Eval("Участки_связи.Номер_связи")),
                           Eval("Участки_связи.ID_точки1"), Eval("Участки_связи.ID_точки2"),
                           Eval("Участки_связи.Прохождение"));
      }
      Do("Fetch Next From Участки_связи");
    }
    std::sort(links.begin(), links.end());
    Rows rows;
    int ring = 0;
    for (const auto& [polygon, n, from, to, passage] : links) {
      if (ring != 0 && polygon != ring) rows.push_back(" | | | ");
      ring = polygon;
      const auto& a = points.at(from);
      const auto& b = points.at(to);
      const double length = std::hypot(a.second.first - b.second.first, a.second.second - b.second.second);
      rows.push_back(a.first + "|" + b.first + "|" + zdtest::Hundredths(length) + "|" +
                     (passage.empty() ? "-" : passage));
    }
    return rows;
  }

  xml::TXmlDocument Build(const std::function<void(reports::TReport&)>& build) {
    {
      auto report = NewReport(reports::kBlankCommon);
      build(*report);
      report->Save();
    }
    for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
    return Saved();
  }

  static xml::TXmlNode Body(const xml::TXmlDocument& doc) { return doc.SelectSingleNode("/w:wordDocument/w:body"); }

  // The body's tables that hold a row reading `text`, in order.
  static std::vector<zdtest::TWordTable> TablesWithRow(const xml::TXmlDocument& doc, const std::string& text) {
    std::vector<zdtest::TWordTable> found;
    const xml::TXmlNodeList tables = Body(doc).SelectNodes("w:tbl");
    for (int i = 0; i < tables.Length(); ++i) {
      zdtest::TWordTable table(tables.Item(i));
      const Rows rows = table.Rows();
      if (std::find(rows.begin(), rows.end(), text) != rows.end()) found.push_back(table);
    }
    return found;
  }
};

TEST_F(ProjectValuesTest, TheFormedParcelsListTheirAreaHoldersLinksAndParts) {
  // A second holder of ЗУ2, an encumbrance of ЗУ1 other than its part's and a passage on one of
  // ЗУ1's links, which the sample lacks.
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameRight, NameOwner) Values ((Select ID From Информация_о_участках "
       "Where Номер_участка = 'ЗУ2'), 2, 'Аренда', 'Арендаторов Олег')");
  Exec("Update Информация_о_участках Set Encumbrance_ID = (Select Max(ID) From Encumbrances) Where Номер_участка = 'ЗУ1'");
  Do("Update Участки_связи Set Прохождение = \"по меже\" Where ID_участка = \"1\" and Номер_связи = 2");
  const auto doc = Build([](reports::TReport& r) { r.pmNewData(); });

  const std::vector<TContour> all = Contours();
  const auto parcels = Parcels(all, {"ЗУ"}, {"образ"});
  const auto parts = Parcels(all, {"ЧУ"}, {"образ"});
  ASSERT_EQ(parcels.size(), 2u);

  Rows list;
  int i = 0;
  for (const auto& parcel : parcels) {
    const std::string head = std::to_string(++i) + "|" + parcel.front().Designation() + "|" + WholeMetres(Area(parcel));
    const Rows holders = Holders(parcel.front());
    if (holders.empty()) list.push_back(head + "|-|-");
    for (size_t h = 0; h < holders.size(); ++h) list.push_back((h == 0 ? head : " | | ") + "|" + holders[h]);
  }
  const auto lists = zdtest::TablesCaptioned(Body(doc), "Перечень образуемых земельных участков");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Under({"№ п/п", "Обозначение земельного участка", "Площадь, м²", "Правообладатель", "Вид права"}),
            list);

  const Rows linkHeadings = {"Обозначение характерной точки", "Обозначение следующей точки", "Длина, м",
                             "Описание прохождения части границы"};
  const Rows partHeadings = {"№ п/п", "Обозначение части", "Площадь, м²", "Характеристика части"};
  std::unique_ptr<zdtest::TWordTable> linkLayout, partLayout;
  for (const auto& parcel : parcels) {
    const std::string d = parcel.front().Designation();
    SCOPED_TRACE(d);
    Rows links;
    auto contours = parcel;
    std::sort(contours.begin(), contours.end(), [](const TContour& a, const TContour& b) { return a.contour < b.contour; });
    for (const TContour& c : contours) {
      if (contours.size() > 1) links.push_back(d + "(" + std::to_string(c.contour) + ")");
      for (const std::string& row : Links(c.id)) links.push_back(row);
    }
    ASSERT_GT(links.size(), contours.size()) << "a contour without links";
    // A parcel of several contours has a table for each, under the same heading rows.
    const auto boundary = TablesWithRow(doc, "Земельный участок " + d);
    ASSERT_EQ(boundary.size(), contours.size());
    Rows read;
    for (const auto& table : boundary) {
      if (!linkLayout) linkLayout = std::make_unique<zdtest::TWordTable>(table);
      const Rows rows = table.Under(linkHeadings, linkLayout.get());
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.front(), "Земельный участок " + d);
      read.insert(read.end(), rows.begin() + 1, rows.end());
    }
    EXPECT_EQ(read, links);

    Rows partRows;
    int j = 0;
    for (const auto& part : PartsOf(parts, parcel.front())) {
      partRows.push_back(std::to_string(++j) + "|" + part.front().Designation() + "|" + WholeMetres(Area(part)) + "|" +
                         PartNote(part.front()));
    }
    if (partRows.empty()) partRows.push_back("-|-|-|-");
    const auto partTables = TablesWithRow(doc, "Части земельного участка " + d);
    ASSERT_EQ(partTables.size(), 1u);
    if (!partLayout) partLayout = std::make_unique<zdtest::TWordTable>(partTables[0]);
    read = partTables[0].Under(partHeadings, partLayout.get());
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(Rows(read.begin() + 1, read.end()), partRows);
  }
}

TEST_F(ProjectValuesTest, TheChangedParcelsListTheirKeptAreaFormedParcelsPartsAndHolders) {
  // The divided parcel kept as a changed parcel, with a removed contour around ЗУ2's second
  // contour, a second holder and a changed part, which the sample lacks.
  KeepDividedParcel();
  Do("Select * From Участки Where ID_участка = \"7\" Into vd_seven NoSelect");
  Do("Fetch First From vd_seven");
  const double x = std::stod(Eval("CentroidX(vd_seven.obj)"));
  const double y = std::stod(Eval("CentroidY(vd_seven.obj)"));
  Do("Close Table vd_seven");
  Do("Dim vd_removed As Object");
  Do("Create Rect Into Variable vd_removed (" + std::to_string(x - 30) + ", " + std::to_string(y - 30) + ") (" +
     std::to_string(x + 30) + ", " + std::to_string(y + 30) + ")");
  Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, Номер_контура, "
     "Площадь_декл, obj) Values (\"r77\", \"26:05:060402\", \"77\", \"ЗУ\", \"измен\", \"удал\", 2, 0, vd_removed)");
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameRight, NameOwner) Values ((Select ID From Информация_о_участках "
       "Where Номер_участка = '77'), 5, 'Аренда', 'Арендаторов Олег')");
  const auto doc = Build([](reports::TReport& r) { r.pmChangeData(); });

  const std::vector<TContour> all = Contours();
  const auto changed = Parcels(all, {"ЗУ", "ЕЗ"}, {"измен"});
  const auto formed = Parcels(all, {"ЗУ", "ЕЗ"}, {"образ"});
  const auto changedParts = Parcels(all, {"ЧУ"}, {"измен"});
  ASSERT_EQ(changed.size(), 1u);

  Rows list, holders;
  int i = 0, h = 0;
  for (const auto& parcel : changed) {
    const TContour& p = parcel.front();
    std::vector<TContour> kept;
    for (const TContour& c : parcel) {
      if (c.contourType != "удал") kept.push_back(c);
    }
    // The formed parcels of its type, and the changed parts without "/", lying within a kept contour.
    const auto inside = [&](const std::vector<std::vector<TContour>>& candidates, bool noSlash) {
      std::string lines;
      for (const auto& other : candidates) {
        if (other.front().type != (noSlash ? "ЧУ" : p.type)) continue;
        if (noSlash && other.front().number.find('/') != std::string::npos) continue;
        bool in = false;
        for (const TContour& o : other) {
          for (const TContour& k : kept) in = in || Within(o, k);
        }
        if (in) lines += (lines.empty() ? "" : "\r\n") + other.front().Designation();
      }
      return lines.empty() ? std::string("-") : lines;
    };
    list.push_back(std::to_string(++i) + "|" + p.Designation() + "|" + inside(changedParts, true) + "|" +
                   WholeMetres(Area(parcel, "удал")) + "|" + inside(formed, false));
    for (const std::string& holder : Holders(p)) holders.push_back(std::to_string(++h) + "|" + p.Designation() + "|" + holder);
  }
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list[0].find("ЗУ1\r\n"), std::string::npos) << list[0];
  const auto lists = zdtest::TablesCaptioned(Body(doc), "Перечень измененных земельных участков");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Under({"№ п/п", "Кадастровый номер земельного участка", "Части земельного участка", "Площадь, м²",
                            "Образуемые земельные участки"}),
            list);
  const auto holderTables = zdtest::TablesCaptioned(Body(doc), "Сведения о правообладателях измененных земельных участков");
  ASSERT_EQ(holderTables.size(), 1u);
  EXPECT_EQ(holderTables[0].Under({"№ п/п", "Кадастровый номер земельного участка", "Правообладатель", "Вид права"}),
            holders);
}

TEST_F(ProjectValuesTest, TheAccessRowsNameWhatEachContourIsReachedThrough) {
  // Rows the sample lacks: two rows for the contour 1 of the divided parcel kept as a changed
  // one, and one row without a contour for the specified parcel.
  KeepDividedParcel();
  Exec("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Кадастровый_номер, Обозначение, Иное) "
       "Values ('26:05:060402', '77', 1, '26:05:060402:12', NULL, NULL), ('26:05:060402', '77', 1, NULL, ':ЗУ9', "
       "' проезд '), ('26:05:060402', '135', NULL, NULL, NULL, 'улица')");
  const auto doc = Build([](reports::TReport& r) { r.pmAccessData(); });

  const std::vector<TContour> all = Contours();
  const auto parcels = Parcels(all, {"ЗУ", "ЕЗ", "ЗУСП", "ЕЗСП", "ЗУС", "ЕЗС"}, {"образ", "уточн", "измен"});
  Rows expected;
  int r = 0;
  for (const auto& parcel : parcels) {
    const TContour& p = parcel.front();
    std::vector<TContour> contours;
    for (const TContour& c : parcel) {
      if (c.contourType == "образ" || (p.status == "измен" && c.contourType == "учтен")) contours.push_back(c);
    }
    for (const TContour& c : contours) {
      const auto q = ParcelRows(
          "Select Кадастровый_номер, Обозначение, Иное, Номер_контура From Объекты_доступа Where Квартал = :Q and "
          "Номер_участка = :N Order By Иное, Обозначение, Кадастровый_номер",
          p);
      std::vector<std::pair<int, std::string>> rows;  // the row's contour (0 for none) and its text
      for (q->First(); !q->Eof(); q->Next()) {
        const int contour = q->Field(3).IsNull() ? 0 : static_cast<int>(q->Field(3).AsInteger());
        if (contour != 0 && contour != c.contour) continue;
        rows.emplace_back(contour, zemdesk::text::Trim(q->Field(0).AsString() + q->Field(1).AsString() +
                                                       q->Field(2).AsString()));
      }
      std::string joined;
      for (const auto& [contour, t] : rows) {
        if ((rows.size() > 1 && contour < 1) || t.empty()) continue;
        joined += (joined.empty() ? "" : ", ") + t;
      }
      if (joined.empty()) continue;
      const std::string shown =
          contours.size() < 2 ? p.Designation() : p.Designation() + "(" + std::to_string(c.contour) + ")";
      expected.push_back(std::to_string(++r) + "|" + shown + "|" + joined);
    }
  }
  ASSERT_GE(expected.size(), 4u);
  const auto tables = TablesWithRow(doc, "№ п/п|Обозначение земельного участка|Земельные участки (земли), посредством "
                                         "которых обеспечивается доступ");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].Under({"№ п/п", "Обозначение земельного участка",
                             "Земельные участки (земли), посредством которых обеспечивается доступ"}),
            expected);
}

// The contents list each appendix with its date: a stored date that is no date leaves the
// document unfinished, told by the field and the document, and is never printed as another date.
TEST_F(ProjectValuesTest, AnAppendixsDateThatIsNoDateLeavesTheContentsUnfinished) {
  const std::string field = "Поле \"Дата выдачи\" окна \"Документ\" документа \"Выписка из ЕГРН об объекте "
                            "недвижимости №КУВИ-001/2024-0000001\"";
  for (const zdtest::TPlantedValue& value : zdtest::kPlantedValues) {
    SCOPED_TRACE(value.sql);
    Exec(text::Format("Update Documents Set DateDoc = %s Where ID = (Select Document_ID From Basic_Documents Where "
                      "IsAppendix <> 0)",
                      {std::string(value.sql)}));
    auto report = NewReport(reports::kBlankCommon);
    report->pmContent(false, true, true, true, true, true, true, true);
    const std::string refusal = zdtest::PlantedRefusal(value, field, 0);
    EXPECT_EQ(report->SectionFailed, !refusal.empty());
    EXPECT_EQ(report->UntoldCause, refusal);
  }
}

}  // namespace
}  // namespace zemdesk::land_management
