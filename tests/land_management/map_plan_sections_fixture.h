// The map-plan's sections over an object made by the tests: the program folder with the map-plan's
// and the location description's templates, the object's GIS layers "Объекты_земл" and
// "Объекты_земл_точки", the project database with its map-plan title row, and a document built by
// chosen section builders and read back from "report.xml".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "platform/db/db.h"
#include "reports/project_fixture.h"
#include "reports/report.h"

namespace zdtest {

// One point of a contour: its label and its new (and old) coordinates as the register has them.
struct TObjectPoint {
  std::string label;
  double x, y;
  double oldX = 0, oldY = 0;
  std::string method = "";
  std::string fixing = "";
};

class TMapPlanSectionsFixture : public TProjectFixture {
 protected:
  TMapPlanSectionsFixture() {
    for (const char* folder : {"Карта (план)", "Описание местоположения"}) CopyReports(folder);
    con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project / "Проект.mdb");
    conSpr = std::make_shared<zemdesk::db::TConnection>("Data Source=" + program / "Справочники.mdb");
    Exec("Delete From Титульный_картаплан");
    Exec("Insert Into Титульный_картаплан (Тип_отчета, BoundaryType, Статус_Объекта, Объект_ЗУ, Ед_изм_площади) "
         "Values (0, 6, 0, 'Охранная зона', 0)");
    Do("Create Table Объекты_земл (ID_объекта Char(20), Тип_контура Char(10), Система_координат Char(20), "
       "Площадь_декл Float, Mt Float) File \"" + TableFile("Объекты_земл") + "\"");
    Do(std::string("Create Map For Объекты_земл ") + kProjectCoordSys);
    Do("Create Table Объекты_земл_точки (ID_объекта Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), "
       "Метод_ОК Char(100), Закрепление Char(100), Xнов Float, Yнов Float, Xст Float, Yст Float, Mt Float) File \"" +
       TableFile("Объекты_земл_точки") + "\"");
    Do(std::string("Create Map For Объекты_земл_точки ") + kProjectCoordSys);
  }

  void Exec(const std::string& sql) { con->Execute(sql); }

 public:
  void SetTitle(const std::string& assignments) { Exec("Update Титульный_картаплан Set " + assignments); }

  // A contour of the object: a region of the rings (or, with `polyline`, a polyline of their
  // sections) and the points of each ring numbered as polygons from 1. Map x is the register's Y.
  void AddContour(const std::string& id, const std::vector<std::vector<TObjectPoint>>& rings, bool polyline = false,
                  const std::string& type = "образ", const std::string& system = "1", double declared = 0,
                  double mt = 0.1) {
    std::string object = std::string(polyline ? "Create Pline Into Variable fixture_obj Multiple " : "Create Region Into Variable fixture_obj ") +
                         std::to_string(rings.size());
    for (const auto& ring : rings) {
      object += " " + std::to_string(ring.size());
      for (const TObjectPoint& p : ring) object += " (" + Number(p.y) + ", " + Number(p.x) + ")";
    }
    Do(object);
    Do("Insert Into Объекты_земл (ID_объекта, Тип_контура, Система_координат, Площадь_декл, Mt, obj) Values (\"" + id +
       "\", \"" + type + "\", \"" + system + "\", " + Number(declared) + ", " + Number(mt) + ", fixture_obj)");
    int polygon = 0;
    for (const auto& ring : rings) {
      ++polygon;
      int n = 0;
      for (const TObjectPoint& p : ring) {
        ++n;
        Do("Insert Into Объекты_земл_точки (ID_объекта, Nпол, ID_точки, Номер_точки, Метод_ОК, Закрепление, Xнов, "
           "Yнов, Xст, Yст, Mt) Values (\"" + id + "\", " + std::to_string(polygon) + ", \"" + id + "_" +
           std::to_string(polygon) + "_" + (n < 10 ? "0" : "") + std::to_string(n) + "\", \"" + p.label + "\", \"" +
           p.method + "\", \"" + p.fixing + "\", " + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.oldX) + ", " +
           Number(p.oldY) + ", 0.1)");
      }
    }
  }

  // A square ring of four points labelled from `first`, its corner at (x, y).
  static std::vector<TObjectPoint> Square(int first, double x, double y, double side) {
    const double xs[] = {x, x + side, x + side, x};
    const double ys[] = {y, y, y + side, y + side};
    std::vector<TObjectPoint> ring;
    for (int i = 0; i < 4; ++i) ring.push_back({std::to_string(first + i), xs[i], ys[i]});
    return ring;
  }

 protected:
  // Runs builders with the title row open on a new document over the blank sheet `blank` and
  // returns the saved document.
  std::unique_ptr<zemdesk::reports::TXmlReport> Build(
      const std::function<void(zemdesk::reports::TReport&, zemdesk::db::TTable&)>& build,
      std::string_view blank = zemdesk::reports::kBlankCommon, bool* cancelled = nullptr) {
    zemdesk::TMapInfo mi(&automation, program.Path() + "/");
    zemdesk::db::TTable title(con, "Титульный_картаплан");
    title.Open();
    {
      zemdesk::reports::TReport report(&mi, con, conSpr, cfg, program.Path() + "/", blank);
      build(report, title);
      if (cancelled) *cancelled = report.IsCancel;
      report.Save();
    }
    return ReadReport(zemdesk::GetTempDir() + "report.xml");
  }

  std::unique_ptr<zemdesk::db::TQuery> Query(const std::string& sql) {
    auto q = std::make_unique<zemdesk::db::TQuery>(con);
    q->SetSQL(sql);
    q->Open();
    return q;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.Boxes()) texts.push_back(b.caption + ": " + b.text);
    return texts;
  }

  std::shared_ptr<zemdesk::db::TConnection> con, conSpr;
  TCfgBase cfg{};
};

}  // namespace zdtest
