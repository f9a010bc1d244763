// The window's start-up loads no image plug-in: the one picture the style
// asks Qt for by file name is read ahead with Qt's PNG reader. The dynamic
// loader says what it loads (LD_DEBUG=files); its words and the window's
// "shown" go down one pipe, so their order holds.

#include <gtest/gtest.h>

#include "programs.h"

namespace cirrolink::testing {
namespace {

using StartUp = StationPrograms;

TEST_F(StartUp, NoImagePlugInIsLoadedBeforeTheFirstPaint) {
  useBundledCatalogue();
  writeSettings("Rosario", "Argentina", 1, "WIDE2-1");
  const ProgramRun run =
      runToEnd({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", CIRROLINK_PROGRAM, "--exit-when-shown", "--data-dir",
                dataDir.string()},
               {"CIRROLINK_REGISTRY=" + registry, "QT_QPA_PLATFORM=offscreen", "LD_DEBUG=files"});
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const std::size_t shown = run.out.find("shown\n");
  ASSERT_NE(shown, std::string::npos) << run.out;
  const std::string beforePaint = run.out.substr(0, shown);
  // What the paint needs is there: the loader's words were caught.
  ASSERT_NE(beforePaint.find("libQt6Widgets"), std::string::npos) << beforePaint;
  EXPECT_EQ(beforePaint.find("/imageformats/"), std::string::npos) << "an image plug-in is loaded before the first paint";
}

}  // namespace
}  // namespace cirrolink::testing
