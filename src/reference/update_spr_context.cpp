/*
 * Writes the update's log lines and shows step errors, logging an error only after its message box
 * has returned.
 */
#include "reference/update_spr_context.h"

#include "_common/log.h"
#include "platform/ui/message_box.h"

namespace zemdesk::reference {

void TUpdateSprContext::Log(std::string_view line) const { AppendLogLine(appPath, kind, line); }

void TUpdateSprContext::ShowStepError(std::string_view text) const {
  ui::MessageBox({owner, std::string(text), "Ошибка", ui::TMsgButtons::mbOK});
  Log(text);
}

}  // namespace zemdesk::reference
