/*
 * Reads a land parcel extract whose values come as element text, so attributes are ignored
 * throughout. The prepare pass hands each text to the base class with the path of the cadastral
 * number. The load pass routes events by path to the parcel or to one of its parts: the start
 * element opens the record, texts fill it, and its own end element writes the rows. What the field
 * readers do not claim goes on to the geometry reader.
 */
#include "loader/kvzu_current_reader.h"

namespace regfeed {

namespace {

const std::string kDocument = "/extract_base_params_land";
const std::string kParcelPath = kDocument + "/land_record";
const std::string kSubParcelPath = kParcelPath + "/object_parts/object_part";

}  // namespace

TKVZU11_ContentHandler::TKVZU11_ContentHandler(bool is_prepare, TdmFib& store)
    : TCurrentContentHandler(is_prepare, store, "extract_base_params_land",
                             {"record_info", "object", "params", "address_location", "cost", "contours_location",
                              "contours", "area", "part_number", "entity_spatial"},
                             true) {}

void TKVZU11_ContentHandler::GetPrepareData(TStepType st, TAttributes, const std::string& strChars) {
  if (st == TStepType::stCharacters) PrepareText("/object/common_data/cad_number", strChars);
}

void TKVZU11_ContentHandler::GetData(TStepType st, TAttributes, const std::string& strChars) {
  const std::string& parent = ParsePath.Parent;
  if (parent == kParcelPath) return xmlParcel(st, strChars);
  if (parent == kSubParcelPath) return xmlSubParcel(st, strChars);
}

void TKVZU11_ContentHandler::xmlParcel(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  if (st == TStepType::stStartElement && p.Root == kParcelPath) return StartParcel("");
  // A text that names no known field falls through to the geometry below, together with the start
  // elements of the parcel's children.
  if (st == TStepType::stCharacters && xmlParcelDetail(strChars)) return;
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  if (p.Root != kParcelPath) return;
  // The block comes from the parcel's quarter number; without it the number stays whole.
  SplitParcelNumber();
  WriteParcelRows();
}

// Returns whether the text was taken as a field; false leaves it to the caller's geometry step, so
// a new branch here must end in true.
bool TKVZU11_ContentHandler::xmlParcelDetail(const std::string& strChars) {
  const std::string& c = ParsePath.Child;
  TParcel& r = Parcel;
  // "2015-03-12T00:00:00+03:00" is cut to "2015-03-12"; a shorter text passes whole.
  if (c == "/record_info/registration_date") {
    // The date may carry a time and zone after it.
    r.DateCreated = LenientDate(strChars.substr(0, 10));
  } else if (c == "/object/common_data/quarter_cad_number") {
    r.Block = strChars;
  } else if (c == "/params/category/type/value") {
    // Stored as it stands, with no catalogue lookup as in the KVZU reader.
    r.Category = strChars;
  } else if (c == "/contours_location/contours/contour/cad_number") {
    ContourID = strChars;
  } else {
    return TakeParcelDetail(c, strChars);
  }
  return true;
}

void TKVZU11_ContentHandler::xmlSubParcel(TStepType st, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TSubParcel& r = SubParcel;
  // The part's number is not known yet: it comes later as the text of part_number. No state is
  // read from the document, so each part gets this fixed one.
  if (st == TStepType::stStartElement && p.Root == kSubParcelPath) return StartSubParcel("", "учтен");
  if (st == TStepType::stCharacters && p.Child == "/area/value") {
    r.Area = StrictNumber(strChars);
    return;
  }
  if (st == TStepType::stCharacters && p.Child == "/part_number") {
    r.SubParcelNumber = strChars;
    return;
  }
  if (st != TStepType::stEndElement) return TextFormGeometry(st, strChars, false);
  if (p.Root == kSubParcelPath) WriteSubParcelRows();
}

void PrepareKVZU11(const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  TKVZU11_ContentHandler handler(true, store);
  RunPreparePass(FileName, handler, Data);
}

std::uint8_t LoadKVZU11(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                        const TUpdateProgress& UpdateProgress) {
  TKVZU11_ContentHandler handler(false, store);
  return RunLoadPass(Data, store, handler, InitProgress, UpdateProgress);
}

}  // namespace regfeed
