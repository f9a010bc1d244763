#pragma once
// The station's APRS-IS connection: log in, wait for the server's verdict,
// then send each frame as one line. The connection stays open between
// frames; the station answers nothing the server sends, logs in again with
// a growing pause after the server dropped it, and never sends more than
// one frame per minimum interval (five minutes: the servers and the
// weather networks ask for no more). A server that sends a full feed (the
// commonest wrong port) is cut off, as it would keep the station busy
// reading packets it never uses.

#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "link/aprs_is_settings.h"
#include "link/frame_link.h"
#include "link/host_port.h"

namespace cirrolink {

class AprsIsClient : public FrameLink {
  Q_OBJECT
 public:
  explicit AprsIsClient(AprsIsSettings settings, QObject* parent = nullptr);

  std::string name() const override { return "APRS-IS"; }
  LinkKind kind() const override { return LinkKind::AprsIs; }
  void send(const OutgoingFrame& frame) override;
  void close() override;

  bool loggedIn() const { return state_ == State::kLoggedIn; }
  // A login again after a drop is waiting for its moment.
  bool reconnectScheduled() const { return retryTimer_.isActive(); }
  std::chrono::milliseconds reconnectPause() const { return retryTimer_.intervalAsDuration(); }

 private:
  enum class State { kIdle, kConnecting, kLoggingIn, kLoggedIn };

  void logIn();
  void readServer();
  bool floods(qint64 bytes);
  bool readLoginLines(std::string_view bytes);
  bool readLoginLine(std::string_view line);
  void writePending();
  void dropped(const std::string& reason);
  void finish(bool sent, std::string reason);
  bool isCwopLogin() const;

  AprsIsSettings settings_;
  QTcpSocket socket_;
  QTimer loginTimer_;
  QTimer retryTimer_;
  State state_ = State::kIdle;
  std::string callSign_;  // the one logged in with
  std::optional<OutgoingFrame> pending_;
  qint64 unwritten_ = 0;
  bool writing_ = false;
  bool reconnecting_ = false;  // the server dropped a working connection
  std::optional<std::chrono::steady_clock::time_point> lastSent_;
  std::chrono::milliseconds nextRetry_;
  std::chrono::steady_clock::time_point loggedInAt_;
  // The line being read while logging in, in a buffer reserved once; a
  // longer line than the buffer holds is skipped (the login answer is short).
  std::string line_;
  bool skippingLine_ = false;
  // What the server sent since the window started.
  std::chrono::steady_clock::time_point windowStart_;
  std::uint64_t windowBytes_ = 0;
  // Set when the server was cut off for a full feed, until a connection
  // sends no more than a filtered port would for a whole window.
  bool fullFeed_ = false;
};

}  // namespace cirrolink
