// The local weather site at the real services' paths: METAR reports as the
// Aviation Weather Center and the NWS station files send them, Open-Meteo's
// JSON, and the faults, for every city of the bundled catalogue.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "text/line_reader.h"
#include "tools/wxpage/bundled_pages.h"
#include "tools/wxsite/site_answer.h"
#include "weather/weather_host.h"

namespace cirrolink {
namespace {

using namespace std::chrono_literals;

// 2026-12-16 15:30:20 UTC: the reports are of 15:27, the model's step 15:30.
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 16} + 15h + 30min + 20s;
// The 250 is the delay in milliseconds that the /slow prefix must report. With no general fault
// set, a fault can come only from the path.
const SiteOptions kOptions{"http://images.test", SiteFault::None, 250};

// The answer's blocks are expected to list these variables in the same order, so the long literals
// below depend on it.
constexpr std::string_view kCurrent =
    "current=temperature_2m,relative_humidity_2m,apparent_temperature,weather_code,cloud_cover,"
    "pressure_msl,wind_speed_10m,wind_direction_10m,wind_gusts_10m";

// Passing a value for more replaces the whole default, so the timezone parameter goes away
// together with the km/h unit.
std::string forecast(std::string_view where, std::string_view more = "&wind_speed_unit=kmh&timezone=GMT") {
  return "/v1/forecast?" + std::string(where) + "&" + std::string(kCurrent) + std::string(more);
}

// Compares complete bodies, because the page and the report describe the same weather in different
// units and rounding. For the first case, 14 km/h divided by 1.852 is 7.6, written as 08 knots;
// 1014.9 hPa becomes Q1015; and NNE, which the model gives as 23 degrees, becomes 020.
TEST(WxSiteServices, MetarReportsSayWhatTheCitysPageSays) {
  struct Case {
    std::string target;
    std::string body;
  };
  // The gusty case works the same way: 41 km/h gives 22 knots and gusts of 63 km/h give 34, while
  // 2.5 degrees is rounded up to 03. Stale reports are three hours old, so 15:27 becomes 12:27 in
  // the report and also in the date line of the station file.
  const Case cases[] = {
      // The page: NNE 14 km/h, 14 °C, 45 %, 10 km, 1014,9 hPa, partly cloudy.
      {"/api/data/metar?ids=SAAR&format=raw", "SAAR 161527Z 02008KT 9999 SCT030 14/02 Q1015\n"},
      {"/api/data/metar?ids=saar", "SAAR 161527Z 02008KT 9999 SCT030 14/02 Q1015\n"},
      // Gusts, visibility in metres, rain, a dew point below zero.
      {"/api/data/metar?ids=SAWH&format=raw", "SAWH 161527Z 25022G34KT 9600 -RA BKN015 03/00 Q0999\n"},
      // "Variable a 5 km/h" under a clear sky.
      {"/api/data/metar?ids=SACO&format=raw", "SACO 161527Z VRB03KT CAVOK 21/10 Q1012\n"},
      // A page city with an Open-Meteo address has no station; several ids, unknown ones left out.
      {"/api/data/metar?ids=SAAR,XXXX,SACO&format=raw",
       "SAAR 161527Z 02008KT 9999 SCT030 14/02 Q1015\nSACO 161527Z VRB03KT CAVOK 21/10 Q1012\n"},
      {"/api/data/metar?ids=ZZZZ&format=raw", ""},
      {"/data/observations/metar/stations/SAAR.TXT", "2026/12/16 15:27\nSAAR 161527Z 02008KT 9999 SCT030 14/02 Q1015\n"},
      {"/stale/api/data/metar?ids=SAAR", "SAAR 161227Z 02008KT 9999 SCT030 14/02 Q1015\n"},
      {"/stale/data/observations/metar/stations/SAAR.TXT",
       "2026/12/16 12:27\nSAAR 161227Z 02008KT 9999 SCT030 14/02 Q1015\n"},
      {"/nil/api/data/metar?ids=SAAR", "SAAR 161527Z NIL\n"},
      {"/nil/data/observations/metar/stations/SAAR.TXT", "2026/12/16 15:27\nSAAR 161527Z NIL\n"},
      {"/nd/api/data/metar?ids=SAAR", "SAAR 161527Z /////KT 9999 SCT030 14/02 Q1015\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const SiteAnswer answer = answerFor(c.target, kOptions, kNow);
    // Holds for the unknown station too: a METAR query without a match succeeds with an empty
    // body, whereas a missing station file is a 404.
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "text/plain");
    EXPECT_EQ(answer.body, c.body);
  }
}

// Looks for typical groups instead of a full report, so the readings behind this station can
// change without breaking the test.
TEST(WxSiteServices, UnitedStatesStationsWriteMilesInchesAndTenths) {
  const std::string report = answerFor("/api/data/metar?ids=TJSJ", kOptions, kNow).body;
  EXPECT_TRUE(report.starts_with("TJSJ 161527Z ")) << report;
  // SM follows a visibility in statute miles, and T0 opens the remark with the temperature in
  // tenths, where the 0 stands for a value that is not negative.
  for (const char* group : {"SM ", " A", " RMK AO2 SLP", " T0"}) {
    EXPECT_NE(report.find(group), std::string::npos) << group << " in " << report;
  }
  // A Q group would give the pressure in hectopascals, which these reports must not do.
  EXPECT_EQ(report.find(" Q"), std::string::npos) << report;
}

TEST(WxSiteServices, RequestsTheServicesRefuseAreRefused) {
  // Station file names are matched with their case, so saar.TXT is not found although ids=saar
  // works in the query. An unknown prefix is a missing path, 404, while a missing id or an
  // unsupported format is a bad request, 400.
  const std::pair<std::string, int> cases[] = {
      {"/data/observations/metar/stations/ZZZZ.TXT", 404},
      {"/data/observations/metar/stations/saar.TXT", 404},
      {"/data/observations/metar/stations/SAAR.txt", 404},
      {"/api/data/metar", 400},
      {"/api/data/metar?ids=", 400},
      {"/api/data/metar?ids=SAAR&format=xml", 400},
      {"/bogus/api/data/metar?ids=SAAR", 404},
  };
  for (const auto& [target, status] : cases) {
    EXPECT_EQ(answerFor(target, kOptions, kNow).status, status) << target;
  }
}

// Checks the units block and the values block separately, since a change of unit has to show in
// both. The later cases pick one small piece of the answer for each unit, fault or odd position.
TEST(WxSiteServices, OpenMeteoAnswersTheCurrentBlockInTheUnitsAskedFor) {
  // Rosario's coordinates from the service's own example: the page's readings.
  const SiteAnswer rosario = answerFor(forecast("latitude=-32.95&longitude=-60.66"), kOptions, kNow);
  EXPECT_EQ(rosario.status, 200);
  EXPECT_EQ(rosario.contentType, "application/json; charset=utf-8");
  // The degree sign is sent as UTF-8, C2 B0. The literal breaks before C because the letter would
  // otherwise be read as part of the hexadecimal escape.
  EXPECT_NE(rosario.body.find("\"current_units\":{\"time\":\"iso8601\",\"interval\":\"seconds\","
                              "\"temperature_2m\":\"\xC2\xB0" "C\",\"relative_humidity_2m\":\"%\","
                              "\"apparent_temperature\":\"\xC2\xB0" "C\",\"weather_code\":\"wmo code\","
                              "\"cloud_cover\":\"%\",\"pressure_msl\":\"hPa\",\"wind_speed_10m\":\"km/h\","
                              "\"wind_direction_10m\":\"\xC2\xB0\",\"wind_gusts_10m\":\"km/h\"}"),
            std::string::npos)
      << rosario.body;
  // The time is the start of the current step: with an interval of 900 seconds, 15:30:20 belongs
  // to the step of 15:30. The closing braces are part of the search, so nothing may follow the
  // gusts.
  EXPECT_NE(rosario.body.find("\"current\":{\"time\":\"2026-12-16T15:30\",\"interval\":900,\"temperature_2m\":14.0,"
                              "\"relative_humidity_2m\":45,\"apparent_temperature\":13.0,\"weather_code\":2,"
                              "\"cloud_cover\":45,\"pressure_msl\":1014.9,\"wind_speed_10m\":14.0,"
                              "\"wind_direction_10m\":23,\"wind_gusts_10m\":14.0}}"),
            std::string::npos)
      << rosario.body;

  struct Case {
    std::string target;
    std::string part;  // a piece of the answer
  };
  // The expected numbers follow from Ushuaia's readings: 2.5 times 1.8 plus 32 is 36.5 °F, 41 km/h
  // is 22.1 knots, and 63 km/h divided by 3.6 is 17.5 m/s. The /nd prefix blanks the wind values
  // alone and leaves the pressure in place, while /nil blanks from the temperature onwards.
  const Case cases[] = {
      // Ushuaia: 41 km/h, gusts 63, 2,5 degrees.
      {forecast("latitude=-54.84&longitude=-68.30", "&wind_speed_unit=kn&temperature_unit=fahrenheit"),
       "\"temperature_2m\":36.5,"},
      {forecast("latitude=-54.84&longitude=-68.30", "&wind_speed_unit=kn"), "\"wind_speed_10m\":22.1,"},
      {forecast("latitude=-54.84&longitude=-68.30", "&wind_speed_unit=ms"), "\"wind_gusts_10m\":17.5}"},
      {forecast("latitude=-54.84&longitude=-68.30", "&wind_speed_unit=mph"), "\"wind_speed_10m\":\"mp/h\""},
      {forecast("latitude=-54.84&longitude=-68.30", "&temperature_unit=fahrenheit"), "\"temperature_2m\":\"\xC2\xB0" "F\""},
      {"/stale" + forecast("latitude=-32.95&longitude=-60.66"), "\"time\":\"2026-12-16T12:30\""},
      {"/nil" + forecast("latitude=-32.95&longitude=-60.66"),
       "\"temperature_2m\":null,\"relative_humidity_2m\":null,\"apparent_temperature\":null"},
      {"/nd" + forecast("latitude=-32.95&longitude=-60.66"),
       "\"pressure_msl\":1014.9,\"wind_speed_10m\":null,\"wind_direction_10m\":null,\"wind_gusts_10m\":null}"},
      // Far from every catalogue city: steady made-up readings all the same.
      {forecast("latitude=0.00&longitude=-150.00"), "\"current\":{\"time\":\"2026-12-16T15:30\",\"interval\":900,"},
      // Without current= there is no current block.
      {"/v1/forecast?latitude=1&longitude=2", "\"elevation\":25.0}"},
  };
  for (const Case& c : cases) {
    const SiteAnswer answer = answerFor(c.target, kOptions, kNow);
    // A fault in the data, such as null values or an old time, is still a successful answer; the
    // reader has to notice it in the body.
    EXPECT_EQ(answer.status, 200) << c.target;
    EXPECT_NE(answer.body.find(c.part), std::string::npos) << c.target << "\n" << answer.body;
  }
  // One minute later is still the same step, so the made-up readings and the time must both stay
  // equal. Readings drawn afresh for each request would fail here.
  EXPECT_EQ(answerFor(forecast("latitude=0.00&longitude=-150.00"), kOptions, kNow).body,
            answerFor(forecast("latitude=0.00&longitude=-150.00"), kOptions, kNow + 1min).body);
}

TEST(WxSiteServices, OpenMeteoRefusesABadRequestWithItsErrorAnswer) {
  const std::pair<std::string, std::string> cases[] = {
      {"/v1/forecast?longitude=2&current=temperature_2m", "'latitude' and 'longitude' are required"},
      {"/v1/forecast?latitude=north&longitude=2", "Latitude is not a number: north"},
      {"/v1/forecast?latitude=91&longitude=2", "Latitude must be in range of -90 to 90 degrees. Given: 91."},
      {"/v1/forecast?latitude=1&longitude=-180.5", "Longitude must be in range"},
      {"/v1/forecast?latitude=1&longitude=2&current=temperature_3m", "invalid String value temperature_3m"},
      {"/v1/forecast?latitude=1&longitude=2&wind_speed_unit=furlongs", "wind_speed_unit: furlongs"},
      {"/v1/forecast?latitude=1&longitude=2&temperature_unit=kelvin", "temperature_unit: kelvin"},
      {"/v1/forecast?latitude=1&longitude=2&timezone=auto", "GMT only"},
      // What the request says is echoed as JSON text, never as JSON.
      {"/v1/forecast?latitude=1%22,%22error%22:false%0A%C3%A9&longitude=2",
       "\"reason\":\"Latitude is not a number: 1\\\",\\\"error\\\":false\\u000a\\u00c3\\u00a9\"}"},
  };
  for (const auto& [target, reason] : cases) {
    const SiteAnswer answer = answerFor(target, kOptions, kNow);
    EXPECT_EQ(answer.status, 400) << target;
    EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
    // The fixed beginning shows that the error flag comes from the site itself, even where the
    // request tries to add its own "error" member.
    EXPECT_TRUE(answer.body.starts_with("{\"error\":true,\"reason\":\"")) << answer.body;
    EXPECT_NE(answer.body.find(reason), std::string::npos) << answer.body;
  }
}

// The prefix goes in front of a complete target, query included, so one list of targets serves for
// all the faults.
TEST(WxSiteServices, TheTransportFaultsApplyToEveryService) {
  const std::string targets[] = {"/api/data/metar?ids=SAAR", "/data/observations/metar/stations/SAAR.TXT",
                                 forecast("latitude=-32.95&longitude=-60.66")};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    // The value comes from kOptions; the call returns at once and merely reports the delay to be
    // kept.
    EXPECT_EQ(answerFor("/slow" + target, kOptions, kNow).delayMs, 250);
    // Silence is reported as a flag in the answer, so this test has no real timeout to wait for.
    EXPECT_TRUE(answerFor("/timeout" + target, kOptions, kNow).noAnswer);
    EXPECT_EQ(answerFor("/error" + target, kOptions, kNow).status, 500);
    const SiteAnswer empty = answerFor("/empty" + target, kOptions, kNow);
    // An empty answer counts as a success, which sets it apart from the 500 above.
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
    // The answers hold no CR already, as the services send them, and no accented letter.
    EXPECT_EQ(answerFor("/lf" + target, kOptions, kNow).body, answerFor(target, kOptions, kNow).body);
    EXPECT_EQ(answerFor("/utf8" + target, kOptions, kNow).body, answerFor(target, kOptions, kNow).body);
  }
  // Sets the fault for the whole site, so a path without a prefix must be stale as well. The first
  // 12 characters are the station, a space and the time group, enough to see 12:27 in place of
  // 15:27.
  const SiteOptions everyAnswerStale{"http://images.test", SiteFault::Stale, 0};
  EXPECT_EQ(answerFor("/api/data/metar?ids=SAAR", everyAnswerStale, kNow).body.substr(0, 12), "SAAR 161227Z");
}

// Every catalogue address, pointed at the site, gets an answer: the demo
// and the tests can pick any city.
TEST(WxSiteServices, EveryBundledCatalogueCityGetsAnAnswer) {
  auto lines = openLines(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "wx_web.txt");
  // Has to stop the test, because the loop dereferences the reader.
  ASSERT_TRUE(lines);
  constexpr std::string_view site = "http://site";
  int cities = 0;
  while (auto line = lines->next()) {
    // The address starts after the first comma; lines without one hold no city and are passed
    // over.
    const std::size_t comma = line->find(',');
    if (comma == std::string::npos) continue;
    // RedirectToHost() puts the test host in front, and cutting off its length again leaves the
    // path and query that answerFor() takes.
    const std::string target = RedirectToHost(line->substr(comma + 1), site).substr(site.size());
    const SiteAnswer answer = answerFor(target, kOptions, kNow);
    EXPECT_EQ(answer.status, 200) << *line;
    // Chooses the proof that fits the service: a report time for paths under /api/, otherwise a
    // current block with its time.
    const bool metar = target.starts_with("/api/");
    EXPECT_NE(answer.body.find(metar ? " 161527Z " : "\"current\":{\"time\":\"2026-12-16T15:30\""), std::string::npos)
        << *line << "\n" << answer.body;
    ++cities;
  }
  // Without this lower bound, a catalogue with no usable lines would pass with nothing checked.
  EXPECT_GT(cities, 150);
}

}  // namespace
}  // namespace cirrolink
