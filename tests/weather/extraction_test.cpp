/*
 * Builds a weather page line piece by piece and checks the values that ExtractObservation cuts
 * from it. Each value is located by a marker and a fixed count of characters, then read up to a
 * closing character. The helpers put the filler in so that those counts come out right, and
 * anchorLine joins the sections in the order in which the markers are searched. The tests then
 * change values, order, markers or length to show what is trimmed, what goes astray and what
 * fails.
 */
#include "weather/extraction.h"

#include <gtest/gtest.h>

namespace cirrolink {

// googletest finds this through the namespace of its argument, so it has to stand outside the
// unnamed namespace. Without it a failed comparison would not show the fields by name.
void PrintTo(const WeatherObservation& o, std::ostream* os) {
  *os << "{viento \"" << o.viento << "\", temperatura \"" << o.temperatura << "\", humedad \""
      << o.humedad << "\", visibilidad \"" << o.visibilidad << "\", presion \"" << o.presion
      << "\", cielo \"" << o.cielo << "\", sensacion_termica \"" << o.sensacion_termica << "\"}";
}

namespace {

constexpr std::string_view kIcon = "http://img/web/common/intlwxicons/52";

// Marker, then `gap` filler characters, then the value and its closing text:
// the page layout the extraction's counts fit.
std::string section(std::string_view marker, std::size_t gap, std::string_view value,
                    std::string_view closing) {
  // The value starts at the marker's length plus the gap, counted from the marker's first
  // character: "obsTempText" has 11 characters, and with 21 of filler the temperature starts at
  // 32.
  return std::string(marker) + std::string(gap, '-') + std::string(value) + std::string(closing);
}

// The cases below fill this in the order of declaration, which differs from the order of the
// fields in WeatherObservation, where the wind comes first.
struct PageValues {
  std::string temperature = "14";
  std::string sky = "Parcialmente nublado";
  std::string feels = "13";
  std::string wind = "Del NORTE NORESTE a 14 km/h";
  std::string humidity = "45%";
  std::string visibility = "10 km";
  std::string pressure = "1014,9 milibares";
};

std::string iconSection() { return "<IMG SRC=\"" + std::string(kIcon) + "/30.gif\">"; }
std::string temperatureSection(const PageValues& v) {
  return section("obsTempText", 21, v.temperature, "&deg;C</B>");
}
std::string skySection(const PageValues& v) { return "<DIV CLASS=\"obsText\">" + v.sky + "</DIV>"; }
std::string feelsSection(const PageValues& v) {
  return section("Sensaci", 25, v.feels, "&deg;C</DIV>");
}
std::string windSection(const PageValues& v) {
  return section("<B>Viento:</B></TD>", 225, v.wind, "</TD>");
}
std::string humiditySection(const PageValues& v) {
  return section("<B>Humedad", 240, v.humidity, "</TD>");
}
std::string visibilitySection(const PageValues& v) {
  return section("<B>Visibilidad", 235, v.visibility, "</TD>");
}
std::string pressureSection(const PageValues& v) {
  return section("<B>Bar", 248, v.pressure, "</TD>");
}

std::string anchorLine(const PageValues& v) {
  return "<TR>" + iconSection() + temperatureSection(v) + skySection(v) + feelsSection(v) +
         windSection(v) + humiditySection(v) + visibilitySection(v) + pressureSection(v) +
         "</TABLE>";
}

WeatherObservation extracted(const std::string& line) {
  // The icon address marks where the extraction starts. A failure is recorded here and an empty
  // observation returned, so the caller's comparisons still run without reading an empty optional.
  const Extraction e = ExtractObservation(line, kIcon);
  EXPECT_TRUE(e.observation) << e.failure;
  return e.observation.value_or(WeatherObservation{});
}

TEST(Extraction, CutsEveryValueAtItsCountAfterItsMarker) {
  const WeatherObservation o = extracted(anchorLine({}));
  // The literal is split because a hex escape takes in every hex digit that follows, and "C" is
  // one.
  EXPECT_EQ(o.temperatura, "14\xB0" "C");
  EXPECT_EQ(o.cielo, "Parcialmente nublado");
  EXPECT_EQ(o.sensacion_termica, "13\xB0" "C");
  EXPECT_EQ(o.viento, "Del NORTE NORESTE a 14 km/h");
  EXPECT_EQ(o.humedad, "45%");
  EXPECT_EQ(o.visibilidad, "10 km");
  EXPECT_EQ(o.presion, "1014,9 milibares");
}

TEST(Extraction, TrimsOnlyWindSkyAndTemperaturesAndOnlySpaces) {
  struct Case {
    const char* what;
    PageValues values;
    WeatherObservation expected;
  };
  // The degree sign and "C" are added even to an empty temperature. Spaces are trimmed first and
  // line feeds removed afterwards, so " \n Del SUR a 9 km/h\n " loses its outer spaces, then its
  // line feeds, and keeps the space that stood behind the first one.
  const Case cases[] = {
      {"delimiters right at the count give empty fields",
       {"", "", "", "", "", "", ""},
       {"", "\xB0" "C", "", "", "", "", "\xB0" "C"}},
      {"spaces around every value",
       {"  -2 ", "  Niebla  ", " -5  ", "  Del SUR a 9 km/h  ", " 45% ", " 10 km ",
        " 1014,9 milibares "},
       {"Del SUR a 9 km/h", "-2\xB0" "C", " 45% ", " 10 km ", " 1014,9 milibares ", "Niebla",
        "-5\xB0" "C"}},
      {"tabs are not trimmed",
       {"\t14", "\tNiebla", "13", "Del SUR a 9 km/h\t", "45%", "10 km", "1000 milibares"},
       {"Del SUR a 9 km/h\t", "\t14\xB0" "C", "45%", "10 km", "1000 milibares", "\tNiebla",
        "13\xB0" "C"}},
      {"a wind text over several lines keeps the spaces after the line feed",
       {"14", "x", "13", "Del OESTE NOROESTE\n          a 31 km/h", "45%", "10 km", "1 milibares"},
       {"Del OESTE NOROESTE          a 31 km/h", "14\xB0" "C", "45%", "10 km", "1 milibares", "x",
        "13\xB0" "C"}},
      {"trimming comes before the line feeds go",
       {"14", "x", "13", " \n Del SUR a 9 km/h\n ", "45%", "10 km", "1 milibares"},
       {" Del SUR a 9 km/h", "14\xB0" "C", "45%", "10 km", "1 milibares", "x", "13\xB0" "C"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(extracted(anchorLine(c.values)), c.expected) << c.what;
  }
}

TEST(Extraction, MarkersAreSearchedOnlyAfterThePreviousOne) {
  const PageValues v;
  // The humidity row stands before the wind row, so its marker is not found
  // again: the humidity is cut from the wind row, 249 characters after the
  // wind marker's second character.
  const std::string line = iconSection() + temperatureSection(v) + skySection(v) +
                           feelsSection(v) + humiditySection(v) + windSection(v) +
                           visibilitySection(v) + pressureSection(v);
  const WeatherObservation o = extracted(line);
  EXPECT_EQ(o.viento, v.wind);
  // The wind text starts 19 + 225 = 244 characters after its marker begins, while the humidity
  // count lands at 1 + 249 = 250. The first six characters are lost, leaving "RTE NORESTE a 14
  // km/h".
  EXPECT_EQ(o.humedad, v.wind.substr(6));
  EXPECT_EQ(o.presion, v.pressure);
}

TEST(Extraction, AMissingTemperatureMarkerCountsFromTheIcon) {
  // 32 characters from the icon address's first character lie in the icon's
  // own path: the result is meaningless but the extraction goes on.
  const PageValues v;
  std::string line = anchorLine(v);
  // The replacement also has 11 letters, so everything behind it keeps its place.
  line.replace(line.find("obsTempText"), 11, "temperature");
  const WeatherObservation o = extracted(line);
  // Character 32 of the icon address is the last "s" of "intlwxicons", so the temperature begins
  // with "s/52/30.gif" and runs on to the first ampersand.
  const std::string fromIcon = line.substr(line.find(kIcon) + 32);
  EXPECT_EQ(o.temperatura, fromIcon.substr(0, fromIcon.find('&')) + "\xB0" "C");
  EXPECT_EQ(o.presion, v.pressure);
}

TEST(Extraction, FailsOnAShortTextOrAMissingDelimiter) {
  const PageValues v;
  const std::string full = anchorLine(v);
  // Keeps the page up to extra characters past the start of the first occurrence of piece.
  auto cutAt = [&](std::string_view piece, std::size_t extra) {
    return full.substr(0, full.find(piece) + extra);
  };
  struct Case {
    const char* what;
    std::string line;
    const char* field;
  };
  // The cuts inside a gap stop one character short of the count: 31 of 32 for the temperature, 243
  // of 244 for the wind, 253 of 254 for the pressure. In the apparent temperature case a "<" is
  // added to show that it doesn't stand in for the missing ampersand.
  const Case cases[] = {
      {"empty anchor line", "", "temperatura"},
      {"page ends inside the temperature gap", cutAt("obsTempText", 31), "temperatura"},
      {"no \"&\" after the temperature", cutAt("&deg;C</B>", 0), "temperatura"},
      {"no \"<\" after the sky", cutAt("</DIV>", 0), "cielo"},
      {"no \"&\" after the apparent temperature", cutAt("&deg;C</DIV>", 0) + "<", "sensacion"},
      {"page ends inside the wind gap", cutAt("<B>Viento", 243), "viento"},
      {"page ends inside the humidity gap", cutAt("<B>Humedad", 249), "humedad"},
      {"page ends inside the visibility gap", cutAt("<B>Visibilidad", 248), "visibilidad"},
      {"page ends inside the pressure gap", cutAt("<B>Bar", 253), "presion"},
      {"no \"<\" after the pressure", cutAt("<B>Bar", 254 + v.pressure.size()), "presion"},
  };
  for (const Case& c : cases) {
    const Extraction e = ExtractObservation(c.line, kIcon);
    EXPECT_FALSE(e.observation) << c.what;
    EXPECT_NE(e.failure.find(c.field), std::string::npos) << c.what << ": " << e.failure;
  }
  // Skipping exactly all of the text is no failure: the value is empty.
  const Extraction exact = ExtractObservation(cutAt("<B>Bar", 254) + "<", kIcon);
  ASSERT_TRUE(exact.observation) << exact.failure;
  EXPECT_EQ(exact.observation->presion, "");
}

}  // namespace
}  // namespace cirrolink
