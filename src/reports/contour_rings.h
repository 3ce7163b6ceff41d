// The rings of a contour as the documents and exchange files walk them: which rows make a ring,
// and how a walk over a ring's rows comes back to its start.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

// The rows a contour's rings are made of.
enum class TRingRows {
  // The boundary links ("Участки_связи", the rings by `Номер_полигона` in number order), each
  // joined with its first point, in link order.
  Links,
  // The points ("Участки_точки", the rings by `Nпол` in the order of their first points) that are
  // new, refined, kept or removed, in identifier order.
  Points,
  // Every point of each ring the links number ("Участки_точки" whose `Nпол` is the link ring's
  // `Номер_полигона`), in identifier order.
  PointsOfLinkRings,
};

// One ring as the walk hands it over.
struct TRing {
  int32_t number = 0;   // its number in the layer
  int32_t ordinal = 0;  // its place among the contour's rings, from 1
  bool more = false;    // another ring of the contour follows
};

// The rings of a contour in order: `ring` runs with the query table "q_lnk" holding the ring's
// rows (before the first), which is closed after it.
void ForEachRing(TMapInfo& MI, std::string_view contourId, TRingRows rows,
                 const std::function<void(const TRing& ring)>& ring);

// Whether a walk over a ring's rows comes back to its start.
enum class TRingEnd { Open, Closed };

// The rows of a ring's query table (`table`) in order, `row` running on each; a closed walk over a
// ring that has rows runs it once more on the first row, told `closing`.
void WalkRing(TMapInfo& MI, std::string_view table, TRingEnd end, const std::function<void(bool closing)>& row);

}  // namespace zemdesk::reports
