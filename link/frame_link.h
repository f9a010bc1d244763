#pragma once
// One way out for a composed frame: the UISS hand-over, a KISS TNC, an
// APRS-IS server or the wxnow.txt file. Asynchronous: send() returns at once and
// `finished` tells, exactly once per frame, whether it went out. A frame
// that cannot go now is dropped, never kept for later: weather is only
// worth sending while it is current.

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

#include "link/host_port.h"

namespace cirrolink {

struct OutgoingFrame {
  std::string callSign;     // the station's, already checked
  std::string unprotoPath;  // digipeaters for the air; APRS-IS ignores it
  std::string info;         // the APRS text (Windows-1252)
  // Counts the station's frames, so that a late answer about an earlier
  // frame is never taken for the newest one's.
  std::uint64_t number = 0;
};

struct LinkResult {
  bool sent = false;
  std::string reason;  // why not, when not; never holds a passcode
  std::uint64_t frame = 0;  // the number of the frame this answers for
  // Handed over, but the peer did not confirm it took the frame in time
  // (UISS leaves its command slot full); `sent` is false.
  bool unconfirmed = false;
};

// What a link is, for whoever sorts results by link: the history's
// columns, the Links dialog's groups, the UISS wording of --once.
enum class LinkKind { Uiss, Kiss, AprsIs, WxNow };

// Which form of the station's report a link takes: UISS's own frame (with
// UISS's position), the frame for the air and the internet (with the
// station's position, when it has one), or the weather part alone.
enum class FrameForm { Uiss, Direct, Weather };

class FrameLink : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // How the status line names the link: "KISS 127.0.0.1:8001", "APRS-IS".
  virtual std::string name() const = 0;
  virtual LinkKind kind() const = 0;
  virtual FrameForm form() const { return FrameForm::Direct; }
  // A frame is held for a pause before it goes (UISS's two seconds).
  virtual bool holdsFrame() const { return false; }
  // A frame still waiting for its answer is given up ("replaced") first.
  virtual void send(const OutgoingFrame& frame) = 0;
  // The station ends: a connection is closed properly, after what is
  // already on its way has been written.
  virtual void close() {}

 signals:
  void finished(const cirrolink::LinkResult& result);
};

// "KISS 127.0.0.1:8001": how the status line names the link to a TNC.
inline std::string kissLinkName(const HostPort& tnc) { return "KISS " + formatHostPort(tnc); }

// A link's answer for a frame as every face says it: "sending" while none
// has come, "sent", or why not.
inline std::string linkResultText(const std::optional<LinkResult>& result) {
  if (!result) return "sending";
  return result->sent ? "sent" : result->reason;
}

}  // namespace cirrolink
