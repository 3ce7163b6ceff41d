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
inline constexpr char kServitudeCaption[] = "Кадастровый номер ЗУ, в пользу которого установлен сервитут";
inline constexpr char kEncumbranceRegNumberCaption[] = "Реестровый номер границы зоны, территории";
inline constexpr char kAreaGknCaption[] = "Площадь по сведениям ЕГРН";
inline constexpr char kMinAreaCaption[] = "Предельный минимальный размер земельного участка";
inline constexpr char kMaxAreaCaption[] = "Предельный максимальный размер земельного участка";
inline constexpr char kZoneRegNumberCaption[] = "Реестровый номер/обозначение границы";
inline constexpr char kNominalNumberCaption[] = "Условный номер земельного участка";
inline constexpr char kSurveyProjectNumberCaption[] = "Учетный номер проекта межевания тер.";
inline constexpr char kAdditionalFormationCaption[] = "Дополнительные сведения";

inline constexpr char kFormationPageCaption[] = "Сведения об образовании";
inline constexpr char kPrevNumbersPageCaption[] = "Номера, из которых образован ЗУ";
// The page listing the numbers of the objects of realty on the parcel, by its columns.
inline constexpr char kRealtyPageCaption[] = "Номера объектов недвижимости";
inline constexpr char kRealtyKindCaption[] = "Тип номера";
inline constexpr char kRealtyNumberCaption[] = "Номер";

// The forest parcel's characteristic, edited in a window of its own.
inline constexpr char kNaturalObjectWindowCaption[] = "Характеристика лесного участка";
inline constexpr char kForestryCaption[] = "Наименование лесничества, участкового лесничества";
inline constexpr char kForestUseCaption[] = "Целевое назначение лесов";
inline constexpr char kProtectiveForestCaption[] = "Категория защитных лесов";
inline constexpr char kForestQuarterCaption[] = "Номер квартала";

// An object that gives the parcel access, edited in a window of its own.
inline constexpr char kAccessWindowCaption[] = "Ообъект доступа";
inline constexpr char kAccessCadNumberCaption[] = "Кадастровый номер";
inline constexpr char kAccessDesignationCaption[] = "Обозначение ЗУ";
inline constexpr char kAccessOtherCaption[] = "Другой объект доступа";

}  // namespace zemdesk::parcels
