#include "station/display_check.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace cirrolink {
namespace {

// Qt's options, as QGuiApplication and QApplication read them, and whether
// each takes the next argument as its value.
struct ToolkitOption {
  const char* name;
  bool takesValue;
};

constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},   {"widgetcount", false},       {"nograb", false},       {"dograb", false},
};

// "-platform" and "--platform" alike; "-style=fusion" too.
const ToolkitOption* toolkitOption(const QString& argument, bool* valueAttached) {
  if (!argument.startsWith(QLatin1Char('-'))) return nullptr;
  QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  *valueAttached = name.contains(QLatin1Char('='));
  name = name.section(QLatin1Char('='), 0, 0);
  for (const ToolkitOption& option : kToolkitOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  if (name.startsWith(QLatin1String("qmljsdebugger"))) {
    static constexpr ToolkitOption kDebugger{"qmljsdebugger", false};
    return &kDebugger;
  }
  return nullptr;
}

// The value of a toolkit option on the command line, or an empty text.
QString toolkitValue(const QStringList& arguments, const char* name) {
  for (int i = 1; i < arguments.size(); ++i) {
    bool attached = false;
    const ToolkitOption* option = toolkitOption(arguments[i], &attached);
    if (!option || qstrcmp(option->name, name) != 0) continue;
    if (attached) return arguments[i].section(QLatin1Char('='), 1);
    return i + 1 < arguments.size() ? arguments[i + 1] : QString();
  }
  return {};
}

}  // namespace

QStringList withoutToolkitOptions(const QStringList& arguments) {
  QStringList kept;
  for (int i = 0; i < arguments.size(); ++i) {
    bool attached = false;
    const ToolkitOption* option = i == 0 ? nullptr : toolkitOption(arguments[i], &attached);
    if (!option) {
      kept << arguments[i];
      continue;
    }
    if (option->takesValue && !attached) ++i;
  }
  return kept;
}

bool unixSocketListens(const QString& path) {
  if (QFileInfo(path).exists()) return true;
  // An X server on Linux also listens on the same name in the abstract
  // namespace, which a private /tmp does not show.
  QFile sockets(QStringLiteral("/proc/net/unix"));
  if (!sockets.open(QIODevice::ReadOnly)) return false;
  const QByteArray abstractName = " @" + path.toLocal8Bit();
  for (const QByteArray& line : sockets.readAll().split('\n')) {
    if (line.endsWith(abstractName)) return true;
  }
  return false;
}

namespace {

// Whether a display server of one kind is there, and if not, what is missing.
struct DisplayServer {
  bool there = false;
  QString missing;
};

// DISPLAY is "[host]:number[.screen]"; only a local one ("", "unix") is
// looked for, by its socket. Any other is taken as there.
DisplayServer x11Server(const QString& display, const SocketListens& listens) {
  if (display.isEmpty()) return {false, QStringLiteral("DISPLAY is not set")};
  const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
  const QString host = display.left(std::max<qsizetype>(colon, 0));
  bool isNumber = false;
  const int number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0).toInt(&isNumber);
  if (colon < 0 || !isNumber || (!host.isEmpty() && host != QLatin1String("unix"))) return {true, {}};
  const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
  if (listens(socket)) return {true, {}};
  return {false, QStringLiteral("no X server listens on %1 for DISPLAY=%2").arg(socket, display)};
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or one by its path.
DisplayServer waylandServer(const QProcessEnvironment& environment, const SocketListens& listens) {
  const QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
  if (display.isEmpty()) return {false, QStringLiteral("WAYLAND_DISPLAY is not set")};
  const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  const bool absolute = display.startsWith(QLatin1Char('/'));
  if (!absolute && runtime.isEmpty()) {
    return {false, QStringLiteral("XDG_RUNTIME_DIR is not set, so WAYLAND_DISPLAY=%1 names no socket").arg(display)};
  }
  const QString socket = absolute ? display : runtime + QLatin1Char('/') + display;
  if (listens(socket)) return {true, {}};
  return {false, QStringLiteral("no Wayland server listens on %1 for WAYLAND_DISPLAY=%2").arg(socket, display)};
}

}  // namespace

std::optional<QString> missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                                      const SocketListens& listens) {
  QString platforms = toolkitValue(arguments, "platform");
  if (platforms.isEmpty()) platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  QString display = toolkitValue(arguments, "display");
  if (display.isEmpty()) display = environment.value(QStringLiteral("DISPLAY"));
  const DisplayServer x11 = x11Server(display, listens);
  const DisplayServer wayland = waylandServer(environment, listens);
  // A list of platforms ("wayland;xcb") is tried in turn; one that needs
  // no display (offscreen, minimal, vnc, a frame buffer) always opens.
  // With none named, Qt takes whichever of the two is there.
  QStringList missing;
  bool opens = false;
  const auto tried = [&](const DisplayServer& server) {
    opens = opens || server.there;
    if (!server.there && !missing.contains(server.missing)) missing << server.missing;
  };
  if (platforms.isEmpty()) {
    tried(x11);
    // An unset WAYLAND_DISPLAY is no news when DISPLAY says what is wrong.
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() || wayland.there) tried(wayland);
  }
  for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("xcb")) tried(x11);
    else if (name.startsWith(QLatin1String("wayland"))) tried(wayland);
    else opens = true;
  }
  if (opens) return std::nullopt;
  return QStringLiteral(
             "cirrolink: the window needs a display and none was found: %1; "
             "without one, run --once for one weather cycle or --service for the schedule\n")
      .arg(missing.join(QStringLiteral(", and ")));
}

}  // namespace cirrolink
