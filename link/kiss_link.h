#pragma once
// A KISS TNC over TCP (Dire Wolf's KISS port) for the station's window:
// builds the AX.25 UI frame (source the station, destination APCL04, the
// unproto path, PID F0) and writes it as one KISS data frame without ever
// blocking the event loop. The text goes on the air as UTF-8, as APRS
// receivers read it. The connection stays open between frames and is
// made again on the next frame after it broke.

#include <QTcpSocket>
#include <QTimer>

#include <optional>

#include "link/frame_link.h"
#include "link/host_port.h"

namespace cirrolink {

class KissLink : public FrameLink {
  Q_OBJECT
 public:
  explicit KissLink(HostPort tnc, int connectTimeoutMs = 5000, QObject* parent = nullptr);

  std::string name() const override;
  LinkKind kind() const override { return LinkKind::Kiss; }
  void send(const OutgoingFrame& frame) override;
  void close() override;

 private:
  void writePending();
  void finish(bool sent, std::string reason);

  HostPort tnc_;
  QTcpSocket socket_;
  QTimer connectTimer_;
  std::optional<QByteArray> pending_;  // the encoded frame waiting for the connection
  std::uint64_t pendingNumber_ = 0;
  qint64 unwritten_ = 0;               // its bytes not yet handed to the system
};

}  // namespace cirrolink
