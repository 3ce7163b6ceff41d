/*
 * Reads a parcel extract event by event: a prepare pass picks out the parcel's number and the
 * certifying document, and a load pass fills the current parcel or subparcel. The path of the
 * current element decides where an event goes. A start element opens a record or gives its
 * attributes, text fills the fields, and the record's own end element writes its rows. Between
 * events the values stay in members inherited from the base class.
 */
#include "loader/kvzu07_reader.h"

namespace regfeed {

namespace {

const std::string kParcelPath = "/KVZU/Parcels/Parcel";
const std::string kSubParcelPath = kParcelPath + "/SubParcels/SubParcel";

// The codes are not in ascending order ("05" stands before "03"); see how ConvertParcelKind uses
// their positions before sorting them.
const std::vector<std::string> kParcelKinds = {"01", "02", "05", "03", "04"};
const std::vector<std::string> kParcelStates = {"01", "06", "05", "07", "08"};

}  // namespace

TKVZU07_ContentHandler::TKVZU07_ContentHandler(bool is_prepare, TdmFib& store)
    : TParcelContentHandler(is_prepare, store,
                            {"CadastralBlock", "Name", "Area", "Location", "Category", "Utilization", "CadastralCost",
                             "Contours", "CompositionEZ", "Encumbrance", "EntitySpatial"},
                            "EntitySpatial", 100) {}

void TKVZU07_ContentHandler::GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const std::string& root = ParsePath.Root;
  if (st == TStepType::stStartElement && root == kParcelPath) {
    PrepareData.Cadastral = Attribute(oAttributes, "CadastralNumber");
    // A number such as "77:01:0001001:12" gives the subject "77"; an empty number gives an empty
    // subject, since substr from position 0 does not throw.
    PrepareData.Subject = PrepareData.Cadastral.substr(0, 2);
    return;
  }
  if (st != TStepType::stCharacters) return;
  if (root == "/KVZU/CertificationDoc/Organization") PrepareData.CertDoc.Organization = strChars;
  if (root == "/KVZU/CertificationDoc/Date") PrepareData.CertDoc.Date = LenientDate(strChars);
  if (root == "/KVZU/CertificationDoc/Number") PrepareData.CertDoc.Number = strChars;
}

// Parent is compared whole, so a subparcel's events do not fall to the parcel although its path
// begins with the parcel's. Events under neither path are dropped.
void TKVZU07_ContentHandler::GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const std::string& parent = ParsePath.Parent;
  if (parent == kParcelPath) return xmlParcel(st, oAttributes, strChars);
  if (parent == kSubParcelPath) return xmlSubParcel(st, oAttributes, strChars);
}

void TKVZU07_ContentHandler::xmlParcel(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TParcel& r = Parcel;
  if (st == TStepType::stStartElement) {
    const std::string& c = p.Child;
    // Root equals this path only at the parcel's own element. Deeper down Child tells the elements
    // apart: the text at "/KVZU/Parcels/Parcel/Area/Area" comes with the Child "/Area/Area".
    if (p.Root == kParcelPath) {
      StartParcel("");
      r.ParcelNumber = Attribute(oAttributes, "CadastralNumber");
      r.ParcelState = TdmFib::ConvertParcelState(Attribute(oAttributes, "State"), kParcelStates);
      // The register's schema lets a parcel go without its date of registration.
      r.DateCreated = LenientDate(oAttributes->Attribute("DateCreated"));
    } else if (c == "/Utilization") {
      TakeLandUse(oAttributes, r.LandUse);
    } else if (c == "/CadastralCost") {
      r.CadastralCost = LenientNumber(Attribute(oAttributes, "Value"));
    } else if (c == "/Contours/Contour") {
      ContourID = Attribute(oAttributes, "NumberRecord");
    } else if (c == "/CompositionEZ/EntryParcel") {
      // An entry parcel shares ContourID and ContourArea with the contours, but is identified by
      // its cadastral number instead of a record number.
      ContourID = Attribute(oAttributes, "CadastralNumber");
    } else if (!TakeAddressPart(c, oAttributes, r.Location) && !p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes);
    }
    return;
  }
  if (st == TStepType::stCharacters) return xmlParcelDetail(strChars);
  // A child's end element writes nothing here; the rows wait for the parcel's own end, when all
  // its texts have been read.
  if (st != TStepType::stEndElement || p.Root != kParcelPath) return;
  // The block comes from the parcel's own element; without it the number stays whole.
  SplitParcelNumber();
  WriteParcelRows();
}

void TKVZU07_ContentHandler::xmlParcelDetail(const std::string& strChars) {
  const std::string& c = ParsePath.Child;
  TParcel& r = Parcel;
  if (c == "/CadastralBlock") {
    r.Block = strChars;
  } else if (c == "/Name") {
    r.ParcelType = TdmFib::ConvertParcelKind(strChars, kParcelKinds);
  } else if (c == "/Area/Area") {
    r.Area = StrictInteger(strChars);
  } else if (c == "/Area/Inaccuracy") {
    r.Inaccuracy = LenientNumber(strChars);
  } else if (c == "/Contours/Contour/Area/Area" || c == "/CompositionEZ/EntryParcel/Area/Area") {
    ContourArea = LenientNumber(strChars);
  } else if (c == "/Category") {
    r.Category = dm.GetContent("D_CATEGORIES_01", "ID", strChars, "CONTENT");
    // A code for which the lookup finds no content is kept as it came, so the category is not
    // lost.
    if (r.Category.empty()) r.Category = strChars;
  } else {
    TakeLocation(c, strChars, r.Location);
  }
}

void TKVZU07_ContentHandler::xmlSubParcel(TStepType st, TAttributes oAttributes, const std::string& strChars) {
  const TParsePath& p = ParsePath;
  TSubParcel& r = SubParcel;
  if (st == TStepType::stStartElement) {
    if (p.Root == kSubParcelPath) {
      StartSubParcel(Attribute(oAttributes, "NumberRecord"),
                     TdmFib::ConvertParcelState(Attribute(oAttributes, "State"), kParcelStates));
    } else if (!p.EntitySpatial.empty()) {
      xmlEntitySpatial(oAttributes);
    }
    return;
  }
  if (st == TStepType::stCharacters) {
    if (p.Child == "/Area/Area") {
      r.Area = StrictNumber(strChars);
    } else if (p.Child == "/Encumbrance/Name") {
      // Assigned without a test, so a name read after the type replaces the looked-up text, while
      // a name read before it keeps the branch below from running.
      r.Encumbrance = strChars;
    } else if (p.Child == "/Encumbrance/Type" && r.Encumbrance.empty()) {
      // A name of the encumbrance wins over the name of its type.
      r.Encumbrance = dm.GetContent("D_ENCUMBRANCES_04", "ID", strChars, "CONTENT");
    }
    return;
  }
  if (st == TStepType::stEndElement && p.Root == kSubParcelPath) WriteSubParcelRows();
}

void PrepareKVZU07(const std::string& FileName, TdmFib& store, TPrepareData& Data) {
  TKVZU07_ContentHandler handler(true, store);
  RunPreparePass(FileName, handler, Data);
}

std::uint8_t LoadKVZU07(const TPrepareData& Data, TdmFib& store, const TInitProgress& InitProgress,
                        const TUpdateProgress& UpdateProgress) {
  TKVZU07_ContentHandler handler(false, store);
  return RunLoadPass(Data, store, handler, InitProgress, UpdateProgress);
}

}  // namespace regfeed
