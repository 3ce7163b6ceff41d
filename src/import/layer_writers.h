// Writers of the register layers other than parcels: the quarter boundary, the
// geodetic network points, boundaries, zones, coastlines, and buildings with
// constructions and unfinished objects. Each turns the objects of its tree
// group into rows of the table the user picked for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "import/object_rows.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// One object node of the import tree.
struct TObjectNode {
  std::string Caption;
  xml::TXmlNode Element;  // unassigned for a node without an element
  int AbsoluteIndex = 0;
};
using TObjectNodes = std::vector<TObjectNode>;

// The groups of the import tree the writers walk.
struct TImportTree {
  TObjectNode QuarterNode;
  TObjectNodes Oms, Bounds, Zones, Coastlines, Buildings, Constructions, Uncompleted;
};

// What the import window lends the writers.
struct TWriterSetting {
  explicit TWriterSetting(TMapInfo& MI) : MI(MI) {}
  TMapInfo& MI;
  int DocumentCode = -1;
  std::string TempDir;  // ends with a path delimiter
  TDbConnection conSpr;
  std::string Number;  // the header's number and date (yyyy-mm-dd)
  std::string Date;
  // The address text of an address element.
  std::function<std::string(const xml::TXmlNode&)> ComposeAddress;
  // Status line and progress position of the object about to be written, then window messages;
  // an empty status leaves the status line as it is.
  std::function<void(const std::string& status, int position)> Progress;
};

// Paths of the boundary, zone and coastline writers for one document code.
struct TZonePathRow;

class TLayerWriters {
 public:
  TLayerWriters(TWriterSetting setting, const TImportTree& tree) : S(std::move(setting)), Tree(tree) {}

  void ImportQuarters(std::string_view table, bool Delete, bool SwapXY);
  void ImportOmsPoints(std::string_view table, bool Delete);
  void ImportBoundaries(std::string_view table, bool Delete, bool SwapXY);
  void ImportZones(std::string_view table, bool Delete, bool SwapXY);
  void ImportCoastlines(std::string_view table, bool Delete, bool SwapXY);
  void ImportBuildings(std::string_view table, bool Delete, bool SwapXY);

 private:
  void ImportZoneGroup(const TObjectNodes& nodes, const TZonePathRow& paths, std::string_view pen,
                       std::string_view message, std::string_view table, bool Delete, bool SwapXY);
  void Prepare(std::string_view table, bool Delete);
  void ShowProgress(const TObjectNode& node);
  uint8_t Geometry(const xml::TXmlNode& element, std::string_view table, TStrList& vars, std::string_view pen,
                   std::string_view brush, bool SingleElement, bool SwapXY);
  void Put(TObjectRow& row, std::string_view table, std::string_view value, std::string_view name,
           std::string_view second = {});
  std::string QuarterText() const;

  TWriterSetting S;
  const TImportTree& Tree;
};

}  // namespace zemdesk::import
