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
inline constexpr char kZUNoteCaption[] = "Иные сведения";
inline constexpr char kAreaFormulaCaption[] = "Формула расчета погрешности площади";
inline constexpr char kEncumbranceKindCaption[] = "Вид обременения";
inline constexpr char kEncumbranceContentCaption[] = "Содержание обременения/Сведения об ОН, расположенном на ЗУ";

inline constexpr char kFormationPageCaption[] = "Сведения об образовании";
inline constexpr char kPrevNumbersPageCaption[] = "Номера, из которых образован ЗУ";

// An object that gives the parcel access, edited in a window of its own.
inline constexpr char kAccessWindowCaption[] = "Ообъект доступа";
inline constexpr char kAccessCadNumberCaption[] = "Кадастровый номер";
inline constexpr char kAccessDesignationCaption[] = "Обозначение ЗУ";
inline constexpr char kAccessOtherCaption[] = "Другой объект доступа";

}  // namespace zemdesk::parcels
