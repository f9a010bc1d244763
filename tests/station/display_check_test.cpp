// Before the window's application object: Qt's own options set aside, and
// whether a display is there to open the window on.

#include "station/display_check.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(DisplayCheck, ToolkitOptionsAndTheirValuesAreSetAside) {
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
  const struct Case {
    QStringList arguments;
    std::vector<std::pair<const char*, const char*>> environment;
    bool opens;
  } cases[] = {
      {{"cirrolink"}, {}, false},
      {{"cirrolink"}, {{"DISPLAY", ""}}, false},
      {{"cirrolink"}, {{"DISPLAY", ":0"}}, true},
      {{"cirrolink"}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "xcb"}}, false},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{"cirrolink"}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, true},
      {{"cirrolink", "-platform", "offscreen"}, {}, true},
      {{"cirrolink", "-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {{"cirrolink", "-display", ":1"}, {}, true},
  };
  for (const Case& c : cases) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) environment.insert(name, value);
    const auto missing = missingDisplay(c.arguments, environment);
    EXPECT_EQ(!missing, c.opens) << c.arguments.join(' ').toStdString() << " with "
                                 << environment.toStringList().join(' ').toStdString();
    if (missing) {
      EXPECT_TRUE(missing->contains("--once") && missing->contains("--service")) << missing->toStdString();
      EXPECT_EQ(missing->count('\n'), 1);
    }
  }
}

}  // namespace
}  // namespace cirrolink
