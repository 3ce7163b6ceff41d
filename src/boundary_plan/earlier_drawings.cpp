/*
 * Describes the boundary plan to the report module's general search for earlier drawings and
 * returns that search's text unchanged.
 */
#include "boundary_plan/earlier_drawings.h"

#include "boundary_plan/mp_xml_captions.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"

namespace zemdesk::boundary_plan {

std::string EarlierPlanDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder) {
  // Built on the first call and reused by later ones. The members are filled by position, so the
  // Russian phrases must keep their order and their grammatical forms, as each is a fragment of a
  // longer sentence. Each pair ties a drawing's PDF to the caption it is named by.
  static const reports::TDrawingDocument plan{reports::kPlanDocument,
                                                       "межевого плана, которого",
                                                       "прежнего межевого плана, созданного",
                                                       "последнего межевого плана, созданного",
                                                       "последний межевой план не создан целиком, и его",
                                                       "межевой план",
                                                       {{reports::kPdfSchemeGeodesic, kSchemeGeodesicCaption},
                                                        {reports::kPdfSchemeDisposition, kSchemeDispositionCaption},
                                                        {reports::kPdfDiagramParcels, kDiagramParcelsCaption}},
                                                       true};
  return reports::EarlierDrawings(con, projectFolder, plan);
}

}  // namespace zemdesk::boundary_plan
