#pragma once
// A link's socket: its failures in the few words the status line has room
// for, and its end when the station stops.

#include <QAbstractSocket>

#include <string>

namespace cirrolink {

std::string socketFailure(const QAbstractSocket& socket, QAbstractSocket::SocketError error);

// Writes what is already on its way, then closes the connection properly
// (a bounded wait: the station is ending).
void closeGracefully(QAbstractSocket& socket);

}  // namespace cirrolink
