/*
 * Runs the grouped parcel query into q_zu_new; MIList quotes and joins the values that the query
 * places, as they come, inside its in (...) conditions.
 */
#include "reports/parcel_groups.h"

#include "_common/gis/map_info.h"
#include "_common/text_routines.h"

namespace zemdesk::reports {

std::string MIList(std::initializer_list<std::string_view> values) {
  std::string list;
  for (const std::string_view value : values) list += (list.empty() ? "" : ",") + QuoteMI(value);
  return list;
}

void SelectParcelGroups(TMapInfo& MI, std::string_view types, std::string_view statuses,
                        std::string_view extraCondition) {
  // Each contour is rounded before the sum: two of 10.004 give 20.00, not the 20.01 of a rounded
  // total. The order number is what follows the first "У": "ЗУ12" gives 12, and a number without
  // that letter is read from its start, since InStr then returns 0.
  MI.Exec(
      "Select ID_участка, Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, "
      "Статус_участка, Тип_контура, Формула_погрешности, Вид_права, Val(Mid$(Номер_участка, "
      "InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", Count(*) \"Количество\", "
      "Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) \"Площадь\", Sum(Round(Площадь_декл, \"0.01\")) "
      "\"Площадь_декл\", Mt, Sum(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", "
      "Sum(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\" From %s Where Тип_участка in (%s) and "
      "Статус_участка in (%s)%s Group By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s "
      "NoSelect",
      {"Участки", types, statuses, extraCondition, kParcelGroups});
}

}  // namespace zemdesk::reports
