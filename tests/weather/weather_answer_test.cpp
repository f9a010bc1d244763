/*
 * Checks the path from an address and a downloaded answer to measurements: ClassifyAddress picks
 * the source, and ReadWeatherAnswer reads the answer as that source's format. An answer in another
 * source's format is refused with that source's own failure text, not tried against the others. A
 * second test covers the character set, where the declared UTF-8 flag alone decides whether the
 * bytes are converted before the page is read.
 */
#include "weather/weather_answer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "text/line_reader.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

// A fixed clock, 16:00 UTC on the 16th, keeps the results independent of the day the test runs:
// the METAR reports are then one hour old and the Open-Meteo reading half an hour.
const system_clock::time_point kNow = sys_days{2026y / December / 16} + 16h;

std::string samplePage(const char* name) {
  return *readFileBytes(std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data" / "pages" / name);
}

SourceResult read(std::string_view address, std::string_view answer, bool declaredUtf8 = false) {
  return ReadWeatherAnswer(ClassifyAddress(address), answer, declaredUtf8, iconImageBase(), kNow);
}

TEST(WeatherAnswer, TheAddressPicksTheSourceThatReadsTheAnswer) {
  const std::string page = samplePage("rosario.html");
  // The two stations differ in temperature, 24 and 30, so picking the wrong report shows up as a
  // wrong value. With bare line feeds only, the page source counts all of it as one line.
  const std::string metar =
      "SAAR 161500Z 36010KT 9999 24/18 Q1015\nSAEZ 161500Z 18005KT 9999 30/18 Q1015\n";
  const std::string json =
      R"({"current":{"time":"2026-12-16T15:30","temperature_2m":20.5}})";
  struct Case {
    const char* what;
    std::string address;
    std::string answer;
    std::optional<double> temperature;  // nothing: the answer is refused
    std::string failure;
  };
  const Case cases[] = {
      {"a page", "http://127.0.0.1:8737/tiempo/rosario.html", page, 14, ""},
      {"the METAR station the address names", "http://h/api/data/metar?ids=saez", metar, 30, ""},
      {"an NWS station file", "http://h/data/observations/metar/stations/SAAR.TXT",
       "2026/12/16 15:00\n" + metar, 24, ""},
      {"Open-Meteo", "http://h/v1/forecast?latitude=-33&longitude=-60", json, 20.5, ""},
      // Read as the page's lines are: a bare line feed ends none.
      {"a METAR answer where a page is asked for", "http://h/tiempo/rosario.html", metar,
       std::nullopt, "the page ends after 1 lines without the icon address"},
      {"a page where Open-Meteo is asked for", "http://h/v1/forecast?latitude=1&longitude=2", page,
       std::nullopt, "the Open-Meteo answer is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceResult result = read(c.address, c.answer);
    EXPECT_EQ(result.failure, c.failure);
    // Must stop the test on a mismatch, because the measurements are dereferenced below whenever a
    // temperature is expected.
    ASSERT_EQ(result.measurements.has_value(), c.temperature.has_value());
    if (c.temperature) {
      ASSERT_TRUE(result.measurements->temperature);
      EXPECT_EQ(result.measurements->temperature->value, *c.temperature);
    }
  }
}

// The extraction counts characters: a page sent as UTF-8 is read one byte a
// character, in Windows-1252, only when the server says it is UTF-8.
TEST(WeatherAnswer, APageDeclaredUtf8IsReadInWindows1252) {
  const std::string page = samplePage("utf-8.html");
  const SourceResult declared = read("http://h/tiempo/medellin.html", page, true);
  ASSERT_TRUE(declared.measurements) << declared.failure;
  // The literal is split after \xE9 because the c that follows is a hexadecimal digit and would be
  // taken into the escape.
  EXPECT_EQ(declared.measurements->texts.cielo, "Tormenta el\xE9" "ctrica");
  EXPECT_EQ(PageText("el\xC3\xA9" "ctrica", true), "el\xE9" "ctrica");
  EXPECT_EQ(PageText("el\xC3\xA9" "ctrica", false), "el\xC3\xA9" "ctrica");
}

}  // namespace
}  // namespace cirrolink
