// Whether Qt can reach a window platform. Without one, making a graphical application ends the
// process inside Qt, so every program and the library ask first. Needs no Qt itself.
#pragma once

namespace zemdesk::ui {

// True when a display, a Wayland display or an explicit QT_QPA_PLATFORM is set.
bool HasWindowPlatform();

}  // namespace zemdesk::ui
