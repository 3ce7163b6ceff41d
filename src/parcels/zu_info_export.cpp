// The export that opens the parcel information window for a GIS script.
#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/log.h"
#include "_common/window_errors.h"
#include "parcels/zu_info.h"
#include "platform/text/codepage.h"
#include "zemdesk/zemdesk.h"

ZD_EXPORT int32_t ExtInfoDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder, const char* kv,
                                const char* no, const char* tp, const char* st, int32_t isGKN, int32_t winScale) {
  using namespace zemdesk;
  return GuardExport(0, [&] {
    using text::FromAnsiArg;
    TDialogCall call{automation, owner, FromAnsiArg(folder)};
    TFrameVariation variation;
    variation.readSettings = false;
    // A scale of nothing would leave a window nobody can use: taken as 100, as for the setting.
    variation.givenScale = winScale > 0 ? winScale : 100;
    variation.beforeConProvider = [&] { AppendLogLine(call.folder, 1, "GetConProvider"); };
    RunDialogFrame<parcels::TfmZUInfo>(call, variation, [&](parcels::TfmZUInfo& form) {
      form.Kv = FromAnsiArg(kv);
      form.No = FromAnsiArg(no);
      form.Tp = FromAnsiArg(tp);
      form.St = FromAnsiArg(st);
      form.IsGKN = isGKN != 0;
      RunHandled([&form] { form.PrepareBeforeShow(); });
    });
    // No OK button: the changes are written as they are made.
    return 0;
  });
}
