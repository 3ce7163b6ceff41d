// Lets a host without a person in front of it answer the library's modal dialogs.
#include <QDialog>
#include <cstdio>

#include "platform/ui/modal.h"
#include "zemdesk/zemdesk.h"

ZD_EXPORT void ZdSetDialogHook(ZdDialogHook hook, void* context) {
  using namespace zemdesk::ui;
  if (!hook) {
    SetDialogHook({});
    return;
  }
  SetDialogHook([hook, context](QDialog& dialog) {
    const std::string name = dialog.objectName().toStdString();
    PressButton(dialog, hook(context, &dialog, name.c_str()) == 1);
  });
}

ZD_EXPORT int32_t ZdDialogSetValue(void* dialog, const char* controlName, const char* value) {
  if (!dialog || !controlName) return 0;
  try {
    zemdesk::ui::SetControlValue(*static_cast<QDialog*>(dialog), controlName, value ? value : "");
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ZdDialogSetValue: %s\n", e.what());
    return 0;
  }
}
