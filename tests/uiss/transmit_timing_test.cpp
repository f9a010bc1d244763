// Real time, on a real QTimer as the window uses it: the only pacing of the
// exchange is the pause between write 4 and write 5.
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
  QTimer Timer3;
  Timer3.setInterval(kUissPauseMs);
  QtSingleShotTimer timer3(Timer3);
  TransmitSequence sequence(store, timer3, [] { return std::string("WIDE2-2"); },
                            [] { return std::string("@frame"); });
  QObject::connect(&Timer3, &QTimer::timeout, [&] {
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
  const auto pause = duration_cast<milliseconds>(store.writes[8].at - store.writes[7].at);
  EXPECT_GE(pause.count(), kUissPauseMs);
  EXPECT_LT(pause.count(), kUissPauseMs + 1000);
  EXPECT_FALSE(timer3.isActive());
}

}  // namespace
}  // namespace cirrolink
