// The HTTP fetch against servers that never stop: each request must end
// for good when its time or size runs out (the connection closed, nothing
// left behind), and what the server sends must never pile up in memory.
// And through the proxies the environment names, as the station asks.

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "cirrolink_version.h"
#include "net/compressed_body.h"
#include "net/curl_session.h"
#include "net/hostile_server.h"
#include "net/page_fetch.h"
#include "support/child_process.h"
#include "support/qt_application.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;
using testing::compressedBody;
using testing::HostileServer;
using testing::ScopedEnv;

// Far below what a runaway request takes (hundreds of megabytes) and above
// what one bounded request may hold. AddressSanitizer pads every block and
// keeps freed ones in quarantine, so the same work shows more memory there.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::int64_t kMemoryBound = 96 * 1024 * 1024;
#else
// Compared with the growth since a fetch began, not with the whole process, so the size of the
// test program itself does not count.
constexpr std::int64_t kMemoryBound = 24 * 1024 * 1024;
#endif

// The process's resident memory, in bytes.
std::int64_t residentBytes() {
  // The first two fields of statm are the total and the resident size, both in pages. The total is
  // read only to step over it, and the page size turns the second into bytes.
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// The fetches of one test share `client`, so a connection kept by one can serve the next. fetch()
// leaves what it measured in memoryGrowth and repliesLeft, where expectEndsAndCloses() reads it.
// GoogleTest makes a new fixture for each test, so nothing carries over between tests.
class PageFetchTest : public ::testing::Test {
 protected:
  // Has to stay well under the 10 s that fetch() waits and under the 5 s pause of the drip cases.
  // Otherwise those cases would not meet the deadline in the middle of a pause.
  static constexpr int kTimeLimitMs = 1500;
  // 262144 bytes. The 8 MB bombs inflate to 32 times this, while their compressed form stays far
  // below it.
  static constexpr qint64 kSizeLimit = 256 * 1024;

  static void SetUpTestSuite() { ensureQCoreApplication(); }

  // Runs one fetch to its end, noting the highest resident memory seen on
  // the way.
  FetchResult fetch(const std::string& address, bool keepBody = true, qint64 sizeLimit = kSizeLimit) {
    PageFetch fetch(client, kTimeLimitMs, sizeLimit);
    std::optional<FetchResult> result;
    // Taken before start(), so that whatever the request allocates from its first step on counts
    // as growth.
    const std::int64_t before = residentBytes();
    fetch.start(address, keepBody, [&](const FetchResult& r) { result = r; });
    // At least 1000 turns of 10 ms, about 10 s, against a time limit of 1.5 s. qWait() runs the
    // event loop on this thread, which the fetch needs to make progress; a plain sleep would stall
    // it.
    for (int i = 0; i < 1000 && !result; ++i) {
      QTest::qWait(10);
      // Only ever raised here, so it spans several fetches until a caller sets it back to 0.
      // Memory is sampled after each wait, not continuously.
      memoryGrowth = std::max(memoryGrowth, residentBytes() - before);
    }
    // Counted while `fetch` still exists, so the number shows what the end of the request cleaned
    // up and not what the destructor did.
    repliesLeft = transfersOf(client);
    // Without a callback the test gets an ordinary failure. Its text matches none of the messages
    // the cases look for, so it shows up in their output.
    return result.value_or(FetchResult{FetchResult::Status::Failed, {}, false, "never finished", {}});
  }

  // Transfers the session still runs once deferred deletions have run.
  static std::size_t transfersOf(const CurlSession& client) {
    // Processing events by hand, outside a running event loop, does not deliver DeferredDelete
    // events. They are therefore asked for by type, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return client.transfers();
  }

  // One misbehaving server and the outcome expected of the fetch. The first fields after the name
  // go to HostileServer as they are. The cases are written as plain brace lists, so the order of
  // the fields matters.
  struct Hostile {
    std::string what;
    std::string beginning;
    std::string piece;  // sent over and over; none: the answer ends
    // 0 ms sends as fast as the client takes the bytes, so size runs out first; a long pause makes
    // time run out first.
    std::chrono::milliseconds pause;
    FetchResult::Status status;
    // A part of the expected message, not the whole of it. It goes to std::string::find, so it may
    // not be null.
    const char* error;
  };

  // The request ends as the case says, its connection is closed, nothing
  // is left behind and the server's bytes never piled up.
  void expectEndsAndCloses(const Hostile& c) {
    SCOPED_TRACE(c.what);
    HostileServer server(c.beginning, c.piece, c.pause);
    // fetch() only raises this value, so a peak left by an earlier case would otherwise be blamed
    // on this one.
    memoryGrowth = 0;
    const FetchResult result = fetch(server.address());
    EXPECT_EQ(result.status, c.status) << result.error;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    // Bytes had arrived in many of these cases, but a request that was given up must not hand over
    // part of a page.
    EXPECT_TRUE(result.body.isEmpty());
    // The server notices the close through a failed send or an ended read, also in the middle of a
    // pause, as it polls every 20 ms. This wait sleeps without running Qt events, so the client
    // must have closed already and cannot rely on a later turn of the event loop.
    EXPECT_TRUE(server.waitForClientClose(2s)) << "the connection stays open";
    const std::uint64_t sentAtClose = server.bytesSent();
    // The server goes on to accept new connections after a close, so a client that quietly tried
    // again would raise the count. qWait() keeps the event loop running to give it the chance.
    QTest::qWait(100);
    EXPECT_EQ(server.bytesSent(), sentAtClose) << "the server still gets its bytes taken";
    EXPECT_EQ(repliesLeft, 0u);
    EXPECT_LT(memoryGrowth, kMemoryBound) << "sent " << server.bytesSent();
  }

  CurlSession client;
  std::int64_t memoryGrowth = 0;
  // Starts above 0 so that the check for 0 can pass only after fetch() has really counted.
  std::size_t repliesLeft = 1;
};

// Every encoding the station asks for and decodes.
constexpr const char* kEncodings[] = {"gzip", "deflate", "br"};

// Each full chunk is 22 bytes for 16 of body: "10", a line end, the bytes and another line end.
// The closing empty chunk is left out, so a body framed this way never ends properly.
std::string inSmallChunks(const std::string& body) { return testing::inChunks(body, 16); }

// Covers the ways a body can exceed a limit: by the bytes received, by the length announced, by
// what it inflates to, or by taking too long.
TEST_F(PageFetchTest, AnEndlessOrOversizedAnswerEndsTheRequestAndClosesTheConnection) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // The first three send at full speed and must fail on size. The two that trickle get through
  // about 30 pieces in 1.5 s, some 390 bytes of headers or 180 of body, so nothing but the
  // deadline can end them.
  std::vector<Hostile> cases = {
      {"endless chunked body in small pieces", ok + "Transfer-Encoding: chunked\r\n\r\n",
       inSmallChunks(std::string(16, 'x')), 0ms, FetchResult::Status::Failed, "larger than"},
      {"a length over the limit", ok + "Content-Length: 99999999\r\n\r\n", std::string(16384, 'x'), 0ms,
       FetchResult::Status::Failed, "larger than"},
      {"endless body without a length", ok + "Connection: close\r\n\r\n", std::string(16384, 'x'), 0ms,
       FetchResult::Status::Failed, "larger than"},
      {"headers that trickle", ok, "X-Filler: a\r\n", 50ms, FetchResult::Status::TimedOut, "no answer within"},
      {"body that trickles", ok + "Transfer-Encoding: chunked\r\n\r\n", "1\r\nx\r\n", 50ms,
       FetchResult::Status::TimedOut, "no answer within"},
  };
  // A bomb: 8 MB of one letter, a few kilobytes once compressed.
  const std::string plain(8 * 1024 * 1024, 'x');
  for (const char* encoding : kEncodings) {
    const std::string bomb = compressedBody(plain, encoding);
    const std::string coded = ok + "Content-Encoding: " + encoding + "\r\n";
    // The framing is whole and the length is true, and the compressed bytes fit the limit. The
    // case can therefore fail only if the limit is applied to the inflated bytes.
    cases.push_back({encoding + std::string(" bomb with a length"), coded + "Content-Length: " + std::to_string(bomb.size()) + "\r\n\r\n" + bomb, "", 0ms,
                     FetchResult::Status::Failed, "larger than"});
    // The server ends its side without a last chunk. The size error is still the one expected, so
    // the limit has to be noticed before the broken ending.
    cases.push_back({encoding + std::string(" bomb in small chunks"), coded + "Transfer-Encoding: chunked\r\n\r\n" + inSmallChunks(bomb), "", 0ms,
                     FetchResult::Status::Failed, "larger than"});
  }
  for (const Hostile& c : cases) expectEndsAndCloses(c);
}

TEST_F(PageFetchTest, EndlessHeadersEndTheRequestAndCloseTheConnection) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // The blank line that ends the headers never comes, so the limit on the body cannot help. In the
  // second case not even a line ends, so unfinished lines must count. In the third, a count that
  // began afresh at every line starting with "HTTP/" would never reach the limit.
  const Hostile cases[] = {
      {"endless headers", ok, "X-Filler: " + std::string(100, 'a') + "\r\n", 0ms, FetchResult::Status::Failed,
       "headers are longer than"},
      {"one endless header line", ok + "X-Filler: ", std::string(1024, 'a'), 0ms, FetchResult::Status::Failed,
       "headers are longer than"},
      {"endless header lines that begin as status lines do", ok, "HTTP/1.1 200: " + std::string(100, 'a') + "\r\n",
       0ms, FetchResult::Status::Failed, "headers are longer than"},
  };
  for (const Hostile& c : cases) expectEndsAndCloses(c);
}

// A server that keeps the connection alive with a byte now and then is
// given up at the deadline all the same: the deadline covers the whole
// request, not a pause between two bytes.
TEST_F(PageFetchTest, ADripOfBytesEndsTheRequestAtTheTimeLimit) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // The server sends one byte at once and the next after 5 s, so the deadline at 1.5 s falls
  // inside the pause. A timer that restarted with each byte would pass it by.
  const Hostile cases[] = {
      {"a header byte every 5 s", ok, "X", 5s, FetchResult::Status::TimedOut, "no answer within"},
      {"a body byte every 5 s", ok + "Content-Length: 100\r\n\r\n", "x", 5s, FetchResult::Status::TimedOut,
       "no answer within"},
  };
  for (const Hostile& c : cases) expectEndsAndCloses(c);
}

// Cancelling has to work in the middle of a body, close the connection, and never call the
// callback.
TEST_F(PageFetchTest, CancelClosesTheConnectionWithoutAnAnswer) {
  HostileServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\nx\r\n", 5ms);
  PageFetch fetch(client, kTimeLimitMs, kSizeLimit);
  bool answered = false;
  fetch.start(server.address(), true, [&](const FetchResult&) { answered = true; });
  // Bytes sent mean that the server has accepted the connection and read the request, so cancel()
  // meets a transfer under way. The wait runs events, without which the client would not even
  // connect.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.bytesSent() > 0; }, 5000)) << "the request never began";
  fetch.cancel();
  // Out of the session at once: nothing is left that could answer later.
  EXPECT_EQ(transfersOf(client), 0u);
  // No Qt events run during this wait, so the close must already have been made by cancel() or by
  // the deferred deletions just run.
  EXPECT_TRUE(server.waitForClientClose(2s));
  EXPECT_FALSE(answered);
}

// The cycle's two requests go over one connection; one given up on a
// limit closes the connection it took, so that nothing more is read.
TEST_F(PageFetchTest, AConnectionIsKeptForTheNextRequestUnlessARequestOnItIsGivenUp) {
  // The answer includes its last chunk. On a connection that stays open, this is the only sign
  // that the body is over.
  HostileServer server(HostileServer::KeptAlive{},
                       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n");
  ASSERT_EQ(fetch(server.address()).body.toStdString(), "ok");
  ASSERT_EQ(fetch(server.address()).body.toStdString(), "ok");
  EXPECT_EQ(server.requests(), 2);
  EXPECT_EQ(server.connections(), 1);
  // A limit of 1 byte makes the same answer too large. The connection count is still 1 afterwards,
  // which shows that this request took the kept connection, so the close checked below is the
  // close of that one.
  const FetchResult tooLarge = fetch(server.address(), true, 1);
  EXPECT_NE(tooLarge.error.find("larger than 1 bytes"), std::string::npos) << tooLarge.error;
  EXPECT_EQ(server.connections(), 1);
  EXPECT_TRUE(server.waitForClientClose(2s)) << "the connection stays open";
}

TEST_F(PageFetchTest, AnAnswerWithinTheLimitsArrivesWhole) {
  // Headers and chunk framing count towards the limit too.
  std::string body(kSizeLimit - 4096, 'y');
  // Puts multi-byte UTF-8 characters at the front, so a body altered by a text conversion would
  // not compare equal. Nine bytes replace ten, which leaves 258047.
  body.replace(0, 10, "\xC3\xA1\xE2\x82\xAC ok ");
  const std::string plain = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n";
  std::string chunked;
  // Makes nine chunks: eight of 0x7000 bytes and a last one of 0x6fff. Framing adds 14 bytes to
  // each, 126 in all, well within the 4096 set aside. The extension after each size must be
  // skipped by the reader.
  for (std::size_t at = 0; at < body.size(); at += 0x7000) {
    const std::string piece = body.substr(at, 0x7000);
    char size[16];
    std::snprintf(size, sizeof size, "%zx;ext=1\r\n", piece.size());
    chunked += size + piece + "\r\n";
  }
  // One body, ended in each way a client must understand: by its length, by the close, or by a
  // last chunk. The trailer must not end up in the body, and the interim answer must not be taken
  // for the real one.
  std::vector<std::pair<std::string, std::string>> answers = {
      {"with a length", plain + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body},
      {"until the connection closes", plain + "\r\n" + body},
      {"in chunks", plain + "Transfer-Encoding: chunked\r\n\r\n" + chunked + "0\r\nX-Trailer: 1\r\n\r\n"},
      {"after an interim answer", "HTTP/1.1 100 Continue\r\n\r\n" + plain + "Content-Length: " +
                                      std::to_string(body.size()) + "\r\n\r\n" + body},
  };
  for (const char* encoding : kEncodings) {
    // Content-Length gives the compressed size, while the comparison below is with the inflated
    // body.
    const std::string zipped = compressedBody(body, encoding);
    answers.emplace_back(encoding, plain + "Content-Encoding: " + encoding + "\r\nContent-Length: " +
                                       std::to_string(zipped.size()) + "\r\n\r\n" + zipped);
  }
  for (const auto& [what, answer] : answers) {
    SCOPED_TRACE(what);
    // With an empty piece the server shuts down its sending side after the answer, which is what
    // ends the body that has no length.
    HostileServer server(answer, "");
    const FetchResult result = fetch(server.address());
    ASSERT_EQ(result.status, FetchResult::Status::Ok) << result.error;
    EXPECT_EQ(result.body.toStdString(), body);
    EXPECT_TRUE(result.declaredUtf8);
    EXPECT_TRUE(server.waitForClientClose(2s));
  }
}

TEST_F(PageFetchTest, AnErrorPageArrivesAsAPageAndARedirectIsFollowed) {
  // Must be made before `moved`, whose answer contains its address. The port is known once the
  // constructor has returned.
  HostileServer page("HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n\r\nNo page.", "");
  HostileServer moved("HTTP/1.1 302 Found\r\nLocation: " + page.address("/there") + "\r\nContent-Length: 0\r\n\r\n", "");
  const FetchResult result = fetch(moved.address());
  // An HTTP error status still counts as Ok here: the page is delivered, and httpError carries the
  // status beside it.
  ASSERT_EQ(result.status, FetchResult::Status::Ok) << result.error;
  EXPECT_EQ(result.body.toStdString(), "No page.");
  EXPECT_EQ(result.httpError, "server replied: 404 Not Found");
  EXPECT_NE(page.request().find("GET /there HTTP/1.1\r\n"), std::string::npos) << page.request();
}

TEST_F(PageFetchTest, RedirectsAreFollowedFiveTimesAtMost) {
  // The two sides of the boundary: five redirects lead to the page, a sixth ends the request.
  const std::pair<int, FetchResult::Status> cases[] = {
      {5, FetchResult::Status::Ok},
      {6, FetchResult::Status::Failed},
  };
  for (const auto& [redirects, status] : cases) {
    SCOPED_TRACE(redirects);
    // Each server sends the fetch on to the one made before it.
    std::vector<std::unique_ptr<HostileServer>> chain;
    // The front of the chain is the page itself and the back is where the fetch starts. Servers
    // are held by pointer because they can be neither copied nor moved; their thread works on
    // `this`.
    chain.push_back(std::make_unique<HostileServer>("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", ""));
    for (int i = 0; i < redirects; ++i) {
      chain.push_back(std::make_unique<HostileServer>(
          "HTTP/1.1 302 Found\r\nLocation: " + chain.back()->address() + "\r\nContent-Length: 0\r\n\r\n", ""));
    }
    const FetchResult result = fetch(chain.back()->address());
    EXPECT_EQ(result.status, status) << result.error;
    if (status == FetchResult::Status::Ok) {
      EXPECT_EQ(result.body.toStdString(), "ok");
    } else {
      EXPECT_EQ(result.error, "too many redirects");
      // The sixth redirect points at this server, so an empty request shows that the fetch stopped
      // before following it.
      EXPECT_TRUE(chain.front()->request().empty()) << "the page at the end was asked for";
    }
  }
}

TEST_F(PageFetchTest, AnAnswerInAnOlderOrOddFormArrives) {
  // In turn: bare line feeds under HTTP/1.0, a header folded onto a second line, and a 204, which
  // by definition has no body and so needs no length.
  const std::pair<std::string, std::string> answers[] = {
      {"HTTP/1.0 200 OK\nContent-Length: 5\n\nhello", "hello"},
      {"HTTP/1.1 200 OK\r\nX: a\r\n b\r\nContent-Length: 2\r\n\r\nok", "ok"},
      {"HTTP/1.1 204 No Content\r\n\r\n", ""},
  };
  for (const auto& [answer, body] : answers) {
    SCOPED_TRACE(answer);
    HostileServer server(answer, "");
    const FetchResult result = fetch(server.address());
    ASSERT_EQ(result.status, FetchResult::Status::Ok) << result.error;
    EXPECT_EQ(result.body.toStdString(), body);
  }
}

TEST_F(PageFetchTest, AnAnswerThatIsNotHttpOrIsCutOffIsAFailure) {
  const std::string zipped = compressedBody(std::string(3000, 'z'), "deflate");
  struct Case {
    std::string answer;
    FetchResult::Status status;
    const char* why;
  };
  // In the last case Content-Length matches the 10 bytes sent, so HTTP sees a whole body and only
  // the unfinished compressed stream gives the cut away.
  std::vector<Case> cases = {
      {"SSH-2.0-OpenSSH\r\n", FetchResult::Status::Failed, "closed before"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", FetchResult::Status::Failed, "closed before"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\n\r\nxx", FetchResult::Status::Failed,
       "encoding we cannot read: zstd"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot gzip at all", FetchResult::Status::Failed,
       "cannot be inflated"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\nnot brotli at all", FetchResult::Status::Failed,
       "cannot be inflated"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + zipped.substr(0, zipped.size() / 2),
       FetchResult::Status::Failed, "is cut off"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 10\r\n\r\n" + zipped.substr(0, 10),
       FetchResult::Status::Failed, "is cut off"},
  };
  // Half a compressed page, framed each way HTTP can end a body; libcurl
  // 7.88 takes each of these for a whole page.
  std::string page;
  // Varied numbers keep the page from compressing to almost nothing, so half of it is still a
  // sizeable stream. At no more than 11 bytes a line it stays under 220000 bytes, so the size
  // limit cannot be what ends the request.
  for (int i = 0; i < 20000; ++i) page += "line " + std::to_string(i * 7919 % 10007) + "\n";
  for (const char* encoding : kEncodings) {
    const std::string whole = compressedBody(page, encoding);
    const std::string half = whole.substr(0, whole.size() / 2);
    const std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Encoding: ") + encoding + "\r\n";
    // Each framing is complete for the half it carries. The last chunk is added by hand because
    // inChunks() leaves it out.
    for (const std::string& framed : {
             head + "Content-Length: " + std::to_string(half.size()) + "\r\n\r\n" + half,
             head + "Transfer-Encoding: chunked\r\n\r\n" + testing::inChunks(half, 1000) + "0\r\n\r\n",
             head + "Connection: close\r\n\r\n" + half,
         }) {
      cases.push_back({framed, FetchResult::Status::Failed, "is cut off"});
    }
  }
  for (const Case& c : cases) {
    // Shortened because the answers hold long compressed data.
    SCOPED_TRACE(c.answer.substr(0, 120));
    HostileServer server(c.answer, "");
    const FetchResult result = fetch(server.address());
    EXPECT_EQ(result.status, c.status) << result.error;
    EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    EXPECT_TRUE(result.body.isEmpty());
  }
  // A chunk size that cannot be read: no page comes of it.
  HostileServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "");
  const FetchResult result = fetch(server.address());
  EXPECT_EQ(result.status, FetchResult::Status::Failed);
  EXPECT_TRUE(result.body.isEmpty()) << result.error;
}

// The loopback servers stand in for a proxy and a site; the site's name
// never leaves the proxy, so nothing is looked up or reached beyond
// 127.0.0.1.
TEST_F(PageFetchTest, ARequestGoesThroughTheProxyTheEnvironmentNames) {
  struct Case {
    const char* variable;
    const char* address;
    const char* requestLine;
  };
  // A plain request names the full address to the proxy, while https asks for a tunnel to host and
  // port, with the default 443 filled in. all_proxy serves when no variable for the scheme is set.
  const Case cases[] = {
      {"http_proxy", "http://weather.example:8080/p.html", "GET http://weather.example:8080/p.html HTTP/1.1\r\n"},
      {"https_proxy", "https://weather.example/p.html", "CONNECT weather.example:443 HTTP/1.1\r\n"},
      {"all_proxy", "http://weather.example:8080/p.html", "GET http://weather.example:8080/p.html HTTP/1.1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    HostileServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
    const ScopedEnv http("http_proxy", std::nullopt), https("https_proxy", std::nullopt);
    const ScopedEnv all("all_proxy", std::nullopt), allInCapitals("ALL_PROXY", std::nullopt);
    // Made after the clearing above, since it sets one of the same variables again. An empty path
    // leaves just scheme, host and port.
    const ScopedEnv named(c.variable, proxy.address(""));
    // The result is ignored: no real site stands behind the https tunnel, and what matters is the
    // first line the proxy received.
    fetch(c.address);
    // rfind() from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(proxy.request().rfind(c.requestLine, 0), 0u) << proxy.request();
  }
}

// A proxy that cannot be reached is named by its address, and as the
// proxy, so the operator knows it was the proxy and not the site.
TEST_F(PageFetchTest, AProxyThatCannotBeReachedIsNamed) {
  const std::string closed = "127.0.0.1:" + std::to_string(testing::freeLoopbackPort());
  struct Case {
    const char* variable;  // none: no proxy
    std::string address;
    std::string error;
  };
  const Case cases[] = {
      {"http_proxy", "http://weather.example/p.html", "no connection: nothing answers at the proxy " + closed},
      {"https_proxy", "https://weather.example/p.html", "no connection: nothing answers at the proxy " + closed},
      {nullptr, "http://" + closed + "/p.html", "no connection: nothing answers at " + closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const ScopedEnv http("http_proxy", std::nullopt), https("https_proxy", std::nullopt);
    const ScopedEnv all("all_proxy", std::nullopt), allInCapitals("ALL_PROXY", std::nullopt);
    // Stays empty for the case without a proxy, where the message must name the address without
    // calling it a proxy.
    const std::optional<ScopedEnv> named =
        c.variable ? std::make_optional<ScopedEnv>(c.variable, "http://" + closed) : std::nullopt;
    const FetchResult result = fetch(c.address);
    EXPECT_EQ(result.status, FetchResult::Status::Failed);
    EXPECT_EQ(result.error, c.error);
  }
}

// libcurl, unlike Qt, sends a loopback address through a proxy too, so
// both the site and the proxy can be on 127.0.0.1 here.
TEST_F(PageFetchTest, AHostNamedInNoProxyIsAskedDirectly) {
  const std::pair<const char*, bool> cases[] = {{"127.0.0.1", true}, {"other.example", false}};
  for (const auto& [noProxy, direct] : cases) {
    SCOPED_TRACE(noProxy);
    // Both servers give the same answer, so the fetch succeeds either way and the recorded
    // requests alone tell which one was asked.
    HostileServer site("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
    HostileServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
    const ScopedEnv named("http_proxy", proxy.address("")), skipped("no_proxy", noProxy);
    ASSERT_EQ(fetch(site.address()).status, FetchResult::Status::Ok);
    EXPECT_EQ(site.request().empty(), !direct) << site.request();
    EXPECT_EQ(proxy.request().empty(), direct) << proxy.request();
  }
}

// The station has no login for a proxy: it says which proxy failed, and
// sends it nothing beyond the one request.
TEST_F(PageFetchTest, AProxyThatWantsALoginOrSpeaksNoHttpIsNamedInTheFailure) {
  const std::string login =
      "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"proxy\"\r\n"
      "Content-Length: 0\r\n\r\n";
  const std::string garbage = "SSH-2.0-OpenSSH\r\n";
  struct Case {
    const char* variable;
    const char* address;
    std::string answer;
    const char* why;
  };
  // With http the proxy's reply takes the place of the page; with https it answers the CONNECT. A
  // refused login reads the same both ways, but an answer that is not HTTP gives different
  // messages.
  const Case cases[] = {
      {"http_proxy", "http://weather.example/p.html", login, "refused the request: 407 Proxy Authentication Required"},
      {"https_proxy", "https://weather.example/p.html", login, "refused the request: 407 Proxy Authentication Required"},
      {"http_proxy", "http://weather.example/p.html", garbage, "is not HTTP"},
      {"https_proxy", "https://weather.example/p.html", garbage, "Proxy CONNECT aborted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + ": " + c.answer);
    HostileServer proxy(c.answer, "");
    const ScopedEnv http("http_proxy", std::nullopt), https("https_proxy", std::nullopt);
    const ScopedEnv named(c.variable, proxy.address(""));
    const FetchResult result = fetch(c.address);
    EXPECT_EQ(result.status, FetchResult::Status::Failed);
    EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
    const std::string proxyHostPort = proxy.address("").substr(std::string("http://").size());
    EXPECT_NE(result.error.find(proxyHostPort), std::string::npos) << result.error;
    // Comes before the byte count: the server reads until the client closes, so the count is final
    // only then.
    EXPECT_TRUE(proxy.waitForClientClose(2s));
    EXPECT_EQ(proxy.connections(), 1);
    // Shows that no TLS handshake or other data followed the request into a tunnel that was never
    // granted.
    EXPECT_EQ(proxy.bytesAfterRequest(), 0u);
  }
}

TEST_F(PageFetchTest, ARedirectToAnythingButAWebAddressIsRefused) {
  // The file named exists on practically any Linux system, so following that redirect would yield
  // a real body instead of an error.
  for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/p.html"}) {
    SCOPED_TRACE(target);
    HostileServer moved(std::string("HTTP/1.1 302 Found\r\nLocation: ") + target + "\r\nContent-Length: 0\r\n\r\n", "");
    const FetchResult result = fetch(moved.address());
    EXPECT_EQ(result.status, FetchResult::Status::Failed);
    EXPECT_NE(result.error.find(std::string("not a web address: \"") + target + "\""), std::string::npos)
        << result.error;
    EXPECT_TRUE(result.body.isEmpty());
  }
}

// The site's certificate must chain to one the system trusts: a self-made
// one, for the right address, is refused.
TEST_F(PageFetchTest, ASiteWhoseCertificateIsNotTrustedIsRefused) {
  const std::string openssl = CIRROLINK_OPENSSL;
  // CMake leaves a value ending in NOTFOUND when it cannot find a program.
  ASSERT_FALSE(openssl.empty() || openssl.ends_with("NOTFOUND")) << "openssl is not installed (scripts/install-deps.sh)";
  const testing::TempDir dir;
  const std::string key = (dir / "key.pem").string(), certificate = (dir / "certificate.pem").string();
  testing::ChildProcess made({openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", key, "-out", certificate, "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1"});
  ASSERT_EQ(made.waitForExit(20s), 0) << made.output(testing::ChildProcess::Stream::kErr);
  // Port 0 lets the system choose a free port. The server prints the chosen one in its ACCEPT
  // line, from which it is read below.
  testing::ChildProcess site({openssl, "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key});
  const std::string listening = "ACCEPT 127.0.0.1:";
  const std::optional<std::string> line = site.waitForLine(testing::ChildProcess::Stream::kOut, listening, 20s);
  ASSERT_TRUE(line) << site.output(testing::ChildProcess::Stream::kErr);
  const std::string port = line->substr(line->find(listening) + listening.size());
  const FetchResult result = fetch("https://127.0.0.1:" + port + "/");
  EXPECT_EQ(result.status, FetchResult::Status::Failed);
  // The reason is checked too, since a server that could not be reached would also give Failed.
  EXPECT_NE(result.error.find("SSL certificate problem: self-signed certificate"), std::string::npos) << result.error;
  EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(PageFetchTest, TheRequestNamesCirrolinkAndItsVersion) {
  HostileServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
  ASSERT_EQ(fetch(server.address()).status, FetchResult::Status::Ok);
  // The line ends on both sides pin the whole header, so a longer version that merely begins the
  // same does not match.
  EXPECT_NE(server.request().find("\r\nUser-Agent: Cirrolink/" CIRROLINK_VERSION "\r\n"), std::string::npos)
      << server.request();
}

TEST_F(PageFetchTest, AnAddressWithoutAPathAsksForTheRoot) {
  // What follows the port is empty or starts at the query; either way the request line must gain
  // the missing slash.
  const std::pair<std::string, std::string> cases[] = {
      {"", "GET / HTTP/1.1\r\n"},
      {"?ids=SAAR&format=raw", "GET /?ids=SAAR&format=raw HTTP/1.1\r\n"},
  };
  for (const auto& [rest, requestLine] : cases) {
    HostileServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "");
    ASSERT_EQ(fetch(server.address(rest)).status, FetchResult::Status::Ok) << rest;
    EXPECT_EQ(server.request().rfind(requestLine, 0), 0u) << server.request();
  }
}

TEST(PageFetchHeaders, RecognisesAUtf8ContentType) {
  // Case, quotes, a missing space and a missing hyphen make no difference. In the last entry the
  // charset text is part of another parameter's value and must not count.
  const std::pair<const char*, bool> cases[] = {
      {"text/html; charset=utf-8", true}, {"text/html;charset=UTF-8", true}, {"text/html; charset=\"utf-8\"", true},
      {"text/html; charset=utf8", true},  {"text/html", false},              {"text/html; charset=windows-1252", false},
      {"", false},                        {"text/html; name=charset=utf-8", false},
  };
  for (const auto& [header, utf8] : cases) EXPECT_EQ(declaresUtf8(header), utf8) << header;
}

}  // namespace
}  // namespace cirrolink
