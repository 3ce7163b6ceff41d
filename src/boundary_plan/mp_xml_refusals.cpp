#include "boundary_plan/mp_xml_refusals.h"

#include <string_view>

#include "_common/schema_refusal.h"
#include "_common/xml.h"
#include "parcels/location_parts.h"
#include "platform/text/format.h"

namespace zemdesk::boundary_plan {

namespace {

constexpr std::string_view kAddress = kLocationWindowCaption;
constexpr std::string_view kParcel = "Информация об участке";
constexpr std::string_view kType = "тип";

constexpr TFieldCaption kCaptions[] = {
    {"Address/FIAS", "Код ФИАС", kAddress, ""},
    {"Address/PostalCode", "Индекс", kAddress, ""},
    {"Address/RussianFederation", "РФ", kAddress, ""},
    {"District/@Name", "Район", kAddress, ""},
    {"District/@Type", "Район", kAddress, kType},
    {"City/@Name", "Муниципал. образование", kAddress, ""},
    {"City/@Type", "Муниципал. образование", kAddress, kType},
    {"UrbanDistrict/@Name", "Городской район", kAddress, ""},
    {"UrbanDistrict/@Type", "Городской район", kAddress, kType},
    {"SovietVillage/@Name", "Сельсовет", kAddress, ""},
    {"SovietVillage/@Type", "Сельсовет", kAddress, kType},
    {"Locality/@Name", "Населённый пункт", kAddress, ""},
    {"Locality/@Type", "Населённый пункт", kAddress, kType},
    {"Street/@Name", "Улица", kAddress, ""},
    {"Street/@Type", "Улица", kAddress, kType},
    {"Level1/@Value", "Адресный элемент", kAddress, ""},
    {"Level1/@Type", "Адресный элемент", kAddress, kType},
    {"Level2/@Value", "Адресный элемент", kAddress, ""},
    {"Level2/@Type", "Адресный элемент", kAddress, kType},
    {"Level3/@Value", "Адресный элемент", kAddress, ""},
    {"Level3/@Type", "Адресный элемент", kAddress, kType},
    {"Apartment/@Value", "Помещение", kAddress, ""},
    {"Apartment/@Type", "Помещение", kAddress, kType},
    {"Address/Other", "Иное описание", kAddress, ""},
    {"Address/Note", "Неформализованное описание местоположения", kAddress, ""},
    {"PermittedUseEstablished/@ByDocument", "Вид использования участка по документу", kParcel, ""},
    {"PermittedUsesOther/@PermittedUseText", "Вид использования участка по документу", kParcel, ""},
};

// The parcel or part nearest the node, by the designation or the cadastral number the file gives
// it; the plan itself for a node outside every parcel.
std::string RefusedObject(const std::vector<xml::TXmlStep>& path) {
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    for (const auto& [name, value] : step->attributes) {
      if (name != "Definition" && name != "CadastralNumber") continue;
      return text::Format(step->name == "NewSubParcel" ? "Часть участка %s" : "Участок %s", {value});
    }
  }
  return "Межевой план";
}

}  // namespace

std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors) {
  return SchemaErrorReport(SchemaRefusals(errors, kCaptions, RefusedObject));
}

}  // namespace zemdesk::boundary_plan
