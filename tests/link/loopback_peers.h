#pragma once
// The direct links' peers for the tests, each on a loopback address and
// recording what it receives: a KISS TNC, and an APRS-IS server that greets,
// answers the login as told and can flood the client with lines.

#include <QCoreApplication>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "link/host_port.h"

namespace cirrolink::testing {

// The one application object the Qt sockets need, made on first use.
QCoreApplication& linkTestApplication();

class LoopbackTnc : public QObject {
 public:
  explicit LoopbackTnc(const QHostAddress& address = QHostAddress::LocalHost);
  HostPort address() const { return {"127.0.0.1", std::to_string(server_.serverPort())}; }
  quint16 port() const { return server_.serverPort(); }
  QByteArray received;  // every byte, on every connection

 private:
  QTcpServer server_;
};

class LoopbackAprsIs : public QObject {
 public:
  // kAsRealServers: verified for a right passcode, unverified for -1.
  enum class Answer { kVerified, kUnverified, kNothing, kAsRealServers };
  Answer answer = Answer::kVerified;
  bool dropAfterFirstPacket = false;
  // After a verified login, this many bytes of packet lines every
  // millisecond, as a full feed sends them; 0: none.
  int floodBytesPerMs = 0;
  QStringList lines;  // every line received, on every connection; Latin-1 keeps each byte
  int connections = 0;

  explicit LoopbackAprsIs(const QHostAddress& address = QHostAddress::LocalHost);
  HostPort address() const { return {"127.0.0.1", std::to_string(server_.serverPort())}; }
  quint16 port() const { return server_.serverPort(); }
  void dropEveryone();
  void sendToEveryone(const QByteArray& bytes);
  qsizetype packets() const;
  // Connections still open from the server's side.
  int openConnections() const;

 private:
  void flood(QTcpSocket* peer);

  QTcpServer server_;
  QList<QTcpSocket*> peers_;
};

}  // namespace cirrolink::testing
