// libzemdesk.so loaded at run time, as the GIS loads it for its scripts.
#pragma once

#include <stdexcept>
#include <string>

namespace gisdesk {

class TLibrary {
 public:
  explicit TLibrary(const std::string& path);
  ~TLibrary();
  TLibrary(const TLibrary&) = delete;
  TLibrary& operator=(const TLibrary&) = delete;

  bool Has(const char* name) const;

  // The export by name; throws when the library has none of that name.
  template <typename Fn>
  Fn Export(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;
  void* handle_;
};

}  // namespace gisdesk
