// The sample's division read as a cadastral engineer reads it first: the formed parcels are the
// divided parcel cut up, which ends, they belong to its owner, they meet the neighbour whose boundary the plan
// specifies where it now lies, and the marks are handed over to someone other than the engineer;
// every contour is an area, both documents name one customer, the survey points are written as
// the engineer writes them, each point has one number in the scheme and the outlined point its
// ties. Each check lists what it finds wrong, so that a failure names the offending objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/db/connection.h"
#include "support/datasets.h"

namespace {

using TFaults = std::vector<std::string>;

// A contour of the layer "Участки" with its area.
struct TContour {
  std::string id, quarter, number, type, status, contourType;
  double area = 0;
};

// A point of the layer "Участки_точки": where it is and where the register has it, and its
// number in the scheme on the plan of territory.
struct TPoint {
  std::string contour, number;
  double x = 0, y = 0, xOld = 0, yOld = 0;
  std::string id, inScheme;
};

class SampleDivision : public ::testing::Test {
 protected:
  SampleDivision() {
    const std::string folder = std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter/";
    for (const char* table : {"Участки", "Участки_точки", "Участки_связи", "ГКН_Участки", "Геодезические_измерения",
                              "Абрисы"}) {
      gis_.Do("Open Table \"" + folder + table + ".TAB\"");
    }
    gis_.Do("Dim source As Object");
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder + "Проект.mdb");
    Fetch("Select * From Участки", [&] {
      contours_.push_back({Text("ID_участка"), Text("Квартал"), Text("Номер_участка"), Text("Тип_участка"),
                           Text("Статус_участка"), Text("Тип_контура"),
                           std::stod(gis_.Eval("CartesianArea(q.obj, \"sq m\")"))});
    });
    Fetch("Select * From Участки_точки", [&] {
      points_.push_back({Text("ID_участка"), Text("Номер_точки"), Number("X"), Number("Y"), Number("Xст"), Number("Yст"),
                         Text("ID_точки"), Text("Номер_в_схеме")});
    });
  }

  std::string Text(const std::string& column) { return gis_.Eval("q." + column); }
  double Number(const std::string& column) { return std::stod(gis_.Eval("q." + column)); }

  // Runs `select` into the query "q" and calls `row` at each of its rows.
  void Fetch(const std::string& select, const std::function<void()>& row) {
    gis_.Do(select + " Into q NoSelect");
    for (gis_.Do("Fetch First From q"); gis_.Eval("EOT(q)") == "F"; gis_.Do("Fetch Next From q")) row();
    gis_.CloseTable("q");
  }

  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    const std::string joined = zdtest::JoinedColumn(con_, sql);
    for (size_t start = 0; !joined.empty() && start <= joined.size();) {
      const size_t end = std::min(joined.find('|', start), joined.size());
      values.push_back(joined.substr(start, end - start));
      start = end + 1;
    }
    return values;
  }

  // The parcels the project divides ("quarter:number") and the parcels formed from each.
  std::map<std::string, std::vector<std::string>> Sources() {
    std::map<std::string, std::vector<std::string>> sources;
    for (const std::string& source : Column("Select Distinct Кадастровый_номер From Объекты_образования")) {
      sources[source] = Column("Select Номер_участка From Объекты_образования Where Кадастровый_номер = '" + source + "'");
    }
    return sources;
  }

  // The contours of formed parcels whose numbers are `numbers`, or of the pieces ("УП") cut from
  // the source when `pieces`.
  std::vector<TContour> FormedOf(const std::string& source, const std::vector<std::string>& numbers, bool pieces) {
    const std::string number = source.substr(source.rfind(':') + 1);
    std::vector<TContour> out;
    for (const TContour& c : contours_) {
      const bool formed = c.type == "ЗУ" && c.status == "образ" &&
                          std::find(numbers.begin(), numbers.end(), c.number) != numbers.end();
      const bool piece = c.type == "УП" && c.number.rfind(number + "/п", 0) == 0;
      if (pieces ? piece : formed) out.push_back(c);
    }
    return out;
  }

  double RegisterArea(const std::string& source) {
    const size_t colon = source.rfind(':');
    double area = 0;
    Fetch("Select Площадь From ГКН_Участки Where Квартал = \"" + source.substr(0, colon) + "\" and Номер = \"" +
              source.substr(colon + 1) + "\"",
          [&] { area += Number("Площадь"); });
    return area;
  }

  // The faults of the source parcels' drawing: a division ends the parcels it divides, so each is
  // drawn, whole, as a parcel that ceases to exist, and the project changes no parcel (a changed
  // one would stay registered in new borders, and its contour would hold the formed parcels' parts
  // as its own).
  TFaults SourcesEnd() {
    TFaults faults;
    for (const auto& [source, numbers] : Sources()) {
      int drawn = 0;
      for (const TContour& c : contours_) {
        if (c.type != "ЗУ" || c.quarter + ":" + c.number != source) continue;
        ++drawn;
        if (c.status != "удал" || c.contourType != "удал") {
          faults.push_back(source + " drawn " + c.status + "/" + c.contourType);
        }
      }
      if (drawn == 0) faults.push_back(source + " not drawn");
    }
    for (const TContour& c : contours_) {
      if (c.status == "измен") faults.push_back(c.quarter + ":" + c.number + " changed");
    }
    return faults;
  }

  // The faults of the areas: the contours sum to the registered area of their source (which the
  // register gives to the square metre), and so do their parcels' areas in whole square metres,
  // as the documents print them.
  TFaults AreasAddUp(bool pieces) {
    TFaults faults;
    for (const auto& [source, numbers] : Sources()) {
      std::map<std::string, double> byParcel;
      double sum = 0;
      for (const TContour& c : FormedOf(source, numbers, pieces)) {
        byParcel[c.number] += c.area;
        sum += c.area;
      }
      double printed = 0;
      for (const auto& [number, area] : byParcel) printed += std::round(area);
      const double registered = RegisterArea(source);
      if (std::fabs(sum - registered) >= 0.5 || printed != std::round(registered)) {
        faults.push_back(source + ": " + std::to_string(sum) + " (" + std::to_string(printed) + " printed) of " +
                         std::to_string(registered));
      }
    }
    return faults;
  }

  // The faults of the placing: each contour lies inside its source as the plan leaves it (a
  // centimetre's play for the grid the nodes lie on).
  TFaults LieInside(bool pieces) {
    TFaults faults;
    for (const auto& [source, numbers] : Sources()) {
      const size_t colon = source.rfind(':');
      Fetch("Select obj From Участки Where Квартал = \"" + source.substr(0, colon) + "\" and Номер_участка = \"" +
                source.substr(colon + 1) + "\" and Тип_участка = \"ЗУ\"",
            [&] { gis_.Do("source = q.obj"); });
      for (const TContour& c : FormedOf(source, numbers, pieces)) {
        gis_.Do("Select * From Участки Where ID_участка = \"" + c.id + "\" Into p NoSelect");
        gis_.Do("Fetch First From p");
        if (gis_.Eval("p.obj Entirely Within CartesianBuffer(source, 12, 0.01, \"m\")") != "T") {
          faults.push_back(c.number + " (" + c.id + ") outside " + source);
        }
        gis_.CloseTable("p");
      }
    }
    return faults;
  }

  // The faults of the holders: a formed parcel belongs to the holders of the parcel it is formed
  // from, and to none of the neighbours'.
  TFaults HoldersAreTheSources() {
    const std::string holders =
        "Select NameOwner From Neighbours n Join Информация_о_участках i On i.ID = n.Parcel_ID Where ";
    std::set<std::string> neighbours;
    for (const std::string& h :
         Column(holders + "i.Статус_участка <> 'образ' And i.Номер_участка Not In (Select Substr(Кадастровый_номер, "
                          "Length(Квартал) + 2) From Объекты_образования)")) {
      neighbours.insert(h);
    }
    TFaults faults;
    for (const auto& [source, numbers] : Sources()) {
      const std::vector<std::string> owners =
          Column(holders + "i.Квартал || ':' || i.Номер_участка = '" + source + "'");
      for (const std::string& number : numbers) {
        const std::vector<std::string> own = Column(holders + "i.Номер_участка = '" + number + "'");
        if (own.empty()) faults.push_back(number + " has no holder");
        for (const std::string& h : own) {
          if (std::find(owners.begin(), owners.end(), h) == owners.end()) {
            faults.push_back(number + ": " + h + " does not hold " + source);
          }
          if (neighbours.count(h)) faults.push_back(number + ": " + h + " holds a neighbour");
        }
      }
    }
    return faults;
  }

  // The faults of the shared points: a point of a formed parcel where a point of a specified
  // neighbour is (or was) lies where the neighbour's point now lies.
  TFaults SharedPointsAreRefined() {
    const auto near = [](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2) < 0.005; };
    std::map<std::string, const TContour*> byId;
    for (const TContour& c : contours_) byId[c.id] = &c;
    TFaults faults;
    for (const TPoint& p : points_) {
      if (byId[p.contour]->status != "образ" || byId[p.contour]->type != "ЗУ") continue;
      for (const TPoint& n : points_) {
        const TContour& neighbour = *byId[n.contour];
        if (neighbour.status != "уточн" || neighbour.contourType != "учтен" || n.xOld == 0) continue;
        const bool shared = near(p.x, p.y, n.xOld, n.yOld) || (p.xOld != 0 && near(p.xOld, p.yOld, n.xOld, n.yOld));
        if (shared && !near(p.x, p.y, n.x, n.y)) {
          faults.push_back(byId[p.contour]->number + " point " + p.number + " is not where " + neighbour.number +
                           " point " + n.number + " now is");
        }
      }
    }
    return faults;
  }

  // The faults of the act of handing over the marks: the engineer hands them over to the
  // customer or a holder of the formed parcels, not to himself.
  TFaults ActHasTwoParties() {
    const std::string receiver = Column("Select КИ_Фамилия || ' ' || КИ_Имя || ' ' || КИ_Отчество From Акт_сдачи_МЗ")[0];
    const std::string engineer = Column("Select КИ_Фамилия || ' ' || КИ_Имя || ' ' || КИ_Отчество From Титульный")[0];
    std::vector<std::string> parties =
        Column("Select Person_FamilyName || ' ' || Person_FirstName || ' ' || Person_Patronymic From Clients");
    for (const std::string& h : Column("Select NameOwner From Neighbours n Join Информация_о_участках i On i.ID = "
                                       "n.Parcel_ID Where i.Статус_участка = 'образ'")) {
      parties.push_back(h);
    }
    TFaults faults;
    if (receiver == engineer) faults.push_back("the engineer " + engineer + " receives the marks");
    if (std::find(parties.begin(), parties.end(), receiver) == parties.end()) {
      faults.push_back(receiver + " is neither the customer nor a holder");
    }
    return faults;
  }

  // The faults of the contours: each is a region of some area, as a contour of a parcel is.
  TFaults ContoursAreAreas() {
    TFaults faults;
    for (const TContour& c : contours_) {
      if (!(c.area > 0)) faults.push_back(c.number + " (" + c.id + ") has no area");
    }
    return faults;
  }

  // The faults of the customer: the land-survey project names the boundary plan's customer.
  TFaults OneCustomer() {
    const std::string plan =
        Column("Select Person_FamilyName || ' ' || Person_FirstName || ' ' || Person_Patronymic From Clients")[0];
    const std::string project = Column("Select Организация From Титульный_проект")[0];
    return project == plan ? TFaults{} : TFaults{"the project's customer " + project + " is not " + plan};
  }

  // The faults of the survey points: a name in Cyrillic letters, as the engineer writes it (no
  // Latin letter standing for one), and a type of sign that is no bare number.
  TFaults SurveyPointsAreWrittenOut() {
    TFaults faults;
    Fetch("Select * From Геодезические_измерения", [&] {
      const std::string name = Text("Наименование_знака");
      const std::string sign = Text("Тип_знака");
      if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); })) {
        faults.push_back(name + ": Latin letters");
      }
      if (!sign.empty() && std::all_of(sign.begin(), sign.end(), [](unsigned char c) { return std::isdigit(c); })) {
        faults.push_back(name + ": the type of sign " + sign + " is a number");
      }
    });
    return faults;
  }

  // The faults of the scheme's numbers: one place, one number, and a link carries the number of
  // the point it starts from.
  TFaults EachPlaceHasOneNumber() {
    std::map<std::pair<long, long>, std::set<std::string>> numbersAt;
    std::map<std::string, std::set<std::pair<long, long>>> placesOf;
    std::map<std::string, std::string> byId;
    for (const TPoint& p : points_) {
      const std::pair<long, long> at{std::lround(p.x * 100), std::lround(p.y * 100)};
      numbersAt[at].insert(p.inScheme);
      placesOf[p.inScheme].insert(at);
      byId[p.id] = p.inScheme;
    }
    TFaults faults;
    for (const auto& [at, numbers] : numbersAt) {
      if (numbers.size() > 1) faults.push_back(*numbers.begin() + " and " + *numbers.rbegin() + " at one place");
    }
    for (const auto& [number, places] : placesOf) {
      if (places.size() > 1) faults.push_back(number + " at " + std::to_string(places.size()) + " places");
    }
    Fetch("Select * From Участки_связи", [&] {
      if (Text("Номер_в_схеме") != byId[Text("ID_точки1")]) {
        faults.push_back("link " + Text("ID_участка") + "/" + Text("Номер_связи") + " is numbered " +
                         Text("Номер_в_схеме"));
      }
    });
    return faults;
  }

  // The faults of the outline of н1: it is tied to at least three marks, each tie a line from the
  // point to a point of the parcels with its length written beside it.
  TFaults TheOutlinedPointIsTied() {
    const auto at = [&](const std::string& number) {
      return std::find_if(points_.begin(), points_.end(), [&](const TPoint& p) { return p.number == number; });
    };
    const auto near = [](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2) < 0.005; };
    const auto point = at("н1");
    int ties = 0;
    int lengths = 0;
    TFaults faults;
    Fetch("Select * From Абрисы", [&] {
      if (Text("Тип") == "Длина привязки") {
        ++lengths;
        return;
      }
      ++ties;
      const double x1 = std::stod(gis_.Eval("ObjectGeography(q.obj, 1)"));
      const double y1 = std::stod(gis_.Eval("ObjectGeography(q.obj, 2)"));
      const double x2 = std::stod(gis_.Eval("ObjectGeography(q.obj, 3)"));
      const double y2 = std::stod(gis_.Eval("ObjectGeography(q.obj, 4)"));
      const auto mark = at(Text("ID_объекта"));
      if (point == points_.end() || !near(x1, y1, point->x, point->y)) faults.push_back("a tie not from н1");
      if (mark == points_.end() || !near(x2, y2, mark->x, mark->y)) faults.push_back("a tie to no mark " + Text("ID_объекта"));
    });
    if (ties < 3) faults.push_back(std::to_string(ties) + " ties");
    if (lengths != ties) faults.push_back(std::to_string(lengths) + " lengths of " + std::to_string(ties) + " ties");
    return faults;
  }

  gis::TEngine gis_;
  std::shared_ptr<zemdesk::db::TConnection> con_;
  std::vector<TContour> contours_;
  std::vector<TPoint> points_;
};

TEST_F(SampleDivision, PassesTheChecksAnEngineerMakesFirst) {
  ASSERT_FALSE(Sources().empty());
  const struct {
    const char* check;
    std::function<TFaults()> faults;
  } checks[] = {
      {"the formed parcels sum to the divided parcel's area", [this] { return AreasAddUp(false); }},
      {"the pieces sum to the divided parcel's area", [this] { return AreasAddUp(true); }},
      {"the formed parcels lie inside the divided parcel", [this] { return LieInside(false); }},
      {"the pieces lie inside the divided parcel", [this] { return LieInside(true); }},
      {"the divided parcel ends, and no parcel is changed", [this] { return SourcesEnd(); }},
      {"the formed parcels are held by the divided parcel's holders",
       [this] { return HoldersAreTheSources(); }},
      {"a point shared with a specified neighbour is where the neighbour puts it",
       [this] { return SharedPointsAreRefined(); }},
      {"the marks are handed over to someone other than the engineer",
       [this] { return ActHasTwoParties(); }},
      {"every contour is a region of some area", [this] { return ContoursAreAreas(); }},
      {"the land-survey project's customer is the boundary plan's", [this] { return OneCustomer(); }},
      {"the survey points' names and types of sign are written out", [this] { return SurveyPointsAreWrittenOut(); }},
      {"each point has one number in the scheme", [this] { return EachPlaceHasOneNumber(); }},
      {"the outline of н1 shows its ties to marks", [this] { return TheOutlinedPointIsTied(); }},
  };
  for (const auto& c : checks) EXPECT_EQ(c.faults(), TFaults{}) << c.check;
}

}  // namespace
