#include "platform/ui/window_platform.h"

#include <cstdlib>

namespace zemdesk::ui {
namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

bool HasWindowPlatform() {
  return EnvSet("QT_QPA_PLATFORM") || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

}  // namespace zemdesk::ui
