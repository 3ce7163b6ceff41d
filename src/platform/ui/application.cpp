#include "platform/ui/application.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/text/locale_guard.h"
#include "platform/ui/label_fit.h"

namespace zemdesk::ui {
namespace {

uintptr_t& Owner() {
  static uintptr_t handle = 0;
  return handle;
}

}  // namespace

void EnsureApplication() {
  if (!QApplication::instance()) {
    if (!HasWindowPlatform()) {
      throw TNoDisplayError(
          "Нет экрана для окон библиотеки: не заданы DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM.");
    }
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "zemdesk";
    static char* argv[] = {name, nullptr};
    const text::TLocaleGuard hostLocale;
    new QApplication(argc, argv);  // lives as long as the process, as the host's own would
  }
  // Also where the host made the application: the library's forms are shown on it.
  FitLabelsOnShow();
}

bool IsOffscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void SetOwnerWindow(uintptr_t handle) { Owner() = handle; }

uintptr_t OwnerWindow() { return Owner(); }

QWidget* OwnerWidget() { return KnownWindow(Owner()); }

QWidget* KnownWindow(uintptr_t handle) {
  if (handle == 0 || !QApplication::instance()) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->internalWinId() != 0 && static_cast<uintptr_t>(w->internalWinId()) == handle) return w;
  }
  return nullptr;
}

void PlaceTopLevel(QWidget& window, bool modal) { PlaceTopLevel(window, modal, Owner()); }

void PlaceTopLevel(QWidget& window, bool modal, uintptr_t ownerHandle) {
  if (QWidget* owner = KnownWindow(ownerHandle); owner && owner != &window) {
    window.setParent(owner, window.windowFlags() | Qt::Window);
    return;
  }
  if (modal) window.setWindowModality(Qt::ApplicationModal);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
  }
}

void ActivateOwner() {
  if (QWidget* owner = OwnerWidget()) {
    owner->raise();
    owner->activateWindow();
  }
}

void ProcessMessages() {
  if (!QApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace zemdesk::ui
