// The drawings of the boundary plan as the user knows them: the captions of their rows in the
// plan's export window, the words the export's refusals use and the drawings an export tells.
#pragma once

namespace zemdesk::reports {

inline constexpr char kSchemeGeodesicCaption[] = "Схема геодезических построений";
inline constexpr char kSchemeDispositionCaption[] = "Схема расположения земельных участков";
inline constexpr char kDiagramParcelsCaption[] = "Чертеж земельных участков и их частей";

}  // namespace zemdesk::reports
