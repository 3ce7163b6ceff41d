// Lets a host without a window framework of its own see and answer the library's boxes.
#include "platform/ui/message_box.h"
#include "zemdesk/zemdesk.h"

ZD_EXPORT void ZdSetMessageBoxHook(ZdMessageBoxHook hook, void* context) {
  using namespace zemdesk::ui;
  if (!hook) {
    SetMessageBoxHook({});
    return;
  }
  SetMessageBoxHook([hook, context](const TMessageBoxCall& call) {
    return static_cast<TModalResult>(hook(context, call.owner, call.text.c_str(), call.caption.c_str(),
                                          static_cast<int32_t>(call.buttons)));
  });
}
