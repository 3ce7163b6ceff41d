// The export that opens the boundary-plan information dialog for a GIS script.
#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/log.h"
#include "boundary_plan/mp_info.h"
#include "platform/text/codepage.h"
#include "reports/document_export.h"
#include "zemdesk/zemdesk.h"

// The folder argument is converted from ANSI text, and the start is logged before the dialog is
// created.
ZD_EXPORT void InfoDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  using namespace zemdesk;
  GuardExport([&] {
    const TDialogCall call{automation, owner, text::FromAnsiArg(folder)};
    AppendLogLine(call.folder, 1, "Начало InfoDialog");
    RunDialogFrame<boundary_plan::TfmMPInfo>(call, {}, [](boundary_plan::TfmMPInfo& form) {
      // Has to be set before the form is prepared: FormShow builds the project database's
      // connection string from PrjPath.
      form.PrjPath = reports::ProjectFolder(*form.MI);
      form.PrepareBeforeShow();
    });
  });
}
