// The land-survey project's sections over a project in the embedded GIS: the program folder with
// the project's templates, the parcel layers made by the test, the project database, and a
// document built by chosen section builders and read back from "report.xml".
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

namespace zdtest {

class TLandProjectFixture : public TProjectFixture {
 protected:
  TLandProjectFixture() {
    CopyReports("Проект межевания");
    con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project / "Проект.mdb");
  }

  void Exec(const std::string& sql) { zdtest::ExecSql(con, sql); }

  // A right holder of the parcel (its information row made when missing).
  void AddHolder(const std::string& quarter, const std::string& number, int nn, const std::string& owner,
                 const std::string& right) {
    Exec("Insert Into Информация_о_участках (Квартал, Номер_участка) Select '" + quarter + "', '" + number +
         "' Where Not Exists (Select 1 From Информация_о_участках Where Квартал = '" + quarter +
         "' and Номер_участка = '" + number + "')");
    Exec("Insert Into Neighbours (Parcel_ID, Nn, NameOwner, NameRight) Values ((Select ID From Информация_о_участках "
         "Where Квартал = '" + quarter + "' and Номер_участка = '" + number + "'), " + std::to_string(nn) + ", '" +
         owner + "', '" + right + "')");
  }

  // Runs builders on a new document over the blank sheet and returns the saved document.
  std::unique_ptr<zemdesk::reports::TXmlReport> Build(const std::function<void(zemdesk::reports::TReport&)>& build,
                                                      bool* cancelled = nullptr) {
    zemdesk::TMapInfo mi(&automation, program.Path() + "/");
    {
      zemdesk::reports::TReport report(&mi, con, nullptr, cfg, program.Path() + "/", zemdesk::reports::kBlankCommon);
      build(report);
      if (cancelled) *cancelled = report.IsCancel;
      report.Save();
    }
    return ReadReport(zemdesk::GetTempDir() + "report.xml");
  }

  // A square contour of one ring with four links, its corners named from `first` on.
  void AddSquare(const std::string& id, const std::string& number, const std::string& status,
                 const std::string& contourType, int contour, double x, double y, double side, int first,
                 const std::string& type = "ЗУ", const std::string& quarter = "50:01:0101001") {
    AddContour(id, quarter, number, type, status, contourType, contour, 0, {Square(id + "p", x, y, side, first)});
  }

  std::shared_ptr<zemdesk::db::TConnection> con;
  TCfgBase cfg{};
};

}  // namespace zdtest
