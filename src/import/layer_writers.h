// Writers of the register layers other than parcels: the quarter boundary, the
// geodetic network points, boundaries, zones, coastlines, and buildings with
// constructions and unfinished objects. Each turns the objects of its tree
// group into rows of the table the user picked for it.
#pragma once

#include <string>
#include <string_view>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "import/import_tree.h"
#include "import/object_rows.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// Paths of the boundary, zone and coastline writers for one document code.
struct TZonePathRow;
struct TBuildingDetails;
class TChangedTexts;

class TLayerWriters {
 public:
  TLayerWriters(const TImportContext& context, const TImportTree& tree) : S(context), Tree(tree) {}

  void ImportQuarters(std::string_view table, bool Delete, bool SwapXY);
  void ImportOmsPoints(std::string_view table, bool Delete);
  void ImportBoundaries(std::string_view table, bool Delete, bool SwapXY);
  void ImportZones(std::string_view table, bool Delete, bool SwapXY);
  void ImportCoastlines(std::string_view table, bool Delete, bool SwapXY);
  void ImportBuildings(std::string_view table, bool Delete, bool SwapXY);

 private:
  // `kind`: the group's object in the genitive, as its boxes name it ("охранной зоны"); `areas`:
  // whether its objects are areas, whose rings must be sound.
  void ImportZoneGroup(const TObjectNodes& nodes, const TZonePathRow& paths, std::string_view pen,
                       std::string_view kind, bool areas, std::string_view table, bool Delete, bool SwapXY);
  // The details of a building, construction or unfinished object that each of its rows holds.
  TBuildingDetails ReadBuilding(const TObjectNode& node, bool buildings);
  // The purpose in words; a building's coded purpose is named from the reference book.
  std::string BuildingPurpose(const xml::TXmlNode& object, bool buildings);
  // One row of the object: for one of its geometry elements, or without geometry for a null `element`.
  void WriteBuildingRow(const TObjectNode& node, const TBuildingDetails& details, const char* type,
                        const xml::TXmlNode& element, std::string_view table, bool SwapXY, TChangedTexts& cuts);
  void Prepare(std::string_view table, bool Delete);
  void ShowProgress(const TObjectNode& node);
  // `area`: the object in words when it is an area, whose faulty rings are then named in a box;
  // empty for an object that may be a line or a point.
  uint8_t Geometry(const xml::TXmlNode& element, std::string_view table, TStrList& vars, std::string_view pen,
                   std::string_view brush, bool SingleElement, bool SwapXY, const std::string& area = {});
  void Put(TObjectRow& row, std::string_view table, std::string_view value, std::string_view name,
           std::string_view second = {});
  // A text of the file under the column, made fit for the table (TextColumn) and quoted; noted in
  // `cuts` under `object` when the column changes it or it came cut to `cutBefore` characters.
  void PutText(TObjectRow& row, std::string_view table, std::string value, TChangedTexts& cuts,
               const std::string& object, std::string_view name, std::string_view second = {},
               size_t cutBefore = 0);
  // The number of the quarter that holds the object in the file.
  std::string QuarterText(const TObjectNode& node) const;

  const TImportContext& S;
  const TImportTree& Tree;
};

}  // namespace zemdesk::import
