// TInteractEntryBoundaries_v02: writes one "interact_entry_boundaries" document (version "02")
// for one object (a land-survey project, or a map-plan object whose kind the map-plan schema does
// not take), saves it with the object's documents beside it and lists every file it wrote for
// signing. The object's values come from the caller's title query `qInfo`, the geometry from the
// GIS layers of the open project, related rows from the project and reference-book databases.
//
// A failed check clears the check flag and shows its box; the writing goes on and the file is
// saved all the same and validated against the schema, which tells every fault of the file but
// those the checks told (a file the GIS left unfinished is not validated).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/entry_boundaries_v02.h"
#include "exchange/interact_writer.h"

namespace zemdesk {
namespace exchange {

namespace eb = entry_boundaries_v02;

// The schema the saved document is validated against, below the program folder, and its namespace.
inline constexpr std::string_view kEntryBoundariesSchema =
    "Схемы\\interact_entry_boundaries_v02\\interact_entry_boundaries\\interact_entry_boundaries_v02.xsd";
inline constexpr std::string_view kEntryBoundariesNamespace =
    "urn://x-artefacts-rosreestr-ru/interact/interact-entry-boundaries/2.0.1";

// The patterns of a cadastral quarter's number and of a parcel's cadastral number.
inline constexpr std::string_view kQuarterPattern = "\\d{1,2}:\\d{1,2}:(\\d{1}|\\d{6,7})";
inline constexpr std::string_view kParcelPattern = "\\d{1,2}:\\d{1,2}:(\\d{6,7}|\\d{1}):\\d{1,}";

class TInteractEntryBoundaries_v02 : public TInteractWriter {
 public:
  // Sets the GIS's paper units to "cm" and its distance units to "m"; opens nothing.
  TInteractEntryBoundaries_v02(uintptr_t p_handle, std::string p_apppath, std::string p_path, std::string p_afpath,
                               std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con, TConnectionPtr p_conspr);

  // Writes, saves, lists and validates the document; the flag reached is copied back on every way
  // out, an error leaving too.
  void xml_InteractEntryBoundaries(bool& p_checkok, TSignFiles* p_signfiles);

  // ---- the document's head ----
  void xml_InformationRegistryBoundaries(const eb::TXMLInformationRegistryBoundary& Root);
  void xml_InformationBoundary(const eb::TXMLInformationBoundary& Root);

  // ---- surveying project ----
  void xml_SurveyingProject(const eb::TXMLSurveyingProject& Root);
  void xml_EstablishmentSurveyingProject(const eb::TXMLEstablishmentSurveyingProject& Root);
  void xml_ChangingSurveyingProject(const eb::TXMLChangingSurveyingProject& Root);
  void xml_FormingParcels(const TBindingNode& Root);
  void xml_FormingParcel(const eb::TXMLFormingParcel& Root, const std::string& qryUch);
  void xml_ModifyParcels(const TBindingNode& Root);
  void xml_ModifyParcel(const TBindingCollection& Root, const std::string& qryUch);
  void xml_ParcelPermittedUses(const TBindingNode& Root, const std::string& ZUCad, const std::string& ZUNo);
  void xml_ParcelCommonUse(const eb::TXMLFormingParcel& Root, const std::string& ZUCad, const std::string& ZUNo);
  void xml_ObjectParts(const eb::TXMLFormingParcel& Root, const std::string& ZUCad, const std::string& ZUNo,
                       uint8_t FormulaType);

  // ---- geometry ----
  void xml_ZUContoursLocation(const eb::TXMLZUContoursLocation_EnSpa2& Root, const std::string& ZUCadNo,
                              int32_t ZUCont, int32_t FormulaType, const std::string& QryCnt);
  void xml_ZUEntitySpatial(const eb::TXMLEntitySpatial_EnSpa2& Root, const std::string& ZUCadNo,
                           const std::string& uID, const std::string& CsCode, bool IsRegion);
  // The elements that have points; false when one had none (it is left out).
  bool xml_ZUSpatialsElements(const eb::TXMLSpatialsElements_EnSpa2& Root, const std::string& uID, bool IsRegion);
  // Whether the element had any point to write.
  bool xml_ZUOrdinates(const eb::TXMLOrdinates_EnSpa2& Root, const std::string& QryLnk, bool IsRegion);
  // Whether a border was written.
  bool xml_ZUBorders(const eb::TXMLBorders_EnSpa2& Root, const std::string& uID, int32_t Ncont);
  void xml_BoundContoursLocation(const eb::TXMLBoundContoursLocation_EnSpa2& Root);
  void xml_BoundContoursLocationChange(const eb::TXMLBoundContoursLocationChange_EnSpa2& Root);
  void xml_NewOrdinate(const eb::TXMLNewOrdinate_EnSpa2& Root, int32_t OrdNmb, int32_t NumGeopoint,
                       const std::string& Xm, const std::string& Ym, const std::string& GeopointZacrep,
                       const std::string& GeopointOpred, const std::string& DeltaGeopoint);
  static void xml_LandArea(const eb::TXMLLandAreaType_Are1& Root, const std::string& Value,
                           const std::string& Inaccuracy);

  // ---- the other kinds ----
  void xml_ZonesAndTerritories(const eb::TXMLZonesAndTerritories& Root);
  void xml_ZoneAndTerritory(const eb::TXMLZoneAndTerritory& Root);
  void xml_ZoneTerritoryParameterRestrict(const eb::TXMLZoneTerritoryParameterRestrict& Root);
  void xml_ZoneTerritoryPermittedUses(const eb::TXMLZoneTerritoryParameterRestrict& Root);
  void xml_ObjectPermittedUses(const eb::TXMLZoneTerritoryParameterRestrict& Root);
  void xml_InhabitedLocalityBoundary(const eb::TXMLInhabitedLocalityBoundary& Root);
  void xml_Coastline(const eb::TXMLCoastline& Root);
  void xml_PublicEasement(const eb::TXMLPublicEasement& Root);
  void xml_DataPublicEasement(const eb::TXMLDataPublicEasement& Root);
  void xml_ParameterPublicEasement(const eb::TXMLParameterPublicEasement& Root);
  void xml_Holder(const eb::TXMLParameterPublicEasement& Root);
  void xml_HolderIndividual(const eb::TXMLIndividual_h2& person);
  void xml_HolderIdentityDoc(const eb::TXMLDocumentRequisitesNotary_RLaw1& document);
  void xml_HolderLegalEntity(const eb::TXMLLegalEntity_h2& entity, int64_t kind);
  // The holder's e-mail (checked) and mailing address, each when given.
  void xml_HolderContacts(const eb::TXMLContacts_h2& contacts, const char* emailColumn, const char* addressColumn,
                          const char* emailMessage);
  void xml_HolderNotResident(const eb::TXMLNotResident_h2& foreign);
  void xml_HolderResident(const eb::TXMLGovementResident_h2& resident);
  // A field of the holder's row in `qClients`.
  std::string ClientText(const char* column, bool trimmed);
  void xml_LandReserve(const eb::TXMLLandReserve& Root);
  void xml_ReserveParameter(const eb::TXMLReserveParameter& Root);
  void xml_AgriculturalLand(const eb::TXMLAgriculturalLand& Root);
  void xml_Locations(const TBindingNode& Root);
  void xml_AddressCity(const eb::TXMLAddressCity_AdrCi2& Root, const std::string& ID);
  static void xml_Period(const eb::TXMLPeriod& Root, const std::string& StartDate, const std::string& EndDate,
                         const std::string& ValidityTime, uint8_t Indefinitely);
  void xml_Water(const eb::TXMLWater& Root, const std::string& WaterObject, const std::string& WaterObjectName);
  static void xml_LimitSize(const eb::TXMLLimitSize& Root, double pMin, double pMax);
  // A stored limit of the use `use` for the leaf `leaf` of `limits` as a number the register
  // takes; one that is none is told by its window field and row, and is 0 (no limit).
  double CheckedLimit(const db::TField& field, const TBindingNode& limits, std::string_view leaf, const std::string& use);

  // ---- attachments ----
  void xml_BasicDocuments();
  void xml_Documents();

 private:
  // Start, end and validity of the title row's period, and whether one is to be written.
  struct TPeriodValues {
    std::string start, end, validity;
    uint8_t indefinitely = 0;
    bool Given() const { return !(start + end + validity).empty() || indefinitely == 1; }
  };
  // The title row's period for an element under `parent`; a stored date that is no date is told
  // by its window field and left out.
  TPeriodValues PeriodOf(const TBindingNode& parent, bool withIndefinitely);
  // The registry number of a change with the kind's message when it is empty.
  std::string AccountNumber(std::string_view message);
  // The cadastral district with its check.
  std::string District();
};

}  // namespace exchange
}  // namespace zemdesk
