#include "station/core/online_module.h"

#include <QTimer>

#include "station/core/module_loader.h"

namespace cirrolink {
namespace {

// Fails its request from the event loop, as a fetch that could not start.
class UnavailableFetcher : public PageFetcher {
 public:
  explicit UnavailableFetcher(std::string why) : why_(std::move(why)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const Done done = std::move(done_);
      done_ = nullptr;
      if (done) done(FetchResult{FetchResult::Status::Failed, {}, false, why_, {}});
    });
  }
  void start(const std::string&, bool, Done done) override {
    done_ = std::move(done);
    timer_.start(0);
  }
  void cancel() override {
    timer_.stop();
    done_ = nullptr;
  }

 private:
  std::string why_;
  QTimer timer_;
  Done done_;
};

// Answers every frame, from the event loop, that it was not sent.
class UnavailableLink : public FrameLink {
 public:
  UnavailableLink(std::string name, std::string why, QObject* parent)
      : FrameLink(parent), name_(std::move(name)), why_(std::move(why)) {}
  std::string name() const override { return name_; }
  void send(const OutgoingFrame& frame) override {
    QTimer::singleShot(0, this, [this, number = frame.number] { emit finished(LinkResult{false, why_, number}); });
  }

 private:
  std::string name_;
  std::string why_;
};

class UnavailableOnlineParts : public OnlineParts {
 public:
  explicit UnavailableOnlineParts(std::string why) : why_("the network module cannot be loaded: " + std::move(why)) {}
  std::unique_ptr<PageFetcher> pageFetcher(int, qint64) override {
    return std::make_unique<UnavailableFetcher>(why_);
  }
  FrameLink* kissLink(const HostPort& tnc, int, QObject* parent) override {
    return new UnavailableLink("KISS " + formatHostPort(tnc), why_, parent);
  }
  FrameLink* aprsIsLink(AprsIsSettings, QObject* parent) override {
    return new UnavailableLink("APRS-IS", why_, parent);
  }

 private:
  std::string why_;
};

// Made once, and kept for the whole run as a loaded module would be.
OnlineParts& unavailableOnlineParts(const QString& why) { return *new UnavailableOnlineParts(why.toStdString()); }

// Loads the module at the first part asked for, not when the station
// merely holds on to where its parts come from.
class ModuleOnlineParts : public OnlineParts {
 public:
  std::unique_ptr<PageFetcher> pageFetcher(int timeoutMs, qint64 sizeLimit) override {
    return loaded().pageFetcher(timeoutMs, sizeLimit);
  }
  FrameLink* kissLink(const HostPort& tnc, int connectTimeoutMs, QObject* parent) override {
    return loaded().kissLink(tnc, connectTimeoutMs, parent);
  }
  FrameLink* aprsIsLink(AprsIsSettings settings, QObject* parent) override {
    return loaded().aprsIsLink(std::move(settings), parent);
  }

 private:
  static OnlineParts& loaded() {
    static OnlineParts& parts = loadModuleParts<OnlineParts>(kOnlineModule, kOnlineEntry, &unavailableOnlineParts);
    return parts;
  }
};

}  // namespace

OnlineParts& onlinePartsFromModule() {
  static ModuleOnlineParts parts;
  return parts;
}

}  // namespace cirrolink
