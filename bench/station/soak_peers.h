#pragma once
// The peers the service soak runs the station against, each on loopback in
// a thread of the benchmark's own: a weather site whose every answer makes
// a frame of its own, and a TNC and an APRS-IS server that drop the station
// now and then. Each keeps what it got, so that every frame the station
// claims as sent can be looked for at its peer.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_listener.h"

namespace cirrolink {

// A listening socket on loopback and the thread that serves it, until the
// object goes: then the socket is shut, which ends the thread's accept.
class LoopbackServer {
 public:
  LoopbackServer(int backlog, std::function<void(int listener)> serve);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return listener_.port; }

 private:
  testing::LoopbackListener listener_;
  std::thread thread_;
};

// Rosario's current-conditions page, its pressure a tenth of a hectopascal
// higher at every request (from 950.0 to 1089.9 and round again), so that
// no two cycles in a soak make the same frame. While failing, each request
// is closed unanswered, as a site that has gone away.
class VaryingSite {
 public:
  VaryingSite();
  VaryingSite(const VaryingSite&) = delete;
  VaryingSite& operator=(const VaryingSite&) = delete;

  // wx_web.txt with Rosario at this site.
  std::string catalogue() const;
  void setFailing(bool failing) { failing_ = failing; }

 private:
  void serve(int listener);

  std::atomic<bool> failing_ = false;
  int requests_ = 0;
  LoopbackServer server_;  // last: it serves with the members above
};

// Takes the station's connections one after the other and drops each after
// `dropAfter` frames: a KISS TNC (frames end at FEND) or an APRS-IS server
// (lines, the login answered as verified).
class DroppingPeer {
 public:
  enum class Kind { Kiss, AprsIs };
  DroppingPeer(Kind kind, int dropAfter);
  DroppingPeer(const DroppingPeer&) = delete;
  DroppingPeer& operator=(const DroppingPeer&) = delete;

  int port() const { return server_.port(); }
  int drops() const { return drops_; }
  // The APRS text of every frame received so far, in order.
  std::vector<std::string> received() const;

 private:
  void serve(int listener);
  // The APRS text of one KISS frame or APRS-IS line; empty for none.
  std::string textOf(const std::string& piece) const;

  Kind kind_;
  int dropAfter_;
  std::atomic<int> drops_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  LoopbackServer server_;  // last: it serves with the members above
};

}  // namespace cirrolink
