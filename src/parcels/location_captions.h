// The address editor's captions, its own and its fields': the register files' refusals and the
// exports' own address checks name a field as the editor shows it.
#pragma once

namespace zemdesk {

inline constexpr char kLocationWindowCaption[] = "Адрес или местоположение";

inline constexpr char kRegionCaption[] = "Регион РФ";
inline constexpr char kFiasCaption[] = "Код ФИАС";
inline constexpr char kPostalCodeCaption[] = "Индекс";
inline constexpr char kKladrCaption[] = "Код КЛАДР";
inline constexpr char kOktmoCaption[] = "ОКТМО";
inline constexpr char kOkatoCaption[] = "ОКАТО";
inline constexpr char kRussianFederationCaption[] = "РФ";
inline constexpr char kDistrictCaption[] = "Район";
inline constexpr char kCityCaption[] = "Муниципал. образование";
inline constexpr char kUrbanDistrictCaption[] = "Городской район";
inline constexpr char kSovietVillageCaption[] = "Сельсовет";
inline constexpr char kLocalityCaption[] = "Населённый пункт";
inline constexpr char kStreetCaption[] = "Улица";
// One row holds the three levels of a building's address (house, building, structure).
inline constexpr char kLevelCaption[] = "Адресный элемент";
inline constexpr char kApartmentCaption[] = "Помещение";
inline constexpr char kOtherCaption[] = "Иное описание";
inline constexpr char kNoteCaption[] = "Неформализованное описание местоположения";

}  // namespace zemdesk
