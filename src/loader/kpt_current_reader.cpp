/*
 * Reads a territory plan in which values are element text, not attributes, and writes its blocks,
 * parcels, boundaries, zones and objects to the store. GetData picks a handler by record path; the
 * handler resets its record at the start tag, takes the texts it knows, hands the other start and
 * text events to the geometry reader, and writes at the end tag. The block number is text as well,
 * so it has to come before the records that copy it from CadastralBlock.
 */
#include "loader/kpt_current_reader.h"

namespace regfeed {

namespace {

// The later paths and kBoundPaths are put together from these at program start in the order
// written, so keep each below the ones it uses.
const std::string kDocument = "/extract_cadastral_plan_territory";
const std::string kBlockPath = kDocument + "/cadastral_blocks/cadastral_block";
const std::string kParcelPath = kBlockPath + "/record_data/base_data/land_records/land_record";
const std::string kBuildPath = kBlockPath + "/record_data/base_data/build_records/build_record";
const std::string kConstructionPath = kBlockPath + "/record_data/base_data/construction_records/construction_record";
const std::string kUncompletedPath =
    kBlockPath + "/record_data/base_data/object_under_construction_records/object_under_construction_record";
const std::string kZonePath = kBlockPath + "/zones_and_territories_boundaries/zones_and_territories_record";

// The kinds of boundary record, each with the boundary type it is stored as.
const std::pair<std::string, const char*> kBoundPaths[] = {
    {kBlockPath + "/subject_boundaries/subject_boundary_record", "РФ"},
    {kBlockPath + "/municipal_boundaries/municipal_boundary_record", "МО"},
    {kBlockPath + "/inhabited_locality_boundaries/inhabited_locality_boundary_record", "НП"},
    {kBlockPath + "/coastline_boundaries/coastline_record", "БЛ"}};

// The boundary type of a boundary record's path; null for any other path.
const char* BoundType(const std::string& path) {
  for (const auto& [boundPath, type] : kBoundPaths) {
    if (path == boundPath) return type;
  }
  return nullptr;
}

// Gives the stored type code for an object record's path and null for any other, so it also
// answers whether a path is such a record.
const char* OksType(const std::string& path) {
  if (path == kBuildPath) return "ЗД";
  if (path == kConstructionPath) return "СО";
  if (path == kUncompletedPath) return "НС";
  return nullptr;
}

// A boundary record's detail below one of its four object elements: "/b_object_.../b_object/" + `leaf`.
bool IsBoundDetail(const std::string& child, const std::string& leaf) {
  // The four object elements are tried whatever the kind of the record: for the leaf
  // "reg_numb_border" the path "/b_object_coastline/b_object/reg_numb_border" matches.
  for (const char* object : {"/b_object_zones_and_territories", "/b_object_municipal_boundary",
                             "/b_object_inhabited_locality_boundary", "/b_object_coastline"}) {
    // The inner brackets make a std::string first; without them two character pointers would be
    // added, which does not compile.
    if (child == object + ("/b_object/" + leaf)) return true;
  }
  return false;
}

}  // namespace

TKPT11_ContentHandler::TKPT11_ContentHandler(bool is_prepare, TdmFib& store)
    : TCurrentContentHandler(is_prepare, store, "extract_cadastral_plan_territory",
                             {"spatial_data", "cadastral_number", "area_quarter", "object", "cad_links", "params",
                              "address_location", "cost", "contours_location", "b_object_zones_and_territories",
                              "b_object_municipal_boundary", "b_object_inhabited_locality_boundary",
                              "b_object_coastline", "b_contours_location", "contours", "entity_spatial"},
                             false) {}

void TKPT11_ContentHandler::GetPrepareData(TStepType st, TAttributes, const std::string& strChars) {
  if (st == TStepType::stCharacters) PrepareText("/cadastral_number", strChars);
}

// BoundType and OksType serve here as tests, null meaning that the record is of another kind. An
// event that belongs to no known record is dropped.
void TKPT11_ContentHandler::GetData(TStepType st, TAttributes, const std::string& strChars) {
  const std::string& parent = ParsePath.Parent;
  if (parent == kBlockPath) return xmlCadastralBlock(st, strChars);
  if (parent == kParcelPath) return xmlParcel(st, strChars);
  if (BoundType(parent)) return xmlBound(st, strChars);
  if (parent == kZonePath) return xmlZone(st, strChars);
  if (OksType(parent)) return xmlOks(st, strChars);
}

// The number and area are cleared at the start tag because they come later as text; a block
// lacking one of them would otherwise keep the previous block's value.
void TKPT11_ContentHandler::xmlCadastralBlock(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TCadastralBlock& b = CadastralBlock;
  if (st == TStepType::stStartElement && p.Root == kBlockPath) {
    b.Block.clear();
    b.Area = 0;
    Contours.clear();
    return;
  }
  if (st == TStepType::stCharacters && p.Child == "/cadastral_number") {
    b.Block = strChars;
    return;
  }
  if (st == TStepType::stCharacters && p.Child == "/area_quarter/area") {
    // The block's area is given in hectares and kept in square metres.
    b.Area = RoundedInteger(LenientNumber(strChars) * 10000, strChars);
    return;
  }
  // Start tags and texts not taken above may belong to the outline, so they go to the geometry
  // reader; only end tags pass on to the writing below.
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  // Each contour is written with the number and area read by now. The list is then emptied for the
  // records that follow, and the block's own end tag sends it once more without geometry.
  if (p.Root == kBlockPath + "/spatial_data") {
    for (TContour& contour : Contours) dm.InsertCadastralBlock(b.Block, b.Area, Doc(), contour.Obj);
    Contours.clear();
  } else if (p.Root == kBlockPath) {
    dm.InsertCadastralBlock(b.Block, b.Area, Doc(), {});
  }
}

// A text is offered to the shared parcel details first, then tried as the parent's number, and
// only then goes to the geometry reader. The end tag of the parcel writes it.
void TKPT11_ContentHandler::xmlParcel(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  if (st == TStepType::stStartElement && p.Root == kParcelPath) return StartParcel(CadastralBlock.Block);
  if (st == TStepType::stCharacters) {
    if (TakeParcelDetail(p.Child, strChars)) return;
    if (p.Child == "/cad_links/common_land/common_land_cad_number/cad_number") {
      Parcel.ParentCadastralNumber = strChars;
      return;
    }
  }
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  if (p.Root == kParcelPath) WritePlanParcel();
}

void TKPT11_ContentHandler::xmlBound(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TBound& r = Bound;
  // Not null only at the record's own start and end tags. In between the type is kept in the
  // record, where the start tag put it.
  const char* type = BoundType(p.Root);
  if (st == TStepType::stStartElement && type) {
    r.Block = CadastralBlock.Block;
    r.BoundType = type;
    r.BoundNumber.clear();
    r.Description.clear();
    Contours.clear();
    r.NoSpatial = true;
    return;
  }
  if (st == TStepType::stCharacters && IsBoundDetail(p.Child, "reg_numb_border")) {
    r.BoundNumber = strChars;
    return;
  }
  if (st == TStepType::stCharacters && IsBoundDetail(p.Child, "type_boundary/value")) {
    r.Description = strChars;
    return;
  }
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  // End tags of inner elements come here too and must not write the boundary early.
  if (!type) return;
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertBound(r.Block, r.BoundNumber, r.BoundType, r.Description, Doc(), contour.Obj);
  });
}

// Follows the same course as xmlBound. The number lies inside b_object, while the zone's type,
// stored as its description, lies beside it.
void TKPT11_ContentHandler::xmlZone(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TZone& r = Zone;
  if (st == TStepType::stStartElement && p.Root == kZonePath) {
    r.Block = CadastralBlock.Block;
    r.ZoneNumber.clear();
    r.Description.clear();
    Contours.clear();
    r.NoSpatial = true;
    return;
  }
  if (st == TStepType::stCharacters && p.Child == "/b_object_zones_and_territories/b_object/reg_numb_border") {
    r.ZoneNumber = strChars;
    return;
  }
  if (st == TStepType::stCharacters && p.Child == "/b_object_zones_and_territories/type_zone/value") {
    r.Description = strChars;
    return;
  }
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  if (p.Root != kZonePath) return;
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertZone(r.Block, r.ZoneNumber, r.Description, Doc(), contour.Obj);
  });
}

// Reads buildings, constructions and unfinished objects into one record. Buildings need an extra
// step, as their details may stand at two levels; BuildingDetail brings both to one path before
// the comparisons.
void TKPT11_ContentHandler::xmlOks(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TOks& r = Oks;
  const char* type = OksType(p.Root);
  if (st == TStepType::stStartElement && type) {
    r = TOks{};
    r.Block = CadastralBlock.Block;
    r.OksType = type;
    // The chosen levels hold for one record only: a choice left from the previous building could
    // turn away this one's details.
    buildingLevels_.clear();
    Contours.clear();
    ContourID.clear();
    r.NoSpatial = true;
    return;
  }
  if (st == TStepType::stCharacters) {
    std::string c = p.Child;
    // A refused detail ends here, so it neither replaces the value taken first nor reaches the
    // geometry reader.
    if (r.OksType == "ЗД" && !BuildingDetail(p.Child, c)) return;
    // A building's purpose is a coded element, a construction's a plain text.
    const std::string purpose = r.OksType == "ЗД" ? "/params/purpose/value" : "/params/purpose";
    if (c == "/object/common_data/cad_number") {
      r.OksNumber = strChars;
      return;
    }
    if (c == purpose) {
      r.Assignation = strChars;
      return;
    }
    if (c == "/params/area") {
      r.Area = static_cast<double>(RoundedArea(strChars));
      return;
    }
    if (c == "/cost/value") {
      r.CadastralCost = LenientNumber(strChars);
      return;
    }
    // A text that is no part of an address falls through to the geometry reader below.
    if (TakeCurrentAddress(c, strChars, r.Location)) return;
  }
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, true);
  if (!type) return;
  // Buildings keep their full cadastral number here; the format gives no circles.
  WriteObject(r.NoSpatial, "", [&](TContour& contour) {
    dm.InsertOks(r.Block, r.OksNumber, r.OksType, contour.Contour, r.Assignation, 0, r.Area, r.Location,
                 r.CadastralCost, Doc(), contour.Obj);
  });
}

// If "/object/params/purpose/value" comes first, `detail` becomes "/params/purpose/value" and true
// is noted for that kind; a later "/params/purpose/value" is then refused. Paths of no listed
// kind, such as "/object/common_data/cad_number", pass unchanged.
bool TKPT11_ContentHandler::BuildingDetail(const std::string& child, std::string& detail) {
  static const std::string kObject = "/object";
  // The closing slash makes a kind match whole element names only. Each kind has its own entry, so
  // a record may give its cost at one level and its address at the other.
  for (const char* kind : {"/params/purpose/", "/address_location/", "/cost/"}) {
    const bool underObject = child.starts_with(kObject + kind);
    if (!underObject && !child.starts_with(kind)) continue;
    detail = underObject ? child.substr(kObject.size()) : child;
    // try_emplace leaves an existing entry alone, so the first text of a kind fixes the level, and
    // further texts from that level, such as the other parts of an address, are still let through.
    const auto level = buildingLevels_.try_emplace(kind, underObject).first;
    return level->second == underObject;
  }
  detail = child;
  return true;
}

// Only `Data` outlives this pass; the handler and its records end with it.
void PrepareKPT11(const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  TKPT11_ContentHandler handler(true, store);
  RunPreparePass(FileName, handler, Data);
}

// Builds a new handler for the load, so the records and buildingLevels_ start empty.
std::uint8_t LoadKPT11(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                       const TUpdateProgress& UpdateProgress) {
  TKPT11_ContentHandler handler(false, store);
  return RunLoadPass(Data, store, handler, InitProgress, UpdateProgress);
}

}  // namespace regfeed
