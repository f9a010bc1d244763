#pragma once
// One page request at a time, as the weather cycle asks for its pages: the
// face of the network code, so that the cycle can be tested without it.

#include <QByteArray>

#include <functional>
#include <string>

namespace cirrolink {

struct FetchResult {
  enum class Status { Ok, TimedOut, Failed };
  Status status = Status::Failed;
  QByteArray body;           // only when kept and Ok
  bool declaredUtf8 = false; // the server's Content-Type names charset UTF-8
  std::string error;         // why it failed
  // Ok with an HTTP error status (404, 500 ...): the site's own error page,
  // which arrived and is used as a page. Empty otherwise.
  std::string httpError;
};

class PageFetcher {
 public:
  using Done = std::function<void(const FetchResult&)>;
  virtual ~PageFetcher() = default;
  // Starts the request; `done` is called once, later, from the event loop
  // (also for an address that cannot be requested at all).
  virtual void start(const std::string& address, bool keepBody, Done done) = 0;
  // Drops the request without calling `done`.
  virtual void cancel() = 0;
};

}  // namespace cirrolink
