// Qt inside a shared library that a host loads: the application object is made on first need,
// and the owner window the exports hand in decides where the library's windows appear.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/ui/window_platform.h"

class QWidget;

namespace zemdesk::ui {

class TNoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the library's QApplication when the host has none, and has every window fit its labels
// when shown. Throws TNoDisplayError instead of letting Qt abort the host when there is no
// window platform.
void EnsureApplication();

// True when windows are drawn nowhere a person can see them (the offscreen platform of tests).
bool IsOffscreen();

// The owner window of the library's windows, set by every export that takes one and kept
// until the next export replaces it.
void SetOwnerWindow(uintptr_t handle);
uintptr_t OwnerWindow();

// The owner (or the given handle) as a window of this process, or null when the handle names
// none (a foreign host window, or 0).
QWidget* OwnerWidget();
QWidget* KnownWindow(uintptr_t handle);

// Places a top-level window of the library: a child window of the owner when the owner is a
// window of this process, otherwise centred on the screen (and application-modal when modal).
// A box or dialog with an owner of its own passes that handle.
void PlaceTopLevel(QWidget& window, bool modal);
void PlaceTopLevel(QWidget& window, bool modal, uintptr_t owner);

// Gives the owner window the focus back after a dialog of the library closes.
void ActivateOwner();

// Lets the pending window messages of the thread run (repaints, clicks, deferred deletes).
void ProcessMessages();

}  // namespace zemdesk::ui
