/*
 * Empties, fills and stores the records of parcels and their parts, and maps location, address and
 * land-use elements onto record fields. A record is begun by its Start method, filled while the
 * XML is read, and stored by a Write method that hands one row per contour to the store. Parcels
 * and parts share one contour list, so starting either record discards contours not yet written.
 * The Take functions touch only the record they are given and report whether the element was
 * theirs, except for land use.
 */
#include "loader/parcel_writing.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "_common/register_land_use.h"

namespace regfeed {

void TParcelContentHandler::StartParcel(const std::string& block) {
  TParcel& r = Parcel;
  // The whole record is replaced before the block is assigned, so `block` must not refer to a
  // field of Parcel: it would be emptied first.
  r = TParcel{};
  r.Block = block;
  r.ParcelState = "учтен";
  Contours.clear();
  ContourID = "1";
  ContourArea = 0;
  r.NoSpatial = true;
}

void TParcelContentHandler::SplitParcelNumber() {
  TSplitNumber split = SplitCadastralNumber(Parcel.ParcelNumber, Parcel.Block);
  Parcel.Block = std::move(split.block);
  Parcel.ParcelNumber = std::move(split.own);
}

void TParcelContentHandler::WriteParcelRows() {
  TParcel& r = Parcel;
  bool first = true;
  WriteObject(r.NoSpatial, ContourID, [&](TContour& contour) {
    // The flag outlives each call of the lambda, so only the first row takes the parcel's totals.
    // A parcel of 1500 with contours of 900 and 600 gives rows of 1500 and 600.
    const double area = first ? static_cast<double>(r.Area) : contour.Area;
    const double inaccuracy = first ? r.Inaccuracy : 0;
    first = false;
    dm.InsertParcel(r.Block, r.ParcelNumber, r.ParcelType, r.ParcelState, contour.Contour, "учтен", r.CoordSystem,
                    area, r.Formula, inaccuracy, r.LandUse, r.Category, r.Method, r.Location, r.CadastralCost,
                    r.DateCreated, Doc(), contour.Obj);
    if (!contour.Obj.empty()) dm.InsertParcelPoints(contour.Obj, "участка " + r.Block + ":" + r.ParcelNumber);
  });
}

void TParcelContentHandler::WritePlanParcel() {
  TParcel& r = Parcel;
  if (r.ParcelType == "ЕЗО" || r.ParcelType == "ЕЗУ") {
    // An entry of a unified land holding is stored under the holding, each of its rows named by
    // the entry's own full number: named "1", entries without geometry would overwrite one
    // another's row.
    r.ParcelType = "ЕЗ";
    // Both names are set because a row takes its name from the contour when there is geometry and
    // from ContourID when there is none. This must come before the number is replaced by the
    // holding's; an entry without a parent keeps its own.
    ContourID = r.ParcelNumber;
    for (TContour& contour : Contours) contour.Contour = r.ParcelNumber;
    if (!r.ParentCadastralNumber.empty()) r.ParcelNumber = r.ParentCadastralNumber;
  }
  TSplitNumber split = SplitObjectNumber(r.ParcelNumber, r.Block);
  r.Block = std::move(split.block);
  r.ParcelNumber = std::move(split.own);
  WriteParcelRows();
}

void TParcelContentHandler::StartSubParcel(const std::string& number, const std::string& state) {
  SubParcel = TSubParcel{};
  SubParcel.SubParcelNumber = number;
  SubParcel.SubParcelState = state;
  Contours.clear();
  ContourID = "1";
  SubParcel.NoSpatial = true;
}

void TParcelContentHandler::WriteSubParcelRows() {
  TSubParcel& r = SubParcel;
  const TSplitNumber split = SplitForSubParcel(Parcel.ParcelNumber);
  r.Block = split.block;
  // The number is rewritten in place: part "3" of a parcel ending in ":15" becomes "15/3". A
  // second call without StartSubParcel between would prefix it again, to "15/15/3".
  r.SubParcelNumber = split.own + "/" + r.SubParcelNumber;
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    // Unlike a parcel's, the area of a part is repeated in full on each contour's row.
    dm.InsertSubParcel(r.Block, r.SubParcelNumber, "ЧУ", r.SubParcelState, contour.Contour, r.CoordSystem, r.Area,
                       r.Encumbrance, contour.Obj);
    if (!contour.Obj.empty()) {
      dm.InsertParcelPoints(contour.Obj, "части участка " + r.Block + ":" + r.SubParcelNumber);
    }
  });
}

TSplitNumber SplitForSubParcel(const std::string& parcelNumber) {
  // In "77:01:0001001:15" the search passes the colons at 2 and 5 and stops at 13, giving
  // "77:01:0001001" and "15". A number without such a colon is returned whole, with an empty
  // block.
  const size_t colon = parcelNumber.find(':', 7);
  if (colon == std::string::npos) return {"", parcelNumber};
  return {parcelNumber.substr(0, colon), parcelNumber.substr(colon + 1)};
}

namespace {

// The address of a parcel is "Location/Address"; a building of a plan of version 10 has its
// "Address" right under the object. Both are read alike: the path below the address, or empty.
std::string BelowAddress(const std::string& child) {
  for (const char* prefix : {"/Location/Address", "/Address"}) {
    const std::string p = prefix;
    // The slash after the prefix is required, so "/Location/Address/Note" yields "/Note", while
    // "/Address" itself and a longer name such as "/AddressNote" yield nothing.
    if (child.size() > p.size() && child.compare(0, p.size(), p) == 0 && child[p.size()] == '/') {
      return child.substr(p.size());
    }
  }
  return {};
}

}  // namespace

bool TakeLocation(const std::string& child, const std::string& text, TLocation& l) {
  static const std::pair<const char*, std::string TLocation::*> kLocationTexts[] = {
      {"/Location/inBounds", &TLocation::InBounds},
      {"/Location/Placed", &TLocation::Placed},
      {"/Location/Elaboration/ReferenceMark", &TLocation::ReferenceMark},
      {"/Location/Elaboration/Distance", &TLocation::Distance},
      {"/Location/Elaboration/Direction", &TLocation::Direction}};
  static const std::pair<const char*, std::string TLocation::*> kAddressTexts[] = {
      {"/OKATO", &TLocation::OKATO},           {"/KLADR", &TLocation::KLADR}, {"/OKTMO", &TLocation::OKTMO},
      {"/PostalCode", &TLocation::PostalCode}, {"/Note", &TLocation::Note}};
  for (const auto& [path, field] : kLocationTexts) {
    if (child == path) {
      l.*field = text;
      return true;
    }
  }
  const std::string below = BelowAddress(child);
  if (below.empty()) return false;
  if (below == "/AddressOrLocation") {
    const double n = LenientNumber(text);
    // A value with a fraction, such as 1.5, is stored as 0 and not rounded.
    l.AddressOrLocation = static_cast<std::uint8_t>(n == std::floor(n) ? RoundedInteger(n, text) : 0);
    return true;
  }
  // These two sit in the nested Address record, which the table's pointers to TLocation members
  // cannot reach.
  if (below == "/Region" || below == "/Other") {
    (below == "/Region" ? l.Address.region : l.Address.other) = text;
    return true;
  }
  for (const auto& [path, field] : kAddressTexts) {
    if (below == path) {
      l.*field = text;
      return true;
    }
  }
  return false;
}

bool TakeAddressPart(const std::string& child, TAttributes oAttributes, TLocation& l) {
  const std::string below = BelowAddress(child);
  if (below.empty() || !oAttributes) return false;
  for (const zemdesk::TAttributeAddressPart& part : zemdesk::AttributeAddressParts(zemdesk::TAddressNaming::Camel)) {
    if (below == "/" + part.element) {
      l.Address.*part.value = oAttributes->Attribute(part.valueAttribute);
      l.Address.*part.type = oAttributes->Attribute("Type");
      return true;
    }
  }
  return false;
}

void TakeLandUse(TAttributes oAttributes, std::string& landUse) {
  // The order of the list is the priority: the first attribute present wins and later ones are not
  // looked at.
  for (const char* name : zemdesk::kUtilizationAttributes) {
    if (TSAXContentHandler::HasAttribute(oAttributes, name)) {
      landUse = oAttributes->Attribute(name);
      return;
    }
  }
}

}  // namespace regfeed
