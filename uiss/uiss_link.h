#pragma once
// The UISS hand-over as one more way out for a frame, beside KISS and
// APRS-IS: writes 1 to 4 of the channel table at once, the rest after the
// pause, and then a watch on the command slot until UISS has taken the
// frame (it empties the slot) or the wait is over. UISS itself gives no
// reply; the slot is the only sign that it acted.

#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

#include "link/frame_link.h"
#include "uiss/qt_single_shot_timer.h"
#include "uiss/registry_store.h"
#include "uiss/transmit_sequence.h"

namespace cirrolink {

struct UissLinkTiming {
  std::chrono::milliseconds pause{kUissPauseMs};        // between writes 4 and 5
  std::chrono::milliseconds takeWait{10000};           // for UISS to empty the slot
  std::chrono::milliseconds takeCheck{50};             // how often the slot is read
};

class UissLink : public FrameLink {
  Q_OBJECT
 public:
  UissLink(RegistryStore& store, UissLinkTiming timing, QObject* parent = nullptr);
  ~UissLink() override;

  std::string name() const override { return "UISS"; }
  LinkKind kind() const override { return LinkKind::Uiss; }
  FrameForm form() const override { return FrameForm::Uiss; }
  void send(const OutgoingFrame& frame) override;

  // The frame waits for the pause before it goes into UISS's slot.
  bool armed() const { return pause_.isActive(); }
  bool holdsFrame() const override { return armed(); }

 private:
  void handOver();
  void checkTaken();
  void finish(bool sent, std::string reason, bool unconfirmed = false);

  RegistryStore& store_;
  UissLinkTiming timing_;
  QTimer pause_;
  QTimer takeCheck_;
  QtSingleShotTimer pauseTimer_;
  TransmitSequence sequence_;
  // The frame armed for the hand-over: a later frame replaces it, as a new
  // destination write replaces the old in UISS's slots.
  std::optional<OutgoingFrame> armed_;
  std::chrono::steady_clock::time_point handedOverAt_;
};

}  // namespace cirrolink
