// Before the window's application object: Qt's own options set aside, and
// whether a display is there to open the window on.

#include "station/display_check.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

// Checks what is done with the command line and environment before Qt's application object exists.
// withoutToolkitOptions() takes Qt's own options out of the arguments, and missingDisplay()
// returns nothing when a window can open, or else a line naming what is missing. Both are driven
// by tables, and the second asks a lambda over a fixed list which sockets exist, so the displays
// of the machine running the tests play no part.
TEST(DisplayCheck, ToolkitOptionsAndTheirValuesAreSetAside) {
  // -platform and -display take the next argument with them, --style=fusion carries its value
  // itself and -reverse has none, so the --data-dir after it stays. A -platform at the end goes
  // alone, and the unknown --onc is kept.
  const std::pair<QStringList, QStringList> cases[] = {
      {{"cirrolink", "-platform", "offscreen", "--once"}, {"cirrolink", "--once"}},
      {{"cirrolink", "--style=fusion", "-reverse", "--data-dir", "d"}, {"cirrolink", "--data-dir", "d"}},
      {{"cirrolink", "--onc"}, {"cirrolink", "--onc"}},
      {{"cirrolink", "-display", ":1"}, {"cirrolink"}},
      {{"cirrolink", "-platform"}, {"cirrolink"}},
  };
  for (const auto& [given, kept] : cases) EXPECT_EQ(withoutToolkitOptions(given), kept) << given.join(' ').toStdString();
}

TEST(DisplayCheck, AWindowNeedsADisplayUnlessItsPlatformNeedsNone) {
  // The sockets display servers listen on here.
  const QStringList listening = {"/tmp/.X11-unix/X0", "/run/user/1000/wayland-0", "/tmp/wl-own"};
  const auto listens = [&](const QString& path) { return listening.contains(path); };
  const char* const kRuntime = "/run/user/1000";
  // The rows also fix which source wins. -platform goes before QT_QPA_PLATFORM and -display before
  // DISPLAY: -display :3 fails on socket X3 although DISPLAY=:0 would open. With no platform
  // named, either a working X11 or a working Wayland display is enough; with xcb or wayland named,
  // only its own counts, and a list such as wayland;xcb opens if one entry can.
  const struct Case {
    QStringList arguments;
    std::vector<std::pair<const char*, const char*>> environment;
    bool opens;
    QStringList says;  // what the line names as missing
  } cases[] = {
      {{"cirrolink"}, {}, false, {"DISPLAY is not set"}},
      {{"cirrolink"}, {{"DISPLAY", ""}}, false, {"DISPLAY is not set"}},
      {{"cirrolink"}, {{"DISPLAY", ":0"}}, true, {}},
      {{"cirrolink"}, {{"DISPLAY", ":0.0"}}, true, {}},
      // A local display whose server is not there.
      {{"cirrolink"}, {{"DISPLAY", ":5"}}, false, {"DISPLAY=:5", "/tmp/.X11-unix/X5"}},
      {{"cirrolink"}, {{"DISPLAY", "unix:7.0"}}, false, {"DISPLAY=unix:7.0", "/tmp/.X11-unix/X7"}},
      // Another host's display is taken as there.
      {{"cirrolink"}, {{"DISPLAY", "localhost:10.0"}}, true, {}},
      {{"cirrolink"}, {{"DISPLAY", "otherhost:5"}}, true, {}},
      {{"cirrolink"}, {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRuntime}}, true, {}},
      {{"cirrolink"}, {{"WAYLAND_DISPLAY", "/tmp/wl-own"}}, true, {}},
      {{"cirrolink"},
       {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRuntime}},
       false,
       {"DISPLAY is not set", "Wayland", "/run/user/1000/wayland-1"}},
      {{"cirrolink"}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false, {"XDG_RUNTIME_DIR is not set"}},
      {{"cirrolink"},
       {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRuntime}},
       true,
       {}},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true, {}},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "xcb"}}, false, {"DISPLAY is not set"}},
      {{"cirrolink"},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", kRuntime}},
       false,
       {"DISPLAY is not set"}},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false, {"WAYLAND_DISPLAY is not set"}},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, true, {}},
      {{"cirrolink", "-platform", "offscreen"}, {}, true, {}},
      {{"cirrolink", "-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false, {"DISPLAY is not set"}},
      {{"cirrolink", "-display", ":0"}, {}, true, {}},
      {{"cirrolink", "-display", ":3"}, {{"DISPLAY", ":0"}}, false, {"DISPLAY=:3", "/tmp/.X11-unix/X3"}},
  };
  for (const Case& c : cases) {
    // Starts empty, not as a copy of this process's environment, so a DISPLAY set where the tests
    // run cannot leak in.
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) environment.insert(name, value);
    const auto missing = missingDisplay(c.arguments, environment, listens);
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " with " + environment.toStringList().join(' ').toStdString());
    EXPECT_EQ(!missing, c.opens);
    if (!missing) continue;
    EXPECT_TRUE(missing->contains("--once") && missing->contains("--service")) << missing->toStdString();
    // One line break however many things are missing: the wayland-1 row has to fit all three of
    // its texts into one line.
    EXPECT_EQ(missing->count('\n'), 1);
    for (const QString& named : c.says) EXPECT_TRUE(missing->contains(named)) << missing->toStdString();
  }
}

}  // namespace
}  // namespace cirrolink
