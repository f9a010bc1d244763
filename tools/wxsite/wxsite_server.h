#pragma once
// The local weather site's HTTP side: a small HTTP/1.1 responder on the
// loopback interface, one answer per connection.

#include <QObject>
#include <QTcpServer>

#include "tools/wxsite/site_answer.h"

class QTcpSocket;

namespace cirrolink {

class WxSiteServer : public QObject {
  Q_OBJECT
 public:
  explicit WxSiteServer(SiteOptions options, QObject* parent = nullptr);

  // Listens on 127.0.0.1; port 0 takes any free port.
  bool listen(quint16 port);
  quint16 port() const { return server_.serverPort(); }
  QString errorString() const { return server_.errorString(); }
  // Scheme, host and port of the site as a client reaches it.
  std::string baseAddress() const;

 private:
  void accept();
  void readRequest(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const SiteAnswer& answer, bool headOnly);

  SiteOptions options_;
  QTcpServer server_;
};

}  // namespace cirrolink
