/*
 * Builds options that each begin with a space and hold their statement in single quotes, so they
 * can be appended one after another.
 */
#include "support/sample_plan.h"

#include <filesystem>

namespace zdtest {

std::string SamplePlanStatements(const std::string& project) {
  std::string statements;
  if (!std::filesystem::exists(project + "/Условные_обозначения.TAB")) {
    statements +=
        " --do 'Create Table Условные_обозначения (Тип Char(10), Nn SmallInt, Описание Char(100))'"
        " --do 'Create Map For Условные_обозначения CoordSys NonEarth Units \"cm\" Bounds (-1000, -1000) (1000, "
        "1000)'";
  }
  // The windows come last, after the legend's table and its map are created.
  return statements + SampleWindowStatements(project);
}

std::string SampleWindowStatements(const std::string& project) {
  return " --do 'Run Application \"" + project + "/Окна.wor\"'";
}

}  // namespace zdtest
