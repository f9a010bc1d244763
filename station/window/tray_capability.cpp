#include "station/window/tray_capability.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>

namespace cirrolink {

bool trayReportsDoubleClicks() {
  const QString platform = QGuiApplication::platformName();
  // Wayland has no other tray than the D-Bus one.
  if (platform == QLatin1String("wayland")) return false;
  if (platform != QLatin1String("xcb")) return true;
  // On X11 Qt takes the D-Bus protocol whenever a watcher for it is on the
  // session bus, and the older embedded icon otherwise.
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
  return !(names && names->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value());
}

}  // namespace cirrolink
