// A boundary-plan file the register's schema refuses is told by the parcel or part the refused
// node lies in and the field of the window it was typed in, never in the validator's own words.
#include "boundary_plan/mp_xml_refusals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/xml.h"

namespace zdtest {
namespace {

using zemdesk::xml::TXmlError;
using zemdesk::xml::TXmlStep;

const std::vector<TXmlStep> kNewParcel = {{"MP", {}}, {"Package", {}}, {"FormParcels", {{"Method", "1"}}},
                                          {"NewParcel", {{"Definition", ":ЗУ1"}}}};

std::vector<TXmlStep> Within(std::vector<TXmlStep> path, std::initializer_list<const char*> names) {
  for (const char* name : names) path.push_back({name, {}});
  return path;
}

TEST(PlanSchemaReport, NamesTheParcelOrThePlanAndTheFieldOfItsWindow) {
  const std::vector<TXmlError> errors = {
      {0,
       "Element 'District', attribute 'Name': [facet 'maxLength'] The value has a length of '256'; this exceeds the "
       "allowed maximum length of '255'.",
       Within(kNewParcel, {"Address", "District"})},
      {0, "Element 'PermittedUseEstablished', attribute 'ByDocument': [facet 'maxLength'] The value has a length of "
          "'4001'; this exceeds the allowed maximum length of '4000'.",
       Within(kNewParcel, {"PermittedUsesLand", "PermittedUseEstablished"})},
      {0, "Element 'Street', attribute 'Type': [facet 'minLength'] The value has a length of '0'; this underruns the "
          "allowed minimum length of '1'.",
       Within({{"MP", {}}, {"Package", {}}, {"SubParcels", {}}, {"NewSubParcel", {{"Definition", "26:05:060402:77/чзу1"}}}},
              {"Address", "Street"})},
      {0, "Element 'PrevWithRedistributed': Missing child element(s). Expected is ( PrevWithRedistribute ).",
       Within({{"MP", {}}}, {"Package", "PrevWithRedistributed"})},
      {0, "Element 'CadastralBlock': [facet 'minLength'] The value has a length of '9'; this underruns the allowed "
          "minimum length of '12'.",
       Within(kNewParcel, {"CadastralBlock"})},
  };
  EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaReport(errors, {}),
            zemdesk::SchemaErrorReport({
                "Участок :ЗУ1: поле \"Район\" окна \"Адрес или местоположение\" — значение длиннее 255 символов.",
                "Участок :ЗУ1: поле \"Вид использования участка по документу\" окна \"Информация об участке\" — "
                "значение длиннее 4000 символов.",
                "Часть участка 26:05:060402:77/чзу1: тип в поле \"Улица\" окна \"Адрес или местоположение\" — не "
                "заполнено.",
                "Межевой план: элемент файла \"PrevWithRedistribute\" — не заполнено.",
                "Участок :ЗУ1: поле \"Номер кадастрового квартала\" окна \"Информация об участке\" — значение короче "
                "12 символов.",
            }));
}

std::string Pattern(const char* element) {
  return std::string("Element '") + element + "': [facet 'pattern'] The value 'x' is not accepted by the pattern.";
}

// The plan's general part: the engineer, the contract and the conclusion on the pages of the
// information dialog, the customer in its editor, and the documents each in the window that
// shows them, so that no two persons or documents share a line.
TEST(PlanSchemaReport, NamesTheGeneralPartsFieldsByTheirWindowsEachPersonApart) {
  const std::vector<TXmlStep> works = {{"MP", {}}, {"GeneralCadastralWorks", {}}};
  const std::vector<TXmlStep> contractor = Within(works, {"Contractor"});
  const std::vector<TXmlStep> person = Within(works, {"Clients", "Client", "Person"});
  const std::vector<TXmlStep> input = {{"MP", {}}, {"InputData", {}}, {"Documents", {}}, {"Document", {}}};
  const std::string engineerPage = "на странице \"Сведения о КИ\" окна \"Информация о межевом плане\"";
  const std::string contractPage = "на странице \"Общая информация\" окна \"Информация о межевом плане\"";
  // A report tells five lines: the cases come five at a time.
  const std::vector<std::pair<std::vector<TXmlError>, std::vector<std::string>>> cases = {
      {{{0, Pattern("FamilyName"), Within(contractor, {"FamilyName"})},
        {0, Pattern("FamilyName"), Within(person, {"FamilyName"})},
        {0, Pattern("FirstName"), Within(person, {"FirstName"})},
        {0, Pattern("SelfRegulatoryOrganization"), Within(contractor, {"SelfRegulatoryOrganization"})},
        {0, Pattern("Name"), Within(contractor, {"Organization", "Name"})}},
       {"Межевой план: поле \"Фамилия\" " + engineerPage + " — значение не по образцу реестра.",
        "Межевой план: фамилия в поле \"ФИО\" окна \"Сведения о заказчике\" — значение не по образцу реестра.",
        "Межевой план: имя в поле \"ФИО\" окна \"Сведения о заказчике\" — значение не по образцу реестра.",
        "Межевой план: поле \"Наименование СРО\" " + engineerPage + " — значение не по образцу реестра.",
        "Межевой план: поле \"Юридическое лицо\" " + engineerPage + " — значение не по образцу реестра."}},
      {{{0, "Element 'AgreementCadWork': Missing child element(s). Expected is ( Name ).",
         Within(contractor, {"AgreementCadWork"})},
        {0, "Element 'DateAgreement': 'x' is not a valid value of the atomic type 'xs:date'.",
         Within(contractor, {"AgreementCadWork", "DateAgreement"})},
        {0, "Element 'Date': This element is not expected. Expected is ( Number ).", Within(input, {"Date"})},
        {0, "Element 'Date': This element is not expected. Expected is ( Number ).",
         Within(person, {"Document", "Date"})},
        {0, Pattern("Name"), Within(works, {"Clients", "Client", "Governance", "Name"})}},
       {"Межевой план: вид договора " + contractPage + " — не заполнено.",
        "Межевой план: дата договора в поле \"от\" " + contractPage + " — значение не принято схемой реестра.",
        "Межевой план: поле \"№\" окна \"Исходный документ\" — не заполнено.",
        "Межевой план: поле \"№\" окна \"Сведения о заказчике\" — не заполнено.",
        "Межевой план: поле \"Название организации\" окна \"Сведения о заказчике\" — значение не по образцу "
        "реестра."}},
      {{{0, Pattern("Name"), Within(person, {"Document", "Name"})},
        {0, Pattern("INN"), Within(person, {"INN"})},
        {0, Pattern("Address"), Within(contractor, {"Address"})},
        {0, "Element 'Date': This element is not expected. Expected is ( Number ).",
         Within(kNewParcel, {"Address", "Document", "Date"})},
        {0, Pattern("Scale"), Within(input, {"AdditionalMap", "Scale"})}},
       {"Межевой план: поле \"Неформализованное название документа\" окна \"Документ\" — значение не по образцу "
        "реестра.",
        "Межевой план: поле \"ИНН\" окна \"Сведения о заказчике\" — значение не по образцу реестра.",
        "Межевой план: поле \"Почтовый адрес\" " + engineerPage + " — значение не по образцу реестра.",
        "Участок :ЗУ1: поле \"№\" окна \"Документ\" — не заполнено.",
        "Межевой план: поле \"Масштаб\" окна \"Исходный документ\" — значение не по образцу реестра."}},
  };
  for (const auto& [errors, told] : cases) {
    EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaReport(errors, {}), zemdesk::SchemaErrorReport(told));
  }
}

// A row of a list is told by its place in it, a source document or an appendix by its row in the
// list of all the plan's documents; a parcel by its designation, whatever its place among the parcels; a node
// within a row's block by the row.
TEST(PlanSchemaReport, TellsARowOfAListByItsPlaceAndAParcelByItsDesignation) {
  const std::vector<TXmlStep> clients = {{"MP", {}}, {"GeneralCadastralWorks", {}}, {"Clients", {}}};
  std::vector<TXmlStep> second = clients;
  second.push_back({"Client", {}, 2});
  std::vector<TXmlStep> parcel = {{"MP", {}}, {"Package", {}}, {"FormParcels", {}}};
  parcel.push_back({"NewParcel", {{"Definition", ":ЗУ2"}}, 2});
  const std::vector<TXmlStep> documents = {{"MP", {}}, {"InputData", {}}, {"Documents", {}}};
  const auto document = [&](size_t place) {
    std::vector<TXmlStep> path = documents;
    path.push_back({"Document", {}, place});
    return Within(path, {"Number"});
  };
  // The second document of a list, its number refused.
  const auto secondDocument = [](std::vector<TXmlStep> path) {
    path.push_back({"Documents", {}});
    path.push_back({"Document", {}, 2});
    return Within(path, {"Number"});
  };
  std::vector<TXmlStep> part = Within(parcel, {"SubParcels"});
  part.push_back({"NewSubParcel", {{"Definition", ":ЗУ2/1"}}, 2});
  const auto appendix = [](size_t place) {
    return std::vector<TXmlStep>{{"MP", {}}, {"Appendix", {}}, {"AppliedFiles", {}, place}, {"NameAppendix", {}}};
  };
  const std::vector<TXmlError> errors = {
      {0, Pattern("FamilyName"), Within(second, {"Person", "FamilyName"})},
      {0, Pattern("Number"), Within(second, {"Person", "Document", "Number"})},
      {0, Pattern("Name"), Within(Within(clients, {"Client"}), {"Organization", "Name"})},
      {0, "Element 'District', attribute 'Name': [facet 'pattern'] The value 'x' is not accepted by the pattern.",
       Within(parcel, {"Address", "District"})},
      {0, Pattern("Number"), document(2)},
      // A document past the rows known is told by its place among the source documents.
      {0, Pattern("Number"), document(3)},
      // An appendix is told by its row in the same list, below the source documents.
      {0, Pattern("NameAppendix"), appendix(2)},
      // Documents of an encumbrance or of a passage are no source documents, whatever their place.
      {0, Pattern("Number"), secondDocument(Within(part, {"Encumbrance"}))},
      {0, Pattern("Number"), secondDocument(Within(parcel, {"ProvidingPassCadastralNumbers"}))},
  };
  const zemdesk::boundary_plan::TDocumentRows rows = {{1, 4}, {2, 5}};
  EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaRefusals(errors, rows),
            std::vector<std::string>({
                "Межевой план, заказчик 2: фамилия в поле \"ФИО\" окна \"Сведения о заказчике\" — значение не по "
                "образцу реестра.",
                "Межевой план, заказчик 2: поле \"№\" окна \"Сведения о заказчике\" — значение не по образцу "
                "реестра.",
                "Межевой план: поле \"Название организации\" окна \"Сведения о заказчике\" — значение не по образцу "
                "реестра.",
                "Участок :ЗУ2: поле \"Район\" окна \"Адрес или местоположение\" — значение не по образцу реестра.",
                "Межевой план, исходный документ в строке 4 перечня документов: поле \"№\" окна \"Исходный "
                "документ\" — значение не по образцу реестра.",
                "Межевой план, исходный документ в строке 3 перечня документов: поле \"№\" окна \"Исходный "
                "документ\" — значение не по образцу реестра.",
                "Межевой план, приложение в строке 5 перечня документов: название приложения в поле "
                "\"Неформализованное название документа\" окна \"Документ\" — значение не по образцу реестра.",
                "Часть участка :ЗУ2/1: поле \"№\" окна \"Документ\" — значение не по образцу реестра.",
                "Участок :ЗУ2: поле \"№\" окна \"Документ\" — значение не по образцу реестра.",
            }));
}

// A refused value of a point is told by the point as the map names it: a new point by its prefix
// and number ("точка н5"), an existing one by its number, an old position of a moved point by the
// number it keeps, wherever in the parcel its ordinate lies.
TEST(PlanSchemaReport, TellsAPointByItsPrefixAndNumber) {
  const std::vector<TXmlStep> unit = Within(kNewParcel, {"EntitySpatial", "SpatialElement", "SpelementUnit"});
  const auto point = [&](const char* tag, std::vector<std::pair<std::string, std::string>> attributes) {
    std::vector<TXmlStep> path = unit;
    path.push_back({tag, std::move(attributes)});
    return path;
  };
  const std::string pattern = "[facet 'pattern'] The value 'x' is not accepted by the pattern.";
  const std::vector<TXmlError> errors = {
      {0, "Element 'NewOrdinate', attribute 'DeltaGeopoint': " + pattern,
       point("NewOrdinate", {{"X", "1"}, {"Y", "2"}, {"PointPref", "н"}, {"NumGeopoint", "15"}})},
      {0, "Element 'Ordinate', attribute 'DeltaGeopoint': " + pattern,
       point("Ordinate", {{"X", "1"}, {"Y", "2"}, {"NumGeopoint", "7"}})},
      {0, "Element 'OldOrdinate', attribute 'X': " + pattern, point("OldOrdinate", {{"NumGeopoint", "8"}, {"X", "x"}})},
  };
  EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaRefusals(errors, {}),
            std::vector<std::string>({
                "Участок :ЗУ1, точка н15: поле \"Mt\" слоя \"Участки_точки\" — значение не по образцу реестра.",
                "Участок :ЗУ1, точка 7: поле \"Mt\" слоя \"Участки_точки\" — значение не по образцу реестра.",
                "Участок :ЗУ1, точка 8: прежняя координата X — значение не по образцу реестра.",
            }));
}

// An attribute the schema requires and the file lacks is told unfilled, as an empty value beside it
// is, each by its own field: neither reads as a value the register did not take.
TEST(PlanSchemaReport, TellsAMissingRequiredAttributeAsUnfilledLikeAnEmptyValue) {
  const std::vector<TXmlStep> street = Within(kNewParcel, {"Address", "Street"});
  const std::vector<TXmlError> errors = {
      {0, "Element 'Street': The attribute 'Name' is required but missing.", street},
      {0, "Element 'Street', attribute 'Type': [facet 'minLength'] The value has a length of '0'; this underruns the "
          "allowed minimum length of '1'.",
       street},
      {0, "Element 'District': The attribute 'Type' is required but missing.", Within(kNewParcel, {"Address", "District"})},
  };
  EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaRefusals(errors, {}),
            std::vector<std::string>({
                "Участок :ЗУ1: поле \"Улица\" окна \"Адрес или местоположение\" — не заполнено.",
                "Участок :ЗУ1: тип в поле \"Улица\" окна \"Адрес или местоположение\" — не заполнено.",
                "Участок :ЗУ1: тип в поле \"Район\" окна \"Адрес или местоположение\" — не заполнено.",
            }));
}

}  // namespace
}  // namespace zdtest
