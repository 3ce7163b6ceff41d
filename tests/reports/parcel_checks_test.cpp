// The check of the parcels a document draws, made once before its sections, against the embedded
// GIS: a sound parcel of several contours, one with a hole, passes; every fault of every parcel is
// told in one refusal, each by its parcel and contour; a parcel of another type or status is not
// the document's and is not looked at; an export's refusal speaks of the file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "_common/gis/map_info.h"
#include "project_fixture.h"
#include "reports/parcel_checks.h"
#include "reports/parcel_queries.h"

namespace zemdesk::reports {
namespace {

constexpr const char* kQuarter = "50:01:0101001";

class ParcelChecksTest : public zdtest::TProjectFixture {
 protected:
  // What the check of the new parcels refuses ("" when it passes).
  std::string Refusal(TParcelUse use = TParcelUse::Document) {
    TMapInfo mi(&automation, program.Path() + "/");
    try {
      RequireMeasurableParcels(mi, kParcelTypes, kNewParcelStatuses, use);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  void Replace(const std::string& id, const std::string& region) {
    Do(region);
    Do("Update Участки Set obj = fixture_obj Where ID_участка = \"" + id + "\"");
  }
};

TEST_F(ParcelChecksTest, ASoundParcelOfContoursWithAHolePasses) {
  AddContour("a1", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 1, 0, {Square("a", 0, 0, 20, 1), Square("h", 5, 5, 5, 5)});
  AddContour("a2", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 2, 0, {Square("b", 100, 0, 20, 9)});
  // One contour number on two parcels, or on two statuses of one number, are two contours.
  AddContour("b1", kQuarter, "ЗУ2", "ЗУ", "образ", "образ", 1, 0, {Square("c", 200, 0, 20, 1)});
  AddContour("b2", kQuarter, "ЗУ2", "ЗУ", "уточн", "учтен", 1, 0, {Square("d", 300, 0, 20, 1)});
  EXPECT_EQ(Refusal(), "");
}

TEST_F(ParcelChecksTest, EveryFaultIsToldInOneRefusalByItsParcelAndContour) {
  AddContour("a1", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 1, 0, {Square("a", 0, 0, 20, 1)});
  AddContour("a2", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 2, 0, {Square("b", 100, 0, 20, 9)});
  AddContour("a3", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 2, 0, {Square("c", 200, 0, 20, 9)});
  AddContour("b1", kQuarter, "ЗУ2", "ЗУ", "образ", "образ", 1, 0, {Square("d", 300, 0, 20, 1)});
  Replace("b1", "Create Region Into Variable fixture_obj 1 4 (300, 0) (320, 20) (320, 0) (300, 20)");
  AddContour("c1", kQuarter, "ЗУ3", "ЕЗ", "уточн", "учтен", 1, 0, {Square("e", 400, 0, 20, 1)});
  Replace("c1", "Create Region Into Variable fixture_obj 2 4 (400, 0) (400, 20) (420, 20) (420, 0) 4 (900, 900) "
                "(900, 910) (910, 910) (910, 900)");
  AddContour("c2", kQuarter, "ЗУ3", "ЕЗ", "уточн", "учтен", 2, 0, {Square("f", 500, 0, 20, 1)});
  Replace("c2", "Create Region Into Variable fixture_obj 1 3 (500, 0) (500.1, 0) (500, 0.1)");
  // Neither a part nor a removed parcel is the document's.
  AddContour("p1", kQuarter, "ЗУ1/1", "ЧУ", "образ", "образ", 1, 0, {Square("g", 600, 0, 20, 1)});
  Replace("p1", "Create Region Into Variable fixture_obj 1 4 (600, 0) (620, 20) (620, 0) (600, 20)");
  AddContour("r1", kQuarter, "77", "ЗУ", "удал", "удал", 1, 0, {Square("k", 700, 0, 20, 1)});
  AddContour("r2", kQuarter, "77", "ЗУ", "удал", "удал", 1, 0, {Square("m", 800, 0, 20, 1)});

  const std::string again = "Исправьте границы участка в слое \"Участки\", затем создайте документ снова.";
  EXPECT_EQ(Refusal(),
            "Участок 50:01:0101001:ЗУ1: в слое \"Участки\" у 2 его объектов один и тот же номер контура 2, а контур "
            "участка узнается по номеру участка и номеру контура, так что все они, кроме одного, пропали бы из "
            "документа. Проверьте номер участка и номер контура этих объектов в слое \"Участки\" (у одного из них "
            "может стоять номер другого участка), затем создайте документ снова.\r\n"
            "Участок 50:01:0101001:ЗУ2 нарисован на карте областью, граница которой пересекает или касается сама "
            "себя. " + again + "\r\n"
            "Контур 1 участка 50:01:0101001:ЗУ3 нарисован на карте областью, кольцо 2 границы которой лежит не "
            "внутри контура отверстием, а вне его земли: контур - одна область, отверстия которой лежат внутри ее "
            "внешней границы (кольца 1). " + again + "\r\n"
            "Контур 2 участка 50:01:0101001:ЗУ3 нарисован на карте областью площадью меньше 0,01 м² - наименьшей "
            "площади, которую указывает документ. " + again);
}

TEST_F(ParcelChecksTest, AnExportsRefusalSpeaksOfTheFile) {
  AddContour("a1", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 1, 0, {Square("a", 0, 0, 20, 1)});
  AddContour("a2", kQuarter, "ЗУ1", "ЗУ", "образ", "образ", 1, 0, {Square("b", 100, 0, 20, 9)});
  AddContour("b1", kQuarter, "ЗУ2", "ЗУ", "образ", "образ", 1, 0, {Square("c", 200, 0, 20, 1)});
  Replace("b1", "Create Region Into Variable fixture_obj 1 3 (200, 0) (200.1, 0) (200, 0.1)");
  const std::string told = Refusal(TParcelUse::Export);
  EXPECT_NE(told.find("пропали бы из файла. "), std::string::npos) << told;
  EXPECT_NE(told.find("наименьшей площади, которую указывает файл. "), std::string::npos) << told;
  EXPECT_EQ(told.find("документ"), std::string::npos) << told;
  EXPECT_NE(told.find("затем выгрузите файл снова.\r\nУчасток 50:01:0101001:ЗУ2"), std::string::npos) << told;
}

}  // namespace
}  // namespace zemdesk::reports
