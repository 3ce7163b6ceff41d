// The captions of the boundary plan's export window and of its rows of attached scans: the
// exchange file's refusals name a scan by them.
#pragma once

namespace zemdesk::boundary_plan {

inline constexpr char kMPXmlCaption[] = "Экспорт межевого плана в XML";
inline constexpr char kSchemeGeodesicCaption[] = "Схема геодезических построений";
inline constexpr char kSchemeDispositionCaption[] = "Схема расположения земельных участков";
inline constexpr char kDiagramParcelsCaption[] = "Чертеж земельных участков и их частей";
inline constexpr char kAgreementCaption[] = "Акт согласования местоположения границы ЗУ";

}  // namespace zemdesk::boundary_plan
