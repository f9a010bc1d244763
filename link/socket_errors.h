#pragma once
// A socket failure in the few words the status line has room for.

#include <QAbstractSocket>

#include <string>

namespace cirrolink {

std::string socketFailure(const QAbstractSocket& socket, QAbstractSocket::SocketError error);

}  // namespace cirrolink
