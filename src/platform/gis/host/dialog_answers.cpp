/*
 * Parses the answers given on the command line and feeds them to the library's dialogs through a
 * hook. InstallDialogAnswers puts a queue behind the hook, and each dialog that opens makes Answer
 * take the next entry, set its controls and return the button.
 */
#include "host/dialog_answers.h"

#include <cstdio>
#include <stdexcept>

#include "zemdesk/zemdesk.h"

namespace gisdesk {
namespace {

struct TAnswerQueue {
  std::vector<TDialogAnswer>* answers;
  size_t next = 0;
  int32_t (*setValue)(void*, const char*, const char*);
};

int32_t Answer(void* context, void* dialog, const char* formName) {
  auto* queue = static_cast<TAnswerQueue*>(context);
  if (queue->next >= queue->answers->size()) {
    std::printf("[dialog %s] cancelled\n", formName);
    return 0;
  }
  // The position moves on before any control is set, because setting one may open another dialog
  // and re-enter this function.
  const TDialogAnswer& a = (*queue->answers)[queue->next++];
  for (const auto& [name, value] : a.controls) {
    if (!queue->setValue(dialog, name.c_str(), value.c_str())) {
      std::printf("[dialog %s] has no control %s\n", formName, name.c_str());
    }
  }
  std::printf("[dialog %s] %s\n", formName, a.ok ? "OK" : "cancelled");
  return a.ok ? 1 : 0;
}

}  // namespace

TDialogAnswer ParseDialogAnswer(const std::string& text) {
  const size_t colon = text.find(':');
  const std::string button = text.substr(0, colon);
  if (button != "ok" && button != "cancel") throw std::invalid_argument("--answer begins with ok or cancel: " + text);
  TDialogAnswer answer{button == "ok", {}};
  if (colon == std::string::npos) return answer;
  size_t pos = colon + 1;
  while (pos < text.size()) {
    // Items split at ';' and then at their first '=', so a value may hold '=' but not ';'.
    // "ok:A=1;B=x=y" gives A as "1" and B as "x=y"; a closing ';' is accepted, while an empty item
    // between two is refused.
    size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(pos, end - pos);
    const size_t eq = item.find('=');
    if (eq == std::string::npos) throw std::invalid_argument("--answer control without '=': " + item);
    answer.controls.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    pos = end + 1;
  }
  return answer;
}

void InstallDialogAnswers(const TLibrary& library, std::vector<TDialogAnswer>& answers) {
  // Static because the library keeps the pointer after this function returns; installing again
  // starts from the first answer.
  static TAnswerQueue queue{};
  queue = {&answers, 0, library.Export<int32_t (*)(void*, const char*, const char*)>("ZdDialogSetValue")};
  library.Export<void (*)(ZdDialogHook, void*)>("ZdSetDialogHook")(Answer, &queue);
}

}  // namespace gisdesk
