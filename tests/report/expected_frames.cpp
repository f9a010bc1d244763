#include "tests/report/expected_frames.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

constexpr const char* kRosarioPosition = "3500.00S/05800.00W_";

FrameReadings fields(std::string direction, std::string speed, std::string temperature,
                     std::string humidity, std::string pressure, std::string gust = "...",
                     std::string rainLastHour = "...") {
  return {std::move(direction), std::move(speed), std::move(temperature), std::move(humidity),
          std::move(pressure),  std::move(gust),  std::move(rainLastHour)};
}

Reading reading(double value, Unit unit) { return {value, unit, {}}; }

WindMeasurement wind(WindMeasurement::Kind kind, std::optional<double> degrees,
                     std::optional<Reading> speed, std::optional<Reading> gust = std::nullopt) {
  return {kind, degrees, speed, gust};
}

// Measurements as a source other than the page gives them: no conditions
// texts needed, every reading in its own unit.
Measurements measured(WindMeasurement w, std::optional<Reading> temperature,
                      std::optional<Reading> humidity, std::optional<Reading> pressure,
                      std::optional<Reading> rain = std::nullopt,
                      std::optional<system_clock::time_point> observedAt = std::nullopt) {
  Measurements m;
  m.observedAt = observedAt;
  m.wind = std::move(w);
  m.temperature = std::move(temperature);
  m.humidity = std::move(humidity);
  m.pressure = std::move(pressure);
  m.rainLastHour = std::move(rain);
  return m;
}

}  // namespace

system_clock::time_point sampleUtc() { return sys_days{2024y / 12 / 16} + 15h + 30min; }

const std::vector<ExpectedFrame>& expectedFrames() {
  const auto t = sampleUtc();
  using Kind = WindMeasurement::Kind;
  static const std::vector<ExpectedFrame> kFrames = {
      {"worked example", fields("022", "008", "057", "45", "10140"), kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10140<Rosario>", ""},
      {"worked example without a position", fields("022", "008", "057", "45", "10140"), "",
       "Rosario", t, "_12161530c022s008g...t057r...p...P...h45b10140<Rosario>", ""},
      {"saturated air and a negative temperature", fields("337", "000", "-04", "00", "09987"),
       "5450.00S/06818.00W_", "Ushuaia", t,
       "@161530z5450.00S/06818.00W_337/000g...t-04r...p...P...h00b09987<Ushuaia>", ""},
      {"low humidity, high speed", fields("090", "999", "-99", "05", "99999"),
       "0436.00N/07404.00W_", "Bogot\xE1", t,
       "@161530z0436.00N/07404.00W_090/999g...t-99r...p...P...h05b99999<Bogot\xE1>", ""},
      {"no readings: dots of each width", fields("000", "...", "...", "..", "....."),
       kRosarioPosition, "San Carlos de Bariloche", t,
       "@161530z3500.00S/05800.00W_000/...g...t...r...p...P...h..b.....<San Carlos de "
       "Bariloche>",
       ""},
      {"no readings, no position", fields("180", "...", "999", "..", "....."), "", "", t,
       "_12161530c180s...g...t999r...p...P...h..b.....<>", ""},
      {"first minute of a month",
       fields("292", "012", "000", "99", "00000"), "4025.00N/00342.00W_", "Madrid",
       sys_days{2025y / 1 / 1} + 0h + 0min,
       "@010000z4025.00N/00342.00W_292/012g...t000r...p...P...h99b00000<Madrid>", ""},
      {"last minute of a year, no position", fields("045", "020", "100", "50", "10132"), "",
       "Lima", sys_days{2024y / 12 / 31} + 23h + 59min + 59s,
       "_12312359c045s020g...t100r...p...P...h50b10132<Lima>", ""},
      {"position ambiguity: minutes blanked", fields("022", "008", "057", "45", "10140"),
       "35  .  S/058  .  W_", "Rosario", t,
       "@161530z35  .  S/058  .  W_022/008g...t057r...p...P...h45b10140<Rosario>", ""},
      {"position ambiguity: hundredths blanked, each coordinate its own",
       fields("022", "008", "057", "45", "10140"), "4903.5 N/07201.75W_", "x", t,
       "@161530z4903.5 N/07201.75W_022/008g...t057r...p...P...h45b10140<x>", ""},
      {"north pole on the date line", fields("000", "001", "-40", "99", "09500"),
       "9000.00N/18000.00E_", "Polo", t,
       "@161530z9000.00N/18000.00E_000/001g...t-40r...p...P...h99b09500<Polo>", ""},
      {"south-west zero", fields("000", "001", "050", "99", "09500"), "0000.00S/00000.00W_",
       "Golfo", t, "@161530z0000.00S/00000.00W_000/001g...t050r...p...P...h99b09500<Golfo>", ""},
      {"a short line after [APRS]", fields("022", "008", "057", "45", "10140"), "3500.00S/05_",
       "Rosario", t, "_12161530c022s008g...t057r...p...P...h45b10140<Rosario>", ""},
      {"an empty line after [APRS]", fields("022", "008", "057", "45", "10140"), "/_", "Rosario",
       t, "_12161530c022s008g...t057r...p...P...h45b10140<Rosario>", ""},
      {"sixty minutes", fields("022", "008", "057", "45", "10140"), "3560.00S/05800.00W_",
       "Rosario", t, "_12161530c022s008g...t057r...p...P...h45b10140<Rosario>", ""},

      {"sample page rosario.html", fields("022", "008", "057", "45", "10149"), kRosarioPosition,
       "Rosario", t, "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Rosario>",
       "rosario.html"},
      {"sample page bare-line-feeds.html", fields("022", "008", "057", "45", "10149"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Rosario>",
       "bare-line-feeds.html"},
      {"sample page decimal-commas.html", fields("180", "008", "058", "63", "10097"), "",
       "Paran\xE1", t, "_12161530c180s008g...t058r...p...P...h63b10097<Paran\xE1>",
       "decimal-commas.html"},
      {"sample page wind-several-lines.html", fields("292", "019", "039", "66", "10084"),
       "4109.00S/07118.00W_", "San Carlos de Bariloche", t,
       "@161530z4109.00S/07118.00W_292/019g...t039r...p...P...h66b10084<San Carlos de "
       "Bariloche>",
       "wind-several-lines.html"},
      {"sample page wind-gusts.html", fields("247", "025", "037", "81", "09987"),
       "5448.00S/06818.00W_", "Ushuaia", t,
       "@161530z5448.00S/06818.00W_247/025g...t037r...p...P...h81b09987<Ushuaia>",
       "wind-gusts.html"},
      {"sample page wind-variable.html", fields("...", "003", "070", "48", "10120"),
       "3125.00S/06411.00W_", "C\xF3rdoba", t,
       "@161530z3125.00S/06411.00W_.../003g...t070r...p...P...h48b10120<C\xF3rdoba>",
       "wind-variable.html"},
      {"sample page wind-calm.html", fields("000", "000", "057", "45", "10149"),
       "5448.00S/06818.00W_", "Ushuaia", t,
       "@161530z5448.00S/06818.00W_000/000g...t057r...p...P...h45b10149<Ushuaia>",
       "wind-calm.html"},
      {"sample page humidity-nd.html", fields("022", "008", "057", "..", "10149"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h..b10149<Rosario>",
       "humidity-nd.html"},
      {"sample page utf-8.html", fields("360", "003", "075", "63", "10126"), "0615.00N/07535.00W_",
       "Medell\xEDn", t,
       "@161530z0615.00N/07535.00W_360/003g...t075r...p...P...h63b10126<Medell\xEDn>",
       "utf-8.html"},
      {"knots with gust, tenths of a degree, rain and the observation's own time",
       fields("270", "017", "058", "45", "10150", "029", "012"), kRosarioPosition, "Rosario",
       t - 40min,
       "@161450z3500.00S/05800.00W_270/017g029t058r012p...P...h45b10150<Rosario>", "",
       measured(wind(Kind::FromDirection, 270, reading(15, Unit::Knots), reading(25, Unit::Knots)),
                reading(14.2, Unit::Celsius), reading(45, Unit::Percent),
                reading(1015, Unit::Hectopascals), reading(0.12, Unit::Inches), t - 40min)},
      {"calm: direction and speed both 000", fields("000", "000", "026", "00", "10132"), "",
       "Puerto Madryn", t - 10min, "_12161520c000s000g...t026r...p...P...h00b10132<Puerto Madryn>",
       "",
       measured(wind(Kind::Calm, std::nullopt, reading(0, Unit::MetresPerSecond)),
                reading(-3.5, Unit::Celsius), reading(100, Unit::Percent),
                reading(29.92, Unit::InchesOfMercury), std::nullopt, t - 10min)},
      {"variable wind in metres per second", fields("...", "007", "080", "..", "....."),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_.../007g...t080r...p...P...h..b.....<Rosario>", "",
       measured(wind(Kind::Variable, std::nullopt, reading(3, Unit::MetresPerSecond)),
                reading(80, Unit::Fahrenheit), std::nullopt, std::nullopt)},
      {"no wind group: nothing known of the wind", fields("...", "...", "068", "60", "10084"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_.../...g...t068r...p...P...h60b10084<Rosario>", "",
       measured(wind(Kind::Missing, std::nullopt, std::nullopt), reading(20, Unit::Celsius),
                reading(60, Unit::Percent), reading(1008.4, Unit::Hectopascals))},
      {"north as 0 degrees with wind is 360; km/h rounded; rain in millimetres",
       fields("360", "006", "041", "..", ".....", "019", "010"), "", "Ushuaia", t,
       "_12161530c360s006g019t041r010p...P...h..b.....<Ushuaia>", "",
       measured(wind(Kind::FromDirection, 0, reading(10, Unit::KilometresPerHour),
                     reading(30, Unit::KilometresPerHour)),
                reading(5, Unit::Celsius), std::nullopt, std::nullopt,
                reading(2.5, Unit::Millimetres))},
      {"north as 360 degrees in miles per hour", fields("360", "012", "...", "..", ".....", "020"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_360/012g020t...r...p...P...h..b.....<Rosario>", "",
       measured(wind(Kind::FromDirection, 360, reading(12, Unit::MilesPerHour),
                     reading(20, Unit::MilesPerHour)),
                std::nullopt, std::nullopt, std::nullopt)},
      {"a direction that could not be read: 000 with the speed",
       fields("000", "009", "...", "..", "....."), kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_000/009g...t...r...p...P...h..b.....<Rosario>", "",
       measured(wind(Kind::UnknownDirection, std::nullopt, reading(8, Unit::Knots)), std::nullopt,
                std::nullopt, std::nullopt)},
      {"a city with characters APRS reserves and a control character",
       fields("022", "008", "057", "45", "10149"), kRosarioPosition, "Villa|Gesell~Sur\x01Norte", t,
       "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Villa Gesell Sur>", ""},
  };
  return kFrames;
}

}  // namespace cirrolink
