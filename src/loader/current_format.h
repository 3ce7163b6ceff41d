// What the two readers of the register's current formats share: geometry given as element texts
// ("entity_spatial") and the parcel details both formats name alike.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "loader/parcel_writing.h"

namespace regfeed {

class TCurrentContentHandler : public TParcelContentHandler {
 public:
  // `document`: the document element's name; `ordinalNumbers`: an ordinate's number may also
  // come from "ord_nmb".
  TCurrentContentHandler(bool isPrepare, TdmFib& store, const std::string& document, std::set<std::string> anchors,
                         bool ordinalNumbers);

 protected:
  // Geometry in the text form: start events create contours, spatial elements and ordinates,
  // characters events fill the last ordinate. A building gets one contour per spatial element.
  // Does nothing outside a geometry element.
  void TextFormGeometry(TStepType st, const std::string& strChars, bool IsOks);
  // The prepare pass's texts: the file's cadastral number when `Child` is `numberPath`, else the
  // requisites of the statement that certify it.
  void PrepareText(const std::string& numberPath, const std::string& strChars);
  // A parcel detail at `child` both formats share; false when `child` names none.
  bool TakeParcelDetail(const std::string& child, const std::string& text);

 private:
  std::string requisites_;
  bool ordinalNumbers_;
};

// The address details of the current formats: the settlement's code and the readable text.
bool TakeCurrentAddress(const std::string& child, const std::string& text, TLocation& l);

// An area given with decimals, kept in whole square metres (halves to the even neighbour).
std::int64_t RoundedArea(const std::string& text);

}  // namespace regfeed
