/*
 * Checks how a command line becomes a StationOptions value. parseStationOptions takes the
 * arguments, program name first, and a folder that serves as the data folder when none is given.
 * It answers either with a configuration to run with or with an exitMessage and an exit code, so
 * exitMessage is looked at before the configuration is relied on. Nothing is started and no
 * address is contacted.
 */
#include "station/station_config.h"
#include "text/utc_time.h"
#include "cirrolink_version.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(StationOptions, DefaultsPointAtTheLocalSiteAndTheProgramFolder) {
  const StationOptions options = parseStationOptions({"cirrolink"}, "/opt/cirrolink");
  ASSERT_FALSE(options.exitMessage.has_value());
  EXPECT_EQ(options.config.dataDir, "/opt/cirrolink");
  EXPECT_EQ(options.config.siteBase, "http://127.0.0.1:8737");
  EXPECT_EQ(options.config.iconServer, "http://127.0.0.1:8737");
  EXPECT_EQ(options.config.requestTimeoutMs, 60000);
  EXPECT_EQ(options.config.weatherHost, "");
}

TEST(StationOptions, ReadsTheWeatherHostThatStandsInForTheCatalogueHosts) {
  // Both ways of giving a value are covered, as a separate argument and after an equals sign. The
  // final slash is dropped and the port kept.
  const std::pair<QStringList, std::string> cases[] = {
      {{"c", "--weather-host", "http://127.0.0.1:8737"}, "http://127.0.0.1:8737"},
      {{"c", "--weather-host=https://wx.test:81/"}, "https://wx.test:81"},
  };
  for (const auto& [arguments, host] : cases) {
    const StationOptions options = parseStationOptions(arguments, "/p");
    // The message is dereferenced only if the assertion fails, and then it is there; on success
    // the streamed part is not evaluated.
    ASSERT_FALSE(options.exitMessage.has_value()) << options.exitMessage->toStdString();
    EXPECT_EQ(options.config.weatherHost, host);
    // The weather host is a setting of its own and must not move the site's address.
    EXPECT_EQ(options.config.siteBase, "http://127.0.0.1:8737");
  }
}

TEST(StationOptions, ReadsTheSiteTheImageServerAndTheDataFolder) {
  struct Case {
    QStringList arguments;
    std::string site, iconServer, dataDir;
  };
  // Each row also checks that the options it leaves out keep their defaults. An icon base given
  // with a path is cut back to scheme and host, while the site loses just its final slash.
  const Case cases[] = {
      {{"c", "--site", "http://wx.test:81/", "--data-dir", "/srv/wx"}, "http://wx.test:81", "http://127.0.0.1:8737",
       "/srv/wx"},
      {{"c", "--icon-base", "https://img.test"}, "http://127.0.0.1:8737", "https://img.test", "/p"},
      {{"c", "--icon-base=https://img.test/web/common/intlwxicons/52"}, "http://127.0.0.1:8737", "https://img.test",
       "/p"},
  };
  for (const Case& c : cases) {
    const StationOptions options = parseStationOptions(c.arguments, "/p");
    ASSERT_FALSE(options.exitMessage.has_value()) << options.exitMessage->toStdString();
    EXPECT_EQ(options.config.siteBase, c.site);
    EXPECT_EQ(options.config.iconServer, c.iconServer);
    EXPECT_EQ(options.config.dataDir, c.dataDir);
  }
}

TEST(StationOptions, ReadsTheRunModesAndTheRequestTimeLimit) {
  const StationOptions plain = parseStationOptions({"c"}, "/p");
  EXPECT_FALSE(plain.once);
  // Tells a folder named by the operator from the fallback, which dataDir alone cannot show.
  EXPECT_FALSE(plain.dataDirGiven);
  EXPECT_FALSE(plain.screenshotFile.has_value());
  EXPECT_FALSE(plain.exitWhenShown);

  // The number after --timeout-ms is in milliseconds and replaces the default of 60000.
  const StationOptions once = parseStationOptions({"c", "--once", "--timeout-ms", "250", "--data-dir", "/d"}, "/p");
  ASSERT_FALSE(once.exitMessage.has_value()) << once.exitMessage->toStdString();
  EXPECT_TRUE(once.once);
  EXPECT_TRUE(once.dataDirGiven);
  EXPECT_EQ(once.config.requestTimeoutMs, 250);

  const StationOptions picture = parseStationOptions({"c", "--screenshot", "w.png", "--screenshot-after", "900"}, "/p");
  ASSERT_FALSE(picture.exitMessage.has_value()) << picture.exitMessage->toStdString();
  EXPECT_EQ(picture.screenshotFile, "w.png");
  EXPECT_EQ(picture.screenshotAfterMs, 900);
  EXPECT_TRUE(parseStationOptions({"c", "--exit-when-shown"}, "/p").exitWhenShown);
  const StationOptions history = parseStationOptions({"c", "--history-csv", "--since", "2026-12-17T14:35"}, "/p");
  ASSERT_FALSE(history.exitMessage.has_value()) << history.exitMessage->toStdString();
  EXPECT_TRUE(history.historyCsv);
  // The time is read as UTC to the minute, by the same function that the expected value comes
  // from.
  EXPECT_EQ(history.historySince, parseUtcMinute("2026-12-17T14:35"));
  // --show needs --screenshot beside it; alone it is refused, as the table of refusals below
  // shows.
  EXPECT_TRUE(parseStationOptions({"c", "--screenshot", "h.png", "--show", "history"}, "/p").showHistory);
  // Options for the README's picture and the start-up benchmark, not for the operator.
  const QString help = *parseStationOptions({"c", "--help"}, "/p").exitMessage;
  EXPECT_FALSE(help.contains("screenshot"));
  EXPECT_FALSE(help.contains("exit-when-shown"));
}

TEST(StationOptions, RefusesWhatItCannotUseAndAnswersHelpAndVersion) {
  // 2 stands for a refused command line, 0 for help and version, which also end the program. Some
  // options are refused only for their company: --once with --screenshot or --history-csv, and
  // --since without --history-csv. A weather host needs its scheme and may have neither path nor
  // query.
  const std::pair<QStringList, int> cases[] = {
      {{"c", "--site", "ftp://wx.test"}, 2}, {{"c", "--site", "wx.test"}, 2}, {{"c", "--bogus"}, 2},
      {{"c", "extra"}, 2},                   {{"c", "--help"}, 0},            {{"c", "--version"}, 0},
      {{"c", "--timeout-ms", "0"}, 2},       {{"c", "--timeout-ms", "5s"}, 2},
      {{"c", "--once", "--screenshot", "w.png"}, 2},
      {{"c", "--weather-host", "127.0.0.1:8737"}, 2}, {{"c", "--weather-host", "http://h/api/data"}, 2},
      {{"c", "--weather-host", "http://h?x=1"}, 2},
      {{"c", "--history-csv", "--since", "2026-12-17"}, 2}, {{"c", "--since", "2026-12-17T14:35"}, 2},
      {{"c", "--history-csv", "--once"}, 2},
      {{"c", "--show", "history"}, 2}, {{"c", "--screenshot", "h.png", "--show", "links"}, 2},
  };
  for (const auto& [arguments, code] : cases) {
    const StationOptions options = parseStationOptions(arguments, "/p");
    // Checked first, because the exit code matters only when there is a message to end with.
    ASSERT_TRUE(options.exitMessage.has_value()) << arguments.join(' ').toStdString();
    EXPECT_EQ(options.exitCode, code) << arguments.join(' ').toStdString();
  }
  EXPECT_TRUE(parseStationOptions({"c", "--help"}, "/p").exitMessage->contains("--data-dir"));
  // The literals around CIRROLINK_VERSION are joined at compile time, so the macro has to be a
  // string literal itself.
  EXPECT_EQ(*parseStationOptions({"c", "--version"}, "/p").exitMessage, "cirrolink " CIRROLINK_VERSION "\n");
}

}  // namespace
}  // namespace cirrolink
