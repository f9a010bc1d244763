#pragma once
// Hands a composed weather frame to UISS: writes 1 to 4 of the channel
// table set the destination and the unproto path and post "/SETTVF/"; a
// single-shot timer two seconds later performs writes 5 and 6, which put
// the frame in TXData and post "/TXDATA/". The order and the pause are the
// whole protocol: UISS gives no reply.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "uiss/registry_store.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {

inline constexpr std::string_view kUissDestination = "APCL04";
inline constexpr int kUissPauseMs = 2000;

// The pause timer as the sequence sees it. The UISS link implements it with
// a single-shot QTimer of kUissPauseMs whose timeout calls
// TransmitSequence::handOverFrame(); tests use a fake.
class SingleShotTimer {
 public:
  virtual ~SingleShotTimer() = default;
  // Arms one tick; arming an armed timer restarts its wait.
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

// What each write of the channel table carries.
enum class ChannelData { kDestination, kSetTvf, kUnprotoPath, kFrame, kTxData };

struct ChannelWrite {
  std::string_view key;
  std::string_view valueName;
  ChannelData data;
};

// The six writes in their order: the first four when the destination is
// set, the last two when the pause is over.
inline constexpr std::array<ChannelWrite, 6> kChannelWrites{{
    {uiss::kCommandKey, uiss::kToValue, ChannelData::kDestination},
    {uiss::kCommandKey, uiss::kCommandValue, ChannelData::kSetTvf},
    {uiss::kCommandKey, uiss::kViaValue, ChannelData::kUnprotoPath},
    {uiss::kCommandKey, uiss::kCommandValue, ChannelData::kSetTvf},
    {uiss::kTxDataKey, uiss::kStringValue, ChannelData::kFrame},
    {uiss::kCommandKey, uiss::kCommandValue, ChannelData::kTxData},
}};
inline constexpr std::size_t kWritesBeforeTimer = 4;

// Why a step of the sequence did not reach UISS; nothing when every write
// of the step took place.
using HandOverFailure = std::optional<std::string>;

class TransmitSequence {
 public:
  // unprotoPath gives the unproto path and frameCaption the frame to hand
  // over (the one armed), each read at the moment its write happens.
  TransmitSequence(RegistryStore& store, SingleShotTimer& pause,
                   std::function<std::string()> unprotoPath,
                   std::function<std::string()> frameCaption);

  // Writes 1 to 4, then arms the pause. A write that fails ends the step
  // there: the timer is not armed for a destination UISS never got.
  HandOverFailure setDestination();
  // The end of the pause: disarms it, then writes 5 and 6.
  HandOverFailure handOverFrame();
  // "Force Tx": the whole sequence again for the frame on show; nothing
  // at all while there is no frame.
  HandOverFailure forceTx();

 private:
  HandOverFailure perform(std::size_t first, std::size_t end);
  long write(const ChannelWrite& write);

  RegistryStore& store_;
  SingleShotTimer& pause_;
  std::function<std::string()> unprotoPath_;
  std::function<std::string()> frameCaption_;
};

}  // namespace cirrolink
