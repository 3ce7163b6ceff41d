#include "support/misdrawn_parcels.h"

namespace zdtest {

namespace {

// ЗУ2's first contour as the GIS has it, in the variable "zu2", for the objects that replace it.
constexpr const char* kFirstContour =
    " --do 'Dim zu2 As Object' --do 'Dim bad As Object' --do 'Select * From Участки Where Номер_участка = \"ЗУ2\" "
    "and Номер_контура = 1 Into q_zu2 NoSelect' --do 'Fetch First From q_zu2' --do 'zu2 = q_zu2.obj'";

// Node `i` of the contour's ring, moved by (dx, dy) metres.
std::string Node(int i, const std::string& dx = "", const std::string& dy = "") {
  const std::string n = std::to_string(i);
  return "(ObjectNodeX(zu2, 1, " + n + ")" + dx + ", ObjectNodeY(zu2, 1, " + n + ")" + dy + ")";
}

// A corner of the contour's bounds: `x` and `y` are ObjectGeography's codes.
std::string Corner(int x, int y) {
  return "(ObjectGeography(zu2, " + std::to_string(x) + "), ObjectGeography(zu2, " + std::to_string(y) + "))";
}

// The statements that put the object made by `create` into the variable "bad" in place of the
// contour's.
std::string Replaced(const std::string& create) {
  return std::string(kFirstContour) + " --do '" + create +
         "' --do 'Update Участки Set obj = bad Where Номер_участка = \"ЗУ2\" and Номер_контура = 1' --do 'Commit "
         "Table Участки'";
}

constexpr const char* kContour = "Контур 1 участка 26:05:060402:ЗУ2 нарисован на карте ";

}  // namespace

std::vector<TMisdrawnParcel> MisdrawnParcels() {
  return {
      {"without its object",
       " --do 'Delete Object From Участки Where Номер_участка = \"ЗУ2\"' --do 'Commit Table Участки'",
       ":ЗУ2 не нарисован на карте: в слое \"Участки\" у его строки нет объекта"},
      {"an open line", Replaced("Create Pline Into Variable bad 4 " + Node(1) + " " + Node(2) + " " + Node(3) + " " + Node(4)),
       ":ЗУ2 нарисован на карте не замкнутой областью: в слое \"Участки\" его объект - линия"},
      {"a region without area",
       Replaced("Create Region Into Variable bad 1 3 " + Node(1) +
                " ((ObjectNodeX(zu2, 1, 1) + ObjectNodeX(zu2, 1, 2)) / 2, (ObjectNodeY(zu2, 1, 1) + "
                "ObjectNodeY(zu2, 1, 2)) / 2) " +
                Node(2)),
       std::string(kContour) + "областью без площади: ее точки лежат на одной линии."},
      // A slip in the layer's attribute: ЗУ1's one contour, number 1, taken for ЗУ2's.
      {"its contour number twice",
       " --do 'Update Участки Set Номер_участка = \"ЗУ2\" Where Номер_участка = \"ЗУ1\"' --do 'Commit Table Участки'",
       "Участок 26:05:060402:ЗУ2: в слое \"Участки\" у 2 его объектов один и тот же номер контура 1, а контур "
       "участка узнается по номеру участка и номеру контура"},
      {"a ring crossing itself",
       Replaced("Create Region Into Variable bad 1 4 " + Corner(1, 2) + " " + Corner(3, 4) + " " + Corner(3, 2) + " " +
                Corner(1, 4)),
       std::string(kContour) + "областью, граница которой пересекает или касается сама себя."},
      // A square metre 500 m away: the contour's own ring stays the larger, its outer one.
      {"a second ring outside it",
       Replaced("Create Region Into Variable bad 2 5 " + Node(1) + " " + Node(2) + " " + Node(3) + " " + Node(4) + " " +
                Node(5) + " 4 " + Node(1, " + 500", " + 500") + " " + Node(1, " + 500", " + 501") + " " +
                Node(1, " + 501", " + 501") + " " + Node(1, " + 501", " + 500")),
       std::string(kContour) + "областью, кольцо 2 границы которой лежит не внутри контура отверстием, а вне его "
                               "земли"},
      {"a triangle of half a hundredth of a square metre",
       Replaced("Create Region Into Variable bad 1 3 " + Node(1) + " " + Node(1, " + 0.1") + " " + Node(1, "", " + 0.1")),
       std::string(kContour) + "областью площадью меньше 0,01 м²"},
  };
}

}  // namespace zdtest
