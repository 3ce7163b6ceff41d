// The reading frame every register-file reader plugs into: the records the two passes exchange
// with the main window, and the content-handler base that tracks element paths, dispatches
// events to object handlers and assembles geometry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "_common/register_ordinate.h"
#include "loader/store.h"
#include "platform/xml/xml_sax_reader.h"

namespace regfeed {

enum class TStepType { stStartDocument, stEndDocument, stStartElement, stEndElement, stCharacters };

using TInitProgress = std::function<void(const std::string& Txt, std::int32_t pc)>;
using TUpdateProgress = std::function<void(const std::string& Txt, bool IsEnd, std::int32_t pc)>;

struct TParsePath {
  std::string Root, Parent, Child, EntitySpatial;
  std::int32_t Progress = 0;
};

struct TCertDoc {
  std::int32_t ID = 0;
  double Date = 0;
  std::string Number, Organization, FullName;
};

struct TPrepareData {
  std::string XmlFile, Subject, Cadastral;
  TCertDoc CertDoc;
  double LastUpdate = 0;
  std::int32_t Count = 0;
};

struct TCadastralBlock {
  std::string Block;
  std::int64_t Area = 0;
};

struct TParcel {
  std::string Block, ParcelNumber, ParcelType, ParcelState, ParentCadastralNumber;
  std::int32_t CoordSystem = 0;
  std::int64_t Area = 0;
  std::string Formula;
  double Inaccuracy = 0;
  std::string LandUse, Category, Method;
  TLocation Location;
  double CadastralCost = 0;
  double DateCreated = 0;
  bool NoSpatial = false;
};

struct TSubParcel {
  std::string Block, SubParcelNumber, SubParcelState;
  std::int32_t CoordSystem = 0;
  double Area = 0;
  std::string Encumbrance;
  bool NoSpatial = false;
};

struct TBound {
  std::string Block, BoundNumber, BoundType, Description;
  bool NoSpatial = false;
};

struct TZone {
  std::string Block, ZoneNumber, Description;
  bool NoSpatial = false;
};

struct TOks {
  std::string Block, OksNumber, OksType, Assignation;
  double Area = 0;
  TLocation Location;
  double CadastralCost = 0;
  bool NoSpatial = false;
};

struct TOMSPoint {
  std::string Block, OMSNumber, Name, OMSClass;
  double Xgeo = 0, Ygeo = 0;
};

// The first `size` bytes of a file, fewer when it is shorter. Throws when it cannot be read.
std::string ReadHead(const std::string& FileName, size_t size);
void ClearPrepareData(TPrepareData& Data);

// Element attributes of a start event; null for characters and end events.
using TAttributes = const zemdesk::xml::TXmlSaxElement*;

class TSAXContentHandler : public zemdesk::xml::TXmlSaxHandler {
 public:
  TSAXContentHandler(bool isPrepare, TdmFib& store, std::set<std::string> anchors, std::string entitySpatialName,
                     std::int32_t progressStep);

  void startDocument();
  void endDocument();
  void StartElement(const std::string& path, const zemdesk::xml::TXmlSaxElement& element) override;
  void EndElement(const std::string& path, const zemdesk::xml::TXmlSaxElement& element,
                  const std::string& text) override;

  static bool HasAttribute(TAttributes oAttributes, const std::string& AttrName);

  TdmFib& dm;
  TParsePath ParsePath;
  bool IsPrepare;
  TPrepareData PrepareData;
  TCadastralBlock CadastralBlock;
  TParcel Parcel;
  TSubParcel SubParcel;
  TBound Bound;
  TZone Zone;
  TOks Oks;
  TOMSPoint OMSPoint;
  std::vector<TContour> Contours;
  std::string ContourID;
  double ContourArea = 0;
  std::string PointID;
  TInitProgress InitProgress;
  TUpdateProgress UpdateProgress;

 protected:
  virtual void GetPrepareData(TStepType st, TAttributes oAttributes, const std::string& strChars) = 0;
  virtual void GetData(TStepType st, TAttributes oAttributes, const std::string& strChars) = 0;

  // A required attribute; its absence ends the pass.
  static std::string Attribute(TAttributes oAttributes, const std::string& name);
  // Geometry given in attributes of SpatialElement/SpelementUnit/Ordinate, on start events.
  void AttributeFormGeometry(TAttributes oAttributes, bool IsOks);
  const std::string& Doc() const { return PrepareData.CertDoc.FullName; }
  // A coordinate of the object being read on the axis given (OrdinateNumber); throws as well when
  // it lies too far from the file's other coordinates for one layer to hold them.
  double Ordinate(zemdesk::TOrdinateReach::TAxis axis, const std::string& s);
  // Writes the finished object: once per collected contour, or once without geometry (a
  // contour named `emptyName`) when it brought none and `NoSpatial` is still set.
  void WriteObject(bool& NoSpatial, const std::string& emptyName, const std::function<void(TContour&)>& write);

 public:
  // The register object being read (the innermost element outside the reader's anchors): its
  // element, number and line, as an error names it, e.g. `Parcel "36:04:0103072:15" (строка 57)`.
  std::string CurrentObject() const;
  // The document element of the file read, once the reading has started.
  const std::string& DocumentElement() const { return documentElement_; }
  // The coordinates the file must fit beside (set after startDocument), widened by the file's
  // own as they are read.
  zemdesk::TOrdinateReach& Reach() { return reach_; }

 private:
  void Dispatch(TStepType st, TAttributes oAttributes, const std::string& strChars);
  // An error while reading an object, passed on naming the object.
  std::runtime_error ObjectError(const std::exception& e) const;

  struct TObjectMark {
    std::string element;
    std::string number;
    int line = 0;
  };
  std::vector<TObjectMark> objects_;
  std::string documentElement_;
  zemdesk::TOrdinateReach reach_;
  std::set<std::string, std::less<>> anchors_;
  std::string entitySpatialName_;
  // The geometry's paths within EntitySpatial, from the element down to the ordinate.
  std::string spatialPath_, elementPath_, unitPath_, ordinatePath_;
  // The current element's name as the readers' handlers take it.
  std::string name_;
  std::int32_t progressStep_;
};

// Conversions with the store's formats. Lenient ones give 0 for a bad text; strict ones throw.
// Both throw for a number that is not finite or overflows the double.
double LenientNumber(const std::string& s);
double StrictNumber(const std::string& s);
std::int64_t StrictInteger(const std::string& s);
// A coordinate of the register's geometry: what no layer can hold (no number, not finite, or
// beyond the Earth's reach) throws, naming the text, and so refuses the whole file.
double OrdinateNumber(const std::string& s);
// `value`, read from the text `s`, rounded (halves to even) into the 64-bit integer; throws when
// it does not fit.
std::int64_t RoundedInteger(double value, const std::string& s);
double LenientDate(const std::string& s);

// Splitting of a full cadastral number against the current block number's length.
struct TSplitNumber {
  std::string block;
  std::string own;
};
TSplitNumber SplitCadastralNumber(const std::string& number, const std::string& currentBlock);
// The block an object's own full number names and its own part: a plan lists objects of other
// blocks too, and the file's block with their own part would name a different object. A number
// of fewer than four parts keeps `currentBlock` and is cut as SplitCadastralNumber cuts it.
TSplitNumber SplitObjectNumber(const std::string& number, const std::string& currentBlock);

// The two passes over a file with a reader's handler.
void RunPreparePass(const std::string& FileName, TSAXContentHandler& handler, TPrepareData& Data);
// The load pass runs in one transaction of the store: 2 when the file was read whole and gave at
// least one object; otherwise nothing of it is kept, the reason (naming the object that failed)
// is shown and logged, and the result is 0.
std::uint8_t RunLoadPass(const TPrepareData& Data, TdmFib& store, TSAXContentHandler& handler,
                         const TInitProgress& initProgress, const TUpdateProgress& updateProgress);

}  // namespace regfeed
