/*
 * Turns the schema errors of a boundary-plan XML file into lines a user can act on: where the
 * refused node lies and which window field, map column or program-set value it is filled from. One
 * constant table, kCaptions, ties node keys to those words, and both the refusals and the
 * PlanFieldWords lookups read it, so a field is named the same way everywhere. PlanSchemaRefusals
 * passes the table and a callback for the place to SchemaRefusals, and PlanSchemaReport shapes the
 * resulting lines. Nothing here keeps mutable state, so the functions can be called in any order,
 * but the document rows must describe the same file as the errors.
 */
#include "boundary_plan/mp_xml_refusals.h"

#include <string_view>

#include "_common/schema_refusal.h"
#include "_common/xml.h"
#include "boundary_plan/client_captions.h"
#include "boundary_plan/mp_info_captions.h"
#include "boundary_plan/mp_xml_captions.h"
#include "parcels/document_captions.h"
#include "parcels/location_captions.h"
#include "parcels/zu_info_captions.h"
#include "platform/text/format.h"
#include "reference/device_captions.h"

namespace zemdesk::boundary_plan {

namespace {

using namespace parcels;  // the document editor's and the parcel window's captions
using namespace reference;  // the instrument editor's captions

// A short name for the address window's title, which goes in the third position of a kCaptions
// row. There the positions are: the node key, the field caption, the window, extra words, the page
// of the window, and the map layer; an empty string leaves a position out.
constexpr std::string_view kAddress = kLocationWindowCaption;
// Extra words for the fourth position, needed where two attributes come from one address field.
// City/@Name and City/@Type both carry kCityCaption, and this word alone tells the user that the
// type, and not the name, was refused.
constexpr std::string_view kType = "тип";
// The map layers the plan's geometry and geodetic points are drawn in.
constexpr std::string_view kParcels = "Участки";
// The layer goes in the sixth position of a row, and the second position then holds a column of
// that layer instead of a window's caption. Two attributes may share a column: @NumGeopoint and
// @PointPref both point to "Номер_точки" and differ by their extra words, the number against its
// prefix.
constexpr std::string_view kPoints = "Участки_точки";
// The layer of the links between points, named for what belongs to a stretch of border and not to
// a single point, such as the description in Edge/Definition.
constexpr std::string_view kLinks = "Участки_связи";
// The same column name can occur in more than one layer: "Система_координат" serves
// EntitySpatial/@CsCode in the parcels layer and GeodesicBase/@CsCode in this one, so the row has
// to name the layer for the user to find the cell.
constexpr std::string_view kGeodetic = "Геодезические_измерения";
// For attributes put together from two columns, where no single column can be named: the second
// position stays empty and these words list both. SpecifyRelatedParcel/@CadastralNumber is such a
// case, as TfmMPXml::ReadRelatedParcel joins quarter and number with a colon: quarter
// 50:10:0010101 and number 7 give 50:10:0010101:7.
constexpr std::string_view kDesignation = "обозначение в полях \"Квартал\" и \"Номер_участка\"";
// Shared by the units of Area, MinArea and MaxArea. Their rows have neither a field nor a window
// because the user enters no unit, so the words say that the program supplies it.
constexpr std::string_view kAreaUnitWords = "единица площади, которую задаёт программа";
// The name of a coordinate system has no column of its own; it follows from the column that
// @CsCode is filled from. The words therefore send the user to that column, both for
// EntitySpatial/@Name and for GeodesicBase/@Name, and the layer in the row tells the two apart.
constexpr std::string_view kCsName = "наименование системы координат по полю \"Система_координат\"";

// A key names the node's own name last; the names before it are ancestors, in order, that tell
// apart the windows filling elements of one name: the key of more names wins.
constexpr TFieldCaption kCaptions[] = {
    // The information dialog: the works and the contract, the engineer, the conclusion.
    // What the program sets itself.
    {"MP/@GUID", "", "", kFileGuidWords},
    {"MP/@Version", "", "", kFormatVersionWords},
    {"MP/@NameSoftware", "", "", "название этой программы"},
    {"MP/@VersionSoftware", "", "", "версия этой программы"},
    {"FormParcels/@Method", kMethodCaption, kMPInfoCaption, "", kBasicPageCaption},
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
    kSourceDocumentDateField,
    {"InputData/Document/IssueOrgan", kDocumentIssuerCaption, kBasicDocWindowCaption, ""},
    {"AdditionalMap/Scale", kMapScaleCaption, kBasicDocWindowCaption, ""},
    kMapCreatedField,
    kMapUpdatedField,
    // Any document as the document editor names its fields.
    {"CodeDocument", kDocumentKindCaption, kDocumentWindowCaption, ""},
    {"Document/Name", kDocumentNameCaption, kDocumentWindowCaption, ""},
    {"Document/Series", kDocumentSeriesCaption, kDocumentWindowCaption, ""},
    {"Document/Number", kDocumentNumberCaption, kDocumentWindowCaption, ""},
    kDocumentDateField,
    {"IssueOrgan", kDocumentIssuerCaption, kDocumentWindowCaption, ""},
    {"Document/Desc", kDocumentRemarksCaption, kDocumentWindowCaption, ""},
    // The documents of a category and of a permitted use, chosen in their windows, as the
    // document editor names their fields.
    {"DocCategory/Name", kDocumentNameCaption, kDocumentWindowCaption, ""},
    {"DocCategory/Series", kDocumentSeriesCaption, kDocumentWindowCaption, ""},
    {"DocCategory/Number", kDocumentNumberCaption, kDocumentWindowCaption, ""},
    {"DocCategory/Date", kDocumentDateCaption, kDocumentWindowCaption, ""},
    {"DocCategory/Desc", kDocumentRemarksCaption, kDocumentWindowCaption, ""},
    {"DocLandUse/Name", kDocumentNameCaption, kDocumentWindowCaption, ""},
    {"DocLandUse/Series", kDocumentSeriesCaption, kDocumentWindowCaption, ""},
    {"DocLandUse/Number", kDocumentNumberCaption, kDocumentWindowCaption, ""},
    {"DocLandUse/Date", kDocumentDateCaption, kDocumentWindowCaption, ""},
    {"DocLandUse/Desc", kDocumentRemarksCaption, kDocumentWindowCaption, ""},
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
    {"Address/@AddressOrLocation", kAddressKindCaption, kAddress, ""},
    {"Address/Region", kRegionCaption, kAddress, ""},
    // The parcel window and the windows it opens.
    {"PermittedUseEstablished/@ByDocument", kUtilizationDocCaption, kZUInfoCaption, ""},
    {"PermittedUsesOther/@PermittedUseText", kUtilizationDocCaption, kZUInfoCaption, ""},
    {"CadastralBlock", kCadastralBlockCaption, kZUInfoCaption, ""},
    {"NewParcel/Note", kZUNoteCaption, kZUInfoCaption, ""},
    {"ChangeParcel/Note", kZUNoteCaption, kZUInfoCaption, ""},
    {"SpecifyParcel/Note", kZUNoteCaption, kZUInfoCaption, ""},
    {"Category/@Category", kCategoryCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"PrevCadastralNumbers/CadastralNumber", "", kZUInfoCaption, "кадастровый номер", kPrevNumbersPageCaption},
    {"ProvidingPassCadastralNumbers/CadastralNumber", kAccessCadNumberCaption, kAccessWindowCaption, ""},
    {"ProvidingPassCadastralNumbers/Definition", kAccessDesignationCaption, kAccessWindowCaption, ""},
    {"ProvidingPassCadastralNumbers/Other", kAccessOtherCaption, kAccessWindowCaption, ""},
    {"Encumbrance/Type", kEncumbranceKindCaption, kZUInfoCaption, ""},
    {"Encumbrance/Name", kEncumbranceContentCaption, kZUInfoCaption, ""},
    {"Area/Formula", kAreaFormulaCaption, kZUInfoCaption, ""},
    {"AreaInGKN", kAreaGknCaption, kZUInfoCaption, ""},
    {"MinArea/Area", kMinAreaCaption, kZUInfoCaption, ""},
    {"MaxArea/Area", kMaxAreaCaption, kZUInfoCaption, ""},
    {"MinArea/Unit", "", "", kAreaUnitWords},
    {"MaxArea/Unit", "", "", kAreaUnitWords},
    {"DeltaArea", "", "", "разница площади, вычисленной по границам на карте, и площади по сведениям ЕГРН"},
    {"Encumbrance/CadastralNumberRestriction", kServitudeCaption, kZUInfoCaption, ""},
    {"Encumbrance/RegNumbBorder", kEncumbranceRegNumberCaption, kZUInfoCaption, ""},
    {"ZonesAndTerritories/RegNumbBorder", kZoneRegNumberCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"ZonesAndTerritories/TerritorialZone", kZoneRegNumberCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"SurveyingProject/NominalNumber", kNominalNumberCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"SurveyingProject/SurveyProjectNum", kSurveyProjectNumberCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"NewParcel/AdditionalFormation", kAdditionalFormationCaption, kZUInfoCaption, "", kFormationPageCaption},
    {"OldNumber/@Type", kRealtyKindCaption, kZUInfoCaption, "", kRealtyPageCaption},
    {"OldNumber/@Number", kRealtyNumberCaption, kZUInfoCaption, "", kRealtyPageCaption},
    {"InnerCadastralNumbers/CadastralNumber", kRealtyNumberCaption, kZUInfoCaption, "", kRealtyPageCaption},
    // The forest parcel's characteristic, typed or picked in its own window.
    {"NaturalObject/Kind", "", "", "вид природного объекта, который задаёт программа"},
    {"NaturalObject/Forestry", kForestryCaption, kNaturalObjectWindowCaption, ""},
    {"NaturalObject/ForestUse", kForestUseCaption, kNaturalObjectWindowCaption, ""},
    {"NaturalObject/CodeProtectiveForest", kProtectiveForestCaption, kNaturalObjectWindowCaption, ""},
    {"QuarterNumbers/QuarterNumber", kForestQuarterCaption, kNaturalObjectWindowCaption, ""},
    // What the program works out from the map.
    {"Area/Area", "", "", kAreaWords},
    {"Area/Unit", "", "", kAreaUnitWords},
    {"Area/Inaccuracy", "", "", kAreaInaccuracyWords},
    {"SpelementUnit/@TypeUnit", "", "", "вид элемента контура, который задаёт программа"},
    {"@X", "", "", "координата X"},
    {"@Y", "", "", "координата Y"},
    {"OldOrdinate/@X", "", "", "прежняя координата X"},
    {"OldOrdinate/@Y", "", "", "прежняя координата Y"},
    {"Border/@Spatial", "", "", "номер контура границы, который задаёт программа"},
    {"Edge/Length", "", "", "длина, вычисленная по карте"},
    // The map layers' columns. A contour's and a part's rows come before their parcel's: of keys
    // of as many names, the first wins.
    {"NewContour/@Definition", "", "", "обозначение в полях \"Квартал\", \"Номер_участка\" и \"Номер_контура\"", "",
     kParcels},
    {"NewSubParcel/@Definition", "", "", kDesignation, "", kParcels},
    {"ExistSubParcel/@NumberRecord", "", "", "учётный номер части в поле \"Номер_участка\"", "", kParcels},
    {"NewParcel/@Definition", "", "", kDesignation, "", kParcels},
    {"ChangeParcel/@CadastralNumber", "", "", kDesignation, "", kParcels},
    {"SpecifyParcel/@CadastralNumber", "", "", kDesignation, "", kParcels},
    {"SpecifyRelatedParcel/@CadastralNumber", "", "", kDesignation, "", kParcels},
    {"EntitySpatial/@CsCode", "Система_координат", "", "", "", kParcels},
    {"EntitySpatial/@Name", "", "", kCsName, "", kParcels},
    {"@NumGeopoint", "Номер_точки", "", "номер", "", kPoints},
    {"@PointPref", "Номер_точки", "", "приставка номера", "", kPoints},
    {"@DeltaGeopoint", "Mt", "", "", "", kPoints},
    {"@GeopointZacrep", "Закрепление", "", "", "", kPoints},
    {"@GeopointOpred", "Метод_измерений", "", "", "", kPoints},
    {"Ordinate/@Formula", "Формула_погрешности", "", "", "", kPoints},
    {"NewOrdinate/@Formula", "Формула_погрешности", "", "", "", kPoints},
    {"Border/@Point1", "Nпп", "", "номер первой точки", "", kLinks},
    {"Border/@Point2", "Nпп", "", "номер второй точки", "", kPoints},
    {"Edge/Definition", "Прохождение", "", "", "", kLinks},
    // The geodetic points and the instruments.
    {"GeodesicBase/@CsCode", "Система_координат", "", "", "", kGeodetic},
    {"GeodesicBase/@Name", "", "", kCsName, "", kGeodetic},
    {"PType", "", "", "вид сети в полях \"Тип\" и \"Наименование_сети\"", "", kGeodetic},
    {"PName", "Наименование_знака", "", "", "", kGeodetic},
    {"PKind", "Тип_знака", "", "", "", kGeodetic},
    {"PKlass", "Класс_сети", "", "", "", kGeodetic},
    {"OrdX", "", "", "координата X"},
    {"OrdY", "", "", "координата Y"},
    {"ConditionPoint/@AsOfDate", kGeoDateCaption, kMPInfoCaption, "", kGeodataPageCaption},
    {"OutdoorPoint/StateConservation", "Состояние_наружное_знака", "", "", "", kGeodetic},
    {"CenterPoint/StateConservation", "Состояние_центра_знака", "", "", "", kGeodetic},
    {"Mark/StateConservation", "Состояние_марки_знака", "", "", "", kGeodetic},
    {"OutdoorPoint/NetworkPoints", "", "", "код по справочнику для поля \"Состояние_наружное_знака\"", "", kGeodetic},
    {"CenterPoint/NetworkPoints", "", "", "код по справочнику для поля \"Состояние_центра_знака\"", "", kGeodetic},
    {"Mark/NetworkPoints", "", "", "код по справочнику для поля \"Состояние_марки_знака\"", "", kGeodetic},
    {"MeanSurvey/Name", kDeviceNameCaption, kMPInfoCaption, "", kGeodataPageCaption},
    {"MeanSurvey/Number", kDeviceNumberCaption, kMPInfoCaption, "", kGeodataPageCaption},
    {"MeanSurvey/CertificateVerification", kDeviceCertificateCaption, kMPInfoCaption, "", kGeodataPageCaption},
    // The scans and images the package holds: their names and kinds follow the files attached.
    {"SchemeGeodesicPlotting/@Name", kSchemeGeodesicCaption, kMPXmlCaption, "имя файла скана"},
    {"SchemeGeodesicPlotting/@Kind", kSchemeGeodesicCaption, kMPXmlCaption, "вид файла скана"},
    {"SchemeDisposition/@Name", kSchemeDispositionCaption, kMPXmlCaption, "имя файла скана"},
    {"SchemeDisposition/@Kind", kSchemeDispositionCaption, kMPXmlCaption, "вид файла скана"},
    {"DiagramParcelsSubParcels/AppliedFile/@Name", kDiagramParcelsCaption, kMPXmlCaption, "имя файла скана"},
    {"DiagramParcelsSubParcels/AppliedFile/@Kind", kDiagramParcelsCaption, kMPXmlCaption, "вид файла скана"},
    {"AgreementDocument/AppliedFile/@Name", kAgreementCaption, kMPXmlCaption, "имя файла скана"},
    {"AgreementDocument/AppliedFile/@Kind", kAgreementCaption, kMPXmlCaption, "вид файла скана"},
    {"AppliedFile/@Name", kDocumentImageCaption, kDocumentWindowCaption, "имя файла образа"},
    {"AppliedFile/@Kind", kDocumentImageCaption, kDocumentWindowCaption, "вид файла образа"},
    {"AppliedFilePDF/@Name", kDocumentImageCaption, kDocumentWindowCaption, "имя файла образа"},
    {"AppliedFilePDF/@Kind", kDocumentImageCaption, kDocumentWindowCaption, "вид файла образа"},
    {"Appendix/AppliedFile/@Name", kDocumentImageCaption, kDocumentWindowCaption, "имя файла образа приложения"},
    {"Appendix/AppliedFile/@Kind", kDocumentImageCaption, kDocumentWindowCaption, "вид файла образа приложения"},
    {"AppliedFiles/NumberAppendix", "", "", "номер приложения, который задаёт программа"},
    {"AppliedFiles/NameAppendix", kDocumentNameCaption, kDocumentWindowCaption, "название приложения"},
};

// The plan's lists: a row is told by its place in the list of its window.
constexpr TListedElement kListed[] = {
    {"Clients/Client", "заказчик"},
    {"GeodesicBases/GeodesicBase", "пункт геодезической сети"},
    {"MeansSurvey/MeanSurvey", "прибор"},
    {"SpatialElement", "элемент контура"},
    {"Borders/Border", "часть границы"},
    {"ObjectsRealty/ObjectRealty", "объект недвижимости"},
    {"QuarterNumbers/QuarterNumber", "лесной квартал"},
};

// The source document or appendix a node lies in, by its row in the list of the plan's documents:
// ", исходный документ в строке 3 перечня документов"; "" for a node outside them or for a sole
// one.
std::string RefusedDocumentRow(const std::vector<xml::TXmlStep>& path, const TDocumentRows& rows) {
  // One kind of document the plan lists: the three names that lead to its element, the word the
  // user reads for it, and the rows its elements come from.
  struct TDocumentList {
    std::string_view grandparent, parent, element, word;
    // A reference, so the rows are not copied; it is bound to the caller's vectors and must not be
    // kept beyond this call.
    const std::vector<int>& rows;
  };
  // The whole chain of three names is compared because Document also stands elsewhere, for example
  // under Person as the customer's identity document. By its own name alone, such a node would be
  // given a row of the plan's list of documents that it has nothing to do with. The array is built
  // anew on each call since it refers to that call's `rows`.
  const TDocumentList lists[] = {{"InputData", "Documents", "Document", "исходный документ", rows.inputData},
                                 {"MP", "Appendix", "AppliedFiles", "приложение", rows.appendices}};
  // The path runs from the root down to the refused node, and a match looks two steps back, so the
  // walk starts at index 2. A path of fewer than three steps makes no pass and gives "". Any step
  // may match, not just the last, so an error deep inside a document still finds the document
  // around it.
  for (size_t i = 2; i < path.size(); ++i) {
    for (const TDocumentList& list : lists) {
      // A difference in any of the three names moves on to the next list. The element names of the
      // two lists differ, so one step can match at most one of them and their order does not
      // matter.
      if (path[i].name != list.element || path[i - 1].name != list.parent || path[i - 2].name != list.grandparent) {
        continue;
      }
      // Counted from 1 among the elements of its kind, with 0 kept for a sole one; hence the
      // subtraction when it is used as an index below.
      const size_t place = path[i].place;
      // A sole document needs no row to be told apart. The return also ends the search, so no
      // deeper step is looked at.
      if (place == 0) return {};
      // Source documents and appendices share one list in the window, so the place in the file is
      // not the row the user sees. With inputData {2, 5}, the second source document is told as
      // row 5. A third one, beyond the two known rows, falls back on its own place and is told as
      // row 3; the bounds check also keeps the index inside the vector.
      const int row = place <= list.rows.size() ? list.rows[place - 1] : static_cast<int>(place);
      // The text opens with a comma and a space so that it can be appended straight to the words
      // for the parcel, while an empty result leaves no stray separator.
      return text::Format(", %s в строке %d перечня документов", {std::string(list.word), row});
    }
  }
  // Reached when no step of the path lies in either list, as for a node of a parcel or of the
  // contract.
  return {};
}

// The point an ordinate gives, by the name it has on the map ("точка н5"); "" for a node outside
// every point.
std::string RefusedPoint(const std::vector<xml::TXmlStep>& path) {
  // Walks from the refused node up to the root, so the nearest ordinate is taken, whether the node
  // is the ordinate itself or something inside it.
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    // The ending covers Ordinate, NewOrdinate and OldOrdinate with one test. OrdX and OrdY of the
    // geodetic points do not end this way and are passed over.
    if (!step->name.ends_with("Ordinate")) continue;
    // Both start empty, so an attribute the file lacks counts the same as one with an empty value.
    std::string prefix, number;
    // Goes through the attributes to the end because the prefix and the number may stand in either
    // order.
    for (const auto& [name, value] : step->attributes) {
      if (name == "PointPref") prefix = value;
      if (name == "NumGeopoint") number = value;
    }
    // The number decides: prefix "н" with number "5" gives ", точка н5", number "12" without a
    // prefix gives ", точка 12", and a prefix without a number gives "". The search stops at this
    // ordinate in either case and does not go on to its ancestors.
    return number.empty() ? std::string() : text::Format(", точка %s%s", {prefix, number});
  }
  return {};
}

}  // namespace

// `rows` has to be gathered from the same file as `errors`, in the file's order, because documents
// are matched to it by place alone. Empty vectors are allowed: each document is then told by its
// place among its kind.
std::vector<std::string> PlanSchemaRefusals(const std::vector<xml::TXmlError>& errors, const TDocumentRows& rows) {
  // SchemaRefusals finds the field's words in kCaptions; the callback adds what the table cannot
  // know, namely which parcel, row or point the path leads to. It captures `rows` by reference and
  // so must not be kept after this function returns.
  return SchemaRefusals(errors, kCaptions, [&](const std::vector<xml::TXmlStep>& path) {
    // The parts go from the wide to the narrow: the parcel or part with any rows of kListed, then
    // the document, then the point. The last two bring their own leading comma or are empty, so no
    // separators are added here. Documents are handled apart from kListed because that table
    // counts places in the file, while a document's row has to be looked up in `rows`.
    return InListedRows(RefusedParcel(path, "Межевой план"), path, kListed) + RefusedDocumentRow(path, rows) +
           RefusedPoint(path);
  });
}

// For a caller that holds the parsed node: the ancestors come from the tree, so the more specific
// rows of kCaptions can apply. Number of a Document under InputData is named by the source
// document's window, and under other parents by the document editor's.
std::string PlanFieldWords(const xml::TXmlNode& parent, std::string_view leaf) {
  // The leaf is passed apart from its parent, so the caller names the child or the "@name"
  // attribute without needing a node for it.
  return FieldWords(kCaptions, LeafNames(parent, leaf));
}

// Here the key is all there is to go by, so the caller must write the ancestors that tell one
// window from another: "Document/Number" and "InputData/Document/Number" stand in different rows
// of the table, with different windows.
std::string PlanFieldWords(std::string_view key) { return FieldWords(kCaptions, key); }

// Adds no wording of its own: the lines are those of PlanSchemaRefusals, so the report and a list
// shown elsewhere agree as long as both get the same errors and rows.
std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors, const TDocumentRows& rows) {
  return SchemaErrorReport(PlanSchemaRefusals(errors, rows));
}

}  // namespace zemdesk::boundary_plan
