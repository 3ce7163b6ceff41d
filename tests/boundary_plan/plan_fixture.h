// The boundary plan's sections over a project in the embedded GIS: the program folder with the
// plan's templates and the reference books, the parcel layers made by the test (the points with
// their existing coordinates, status and fixing), the project database with two coordinate
// systems, and a document built by chosen builders and read back from "report.xml".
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
#include "support/datasets.h"
#include "support/library.h"

namespace zdtest {

inline constexpr const char* kQuarter = "50:01:0101001";

class TPlanFixture : public TProjectFixture {
 protected:
  TPlanFixture() {
    CopyReports("Межевой план");
    con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project / "Проект.mdb");
    conSpr = std::make_shared<zemdesk::db::TConnection>("Data Source=" + program / "Справочники.mdb");
    Do("Drop Table Участки_точки");
    Do("Create Table Участки_точки (ID_участка Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), "
       "Nпп SmallInt, Статус_точки Char(10), Mt Decimal(6,2), X Float, Y Float, Xст Float, Yст Float, "
       "Закрепление Char(20), Метод_измерений Char(60), Формула_погрешности Char(100), Номер_в_схеме Char(10), "
       "Примечание Char(100), Прохождение Char(100)) File \"" +
       TableFile("Участки_точки") + "\"");
    Do(std::string("Create Map For Участки_точки ") + kProjectCoordSys);
    Exec("Delete From CoordSystems");
    Exec("Insert Into CoordSystems (ID, Content, CsZone) Values ('1', 'МСК-50', 1)");
    Exec("Insert Into CoordSystems (ID, Content, CsZone) Values ('2', 'МСК-50 зона 2', 2)");
    qCS = std::make_unique<zemdesk::db::TQuery>(con);
    qCS->SetSQL("Select * From CoordSystems Order By ID");
    qCS->Open();
    q = std::make_unique<zemdesk::db::TQuery>(con);
  }

  void Exec(const std::string& sql) { ExecSql(con, sql); }

  // A contour with Mt 0.1 whose points are "уточн" and lie half a metre off their existing place.
  void AddPlanContour(const std::string& id, const std::string& number, const std::string& type,
                      const std::string& status, const std::string& contourType, int contour,
                      const std::vector<std::vector<TCorner>>& rings, const std::string& system = "1") {
    AddContour(id, kQuarter, number, type, status, contourType, contour, 0, rings, system);
    Do("Update Участки Set Mt = 0.1 Where ID_участка = \"" + id + "\"");
    Do("Update Участки_точки Set Статус_точки = \"уточн\", Xст = X + 0.5, Yст = Y + 0.5, Mt = 0.1, "
       "Метод_измерений = \"Геодезический метод\", Формула_погрешности = \"Mt = 0.1\" Where ID_участка = \"" +
       id + "\"");
  }
  void SetPointStatus(const std::string& pointId, const std::string& status) {
    Do("Update Участки_точки Set Статус_точки = \"" + status + "\" Where ID_точки = \"" + pointId + "\"");
  }

  // The information row of a parcel; returns its ID.
  int64_t AddInfo(const std::string& number, const std::string& columns = "", const std::string& values = "") {
    Exec("Insert Into Информация_о_участках (Квартал, Номер_участка" + columns + ") Values ('" + kQuarter + "', '" +
         number + "'" + values + ")");
    return InfoId(number);
  }
  int64_t InfoId(const std::string& number) {
    zemdesk::db::TQuery r(con);
    r.SetSQL("Select ID From Информация_о_участках Where Номер_участка = '" + number + "'");
    r.Open();
    return r.IsEmpty() ? 0 : r.Field(0).AsInteger();
  }

  // Runs builders on a document over the plan's blank sheet and returns the saved document.
  std::unique_ptr<zemdesk::reports::TXmlReport> Build(const std::function<void(zemdesk::reports::TReport&)>& build,
                                                      bool* cancelled = nullptr) {
    zemdesk::TMapInfo mi(&automation, program.Path() + "/");
    {
      zemdesk::reports::TReport report(&mi, con, conSpr, cfg, program.Path() + "/",
                                       zemdesk::reports::kBlankBoundaryPlan);
      build(report);
      if (cancelled) *cancelled = report.IsCancel;
      report.Save();
    }
    auto doc = ReadReport(zemdesk::GetTempDir() + "report.xml");
    for (const auto& box : boxes.Boxes()) ADD_FAILURE() << "unexpected message box: " << box.text;
    return doc;
  }

  std::shared_ptr<zemdesk::db::TConnection> con;
  std::shared_ptr<zemdesk::db::TConnection> conSpr;
  std::unique_ptr<zemdesk::db::TQuery> qCS;
  std::unique_ptr<zemdesk::db::TQuery> q;
  TCfgBase cfg{};
};

}  // namespace zdtest
