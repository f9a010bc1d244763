#pragma once
// Timer3 without the wait: the test itself decides when the tick comes.

#include "uiss/transmit_sequence.h"

namespace cirrolink::testing {

class FakeTimer final : public SingleShotTimer {
 public:
  void start() override {
    active = true;
    ++starts;
  }
  void stop() override {
    active = false;
    ++stops;
  }
  bool isActive() const override { return active; }

  bool active = false;
  int starts = 0;
  int stops = 0;
};

}  // namespace cirrolink::testing
