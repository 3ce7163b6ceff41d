#include "reports/parcel_queries.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "platform/text/format.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

// A GIS object's kind as the user reads it.
std::string ObjectKindName(const std::string& kind) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"Line", "отрезок"}, {"Polyline", "линия"}, {"Point", "точка"},     {"Multipoint", "набор точек"},
      {"Text", "текст"},   {"Arc", "дуга"},       {"Ellipse", "эллипс"}, {"Rectangle", "прямоугольник"},
      {"Rounded Rectangle", "прямоугольник"},       {"Collection", "коллекция объектов"}};
  for (const auto& [gis, name] : kNames) {
    if (kind == gis) return name;
  }
  return "объект вида " + kind;
}

// The column list of kParcelGroups followed by a tail of its own.
std::string GroupColumnsWith(std::string_view tail) {
  return std::string(kParcelGroups.substr(0, kParcelGroups.find(" From %s"))) + std::string(tail);
}

// Why the parcel `name` cannot be drawn or measured, its object being of the GIS kind `kind` (empty:
// none), and what to change.
std::string UnmeasurableParcel(const std::string& name, const std::string& kind) {
  if (kind.empty()) {
    return text::Format(
        "Участок %s не нарисован на карте: в слое \"Участки\" у его строки нет объекта, и по нему нельзя посчитать "
        "ни площадь, ни координаты. Нарисуйте его границы в слое \"Участки\" (или удалите строку без объекта), "
        "затем создайте документ снова.",
        {name});
  }
  if (kind != "Region") {
    return text::Format(
        "Участок %s нарисован на карте не замкнутой областью: в слое \"Участки\" его объект - %s, и по нему нельзя "
        "посчитать площадь. Замените объект участка в слое \"Участки\" областью по его границам, затем создайте "
        "документ снова.",
        {name, ObjectKindName(kind)});
  }
  return text::Format(
      "Участок %s нарисован на карте областью без площади: ее точки лежат на одной линии. Исправьте границы участка в "
      "слое \"Участки\", затем создайте документ снова.",
      {name});
}

}  // namespace

const std::string& PartsInContourQuery() {
  static const std::string query = GroupColumnsWith(
      " From %s Where Тип_участка = \"%s\" and Статус_участка in (%s) and Obj Within Any (Select Obj From %s) Group "
      "By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s NoSelect");
  return query;
}

const std::string& EntriesInContourQuery() {
  static const std::string query = GroupColumnsWith(
      " From %s Where Тип_участка = \"%s\" and Статус_участка in (%s) and Тип_контура in(%s) and Obj Within Any "
      "(Select Obj From %s) Group By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s NoSelect");
  return query;
}

void RequireMeasurableParcels(TMapInfo& mi, std::string_view types, std::string_view statuses) {
  // The conditions are tried in order, so the area is asked only of a region. A region under a
  // hundredth of a square metre, the least area a document prints, has its points on one line.
  mi.Exec("Select Квартал, Номер_участка, Str$(obj) \"Вид_объекта\" From Участки Where Тип_участка in (%s) and "
          "Статус_участка in (%s) and (Not Obj or Str$(obj) <> \"Region\" or CartesianArea(obj, \"sq m\") < 0.01) "
          "Into q_unmeasurable NoSelect",
          {types, statuses});
  TQueryTable rows(mi, "q_unmeasurable");
  std::set<std::string> seen;
  std::string told;
  for (mi.Fetch(rows.Name(), fdFirst); !mi.EOT(rows.Name()); mi.Fetch(rows.Name(), fdNext)) {
    const std::string name = mi.Eval("%s.Квартал", {rows.Name()}).AsString + ":" +
                             mi.Eval("%s.Номер_участка", {rows.Name()}).AsString;
    const std::string kind = mi.Eval("%s.Вид_объекта", {rows.Name()}).AsString;
    if (!seen.insert(name + "\n" + kind).second) continue;
    if (!told.empty()) told += "\r\n";
    told += UnmeasurableParcel(name, kind);
  }
  if (!told.empty()) throw std::runtime_error(told);
}

void SelectParcelContours(TMapInfo& mi, std::string_view quarter, std::string_view number, std::string_view status,
                          std::string_view result, std::string_view contourTypes) {
  mi.Exec(kParcelContours, {"Участки", TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number),
                            TMapInfo::StrToMI(status), contourTypes, result});
}

void SelectParcelContoursInSystem(TMapInfo& mi, std::string_view system, std::string_view quarter,
                                  std::string_view number, std::string_view status, std::string_view result,
                                  std::string_view contourTypes) {
  mi.Exec(kParcelContoursInSystem, {TMapInfo::StrToMI(system), "Участки", TMapInfo::StrToMI(quarter),
                                    TMapInfo::StrToMI(number), TMapInfo::StrToMI(status), contourTypes, result});
}

std::string ParcelCondition(std::string_view type, std::string_view status, std::string_view quarter,
                            std::string_view number, bool withRemoved) {
  std::string condition =
      text::Format("Тип_участка = \"%s\" and Статус_участка = \"%s\" and Квартал = \"%s\" and Номер_участка = \"%s\"",
                   {TMapInfo::StrToMI(type), TMapInfo::StrToMI(status), TMapInfo::StrToMI(quarter),
                    TMapInfo::StrToMI(number)});
  if (!withRemoved) condition += " and Тип_контура <> \"удал\"";
  return condition;
}

double ParcelArea(TMapInfo& mi, std::string_view type, std::string_view status, std::string_view quarter,
                  std::string_view number, bool wholeMetres) {
  return ParcelsArea(mi, "Участки", ParcelCondition(type, status, quarter, number), wholeMetres);
}

}  // namespace zemdesk::reports
