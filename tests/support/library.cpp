#include "support/library.h"

#include <dlfcn.h>

#include <stdexcept>

#include "zemdesk/zemdesk.h"

namespace zdtest {

TZemdeskLibrary::TZemdeskLibrary() {
  const std::string path = std::string(ZEMDESK_PROGRAM_DIR) + "/libzemdesk.so";
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw std::runtime_error(std::string("dlopen: ") + dlerror());
  Export<void (*)(ZdMessageBoxHook, void*)>("ZdSetMessageBoxHook")(&TZemdeskLibrary::Record, this);
}

TZemdeskLibrary::~TZemdeskLibrary() {
  Export<void (*)(ZdMessageBoxHook, void*)>("ZdSetMessageBoxHook")(nullptr, nullptr);
  dlclose(handle_);
}

int32_t TZemdeskLibrary::Record(void* self, uintptr_t, const char* text, const char* caption, int32_t buttons) {
  auto* lib = static_cast<TZemdeskLibrary*>(self);
  lib->boxes_.push_back({caption, text, buttons});
  return lib->answer_;
}

void* TZemdeskLibrary::Symbol(const char* name) const {
  void* p = dlsym(handle_, name);
  if (!p) throw std::runtime_error(std::string("no export ") + name);
  return p;
}

}  // namespace zdtest
