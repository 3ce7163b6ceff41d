/*
 * Turns the parser's events for a "KPT" plan into rows of the store. GetData picks a handler by
 * the record an event lies in; the handler empties its record at the start tag, fills it from
 * attributes and text, and writes it at the end tag. Each record takes its block number from
 * CadastralBlock, so a block's start tag has to come before the records inside it. Contours is
 * shared by all record kinds and is emptied between them. The preparing pass uses a handler of its
 * own and takes only the block number and the certification details.
 */
#include "loader/kpt10_reader.h"

#include <utility>

#include "loader/parcel_writing.h"

namespace regfeed {

namespace {

// The paths below are built from this one while the program starts, in the order they stand here,
// so a path has to stay below the one it extends.
const std::string kBlockPath = "/KPT/CadastralBlocks/CadastralBlock";
const std::string kParcelPath = kBlockPath + "/Parcels/Parcel";
const std::string kBoundPath = kBlockPath + "/Bounds/Bound";
const std::string kZonePath = kBlockPath + "/Zones/Zone";
const std::string kRealtyPath = kBlockPath + "/ObjectsRealty/ObjectRealty";
const std::string kBuildingPath = kRealtyPath + "/Building";
const std::string kConstructionPath = kRealtyPath + "/Construction";
const std::string kUncompletedPath = kRealtyPath + "/Uncompleted";
const std::string kOmsPointPath = kBlockPath + "/OMSPoints/OMSPoint";

// These codes do not run in numerical order. The lists go to the converters without any target
// values, so the order is part of what they tell; do not sort them.
const std::vector<std::string> kParcelKinds = {"01", "02", "05", "03", "04"};
const std::vector<std::string> kParcelStates = {"01", "06", "05", "07", "08"};

// Plans of these versions give the cost in the attribute "Value" of an empty element; without
// it every cost would be stored as 0.
void TakeCostValue(TAttributes oAttributes, double& cost) {
  // Without the attribute the cost stays untouched, which leaves it to the element's text, read
  // later as characters.
  if (TSAXContentHandler::HasAttribute(oAttributes, "Value")) cost = LenientNumber(oAttributes->Attribute("Value"));
}

}  // namespace

// Each path the handlers compare with p.Child begins with one of these names: "/Area/Total" with
// Area, "/PNmb" with PNmb. Keep the list in step when a handler learns a new detail.
TKPT10_ContentHandler::TKPT10_ContentHandler(bool is_prepare, TdmFib& store)
    : TParcelContentHandler(is_prepare, store,
                         {"SpatialData", "Area", "Name", "Location", "Category", "Utilization",
                          "ParentCadastralNumbers", "CadastralCost", "Description", "AccountNumber", "Contours",
                          "Boundaries", "AssignationBuilding", "AssignationName", "PNmb", "PName", "PKlass",
                          "OrdX", "OrdY", "SubjectsBoundary", "MunicipalBoundary", "InhabitedLocalityBoundary",
                          "EntitySpatial", "Address"},
                         "EntitySpatial", 50) {}

// The block number is an attribute and comes with the start tag, the certification details are
// text and come with characters. Should a plan hold several blocks, the last one's number stays.
void TKPT10_ContentHandler::GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const std::string& root = ParsePath.Root;
  if (st == TStepType::stStartElement && root == kBlockPath) {
    PrepareData.Cadastral = Attribute(oAttributes, "CadastralNumber");
    // The subject is the number's first two characters: "77:01:0001001" gives "77". An empty
    // number gives an empty subject, as substr from 0 is valid on an empty string.
    PrepareData.Subject = PrepareData.Cadastral.substr(0, 2);
    return;
  }
  if (st != TStepType::stCharacters) return;
  if (root == "/KPT/CertificationDoc/Organization") PrepareData.CertDoc.Organization = strChars;
  if (root == "/KPT/CertificationDoc/Date") PrepareData.CertDoc.Date = LenientDate(strChars);
  if (root == "/KPT/CertificationDoc/Number") PrepareData.CertDoc.Number = strChars;
}

// Sends an event to the handler of the record it lies in. A record's own start and end tags come
// the same way, with Parent equal to the record's path, since the handlers open and write their
// records on them. Events under any other path are dropped.
void TKPT10_ContentHandler::GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const std::string& parent = ParsePath.Parent;
  if (parent == kBlockPath) return xmlCadastralBlock(st, oAttributes, strChars);
  if (parent == kParcelPath) return xmlParcel(st, oAttributes, strChars);
  if (parent == kBoundPath) return xmlBound(st, oAttributes, strChars);
  if (parent == kZonePath) return xmlZone(st, oAttributes, strChars);
  if (parent == kBuildingPath || parent == kConstructionPath || parent == kUncompletedPath) {
    return xmlOks(st, oAttributes, strChars);
  }
  if (parent == kOmsPointPath) return xmlOmsPoint(st, oAttributes, strChars);
}

// Keeps the block's number for the records nested in it and writes the block itself. An area of
// 12.5 hectares becomes 125000 square metres.
void TKPT10_ContentHandler::xmlCadastralBlock(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TCadastralBlock& b = CadastralBlock;
  if (st == TStepType::stStartElement) {
    if (p.Root == kBlockPath) {
      b.Block = Attribute(oAttributes, "CadastralNumber");
      b.Area = 0;
      Contours.clear();
    } else if (!p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes, false);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    // The block's area is given in hectares and kept in square metres.
    if (p.Child == "/Area/Total") b.Area = RoundedInteger(LenientNumber(strChars) * 10000, strChars);
    return;
  }
  if (st != TStepType::stEndElement) return;
  if (p.Root == kBlockPath + "/SpatialData") {
    // One call for each contour, all with the same number and with the area read so far. Contours
    // is emptied right after, so that the block's outline does not pass into the next record.
    for (TContour& contour : Contours) dm.InsertCadastralBlock(b.Block, b.Area, Doc(), contour.Obj);
    Contours.clear();
  } else if (p.Root == kBlockPath) {
    // Sent at the block's end whether or not contours were written, so a block without SpatialData
    // reaches the store too.
    dm.InsertCadastralBlock(b.Block, b.Area, Doc(), {});
  }
}

// Collects one parcel over many events: attributes at start tags, values at characters. Nothing is
// written before the parcel's own end tag, because area, address and geometry all arrive in child
// elements.
void TKPT10_ContentHandler::xmlParcel(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TParcel& r = Parcel;
  if (st == TStepType::stStartElement) {
    if (p.Root == kParcelPath) {
      // StartParcel begins the record, so it comes before the fields taken from this tag's
      // attributes.
      StartParcel(CadastralBlock.Block);
      r.ParcelNumber = Attribute(oAttributes, "CadastralNumber");
      r.ParcelState = TdmFib::ConvertParcelState(Attribute(oAttributes, "State"), kParcelStates);
      // The register's schema lets a parcel go without its date of registration.
      r.DateCreated = LenientDate(oAttributes->Attribute("DateCreated"));
    } else if (p.Child == "/Utilization") {
      TakeLandUse(oAttributes, r.LandUse);
    } else if (p.Child == "/CadastralCost") {
      TakeCostValue(oAttributes, r.CadastralCost);
    } else if (p.Child == "/Contours/Contour") {
      // The number is taken as the contour opens, before the geometry nested in it is read.
      ContourID = Attribute(oAttributes, "NumberRecord");
    } else if (!TakeAddressPart(p.Child, oAttributes, r.Location) && !p.EntitySpatial.empty()) {
      // Reached only when TakeAddressPart has not claimed the element and the path lies within a
      // geometry.
      xmlEntitySpatial(oAttributes, false);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    const std::string& c = p.Child;
    if (c == "/Area/Area") {
      r.Area = StrictInteger(strChars);
    } else if (c == "/Area/Inaccuracy") {
      r.Inaccuracy = LenientNumber(strChars);
    } else if (c == "/Name") {
      r.ParcelType = TdmFib::ConvertParcelKind(strChars, kParcelKinds);
    } else if (c == "/Category") {
      // The text is a code looked up in the dictionary table; a code with no content there is kept
      // as it is, so the column still shows what the plan gave.
      r.Category = dm.GetContent("D_CATEGORIES_01", "ID", strChars, "CONTENT");
      if (r.Category.empty()) r.Category = strChars;
    } else if (c == "/ParentCadastralNumbers/CadastralNumber") {
      // Assigned, not appended: of several parent numbers the last one read stays.
      r.ParentCadastralNumber = strChars;
    } else if (c == "/CadastralCost") {
      r.CadastralCost = LenientNumber(strChars);
    } else {
      TakeLocation(c, strChars, r.Location);
    }
    return;
  }
  if (st == TStepType::stEndElement && p.Root == kParcelPath) WritePlanParcel();
}

// Reads one boundary. Its kind is told by which child element is present, not by a value, so the
// start tag of that child sets BoundType.
void TKPT10_ContentHandler::xmlBound(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TBound& r = Bound;
  if (st == TStepType::stStartElement) {
    if (p.Root == kBoundPath) {
      r.Block = CadastralBlock.Block;
      r.BoundNumber.clear();
      r.Description.clear();
      Contours.clear();
      // Set for each new record, as the flag is a member and would otherwise carry the previous
      // boundary's state into WriteObject.
      r.NoSpatial = true;
    } else if (p.Child == "/SubjectsBoundary") {
      r.BoundType = "РФ";
    } else if (p.Child == "/MunicipalBoundary") {
      r.BoundType = "МО";
    } else if (p.Child == "/InhabitedLocalityBoundary") {
      r.BoundType = "НП";
    } else if (!p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes, false);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    if (p.Child == "/Description") r.Description = strChars;
    if (p.Child == "/AccountNumber") r.BoundNumber = strChars;
    return;
  }
  if (st != TStepType::stEndElement || p.Root != kBoundPath) return;
  // The lambda holds `r` by reference and runs once the end tag has come, so it sees the finished
  // record; WriteObject supplies the contour for each row.
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertBound(r.Block, r.BoundNumber, r.BoundType, r.Description, Doc(), contour.Obj);
  });
}

// Works as xmlBound does, without a type: number and description come as text, the geometry
// gathers in Contours, and the zone's end tag writes the rows.
void TKPT10_ContentHandler::xmlZone(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TZone& r = Zone;
  if (st == TStepType::stStartElement) {
    if (p.Root == kZonePath) {
      r.Block = CadastralBlock.Block;
      r.ZoneNumber.clear();
      r.Description.clear();
      Contours.clear();
      r.NoSpatial = true;
    } else if (!p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes, false);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    if (p.Child == "/Description") r.Description = strChars;
    if (p.Child == "/AccountNumber") r.ZoneNumber = strChars;
    return;
  }
  if (st != TStepType::stEndElement || p.Root != kZonePath) return;
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertZone(r.Block, r.ZoneNumber, r.Description, Doc(), contour.Obj);
  });
}

// Serves buildings, constructions and unfinished objects alike, as they share one record and
// differ here only in the type code set at the start tag.
void TKPT10_ContentHandler::xmlOks(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TOks& r = Oks;
  // True just for the object's own tags. The start branch uses it to reset the record and the end
  // branch to write it, so end tags of inner elements write nothing.
  const bool itself = p.Root == kBuildingPath || p.Root == kConstructionPath || p.Root == kUncompletedPath;
  if (st == TStepType::stStartElement) {
    if (itself) {
      r.Block = CadastralBlock.Block;
      r.OksNumber = Attribute(oAttributes, "CadastralNumber");
      r.OksType = p.Root == kBuildingPath ? "ЗД" : p.Root == kConstructionPath ? "СО" : "НС";
      r.Assignation.clear();
      r.Area = r.CadastralCost = 0;
      r.Location = TLocation{};
      Contours.clear();
      // ContourID is shared with parcels; a number left by a parcel's contour would otherwise
      // still stand while this object is read.
      ContourID.clear();
      r.NoSpatial = true;
    } else if (p.Child == "/CadastralCost") {
      TakeCostValue(oAttributes, r.CadastralCost);
    } else if (!TakeAddressPart(p.Child, oAttributes, r.Location) && !p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes, true);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    const std::string& c = p.Child;
    if (c == "/AssignationBuilding") {
      // As with a parcel's category, a code the dictionary does not know is stored as given.
      r.Assignation = dm.GetContent("D_ASSBUILDING", "ID", strChars, "CONTENT");
      if (r.Assignation.empty()) r.Assignation = strChars;
    } else if (c == "/AssignationName") {
      r.Assignation = strChars;
    } else if (c == "/Area") {
      r.Area = StrictNumber(strChars);
    } else if (c == "/CadastralCost") {
      r.CadastralCost = LenientNumber(strChars);
    } else if (p.EntitySpatial == "/EntitySpatial/SpatialElement/SpelementUnit/R") {
      // The radius belongs to the contour opened last, and a later radius in the same contour
      // replaces it. With no contour open there is nothing to attach it to, and back() on an empty
      // vector would be undefined.
      const double radius = StrictNumber(strChars);
      if (!Contours.empty()) Contours.back().Radius = radius;
    } else {
      TakeLocation(c, strChars, r.Location);
    }
    return;
  }
  if (st != TStepType::stEndElement || !itself) return;
  // Both parts are replaced before WriteObject, because the lambda reads them from `r`. The
  // changed block does not leak into the next object, which takes it afresh from CadastralBlock.
  TSplitNumber split = SplitObjectNumber(r.OksNumber, r.Block);
  r.Block = std::move(split.block);
  r.OksNumber = std::move(split.own);
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertOks(r.Block, r.OksNumber, r.OksType, contour.Contour, r.Assignation, contour.Radius, r.Area, r.Location,
                 r.CadastralCost, Doc(), contour.Obj);
  });
}

// A point has no contours: its place is given by two text elements, so the row is written directly
// at the end tag and not through WriteObject.
void TKPT10_ContentHandler::xmlOmsPoint(TStepType st, TAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TOMSPoint& r = OMSPoint;
  if (st == TStepType::stStartElement && p.Root == kOmsPointPath) {
    r.Block = CadastralBlock.Block;
    r.OMSNumber.clear();
    r.Name.clear();
    r.OMSClass.clear();
    return;
  }
  if (st == TStepType::stCharacters) {
    // The point's OrdX is the register's northing, stored second as the map's y.
    if (p.Child == "/PNmb") r.OMSNumber = strChars;
    if (p.Child == "/PName") r.Name = strChars;
    if (p.Child == "/PKlass") r.OMSClass = strChars;
    if (p.Child == "/OrdX") r.Ygeo = Ordinate(zemdesk::TOrdinateReach::aX, strChars);
    // The reach named for Ordinate follows the register's axis, not the map's. With OrdX 512000
    // and OrdY 2190000 the point gets Ygeo 512000 and Xgeo 2190000.
    if (p.Child == "/OrdY") r.Xgeo = Ordinate(zemdesk::TOrdinateReach::aY, strChars);
    return;
  }
  if (st == TStepType::stEndElement && p.Root == kOmsPointPath) {
    dm.InsertOMSPoint(r.Block, r.OMSNumber, r.Name, r.OMSClass, r.Xgeo, r.Ygeo, Doc());
  }
}

// The handler lives for this pass alone; what the load needs later is carried over in `Data`.
void PrepareKPT10(const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  TKPT10_ContentHandler handler(true, store);
  RunPreparePass(FileName, handler, Data);
}

// Starts with a fresh handler, so no record state is left from the preparing pass, and returns
// what RunLoadPass gives.
std::uint8_t LoadKPT10(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                       const TUpdateProgress& UpdateProgress) {
  TKPT10_ContentHandler handler(false, store);
  return RunLoadPass(Data, store, handler, InitProgress, UpdateProgress);
}

}  // namespace regfeed
