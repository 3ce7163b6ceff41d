// The exports of the two Word coordinate catalogues. Both are saved under the boundary plan's
// document name, so a catalogue replaces a boundary plan made earlier in the project folder.
#include <memory>
#include <string>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"
#include "zemdesk/zemdesk.h"

namespace {

// How both catalogues begin: a catalogue that was not made sets aside only an earlier catalogue
// under the shared name, never the boundary plan.
constexpr std::string_view kCatalogHeading = "КАТАЛОГ КООРДИНАТ";

// Both catalogues' run: saved under the shared name, of the parcels being formed or specified.
zemdesk::reports::TDocumentJob CatalogueJob(const std::string& project, std::string_view caption, int32_t totalMax) {
  using namespace zemdesk::reports;
  return {.projectFolder = project,
          .fileName = kBoundaryPlanFile,
          .caption = caption,
          .totalMax = totalMax,
          .timeLine = TTimeLine::Never,
          .heading = kCatalogHeading,
          .parcels = {kParcelTypes, kNewParcelStatuses}};
}

}  // namespace

ZD_EXPORT uint8_t CatalogDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  using namespace zemdesk;
  return GuardExport<uint8_t>(0, [&]() -> uint8_t {
    reports::TDocumentExport call(automation, owner, folder);
    const std::string& appPath = call.appPath;
    TMapInfo& mi = call.mi;
    TCfgBase cfg{};
    FillCfgBase(appPath, cfg);
    const std::string project = reports::ProjectFolder(mi);
    const reports::TConnectionPtr conSpr = reports::OpenDatabase(appPath, "Справочники.mdb");
    const reports::TConnectionPtr con = reports::OpenDatabase(project, "Проект.mdb");
    reports::RunDocument(mi, std::make_unique<reports::TReport>(&mi, con, conSpr, cfg, appPath, reports::kBlankCommon),
                         CatalogueJob(project, "Формирование каталога координат поворотных точек ЗУ", 2),
                         [](reports::TReport& report) {
                           report.Catalog();
                           ++report.PBPosTotal;
                           return true;
                         });
    return 0;
  });
}

ZD_EXPORT uint8_t CatalogAllDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  using namespace zemdesk;
  return GuardExport<uint8_t>(0, [&]() -> uint8_t {
    reports::TDocumentExport call(automation, owner, folder);
    const std::string& appPath = call.appPath;
    TMapInfo& mi = call.mi;
    const std::string project = reports::ProjectFolder(mi);
    reports::RunDocument(mi,
                         std::make_unique<reports::TReport>(&mi, nullptr, nullptr, TCfgBase{}, appPath,
                                                            reports::kBlankCommon),
                         CatalogueJob(project, "Формирование общего каталога ЗУ", 1), [](reports::TReport& report) {
                           report.CatalogAll();
                           ++report.PBPosTotal;
                           return true;
                         });
    return 0;
  });
}
