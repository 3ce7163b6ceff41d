// The GIS queries over "Участки" that the parcel documents share. Each is a format for
// TMapInfo::Exec; the arguments are named beside it. The functions below run the ones that name
// one parcel or contour: its values come from the project's data (a register file may have put
// them there), so they enter the statement only as GIS strings.
#pragma once

#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

// The parcel groups (one row per quarter, number and status) in the order they were drawn.
// Arguments: table, type list, status list, extra condition, result table.
inline constexpr std::string_view kParcelGroups =
    "Select ID_участка, Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, "
    "Статус_участка, Тип_контура, Формула_погрешности, Вид_права, Val(Mid$(Номер_участка, "
    "InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", Count(*) \"Количество\", "
    "Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) \"Площадь\", Sum(Round(Площадь_декл, \"0.01\")) "
    "\"Площадь_декл\", Mt, Sum(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", "
    "Sum(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\" From %s Where Тип_участка in (%s) and "
    "Статус_участка in (%s)%s Group By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s "
    "NoSelect";

// The parcel groups in the order of quarter, then the number after the letter "У" (either case)
// of the parcel number, then number and status. Arguments: table, extra columns (empty or ending
// with ", "), type list, status list, result table.
inline constexpr std::string_view kParcelsByNumber =
    "Select Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Статус_участка, "
    "Val(Mid$(Номер_участка, InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", "
    "%sCount(*) \"Количество\" From %s Where Тип_участка in(%s) and Статус_участка in (%s) Group By Квартал, "
    "Номер_участка, Статус_участка Order By Квартал, Порядковый_номер, Номер_участка, Статус_участка Into %s "
    "NoSelect";

// The contours of one parcel, the outer ones ("образ" before "учтен" by the type's length)
// first. Arguments: table, quarter, number, status, contour-type list, result table.
inline constexpr std::string_view kParcelContours =
    "Select ID_участка, Статус_участка, Тип_контура, Квартал, Номер_участка, Номер_контура, Система_координат, Mt,  "
    "Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") \"Площадь_декл\", "
    "(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", (ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) "
    "\"K2\", Len(Тип_контура) \"Длина_типа\", Формула_погрешности From %s Where Квартал = \"%s\" and Номер_участка "
    "= \"%s\" and Статус_участка = \"%s\" and Тип_контура in(%s) Into %s Order By Длина_типа Desc, Тип_контура, "
    "Номер_контура NoSelect";

// The same contours of one coordinate system. Arguments: system identifier, table, quarter,
// number, status, contour-type list, result table.
inline constexpr std::string_view kParcelContoursInSystem =
    "Select ID_участка, Статус_участка, Тип_контура, Квартал, Номер_участка, Номер_контура, Система_координат, Mt,  "
    "Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") \"Площадь_декл\", "
    "(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", (ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) "
    "\"K2\", Len(Тип_контура) \"Длина_типа\", Формула_погрешности From %1:s Where Квартал = \"%2:s\" and "
    "Номер_участка = \"%3:s\" and Статус_участка = \"%4:s\" and Тип_контура in(%5:s) and Система_координат = "
    "\"%0:s\" Into %6:s Order By Длина_типа Desc, Тип_контура, Номер_контура NoSelect";

// The polygon numbers of one contour's boundary links. Arguments: contour identifier, result.
inline constexpr std::string_view kContourPolygons =
    "Select Номер_полигона From Участки_связи Where ID_участка = \"%s\" Group By Номер_полигона Order By "
    "Номер_полигона Into %s NoSelect";

// The boundary links of one ring of a contour with their first points, in order. Arguments:
// contour identifier, polygon number, result table.
inline constexpr std::string_view kPolygonLinks =
    "Select Номер_связи, Статус_связи, Номер_полигона, Участки_связи.ID_точки1, Участки_точки.Номер_точки,       "
    "Участки_связи.ID_точки2, Статус_точки, Номер_в_схеме, Примечание, Прохождение, Mt, Nпп From  Участки_связи, "
    "Участки_точки Where Участки_связи.ID_участка = \"%s\" and Участки_связи.Номер_полигона = %d   and "
    "Участки_точки.ID_точки = Участки_связи.ID_точки1 Order By Номер_связи Into %s NoSelect";


// The rings of one contour's points, one row per ring number in the order of their first points.
// Arguments: point table, contour identifier, result table.
inline constexpr std::string_view kContourPointRings =
    "Select Nпол, ID_точки From %s Where ID_участка=\"%s\" Group By Nпол Order By ID_точки Into %s NoSelect";

// The points of one ring of a contour in order, of the four statuses given. Arguments: point
// table, contour identifier, ring number, four statuses, result table.
inline constexpr std::string_view kRingPoints =
    "Select * From %s Where ID_участка=\"%s\" and Nпол=%d and Статус_точки in(\"%s\", \"%s\", \"%s\", \"%s\") "
    "Order By ID_точки Into %s NoSelect";

// Every point of one ring of a contour in order. Arguments: point table, contour identifier, ring
// number, result table.
inline constexpr std::string_view kRingAllPoints =
    "Select * From %s Where ID_участка = \"%s\" and Nпол = %d Order By ID_точки Into %s NoSelect";


// One point of a point table by its identifier. Arguments: point table, point identifier, result
// table.
inline constexpr std::string_view kPointById = "Select * From %s Where ID_точки = \"%s\" Into %s NoSelect";

// The area of a register parcel's region and its declared area, both to hundredths. Arguments:
// register table, quarter, number, result table.
inline constexpr std::string_view kRegisterParcelArea =
    "Select Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь, \"0.01\") \"Площадь_декл\" From %s "
    "Where Str$(obj) = \"Region\" and Квартал=\"%s\" and Номер=\"%s\" Into %s NoSelect";

// The register's parcels (regions of the register layer) that hold an object of the project's
// layer, one row per parcel with its number and kind named as in "Участки". Arguments: register
// table, project table, result table.
inline constexpr std::string_view kRegisterParcelsHolding =
    "Select Квартал, Номер \"Номер_участка\", (Квартал+\":\"+Номер) \"Кад_номер\", Тип \"Тип_участка\", Статус "
    "\"Статус_участка\" From %s Where Str$(obj) = \"Region\" and Obj Contains Any(Select Obj From %s) Order By "
    "Col1, Col2 Group By Col1, Col2, Col5 Into %s NoSelect";

// The parts of one parcel: the objects whose number, up to the first "/", is the parcel's.
// Arguments: table, quarter, parcel number, part type, status list, result table.
inline constexpr std::string_view kParcelParts =
    "Select ID_участка, Квартал, Номер_участка, (Квартал+\":\"+Номер_участка) \"Кад_номер\", Тип_участка, "
    "Статус_участка, Тип_контура, Формула_погрешности, Вид_права, Val(Mid$(Номер_участка, "
    "InStr(1,UCase$(Номер_участка),\"У\")+1, Len(Номер_участка))) \"Порядковый_номер\", Count(*) \"Количество\", "
    "Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) \"Площадь\", Sum(Round(Площадь_декл, \"0.01\")) "
    "\"Площадь_декл\", Mt, Sum(ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", "
    "Sum(ObjectGeography(obj, 4)-ObjectGeography(obj, 2)) \"K2\" From %s Where Квартал=\"%s\" and "
    "Mid$(Номер_участка, 1, InStr(1, Номер_участка, \"/\")-1) = \"%s\" and Тип_участка=\"%s\" and "
    "Статус_участка in(%s) Group By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s NoSelect";

// The parcel groups of a type lying within any contour of a contour table (the columns of
// kParcelGroups). Arguments: table, type, status list, contour table, result table.
const std::string& PartsInContourQuery();
// The same, also by contour type. Arguments: table, type, status list, contour-type list,
// contour table, result table.
const std::string& EntriesInContourQuery();

// The types and statuses of the parcels the catalogues list, and the contour types they take.
inline constexpr std::string_view kParcelTypes = "\"ЗУ\",\"ЕЗ\"";
inline constexpr std::string_view kNewParcelStatuses = "\"образ\",\"уточн\"";
inline constexpr std::string_view kContourTypes = "\"образ\",\"учтен\"";
// The types of the parcels a boundary plan forms, changes or specifies, single-use land and the
// adjacent parcels whose borders it specifies among them.
inline constexpr std::string_view kPlanParcelTypes = "\"ЗУ\",\"ЕЗ\",\"ЗУС\",\"ЕЗС\",\"ЗУСП\",\"ЕЗСП\"";
// The statuses of the parcels the act of handing over boundary marks lists, and of those the
// boundary plan and the land-survey project form, change or specify.
inline constexpr std::string_view kActParcelStatuses = "\"образ\",\"уточн\",\"измен\"";

// The contours of one parcel (kParcelContours over "Участки" with the contour types, kContourTypes
// unless given) into `result`.
void SelectParcelContours(TMapInfo& mi, std::string_view quarter, std::string_view number, std::string_view status,
                          std::string_view result, std::string_view contourTypes = kContourTypes);

// The contours of one parcel in the coordinate system `system` (kParcelContoursInSystem) into
// `result`.
void SelectParcelContoursInSystem(TMapInfo& mi, std::string_view system, std::string_view quarter,
                                  std::string_view number, std::string_view status, std::string_view result,
                                  std::string_view contourTypes);

// The GIS condition on "Участки" for one parcel's contours with its type and status, the removed
// ones ("удал") aside unless `withRemoved`.
std::string ParcelCondition(std::string_view type, std::string_view status, std::string_view quarter,
                            std::string_view number, bool withRemoved = false);

// The area of one parcel's contours of "Участки" with its type and status, the removed ones
// ("удал") aside: in whole metres, or in hundredths when not `wholeMetres`.
double ParcelArea(TMapInfo& mi, std::string_view type, std::string_view status, std::string_view quarter,
                  std::string_view number, bool wholeMetres = true);

}  // namespace zemdesk::reports
