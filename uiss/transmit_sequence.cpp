/*
 * Performs the channel table in two halves, entries 0 to 3 and then 4 to 5, through one private
 * loop that turns the first failed registry write into a message. Nothing here waits:
 * setDestination arms the timer and returns, and handOverFrame has to be called when it fires.
 */
#include "uiss/transmit_sequence.h"

#include "uiss/module1.h"

namespace cirrolink {

TransmitSequence::TransmitSequence(RegistryStore& store, SingleShotTimer& pause,
                                   std::function<std::string()> unprotoPath,
                                   std::function<std::string()> frameCaption)
    : store_(store),
      pause_(pause),
      unprotoPath_(std::move(unprotoPath)),
      frameCaption_(std::move(frameCaption)) {}

long TransmitSequence::write(const ChannelWrite& write) {
  std::string data;
  switch (write.data) {
    case ChannelData::kDestination: data = kUissDestination; break;
    case ChannelData::kSetTvf: data = uiss::kSetTvfCommand; break;
    case ChannelData::kUnprotoPath: data = unprotoPath_(); break;
    case ChannelData::kFrame: data = frameCaption_(); break;
    case ChannelData::kTxData: data = uiss::kTxDataCommand; break;
  }
  return RegSetStringChecked(store_, kHkeyCurrentUser, write.key, write.valueName, data);
}

// The range is half-open: (0, 4) performs entries 0 to 3 and (4, 6) entries 4 and 5. Writes made
// before a failure stay in place.
HandOverFailure TransmitSequence::perform(std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    // Once one write has failed the rest would fail alike, each after
    // its own wait on a busy store; the first failure says it all.
    if (const long result = write(kChannelWrites[i]); result != kErrorSuccess)
      return describeRegistryFailure(store_, result);
  }
  return std::nullopt;
}

HandOverFailure TransmitSequence::setDestination() {
  HandOverFailure failure = perform(0, kWritesBeforeTimer);
  if (!failure) pause_.start();
  return failure;
}

HandOverFailure TransmitSequence::handOverFrame() {
  // When this is called before the time-out, a timer left running would fire later and repeat both
  // writes.
  pause_.stop();
  return perform(kWritesBeforeTimer, kChannelWrites.size());
}

HandOverFailure TransmitSequence::forceTx() {
  // The caption is only tested here; its text is fetched again at write 5.
  if (frameCaption_().empty()) return std::nullopt;
  return setDestination();
}

}  // namespace cirrolink
