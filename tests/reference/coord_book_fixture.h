// A program folder of a test's own with a small coordinate-system book: regions 50 and 77 in
// use, 23 not, and systems of all three; and an empty project database beside it.
#pragma once

#include <memory>
#include <string>

#include "_common/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/datasets.h"
#include "support/temp_folder.h"

namespace zdtest {

inline constexpr const char* kMsk50Zone1 = "Earth Projection 8, 1001, \"m\", 38.48333333333, 0, 1, 1250000, -5712900.566";

class TCoordBook {
 public:
  TCoordBook() {
    CopyProgramFile("Справочники.mdb", folder.Path());
    CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    conSpr = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder.Path() + "Справочники.mdb");
    conSpr->Execute(
        "Update dRegionsRF Set Used=True Where ID='50' or ID='77';"
        "Delete From CoordSystems;");
    AddSystem("50.1", "50", "МСК-50 зона 1", "1", kMsk50Zone1);
    AddSystem("50.2", "50", "МСК-50 зона 2", "2", "Earth Projection 8, 1001, \"m\", 41.48333333333, 0, 1, 2250000, -5712900.566");
    AddSystem("77.1", "77", "МСК-77", "1", "NonEarth Units \"m\"");
    AddSystem("23.1", "23", "МСК-23 зона 1", "1", "Earth Projection 8, 1001, \"m\", 36.9, 0, 1, 1300000, -4511057.63");
  }

  void AddSystem(const std::string& id, const std::string& srf, const std::string& content, const std::string& zone,
                 const std::string& projection) {
    zemdesk::db::TQuery q(conSpr);
    q.SetSQL("Insert Into CoordSystems (ID, SRF, Content, CsZone, Projection) Values (:ID, :SRF, :C, :Z, :P)");
    q.SetParam("ID", id);
    q.SetParam("SRF", srf);
    q.SetParam("C", content);
    q.SetParam("Z", static_cast<int64_t>(std::stoll(zone)));
    q.SetParam("P", projection);
    q.ExecSQL();
  }

  // "ID=SRF,Content,CsZone,Projection" of every system of a database, in ID order.
  static std::string Systems(const std::shared_ptr<zemdesk::db::TConnection>& connection) {
    zemdesk::db::TQuery q(connection);
    q.SetSQL("Select ID & '=' & SRF & ',' & Content & ',' & CsZone & ',' & Projection As Row From CoordSystems Order By ID");
    return JoinedColumn(q, "Row");
  }

  TTempFolder folder;
  std::shared_ptr<zemdesk::db::TConnection> conSpr;
};

}  // namespace zdtest
