// The reference books of a test with a small coordinate-system book: regions 50 and 77 in use,
// 23 not, and systems of all three; and the empty project database beside them.
#pragma once

#include <cstdint>
#include <string>

#include "reference/reference_fixture.h"
#include "support/datasets.h"

namespace zemdesk::reference {

inline constexpr const char* kMsk50Zone1 = "Earth Projection 8, 1001, \"m\", 38.48333333333, 0, 1, 1250000, -5712900.566";

class CoordBookTest : public ReferenceTest {
 protected:
  void SetUp() override {
    ReferenceTest::SetUp();
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    spr->Execute(
        "Update dRegionsRF Set Used=True Where ID='50' or ID='77';"
        "Delete From CoordSystems;");
    AddSystem("50.1", "50", "МСК-50 зона 1", 1, kMsk50Zone1);
    AddSystem("50.2", "50", "МСК-50 зона 2", 2, "Earth Projection 8, 1001, \"m\", 41.48333333333, 0, 1, 2250000, -5712900.566");
    AddSystem("77.1", "77", "МСК-77", 1, "NonEarth Units \"m\"");
    AddSystem("23.1", "23", "МСК-23 зона 1", 1, "Earth Projection 8, 1001, \"m\", 36.9, 0, 1, 1300000, -4511057.63");
  }

  void AddSystem(const char* id, const char* srf, const char* content, int zone, const char* projection) {
    Exec("Insert Into CoordSystems (ID, SRF, Content, CsZone, Projection) Values (:P0, :P1, :P2, :P3, :P4)",
         {id, srf, content, zone, projection});
  }

  // "ID=SRF,Content,CsZone,Projection" of every system of a database, in ID order.
  static std::string Systems(const std::shared_ptr<db::TConnection>& connection) {
    return zdtest::JoinedColumn(
        connection, "Select ID & '=' & SRF & ',' & Content & ',' & CsZone & ',' & Projection As Row From CoordSystems Order By ID");
  }
};

}  // namespace zemdesk::reference
