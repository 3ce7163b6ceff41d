// Every leaf of the sample plan's exchange file refused in turn: each is told by the window field
// it is typed in, in a line of its own, never as an element of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "boundary_plan/mp_xml_fixture.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "platform/text/codepage.h"
#include "support/dialogs.h"
#include "support/leaf_faults.h"
#include "support/message_boxes.h"
#include "zemdesk/zemdesk.h"

namespace zdtest {
namespace {

// The field each leaf of the sample's file is filled from, as its window shows it, by the leaf's
// path below the root: read off the windows, not off the refusal table. "" marks a leaf no field
// of the refusals' windows fills (the layers, the reference books, the program, a window the
// refusals do not name yet): it is told as an element of the file.
const std::map<std::string, std::string> kLeafFields = {
    {"@GUID", ""},
    {"@NameSoftware", ""},
    {"@Version", ""},
    {"@VersionSoftware", ""},
    {"AgreementDocument/AppliedFile/@Kind", ""},
    {"AgreementDocument/AppliedFile/@Name", ""},
    {"Appendix/AppliedFiles/AppliedFile/@Kind", ""},
    {"Appendix/AppliedFiles/AppliedFile/@Name", ""},
    {"Appendix/AppliedFiles/NameAppendix", ""},
    {"Appendix/AppliedFiles/NumberAppendix", ""},
    {"Conclusion", "поле \"Заключение кадастрового инженера\" на странице \"Заключение КИ\" окна \"Информация о межевом плане\""},
    {"DiagramParcelsSubParcels/AppliedFile/@Kind", ""},
    {"DiagramParcelsSubParcels/AppliedFile/@Name", ""},
    {"GeneralCadastralWorks/@DateCadastral", "поле \"Дата завершения КР\" на странице \"Общая информация\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Clients/Client/Person/FamilyName", "фамилия в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/FirstName", "имя в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/INN", "поле \"ИНН\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/Patronymic", "отчество в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/SNILS", "поле \"СНИЛС\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Contractor/Address", "поле \"Почтовый адрес\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/DateAgreement", "дата договора в поле \"от\" на странице "
     "\"Общая информация\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/Name", "вид договора на странице \"Общая информация\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/NumberAgreement", "номер договора в поле \"№\" на странице "
     "\"Общая информация\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/CadastralEngineerRegistryNumber", "поле \"№ в СРО\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/DateEntering", "поле \"Дата вступления в СРО\" на странице \"Сведения о КИ\" "
     "окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Email", "поле \"E-mail\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/FamilyName", "поле \"Фамилия\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/FirstName", "поле \"Имя\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Organization/AddressOrganization", "поле \"Адрес юридического лица\" на "
     "странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Organization/Name", "поле \"Юридическое лицо\" на странице \"Сведения о КИ\" "
     "окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Patronymic", "поле \"Отчество\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/SNILS", "поле \"СНИЛС\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/SelfRegulatoryOrganization", "поле \"Наименование СРО\" на странице "
     "\"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Telephone", "поле \"Телефон\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Reason", "поле \"Межевой план подготовлен в результате выполнения КР в связи с:\" на "
     "странице \"Общая информация\" окна \"Информация о межевом плане\""},
    {"InputData/Documents/Document/AppliedFile/@Kind", ""},
    {"InputData/Documents/Document/AppliedFile/@Name", ""},
    {"InputData/Documents/Document/CodeDocument", "поле \"Исходный документ:\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/Date", "поле \"Дата выдачи\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/IssueOrgan", "поле \"Организация, выдавшая документ\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/Name", "поле \"Неформализованное название документа\" окна \"Документ\""},
    {"InputData/Documents/Document/Number", "поле \"№\" окна \"Исходный документ\""},
    {"InputData/GeodesicBases/GeodesicBase/@CsCode", ""},
    {"InputData/GeodesicBases/GeodesicBase/@Name", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/@AsOfDate", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/CenterPoint/NetworkPoints", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/CenterPoint/StateConservation", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/Mark/NetworkPoints", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/Mark/StateConservation", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/OutdoorPoint/NetworkPoints", ""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/OutdoorPoint/StateConservation", ""},
    {"InputData/GeodesicBases/GeodesicBase/OrdX", ""},
    {"InputData/GeodesicBases/GeodesicBase/OrdY", ""},
    {"InputData/GeodesicBases/GeodesicBase/PKind", ""},
    {"InputData/GeodesicBases/GeodesicBase/PKlass", ""},
    {"InputData/GeodesicBases/GeodesicBase/PName", ""},
    {"InputData/GeodesicBases/GeodesicBase/PType", ""},
    {"InputData/MeansSurvey/MeanSurvey/CertificateVerification", ""},
    {"InputData/MeansSurvey/MeanSurvey/Name", ""},
    {"InputData/MeansSurvey/MeanSurvey/Number", ""},
    {"Package/FormParcels/@Method", ""},
    {"Package/FormParcels/ChangeParcel/@CadastralNumber", ""},
    {"Package/FormParcels/ChangeParcel/CadastralBlock", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/@Definition", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Area", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Formula", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Inaccuracy", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Unit", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Encumbrance/Name", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Encumbrance/Type", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/@CsCode", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/@Name", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/"
     "@TypeUnit", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@X", ""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Y", ""},
    {"Package/FormParcels/NewParcel/@Definition", ""},
    {"Package/FormParcels/NewParcel/Address/@AddressOrLocation", ""},
    {"Package/FormParcels/NewParcel/Address/District/@Name", "поле \"Район\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/District/@Type", "тип в поле \"Район\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/FIAS", "поле \"Код ФИАС\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Level1/@Type", "тип в поле \"Адресный элемент\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Level1/@Value", "поле \"Адресный элемент\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Locality/@Name", "поле \"Населённый пункт\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Locality/@Type", "тип в поле \"Населённый пункт\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Note", "поле \"Неформализованное описание местоположения\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/PostalCode", "поле \"Индекс\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Region", ""},
    {"Package/FormParcels/NewParcel/Address/RussianFederation", "поле \"РФ\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Street/@Name", "поле \"Улица\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Street/@Type", "тип в поле \"Улица\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Area/Area", ""},
    {"Package/FormParcels/NewParcel/Area/Formula", ""},
    {"Package/FormParcels/NewParcel/Area/Inaccuracy", ""},
    {"Package/FormParcels/NewParcel/Area/Unit", ""},
    {"Package/FormParcels/NewParcel/CadastralBlock", ""},
    {"Package/FormParcels/NewParcel/Category/@Category", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/@Definition", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Area", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Formula", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Inaccuracy", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Unit", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/@CsCode", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/@Name", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Point1", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Point2", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Spatial", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/Edge/Definition", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/Edge/Length", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointZacrep", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@X", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Y", ""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/ProvidingPassCadastralNumbers/Other", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/@CsCode", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/@Name", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Point1", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Point2", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Spatial", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/Edge/Definition", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/Edge/Length", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@DeltaGeopoint", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Formula", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@GeopointOpred", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@GeopointZacrep", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@NumGeopoint", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@PointPref", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@X", ""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Y", ""},
    {"Package/FormParcels/NewParcel/Note", ""},
    {"Package/FormParcels/NewParcel/PermittedUsesLand/PermittedUseEstablished/@ByDocument", "поле \"Вид использования участка по документу\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/PrevCadastralNumbers/CadastralNumber", ""},
    {"Package/FormParcels/NewParcel/ProvidingPassCadastralNumbers/Other", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/@Definition", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Area", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Formula", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Inaccuracy", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Unit", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Encumbrance/Name", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Encumbrance/Type", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/@CsCode", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/@Name", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@X", ""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Y", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/@CadastralNumber", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/@CsCode", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/@Name", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Point1", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Point2", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Spatial", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/Edge/Definition", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/Edge/Length", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@DeltaGeopoint", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@Formula", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@GeopointOpred", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@GeopointZacrep", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@NumGeopoint", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@PointPref", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@X", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@Y", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@NumGeopoint", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@X", ""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@Y", ""},
};

class MPXmlLeavesTest : public TSampleProjectTest {
 protected:
  // The sample plan's exchange file, written without signing or packing.
  std::string ExportedFile() {
    TDialogAnswers answers;
    answers.Next({{"cbFolder", "1"}, {"cbSign", "0"}, {"cbZip", "0"}}, true);
    answers.Next({{"fileNameEdit", work_ / "Пакет"}}, true);
    TMessageBoxRecorder boxes;
    MPXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_.Path()).c_str());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(work_ / "Пакет")) {
      if (entry.path().extension() == ".xml") return entry.path().string();
    }
    return {};
  }

  TExportProgram program_;
  TTempFolder work_;
};

TEST_F(MPXmlLeavesTest, EachLeafRefusedIsToldByItsOwnWindowFieldOnALineOfItsOwn) {
  const std::string xml = ExportedFile();
  ASSERT_FALSE(xml.empty());
  const std::vector<TBrokenLeaf> leaves = BreakEachLeaf(xml, program_.Path() + "Схемы/MP_v09_R04/MP_v09.xsd");
  std::map<std::string, std::string> lineOf;  // the line told and the leaf it was told of
  for (const TBrokenLeaf& leaf : leaves) {
    const std::string key = leaf.key.substr(leaf.key.find('/') + 1);
    const std::vector<std::string> told = zemdesk::boundary_plan::PlanSchemaRefusals(leaf.errors);
    ASSERT_EQ(told.size(), 1u) << key << "\n" << ::testing::PrintToString(told);
    const auto field = kLeafFields.find(key);
    if (field == kLeafFields.end()) {
      ADD_FAILURE() << "{\"" << key << "\", \"" << told[0] << "\"},";
      continue;
    }
    if (field->second.empty()) continue;
    EXPECT_NE(told[0].find(": " + field->second + " — "), std::string::npos) << key << "\n" << told[0];
    EXPECT_EQ(told[0].find("элемент файла"), std::string::npos) << key << "\n" << told[0];
    const auto [at, fresh] = lineOf.emplace(told[0], key);
    EXPECT_TRUE(fresh) << key << " and " << at->second << " share the line " << told[0];
  }
}

}  // namespace
}  // namespace zdtest
