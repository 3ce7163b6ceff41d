#include "exchange/scheme_parcels_refusals.h"

#include <string_view>

#include "_common/schema_refusal.h"
#include "_common/xml.h"
#include "parcels/zu_info_captions.h"
#include "reports/scheme_kpt_captions.h"

namespace zemdesk::exchange {

namespace {

using namespace parcels;  // the parcel window's captions

// A parcel's data is typed in the parcel window, the document the scheme refers to in the scheme's
// own window (its captions kept with that window's).
constexpr TFieldCaption kParcelCaptions[] = {
    {"NewParcel/CadastralBlock", kCadastralBlockCaption, kZUInfoCaption, ""},
    {"Utilization/@ByDoc", kUtilizationDocCaption, kZUInfoCaption, ""},
    {"Category/@Category", kCategoryCaption, kZUInfoCaption, ""},
    {"TerritorialZone/AccountNumber", kZoneDesignationCaption, kZUInfoCaption, ""},
    {"TerritorialZone/NameZone", kZoneKindCaption, kZUInfoCaption, ""},
};
constexpr auto kCaptions = JoinedCaptions(kSchemeDocumentCaptions, kParcelCaptions);

}  // namespace

std::string SchemeSchemaReport(const std::vector<xml::TXmlError>& errors) {
  return SchemaErrorReport(SchemaRefusals(errors, kCaptions, [](const std::vector<xml::TXmlStep>& path) {
    return RefusedParcel(path, "Схема расположения ЗУ на КПТ");
  }));
}

std::string SchemeFieldWords(const xml::TXmlNode& parent, std::string_view leaf) {
  return FieldWords(kCaptions, LeafNames(parent, leaf));
}

std::string SchemeFieldWords(std::string_view key) { return FieldWords(kCaptions, key); }

}  // namespace zemdesk::exchange
