// The captions of the map-plan's windows that name the data the entry-boundaries and map-plan
// files are filled from: the windows show them and the files' refusals name a field by them. They
// live here, below the windows, so that both include them.
#pragma once

namespace zemdesk::exchange {

// The object's own window: the object and the parameters of its kind.
inline constexpr char kBoundTypeCaption[] = "Тип объекта";
inline constexpr char kObjectNameCaption[] = "Название объекта:";
inline constexpr char kDistrictNumberCaption[] = "Номер района (nn:nn)";
inline constexpr char kQuarterNumberCaption[] = "Номер квартала";
inline constexpr char kRegistryNumberCaption[] = "Реестровый номер объекта";
inline constexpr char kBorderTypeCaption[] = "Описание границы";
inline constexpr char kNeighbourRegionsCaption[] = "Смежные субъекты Российской Федерации";
inline constexpr char kCadastralRegionsCaption[] = "Номера кадастровых округов";
inline constexpr char kWaterTypeCaption[] = "Тип водного объекта";
inline constexpr char kWaterNameCaption[] = "Наименование водного объекта";
inline constexpr char kZoneKindCaption[] = "Вид зоны (по классификатору)";
inline constexpr char kZoneNumberCaption[] = "Номер зоны";
inline constexpr char kZoneIndexCaption[] = "Индекс";
inline constexpr char kAuthorityCaption[] = "Орган власти";
inline constexpr char kOtherDetailsCaption[] = "Иные идентифицирующие сведения";
inline constexpr char kZoneNameByDocCaption[] = "Вид зоны (по документу)";
inline constexpr char kEasementNameByDocCaption[] = "Вид, или наименование публичного сервитута (по документу)";
inline constexpr char kRestrictionsCaption[] = "Содержание ограничений";
inline constexpr char kReserveRestrictionsCaption[] =
    "Ограничения прав на ЗУ, расположенные в границах зарезервированных земель";
inline constexpr char kAgriculturalRestrictionsCaption[] = "Содержание ограничений использования объектов недвижимости";
inline constexpr char kAgriculturalNumberCaption[] = "Номер границы с/у";
inline constexpr char kAgriculturalKindCaption[] = "Вид с/у";
inline constexpr char kReservePurposeCaption[] = "Цели резервирования земель";
inline constexpr char kProtectedObjectCaption[] = "Охраняемый объект";
inline constexpr char kOksNumberCaption[] =
    "Кадастровый номер ОКСа, в связи с размещением которого установлена или изменена зона";
inline constexpr char kStartDateCaption[] = "Дата начала действия";
inline constexpr char kEndDateCaption[] = "Дата прекр. действия";
inline constexpr char kValidityCaption[] = "Срок действия";
inline constexpr char kEasementPurposeCaption[] = "Цель установления публичного сервитута";
inline constexpr char kOtherPurposeCaption[] = "Описание иной цели";
inline constexpr char kLocationTextCaption[] = "Текстовое описание местоположения границы";
inline constexpr char kDrawingDateCaption[] = "Дата подписания";
// The page of the underlying documents, where the border plan's files are chosen too.
inline constexpr char kDocumentsPageCaption[] = "Перечень документов";
inline constexpr char kBorderPlanCaption[] = "План границ объекта землеустройства";
// Where the documentation is kept.
inline constexpr char kStoreNumberCaption[] = "Регистрационный номер";
inline constexpr char kStoreDateCaption[] = "Дата передачи";
inline constexpr char kStoreOrganizationCaption[] =
    "Наименование органа (организации), осуществляющего хранение землеустроительной документации";

// The contractor's page: the engineer or entrepreneur, or the legal entity.
inline constexpr char kCadSurnameCaption[] = "Фамилия";
inline constexpr char kCadNameCaption[] = "Имя";
inline constexpr char kCadPatronymicCaption[] = "Отчество";
inline constexpr char kCadAttestCaption[] = "Номер квалификационного аттестата";
inline constexpr char kCadPhoneCaption[] = "Телефон";
inline constexpr char kCadPostalAddressCaption[] = "Почтовый адрес";
inline constexpr char kCadEmailCaption[] = "Адрес электронной почты";
inline constexpr char kCadInnCaption[] = "ИНН";
inline constexpr char kCadOrganizationCaption[] = "Организация";
inline constexpr char kCadOrganizationAddressCaption[] = "Адрес организации";
inline constexpr char kCadOrganizationOgrnCaption[] = "ОГРН организации";
inline constexpr char kCadSroCaption[] = "СРО";
inline constexpr char kCadSnilsCaption[] = "СНИЛС";
inline constexpr char kContractorOrgNameCaption[] = "Наименование";
inline constexpr char kContractorOrgOgrnCaption[] = "ОГРН";
inline constexpr char kContractorOrgPhoneCaption[] = "Телефон";
inline constexpr char kContractorOrgAddressCaption[] = "Адрес";

// A legal entity's representative, on the contractor's page and in the customer's window.
inline constexpr char kRepresentativeSurnameCaption[] = "Фамилия представителя";
inline constexpr char kRepresentativeNameCaption[] = "Имя";
inline constexpr char kRepresentativePatronymicCaption[] = "Отчество";
inline constexpr char kRepresentativePostCaption[] = "Должность";
inline constexpr char kAuthorityDocumentCaption[] = "Документ, подтверждающий полномочия";

// The customer's window (a customer or the holder of a public easement).
inline constexpr char kClientWindowCaption[] = "Сведения о заказчике";
inline constexpr char kClientSignDateCaption[] = "Дата подписания";
// One caption for the surname, the first name and the patronymic, side by side.
inline constexpr char kClientFullNameCaption[] = "Фамилия Имя Отчество";
inline constexpr char kClientSnilsCaption[] = "СНИЛС";
inline constexpr char kBirthDateCaption[] = "Дата рождения";
inline constexpr char kBirthPlaceCaption[] = "Место рождения";
inline constexpr char kIdentityDocumentCaption[] = "Документ, удостоверяющий личность";
inline constexpr char kClientEmailCaption[] = "Адрес электронной почты";
inline constexpr char kClientPostalAddressCaption[] = "Почтовый адрес";
inline constexpr char kLegalEntityNameCaption[] = "Наименование юридического лица";
inline constexpr char kClientInnCaption[] = "ИНН";
inline constexpr char kClientOgrnCaption[] = "ОГРН";
inline constexpr char kCountryCaption[] = "Страна регистрации";
inline constexpr char kRegNumberCaption[] = "Регистрационный номер";
inline constexpr char kRegDateCaption[] = "Дата регистрации";
inline constexpr char kRegOrganCaption[] = "Наименование регистрирующего органа";
inline constexpr char kRegAddressCaption[] = "Адрес в стране регистрации";

// The approving body's window and its letter.
inline constexpr char kAgreeWindowCaption[] = "Сведения об органе согласования";
inline constexpr char kAgreeOrganCaption[] = "Наименование органа (организации)";
// One caption for the surname, the first name and the patronymic, side by side.
inline constexpr char kAgreeFullNameCaption[] = "ФИО";
inline constexpr char kAgreePostCaption[] = "Должность";
inline constexpr char kAgreeSignDateCaption[] = "Дата подписания";
inline constexpr char kLetterKindCaption[] = "Документ:";
inline constexpr char kLetterNameCaption[] = "Наименование документа";
inline constexpr char kLetterAuthorCaption[] = "Организация, выдавшая документ. Автор документа";

// The window of a part of the boundary's passage: its two points and how the boundary runs.
inline constexpr char kBorderWindowCaption[] = "Часть прохождения границы";
inline constexpr char kBorderFromCaption[] = "От точки";
inline constexpr char kBorderToCaption[] = "до точки";
inline constexpr char kBorderTextCaption[] = "Описание прохождения границ";

// The permitted uses of the zone and of its buildings.
inline constexpr char kUseWindowCaption[] = "Вид использования";
inline constexpr char kUseByDocCaption[] = "Вид использования по документу";
inline constexpr char kRangeMaxCaption[] = "Максимум (кв. м.)";
inline constexpr char kRangeMinCaption[] = "Минимум (кв. м.)";
// The register takes a limit of a parcel's size with at most 18 digits before the point.
inline constexpr int kRangeWholeDigits = 18;
inline constexpr char kBuildingUseWindowCaption[] = "Вид использования ОКСа";
inline constexpr char kBuildingUseNameCaption[] = "Наименование вида использования";
inline constexpr char kBuildingUseLimitsCaption[] = "Предельные параметры разрешенного строительства, реконструкции ОКСа";

}  // namespace zemdesk::exchange
