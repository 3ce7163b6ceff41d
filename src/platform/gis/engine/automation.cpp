/*
 * Puts an engine behind a table of C function pointers. Each call that needs the engine casts the
 * handle back to its TAutomation, and Do and Eval turn a std::exception into a return of 1 with
 * its message. Texts handed out are malloc copies, which the host gives back through FreeText.
 */
#include "engine/automation.h"

#include <cstdlib>
#include <cstring>

namespace gis {
namespace {

char* CopyText(const std::string& s) {
  char* p = static_cast<char*>(std::malloc(s.size() + 1));
  if (p) std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

TEngine& EngineOf(ZdGisAutomation* self) { return static_cast<TAutomation*>(self)->Engine(); }

// The message is optional: the result is 1 even when `error` is null or the copy finds no memory.
int Fail(char** error, const std::string& message) {
  if (error) *error = CopyText(message);
  return 1;
}

int Do(ZdGisAutomation* self, const char* statement, char** error) {
  if (error) *error = nullptr;
  try {
    EngineOf(self).Do(statement ? statement : "");
    return 0;
  } catch (const std::exception& e) {
    return Fail(error, e.what());
  }
}

int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
  if (error) *error = nullptr;
  if (value) *value = nullptr;
  try {
    const std::string v = EngineOf(self).Eval(expression ? expression : "");
    if (value) *value = CopyText(v);
    return 0;
  } catch (const std::exception& e) {
    return Fail(error, e.what());
  }
}

int SetCallBack(ZdGisAutomation* self, void* callback, char** error) {
  if (error) *error = nullptr;
  auto* caller = static_cast<ZdGisCallback*>(callback);
  if (!caller) {
    EngineOf(self).SetPrinter({});
    return 0;
  }
  // The printer keeps the bare pointer, so the host's callback object must live until another one,
  // or null, replaces it.
  EngineOf(self).SetPrinter([caller](const std::string& text) { caller->vtbl->Print(caller, text.c_str()); });
  return 0;
}

void FreeText(ZdGisAutomation*, char* text) { std::free(text); }

const ZdGisAutomationVtbl kVtbl = {ZD_GIS_AUTOMATION_VERSION, Do, Eval, SetCallBack, FreeText};

}  // namespace

TAutomation::TAutomation(TEngine& engine) : ZdGisAutomation{&kVtbl}, engine_(engine) {}

ZdGisAutomation* StartEmbeddedGis() {
  static TEngine engine;
  // Made after the engine it refers to, so destroyed before it.
  static TAutomation automation(engine);
  return &automation;
}

}  // namespace gis
