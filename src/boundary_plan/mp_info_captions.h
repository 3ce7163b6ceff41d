// The captions of the boundary plan's information dialog that name the plan's own data: the
// window's, its pages' and their fields'. The exchange file's refusals name a field by them.
#pragma once

namespace zemdesk::boundary_plan {

inline constexpr char kMPInfoCaption[] = "Информация о межевом плане";

inline constexpr char kBasicPageCaption[] = "Общая информация";
inline constexpr char kBuiltDateCaption[] = "Дата завершения КР";
inline constexpr char kMethodCaption[] = "Вид межевого плана";
// The contract's row: its kind in a box of no caption, then its number and its date.
inline constexpr char kContractNumberCaption[] = "№";
inline constexpr char kContractDateCaption[] = "от";
inline constexpr char kWorksCauseCaption[] = "Межевой план подготовлен в результате выполнения КР в связи с:";

inline constexpr char kCadPageCaption[] = "Сведения о КИ";
inline constexpr char kCadFamilyNameCaption[] = "Фамилия";
inline constexpr char kCadFirstNameCaption[] = "Имя";
inline constexpr char kCadPatronymicCaption[] = "Отчество";
inline constexpr char kCadSnilsCaption[] = "СНИЛС";
inline constexpr char kCadOgrnipCaption[] = "ОГРНИП";
inline constexpr char kCadSroNumberCaption[] = "№ в СРО";
inline constexpr char kCadSroDateCaption[] = "Дата вступления в СРО";
inline constexpr char kCadSroCaption[] = "Наименование СРО";
inline constexpr char kCadPhoneCaption[] = "Телефон";
inline constexpr char kCadAddressCaption[] = "Почтовый адрес";
inline constexpr char kCadEmailCaption[] = "E-mail";
inline constexpr char kCadOrganizationCaption[] = "Юридическое лицо";
inline constexpr char kCadOrganizationAddressCaption[] = "Адрес юридического лица";

// The instruments are edited in the reference editor from this page's list.
inline constexpr char kGeodataPageCaption[] = "Геоданные";
inline constexpr char kGeoDateCaption[] = "Дата, на которую указано состояние геопунктов";

inline constexpr char kConclusionPageCaption[] = "Заключение КИ";
inline constexpr char kConclusionCaption[] = "Заключение кадастрового инженера";

}  // namespace zemdesk::boundary_plan
