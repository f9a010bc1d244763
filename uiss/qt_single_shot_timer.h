#pragma once
// The hand-over's pause on a QTimer, which the real-time test drives too.
// Header only, so that the UISS library itself stays free of Qt.

#include <QTimer>

#include "uiss/transmit_sequence.h"

namespace cirrolink {

class QtSingleShotTimer final : public SingleShotTimer {
 public:
  // Makes the timer give one tick per arming, never early: a coarse timer
  // may fire up to 5% before its interval, and the pause before the frame
  // goes out is a minimum. The interval stays its owner's to set.
  explicit QtSingleShotTimer(QTimer& timer) : timer_(timer) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
  }
  void start() override { timer_.start(); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer& timer_;
};

}  // namespace cirrolink
