/*
 * Turns a socket's error code into a short reason, with Qt's own text for codes not listed, and
 * shuts a socket down with a wait of at most two seconds.
 */
#include "link/socket_errors.h"

namespace cirrolink {

std::string socketFailure(const QAbstractSocket& socket, QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return "connection refused";
    case QAbstractSocket::RemoteHostClosedError: return "the server closed the connection";
    case QAbstractSocket::HostNotFoundError: return "host not found";
    case QAbstractSocket::SocketTimeoutError: return "no answer in time";
    case QAbstractSocket::NetworkError: return "network unreachable";
    default: break;
  }
  return socket.errorString().toStdString();
}

void closeGracefully(QAbstractSocket& socket) {
  if (socket.state() == QAbstractSocket::UnconnectedState) return;
  socket.disconnectFromHost();
  // With nothing left to write the socket may already be unconnected here, and then there is
  // nothing to wait for.
  if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(2000);
}

}  // namespace cirrolink
