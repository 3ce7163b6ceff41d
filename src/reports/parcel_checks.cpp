#include "reports/parcel_checks.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "platform/text/format.h"
#include "reports/ring_shapes.h"

namespace zemdesk::reports {

namespace {

// The words of a refusal that depend on what the parcels are checked for.
struct TUseWords {
  const char* made;    // what a contour left out would be missing from
  const char* writes;  // what writes the area
  const char* again;   // what to do once the layer is mended
};

TUseWords WordsOf(TParcelUse use) {
  if (use == TParcelUse::Export) return {"файла", "файл", "выгрузите файл снова"};
  return {"документа", "документ", "создайте документ снова"};
}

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

// Why the parcel `name` cannot be drawn or measured, its object being of the GIS kind `kind` (empty:
// none), and what to change.
std::string UndrawnParcel(const std::string& name, const std::string& kind, const TUseWords& words) {
  if (kind.empty()) {
    return text::Format(
        "Участок %s не нарисован на карте: в слое \"Участки\" у его строки нет объекта, и по нему нельзя посчитать "
        "ни площадь, ни координаты. Нарисуйте его границы в слое \"Участки\" (или удалите строку без объекта), "
        "затем %s.",
        {name, words.again});
  }
  return text::Format(
      "Участок %s нарисован на карте не замкнутой областью: в слое \"Участки\" его объект - %s, и по нему нельзя "
      "посчитать площадь. Замените объект участка в слое \"Участки\" областью по его границам, затем %s.",
      {name, ObjectKindName(kind), words.again});
}

// A parcel as its contours are known: by quarter, number and status.
struct TParcelKey {
  std::string quarter, number, status;
  auto operator<=>(const TParcelKey&) const = default;
  std::string Name() const { return quarter + ":" + number; }
};

// Reads the named columns of the current row of `table` in one call.
std::vector<std::string> RowTexts(TMapInfo& mi, const std::string& table, std::initializer_list<const char*> columns) {
  std::vector<std::string> expressions;
  for (const char* column : columns) expressions.push_back(table + "." + column);
  std::vector<std::string> texts;
  for (TEvalResult& result : mi.EvalAll(expressions)) texts.push_back(std::move(result.AsString));
  return texts;
}

// The parcels' rows without a drawn region, one refusal per parcel and kind of object.
void TellUndrawn(TMapInfo& mi, std::string_view types, std::string_view statuses, const TUseWords& words,
                 std::vector<std::string>& told) {
  mi.Exec("Select Квартал, Номер_участка, Str$(obj) \"Вид_объекта\" From Участки Where Тип_участка in (%s) and "
          "Статус_участка in (%s) and (Not Obj or Str$(obj) <> \"Region\") Into q_undrawn NoSelect",
          {types, statuses});
  TQueryTable rows(mi, "q_undrawn");
  std::set<std::string> seen;
  for (mi.Fetch(rows.Name(), fdFirst); !mi.EOT(rows.Name()); mi.Fetch(rows.Name(), fdNext)) {
    const std::vector<std::string> row = RowTexts(mi, rows.Name(), {"Квартал", "Номер_участка", "Вид_объекта"});
    const std::string name = row[0] + ":" + row[1];
    if (seen.insert(name + "\n" + row[2]).second) told.push_back(UndrawnParcel(name, row[2], words));
  }
}

// The number of contour rows of each parcel, and a refusal for each contour number that two rows
// or more of one parcel share: a section that takes a contour by its number keeps only one.
std::map<TParcelKey, int> TellSharedContourNumbers(TMapInfo& mi, std::string_view types, std::string_view statuses,
                                                   const TUseWords& words, std::vector<std::string>& told) {
  mi.Exec("Select Квартал, Номер_участка, Статус_участка, Номер_контура, Count(*) \"Объектов\" From Участки Where "
          "Тип_участка in (%s) and Статус_участка in (%s) Group By Квартал, Номер_участка, Статус_участка, "
          "Номер_контура Order By Квартал, Номер_участка, Статус_участка, Номер_контура Into q_contour_keys NoSelect",
          {types, statuses});
  TQueryTable keys(mi, "q_contour_keys");
  std::map<TParcelKey, int> contours;
  for (mi.Fetch(keys.Name(), fdFirst); !mi.EOT(keys.Name()); mi.Fetch(keys.Name(), fdNext)) {
    const std::vector<std::string> row =
        RowTexts(mi, keys.Name(), {"Квартал", "Номер_участка", "Статус_участка", "Номер_контура", "Объектов"});
    const TParcelKey parcel{row[0], row[1], row[2]};
    const int objects = std::stoi(row[4]);
    contours[parcel] += objects;
    if (objects < 2) continue;
    told.push_back(text::Format(
        "Участок %s: в слое \"Участки\" у %d его объектов один и тот же номер контура %s, а контур участка "
        "узнается по номеру участка и номеру контура, так что все они, кроме одного, пропали бы из %s. "
        "Проверьте номер участка и номер контура этих объектов в слое \"Участки\" (у одного из них может стоять "
        "номер другого участка), затем %s.",
        {parcel.Name(), objects, row[3], words.made, words.again}));
  }
  return contours;
}

// The rings of the region in the object variable `object`.
std::vector<TRingNodes> RegionRings(TMapInfo& mi, const std::string& object) {
  std::vector<TRingNodes> rings(static_cast<size_t>(std::max(0, mi.ObjectInfo(object, 21).AsInteger)));
  for (size_t k = 1; k <= rings.size(); ++k) {
    const int32_t nodes = mi.ObjectInfo(object, 21 + static_cast<int32_t>(k)).AsInteger;
    std::vector<std::string> expressions;
    for (int32_t i = 1; i <= nodes; ++i) {
      expressions.push_back(text::Format("ObjectNodeX(%s,%d,%d)", {object, k, i}));
      expressions.push_back(text::Format("ObjectNodeY(%s,%d,%d)", {object, k, i}));
    }
    const std::vector<TEvalResult> values = mi.EvalAll(expressions);
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
      rings[k - 1].push_back({static_cast<double>(values[i].AsFloat), static_cast<double>(values[i + 1].AsFloat)});
    }
  }
  return rings;
}

// What is wrong with the drawing of a contour, as the sentence after the contour's name says it.
std::string ShapeFault(const TShapeFinding& finding, size_t rings, const TUseWords& words) {
  const std::string ring = std::to_string(finding.ring), other = std::to_string(finding.other);
  switch (finding.fault) {
    case TShapeFault::OnePoint:
      return "областью без площади: все ее точки совпадают.";
    case TShapeFault::OneLine:
      return "областью без площади: ее точки лежат на одной линии.";
    case TShapeFault::TooSmall:
      return std::string("областью площадью меньше 0,01 м² - наименьшей площади, которую указывает ") + words.writes +
             ".";
    case TShapeFault::RingCrossesItself:
      if (rings == 1) return "областью, граница которой пересекает или касается сама себя.";
      return "областью, кольцо " + ring + " границы которой пересекает или касается само себя.";
    case TShapeFault::RingsCross:
      return "областью, кольца " + ring + " и " + other + " границы которой пересекают друг друга.";
    case TShapeFault::RingOutside:
      return "областью, кольцо " + ring + " границы которой лежит не внутри контура отверстием, а вне его земли: "
             "контур - одна область, отверстия которой лежат внутри ее внешней границы (кольца " + other + ").";
    case TShapeFault::None:
      break;
  }
  return {};
}

// A refusal for each drawn contour whose shape is no contour's: one it crosses, a ring outside it,
// no or too little area.
void TellMisshapen(TMapInfo& mi, std::string_view types, std::string_view statuses, const TUseWords& words,
                   const std::map<TParcelKey, int>& contours, std::vector<std::string>& told) {
  mi.Exec("Select Квартал, Номер_участка, Статус_участка, Номер_контура, CartesianArea(obj, \"sq m\") \"Площадь\" "
          "From Участки Where Тип_участка in (%s) and Статус_участка in (%s) and Str$(obj) = \"Region\" Order By "
          "Квартал, Номер_участка, Статус_участка, Номер_контура Into q_drawn NoSelect",
          {types, statuses});
  TQueryTable rows(mi, "q_drawn");
  TObjectVariable object(mi);
  for (mi.Fetch(rows.Name(), fdFirst); !mi.EOT(rows.Name()); mi.Fetch(rows.Name(), fdNext)) {
    mi.Exec("%s = %s.obj", {object.Name(), rows.Name()});
    const std::vector<TRingNodes> rings = RegionRings(mi, object.Name());
    const double area = mi.Eval("%s.Площадь", {rows.Name()}).AsFloat;
    const TShapeFinding finding = JudgeContourShape(rings, area);
    if (finding.fault == TShapeFault::None) continue;
    const std::vector<std::string> row =
        RowTexts(mi, rows.Name(), {"Квартал", "Номер_участка", "Статус_участка", "Номер_контура"});
    const TParcelKey parcel{row[0], row[1], row[2]};
    const auto count = contours.find(parcel);
    const std::string who = count != contours.end() && count->second > 1
                                ? "Контур " + row[3] + " участка " + parcel.Name()
                                : "Участок " + parcel.Name();
    told.push_back(who + " нарисован на карте " + ShapeFault(finding, rings.size(), words) +
                   " Исправьте границы участка в слое \"Участки\", затем " + words.again + ".");
  }
}

}  // namespace

void RequireMeasurableParcels(TMapInfo& mi, std::string_view types, std::string_view statuses, TParcelUse use) {
  const TUseWords words = WordsOf(use);
  std::vector<std::string> told;
  TellUndrawn(mi, types, statuses, words, told);
  const std::map<TParcelKey, int> contours = TellSharedContourNumbers(mi, types, statuses, words, told);
  TellMisshapen(mi, types, statuses, words, contours, told);
  if (told.empty()) return;
  std::string text;
  for (const std::string& one : told) text += (text.empty() ? "" : "\r\n") + one;
  throw std::runtime_error(text);
}

}  // namespace zemdesk::reports
