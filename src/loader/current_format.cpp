/*
 * Turns the parse events of the current formats into contours, ordinates, parcel details and the
 * statement's requisites. Each text is placed by comparing its path with fixed ones, and a path
 * that matches none changes nothing here. Geometry grows on start events, which append empty
 * items, and the texts that follow fill the last item, so events must come in document order. The
 * contour's number passes between methods: TakeParcelDetail keeps it in ContourID, and the next
 * contour that TextFormGeometry opens for a parcel copies it.
 */
#include "loader/current_format.h"

#include <utility>

namespace regfeed {

namespace {

// Compared with ParsePath.EntitySpatial, so these paths begin at the geometry element, not at the
// document's root.
const std::string kElement = "/entity_spatial/spatials_elements/spatial_element";
const std::string kOrdinate = kElement + "/ordinates/ordinate";

const std::vector<std::string> kParcelKinds = {"01", "02", "05", "03", "04"};

}  // namespace

TCurrentContentHandler::TCurrentContentHandler(bool isPrepare, TdmFib& store, const std::string& document,
                                               std::set<std::string> anchors, bool ordinalNumbers)
    : TParcelContentHandler(isPrepare, store, std::move(anchors), "entity_spatial", 100),
      requisites_("/" + document + "/details_statement/group_top_requisites"),
      ordinalNumbers_(ordinalNumbers) {}

void TCurrentContentHandler::PrepareText(const std::string& numberPath, const std::string& strChars) {
  const std::string& root = ParsePath.Root;
  if (ParsePath.Child == numberPath) {
    PrepareData.Cadastral = strChars;
    // The part before the first colon: "77:01:0001001" gives "77". An empty text gives an empty
    // subject, since substr at position 0 does not throw.
    PrepareData.Subject = strChars.substr(0, 2);
  } else if (root == requisites_ + "/organ_registr_rights") {
    PrepareData.CertDoc.Organization = strChars;
  } else if (root == requisites_ + "/date_formation") {
    PrepareData.CertDoc.Date = LenientDate(strChars);
  } else if (root == requisites_ + "/registration_number") {
    PrepareData.CertDoc.Number = strChars;
  }
}

void TCurrentContentHandler::TextFormGeometry(TStepType st, const std::string& strChars, bool IsOks) {
  const std::string& es = ParsePath.EntitySpatial;
  if (es.empty()) return;
  if (st == TStepType::stStartElement) {
    if (es == "/entity_spatial") {
      // A building's contours are opened by its spatial elements below; one opened here as well
      // would stay empty and shift their numbers.
      if (IsOks) return;
      TContour contour;
      contour.Contour = ContourID;
      Contours.push_back(std::move(contour));
    } else if (es == kElement) {
      if (IsOks) {
        TContour contour;
        // The size is read before the push, so a building's contours are numbered "1", "2", "3" in
        // document order.
        contour.Contour = std::to_string(Contours.size() + 1);
        Contours.push_back(std::move(contour));
      }
      // Outside a contour only a file that breaks the register's schema puts one: it is skipped.
      if (!Contours.empty()) Contours.back().Obj.emplace_back();
    } else if (es == kOrdinate) {
      if (!Contours.empty() && !Contours.back().Obj.empty()) Contours.back().Obj.back().Coords.emplace_back();
    }
    return;
  }
  // Texts need an open ordinate to land in; without this check back() would be called on an empty
  // vector.
  if (st != TStepType::stCharacters || Contours.empty() || Contours.back().Obj.empty() ||
      Contours.back().Obj.back().Coords.empty()) {
    return;
  }
  TCoordXY& v = Contours.back().Obj.back().Coords.back();
  if (es == kOrdinate + "/x") {
    v.X = Ordinate(zemdesk::TOrdinateReach::aX, strChars);
  } else if (es == kOrdinate + "/y") {
    // When ordinal numbers are on and an ordinate has both elements, the later one in the file
    // wins, as each text replaces the field.
    v.Y = Ordinate(zemdesk::TOrdinateReach::aY, strChars);
  } else if (es == kOrdinate + "/num_geopoint" || (ordinalNumbers_ && es == kOrdinate + "/ord_nmb")) {
    v.No = strChars;
  } else if (es == kOrdinate + "/delta_geopoint") {
    v.DeltaGeopoint = LenientNumber(strChars);
  }
}

bool TCurrentContentHandler::TakeParcelDetail(const std::string& child, const std::string& text) {
  TParcel& r = Parcel;
  if (child == "/object/common_data/cad_number") {
    r.ParcelNumber = text;
  } else if (child == "/object/subtype/code") {
    r.ParcelType = TdmFib::ConvertParcelKind(text, kParcelKinds);
  } else if (child == "/contours_location/contours/contour/number_pp") {
    ContourID = text;
  } else if (child == "/params/category/type/code") {
    // A code the directory does not know is kept as it stands, so the category is not lost.
    r.Category = dm.GetContent("D_CATEGORIES_01", "ID", text, "CONTENT");
    if (r.Category.empty()) r.Category = text;
  } else if (child == "/params/permitted_use/permitted_use_established/by_document") {
    r.LandUse = text;
  } else if (child == "/params/area/value") {
    r.Area = RoundedArea(text);
  } else if (child == "/params/area/inaccuracy") {
    r.Inaccuracy = LenientNumber(text);
  } else if (child == "/cost/value") {
    r.CadastralCost = LenientNumber(text);
  } else {
    // The shared details are used up, so the address paths have the last say on whether the text
    // was taken.
    return TakeCurrentAddress(child, text, r.Location);
  }
  return true;
}

bool TakeCurrentAddress(const std::string& child, const std::string& text, TLocation& l) {
  if (child == "/address_location/address/address_fias/level_settlement/kladr") {
    l.KLADR = text;
    return true;
  }
  if (child == "/address_location/address/readable_address") {
    l.Note = text;
    return true;
  }
  if (child == "/address_location/rel_position/ref_point_name") {
    l.ReferenceMark = text;
    return true;
  }
  // The address's parts serve a file without a readable address, as in the import.
  static const std::string kAddress = "/address_location/address/";
  // This also guards the loop: a child shorter than the prefix never matches it, so the compare
  // from kAddress.size() cannot start past the end and throw.
  if (child.compare(0, kAddress.size(), kAddress) != 0) return false;
  for (const zemdesk::TFiasAddressPart& part : zemdesk::FiasAddressParts()) {
    if (child.compare(kAddress.size(), std::string::npos, part.path) == 0) {
      // The table's entry holds a pointer to a member of the address, so one assignment serves
      // every part.
      l.Address.*part.field = text;
      return true;
    }
  }
  return false;
}

std::int64_t RoundedArea(const std::string& text) {
  // The area goes through StrictNumber, unlike the inaccuracy and the cost, which are read with
  // LenientNumber.
  return RoundedInteger(StrictNumber(text), text);
}

}  // namespace regfeed
