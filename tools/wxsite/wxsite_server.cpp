/*
 * Turns each TCP connection into one HTTP exchange: accept() wires up a new socket, readRequest()
 * gathers bytes until the header's blank line and checks the request line, and answer() sends what
 * answerFor() or a refusal gives, then closes. Progress is kept in two dynamic properties on the
 * socket, "request" for the bytes so far and "answered" once a full header has been seen, so it
 * goes away with the socket. The work runs from Qt signals, so an event loop must be running.
 */
#include "tools/wxsite/wxsite_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace cirrolink {
namespace {

constexpr qsizetype kRequestLimit = 16 * 1024;

const char* reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
  }
  return "Unknown";
}

}  // namespace

WxSiteServer::WxSiteServer(SiteOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  connect(&server_, &QTcpServer::newConnection, this, &WxSiteServer::accept);
}

bool WxSiteServer::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

std::string WxSiteServer::baseAddress() const { return "http://127.0.0.1:" + std::to_string(port()); }

void WxSiteServer::accept() {
  // One newConnection signal can stand for several waiting connections, so the queue is emptied.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
  }
}

void WxSiteServer::readRequest(QTcpSocket* socket) {
  if (socket->property("answered").toBool()) {
    socket->readAll();
    return;
  }
  // A header may arrive in pieces: "GET / HT" is kept in the property and joined to the next read.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  const qsizetype headerEnd = request.indexOf("\r\n\r\n");
  if (headerEnd < 0) {
    if (request.size() > kRequestLimit) answer(socket, {431, "text/plain", "Too large\r\n", 0, false}, false);
    else socket->setProperty("request", request);
    return;
  }
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
  if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
    answer(socket, {400, "text/plain", "Bad Request\r\n", 0, false}, false);
    return;
  }
  const QByteArray& method = requestLine[0];
  if (method != "GET" && method != "HEAD") {
    answer(socket, {405, "text/plain", "Method Not Allowed\r\n", 0, false}, false);
    return;
  }
  answer(socket, answerFor(requestLine[1].toStdString(), options_), method == "HEAD");
}

void WxSiteServer::answer(QTcpSocket* socket, const SiteAnswer& answer, bool headOnly) {
  if (answer.noAnswer) return;  // the connection stays open until the client gives up
  QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) +
                        "\r\nContent-Type: " + QByteArray::fromStdString(answer.contentType) +
                        "\r\nContent-Length: " + QByteArray::number(qsizetype(answer.body.size())) +
                        "\r\nConnection: close\r\n\r\n";
  // For HEAD the Content-Length above still counts the body that is left out.
  if (!headOnly) response += QByteArray::fromStdString(answer.body);
  QPointer<QTcpSocket> guarded(socket);
  // The response is captured by value because a delayed send runs after `answer` is gone; the
  // guard is null if the socket has been deleted meanwhile.
  auto send = [guarded, response] {
    if (!guarded) return;
    guarded->write(response);
    guarded->disconnectFromHost();
  };
  if (answer.delayMs > 0) QTimer::singleShot(answer.delayMs, socket, send);
  else send();
}

}  // namespace cirrolink
