// The station core on its own, no window: its network parts are fakes of
// the test's (a weather service that answers with a fresh METAR report, a
// KISS link that records what it is given), its files lie in a folder of
// the test's own.
#include "station/core/station.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "station/core/file_parts.h"
#include "station/core/online_parts.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {
namespace {

// Rosario's airport ten minutes ago, as the METAR service writes it.
QByteArray freshMetar() {
  // The ten minutes come off before the time is split into fields, so shortly after midnight the
  // day changes too: 00:04 on the 5th gives "042354Z".
  const std::time_t tenMinutesAgo = std::time(nullptr) - 600;
  std::tm utc{};
  gmtime_r(&tenMinutesAgo, &utc);
  char report[128];
  std::snprintf(report, sizeof report, "METAR SAAR %02d%02d%02dZ 22010KT 9999 FEW030 21/10 Q1013\n", utc.tm_mday,
                utc.tm_hour, utc.tm_min);
  // The conversion to QByteArray copies the text, so the local buffer may go.
  return report;
}

// Answers every request, from the event loop, with a fresh report.
class FakeWeatherService : public PageFetcher {
 public:
  // The list of addresses belongs to FakeOnlineParts and is held by reference, so it outlasts each
  // fetcher and the test can read it after a cycle.
  explicit FakeWeatherService(std::vector<std::string>& asked) : asked_(asked) {}
  void start(const std::string& address, bool keepBody, Done done) override {
    asked_.push_back(address);
    // The answer comes after start() has returned, as a network's would. The timer has no context
    // object, so it fires even if the fetcher is gone by then; the lambda therefore captures the
    // callback and the flag, and not this.
    QTimer::singleShot(0, [done = std::move(done), keepBody] {
      FetchResult result;
      result.status = FetchResult::Status::Ok;
      if (keepBody) result.body = freshMetar();
      done(result);
    });
  }
  // An answer already queued still arrives after a cancel.
  void cancel() override {}

 private:
  std::vector<std::string>& asked_;
};

// A KISS link that takes each frame and answers when the test says so.
class RecordingLink : public FrameLink {
 public:
  RecordingLink(std::vector<OutgoingFrame>& given, QObject* parent) : FrameLink(parent), given_(given) {}
  std::string name() const override { return "KISS 127.0.0.1:8001"; }
  LinkKind kind() const override { return LinkKind::Kiss; }
  void send(const OutgoingFrame& frame) override {
    given_.push_back(frame);
    // The frame's number goes back with the result, so that the result can be matched to its
    // frame. With this as the context, a link deleted before the event loop runs emits nothing.
    QTimer::singleShot(0, this, [this, number = frame.number] { emit finished(LinkResult{true, "", number}); });
  }

 private:
  std::vector<OutgoingFrame>& given_;
};

class FakeOnlineParts : public OnlineParts {
 public:
  std::unique_ptr<PageFetcher> pageFetcher(int, qint64) override {
    return std::make_unique<FakeWeatherService>(asked);
  }
  // The link is a raw pointer owned through its Qt parent, unlike the fetcher, which the caller
  // owns.
  FrameLink* kissLink(const HostPort&, int, QObject* parent) override { return new RecordingLink(kissFrames, parent); }
  FrameLink* aprsIsLink(AprsIsSettings, QObject*) override {
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned.
    ADD_FAILURE() << "no APRS-IS link is set up here";
    return nullptr;
  }

  std::vector<std::string> asked;
  std::vector<OutgoingFrame> kissFrames;
};

class StationTest : public ::testing::Test {
 protected:
  // The zero timers of the fakes and the signal spies' waits need a Qt application with an event
  // loop.
  static void SetUpTestSuite() { ensureQCoreApplication(); }

  StationTest() {
    std::filesystem::copy_file(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt",
                               dir / "wx_web.txt");
  }

  // The station comes back not yet loaded, so a test can attach its spies before load() and see
  // the signals from the start. It is given plain pointers to online and files, which as members
  // of the fixture outlive a station held in the test's body.
  std::unique_ptr<Station> station() {
    StationSetup setup;
    setup.dataDir = dir.path();
    setup.locale = "es_AR";
    setup.timerScale = 0.01;
    setup.online = &online;
    setup.files = files.get();
    return std::make_unique<Station>(setup);
  }
  // The file has no Unit lines. The space after "Enabled=" matters, because the reader skips one
  // character there before it takes the number. A failed ASSERT leaves this helper but not the
  // test that called it.
  void writeSettings(const std::string& city, int enabled, const std::string& every = "10") {
    ASSERT_TRUE(writeFileBytes(dir / "Cirro.ini", "Cirrolink Station 1.0\r\n\r\nPath=\r\nEvery=" + every +
                                                      "\r\nCity=" + city + "\r\nCountry=Argentina\r\nEnabled= " +
                                                      std::to_string(enabled) + "\r\nUPath=WIDE2-1\r\n"));
  }
  std::optional<std::string> settingsFile() const { return readFileBytes(dir / "Cirro.ini"); }
  static bool holds(const std::vector<std::string>& lines, std::string_view part) {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  testing::TempDir dir;
  FakeOnlineParts online;
  // The registry and the history as SQLite files in the test's folder.
  SqliteRegistryStore registry{dir / "registry.sqlite3"};
  std::unique_ptr<FileParts> files = filePartsOver(registry);
};

TEST_F(StationTest, ANewStationStartsQuietOnItsCountrysCapitalAndWritesNothingUntilAChange) {
  auto s = station();
  s->load();
  EXPECT_TRUE(s->firstRun());
  EXPECT_EQ(s->settings().country, "Argentina");  // the locale's
  EXPECT_EQ(s->settings().city, s->cities().cities.front());
  EXPECT_FALSE(s->beaconing());
  EXPECT_TRUE(holds(s->problems(), kNewStationNote));
  // Loading has created no file; the explicit save below is what writes the first one.
  EXPECT_FALSE(settingsFile());

  s->setCity("Rosario");
  ASSERT_TRUE(s->saveSettings());
  // Reading over a plain StationSettings, and not over the station's own values, makes sure that
  // Rosario comes from the file.
  const SettingsLoad saved = applySettingsFile(settingsFile(), StationSettings{});
  EXPECT_EQ(saved.settings.city, "Rosario");
  EXPECT_EQ(saved.settings.beaconing, Beaconing::Off);
}

TEST_F(StationTest, AReadOnlySettingsFileIsKeptUntilTheOperatorChangesAValue) {
  writeSettings("Rosario", 0);
  ::chmod((dir / "Cirro.ini").c_str(), 0444);
  const auto before = settingsFile();
  auto s = station();
  s->load();
  EXPECT_FALSE(s->firstRun());
  EXPECT_TRUE(holds(s->problems(), "settings are not saved until you change one"));
  // Nothing has changed since the load, so the save is refused and the bytes stay the same.
  EXPECT_FALSE(s->saveSettings());
  EXPECT_EQ(settingsFile(), before);

  // The file's mode is still 0444 here: it is the changed city, not a change of permissions, that
  // lets the next save through. The name is held with one byte for the accented letter.
  s->setCity("C\xF3rdoba");
  EXPECT_TRUE(s->saveSettings());
  EXPECT_EQ(applySettingsFile(settingsFile(), StationSettings{}).settings.city, "C\xF3rdoba");
  EXPECT_FALSE(holds(s->problems(), "settings are not saved"));
}

TEST_F(StationTest, BeaconingRunsACycleAtOnceThenOneEachTimeTheMinutesReachTheInterval) {
  writeSettings("Rosario", 0, "2");
  auto s = station();
  QSignalSpy ended(s.get(), &Station::cycleEnded);
  s->load();
  s->connectLinks();
  // With Enabled at 0, loading and connecting the links ask for nothing.
  EXPECT_TRUE(online.asked.empty());

  s->setBeaconing(Beaconing::On);
  ASSERT_TRUE(ended.wait(5000));
  // A METAR source takes one request for a cycle, so each cycle adds exactly one address to the
  // list.
  EXPECT_EQ(online.asked, (std::vector<std::string>{"https://aviationweather.gov/api/data/metar?ids=SAAR&format=raw"}));
  EXPECT_EQ(ended.takeFirst().at(0).value<CycleResult>().outcome, CycleResult::Outcome::Frame);

  // The interval is 2, so the first minute just counts. The test calls minuteElapsed() itself and
  // does not wait for real minutes.
  s->minuteElapsed();
  EXPECT_EQ(online.asked.size(), 1u);
  EXPECT_EQ(s->minutes(), 1);
  s->minuteElapsed();  // the interval
  ASSERT_TRUE(ended.wait(5000));
  EXPECT_EQ(online.asked.size(), 2u);

  // Beaconing off: the minutes still count, no cycle runs.
  s->setBeaconing(Beaconing::Off);
  // Four minutes are twice the interval, so with beaconing on they would have brought further
  // cycles.
  for (int minute = 0; minute < 4; ++minute) s->minuteElapsed();
  EXPECT_EQ(online.asked.size(), 2u);
}

TEST_F(StationTest, EachFrameGoesOnTheLinksAndItsResultsReachItsHistoryRow) {
  writeSettings("Rosario", 1);
  // UISS is off and KISS on, so the frame goes out on one link; the missing link must still leave
  // allSent() true.
  ASSERT_TRUE(writeFileBytes(dir / "Links.ini", "Cirrolink Links 1.0\r\nUISS=0\r\nCall=N0CALL-13\r\nKISS=1\r\n"
                                                "Position=-32.95,-60.66\r\n"));
  auto s = station();
  QSignalSpy done(s.get(), &Station::frameDone);
  QSignalSpy rows(s.get(), &Station::historyRowWritten);
  s->load();
  s->connectLinks();
  s->runCycle();
  ASSERT_TRUE(done.wait(5000));
  const FrameOutcome outcome = done.takeFirst().at(0).value<FrameOutcome>();
  EXPECT_TRUE(outcome.allSent());

  // KISS got the Complete Weather Report, with the station's position.
  ASSERT_EQ(online.kissFrames.size(), 1u);
  EXPECT_EQ(online.kissFrames[0].callSign, "N0CALL-13");
  // The position is written in degrees and minutes: -32.95 is 32 degrees and 0.95 x 60 = 57.00
  // minutes south, and -60.66 is 60 degrees and 39.60 minutes west.
  EXPECT_NE(online.kissFrames[0].info.find("3257.00S/06039.60W_"), std::string::npos) << online.kissFrames[0].info;
  EXPECT_TRUE(online.kissFrames[0].info.ends_with("<Rosario>")) << online.kissFrames[0].info;

  // The cycle's row, then its links' results on the same row.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (const QList<QVariant>& row : rows)
      if (row.at(0).value<HistoryRow>().links.kiss == "sent") return true;
    return false;
  }, 5000));
  const HistoryRow row = rows.last().at(0).value<HistoryRow>();
  EXPECT_EQ(row.city, "Rosario");
  EXPECT_EQ(row.links.uiss, "off");
  // This is the 21 of "21/10" in the fake report, where the second number is the dew point.
  EXPECT_EQ(row.temperatureC, 21.0);
}

}  // namespace
}  // namespace cirrolink
