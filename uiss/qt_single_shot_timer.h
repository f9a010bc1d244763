#pragma once
// Timer3 on a QTimer, for the window and the tests that need real time.
// Header only, so that the UISS library itself stays free of Qt.

#include <QTimer>

#include <functional>

#include "uiss/transmit_sequence.h"

namespace cirrolink {

class QtSingleShotTimer final : public SingleShotTimer {
 public:
  explicit QtSingleShotTimer(std::function<void()> onTick, int intervalMs = kTimer3IntervalMs) {
    timer_.setSingleShot(true);
    timer_.setInterval(intervalMs);
    // A coarse timer may fire up to 5% early; the pause is a minimum.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  }
  void start() override { timer_.start(); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace cirrolink
