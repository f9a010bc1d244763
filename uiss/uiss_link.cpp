#include "uiss/uiss_link.h"

#include "uiss/module1.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {

UissLink::UissLink(RegistryStore& store, UissLinkTiming timing, QObject* parent)
    : FrameLink(parent),
      store_(store),
      timing_(timing),
      pauseTimer_(pause_),
      sequence_(
          store_, pauseTimer_, [this] { return armed_ ? armed_->unprotoPath : std::string(); },
          [this] { return armed_ ? armed_->info : std::string(); }) {
  pause_.setObjectName(QStringLiteral("uissPause"));
  pause_.setInterval(timing_.pause);
  connect(&pause_, &QTimer::timeout, this, &UissLink::handOver);
  takeCheck_.setInterval(timing_.takeCheck);
  connect(&takeCheck_, &QTimer::timeout, this, &UissLink::checkTaken);
}

UissLink::~UissLink() = default;

void UissLink::send(const OutgoingFrame& frame) {
  // A frame that is armed or still in UISS's slot gives way to the newer
  // one, as the new destination writes replace the old in the slots.
  if (armed_) finish(false, "replaced by a newer frame");
  armed_ = frame;
  if (const HandOverFailure failure = sequence_.setDestination()) finish(false, *failure);
}

void UissLink::handOver() {
  if (!armed_) return;
  if (const HandOverFailure failure = sequence_.handOverFrame()) {
    finish(false, *failure);
    return;
  }
  handedOverAt_ = std::chrono::steady_clock::now();
  takeCheck_.start();
}

void UissLink::checkTaken() {
  const auto command = RegGetString(store_, kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue);
  // A slot that cannot be read proves nothing: only a slot seen holding
  // something else counts as taken.
  if (command && *command != uiss::kTxDataCommand) {
    finish(true, {});
  } else if (std::chrono::steady_clock::now() - handedOverAt_ >= timing_.takeWait) {
    finish(false,
           "the frame is in UISS's command slot, but UISS did not take it within " +
               std::to_string(timing_.takeWait.count()) + " ms",
           true);
  }
}

void UissLink::finish(bool sent, std::string reason, bool unconfirmed) {
  if (!armed_) return;
  const std::uint64_t number = armed_->number;
  armed_.reset();
  pause_.stop();
  takeCheck_.stop();
  emit finished(LinkResult{sent, std::move(reason), number, unconfirmed});
}

}  // namespace cirrolink
