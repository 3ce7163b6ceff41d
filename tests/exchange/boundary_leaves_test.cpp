// Every leaf of a whole map-plan file and of a public easement's entry-boundaries file refused in
// turn: each is told by the window field it is typed in, in a line of its own, never as an
// element of the file. A public easement's value refused by the writer's check is not told again
// by the schema, which still tells every other fault of the file in the same run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exchange/boundary_captions.h"
#include "map_plan_fixture.h"
#include "support/leaf_faults.h"

namespace zdtest {
namespace {

// The field each leaf is filled from, as its window shows it, by the leaf's path from the root:
// read off the windows and the writers, not off the refusal table. A value of a map layer is
// told by its column and layer, one a reference book gives by the field it is looked up by, one
// the program sets or works out by what it is.
const std::map<std::string, std::string> kLeafFields = {
    {"interact_entry_boundaries/@guid",
     "идентификатор файла, который задаёт программа"},
    {"interact_entry_boundaries/@version",
     "версия формата файла, которую задаёт программа"},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/"
     "all_border_or_part_border",
     "поле \"Описание границы\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/contours_location",
     "контуры слоя \"Объекты_земл\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/city/name_city",
     "поле \"Муниципал. образование\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/city/type_city",
     "тип в поле \"Муниципал. образование\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/fias",
     "поле \"Код ФИАС\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/kladr",
     "поле \"Код КЛАДР\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/okato",
     "поле \"ОКАТО\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/oktmo",
     "поле \"ОКТМО\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/postal_code",
     "поле \"Индекс\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/locations/location/region",
     "код по справочнику в поле \"Регион РФ\" окна \"Адрес или местоположение\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/name_by_doc",
     "поле \"Вид, или наименование публичного сервитута (по документу)\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/object_public_easement/quarter_cad_number",
     "поле \"Номер квартала\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "birth_date",
     "поле \"Дата рождения\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "birth_place",
     "поле \"Место рождения\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "citizenship/person_citizenship_country/code",
     "код страны гражданства, который задаёт программа"},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "citizenship/person_citizenship_country/value",
     "страна гражданства, которую задаёт программа"},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "contacts/email",
     "поле \"Адрес электронной почты\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "contacts/mailing_addess",
     "поле \"Почтовый адрес\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_code",
     "поле \"Документ, удостоверяющий личность\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_date",
     "поле \"Дата выдачи\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_issuer",
     "поле \"Кем выдан\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_name",
     "наименование по справочнику в поле \"Документ, удостоверяющий личность\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_number",
     "поле \"Номер\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "identity_doc/document_series",
     "поле \"Серия\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "individual_type",
     "вид лица, который задаёт программа"},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/name",
     "имя в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "patronymic",
     "отчество в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/snils",
     "поле \"СНИЛС\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/holder_public_easement/individual/"
     "surname",
     "фамилия в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/information_boundary/"
     "public_easement/establishment_public_easement/parameter_public_easement/purpose_public_easement",
     "поле \"Цель установления публичного сервитута\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/name_object",
     "поле \"Название объекта:\""},
    {"interact_entry_boundaries/information_registry_boundaries/information_registry_boundary/type_boundary",
     "поле \"Тип объекта\""},
    {"map_plan/@guid",
     "идентификатор файла, который задаёт программа"},
    {"map_plan/@version",
     "версия формата файла, которую задаёт программа"},
    {"map_plan/border_plan/attachment_pdf/kind",
     "вид приложенного файла, который задаёт программа"},
    {"map_plan/border_plan/attachment_pdf/name",
     "имя файла в поле \"План границ объекта землеустройства\" на странице \"Перечень документов\""},
    {"map_plan/information_registry_boundary/all_border_or_part_border",
     "поле \"Описание границы\""},
    {"map_plan/information_registry_boundary/area/area_meter/inaccuracy",
     "погрешность площади, вычисленная по Mt точек"},
    {"map_plan/information_registry_boundary/area/area_meter/value",
     "площадь, вычисленная по границам на карте"},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "cadastral_regions/cadastral_region/number_cadastral_region",
     "поле \"Номера кадастровых округов\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/borders/border/definition",
     "поле \"Описание прохождения границ\" окна \"Часть прохождения границы\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/borders/border/nmb_contour",
     "номер контура точки в поле \"От точки\" окна \"Часть прохождения границы\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/borders/border/point1",
     "порядковый номер точки в поле \"От точки\" окна \"Часть прохождения границы\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/borders/border/point2",
     "порядковый номер точки в поле \"до точки\" окна \"Часть прохождения границы\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/borders/border/spatial_element",
     "номер элемента контура точки в поле \"От точки\" окна \"Часть прохождения границы\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/sk_code",
     "поле \"Система_координат\" слоя \"Объекты_земл\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/"
     "delta_geopoint",
     "поле \"Mt\" слоя \"Объекты_земл_точки\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/"
     "geopoint_opred",
     "поле \"Метод_ОК\" слоя \"Объекты_земл_точки\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/"
     "num_geopoint",
     "поле \"Номер_точки\" слоя \"Объекты_земл_точки\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/ord_nmb",
     "порядковый номер точки, который задаёт программа"},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/x",
     "поле \"Yнов\" слоя \"Объекты_земл_точки\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/ordinates/ordinate/y",
     "поле \"Xнов\" слоя \"Объекты_земл_точки\""},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "contours_location/contours/contour/entity_spatial/spatials_elements/spatial_element/type_unit",
     "вид элемента контура, который программа определяет по объекту карты"},
    {"map_plan/information_registry_boundary/information_boundary/subject_boundary/establishment_subject_boundary/"
     "neighbour_regions/neighbour_region/name_neighbour_region",
     "поле \"Смежные субъекты Российской Федерации\""},
    {"map_plan/information_registry_boundary/name_land_object",
     "поле \"Название объекта:\""},
    {"map_plan/information_registry_boundary/type_boundary",
     "поле \"Тип объекта\""},
    {"map_plan/title/clients/client/date_signing",
     "поле \"Дата подписания\" окна \"Сведения о заказчике\""},
    {"map_plan/title/clients/client/information_client/individual/name",
     "имя в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\""},
    {"map_plan/title/clients/client/information_client/individual/surname",
     "фамилия в поле \"Фамилия Имя Отчество\" окна \"Сведения о заказчике\""},
    {"map_plan/title/contractor/date_drawing",
     "поле \"Дата подписания\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/cadastral_engineer_attest_number",
     "поле \"Номер квалификационного аттестата\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/cadastral_engineer_snils",
     "поле \"СНИЛС\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/fio/name",
     "поле \"Имя\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/fio/surname",
     "поле \"Фамилия\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/inn",
     "поле \"ИНН\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/mailing_addess",
     "поле \"Адрес электронной почты\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/telefon",
     "поле \"Телефон\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/mailing_addess",
     "поле \"Адрес электронной почты\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/ogrn",
     "поле \"ОГРН организации\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/org_name",
     "поле \"Организация\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/telefon",
     "поле \"Телефон\""},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/self_regulatory_organization",
     "поле \"СРО\""},
    {"map_plan/title/coordinations/coordination/coordination_title/date_coordination",
     "поле \"Дата подписания\" окна \"Сведения об органе согласования\""},
    {"map_plan/title/coordinations/coordination/coordination_title/name",
     "поле \"Наименование органа (организации)\" окна \"Сведения об органе согласования\""},
    {"map_plan/title/coordinations/coordination/coordination_title/representative/appointment",
     "поле \"Должность\" окна \"Сведения об органе согласования\""},
    {"map_plan/title/coordinations/coordination/coordination_title/representative/fio/name",
     "имя в поле \"ФИО\" окна \"Сведения об органе согласования\""},
    {"map_plan/title/coordinations/coordination/coordination_title/representative/fio/surname",
     "фамилия в поле \"ФИО\" окна \"Сведения об органе согласования\""},
    {"map_plan/title/map_plan_Information/date_reg",
     "поле \"Дата передачи\""},
    {"map_plan/title/map_plan_Information/name_archive",
     "поле \"Наименование органа (организации), осуществляющего хранение землеустроительной документации\""},
    {"map_plan/title/map_plan_Information/number_reg",
     "поле \"Регистрационный номер\""},
    {"map_plan/underlying_documents/underlying_document/additional_map/date_create",
     "поле \"Дата создания\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/additional_map/scale",
     "поле \"Масштаб\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/document_requisites/document_code",
     "поле \"Тип Документа\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/document_requisites/document_date",
     "поле \"Дата выдачи\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/document_requisites/document_issuer",
     "поле \"Организация, выдавшая документ. Автор документа\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/document_requisites/document_name",
     "поле \"Наименование документа\" на странице \"Перечень документов\""},
    {"map_plan/underlying_documents/underlying_document/document_requisites/document_number",
     "поле \"Номер\" на странице \"Перечень документов\""},
};

// Leaves filled from the field of another leaf (the engineer's organisation is reached by the
// engineer's own telephone and e-mail): one field, one line.
const std::map<std::string, std::string> kSameField = {
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/telefon",
     "map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/telefon"},
    {"map_plan/title/contractor/information_contractor/cadastral_engineer/contact_legal_entity/mailing_addess",
     "map_plan/title/contractor/information_contractor/cadastral_engineer/contact_cadastral_engineer/mailing_addess"},
};

std::string FieldLeaf(const std::string& key) {
  const auto same = kSameField.find(key);
  return same == kSameField.end() ? key : same->second;
}

// Each leaf of the file refused alone gives one line naming its field, and no two leaves one
// line: not two fields, nor one field of two rows of a list (two points, two parts of the border).
void ExpectEachLeafToldByItsField(const std::string& xml, const std::string& xsd) {
  std::map<std::string, std::string> lineOf;  // the line told and the leaf it was told of
  std::map<std::string, int> seen;            // how many leaves of each path came before
  for (const TBrokenLeaf& leaf : BreakEachLeaf(xml, xsd)) {
    const std::vector<std::string> told = zemdesk::exchange::BoundaryRefusals(leaf.errors, "Объект");
    ASSERT_EQ(told.size(), 1u) << leaf.key << "\n" << ::testing::PrintToString(told);
    const auto field = kLeafFields.find(leaf.key);
    if (field == kLeafFields.end()) {
      ADD_FAILURE() << "{\"" << leaf.key << "\", \"" << told[0] << "\"},";
      continue;
    }
    EXPECT_NE(told[0].find(": " + field->second + " — "), std::string::npos) << leaf.key << "\n" << told[0];
    EXPECT_EQ(told[0].find("элемент файла"), std::string::npos) << leaf.key << "\n" << told[0];
    // The leaf by its field and its place among the leaves of its path.
    const std::string row = FieldLeaf(leaf.key) + " #" + std::to_string(++seen[leaf.key]);
    const auto [at, fresh] = lineOf.emplace(told[0], row);
    EXPECT_TRUE(fresh || at->second == row)
        << row << " and " << at->second << " share the line " << told[0];
  }
}

TEST_F(MapPlanTest, EachLeafOfTheMapPlanRefusedIsToldByItsOwnWindowField) {
  AddSquare();
  ASSERT_TRUE(RunMapPlan()) << ::testing::PrintToString(Messages());
  ExpectEachLeafToldByItsField(
      MapPlanPath(), program_.Path() + "/Схемы/interact_map_plan_v02/interact_map_plan/interact_map_plan_v02.xsd");
}

TEST_F(EntryBoundariesTest, EachLeafOfAPublicEasementRefusedIsToldByItsOwnWindowField) {
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_Отчество, ФЛ_СНИЛС, ФЛ_дата_рождения, "
       "ФЛ_место_рождения, ФЛ_Тип_Документа, ФЛ_Серия, ФЛ_Номер, ФЛ_Дата_выдачи, ФЛ_Автор, ФЛ_email, ФЛ_конт_адрес) "
       "Values (1, 0, 'Петров', 'Иван', 'Ильич', '112-233-445 95', '1980-05-01', 'Ставрополь', '008001001000', "
       "'0701', '123456', '2001-02-03', 'ОВД', 'petrov@mail.ru', 'Ставрополь, ул. Мира, 1')");
  Exec("Insert Into Locations (ID, Region, Code_FIAS, Code_OKATO, Code_KLADR, Code_OKTMO, Postal_Code, City_Name, "
       "City_Type) Values (5, '26', '0C5B2444-70A0-4932-980C-B4DC0D3F02B5', '07401000000', '2600000100000', "
       "'07701000', '355000', 'Ставрополь', 'г'); Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, "
       "5)");
  ASSERT_TRUE(Run(Info(18, 0, {{"Purpose", "'1'"}, {"NameByDoc", "'Сервитут'"}}))) << ::testing::PrintToString(Messages());
  ExpectEachLeafToldByItsField(XmlPath(), program_.Path() + "/Схемы/interact_entry_boundaries_v02/"
                                                             "interact_entry_boundaries/"
                                                             "interact_entry_boundaries_v02.xsd");
}

// A parcel of a land-survey project: its use by document, typed in the parcel's window, is told by
// that window's field.
TEST_F(EntryBoundariesTest, ALandSurveyProjectParcelsUseIsToldByItsWindowField) {
  AddParcel({"26:05:060402", "ЗУ1", "ЗУ", "образ", "образ", Square(0, 0, 10)});
  Exec("Insert Into Utilizations (Kind, LandUse, ByDoc) Values (0, '214001000000', 'Для ведения личного подсобного "
       "хозяйства'); Insert Into Информация_о_участках (Квартал, Номер_участка, Тип_участка, Статус_участка, "
       "Utilization_ID) Values ('26:05:060402', 'ЗУ1', 'ЗУ', 'образ', (Select Max(ID) From Utilizations))");
  ASSERT_TRUE(Run(Info(17, 0))) << ::testing::PrintToString(Messages());
  int uses = 0;
  for (const TBrokenLeaf& leaf : BreakEachLeaf(XmlPath(), program_.Path() + "/Схемы/interact_entry_boundaries_v02/"
                                                                          "interact_entry_boundaries/"
                                                                          "interact_entry_boundaries_v02.xsd")) {
    if (!leaf.key.ends_with("permitted_use_grad_reg/permitted_use_text")) continue;
    ++uses;
    const std::vector<std::string> told = zemdesk::exchange::BoundaryRefusals(leaf.errors, "Объект");
    ASSERT_EQ(told.size(), 1u) << leaf.key << "\n" << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find(": поле \"Вид использования участка по документу\" окна \"Информация об участке\" — "),
              std::string::npos)
        << told[0];
  }
  EXPECT_EQ(uses, 1);
}

std::vector<TToldFaults> PublicEasementToldFaults() {
  // The register takes a birth place of at most 255 characters, which no check of the writer counts.
  return ToldFaultCases("Update Заказчики_картаплан Set ФЛ_дата_рождения = NULL",
                        "Неправильная дата рождения обладателя публичного сервитута: \"\".",
                        "Update Заказчики_картаплан Set ФЛ_место_рождения = '" + std::string(256, 'X') + "'",
                        "Граница публичного сервитута: поле \"Место рождения\" окна \"Сведения о заказчике\" — "
                        "значение длиннее 255 символов.");
}

class PublicEasementToldFaultsTest : public EntryBoundariesTest, public ::testing::WithParamInterface<TToldFaults> {};

TEST_P(PublicEasementToldFaultsTest, AreEachToldOnceInOneRun) {
  InstallRegisterSchema("interact_entry_boundaries_v02");
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_дата_рождения, ФЛ_место_рождения, "
       "ФЛ_Тип_Документа, ФЛ_Номер, ФЛ_Дата_выдачи, ФЛ_Автор) Values (1, 0, 'Петров', 'Иван', '1980-05-01', "
       "'Ставрополь', '008001001000', '123456', '2001-02-03', 'ОВД')");
  Exec("Insert Into Locations (ID, Region, City_Name, City_Type) Values (5, '26', 'Ставрополь', 'г'); Insert Into "
       "Местоположения_картаплан (Nn, Location_ID) Values (1, 5)");
  AddObject("1", "образ", 1, true, kMapPlanSquare);
  ExpectToldOnce(GetParam(), XmlPath(),
                 [this] { return Run(Info(18, 0, {{"Purpose", "'024001000000'"}, {"NameByDoc", "'Сервитут'"}})); });
}

INSTANTIATE_TEST_SUITE_P(Cases, PublicEasementToldFaultsTest, ::testing::ValuesIn(PublicEasementToldFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The holder's dates as the store holds them when they are none: each refused by its field, once.
const TToldFaults kHolderStoredDates[] = {
    {"ABirthDateOfADayThatIsNot",
     {"Update Заказчики_картаплан Set ФЛ_дата_рождения = '1980-02-30'"},
     {"Поле \"Дата рождения\" окна \"Сведения о заказчике\": значение \"1980-02-30\" не является датой."},
     {}},
    {"ADocumentsDateOfText",
     {"Update Заказчики_картаплан Set ФЛ_Дата_выдачи = 'давно'"},
     {"Поле \"Дата выдачи\" окна \"Сведения о заказчике\": значение \"давно\" не является датой."},
     {}},
};

INSTANTIATE_TEST_SUITE_P(StoredValues, PublicEasementToldFaultsTest, ::testing::ValuesIn(kHolderStoredDates),
                         [](const auto& info) { return std::string(info.param.name); });

// An inhabited locality without an address: the address is written with an empty region, which
// the check has told and the schema does not tell again.
TEST_F(EntryBoundariesTest, AnAddressNotGivenIsToldOnceByItsCheck) {
  InstallRegisterSchema("interact_entry_boundaries_v02");
  AddObject("1", "образ", 1, true, kMapPlanSquare);
  EXPECT_FALSE(Run(Info(4, 0)));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Не указан адрес границы населенного пункта."});
}

}  // namespace
}  // namespace zdtest
