#include "exchange/boundary_captions.h"

#include "land_management/map_plan_captions.h"
#include "parcels/location_captions.h"

namespace zemdesk::exchange {

namespace {

constexpr std::string_view kClient = "Сведения о заказчике";
constexpr std::string_view kAgreement = "Сведения об органе согласования";
constexpr std::string_view kAddress = kLocationWindowCaption;
constexpr std::string_view kUse = "Вид использования";
constexpr std::string_view kBuildingUse = "Вид использования ОКСа";
constexpr std::string_view kType = "тип";

// A key names the node's own name last; the names before it are ancestors, in order, that tell
// apart the windows and fields filling elements of one name: the key of more names wins.
constexpr TFieldCaption kCaptions[] = {
    // The object's window. The kind fills the type's code and chooses the branch of the file: a
    // branch the schema does not take is named by the kind too.
    {"type_boundary", land_management::kBoundTypeCaption, "", ""},
    {"information_boundary/agricultural_land", land_management::kBoundTypeCaption, "", ""},
    {"name_object", "Название объекта", "", ""},
    {"cadastral_district", "Номер района (nn:nn)", "", ""},
    {"quarter_cad_number", "Номер квартала", "", ""},
    {"reg_numb_border", "Реестровый номер объекта", "", ""},
    {"survey_project_num", "Реестровый номер объекта", "", ""},
    {"water_object_type", "Тип водного объекта", "", ""},
    {"water_object_name", "Наименование водного объекта", "", ""},
    {"type_zone", "Вид зоны (по классификатору)", "", ""},
    {"object_zones_and_territories/number", "Номер зоны", "", ""},
    {"index", "Индекс", "", ""},
    {"authority_decision", "Орган власти", "", ""},
    {"other", "Иные идентифицирующие сведения", "", ""},
    {"name_by_doc", "Вид зоны (по документу)", "", ""},
    {"object_public_easement/name_by_doc", "Вид, или наименование публичного сервитута (по документу)", "", ""},
    {"content_restrict_encumbrances", "Содержание ограничений", "", ""},
    {"reserve_parameter/content_restrict_encumbrances",
     "Ограничения прав на ЗУ, расположенные в границах зарезервированных земель", "", ""},
    {"agricultural_land/content_restrict_encumbrances", "Содержание ограничений использования объектов недвижимости",
     "", ""},
    {"number_agricultural_land", "Номер границы с/у", "", ""},
    {"type_agricultural_land", "Вид с/у", "", ""},
    {"purpose_land_reserve", "Цели резервирования земель", "", ""},
    {"protected_object", "Охраняемый объект", "", ""},
    {"oks_exploitation/cad_number",
     "Кадастровый номер ОКСа, в связи с размещением которого установлена или изменена зона", "", ""},
    {"start_date", "Дата начала действия", "", ""},
    {"end_date", "Дата прекр. действия", "", ""},
    {"deal_validity_time", "Срок действия", "", ""},
    {"purpose_public_easement", "Цель установления публичного сервитута", "", ""},
    {"purpose_other", "Описание иной цели", "", ""},
    {"location_text", "Текстовое описание местоположения границы", "", ""},
    {"contractor/date_drawing", "Дата подписания", "", ""},
    // The map-plan's contractor: the engineer or entrepreneur, or the legal entity and its
    // representative.
    {"contractor/fio/surname", "Фамилия", "", ""},
    {"contractor/fio/name", "Имя", "", ""},
    {"contractor/fio/patronymic", "Отчество", "", ""},
    {"contractor/inn", "ИНН", "", ""},
    {"contractor/telefon", "Телефон", "", ""},
    {"contractor/mailing_addess", "Адрес электронной почты", "", ""},
    {"cadastral_engineer_attest_number", "Номер квалификационного аттестата", "", ""},
    {"cadastral_engineer_snils", "СНИЛС", "", ""},
    {"self_regulatory_organization", "СРО", "", ""},
    {"cadastral_engineer/org_name", "Организация", "", ""},
    {"cadastral_engineer/ogrn", "ОГРН организации", "", ""},
    {"contractor/legal_entity/org_name", "Наименование", "", ""},
    {"contractor/legal_entity/ogrn", "ОГРН", "", ""},
    {"contractor/legal_entity/mailing_addess", "Адрес", "", ""},
    {"contractor/representative/fio/surname", "Фамилия представителя", "", ""},
    {"contractor/representative/fio/name", "Имя", "", ""},
    {"contractor/representative/fio/patronymic", "Отчество", "", ""},
    {"contractor/representative/appointment", "Должность", "", ""},
    {"contractor/attorney_document/document_code", "Документ, подтверждающий полномочия", "", ""},
    {"contractor/attorney_document/document_series", "Серия", "", ""},
    {"contractor/attorney_document/document_number", "Номер", "", ""},
    {"contractor/attorney_document/document_date", "Дата выдачи", "", ""},
    {"contractor/attorney_document/document_issuer", "Кем выдан", "", ""},
    {"map_plan_Information/number_reg", "Регистрационный номер", "", ""},
    {"map_plan_Information/date_reg", "Дата передачи", "", ""},
    {"map_plan_Information/name_archive",
     "Наименование органа (организации), осуществляющего хранение землеустроительной документации", "", ""},
    // The permitted uses of the zone and of its buildings.
    {"permitted_uses/permitted_use_text", "Вид использования по документу", kUse, ""},
    {"object_permitted_use/name", "Наименование вида использования", kBuildingUse, ""},
    {"object_permitted_use/limit_parameters", "Предельные параметры разрешенного строительства, реконструкции ОКСа",
     kBuildingUse, ""},
    // The holder of a public easement and the map-plan's customers.
    {"holder_public_easement/surname", "Фамилия Имя Отчество", kClient, ""},
    {"holder_public_easement/individual/name", "Фамилия Имя Отчество", kClient, ""},
    {"holder_public_easement/patronymic", "Фамилия Имя Отчество", kClient, ""},
    {"birth_date", "Дата рождения", kClient, ""},
    {"birth_place", "Место рождения", kClient, ""},
    {"holder_public_easement/snils", "СНИЛС", kClient, ""},
    {"identity_doc/document_code", "Документ, удостоверяющий личность", kClient, ""},
    {"identity_doc/document_series", "Серия", kClient, ""},
    {"identity_doc/document_number", "Номер", kClient, ""},
    {"identity_doc/document_date", "Дата выдачи", kClient, ""},
    {"identity_doc/document_issuer", "Кем выдан", kClient, ""},
    {"holder_public_easement/email", "Адрес электронной почты", kClient, ""},
    {"holder_public_easement/mailing_addess", "Почтовый адрес", kClient, ""},
    {"full_name", "Наименование юридического лица", kClient, ""},
    {"holder_public_easement/inn", "ИНН", kClient, ""},
    {"holder_public_easement/ogrn", "ОГРН", kClient, ""},
    {"holder_public_easement/incorporate_country", "Страна регистрации", kClient, ""},
    {"registration_number", "Регистрационный номер", kClient, ""},
    {"date_state_reg", "Дата регистрации", kClient, ""},
    {"registration_organ", "Наименование регистрирующего органа", kClient, ""},
    {"reg_address_subject", "Адрес в стране регистрации", kClient, ""},
    {"information_client/name", "Наименование юридического лица", kClient, ""},
    {"information_client/incorporate_country", "Страна регистрации", kClient, ""},
    {"client/representative/surname", "Фамилия представителя", kClient, ""},
    {"client/representative/name", "Имя", kClient, ""},
    {"client/representative/patronymic", "Отчество", kClient, ""},
    {"client/representative/appointment", "Должность", kClient, ""},
    {"client/attorney_document/document_code", "Документ, подтверждающий полномочия", kClient, ""},
    {"client/attorney_document/document_series", "Серия", kClient, ""},
    {"client/attorney_document/document_number", "Номер", kClient, ""},
    {"client/attorney_document/document_date", "Дата выдачи", kClient, ""},
    {"client/attorney_document/document_issuer", "Кем выдан", kClient, ""},
    {"client/date_signing", "Дата подписания", kClient, ""},
    // The map-plan's approving bodies and their letters.
    {"coordination_title/name", "Наименование органа (организации)", kAgreement, ""},
    {"coordination_title/date_coordination", "Дата подписания", kAgreement, ""},
    {"coordination_title/representative/surname", "ФИО", kAgreement, ""},
    {"coordination_title/representative/name", "ФИО", kAgreement, ""},
    {"coordination_title/representative/patronymic", "ФИО", kAgreement, ""},
    {"coordination_title/representative/appointment", "Должность", kAgreement, ""},
    {"letterhead_document/document_code", "Документ:", kAgreement, ""},
    {"letterhead_document/document_name", "Наименование документа", kAgreement, ""},
    {"letterhead_document/document_series", "Серия", kAgreement, ""},
    {"letterhead_document/document_number", "Номер", kAgreement, ""},
    {"letterhead_document/document_date", "Дата выдачи", kAgreement, ""},
    {"letterhead_document/document_issuer", "Организация, выдавшая документ. Автор документа", kAgreement, ""},
    // Addresses and locations.
    {"locations/other", kOtherCaption, kAddress, ""},
    {"location/other", kOtherCaption, kAddress, ""},
    {"fias", kFiasCaption, kAddress, ""},
    {"postal_code", kPostalCodeCaption, kAddress, ""},
    {"kladr", kKladrCaption, kAddress, ""},
    {"oktmo", kOktmoCaption, kAddress, ""},
    {"okato", kOkatoCaption, kAddress, ""},
    {"name_district", kDistrictCaption, kAddress, ""},
    {"type_district", kDistrictCaption, kAddress, kType},
    {"name_city", kCityCaption, kAddress, ""},
    {"type_city", kCityCaption, kAddress, kType},
    {"name_urban_district", kUrbanDistrictCaption, kAddress, ""},
    {"type_urban_district", kUrbanDistrictCaption, kAddress, kType},
    {"name_soviet_village", kSovietVillageCaption, kAddress, ""},
    {"type_soviet_village", kSovietVillageCaption, kAddress, kType},
    {"name_locality", kLocalityCaption, kAddress, ""},
    {"type_locality", kLocalityCaption, kAddress, kType},
};

}  // namespace

std::span<const TFieldCaption> BoundaryCaptions() { return kCaptions; }

}  // namespace zemdesk::exchange
