// An engine with small project tables made by statements, the way the system's own tables
// look, small enough to check every result by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gistest {

class TEngineTest : public ::testing::Test {
 protected:
  void Do(const std::string& s) { engine.Do(s); }
  std::string Eval(const std::string& e) { return engine.Eval(e); }

  // The message of a failing statement; empty when it succeeds.
  std::string DoError(const std::string& s) {
    try {
      engine.Do(s);
    } catch (const gis::TGisError& e) {
      return e.what();
    }
    return {};
  }

  // Column `col` of every row of `table`, fetched as the system fetches them.
  std::vector<std::string> Rows(const std::string& table, const std::string& col) { return Values(table, table + "." + col); }

  // Expression `expr` evaluated at every row of `table`.
  std::vector<std::string> Values(const std::string& table, const std::string& expr) {
    std::vector<std::string> out;
    Do("Fetch First From " + table);
    while (Eval("EOT(" + table + ")") == "F") {
      out.push_back(Eval(expr));
      Do("Fetch Next From " + table);
    }
    return out;
  }

  // "Участки": parcel ЗУ1 of two contours (the first a square with a square hole, 9600 sq m;
  // the second 100 sq m) and parcel ЗУ2 (5000 sq m). "Участки_точки": the corners of the
  // first contour of ЗУ1 with their ring numbers. "Участки_связи": the links of its outer ring.
  void MakeProjectTables() {
    const std::string cs = "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)";
    Do("Create Table Участки (ID_участка Char(10), Квартал Char(20), Номер_участка Char(20), Тип_участка Char(10), "
       "Статус_участка Char(10), Тип_контура Char(10), Номер_контура SmallInt, Площадь_декл Decimal(12,2), "
       "Система_координат Char(10), Mt Decimal(6,2), Формула_погрешности Char(40), Вид_права Char(20))");
    Do("Create Map For Участки " + cs);
    Do("Dim o As Object");
    Do("Create Region Into Variable o 2 4 (0,0) (100,0) (100,100) (0,100) 4 (40,40) (60,40) (60,60) (40,60) "
       "Pen (1,2,0) Brush (2,16777215,16777215)");
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Площадь_декл, obj) Values (\"u1\", \"50:01:0101001\", \"ЗУ1\", \"ЗУ\", \"образ\", \"образ\", 1, 9600.004, o)");
    Do("Create Region Into Variable o 1 4 (300,0) (310,0) (310,10) (300,10)");
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Площадь_декл, obj) Values (\"u3\", \"50:01:0101001\", \"ЗУ1\", \"ЗУ\", \"образ\", \"образ\", 2, 100, o)");
    Do("Create Region Into Variable o 1 4 (100,0) (200,0) (200,50) (100,50)");
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Площадь_декл, obj) Values (\"u2\", \"50:01:0101001\", \"ЗУ2\", \"ЗУ\", \"уточн\", \"учтен\", 1, 5000, o)");

    Do("Create Table Участки_точки (ID_точки Char(10), ID_участка Char(10), Номер_точки Char(10), Nпол SmallInt, "
       "Nпп SmallInt, Статус_точки Char(10), Номер_в_схеме Char(10), Примечание Char(40), Прохождение Char(40), "
       "Mt Decimal(6,2), Закрепление Char(20))");
    Do("Create Map For Участки_точки " + cs);
    const struct {
      const char* id;
      const char* number;
      int ring, order;
      double x, y;
    } points[] = {{"p1", "н1", 1, 1, 0, 0},    {"p2", "н2", 1, 2, 100, 0},  {"p3", "н3", 1, 3, 100, 100},
                  {"p4", "н4", 1, 4, 0, 100},  {"p5", "н5", 2, 2, 40, 40},  {"p6", "н6", 2, 1, 60, 40}};
    for (const auto& p : points) {
      Do("Create Point Into Variable o (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") Symbol (35,0,12)");
      Do(std::string("Insert Into Участки_точки (ID_точки, ID_участка, Номер_точки, Nпол, Nпп, Статус_точки, obj) Values (\"") +
         p.id + "\", \"u1\", \"" + p.number + "\", " + std::to_string(p.ring) + ", " + std::to_string(p.order) + ", \"образ\", o)");
    }

    Do("Create Table Участки_связи (ID_участка Char(10), Номер_связи SmallInt, Номер_полигона SmallInt, "
       "ID_точки1 Char(10), ID_точки2 Char(10), Статус_связи Char(10))");
    Do("Create Map For Участки_связи " + cs);
    const char* links[][3] = {{"1", "p1", "p2"}, {"2", "p2", "p3"}, {"3", "p3", "p4"}, {"4", "p4", "p1"}};
    for (const auto& l : links) {
      Do(std::string("Insert Into Участки_связи (ID_участка, Номер_связи, Номер_полигона, ID_точки1, ID_точки2, Статус_связи) "
                     "Values (\"u1\", ") + l[0] + ", 1, \"" + l[1] + "\", \"" + l[2] + "\", \"образ\")");
    }
    Do("Undim o");
  }

  gis::TEngine engine;
};

}  // namespace gistest
