#include "station/core/online_parts.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

#include "link/aprs_is_client.h"
#include "link/kiss_link.h"
#include "net/page_fetch.h"

namespace cirrolink {
namespace {

class DirectOnlineParts : public OnlineParts {
 public:
  std::unique_ptr<PageFetcher> pageFetcher(int timeoutMs, qint64 sizeLimit) override {
    return std::make_unique<PageFetch>(network(), timeoutMs, sizeLimit);
  }
  FrameLink* kissLink(const HostPort& tnc, int connectTimeoutMs, QObject* parent) override {
    return new KissLink(tnc, connectTimeoutMs, parent);
  }
  FrameLink* aprsIsLink(AprsIsSettings settings, QObject* parent) override {
    return new AprsIsClient(std::move(settings), parent);
  }

 private:
  QNetworkAccessManager& network() {
    if (!network_) {
      // Weather requests go through the proxies the system names
      // (http_proxy, https_proxy, no_proxy or the desktop's settings).
      QNetworkProxyFactory::setUseSystemConfiguration(true);
      network_ = new QNetworkAccessManager;
    }
    return *network_;
  }

  // Lives as long as the program: fetchers of any station use it.
  QNetworkAccessManager* network_ = nullptr;
};

}  // namespace

OnlineParts& directOnlineParts() {
  // Never destroyed: its network manager must not outlive the application
  // object at exit.
  static auto* parts = new DirectOnlineParts;
  return *parts;
}

}  // namespace cirrolink
