#include "boundary_plan/mp_xml_refusals.h"

#include <string_view>

#include "_common/schema_refusal.h"
#include "_common/xml.h"
#include "boundary_plan/client_captions.h"
#include "boundary_plan/mp_info_captions.h"
#include "parcels/document_captions.h"
#include "parcels/location_captions.h"
#include "parcels/zu_info_captions.h"

namespace zemdesk::boundary_plan {

namespace {

using namespace parcels;  // the document editor's and the parcel window's captions

constexpr std::string_view kAddress = kLocationWindowCaption;
constexpr std::string_view kType = "тип";

// A key names the node's own name last; the names before it are ancestors, in order, that tell
// apart the windows filling elements of one name: the key of more names wins.
constexpr TFieldCaption kCaptions[] = {
    // The information dialog: the works and the contract, the engineer, the conclusion.
    {"GeneralCadastralWorks/@DateCadastral", kBuiltDateCaption, kMPInfoCaption, "", kBasicPageCaption},
    {"GeneralCadastralWorks/Reason", kWorksCauseCaption, kMPInfoCaption, "", kBasicPageCaption},
    {"AgreementCadWork/Name", "", kMPInfoCaption, "вид договора", kBasicPageCaption},
    {"AgreementCadWork/NumberAgreement", kContractNumberCaption, kMPInfoCaption, "номер договора", kBasicPageCaption},
    {"AgreementCadWork/DateAgreement", kContractDateCaption, kMPInfoCaption, "дата договора", kBasicPageCaption},
    {"Contractor/FamilyName", kCadFamilyNameCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/FirstName", kCadFirstNameCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Patronymic", kCadPatronymicCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/SNILS", kCadSnilsCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/OGRNIP", kCadOgrnipCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/CadastralEngineerRegistryNumber", kCadSroNumberCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/DateEntering", kCadSroDateCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/SelfRegulatoryOrganization", kCadSroCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Telephone", kCadPhoneCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Address", kCadAddressCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Email", kCadEmailCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Organization/Name", kCadOrganizationCaption, kMPInfoCaption, "", kCadPageCaption},
    {"Contractor/Organization/AddressOrganization", kCadOrganizationAddressCaption, kMPInfoCaption, "",
     kCadPageCaption},
    {"MP/Conclusion", kConclusionCaption, kMPInfoCaption, "", kConclusionPageCaption},
    // The customer editor: a person, with the identity document it shows, or an organisation.
    {"Client/Person/FamilyName", kClientFullNameCaption, kClientEditCaption, "фамилия"},
    {"Client/Person/FirstName", kClientFullNameCaption, kClientEditCaption, "имя"},
    {"Client/Person/Patronymic", kClientFullNameCaption, kClientEditCaption, "отчество"},
    {"Client/Person/SNILS", kClientSnilsCaption, kClientEditCaption, ""},
    {"Client/Person/INN", kClientInnCaption, kClientEditCaption, ""},
    {"Client/Person/OGRNIP", kClientOgrnipCaption, kClientEditCaption, ""},
    {"Person/Document/CodeDocument", kClientDocumentCaption, kClientEditCaption, ""},
    {"Person/Document/Name", kDocumentNameCaption, kDocumentWindowCaption, ""},
    {"Person/Document/Series", kDocumentSeriesCaption, kClientEditCaption, ""},
    {"Person/Document/Number", kDocumentNumberCaption, kClientEditCaption, ""},
    {"Person/Document/Date", kDocumentDateCaption, kClientEditCaption, ""},
    {"Person/Document/IssueOrgan", kDocumentIssuerCaption, kClientEditCaption, ""},
    // An organisation of any kind; a person's document outweighs these by its longer key.
    {"Client/Name", kOrgNameCaption, kClientEditCaption, ""},
    {"Client/INN", kOrgInnCaption, kClientEditCaption, ""},
    {"Client/OGRN", kOrgOgrnCaption, kClientEditCaption, ""},
    {"Client/Country", kOrgCountryCaption, kClientEditCaption, ""},
    // The source documents: the requisites their window shows and the map they may be.
    {"InputData/Document/CodeDocument", kBasicDocumentCaption, kBasicDocWindowCaption, ""},
    {"InputData/Document/Series", kDocumentSeriesCaption, kBasicDocWindowCaption, ""},
    {"InputData/Document/Number", kDocumentNumberCaption, kBasicDocWindowCaption, ""},
    {"InputData/Document/Date", kDocumentDateCaption, kBasicDocWindowCaption, ""},
    {"InputData/Document/IssueOrgan", kDocumentIssuerCaption, kBasicDocWindowCaption, ""},
    {"AdditionalMap/Scale", kMapScaleCaption, kBasicDocWindowCaption, ""},
    {"AdditionalMap/DateMap", kMapCreatedCaption, kBasicDocWindowCaption, ""},
    {"AdditionalMap/DateUpdate", kMapUpdatedCaption, kBasicDocWindowCaption, ""},
    // Any document as the document editor names its fields.
    {"CodeDocument", kDocumentKindCaption, kDocumentWindowCaption, ""},
    {"Document/Name", kDocumentNameCaption, kDocumentWindowCaption, ""},
    {"Document/Series", kDocumentSeriesCaption, kDocumentWindowCaption, ""},
    {"Document/Number", kDocumentNumberCaption, kDocumentWindowCaption, ""},
    {"Document/Date", kDocumentDateCaption, kDocumentWindowCaption, ""},
    {"IssueOrgan", kDocumentIssuerCaption, kDocumentWindowCaption, ""},
    {"Document/Desc", kDocumentRemarksCaption, kDocumentWindowCaption, ""},
    // The address editor.
    {"Address/FIAS", kFiasCaption, kAddress, ""},
    {"Address/PostalCode", kPostalCodeCaption, kAddress, ""},
    {"Address/RussianFederation", kRussianFederationCaption, kAddress, ""},
    {"District/@Name", kDistrictCaption, kAddress, ""},
    {"District/@Type", kDistrictCaption, kAddress, kType},
    {"City/@Name", kCityCaption, kAddress, ""},
    {"City/@Type", kCityCaption, kAddress, kType},
    {"UrbanDistrict/@Name", kUrbanDistrictCaption, kAddress, ""},
    {"UrbanDistrict/@Type", kUrbanDistrictCaption, kAddress, kType},
    {"SovietVillage/@Name", kSovietVillageCaption, kAddress, ""},
    {"SovietVillage/@Type", kSovietVillageCaption, kAddress, kType},
    {"Locality/@Name", kLocalityCaption, kAddress, ""},
    {"Locality/@Type", kLocalityCaption, kAddress, kType},
    {"Street/@Name", kStreetCaption, kAddress, ""},
    {"Street/@Type", kStreetCaption, kAddress, kType},
    {"Level1/@Value", kLevelCaption, kAddress, ""},
    {"Level1/@Type", kLevelCaption, kAddress, kType},
    {"Level2/@Value", kLevelCaption, kAddress, ""},
    {"Level2/@Type", kLevelCaption, kAddress, kType},
    {"Level3/@Value", kLevelCaption, kAddress, ""},
    {"Level3/@Type", kLevelCaption, kAddress, kType},
    {"Apartment/@Value", kApartmentCaption, kAddress, ""},
    {"Apartment/@Type", kApartmentCaption, kAddress, kType},
    {"Address/Other", kOtherCaption, kAddress, ""},
    {"Address/Note", kNoteCaption, kAddress, ""},
    // The parcel window.
    {"PermittedUseEstablished/@ByDocument", kUtilizationDocCaption, kZUInfoCaption, ""},
    {"PermittedUsesOther/@PermittedUseText", kUtilizationDocCaption, kZUInfoCaption, ""},
};

// The plan's lists: a row is told by its place in the list of its window.
constexpr TListedElement kListed[] = {
    {"Clients/Client", "заказчик"},
    {"InputData/Documents/Document", "исходный документ"},
};

}  // namespace

std::vector<std::string> PlanSchemaRefusals(const std::vector<xml::TXmlError>& errors) {
  return SchemaRefusals(errors, kCaptions, [](const std::vector<xml::TXmlStep>& path) {
    return InListedRows(RefusedParcel(path, "Межевой план"), path, kListed);
  });
}

std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors) {
  return SchemaErrorReport(PlanSchemaRefusals(errors));
}

}  // namespace zemdesk::boundary_plan
