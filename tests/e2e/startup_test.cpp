// The window's start-up loads only what its first paint needs: the
// libraries for charts, image plug-ins and the like come later, at first
// use. The dynamic loader says what it loads (LD_DEBUG=files); its words
// and the window's "shown" go down one pipe, so their order holds.

#include <gtest/gtest.h>

#include "programs.h"

namespace cirrolink::testing {
namespace {

using StartUp = StationPrograms;

TEST_F(StartUp, NothingTheFirstPaintDoesNotNeedIsLoadedBeforeIt) {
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
  for (const char* later : {"libQt6Charts", "cirrolink-charts", "/imageformats/", "libQt6Network", "libproxy",
                            "libgssapi_krb5", "cirrolink-online", "libsqlite3", "cirrolink-files"}) {
    EXPECT_EQ(beforePaint.find(later), std::string::npos) << later << " is loaded before the first paint";
  }
}

}  // namespace
}  // namespace cirrolink::testing
