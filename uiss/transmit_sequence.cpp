#include "uiss/transmit_sequence.h"

#include "uiss/module1.h"

namespace cirrolink {

TransmitSequence::TransmitSequence(RegistryStore& store, SingleShotTimer& timer3,
                                   std::function<std::string()> unprotoPath,
                                   std::function<std::string()> frameCaption)
    : store_(store),
      timer3_(timer3),
      unprotoPath_(std::move(unprotoPath)),
      frameCaption_(std::move(frameCaption)) {}

void TransmitSequence::perform(const ChannelWrite& write) {
  std::string data;
  switch (write.data) {
    case ChannelData::kDestination: data = kUissDestination; break;
    case ChannelData::kSetTvf: data = uiss::kSetTvfCommand; break;
    case ChannelData::kUnprotoPath: data = unprotoPath_(); break;
    case ChannelData::kFrame: data = frameCaption_(); break;
    case ChannelData::kTxData: data = uiss::kTxDataCommand; break;
  }
  RegSetString(store_, kHkeyCurrentUser, write.key, write.valueName, data);
}

void TransmitSequence::SetUissDestination() {
  for (std::size_t i = 0; i < kWritesBeforeTimer; ++i) perform(kChannelWrites[i]);
  timer3_.start();
}

void TransmitSequence::Timer3_Timer() {
  timer3_.stop();
  for (std::size_t i = kWritesBeforeTimer; i < kChannelWrites.size(); ++i)
    perform(kChannelWrites[i]);
}

void TransmitSequence::Command6_Click() {
  if (frameCaption_().empty()) return;
  SetUissDestination();
}

}  // namespace cirrolink
