// What the direct links put on the wire, read by the programs on the other
// side: the text as UTF-8 (checked with Debian's decode_aprs), over a
// connection that never goes through a web proxy.
#include <QHostInfo>
#include <QNetworkProxy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "link/aprs_is_client.h"
#include "link/kiss_link.h"
#include "tests/link/loopback_peers.h"
#include "tests/report/aprs_decoder.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

enum class Link { kKiss, kAprsIs };

struct Delivery {
  LinkResult result;
  std::string wire;  // what the peer received, as decode_aprs reads it
};

// Sends one frame on a fresh link of that kind to a fresh peer listening
// on `listen`, which the link reaches as `host`.
Delivery deliver(Link kind, const std::string& info, const std::string& host, const QHostAddress& listen) {
  testing::linkTestApplication();
  Delivery delivery;
  bool answered = false;
  const auto record = [&](const LinkResult& r) {
    delivery.result = r;
    answered = true;
  };
  const OutgoingFrame frame{"N0CALL-13", "WIDE2-1", info, 1};
  if (kind == Link::kKiss) {
    testing::LoopbackTnc tnc(listen);
    KissLink link({host, std::to_string(tnc.port())}, 2000);
    QObject::connect(&link, &FrameLink::finished, record);
    link.send(frame);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered && !tnc.received.isEmpty(); }, 5000)) << "the TNC got no frame";
    delivery.wire = tnc.received.toHex(' ').toStdString() + "\n";
    return delivery;
  }
  testing::LoopbackAprsIs server(listen);
  AprsIsSettings settings;
  settings.server = {host, std::to_string(server.port())};
  settings.version = "1.0.0";
  settings.loginTimeout = 2s;
  AprsIsClient link(settings);
  QObject::connect(&link, &FrameLink::finished, record);
  link.send(frame);
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered && server.packets() == 1; }, 5000)) << "the server got no frame";
  if (server.packets() == 1) delivery.wire = server.lines.last().toLatin1().toStdString() + "\n";
  return delivery;
}

TEST(DirectLinks, TheCommentGoesOnTheWireAsUtf8) {
  // Windows-1252, as the program holds it: "ó" is the byte F3.
  const std::string frame = "_12161500c090s005g008t077r000p000P000h50b10150<C\xF3rdoba>";
  struct Case {
    std::string name;
    Link link;
    std::string header;  // the addresses as decode_aprs shows them
  };
  const Case cases[] = {
      {"KISS", Link::kKiss, "N0CALL-13>APCL04,WIDE2-1:"},
      {"APRS-IS", Link::kAprsIs, "N0CALL-13>APCL04,TCPIP*:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Delivery delivery = deliver(c.link, frame, "127.0.0.1", QHostAddress::LocalHost);
    ASSERT_TRUE(delivery.result.sent) << delivery.result.reason;
    std::string error;
    const auto decoded = runDecodeAprs(delivery.wire, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_NE(decoded->find(c.header), std::string::npos) << *decoded;
    EXPECT_NE(decoded->find("Positionless Weather Report"), std::string::npos) << *decoded;
    // "ó" as UTF-8: C3 B3.
    EXPECT_NE(decoded->find("\"<C\xC3\xB3rdoba>\""), std::string::npos) << *decoded;
  }
}

// A web proxy that answers nothing and counts who came to it.
class SilentProxy {
 public:
  SilentProxy() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      server_.nextPendingConnection();
      ++connections;
    });
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server_.serverPort()));
  }
  ~SilentProxy() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
  int connections = 0;

 private:
  QTcpServer server_;
};

TEST(DirectLinks, NeverGoThroughAWebProxy) {
  testing::linkTestApplication();
  // Qt never sends a loopback address or "localhost" to a proxy, so the
  // peers are reached by the machine's own name, when /etc/hosts gives it a
  // loopback address (looked up there only: no test asks a name server).
  const QString name = QHostInfo::localHostName();
  QHostAddress loopback;
  std::ifstream hosts("/etc/hosts");
  for (std::string line; std::getline(hosts, line) && loopback.isNull();) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string address, alias;
    fields >> address;
    while (fields >> alias)
      if (QString::fromStdString(alias) == name && QHostAddress(QString::fromStdString(address)).isLoopback())
        loopback = QHostAddress(QString::fromStdString(address));
  }
  if (loopback.isNull() || name.startsWith("localhost"))
    GTEST_SKIP() << "/etc/hosts gives the machine's name no loopback address";

  for (const Link link : {Link::kKiss, Link::kAprsIs}) {
    SCOPED_TRACE(link == Link::kKiss ? "KISS" : "APRS-IS");
    SilentProxy proxy;
    const Delivery delivery = deliver(link, "@frame", name.toStdString(), loopback);
    EXPECT_TRUE(delivery.result.sent) << delivery.result.reason;
    EXPECT_EQ(proxy.connections, 0);
  }
}

}  // namespace
}  // namespace cirrolink
