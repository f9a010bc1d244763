#pragma once
// What the station makes over the network: the weather cycle's page
// requests and the KISS and APRS-IS links. The program hands the station
// the real ones; tests may hand it their own.

#include <QObject>

#include <memory>

#include "link/aprs_is_settings.h"
#include "link/frame_link.h"
#include "link/host_port.h"
#include "net/page_fetcher.h"

namespace cirrolink {

class OnlineParts {
 public:
  virtual ~OnlineParts() = default;
  // A fetcher for one cycle's requests. They all go through one libcurl
  // session, with the environment's proxies, so that connections and TLS
  // sessions are reused from cycle to cycle.
  virtual std::unique_ptr<PageFetcher> pageFetcher(int timeoutMs, qint64 sizeLimit) = 0;
  virtual FrameLink* kissLink(const HostPort& tnc, int connectTimeoutMs, QObject* parent) = 0;
  virtual FrameLink* aprsIsLink(AprsIsSettings settings, QObject* parent) = 0;
};

// The real parts: the network code linked in.
OnlineParts& directOnlineParts();

}  // namespace cirrolink
