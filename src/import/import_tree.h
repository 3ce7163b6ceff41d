// The object tree of the import window as the writers see it, and what the window lends them
// for a run: both writer sets read the one tree and the one context the window builds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// One node of the object tree: its caption as shown, the DOM element it stands for (unassigned
// for a node without one), whether it is selected, its absolute index in the tree and its
// children in tree order.
struct TObjectNode {
  std::string Caption;
  xml::TXmlNode Element;
  bool Selected = false;
  int AbsoluteIndex = 0;
  std::vector<TObjectNode> Children;
};
using TObjectNodes = std::vector<TObjectNode>;

// The root for the file's quarter, zone or boundary and the eight groups under it, each group's
// objects as its children.
struct TImportTree {
  TObjectNode QuarterNode;
  // The further quarters of a plan of several, after the root's, each with its caption and
  // element as the root has them; they are written as the root's quarter is and shown nowhere.
  TObjectNodes OtherQuarters;
  TObjectNode ParcelsNode, OmsNode, BoundsNode, ZonesNode, CoastlinesNode, BuildingsNode, ConstructionsNode,
      UncompletedNode;
};

// What the writers read from the import window: the GIS, the open file's code, the reference
// books, the scratch folder (ending with a path delimiter), the header's number and date
// (yyyy-mm-dd) and the window's progress: the status line (left as it is when empty) and the
// position of the object about to be written, after which window messages run. Progress may be
// empty.
struct TImportContext {
  TMapInfo& MI;
  int DocumentCode = -1;
  TDbConnection conSpr;
  std::string TempDir;
  std::string HeaderNumber, HeaderDate;
  std::function<void(const std::string& status, int position)> Progress;
};

}  // namespace zemdesk::import
