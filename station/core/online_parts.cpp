#include "station/core/online_parts.h"

#include "link/aprs_is_client.h"
#include "link/kiss_link.h"
#include "net/curl_session.h"
#include "net/page_fetch.h"

namespace cirrolink {
namespace {

class DirectOnlineParts : public OnlineParts {
 public:
  std::unique_ptr<PageFetcher> pageFetcher(int timeoutMs, qint64 sizeLimit) override {
    return std::make_unique<PageFetch>(session(), timeoutMs, sizeLimit);
  }
  FrameLink* kissLink(const HostPort& tnc, int connectTimeoutMs, QObject* parent) override {
    return new KissLink(tnc, connectTimeoutMs, parent);
  }
  FrameLink* aprsIsLink(AprsIsSettings settings, QObject* parent) override {
    return new AprsIsClient(std::move(settings), parent);
  }

 private:
  CurlSession& session() {
    if (!session_) session_ = new CurlSession;
    return *session_;
  }

  // Lives as long as the program: fetchers of any station use it, and
  // its TLS sessions and name look-ups serve every cycle.
  CurlSession* session_ = nullptr;
};

}  // namespace

OnlineParts& directOnlineParts() {
  // Never destroyed: its session's timer and socket notifiers must not
  // outlive the application object at exit.
  static auto* parts = new DirectOnlineParts;
  return *parts;
}

}  // namespace cirrolink
