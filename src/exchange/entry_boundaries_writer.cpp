/*
 * Drives the export of one boundary object from its title row to a validated XML file. The type
 * code, read first, steers what follows: the extra parcel requirement, how the whole-or-part flag
 * is found, which schema branch is filled and which attachment routine runs. The base class keeps
 * the title query, the check flag and the refused values. A failed check on a value does not stop
 * the run, but an unknown type does.
 */
#include "exchange/entry_boundaries_writer.h"

#include <utility>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "exchange/customers_select.h"
#include "exchange/entry_boundaries_document.h"
#include "reports/parcel_checks.h"
#include "reports/parcel_queries.h"

namespace zemdesk::exchange {

namespace {

constexpr int kSurveyingProject = 17;

}  // namespace

TInteractEntryBoundaries_v02::TInteractEntryBoundaries_v02(uintptr_t p_handle, std::string p_apppath,
                                                           std::string p_path, std::string p_afpath,
                                                           std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con,
                                                           TConnectionPtr p_conspr)
    : TInteractWriter("interact_entry_boundaries", p_handle, std::move(p_apppath), std::move(p_path),
                      std::move(p_afpath), std::move(p_guid), p_mi, std::move(p_con), std::move(p_conspr)) {
  qClients.SetSQL(CustomersSelect(true, "Order By Nn, ID"));
}

void TInteractEntryBoundaries_v02::xml_InteractEntryBoundaries(bool& p_checkok, TSignFiles* p_signfiles) {
  WithCheckFlag(p_checkok, p_signfiles, [this] {
    // An unknown type leaves before a document is built, so no file is saved or listed and the
    // caller gets the flag back cleared.
    if (!ReadBoundaryType()) return;
    if (BoundType == kSurveyingProject) {
      reports::RequireMeasurableParcels(MI, reports::kParcelTypes, reports::kActParcelStatuses,
                                        reports::TParcelUse::Export);
    }
    const eb::TXMLInteract_entry_boundaries root = eb::NewEntryBoundariesDocument(GUID, BoundType);
    // Has to come before the filling: it empties the list of refused values, and emptying it later
    // would make validation tell those faults twice.
    Begin(root);
    xml_InformationRegistryBoundaries(root.information_registry_boundaries().Add());
    SaveDocument(root);
    if (BoundType == kSurveyingProject) {
      xml_BasicDocuments();
    } else {
      xml_Documents();
    }
    Validate(root, kEntryBoundariesSchema, kEntryBoundariesNamespace);
  });
}

void TInteractEntryBoundaries_v02::xml_InformationRegistryBoundaries(const eb::TXMLInformationRegistryBoundary& Root) {
  Root.Set_type_boundary(std::to_string(BoundType));
  const std::string name = InfoText("BoundaryName", true);
  if (!name.empty()) Root.Set_name_object(name);
  if (BoundType == kSurveyingProject) {
    // A project whose object layer holds a line describes only a part of a boundary.
    MI.Exec("Select * From %s Where Str$(obj) = \"Polyline\" Into %s NoSelect", {"Объекты_земл", "q_ozu"});
    TQueryTable lines(MI, "q_ozu");
    // Two polylines in the layer give a row count of 2 and so "0", a part; a layer without any
    // gives "1", the whole border.
    Root.Set_all_border_or_part_border(lines.RowCount() > 0 ? "0" : "1");
  } else {
    Root.Set_all_border_or_part_border(InfoText("BorderType", false));
  }
  xml_InformationBoundary(Root.information_boundary());
}

void TInteractEntryBoundaries_v02::xml_InformationBoundary(const eb::TXMLInformationBoundary& Root) {
  switch (BoundType) {
    case 4:
      xml_InhabitedLocalityBoundary(Root.inhabited_locality_boundary());
      break;
    case 5:
      xml_Coastline(Root.coastline());
      break;
    case kSurveyingProject:
      xml_SurveyingProject(Root.surveying_project());
      break;
    case 18:
      xml_PublicEasement(Root.public_easement());
      break;
    case 20:
      xml_LandReserve(Root.land_reserve());
      break;
    case 22:
      xml_AgriculturalLand(Root.agricultural_land());
      break;
    // Takes each type the reference book knows but no case names, 7 for instance, so a type added
    // to the book is written as a zone until it gets its own case.
    default:
      xml_ZonesAndTerritories(Root.zones_and_territories());
  }
}

std::string TInteractEntryBoundaries_v02::AccountNumber(std::string_view message) {
  const std::string number = InfoText("AccountNumber", true);
  // The empty number is still returned after the box, so the caller carries on with "".
  CheckNotEmpty(number, message);
  return number;
}

std::string TInteractEntryBoundaries_v02::District() {
  const std::string district = InfoText("RegionRF", true);
  // "77:01" fits the pattern, while "77" without a colon is refused; the text is returned
  // unchanged in both cases.
  Check(district, "\\d{1,2}:\\d{1,2}", "Неправильный номер кадастрового района: \"%s\".");
  return district;
}

}  // namespace zemdesk::exchange
