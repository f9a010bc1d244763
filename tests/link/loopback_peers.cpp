/*
 * Plays the far end of the direct links on the test's own thread: everything happens in Qt signal
 * handlers, so a peer accepts, reads and replies only while the test runs the event loop. The TNC
 * just gathers bytes, while the APRS-IS server records each line and lets it decide the reply, the
 * flood or the drop. Its public settings are read when a line arrives, so a test sets them before
 * the client logs in.
 */
#include "tests/link/loopback_peers.h"

#include <algorithm>

#include "support/qt_application.h"

namespace cirrolink::testing {

QCoreApplication& linkTestApplication() {
  ensureQCoreApplication();
  return *QCoreApplication::instance();
}

LoopbackTnc::LoopbackTnc(const QHostAddress& address) {
  // Without a port given the system picks a free one, which port() then reports.
  server_.listen(address);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    QTcpSocket* peer = server_.nextPendingConnection();
    connect(peer, &QTcpSocket::readyRead, this, [this, peer] { received += peer->readAll(); });
  });
}

LoopbackAprsIs::LoopbackAprsIs(const QHostAddress& address) {
  server_.listen(address);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    QTcpSocket* peer = server_.nextPendingConnection();
    // The sockets belong to server_ as its children; the list only points to them.
    peers_ << peer;
    ++connections;
    peer->write("# aprsc 2.1 test\r\n");
    connect(peer, &QTcpSocket::readyRead, this, [this, peer] {
      // One signal may bring several lines or part of one; an unfinished line stays buffered until
      // its end arrives.
      while (peer->canReadLine()) {
        const QString line = QString::fromLatin1(peer->readLine()).trimmed();
        lines << line;
        if (line.startsWith("user ")) {
          // In "user N0CALL-13 pass -1", field 1 is the call and field 3 the passcode.
          const QString call = line.section(' ', 1, 1);
          const bool verified = answer == Answer::kVerified ||
                                (answer == Answer::kAsRealServers && line.section(' ', 3, 3) != "-1");
          if (answer == Answer::kNothing) continue;
          peer->write("# logresp " + call.toLatin1() + (verified ? " verified" : " unverified") +
                      ", server T2TEST\r\n");
          if (verified && floodBytesPerMs > 0) flood(peer);
        } else if (dropAfterFirstPacket && packets() == 1) {
          // The count covers all connections and already includes this line, so a second packet
          // after a reconnect makes it 2 and is not cut off.
          peer->disconnectFromHost();
        }
      }
    });
  });
}

void LoopbackAprsIs::flood(QTcpSocket* peer) {
  const QByteArray packet = "LU1ABC-9>APRS,TCPIP*,qAC,T2TEST:!3257.00S/06039.00W>088/036/A=000079 mobile\r\n";
  // Holds whole lines only, so it may exceed the asked size: 1000 bytes take 13 lines of 77, or
  // 1001.
  QByteArray burst;
  while (burst.size() < floodBytesPerMs) burst += packet;
  // As a child of the socket, the timer goes when the socket does.
  auto* timer = new QTimer(peer);
  connect(timer, &QTimer::timeout, peer, [peer, burst] {
    // A client that reads nothing fills the socket; a real server would
    // drop it, here the flood just waits.
    if (peer->bytesToWrite() < 1024 * 1024) peer->write(burst);
  });
  timer->start(1);
}

void LoopbackAprsIs::dropEveryone() {
  // Unlike disconnectFromHost(), abort() closes at once and discards unsent data.
  for (QTcpSocket* peer : peers_) peer->abort();
  peers_.clear();
}

void LoopbackAprsIs::sendToEveryone(const QByteArray& bytes) {
  for (QTcpSocket* peer : peers_) peer->write(bytes);
}

qsizetype LoopbackAprsIs::packets() const {
  // Login and comment lines lack this destination, so they are not counted.
  return std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(">APCL04,"); });
}

int LoopbackAprsIs::openConnections() const {
  return static_cast<int>(std::count_if(peers_.begin(), peers_.end(), [](const QTcpSocket* peer) {
    return peer->state() == QAbstractSocket::ConnectedState;
  }));
}

}  // namespace cirrolink::testing
