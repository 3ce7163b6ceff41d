// The check of the parcels a document draws or an export writes, made once before its sections
// or its file, so that no section meets a parcel it cannot draw, measure or tell apart from
// another, and tells the GIS's own refusal (which names no parcel) or leaves a contour out.
#pragma once

#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

// What the parcels are checked for: a document or an exchange file, which the refusal names.
enum class TParcelUse { Document, Export };

// Refuses, naming each and saying what to change, the parcels of the types and statuses (lists as
// the queries take them) of "Участки" that cannot be drawn, measured or known by their contours:
// a row without an object or whose object is no closed region (a line, say); two objects with the
// same contour number, of which a section would keep one; a contour whose boundary crosses or
// touches itself, whose rings cross, or with a ring lying outside it rather than a hole inside it;
// and a region without area (its points on one line or on one point) or with less than the least
// area a document prints. One refusal tells every such parcel.
void RequireMeasurableParcels(TMapInfo& mi, std::string_view types, std::string_view statuses,
                              TParcelUse use = TParcelUse::Document);

}  // namespace zemdesk::reports
