#include "import/ordinate_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "_common/register_ordinate.h"
#include "import/file_number.h"
#include "import/object_tree.h"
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
// The areas of an object and its parts and contours, in every format.
const char* const kAreas = ".//*[local-name()=\"Area\"]/*[local-name()=\"Area\"] | .//area/value";

struct TCoordinateText {
  TOrdinateReach::TAxis axis;
  std::string text;
};

// A vertex's ordinate, not a geodetic point's single coordinate.
bool IsVertex(const xml::TXmlNode& node) {
  const std::string name = node.LocalName();
  return name == "ordinate" || name == "Ordinate" || name == "NewOrdinate";
}

// The texts of one ordinate node: an ordinate's two coordinates, or a point's one.
std::vector<TCoordinateText> CoordinateTexts(const xml::TXmlNode& node, int DocumentCode) {
  const std::string name = node.LocalName();
  if (IsVertex(node)) {
    return {{TOrdinateReach::aX, OrdinateX(node, DocumentCode)}, {TOrdinateReach::aY, OrdinateY(node, DocumentCode)}};
  }
  return {{name == "OrdY" || name == "ord_y" ? TOrdinateReach::aY : TOrdinateReach::aX, node.Text()}};
}

// A point's number that the whole-number column of a points layer cannot keep: beyond 32 bits,
// where the GIS would keep its largest number instead (regfeed's store refuses it as well). The
// geopoint number counts where a layer or the store keeps it: in the current format the store
// takes it as the point's number, in the older ones only the points layer numbered by it.
std::string PointNumberFault(const xml::TXmlNode& ordinate, int DocumentCode, bool geopointNumbers) {
  const bool geopointKept = geopointNumbers || NameFamily(DocumentCode) == TNameFamily::nfExtract;
  for (const TOrdinateValue which : {TOrdinateValue::ovPointNumber, TOrdinateValue::ovGeopointNumber}) {
    if (which == TOrdinateValue::ovGeopointNumber && !geopointKept) continue;
    const std::string number = text::Trim(OrdinateValue(ordinate, which, DocumentCode));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || end != number.data() + number.size()) continue;
    if (error == std::errc::result_out_of_range || value > INT32_MAX || value < INT32_MIN) {
      return text::Format("номер точки %s не помещается в целочисленный столбец номера слоя", {number});
    }
  }
  return {};
}

// An area that the layers' area column (18 digits, 2 of them after the point) cannot keep.
std::string AreaFault(const xml::TXmlNode& element) {
  constexpr double kAreaLimit = 1e16;
  const xml::TXmlNodeList areas = element.SelectNodes(kAreas);
  for (int i = 0; i < areas.Length(); ++i) {
    const std::string area = text::Trim(areas.Item(i).Text());
    double value = 0;
    if (TryFileNumber(area, value) && std::fabs(value) >= kAreaLimit) {
      return text::Format("площадь %s не помещается в столбец площади слоя (18 цифр, из них 2 после запятой)", {area});
    }
  }
  return {};
}

// The file's values taken object by object, each coordinate beside those taken before.
class TFileCheck {
 public:
  TFileCheck(int DocumentCode, const TKeptBeside& beside)
      : DocumentCode_(DocumentCode), geopointNumbers_(beside.geopointNumbers), reach_(beside.held) {}

  // "Объект <caption>: <why>" for the first unsound value of the object's element (parts
  // included); empty when there is none. The numbers of its vertices count only where the points
  // layer takes them (`numbered`): a parcel's and its parts' vertices, as regfeed's store takes them.
  std::string ObjectFault(const TObjectNode& node, const xml::TXmlNode& element, bool numbered) {
    if (!element) return {};
    const std::string caption = text::Trim(node.Caption);
    std::string fault = FaultBelow(element, caption, numbered);
    if (fault.empty()) fault = AreaFault(element);
    return fault.empty() ? fault : text::Format("Объект %s: %s", {caption, fault});
  }

 private:
  std::string FaultBelow(const xml::TXmlNode& element, const std::string& caption, bool numbered) {
    const bool extract = NameFamily(DocumentCode_) == TNameFamily::nfExtract;
    const xml::TXmlNodeList nodes = element.SelectNodes(extract ? kExtractOrdinates : kOlderOrdinates);
    for (int i = 0; i < nodes.Length(); ++i) {
      if (numbered && IsVertex(nodes.Item(i))) {
        if (std::string fault = PointNumberFault(nodes.Item(i), DocumentCode_, geopointNumbers_); !fault.empty()) {
          return fault;
        }
      }
      for (const TCoordinateText& coordinate : CoordinateTexts(nodes.Item(i), DocumentCode_)) {
        // A coordinate the file leaves out is no coordinate to hold.
        if (coordinate.text.empty()) continue;
        double value = 0;
        std::string fault = OrdinateFault(coordinate.text, value);
        if (fault.empty()) fault = reach_.Take(coordinate.axis, value, [&] { return caption; });
        if (!fault.empty()) return fault;
      }
    }
    return {};
  }

  const int DocumentCode_;
  const bool geopointNumbers_;
  TOrdinateReach reach_;
};

}  // namespace

std::string BadOrdinateOf(const TImportTree& tree, int DocumentCode, const TKeptBeside& beside) {
  TFileCheck check(DocumentCode, beside);
  for (const TObjectNode* group : {&tree.ParcelsNode, &tree.OmsNode, &tree.BoundsNode, &tree.ZonesNode,
                                   &tree.CoastlinesNode, &tree.BuildingsNode, &tree.ConstructionsNode,
                                   &tree.UncompletedNode}) {
    for (const TObjectNode& object : group->Children) {
      const std::string fault = check.ObjectFault(object, object.Element, group == &tree.ParcelsNode);
      if (!fault.empty()) return fault;
    }
  }
  for (const TObjectNode* quarter : Quarters(tree)) {
    if (!quarter->Element) continue;
    const std::string fault = check.ObjectFault(
        *quarter, quarter->Element.SelectSingleNode(".//*[local-name()=\"SpatialData\"] | spatial_data"), false);
    if (!fault.empty()) return fault;
  }
  return {};
}

}  // namespace zemdesk::import
