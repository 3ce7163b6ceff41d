#include "import/ordinate_check.h"

#include <vector>

#include "_common/register_ordinate.h"
#include "import/register_names.h"
#include "platform/text/unicode.h"
#include "platform/text/format.h"

namespace zemdesk::import {
namespace {

// Every ordinate below the element, of spatial elements and geodetic points alike.
const char* const kOlderOrdinates =
    ".//*[local-name()=\"Ordinate\" or local-name()=\"NewOrdinate\" or local-name()=\"OrdX\" or "
    "local-name()=\"OrdY\"]";
const char* const kExtractOrdinates = ".//ordinate | .//ord_x | .//ord_y";

// The texts of one ordinate node: an ordinate's two coordinates, or a point's one.
std::vector<std::string> CoordinateTexts(const xml::TXmlNode& node, int DocumentCode) {
  const std::string name = node.LocalName();
  if (name == "ordinate" || name == "Ordinate" || name == "NewOrdinate") {
    return {OrdinateX(node, DocumentCode), OrdinateY(node, DocumentCode)};
  }
  return {node.Text()};
}

// Why the first unsound coordinate below the element is unsound; empty when there is none.
std::string FaultBelow(const xml::TXmlNode& element, int DocumentCode) {
  const bool extract = NameFamily(DocumentCode) == TNameFamily::nfExtract;
  const xml::TXmlNodeList nodes = element.SelectNodes(extract ? kExtractOrdinates : kOlderOrdinates);
  for (int i = 0; i < nodes.Length(); ++i) {
    for (const std::string& coordinate : CoordinateTexts(nodes.Item(i), DocumentCode)) {
      // A coordinate the file leaves out is no coordinate to hold.
      if (coordinate.empty()) continue;
      double value = 0;
      std::string fault = OrdinateFault(coordinate, value);
      if (!fault.empty()) return fault;
    }
  }
  return {};
}

std::string ObjectFault(const TObjectNode& node, const xml::TXmlNode& element, int DocumentCode) {
  if (!element) return {};
  const std::string fault = FaultBelow(element, DocumentCode);
  return fault.empty() ? fault : text::Format("Объект %s: %s", {text::Trim(node.Caption), fault});
}

}  // namespace

std::string BadOrdinateOf(const TImportTree& tree, int DocumentCode) {
  for (const TObjectNode* group : {&tree.ParcelsNode, &tree.OmsNode, &tree.BoundsNode, &tree.ZonesNode,
                                   &tree.CoastlinesNode, &tree.BuildingsNode, &tree.ConstructionsNode,
                                   &tree.UncompletedNode}) {
    for (const TObjectNode& object : group->Children) {
      const std::string fault = ObjectFault(object, object.Element, DocumentCode);
      if (!fault.empty()) return fault;
    }
  }
  const TObjectNode& quarter = tree.QuarterNode;
  if (!quarter.Element) return {};
  return ObjectFault(quarter, quarter.Element.SelectSingleNode(".//*[local-name()=\"SpatialData\"] | spatial_data"),
                     DocumentCode);
}

}  // namespace zemdesk::import
