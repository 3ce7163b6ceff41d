// The captions of the boundary plan's export window and of its rows of attached scans: the
// exchange file's refusals name a scan by them.
#pragma once

#include "reports/drawing_captions.h"

namespace zemdesk::boundary_plan {

inline constexpr char kMPXmlCaption[] = "Экспорт межевого плана в XML";
using reports::kDiagramParcelsCaption;
using reports::kSchemeDispositionCaption;
using reports::kSchemeGeodesicCaption;
inline constexpr char kAgreementCaption[] = "Акт согласования местоположения границы ЗУ";

}  // namespace zemdesk::boundary_plan
