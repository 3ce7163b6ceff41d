// The parcel window's captions that name a parcel's own data: the register files' refusals name
// a parcel's field by them.
#pragma once

namespace zemdesk::parcels {

inline constexpr char kZUInfoCaption[] = "Информация об участке";
inline constexpr char kCadastralBlockCaption[] = "Номер кадастрового квартала";
inline constexpr char kZoneDesignationCaption[] = "Обозначение территориальной зоны";
inline constexpr char kZoneKindCaption[] = "Вид зоны";
inline constexpr char kCategoryCaption[] = "Категория земель";
inline constexpr char kUtilizationDocCaption[] = "Вид использования участка по документу";

}  // namespace zemdesk::parcels
