// What the readers of parcels share beyond the frame: the start of a parcel record and the
// writing of parcels and their parts, one store row per collected contour.
#pragma once

#include <string>

#include "loader/xml_frame.h"

namespace regfeed {

class TParcelContentHandler : public TSAXContentHandler {
 public:
  using TSAXContentHandler::TSAXContentHandler;

 protected:
  // Empties the parcel record for a new parcel of `block`: state "учтен", contour "1", no
  // geometry yet. Details a file may lack are emptied too, so that none is carried over from the
  // previous parcel of the file.
  void StartParcel(const std::string& block);
  // Keeps the block part of the full number in `Block` and the own part in `ParcelNumber`.
  void SplitParcelNumber();
  // One parcel row and its vertices per contour (the parcel's area and inaccuracy on the first
  // contour only), or one row without geometry named `ContourID`.
  void WriteParcelRows();
  // The plans' end of a parcel: an entry of a unified land holding is stored under the holding,
  // its rows named by the entry's full number; the block is the one the number names and the
  // number is cut to its own part.
  void WritePlanParcel();
  // Empties the part record for a new part of the current parcel.
  void StartSubParcel(const std::string& number, const std::string& state);
  // The part's rows, numbered after the enclosing parcel, whose number must still be whole.
  void WriteSubParcelRows();
};

// The block and own part of a parcel's full number as its parts take them: split at the first
// ":" from the 8th character on, which passes over the region's and district's separators.
TSplitNumber SplitForSubParcel(const std::string& parcelNumber);

// Location details of the older formats (texts of "Location" and of the address); false when
// `child` names none.
bool TakeLocation(const std::string& child, const std::string& text, TLocation& l);
// An address part that the older formats give in the attributes of an empty element (district,
// city, locality, street, levels, apartment); false when `child` names none.
bool TakeAddressPart(const std::string& child, TAttributes oAttributes, TLocation& l);
// The permitted use from the attributes of a "Utilization" element; unchanged when it has none.
void TakeLandUse(TAttributes oAttributes, std::string& landUse);

}  // namespace regfeed
