// What every record editor's runner does: scale the form, load it, show it modally and, on OK,
// hand back the record's ID; the owner gets the focus back however it ends.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "parcels/focus_back.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"

namespace zemdesk::parcels {

template <typename TForm, typename... TArgs>
bool RunEditor(QWidget* owner, int32_t winScale, std::string& id, TArgs&&... args) {
  TFocusBack focusBack(owner);
  TForm form(owner, std::forward<TArgs>(args)...);
  ui::ScaleForm(form, winScale);
  form.PrepareBeforeShow();
  if (ui::ExecModal(form) != QDialog::Accepted) return false;
  id = form.ID();
  return true;
}

// Shows a form that edits the caller's dataset in place: its preparation, the modal loop, and
// FormClose (which discards an unsaved edit) however the form ends.
template <typename TForm>
int RunDatasetEditor(TForm& form) {
  struct TClose {
    TForm& form;
    ~TClose() {
      try {
        form.FormClose();
      } catch (...) {
      }
    }
  } close{form};
  form.PrepareBeforeShow();
  return ui::ExecModal(form);
}

}  // namespace zemdesk::parcels
