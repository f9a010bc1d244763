// Real time, on a real QTimer as the UISS link uses it: the only pacing of
// the exchange is the pause between write 4 and write 5, which is a
// minimum. A busy machine can only make it longer, so only the minimum is
// checked.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/recording_store.h"
#include "support/temp_dir.h"
#include "uiss/qt_single_shot_timer.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

TEST(TransmitTiming, WriteFiveComesNoSoonerThan2000MsAfterTheLastWriteFour) {
  int argc = 1;
  char name[] = "transmit_timing";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  testing::TempDir dir;
  SqliteRegistryStore sqlite(dir / "registry.sqlite3");
  testing::RecordingStore store(sqlite);
  QEventLoop loop;
  QTimer pauseTimer;
  pauseTimer.setInterval(kUissPauseMs);
  QtSingleShotTimer pause(pauseTimer);
  TransmitSequence sequence(store, pause, [] { return std::string("WIDE2-2"); },
                            [] { return std::string("@frame"); });
  QObject::connect(&pauseTimer, &QTimer::timeout, [&] {
    sequence.handOverFrame();
    loop.quit();
  });

  // Armed once, and again half a second later: the wait starts over.
  sequence.setDestination();
  QTimer::singleShot(500, [&] { sequence.setDestination(); });
  QTimer::singleShot(6000, &loop, &QEventLoop::quit);  // a limit, should the tick never come
  loop.exec();

  ASSERT_EQ(store.writes.size(), 10u);
  EXPECT_EQ(store.writes[8].data, "@frame");
  const auto waited = duration_cast<milliseconds>(store.writes[8].at - store.writes[7].at);
  EXPECT_GE(waited.count(), kUissPauseMs);
  EXPECT_FALSE(pause.isActive());
}

}  // namespace
}  // namespace cirrolink
