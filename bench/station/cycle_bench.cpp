// The window during a weather cycle: how long its event loop can stall
// while the page is on its way (the labels must keep blinking), and what
// the cycle itself costs beyond waiting for the two requests.
//
// The weather site runs on a thread of its own, so that its work is not
// counted as the window's.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>

#include "net/curl_session.h"
#include "net/page_fetch.h"
#include "station/core/file_parts.h"
#include "station/core/online_parts.h"
#include "station/window/form1.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "tools/wxsite/wxsite_server.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

class SiteThread : public QThread {
 public:
  explicit SiteThread(SiteOptions options) : options_(std::move(options)) {
    auto ready = address_.get_future();
    start();
    base_ = ready.get();
  }
  ~SiteThread() override {
    quit();
    wait();
  }
  const std::string& base() const { return base_; }

 protected:
  void run() override {
    WxSiteServer server(options_);
    address_.set_value(server.listen(0) ? server.baseAddress() : "");
    exec();
  }

 private:
  SiteOptions options_;
  std::promise<std::string> address_;
  std::string base_;
};

// A shown station window on its own folder and registry, beaconing, whose
// catalogue has a city with instant pages and one whose pages come slowly.
class StationOnSite {
 public:
  explicit StationOnSite(int slowMs) {
    SiteOptions options;
    options.imageServer = std::string(kIconImageServer);
    options.slowMs = slowMs;
    site_ = std::make_unique<SiteThread>(options);
    folder_ = folderKeeper_.path();
    ::setenv("CIRROLINK_REGISTRY", (folder_ / "registry.sqlite3").c_str(), 1);
    const std::string& base = site_->base();
    writeFileBytes(folder_ / "wx_web.txt", ">Argentina\r\nRosario," + base + "/tiempo/rosario.html\r\nLento," + base +
                                               "/slow/tiempo/rosario.html\r\n*\r\n**\r\n");
    writeFileBytes(folder_ / "Cirro.ini", joinCrLf({"Cirrolink Station 1.0", "", "Every=10", "Country=Argentina",
                                                    "Enabled= 1", "UPath=WIDE2-2"}));
    StationConfig config;
    config.dataDir = folder_;
    config.siteBase = base;
    config.iconServer = std::string(kIconImageServer);
    config.trayAvailable = false;
    config.quit = [] {};
    config.online = &directOnlineParts();
    config.files = &directFileParts();
    form_ = std::make_unique<Form1>(config);
    form_->Form_Load();
    form_->skipStartupCycle();
    form_->show();
    QApplication::processEvents();
  }
  ~StationOnSite() {
    form_.reset();
    site_.reset();
  }

  Form1& form() { return *form_; }
  const std::string& siteBase() const { return site_->base(); }

  // Runs one cycle for the city and waits in the event loop for its end.
  void runCycle(const QString& city, const std::function<void()>& started = {}) {
    // Picked from the list, as the operator does: typed text is no city.
    auto* picker = form_->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const int at = picker->findText(city);
    picker->setCurrentIndex(at);
    emit picker->activated(at);
    QEventLoop loop;
    const auto ended = QObject::connect(form_.get(), &Form1::cycleEnded, &loop, [&] { loop.quit(); });
    form_->Command2_Click();
    if (started) started();
    if (form_->cycleRunning()) loop.exec();
    QObject::disconnect(ended);
  }

 private:
  std::unique_ptr<SiteThread> site_;
  testing::TempDir folderKeeper_;
  std::filesystem::path folder_;
  std::unique_ptr<Form1> form_;
};

// The longest gap between two ticks of a 1 ms timer while a cycle waits
// for a site that answers each request after 3 s.
void BM_EventLoopStallDuringSlowCycle(benchmark::State& state) {
  ensureQApplication();
  StationOnSite station(3000);
  double longestGapMs = 0;
  for (auto _ : state) {
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QElapsedTimer clock;
    qint64 lastTickNs = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      longestGapMs = std::max(longestGapMs, (now - lastTickNs) / 1e6);
      lastTickNs = now;
    });
    clock.start();
    ticker.start();
    station.runCycle(QStringLiteral("Lento"));
    ticker.stop();
  }
  state.counters["longest_stall_ms"] = longestGapMs;
}
BENCHMARK(BM_EventLoopStallDuringSlowCycle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Time for one fetch of the page on its own, averaged over many.
double meanFetchNs(const std::string& address) {
  CurlSession session;
  PageFetch fetch(session, 5000, 4 * 1024 * 1024);
  constexpr int kFetches = 50;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kFetches; ++i) {
    QEventLoop loop;
    fetch.start(address, true, [&](const FetchResult&) { loop.quit(); });
    loop.exec();
  }
  return static_cast<double>(clock.nsecsElapsed()) / kFetches;
}

// A cycle against a site that answers at once, split into the waits for
// the two requests (timed on their own, as the same fetches outside a
// cycle) and the cycle's own work before, between and after them
// (catalogue look-up, scratch file, extraction, readings, frame, the
// hand-over's registry writes, the window's updates).
void BM_CycleOwnCost(benchmark::State& state) {
  ensureQApplication();
  StationOnSite station(0);
  const double requestNs = 2 * meanFetchNs(station.siteBase() + "/tiempo/rosario.html");
  QElapsedTimer clock;
  double cycleNs = 0;
  for (auto _ : state) {
    clock.start();
    station.runCycle(QStringLiteral("Rosario"));
    cycleNs += static_cast<double>(clock.nsecsElapsed());
  }
  const double cycles = static_cast<double>(state.iterations());
  state.counters["own_us"] = (cycleNs / cycles - requestNs) / 1e3;
  state.counters["requests_us"] = requestNs / 1e3;
}
BENCHMARK(BM_CycleOwnCost)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace cirrolink
