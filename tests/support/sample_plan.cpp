#include "support/sample_plan.h"

#include <filesystem>

namespace zdtest {

std::string MapWindowStatements(const std::string& tables, const std::string& title) {
  return " --do 'Map From " + tables + "' --do 'Set Window FrontWindow() Title \"" + title + "\"'";
}

std::string SamplePlanStatements(const std::string& project) {
  std::string statements;
  if (!std::filesystem::exists(project + "/Условные_обозначения.TAB")) {
    statements +=
        " --do 'Create Table Условные_обозначения (Тип Char(10), Nn SmallInt, Описание Char(100))'"
        " --do 'Create Map For Условные_обозначения CoordSys NonEarth Units \"cm\" Bounds (-1000, -1000) (1000, "
        "1000)'";
  }
  return statements +
         MapWindowStatements("Геодезические_измерения, Геодезические_изм_листы", "Схема геодезических измерений") +
         MapWindowStatements("Участки, Схема_участков_листы", "Схема расположения земельных участков") +
         MapWindowStatements("Участки, Участки_листы", "Чертеж земельных участков") +
         MapWindowStatements("Участки", "м/п - абрис - н1");
}

}  // namespace zdtest
