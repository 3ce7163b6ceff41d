// What the sections of the land-survey project document share: their templates and the parcel
// types they take.
#pragma once

#include <string_view>

namespace zemdesk::land_management {

// The section templates of the land-survey project ("%s" is the program folder).
inline constexpr std::string_view kPmTitlePart = "%sОтчеты\\Проект межевания\\01 - Титульный.xml";
inline constexpr std::string_view kPmContentPart = "%sОтчеты\\Проект межевания\\02 - Содержание.xml";
inline constexpr std::string_view kPmNotePart = "%sОтчеты\\Проект межевания\\03 - Пояснительная записка.xml";
inline constexpr std::string_view kPmNewDataPart =
    "%sОтчеты\\Проект межевания\\06 - Сведения об образуемых земельных участках.xml";
inline constexpr std::string_view kPmChangeDataPart =
    "%sОтчеты\\Проект межевания\\07 - Сведения об измененных земельных участках.xml";
inline constexpr std::string_view kPmAccessDataPart =
    "%sОтчеты\\Проект межевания\\08 - Сведения об обеспечении доступа к образуемым или измененным земельным "
    "участкам.xml";

// The parcel types the project's own sections take, as GIS lists.
inline constexpr std::string_view kProjectParcelTypes = "\"ЗУ\",\"ЕЗ\"";
inline constexpr std::string_view kAccessParcelTypes = "\"ЗУ\",\"ЕЗ\",\"ЗУСП\",\"ЕЗСП\",\"ЗУС\",\"ЕЗС\"";

}  // namespace zemdesk::land_management
