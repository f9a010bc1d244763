// Thousands of random observations, each made into a frame as the weather
// cycle does, are fed in batches to decode_aprs, which must read back
// exactly what went in: the position (or none), the wind and its gust, the
// temperature, the rain, the humidity and the pressure, or no reading where
// the frame sent dots. A shifted or misread field fails. Most observations
// are page texts; the rest are METAR reports composed from random readings
// and read by the METAR source, and measurements in every unit a source may
// give. The draws reach past what a station can measure: such a reading
// must come out as dots, the rest of its frame as drawn.
//
// The seed is printed; CIRROLINK_PROPERTY_SEED replays a run and
// CIRROLINK_PROPERTY_FRAMES sets how many observations it draws (a longer
// run than the test command's is a matter of raising it).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>

#include "report/weather_frame.h"
#include "report/weather_report.h"
#include "tests/report/aprs_decoder.h"
#include "text/cp1252.h"
#include "weather/compass_points.h"
#include "weather/metar_source.h"
#include "weather/page_source.h"
#include "support/c_number.h"

namespace cirrolink {
namespace {

// A fixed default makes plain runs draw the same observations each time.
constexpr std::uint64_t kDefaultSeed = 20241216;
constexpr std::size_t kDefaultObservations = 30000;
// Frames per run of the decoder; it must stay at or below 100000, where the source calls that
// decodeFrames hands out start to repeat.
constexpr std::size_t kBatch = 1000;

// What a surface station can measure, worked out here apart from the
// program: beyond it a receiver must read no reading.
bool plausibleCelsius(double c) { return c >= -90 && c <= 60; }
// Takes knots, so callers convert first: 463 km/h divided by 1.852 is the limit of 250.
bool plausibleKnots(double kt) { return kt >= 0 && kt <= 250; }
bool plausibleHectopascals(double hpa) { return hpa >= 850 && hpa <= 1090; }
constexpr double kKmhPerKnot = 1.852;

// Unset and empty both give the fallback; text that does not start with a number reads as 0.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// One drawn observation and what a receiver must read from its frame.
struct Drawn {
  WeatherObservation observation;  // page texts, when `measured` is empty
  std::optional<Measurements> measured;
  std::string metar;  // a METAR report, when the observation is one
  std::string uissPosition;
  std::string city;
  std::chrono::system_clock::time_point utc;

  bool composes = true;  // false: N/D wind or a visibility too large
  // An empty value from here on is an expectation too: mismatch then requires the decoder to show
  // no such reading.
  std::optional<double> latitude, longitude;
  std::optional<int> direction;
  std::optional<int> speedMph;
  std::optional<int> gustMph;
  std::optional<int> temperatureF;
  std::optional<double> rainInches;
  std::optional<int> humidity;
  std::optional<double> pressureMb;
};

// All draws come from one generator, so their order is part of the data: adding, removing or
// moving a draw changes the observations after it for the same seed. Each private method fills in
// the input it makes up together with the figures expected back, and leaves an expectation empty
// where the frame must carry no reading.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : rng_(seed) {}

  Drawn next() {
    Drawn d;
    position(d);
    d.city = city();
    // 36500 days from the start of 2000 reach into December 2099, leap days included.
    d.utc = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} +
            std::chrono::seconds(uniform(0, 100LL * 365 * 86400));
    // A fifth are METAR reports, and 30 % of the remainder, 24 % of all, are measurements. That
    // leaves 56 % as page texts.
    if (chance(0.2)) {
      metar(d);
      return d;
    }
    if (chance(0.3)) {
      measured(d);
      return d;
    }
    wind(d);
    temperature(d);
    humidity(d);
    pressure(d);
    // 400 nines are more than a double holds, and such a visibility must keep the frame from being
    // composed.
    d.observation.visibilidad = chance(0.002) ? std::string(400, '9') : number(0, 50).text + " km";
    // The length alone tells the case apart, as number() writes at most 60 digits before the
    // decimals.
    if (d.observation.visibilidad.size() >= 400) d.composes = false;
    return d;
  }

 private:
  struct Number {
    std::string text;
    double value;  // what the text says, read independently of the program
  };

  long long uniform(long long lo, long long hi) {
    // Both bounds are included.
    return std::uniform_int_distribution<long long>(lo, hi)(rng_);
  }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  // The result refers into the list passed in. A braced list at the call lives only to the end of
  // that statement, so the result must be copied there. The list must not be empty, or the upper
  // bound would be -1.
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(uniform(0, static_cast<long long>(items.size()) - 1))];
  }

  std::string digits(int count) {
    // The first digit is never 0, so the figure really has count digits.
    std::string text = std::to_string(uniform(1, 9));
    while (static_cast<int>(text.size()) < count) text += static_cast<char>('0' + uniform(0, 9));
    return text;
  }

  // A figure between lo and hi as the page writes it: a decimal comma or
  // point, up to two decimals; now and then a huge run of digits.
  Number number(long long lo, long long hi) {
    std::string whole = std::to_string(uniform(lo, hi));
    // The sign is set aside so that a huge run of digits can replace the figure and still come out
    // negative.
    const bool negative = whole.front() == '-';
    if (negative) whole.erase(0, 1);
    if (chance(0.03)) whole = digits(static_cast<int>(uniform(20, 60)));
    std::string fraction;
    // The two draws are independent: 48 % of figures get no decimals, 44 % get one and 8 % get
    // two.
    if (chance(0.4)) fraction = std::to_string(uniform(0, 9));
    if (chance(0.2)) fraction += std::to_string(uniform(0, 9));
    std::string text = (negative ? "-" : "") + whole;
    // Holds the same figure with a decimal point, whatever the page text uses: "-7,25" goes with
    // "-7.25".
    std::string plain = text;
    if (!fraction.empty()) {
      text += (chance(0.7) ? "," : ".") + fraction;
      plain += "." + fraction;
    }
    return {text, testing::cNumber(plain)};
  }

  void wind(Drawn& d) {
    // Split as percentages: 2 no data, 2 calm, 76 a phrase from the table, 10 a phrase outside it,
    // and 10 no phrase at all.
    const long long form = uniform(0, 99);
    if (form < 2) {
      d.observation.viento = pick<std::string>({"N/D", "n/d", "N/D km/h"});
      d.composes = false;
      return;
    }
    if (form < 4) {
      // Calm: 000/000.
      d.observation.viento = pick<std::string>({"Calma", "CALMA", "calma 0 km/h"});
      d.direction = 0;
      d.speedMph = 0;
      return;
    }
    std::string phrase;
    if (form < 80) {
      const auto row = static_cast<std::size_t>(uniform(0, 15));
      phrase = std::string(kCompassPoints[row].phrase);
      if (chance(0.2)) phrase = lowerCase(phrase);
      // Rows are 22.5 degrees apart and the cast drops the half: row 1 gives 22, row 3 gives 67.
      // Row 0 becomes 360, because 0 serves for calm and for an unknown direction.
      d.direction = row == 0 ? 360 : static_cast<int>(static_cast<double>(row) * 22.5);
    } else if (form < 90) {
      // In no row of the table: an unknown direction, "000".
      phrase = pick<std::string>({"NORTE  NORESTE", "NORNORESTE", "SURESTE", "NOR-NORESTE",
                                  "OESTE NOR OESTE", "CENTRO"});
      d.direction = 0;
    }
    // Wind speed: the first figure, whole km/h.
    double kmh = 0;
    std::string speed;
    if (chance(0.005)) {
      speed = std::string(400, '7');
      kmh = std::numeric_limits<double>::infinity();  // more than a double holds
    } else {
      const Number n = number(0, chance(0.1) ? 3000 : 80);
      speed = n.text;
      // Decimals are dropped before the conversion to mph, so "12,75" counts as 12 km/h.
      kmh = std::trunc(n.value);
    }
    // Without a phrase the direction stays empty, which is different from the 0 of an unknown
    // phrase.
    std::string text = phrase.empty() ? "Variable" : "Del " + phrase;
    text += std::string(static_cast<std::size_t>(uniform(1, chance(0.1) ? 12 : 1)), ' ');
    text += "a " + speed + " km/h";
    // A gust in the page text must not reach the frame: gustMph stays empty here.
    if (chance(0.2)) text += ", r\xE1" "fagas " + std::to_string(uniform(10, 120));
    d.observation.viento = text;
    // Truncated, not rounded: 50 km/h is 31.07 and gives 31. The cast on the next line runs only
    // for a plausible speed, which keeps infinity away from a conversion to int that would be
    // undefined.
    const double mph = std::trunc(kmh * 1000 / 1609);
    if (plausibleKnots(kmh / kKmhPerKnot)) d.speedMph = static_cast<int>(mph);
  }

  void temperature(Drawn& d) {
    const long long form = uniform(0, 99);
    double celsius = 0;
    if (form < 3) {
      d.observation.temperatura = "\xB0" "C";  // no figure: no reading
      return;
    } else if (form < 4) {
      d.observation.temperatura = std::string(400, '8') + "\xB0" "C";  // no such temperature
      return;
    } else {
      // The wider range goes past both limits of plausibleCelsius, so some figures here must come
      // out as no reading.
      const Number n = form < 85 ? number(-40, 50) : number(-300, 700);
      d.observation.temperatura = n.text + "\xB0" "C";
      celsius = n.value;
    }
    // Below -99 °F the field has no room for the figure: dots too.
    const double fahrenheit = std::round(celsius * 9 / 5 + 32);
    // Both tests are needed: -73 °C is -99.4 °F and is kept as -99, while -74 °C is plausible but
    // gives -101 and is left out.
    if (plausibleCelsius(celsius) && fahrenheit >= -99) d.temperatureF = static_cast<int>(fahrenheit);
  }

  void humidity(Drawn& d) {
    const long long form = uniform(0, 99);
    if (form < 5) {
      d.observation.humedad = pick<std::string>({"N/D", "", " %"});
      return;  // no figure: no reading
    }
    const Number n = form < 80 ? number(1, 100) : number(-20, 130);
    d.observation.humedad = n.text + (chance(0.5) ? "%" : " %");
    const double rounded = std::round(n.value);
    // The range is tested before rounding and the lower end after it: 100.4 is out although it
    // rounds to 100, 0.5 counts as 1, and 0.4 is no reading.
    if (n.value >= 0 && n.value <= 100 && rounded >= 1) d.humidity = static_cast<int>(rounded);
  }

  void pressure(Drawn& d) {
    const long long form = uniform(0, 99);
    double millibars = 0;
    if (form < 4) {
      d.observation.presion = "N/D";  // no figure: no reading
      return;
    } else {
      const Number n = form < 85 ? number(950, 1050) : number(-100, 12000);
      d.observation.presion = n.text + " milibares";
      millibars = n.value;
    }
    // Kept to a tenth, so 1013.25 becomes 1013.3. The limits apply to the unrounded figure:
    // 1090.04 is no reading.
    if (plausibleHectopascals(millibars)) d.pressureMb = std::round(millibars * 10.0) / 10;
  }

  static std::string twoDigits(long long n) {
    char text[24];  // room for any long long
    // The width pads but does not cut: 7 gives "07", and a gust of 104 gives "104".
    std::snprintf(text, sizeof text, "%02lld", n);
    return text;
  }

  // "M05" for -5 degrees, "12" for 12.
  static std::string metarDegrees(long long whole) {
    return (whole < 0 ? "M" : "") + twoDigits(whole < 0 ? -whole : whole);
  }

  // "T" then sign and three digits for temperature and dew point in tenths.
  static std::string tenthsGroup(long long tenths) {
    char text[24];
    // The leading digit is 1 for a negative figure: -17 tenths gives "1017" and 283 gives "0283".
    // The lowest dew point drawn, -700 tenths, still fits the three digits.
    std::snprintf(text, sizeof text, "%d%03lld", tenths < 0 ? 1 : 0, tenths < 0 ? -tenths : tenths);
    return text;
  }

  // A METAR report composed from random readings, in the forms real reports
  // take, with the figures a receiver must read from its frame worked out
  // here from the readings, apart from the program.
  void metar(Drawn& d) {
    using namespace std::chrono;
    std::string station;
    for (int i = 0; i < 4; ++i) station += static_cast<char>('A' + uniform(0, 25));
    // The day of the month is taken from this earlier moment, not from d.utc, so shortly after
    // midnight the report can carry the previous day, or the last day of the previous month.
    const auto observed = floor<minutes>(d.utc - minutes(uniform(0, 119)));
    const auto day = floor<days>(observed);
    const auto time = hh_mm_ss<minutes>(observed - day);
    const unsigned dayOfMonth = static_cast<unsigned>(year_month_day{day}.day());
    std::vector<std::string> groups;
    if (chance(0.3)) groups.push_back(pick<std::string>({"METAR", "SPECI"}));
    groups.push_back(station);
    groups.push_back(twoDigits(dayOfMonth) + twoDigits(time.hours().count()) +
                     twoDigits(time.minutes().count()) + "Z");
    if (chance(0.1)) groups.push_back(pick<std::string>({"COR", "CCA", "RTD"}));
    if (chance(0.2)) groups.push_back("AUTO");

    // mphFactor gives the expected figure, knotsFactor serves only the plausibility test. One
    // metre per second is 3.6 km/h, hence 3.6 / 1.852, about 1.944 knots.
    struct SpeedUnit {
      std::string suffix;
      double mphFactor;
      double knotsFactor;
    };
    static const std::vector<SpeedUnit> kUnits = {{"KT", 1.15078, 1},
                                                  {"MPS", 2.23694, 3.6 / kKmhPerKnot},
                                                  {"KMH", 1 / 1.609344, 1 / kKmhPerKnot}};
    const SpeedUnit& unit = pick(kUnits);
    const long long speed = uniform(1, 99);
    std::string wind;
    const long long form = uniform(0, 99);
    if (form < 10) {
      wind = "00000" + unit.suffix;
      d.direction = 0;
      d.speedMph = 0;
    } else if (form < 18) {
      // Slashes stand for a wind not reported, so direction and speed stay empty.
      wind = "/////" + unit.suffix;
    } else {
      const long long degrees = uniform(0, 36) * 10;
      const bool variable = form < 28;
      // Padded to three digits: 80 gives "080" and 0 gives "000".
      wind = (variable ? std::string("VRB") : (degrees < 100 ? "0" : "") + twoDigits(degrees)) +
             twoDigits(speed);
      // The speed is at least 1 here, so "000" is north and not calm, and is expected as 360.
      if (!variable) d.direction = degrees == 0 ? 360 : static_cast<int>(degrees);
      d.speedMph = static_cast<int>(std::round(static_cast<double>(speed) * unit.mphFactor));
      if (chance(0.3)) {
        const long long gust = speed + uniform(5, 40);
        wind += "G" + twoDigits(gust);
        // Only the gust needs this test. The highest speed, 99 m/s, is 192 knots, but a gust of
        // 139 m/s is 270 and must come out as no reading.
        if (plausibleKnots(static_cast<double>(gust) * unit.knotsFactor)) {
          d.gustMph = static_cast<int>(std::round(static_cast<double>(gust) * unit.mphFactor));
        }
      }
      wind += unit.suffix;
      // The range of directions follows the wind group and must not change the expected direction.
      if (!variable && chance(0.15)) wind += " 180V240";
    }
    groups.push_back(wind);
    groups.push_back(pick<std::string>(
        {"9999", "CAVOK", "4000", "10SM", "1 1/2SM", "M1/4SM", "P6SM", "3SM -RA BR"}));
    if (chance(0.5)) groups.push_back(pick<std::string>({"FEW030", "SCT020 BKN080", "OVC008"}));

    // Temperature and dew point in tenths; the dew point at most the temperature.
    const long long temperature = uniform(-400, 450);
    // A dew point above the temperature would give a humidity over 100 %.
    const long long dewPoint = temperature - uniform(0, 300);
    const bool withTenths = chance(0.4);
    if (chance(0.1)) {
      groups.push_back("/////");
    } else {
      // Without the tenths group only the whole degrees of the body are known, so the expected
      // figures must start from those: 21.6 °C gives 71 °F with tenths, but 72 °F from the 22 in
      // the body.
      const double t = withTenths ? temperature / 10.0 : std::round(temperature / 10.0);
      const double td = withTenths ? dewPoint / 10.0 : std::round(dewPoint / 10.0);
      // llround rounds halves away from zero, as std::round does above, so the text agrees with t
      // and td. A figure of -0.4 becomes 0 and is written "00", without the M.
      groups.push_back(metarDegrees(std::llround(temperature / 10.0)) + "/" +
                       metarDegrees(std::llround(dewPoint / 10.0)));
      d.temperatureF = static_cast<int>(std::round(t * 9 / 5 + 32));
      // Ratio of the vapour pressures at the dew point and at the temperature, by the Magnus
      // formula: 20 °C with a dew point of 10 °C gives 53 %, and equal figures give 100 %.
      const double rh = 100 * std::exp(17.625 * td / (243.04 + td)) /
                        std::exp(17.625 * t / (243.04 + t));
      d.humidity = static_cast<int>(std::round(rh));
    }
    // Four in ten reports give hectopascals, four in ten inches of mercury, and two give no
    // pressure.
    const long long pressureForm = uniform(0, 9);
    if (pressureForm < 4) {
      const long long hpa = uniform(950, 1050);
      // Padded to four digits: 987 gives "Q0987".
      groups.push_back("Q" + (hpa < 1000 ? "0" + std::to_string(hpa) : std::to_string(hpa)));
      d.pressureMb = static_cast<double>(hpa);
    } else if (pressureForm < 8) {
      const long long hundredths = uniform(2800, 3100);
      groups.push_back("A" + std::to_string(hundredths));
      // Hundredths of an inch of mercury: A2992 is 29.92 inches, or 1013.2 millibars. The drawn
      // range stays within the plausible limits, so no test is needed.
      d.pressureMb = std::round(hundredths / 100.0 * 33.8639 * 10) / 10;
    }
    // A trend after the body is no observation, whatever it holds.
    if (chance(0.3)) {
      groups.push_back(pick<std::string>({"NOSIG", "BECMG 27030KT", "TEMPO 4000 SHRA 30025G40KT",
                                          "BECMG Q1040", "FM1600 18020KT"}));
    }
    std::vector<std::string> remarks;
    // No tenths group may follow a body without a temperature, since no temperature is expected
    // then. A missing wind does not count here, because its group also holds the unit and so is
    // not equal to "/////".
    if (withTenths && groups.back() != "/////" &&
        std::find(groups.begin(), groups.end(), "/////") == groups.end()) {
      remarks.push_back("T" + tenthsGroup(temperature) + tenthsGroup(dewPoint));
    }
    if (chance(0.3)) {
      const long long rain = uniform(0, 250);
      char text[8];
      // Hundredths of an inch: 25 gives "P0025" and an expected 0.25.
      std::snprintf(text, sizeof text, "P%04lld", rain);
      remarks.push_back(text);
      d.rainInches = static_cast<double>(rain) / 100;
    }
    if (!remarks.empty() || chance(0.2)) {
      // This group opens the remarks, so it must come before them; sometimes it is sent with
      // nothing after it.
      groups.push_back("RMK AO2 SLP155");
      groups.insert(groups.end(), remarks.begin(), remarks.end());
    }
    std::string text;
    for (const std::string& g : groups) text += (text.empty() ? "" : " ") + g;
    if (chance(0.3)) text += "=";
    // Done last, when the expected figures are already set, so letter case must make no difference
    // to them.
    if (chance(0.1)) text = lowerCase(text);
    d.metar = text;
  }

  // Gives no reading in 15 % of calls, so callers set the expected figure only after looking at
  // the result.
  std::optional<Reading> maybe(double value, Unit unit) {
    if (chance(0.15)) return std::nullopt;
    return Reading{value, unit, {}};
  }

  // Measurements as the other sources give them, each reading in a unit
  // drawn from those a source may use; the expected figures are worked out
  // here from the unit's factor, apart from the program.
  void measured(Drawn& d) {
    using Kind = WindMeasurement::Kind;
    Measurements m;
    if (chance(0.5)) m.observedAt = d.utc - std::chrono::minutes(uniform(0, 119));

    struct SpeedUnit {
      Unit unit;
      double mphFactor;
      double knotsFactor;
    };
    static const std::vector<SpeedUnit> kSpeedUnits = {
        {Unit::Knots, 1.15078, 1},
        {Unit::MetresPerSecond, 2.23694, 3.6 / kKmhPerKnot},
        {Unit::KilometresPerHour, 1 / 1.609344, 1 / kKmhPerKnot},
        {Unit::MilesPerHour, 1, 1.609344 / kKmhPerKnot}};
    const SpeedUnit& su = pick(kSpeedUnits);
    // The highest draw, 120 m/s, is 233 knots, so the speed passes the plausible limit by itself.
    // A gust can be 40 higher, and 160 m/s is 311 knots, so the gust is tested below.
    const double speed = static_cast<double>(uniform(1, 120));
    const double mph = std::round(speed * su.mphFactor);
    const long long form = uniform(0, 99);
    if (form < 10) {
      m.wind = {Kind::Calm, std::nullopt, Reading{0, su.unit, {}}, std::nullopt};
      d.direction = 0;
      d.speedMph = 0;
    } else if (form < 20) {
      m.wind = {Kind::Variable, std::nullopt, Reading{speed, su.unit, {}}, std::nullopt};
      if (mph <= 999) d.speedMph = static_cast<int>(mph);
    } else if (form < 28) {
      m.wind = {Kind::Missing, std::nullopt, std::nullopt, std::nullopt};
    } else if (form < 35) {
      m.wind = {Kind::UnknownDirection, std::nullopt, Reading{speed, su.unit, {}}, std::nullopt};
      // Unlike a variable wind, which must show no direction, an unknown one is expected as 0.
      d.direction = 0;
      if (mph <= 999) d.speedMph = static_cast<int>(mph);
    } else {
      const int degrees = static_cast<int>(uniform(0, 360));
      m.wind = {Kind::FromDirection, static_cast<double>(degrees), Reading{speed, su.unit, {}},
                std::nullopt};
      // North is expected as 360, so that it stays apart from the 0 used for calm and unknown.
      d.direction = degrees == 0 ? 360 : degrees;
      if (mph <= 999) d.speedMph = static_cast<int>(mph);
    }
    // A calm or missing wind never gets a gust.
    if (m.wind.kind != Kind::Missing && m.wind.kind != Kind::Calm && chance(0.5)) {
      const double gust = speed + static_cast<double>(uniform(1, 40));
      m.wind.gust = Reading{gust, su.unit, {}};
      const double gustMph = std::round(gust * su.mphFactor);
      if (plausibleKnots(gust * su.knotsFactor)) d.gustMph = static_cast<int>(gustMph);
    }

    const double tenths = static_cast<double>(uniform(-400, 450)) / 10;
    if (chance(0.5)) {
      m.temperature = maybe(tenths, Unit::Celsius);
      if (m.temperature) d.temperatureF = static_cast<int>(std::round(tenths * 9 / 5 + 32));
    } else {
      // Doubling spreads the draw over -80.0 to 90.0 °F. No conversion follows, only rounding to
      // whole degrees.
      m.temperature = maybe(tenths * 2, Unit::Fahrenheit);
      if (m.temperature) d.temperatureF = static_cast<int>(std::round(tenths * 2));
    }
    const double percent = static_cast<double>(uniform(1, 100));
    m.humidity = maybe(percent, Unit::Percent);
    if (m.humidity) d.humidity = static_cast<int>(percent);
    if (chance(0.5)) {
      const double hpa = static_cast<double>(uniform(9500, 10500)) / 10;
      m.pressure = maybe(hpa, Unit::Hectopascals);
      if (m.pressure) d.pressureMb = std::round(hpa * 10) / 10;
    } else {
      const double inHg = static_cast<double>(uniform(2800, 3100)) / 100;
      m.pressure = maybe(inHg, Unit::InchesOfMercury);
      if (m.pressure) d.pressureMb = std::round(inHg * 33.8639 * 10) / 10;
    }
    if (chance(0.4)) {
      if (chance(0.5)) {
        const double inches = static_cast<double>(uniform(0, 300)) / 100;
        m.rainLastHour = Reading{inches, Unit::Inches, {}};
        d.rainInches = inches;
      } else {
        const double mm = static_cast<double>(uniform(0, 500)) / 10;
        m.rainLastHour = Reading{mm, Unit::Millimetres, {}};
        // Rounded to hundredths of an inch, as mismatch allows a difference of only 0.001: 10 mm
        // is 0.3937 inches and is expected as 0.39.
        d.rainInches = std::round(mm / 25.4 * 100) / 100;
      }
    }
    d.measured = std::move(m);
  }

  // "DDMM.mmH" with `blanks` minute digits blanked from the right.
  std::string coordinate(int degreeDigits, int maxDegrees, const char* hemispheres,
                         std::optional<double>& value) {
    const int degrees = static_cast<int>(uniform(0, maxDegrees));
    // At 90 or 180 degrees the minutes must be zero, or the position would lie beyond the limit.
    const int hundredths = degrees == maxDegrees ? 0 : static_cast<int>(uniform(0, 5999));
    const int blanks = chance(0.7) ? 0 : static_cast<int>(uniform(1, 4));
    char text[16];
    std::snprintf(text, sizeof text, "%0*d%02d.%02d", degreeDigits, degrees, hundredths / 100,
                  hundredths % 100);
    std::string s = text;
    // The minute digits from the right, stepping over the decimal point: in "3500.00" these are
    // indexes 6, 5, 3 and 2.
    const std::size_t places[] = {s.size() - 1, s.size() - 2, s.size() - 4, s.size() - 5};
    int kept = hundredths;
    const int weights[] = {1, 10, 100, 1000};
    for (int i = 0; i < blanks; ++i) {
      s[places[i]] = ' ';
      // A blanked digit counts as zero in the expected value: 03.57 minutes with one blank goes
      // from 357 hundredths to 350.
      kept -= (kept / weights[i]) % 10 * weights[i];
    }
    const char hemisphere = hemispheres[uniform(0, 1)];
    s += hemisphere;
    // 6000 is the number of hundredths of a minute in a degree.
    const double v = degrees + kept / 6000.0;
    value = hemisphere == 'S' || hemisphere == 'W' ? -v : v;
    return s;
  }

  void position(Drawn& d) {
    std::optional<double> lat, lon;
    const std::string good = coordinate(2, 90, "NS", lat) + "/" + coordinate(3, 180, "EW", lon) + "_";
    const long long form = uniform(0, 99);
    if (form < 60) {
      d.uissPosition = good;
      d.latitude = lat;
      d.longitude = lon;
      return;
    }
    // Malformed: the frame must go without a position.
    std::string bad = good;
    // A good position has 19 characters: the latitude's hemisphere at index 7, the slash at 8 and
    // the symbol at 18. The form is 60 to 99 here, so the eight cases are equally likely.
    switch (form % 8) {
      case 0: bad = ""; break;
      case 1: bad = "/_"; break;
      // At most 18 characters are kept, so at least the symbol is lost.
      case 2: bad = good.substr(0, static_cast<std::size_t>(uniform(2, 18))); break;
      case 3: bad = good + "x"; break;
      case 4: bad[7] = pick<char>({'X', 'n', 's', 'E', ' '}); break;
      case 5: bad[8] = pick<char>({'\\', '|', '-'}); break;
      case 6: bad[18] = pick<char>({'#', 'W', '/'}); break;
      // Replaces two digits by two, so that only the degrees are wrong and the layout stays
      // intact.
      case 7: bad.replace(0, 2, std::to_string(uniform(91, 99))); break;
    }
    d.uissPosition = bad;
  }

  std::string city() {
    // The five spaces make a space five times as likely as any other character. The last line
    // holds accented letters as single CP1252 bytes.
    static const std::string kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ     0123456789.-'"
        "\xE1\xE9\xED\xF3\xFA\xF1\xFC\xC1\xC9\xCD\xD3\xDA\xD1\xDC";
    std::string name;
    const long long length = uniform(0, 30);
    for (long long i = 0; i < length; ++i) {
      name += kLetters[static_cast<std::size_t>(uniform(0, static_cast<long long>(kLetters.size()) - 1))];
    }
    return name;
  }

  static std::string lowerCase(std::string text) {
    // Only ASCII letters change, whatever the locale, so accented bytes stay as they are.
    for (char& c : text) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
  }

  // The standard fixes this engine's sequence but not that of the distributions, so a seed replays
  // a run only with the same standard library.
  std::mt19937_64 rng_;
};

// What is wrong with one decoded frame, or nothing.
std::string mismatch(const Drawn& d, const std::string& frame, const DecodedReport& r) {
  std::ostringstream why;
  // The rest of the record is empty without an echo, so comparing it would only add noise.
  if (!r.seen) return "not echoed by the decoder";
  for (const std::string& c : r.complaints) why << "decoder says: " << c << "; ";
  const bool positioned = d.latitude.has_value();
  // The drawn latitude tells whether the frame must carry a position, and one that does starts
  // with "@".
  if (positioned != frame.starts_with("@")) why << "wrong report type; ";
  if (!r.kind.starts_with(positioned ? "Weather Report" : "Positionless Weather Report")) {
    why << "decoded as " << r.kind << "; ";
  }
  auto near = [](std::optional<double> a, std::optional<double> b, double tolerance) {
    // Absence has to match as well: a reading on one side only is a mismatch, and two absent ones
    // agree.
    return a.has_value() == b.has_value() && (!a || std::fabs(*a - *b) <= tolerance);
  };
  if (!near(r.latitude, d.latitude, 1e-6) || !near(r.longitude, d.longitude, 1e-6)) {
    why << "position; ";
  }
  // The decoder shows a direction only with a speed; after a position it
  // takes the speed for knots and shows it in mph.
  if (r.direction != (d.speedMph ? d.direction : std::nullopt)) why << "direction; ";
  if (r.gustMph != d.gustMph) why << "gust; ";
  if (!near(r.rainLastHourInches, d.rainInches, 0.001)) why << "rain; ";
  std::optional<double> shownSpeed;
  // A speed of 20 sent after a position is expected back as 23.0. The tolerance below leaves room
  // for rounding to one decimal.
  if (d.speedMph) shownSpeed = positioned ? *d.speedMph * 1.15078 : *d.speedMph;
  if (!near(r.windMph, shownSpeed, 0.051)) why << "speed; ";
  if (r.temperature != d.temperatureF) why << "temperature; ";
  if (r.humidity != d.humidity) why << "humidity; ";
  std::optional<double> shownPressure;
  // 1013.2 millibars are expected back as 29.92 inches, with 0.006 allowed for rounding to two
  // decimals.
  if (d.pressureMb) shownPressure = *d.pressureMb / 33.86;
  if (!near(r.barometerInHg, shownPressure, 0.006)) why << "pressure; ";
  if (r.comment != "<" + aprsCommentText(d.city) + ">") why << "comment; ";
  return why.str();
}

TEST(DecodeAprsProperty, RandomObservationsDecodeAsTheyWentIn) {
  const std::uint64_t seed = environmentNumber("CIRROLINK_PROPERTY_SEED", kDefaultSeed);
  const std::size_t observations =
      environmentNumber("CIRROLINK_PROPERTY_FRAMES", kDefaultObservations);
  std::cout << "property: seed " << seed << " (replay with CIRROLINK_PROPERTY_SEED=" << seed
            << "), " << observations << " observations" << std::endl;
  RecordProperty("seed", std::to_string(seed));

  const auto start = std::chrono::steady_clock::now();
  Draw draw(seed);
  std::size_t checked = 0, withoutFrame = 0, failures = 0;
  for (std::size_t done = 0; done < observations;) {
    std::vector<Drawn> drawn;
    std::vector<std::string> frames;
    // A batch is full when it has enough frames, not enough observations. One without a frame
    // still moves done forward, so the loop ends.
    for (; done < observations && frames.size() < kBatch; ++done) {
      Drawn d = draw.next();
      Measurements m;
      if (!d.metar.empty()) {
        const SourceResult read = MeasurementsFromMetar(d.metar, "", d.utc);
        // A report that cannot be read is a failure by itself and adds no frame.
        if (!read.measurements) {
          ++failures;
          ADD_FAILURE() << "observation " << done << ": \"" << d.metar << "\" not read: "
                        << read.failure;
          continue;
        }
        m = *read.measurements;
      } else {
        m = d.measured ? *d.measured : MeasurementsFromPage(d.observation);
      }
      const WeatherReport made = MakeReport(m, {d.city, d.uissPosition, {}}, d.utc);
      const bool composed = made.ending == WeatherReport::Ending::Frame;
      // Both directions fail: a missing frame, and one composed where none was due. The latter
      // still goes on to be decoded and compared.
      if (composed != d.composes) {
        ++failures;
        ADD_FAILURE() << "observation " << done << ": a frame was " << (composed ? "" : "not ")
                      << "composed (" << made.whyNoFrame << "); wind \"" << d.observation.viento
                      << "\"";
      }
      if (!composed) {
        ++withoutFrame;
        continue;
      }
      // The two lists grow together, so that index i means the same observation in both.
      frames.push_back(made.frame);
      drawn.push_back(std::move(d));
    }
    std::string error;
    const auto decoded = decodeFrames(frames, error);
    // Ends the test here, since there is nothing to compare when the decoder could not be run.
    ASSERT_TRUE(decoded) << error;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const std::string why = mismatch(drawn[i], frames[i], (*decoded)[i]);
      ++checked;
      if (why.empty()) continue;
      // Each failure is counted, but details stop once the total, which includes the failures met
      // while composing, goes past ten.
      if (++failures <= 10) {
        const WeatherObservation& o = drawn[i].observation;
        ADD_FAILURE() << why << "\n  frame " << cp1252ToUtf8(frames[i]) << "\n  viento \""
                      << cp1252ToUtf8(o.viento) << "\" temperatura \"" << cp1252ToUtf8(o.temperatura)
                      << "\" humedad \"" << o.humedad << "\" presion \"" << o.presion
                      << "\" uissPosition \"" << drawn[i].uissPosition << "\" metar \""
                      << drawn[i].metar << "\"";
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "property: " << checked << " frames decoded as sent, " << withoutFrame
            << " observations without a frame, " << failures << " failures, " << seconds
            << " s" << std::endl;
  EXPECT_EQ(failures, 0u) << "seed " << seed;
  // Keeps a run from passing because hardly any frames were made: 30000 observations need more
  // than 24000 checked frames.
  EXPECT_GT(checked, observations * 8 / 10);
}

}  // namespace
}  // namespace cirrolink
