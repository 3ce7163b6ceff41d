#include "exchange/boundary_captions.h"

#include "exchange/map_plan_captions.h"
#include "parcels/document_captions.h"
#include "parcels/location_captions.h"
#include "parcels/zu_info_captions.h"
#include "reference/document_list_captions.h"

namespace zemdesk::exchange {

namespace {

constexpr std::string_view kClient = kClientWindowCaption;
constexpr std::string_view kAgreement = kAgreeWindowCaption;
constexpr std::string_view kAddress = kLocationWindowCaption;
constexpr std::string_view kUse = kUseWindowCaption;
constexpr std::string_view kBuildingUse = kBuildingUseWindowCaption;
constexpr std::string_view kBorder = kBorderWindowCaption;
constexpr std::string_view kDocuments = kDocumentsPageCaption;
constexpr std::string_view kObjects = "Объекты_земл";
constexpr std::string_view kObjectPoints = "Объекты_земл_точки";
constexpr std::string_view kType = "тип";
// A value a reference book gives for the code chosen in a field.
constexpr std::string_view kBookCode = "код по справочнику";
constexpr std::string_view kBookName = "наименование по справочнику";

// A key names the node's own name last; the names before it are ancestors, in order, that tell
// apart the windows and fields filling elements of one name: the key of more names wins.
constexpr TFieldCaption kCaptions[] = {
    // The object's window. The kind fills the type's code and chooses the branch of the file: a
    // branch the schema does not take is named by the kind too.
    {"type_boundary", kBoundTypeCaption, "", ""},
    {"information_boundary/agricultural_land", kBoundTypeCaption, "", ""},
    {"all_border_or_part_border", kBorderTypeCaption, "", ""},
    {"name_neighbour_region", kNeighbourRegionsCaption, "", ""},
    {"number_cadastral_region", kCadastralRegionsCaption, "", ""},
    {"name_object", kObjectNameCaption, "", ""},
    {"name_land_object", kObjectNameCaption, "", ""},
    {"cadastral_district", kDistrictNumberCaption, "", ""},
    {"quarter_cad_number", kQuarterNumberCaption, "", ""},
    {"reg_numb_border", kRegistryNumberCaption, "", ""},
    {"survey_project_num", kRegistryNumberCaption, "", ""},
    {"water_object_type", kWaterTypeCaption, "", ""},
    {"water_object_name", kWaterNameCaption, "", ""},
    {"type_zone", kZoneKindCaption, "", ""},
    {"object_zones_and_territories/number", kZoneNumberCaption, "", ""},
    {"index", kZoneIndexCaption, "", ""},
    {"authority_decision", kAuthorityCaption, "", ""},
    {"other", kOtherDetailsCaption, "", ""},
    {"name_by_doc", kZoneNameByDocCaption, "", ""},
    {"object_public_easement/name_by_doc", kEasementNameByDocCaption, "", ""},
    {"content_restrict_encumbrances", kRestrictionsCaption, "", ""},
    {"reserve_parameter/content_restrict_encumbrances", kReserveRestrictionsCaption, "", ""},
    {"agricultural_land/content_restrict_encumbrances", kAgriculturalRestrictionsCaption, "", ""},
    {"number_agricultural_land", kAgriculturalNumberCaption, "", ""},
    {"type_agricultural_land", kAgriculturalKindCaption, "", ""},
    {"purpose_land_reserve", kReservePurposeCaption, "", ""},
    {"protected_object", kProtectedObjectCaption, "", ""},
    {"oks_exploitation/cad_number", kOksNumberCaption, "", ""},
    {"start_date", kStartDateCaption, "", ""},
    {"end_date", kEndDateCaption, "", ""},
    {"deal_validity_time", kValidityCaption, "", ""},
    {"purpose_public_easement", kEasementPurposeCaption, "", ""},
    {"purpose_other", kOtherPurposeCaption, "", ""},
    {"location_text", kLocationTextCaption, "", ""},
    {"contractor/date_drawing", kDrawingDateCaption, "", ""},
    // The map-plan's contractor: the engineer or entrepreneur, or the legal entity and its
    // representative.
    {"contractor/fio/surname", kCadSurnameCaption, "", ""},
    {"contractor/fio/name", kCadNameCaption, "", ""},
    {"contractor/fio/patronymic", kCadPatronymicCaption, "", ""},
    {"contractor/inn", kCadInnCaption, "", ""},
    {"contractor/telefon", kCadPhoneCaption, "", ""},
    {"contractor/mailing_addess", kCadEmailCaption, "", ""},
    {"cadastral_engineer_attest_number", kCadAttestCaption, "", ""},
    {"cadastral_engineer_snils", kCadSnilsCaption, "", ""},
    {"self_regulatory_organization", kCadSroCaption, "", ""},
    {"cadastral_engineer/org_name", kCadOrganizationCaption, "", ""},
    {"cadastral_engineer/ogrn", kCadOrganizationOgrnCaption, "", ""},
    {"contractor/legal_entity/org_name", kContractorOrgNameCaption, "", ""},
    {"contractor/legal_entity/ogrn", kContractorOrgOgrnCaption, "", ""},
    {"contractor/legal_entity/mailing_addess", kContractorOrgAddressCaption, "", ""},
    {"contractor/representative/fio/surname", kRepresentativeSurnameCaption, "", ""},
    {"contractor/representative/fio/name", kRepresentativeNameCaption, "", ""},
    {"contractor/representative/fio/patronymic", kRepresentativePatronymicCaption, "", ""},
    {"contractor/representative/appointment", kRepresentativePostCaption, "", ""},
    {"contractor/attorney_document/document_code", kAuthorityDocumentCaption, "", ""},
    {"contractor/attorney_document/document_series", parcels::kDocumentSeriesCaption, "", ""},
    {"contractor/attorney_document/document_number", parcels::kRequisitesNumberCaption, "", ""},
    {"contractor/attorney_document/document_date", parcels::kDocumentDateCaption, "", ""},
    {"contractor/attorney_document/document_issuer", parcels::kRequisitesIssuerCaption, "", ""},
    {"map_plan_Information/number_reg", kStoreNumberCaption, "", ""},
    {"map_plan_Information/date_reg", kStoreDateCaption, "", ""},
    {"map_plan_Information/name_archive", kStoreOrganizationCaption, "", ""},
    // The underlying documents, each in the window of its row on the page of documents, and the
    // border plan's files chosen on that page.
    {"underlying_document/document_code", reference::kListDocumentKindCaption, "", "", kDocuments},
    {"underlying_document/document_name", reference::kListDocumentNameCaption, "", "", kDocuments},
    {"underlying_document/document_series", reference::kListDocumentSeriesCaption, "", "", kDocuments},
    {"underlying_document/document_number", reference::kListDocumentNumberCaption, "", "", kDocuments},
    {"underlying_document/document_date", reference::kListDocumentDateCaption, "", "", kDocuments},
    {"underlying_document/document_issuer", reference::kListDocumentIssuerCaption, "", "", kDocuments},
    {"additional_map/scale", reference::kListMapScaleCaption, "", "", kDocuments},
    {"additional_map/date_create", reference::kListMapCreatedCaption, "", "", kDocuments},
    {"additional_map/date_update", reference::kListMapUpdatedCaption, "", "", kDocuments},
    {"border_plan/attachment_pdf/name", kBorderPlanCaption, "", "имя файла", kDocuments},
    // The object's contours: the objects of its layer and their points. The register's x is the
    // map's Y; a changed stretch starts and ends at the old positions of its points.
    {"contours_location/contours", "", "", "контуры", "", kObjects},
    {"contours_location/sk_code", "Система_координат", "", "", "", kObjects},
    {"contours_location/contour/definition", "Номер_контура", "", "", "", kObjects},
    {"contours_location/x", "Yнов", "", "", "", kObjectPoints},
    {"contours_location/y", "Xнов", "", "", "", kObjectPoints},
    {"contours_location/old_ordinate/x", "Yст", "", "", "", kObjectPoints},
    {"contours_location/old_ordinate/y", "Xст", "", "", "", kObjectPoints},
    {"contours_location/start_ordinate/x", "Yст", "", "", "", kObjectPoints},
    {"contours_location/start_ordinate/y", "Xст", "", "", "", kObjectPoints},
    {"contours_location/end_ordinate/x", "Yст", "", "", "", kObjectPoints},
    {"contours_location/end_ordinate/y", "Xст", "", "", "", kObjectPoints},
    {"contours_location/num_geopoint", "Номер_точки", "", "", "", kObjectPoints},
    {"contours_location/delta_geopoint", "Mt", "", "", "", kObjectPoints},
    {"contours_location/geopoint_opred", "Метод_ОК", "", "", "", kObjectPoints},
    {"contours_location/geopoint_zacrep", "Закрепление", "", kBookName, "", kObjectPoints},
    // The borders: the parts of the passage, whose points the program finds in the contours.
    {"contours_location/border/definition", kBorderTextCaption, kBorder, ""},
    {"contours_location/border/new_definition", kBorderTextCaption, kBorder, ""},
    {"contours_location/border/nmb_contour", kBorderFromCaption, kBorder, "номер контура точки"},
    {"contours_location/border/spatial_element", kBorderFromCaption, kBorder, "номер элемента контура точки"},
    {"contours_location/border/point1", kBorderFromCaption, kBorder, "порядковый номер точки"},
    {"contours_location/border/point2", kBorderToCaption, kBorder, "порядковый номер точки"},
    // What the program sets or works out itself.
    {"@guid", "", "", kFileGuidWords},
    {"@version", "", "", kFormatVersionWords},
    {"attachment_pdf/kind", "", "", "вид приложенного файла, который задаёт программа"},
    {"area/value", "", "", kAreaWords},
    {"area/inaccuracy", "", "", kAreaInaccuracyWords},
    {"contours_location/type_unit", "", "", "вид элемента контура, который программа определяет по объекту карты"},
    {"contours_location/ord_nmb", "", "", "порядковый номер точки, который задаёт программа"},
    {"holder_public_easement/individual_type", "", "", "вид лица, который задаёт программа"},
    {"person_citizenship_country/code", "", "", "код страны гражданства, который задаёт программа"},
    {"person_citizenship_country/value", "", "", "страна гражданства, которую задаёт программа"},
    // The permitted uses of the zone and of its buildings.
    {"permitted_uses/permitted_use_text", kUseByDocCaption, kUse, ""},
    {"limit_size/max", kRangeMaxCaption, kUse, ""},
    {"limit_size/min", kRangeMinCaption, kUse, ""},
    // A parcel of the land-survey project: its use by document is typed in the parcel's window.
    {"permitted_use_grad_reg/permitted_use_text", parcels::kUtilizationDocCaption, parcels::kZUInfoCaption, ""},
    {"object_permitted_use/name", kBuildingUseNameCaption, kBuildingUse, ""},
    {"object_permitted_use/limit_parameters", kBuildingUseLimitsCaption,
     kBuildingUse, ""},
    // The holder of a public easement and the map-plan's customers.
    {"holder_public_easement/surname", kClientFullNameCaption, kClient, "фамилия"},
    {"holder_public_easement/individual/name", kClientFullNameCaption, kClient, "имя"},
    {"holder_public_easement/patronymic", kClientFullNameCaption, kClient, "отчество"},
    {"birth_date", kBirthDateCaption, kClient, ""},
    {"birth_place", kBirthPlaceCaption, kClient, ""},
    {"holder_public_easement/snils", kClientSnilsCaption, kClient, ""},
    {"identity_doc/document_code", kIdentityDocumentCaption, kClient, ""},
    {"identity_doc/document_name", kIdentityDocumentCaption, kClient, kBookName},
    {"identity_doc/document_series", parcels::kDocumentSeriesCaption, kClient, ""},
    {"identity_doc/document_number", parcels::kRequisitesNumberCaption, kClient, ""},
    {"identity_doc/document_date", parcels::kDocumentDateCaption, kClient, ""},
    {"identity_doc/document_issuer", parcels::kRequisitesIssuerCaption, kClient, ""},
    {"holder_public_easement/email", kClientEmailCaption, kClient, ""},
    {"holder_public_easement/mailing_addess", kClientPostalAddressCaption, kClient, ""},
    {"full_name", kLegalEntityNameCaption, kClient, ""},
    {"holder_public_easement/inn", kClientInnCaption, kClient, ""},
    {"holder_public_easement/ogrn", kClientOgrnCaption, kClient, ""},
    {"holder_public_easement/incorporate_country", kCountryCaption, kClient, ""},
    {"registration_number", kRegNumberCaption, kClient, ""},
    {"date_state_reg", kRegDateCaption, kClient, ""},
    {"registration_organ", kRegOrganCaption, kClient, ""},
    {"reg_address_subject", kRegAddressCaption, kClient, ""},
    {"information_client/name", kLegalEntityNameCaption, kClient, ""},
    // A customer who is a person: one field of three boxes, as for the holder.
    {"information_client/individual/surname", kClientFullNameCaption, kClient, "фамилия"},
    {"information_client/individual/name", kClientFullNameCaption, kClient, "имя"},
    {"information_client/individual/patronymic", kClientFullNameCaption, kClient, "отчество"},
    {"information_client/incorporate_country", kCountryCaption, kClient, ""},
    {"client/representative/surname", kRepresentativeSurnameCaption, kClient, ""},
    {"client/representative/name", kRepresentativeNameCaption, kClient, ""},
    {"client/representative/patronymic", kRepresentativePatronymicCaption, kClient, ""},
    {"client/representative/appointment", kRepresentativePostCaption, kClient, ""},
    {"client/attorney_document/document_code", kAuthorityDocumentCaption, kClient, ""},
    {"client/attorney_document/document_series", parcels::kDocumentSeriesCaption, kClient, ""},
    {"client/attorney_document/document_number", parcels::kRequisitesNumberCaption, kClient, ""},
    {"client/attorney_document/document_date", parcels::kDocumentDateCaption, kClient, ""},
    {"client/attorney_document/document_issuer", parcels::kRequisitesIssuerCaption, kClient, ""},
    {"client/date_signing", kClientSignDateCaption, kClient, ""},
    // The map-plan's approving bodies and their letters.
    {"coordination_title/name", kAgreeOrganCaption, kAgreement, ""},
    {"coordination_title/date_coordination", kAgreeSignDateCaption, kAgreement, ""},
    {"coordination_title/representative/surname", kAgreeFullNameCaption, kAgreement, "фамилия"},
    {"coordination_title/representative/name", kAgreeFullNameCaption, kAgreement, "имя"},
    {"coordination_title/representative/patronymic", kAgreeFullNameCaption, kAgreement, "отчество"},
    {"coordination_title/representative/appointment", kAgreePostCaption, kAgreement, ""},
    {"letterhead_document/document_code", kLetterKindCaption, kAgreement, ""},
    {"letterhead_document/document_name", kLetterNameCaption, kAgreement, ""},
    {"letterhead_document/document_series", parcels::kDocumentSeriesCaption, kAgreement, ""},
    {"letterhead_document/document_number", parcels::kRequisitesNumberCaption, kAgreement, ""},
    {"letterhead_document/document_date", parcels::kDocumentDateCaption, kAgreement, ""},
    {"letterhead_document/document_issuer", kLetterAuthorCaption, kAgreement, ""},
    // Addresses and locations.
    {"locations/other", kOtherCaption, kAddress, ""},
    {"location/other", kOtherCaption, kAddress, ""},
    {"location/region", kRegionCaption, kAddress, kBookCode},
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

constexpr TListedElement kListed[] = {
    {"clients/client", "заказчик"},
    {"coordinations/coordination", "орган согласования"},
    {"locations/location", "местоположение"},
    {"object_permitted_uses/object_permitted_use", "вид использования ОКСа"},
    {"underlying_documents/underlying_document", "документ"},
    {"border_plan/attachment_pdf", "файл плана границ"},
    {"neighbour_regions/neighbour_region", "смежный субъект"},
    {"cadastral_regions/cadastral_region", "кадастровый округ"},
    {"contours/contour", "контур"},
    {"spatials_elements/spatial_element", "элемент контура"},
    {"ordinates/ordinate", "точка"},
    {"borders/border", "часть границы"},
};

}  // namespace

std::span<const TFieldCaption> BoundaryCaptions() { return kCaptions; }

std::string BoundaryFieldWords(const xml::TXmlNode& parent, std::string_view leaf) {
  return FieldWords(kCaptions, LeafNames(parent, leaf));
}

std::string BoundaryFieldWords(std::string_view key) { return FieldWords(kCaptions, key); }

std::vector<std::string> BoundaryRefusals(const std::vector<xml::TXmlError>& errors, const std::string& object) {
  return SchemaRefusals(errors, kCaptions,
                        [&](const std::vector<xml::TXmlStep>& path) { return InListedRows(object, path, kListed); });
}

}  // namespace zemdesk::exchange
