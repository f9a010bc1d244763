// The service's stop and reload signals: held in every thread from the
// start, taken by the event loop whenever they come, and absorbed once the
// program is ending.
#include "station/unix_signals.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "support/qt_application.h"

namespace cirrolink {
namespace {

// Whether the calling thread holds all three signals.
bool holdsAll() {
  sigset_t held;
  pthread_sigmask(SIG_BLOCK, nullptr, &held);
  return sigismember(&held, SIGTERM) == 1 && sigismember(&held, SIGINT) == 1 && sigismember(&held, SIGHUP) == 1;
}

class UnixSignalsTest : public ::testing::Test {
 protected:
  // Held before anything else, as main() does: before the application
  // object starts any thread.
  void SetUp() override {
    holdStopSignals();
    ensureQCoreApplication();
  }
};

TEST_F(UnixSignalsTest, ASignalSentAtAnyMomentReachesTheEventLoop) {
  // Sent before the service is ready for it: it waits, and is not fatal.
  ::kill(::getpid(), SIGHUP);
  UnixSignals unixSignals;
  int hangUps = 0, stops = 0;
  QObject::connect(&unixSignals, &UnixSignals::hangUp, [&] { ++hangUps; });
  QObject::connect(&unixSignals, &UnixSignals::terminate, [&] { ++stops; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return hangUps == 1; }, 5000));
  ::kill(::getpid(), SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stops == 1; }, 5000));
  ::kill(::getpid(), SIGINT);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stops == 2; }, 5000));
  EXPECT_EQ(hangUps, 1);
}

// A thread started at any time, after the service's signals are in place
// too, holds them: no signal ever reaches a thread that would die of it.
TEST_F(UnixSignalsTest, EveryThreadStartedAfterwardsHoldsTheSignals) {
  UnixSignals unixSignals;
  EXPECT_TRUE(holdsAll());
  bool heldThere = false;
  std::thread([&] { heldThere = holdsAll(); }).join();
  EXPECT_TRUE(heldThere);
}

// Once the program is ending, a stop comes to nothing: it stays held, and
// the program ends its own way.
TEST_F(UnixSignalsTest, AStopOnceTheProgramIsEndingIsAbsorbed) {
  std::optional<UnixSignals> unixSignals(std::in_place);
  unixSignals.reset();
  ::kill(::getpid(), SIGTERM);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGTERM), 1);
  // Taken here, so that the test ends as it began.
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  const timespec none{0, 0};
  EXPECT_EQ(sigtimedwait(&term, nullptr, &none), SIGTERM);
}

}  // namespace
}  // namespace cirrolink
