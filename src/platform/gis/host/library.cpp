/*
 * Holds a shared library open for the object's life; pointers taken from it must not be called
 * afterwards.
 */
#include "host/library.h"

#include <dlfcn.h>

namespace gisdesk {

TLibrary::TLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  // A throwing constructor skips the destructor, so dlclose never gets this null handle.
  if (!handle_) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
}

TLibrary::~TLibrary() { dlclose(handle_); }

bool TLibrary::Has(const char* name) const { return dlsym(handle_, name) != nullptr; }

void* TLibrary::Symbol(const char* name) const {
  void* p = dlsym(handle_, name);
  if (!p) throw std::runtime_error(std::string("the library has no export ") + name);
  return p;
}

}  // namespace gisdesk
