#include "station/display_check.h"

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

std::optional<QString> missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  QString platforms = toolkitValue(arguments, "platform");
  if (platforms.isEmpty()) platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  const bool x11 = !toolkitValue(arguments, "display").isEmpty() ||
                   !environment.value(QStringLiteral("DISPLAY")).isEmpty();
  const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  // A list of platforms ("wayland;xcb") is tried in turn; one that needs
  // no display (offscreen, minimal, vnc, a frame buffer) always opens.
  bool opens = platforms.isEmpty() && (x11 || wayland);
  for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("xcb")) opens = opens || x11;
    else if (name.startsWith(QLatin1String("wayland"))) opens = opens || wayland;
    else opens = true;
  }
  if (opens) return std::nullopt;
  return QStringLiteral(
      "cirrolink: the window needs a display and none was found (DISPLAY is not set); "
      "without one, run --once for one weather cycle or --service for the schedule\n");
}

}  // namespace cirrolink
