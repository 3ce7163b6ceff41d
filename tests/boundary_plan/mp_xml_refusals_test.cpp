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
  };
  EXPECT_EQ(zemdesk::boundary_plan::PlanSchemaReport(errors),
            zemdesk::SchemaErrorReport({
                "Участок :ЗУ1: поле \"Район\" окна \"Адрес или местоположение\" — значение длиннее 255 символов.",
                "Участок :ЗУ1: поле \"Вид использования участка по документу\" окна \"Информация об участке\" — "
                "значение длиннее 4000 символов.",
                "Часть участка 26:05:060402:77/чзу1: тип в поле \"Улица\" окна \"Адрес или местоположение\" — не "
                "заполнено.",
                "Межевой план: элемент файла \"PrevWithRedistribute\" — не заполнено.",
            }));
}

}  // namespace
}  // namespace zdtest
