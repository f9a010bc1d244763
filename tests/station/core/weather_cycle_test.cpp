// The weather cycle without a window: what it says when it starts, the one
// result it gives, and the limits it keeps on what a site sends.

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "station/core/online_parts.h"
#include "station/core/weather_cycle.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "tools/wxsite/wxsite_server.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

// A site that answers each request with the next of its scripted answers;
// an empty answer is never sent (the request waits for ever).
class ScriptedSite {
 public:
  // Each answer closes its connection, so every request comes in on a new socket. The loop takes
  // all pending connections, as one signal may stand for several.
  explicit ScriptedSite(std::deque<QByteArray> answers) : answers_(std::move(answers)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          // A read counts once it holds the blank line that ends the HTTP headers. A request
          // beyond the script is neither recorded nor answered.
          if (!request.contains("\r\n\r\n") || answers_.empty()) return;
          requestLines.push_back(request.left(request.indexOf("\r\n")));
          const QByteArray answer = answers_.front();
          answers_.pop_front();
          // An empty answer is still used up and its request line recorded, so a test can script a
          // silent request between or after answered ones.
          if (answer.isEmpty()) return;
          socket->write(answer);
          // Qt closes the socket after the written bytes have gone out. The close also marks the
          // end of a body sent without a Content-Length.
          socket->disconnectFromHost();
        });
      }
    });
    // Port 0 lets the system choose a free port, so address() has a meaning only once the site is
    // built.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
  }
  std::string address(const std::string& path = "/p.html") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

  std::vector<QByteArray> requestLines;  // the first line of each request

 private:
  QTcpServer server_;
  std::deque<QByteArray> answers_;
};

// Without the length the client learns the size of the body only as it arrives, up to the close.
QByteArray okAnswer(const QByteArray& body, bool withLength = true) {
  QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
  if (withLength) answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  return answer + "Connection: close\r\n\r\n" + body;
}

class WeatherCycleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  // The catalogue holds one city, so a cycle for any other name finds no address.
  void catalogue(const std::string& address) {
    ASSERT_TRUE(writeFileBytes(dir / "wx_web.txt", ">Argentina\r\nRosario," + address + "\r\n*\r\n**\r\n"));
  }

  // Runs one cycle to its end in a local event loop. The starts pile up over several runs in one
  // test, so a test that loops must look at the last of them.
  CycleResult run(int timeoutMs = 2000) {
    CycleSettings settings{dir.path(), "http://127.0.0.1:8737", iconImageBase(), timeoutMs};
    settings.weatherHost = weatherHost;
    WeatherCycle cycle(settings, directOnlineParts());
    std::optional<CycleResult> result;
    QObject::connect(&cycle, &WeatherCycle::started, [&](const CycleStart& s) { starts.push_back(s); });
    QObject::connect(&cycle, &WeatherCycle::finished, [&](const CycleResult& r) { result = r; });
    CycleRequest request{"Rosario", "Argentina", {}, "3257.00S/06039.00W_"};
    EXPECT_TRUE(cycle.start(request));
    EXPECT_FALSE(cycle.start(request)) << "a second cycle started while one runs";
    // The limit of ten seconds is well above the cycle's own timeout, so a cycle that gives no
    // result fails the test and does not hang it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    // A default result lets the caller's checks go on after a wait that failed.
    return result.value_or(CycleResult{});
  }

  testing::TempDir dir;
  std::string weatherHost;
  std::vector<CycleStart> starts;
};

TEST_F(WeatherCycleTest, SaysWhereItAsksAndEndsWithOneResult) {
  WxSiteServer site(SiteOptions{std::string(kIconImageServer), SiteFault::None, 0});
  ASSERT_TRUE(site.listen(0));
  const std::string address = site.baseAddress() + "/tiempo/rosario.html";
  catalogue(address);
  const CycleResult result = run();
  ASSERT_EQ(result.outcome, CycleResult::Outcome::Frame) << result.reason;
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].conditionsCaption, "Condiciones en: Rosario (Argentina)");
  EXPECT_EQ(starts[0].address, address);
  // For a page the site shown is the one from the settings, not the host that was asked, which is
  // in the address.
  EXPECT_EQ(starts[0].site, "http://127.0.0.1:8737");
  EXPECT_EQ(result.source, SourceKind::Page);
  ASSERT_TRUE(result.report);
  EXPECT_FALSE(result.report->wind.degrees.empty());
  EXPECT_TRUE(result.frame.starts_with("@")) << result.frame;
  // On success the text shown is the frame itself; the failures below show a sentence in its
  // place.
  EXPECT_EQ(result.shown, result.frame);
}

TEST_F(WeatherCycleTest, ACityMissingFromTheCatalogueEndsAtOnceWithoutAsking) {
  catalogue("http://127.0.0.1:9/p.html");
  CycleSettings settings{dir.path(), "http://127.0.0.1:8737", iconImageBase(), 2000};
  WeatherCycle cycle(settings, directOnlineParts());
  std::optional<CycleResult> result;
  QObject::connect(&cycle, &WeatherCycle::started, [&](const CycleStart& s) { starts.push_back(s); });
  QObject::connect(&cycle, &WeatherCycle::finished, [&](const CycleResult& r) { result = r; });
  EXPECT_TRUE(cycle.start(CycleRequest{"Funes", "Argentina", {}, ""}));
  // The result is there as soon as start() returns, with no event loop run in between. A caller
  // must therefore connect to finished before it calls start().
  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome, CycleResult::Outcome::NoInfo);
  EXPECT_EQ(result->shown, "There isn't info for Funes!");
  // The start is announced even though nothing is asked. Its address is present but empty, while
  // its site is absent.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].address, std::optional<std::string>(""));  // the catalogue gave none
  EXPECT_FALSE(starts[0].site);
  EXPECT_FALSE(cycle.isRunning());
}

TEST_F(WeatherCycleTest, ACalmPageGivesACalmFrameWithEmptyDirectionBoxes) {
  const auto page = readFileBytes(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "pages" /
                                  "wind-calm.html");
  ASSERT_TRUE(page);
  const QByteArray body = QByteArray::fromStdString(*page);
  // A page cycle makes two requests, so the same page is scripted twice.
  ScriptedSite site({okAnswer(body), okAnswer(body)});
  catalogue(site.address());
  const CycleResult result = run();
  ASSERT_EQ(result.outcome, CycleResult::Outcome::Frame) << result.reason;
  // Calm air is sent as direction 000 and speed 000. The dots stand for a gust that is not known,
  // and t057 is the temperature in Fahrenheit.
  EXPECT_NE(result.shown.find("_000/000g...t057"), std::string::npos) << result.shown;
  // The frame's zeros do not reach the boxes, which stay as a new WindBoxes has them.
  EXPECT_EQ(result.report->wind, WindBoxes{});
}

TEST_F(WeatherCycleTest, ACatalogueAddressWithAccentsIsRequestedAsTheSameCharacters) {
  ScriptedSite site({okAnswer("first"), okAnswer("second")});
  catalogue(site.address("/tiempo/c\xF3rdoba.html"));  // Windows-1252, as the catalogue holds it
  // The bodies hold no weather and the result is not looked at; the test is about the request
  // lines.
  run();
  ASSERT_EQ(site.requestLines.size(), 2u);
  for (const QByteArray& line : site.requestLines) {
    // The catalogue's byte F3 is the letter U+00F3, which is C3 B3 in UTF-8 and so %C3%B3 in the
    // request. Escaping the raw byte would give %F3, another address for the server.
    EXPECT_EQ(line.toStdString(), "GET /tiempo/c%C3%B3rdoba.html HTTP/1.1");
  }
}

TEST_F(WeatherCycleTest, AWeatherHostTakesTheRequestsMeantForTheCataloguesHost) {
  ScriptedSite site({okAnswer("first"), okAnswer("second")});
  // The ending .invalid is reserved and resolves to no host, so a request that was not redirected
  // could not arrive anywhere.
  catalogue("https://aviationweather.invalid/tiempo/rosario.html?ids=SAAR");
  weatherHost = site.address("");
  run();
  ASSERT_EQ(site.requestLines.size(), 2u);
  // Scheme and host give way to those of the weather host, while path and query are kept as the
  // catalogue has them.
  EXPECT_EQ(site.requestLines[0].toStdString(), "GET /tiempo/rosario.html?ids=SAAR HTTP/1.1");
}

TEST_F(WeatherCycleTest, ASecondRequestThatNeverAnswersTimesOutAndLeavesAnEmptyScratchFile) {
  ScriptedSite site({okAnswer("first"), QByteArray()});
  catalogue(site.address());
  // The short timeout keeps the test quick, since the second request has to run into it.
  const CycleResult result = run(300);
  EXPECT_EQ(result.outcome, CycleResult::Outcome::TimedOut);
  EXPECT_EQ(result.shown, "Inetrnet timeout!");
  // The file has to exist and be empty: a missing file reads as no value, which is not equal to an
  // empty text.
  EXPECT_EQ(readFileBytes(dir / "meteo.txt"), "");
}

TEST_F(WeatherCycleTest, ASitesErrorPageIsKeptInTheScratchFileAndFailsForWantOfTheObservation) {
  for (const QByteArray status : {"404 Not Found", "500 Internal Server Error"}) {
    SCOPED_TRACE(status.toStdString());
    // The length of 8 is that of "No page.", so the transfer itself is complete and the error
    // status is all that is wrong with the answer.
    const QByteArray answer = "HTTP/1.1 " + status +
                              "\r\nContent-Type: text/html\r\nContent-Length: 8\r\nConnection: close\r\n\r\nNo page.";
    ScriptedSite site({answer, answer});
    catalogue(site.address());
    const CycleResult outcome = run();
    EXPECT_EQ(outcome.outcome, CycleResult::Outcome::NoInfo);
    EXPECT_EQ(outcome.shown, "There isn't info for Rosario!");
    // The error page is stored like any other page, with a CRLF after its text.
    EXPECT_EQ(readFileBytes(dir / "meteo.txt"), "No page.\r\n");
    // mid(4) cuts the code and its space, so "404 Not Found" is looked for as "Not Found".
    EXPECT_NE(outcome.reason.find(status.mid(4).toStdString()), std::string::npos) << outcome.reason;
  }
}

// The live services' answers carry their own time; five minutes ago keeps
// them well inside the age a frame may have. "metar" gives DDHHMMZ, any
// other form YYYY-MM-DDTHH:MM.
std::string utcFiveMinutesAgo(std::string_view form) {
  using namespace std::chrono;
  // The minutes come off before the date is taken, so 00:03 gives 23:58 with the date of the day
  // before.
  const auto then = floor<minutes>(system_clock::now()) - minutes{5};
  const auto day = floor<days>(then);
  const year_month_day date{day};
  const hh_mm_ss clock{then - day};
  const unsigned d = static_cast<unsigned>(date.day());
  // The type of count() differs between libraries; the cast to long makes it fit the %ld below.
  const auto h = static_cast<long>(clock.hours().count());
  const auto m = static_cast<long>(clock.minutes().count());
  char text[32];
  if (form == "metar") {
    std::snprintf(text, sizeof text, "%02u%02ld%02ldZ", d, h, m);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), d, h, m);
  }
  return text;
}

TEST_F(WeatherCycleTest, AMetarOrOpenMeteoAddressIsAskedOnceAndShowsItsHostAsTheSite) {
  struct Case {
    const char* what;
    std::string path;
    std::string answer;
  };
  const Case cases[] = {
      {"METAR", "/api/data/metar?ids=SAAR&format=raw",
       "SAAR " + utcFiveMinutesAgo("metar") + " 02008KT 9999 SCT030 14/02 Q1015\n"},
      {"Open-Meteo", "/v1/forecast?latitude=-32.95&longitude=-60.66&current=temperature_2m",
       R"({"current_units":{"time":"iso8601","temperature_2m":"\u00b0C","relative_humidity_2m":"%",)"
       R"("pressure_msl":"hPa","wind_speed_10m":"km/h","wind_direction_10m":"\u00b0"},"current":{"time":")" +
           utcFiveMinutesAgo("iso") +
           R"(","temperature_2m":14.0,"relative_humidity_2m":45,"pressure_msl":1014.9,)"
           R"("wind_speed_10m":15.0,"wind_direction_10m":20}})"},
  };
  for (const Case& c : cases) {
    // Both addresses are on the local host, so the kind of source has to show in something other
    // than the host's name.
    SCOPED_TRACE(c.what);
    // One answer only: a second request would wait for ever and fail the run.
    ScriptedSite site({okAnswer(QByteArray::fromStdString(c.answer))});
    catalogue(site.address(c.path));
    const CycleResult outcome = run();
    EXPECT_EQ(outcome.outcome, CycleResult::Outcome::Frame) << outcome.reason;
    // Both answers give the same wind in miles per hour: 8 knots are 9.2 and 15 km/h are 9.3, and
    // each is written as 009.
    EXPECT_NE(outcome.shown.find("020/009"), std::string::npos) << outcome.shown;
    EXPECT_EQ(site.requestLines.size(), 1u);
    ASSERT_FALSE(starts.empty());
    // Here the site shown is the address without its path, unlike a page's, which comes from the
    // settings.
    EXPECT_EQ(starts.back().site, site.address(""));
  }
}

TEST_F(WeatherCycleTest, APageOverFourMebibytesIsAFailureWithOrWithoutItsLength) {
  // One byte over the limit: 4 x 1024 x 1024 is 4194304, and the page has 4194305.
  const QByteArray huge(4 * 1024 * 1024 + 1, 'x');
  // With a length the size is announced in the headers; without one it shows only as the bytes
  // arrive, and both ways must end in the same failure.
  for (bool withLength : {true, false}) {
    SCOPED_TRACE(withLength);
    ScriptedSite site({okAnswer("first"), okAnswer(huge, withLength)});
    catalogue(site.address());
    const CycleResult outcome = run();
    EXPECT_EQ(outcome.outcome, CycleResult::Outcome::NoInfo);
    EXPECT_EQ(outcome.shown, "There isn't info for Rosario!");
    EXPECT_NE(outcome.reason.find("larger than"), std::string::npos) << outcome.reason;
  }
}

// The reason a script or the operator reads says what happened, briefly.
TEST_F(WeatherCycleTest, EachFailureSaysWhatHappened) {
  // The length matches the 16 bytes of the body, so the download succeeds and the failure lies in
  // the decoding alone.
  const QByteArray notGzip = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\n"
                             "Content-Length: 16\r\nConnection: close\r\n\r\nnot gzip at all!";
  struct Case {
    const char* what;
    std::deque<QByteArray> answers;
    // The address is made by a function because the site's port is known only once the site is
    // built inside the loop.
    std::function<std::string(const ScriptedSite&)> address;
    std::string reason;
  };
  // The last case has no answers, since its text is refused before anything is asked. Its reason
  // quotes the first 200 characters and gives the full count.
  const Case cases[] = {
      {"an empty page", {okAnswer("first"), okAnswer("")}, [](const ScriptedSite& s) { return s.address(); },
       "the site sent an empty page"},
      {"a page that does not decompress", {notGzip, notGzip}, [](const ScriptedSite& s) { return s.address(); },
       "the page could not be decoded"},
      {"a ten-megabyte address", {}, [](const ScriptedSite&) { return std::string(10'000'000, 'a'); },
       "not a web address: \"" + std::string(200, 'a') + "... (10000000 characters)\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSite site(c.answers);
    catalogue(c.address(site));
    const CycleResult outcome = run();
    EXPECT_EQ(outcome.shown, "There isn't info for Rosario!");
    EXPECT_TRUE(outcome.reason.starts_with(c.reason)) << outcome.reason.substr(0, 300);
    // The operator sees the same sentence for each case, so the reason has to tell them apart and
    // yet stay short, even for the address of ten million characters.
    EXPECT_LT(outcome.reason.size(), 400u);
  }
}

TEST_F(WeatherCycleTest, ThePageIsStoredInTheScratchFileInWindows1252) {
  // A page without the icon address fails at the anchor search and stays
  // in meteo.txt, where its bytes can be seen.
  const QByteArray utf8 = "Del NORTE a 5 km/h \xC3\x81 \xE2\x82\xAC";
  ScriptedSite site({okAnswer("first"),
                     "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=UTF-8\r\nConnection: close\r\n\r\n" + utf8});
  catalogue(site.address());
  EXPECT_EQ(run().outcome, CycleResult::Outcome::NoInfo);
  EXPECT_EQ(readFileBytes(dir / "meteo.txt"), "Del NORTE a 5 km/h \xC1 \x80\r\n");
}

}  // namespace
}  // namespace cirrolink
