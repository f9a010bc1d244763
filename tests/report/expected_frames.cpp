/*
 * Holds two hand-written tables that pair the inputs of an APRS weather frame with the exact bytes
 * the frame must have. Each row states its readings twice, once as separate field texts and once
 * inside the frame, so a test can compare what a decoder reads from the frame with the fields.
 * Small helpers build the field texts and the measurements of single rows. Both tables count their
 * times from one fixed instant, and each is built on the first call of its function and then
 * shared by reference.
 */
#include "tests/report/expected_frames.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

// Nineteen characters: eight of latitude, a slash, nine of longitude and the underscore that marks
// a weather station in APRS. It reads 35 degrees 00.00 minutes south, 58 degrees 00.00 minutes
// west. The decode test cuts the latitude at offset 0 and the longitude at offset 9, so the
// leading zeros of the degrees must stay.
constexpr const char* kRosarioPosition = "3500.00S/05800.00W_";

// Takes field texts exactly as the frame carries them, without their letters: three characters
// each for direction, speed, temperature, gust and rain, two for humidity, five for pressure.
// Speeds are in mph, temperature in Fahrenheit, pressure in tenths of a hectopascal and rain in
// hundredths of an inch, so "10140" is 1014.0 hPa and "012" is 0.12 inches. Humidity "00" stands
// for 100 percent. A field of dots has no reading, which is also what a row gets for gust and rain
// when it leaves them out.
FrameReadings fields(std::string direction, std::string speed, std::string temperature,
                     std::string humidity, std::string pressure, std::string gust = "...",
                     std::string rainLastHour = "...") {
  // The members are filled by position and all are strings, so two swapped arguments would still
  // compile. The order is not that of the frame, where the gust follows the speed and the rain
  // follows the temperature.
  return {std::move(direction), std::move(speed), std::move(temperature), std::move(humidity),
          std::move(pressure),  std::move(gust),  std::move(rainLastHour)};
}

// The empty braces leave the third member at its default, so a row states just a number and its
// unit.
Reading reading(double value, Unit unit) { return {value, unit, {}}; }

// The kind decides how the frame writes a direction, and the degrees matter with FromDirection
// alone; rows of other kinds pass nullopt. Variable and Missing give "...", while Calm and
// UnknownDirection both give "000". Those two differ by the speed beside them: calm is 000/000, an
// unreadable direction with 8 knots is 000/009. Because "000" is taken, a north wind given as 0
// degrees must come out as "360".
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
  // Values stay in the unit the row names, so the rows also pin down conversion and rounding. For
  // example, 15 knots is 17.26 mph and gives "017", 14.2 Celsius is 57.56 Fahrenheit and gives
  // "058", 29.92 inches of mercury is about 1013.2 hPa and gives "10132", and 2.5 mm of rain is
  // 0.098 inches and gives "010". An absent reading stays nullopt and ends as dots, not as zero.
  Measurements m;
  // When this is set, the frame carries the time of the observation: t - 40min gives "161450z".
  // Rows that leave it out expect the sample time, "161530z".
  m.observedAt = observedAt;
  m.wind = std::move(w);
  m.temperature = std::move(temperature);
  m.humidity = std::move(humidity);
  m.pressure = std::move(pressure);
  m.rainLastHour = std::move(rain);
  return m;
}

}  // namespace

// 15:30 UTC on 16 December 2024, with no time zone involved. A frame with a position writes it as
// day, hour and minute, "161530z"; one without writes month, day, hour and minute, "12161530".
// Those digits are typed out in the rows, as are the times inside the METAR and Open-Meteo texts,
// so moving this instant means editing them all.
system_clock::time_point sampleUtc() { return sys_days{2024y / 12 / 16} + 15h + 30min; }

// Frames here begin with "@" when they carry a position and with "_" when they do not. The decode
// test tells the two apart by that first character alone, so a frame beginning with "/" belongs in
// the other table. After the frame a row can name a sample page, measurements, the text of an
// answer, a saved answer file and the kind of source. These are filled by position, which is why a
// row that needs a later one writes "" or std::nullopt for those before it.
const std::vector<ExpectedFrame>& expectedFrames() {
  // Rows for an older observation subtract from this: t - 37min is 14:53, matching both "161453Z"
  // in the Seattle report and "161453z" in its frame.
  const auto t = sampleUtc();
  using Kind = WindMeasurement::Kind;
  // A change to a reading must be made both in fields() and in the frame. Position text that does
  // not hold up, such as the cut-off "3500.00S/05_" or 60 minutes of latitude, must yield a whole
  // positionless frame, while blanked minutes are valid and keep their spaces. City names are
  // single-byte Latin-1 even for the UTF-8 page, so "\xED" is one byte. A hex escape swallows any
  // hex digits after it, so a name with a letter from a to f there needs its literal split. The
  // last row turns "|" and "~" into spaces and ends the name at the control character.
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

      // Real reports from several countries, as the METAR source reads them.
      {"US: remark tenths, hourly rain, A altimeter",
       fields("190", "014", "047", "93", "10115", "...", "012"), "4727.00N/12218.00W_",
       "Seattle", t - 37min,
       "@161453z4727.00N/12218.00W_190/014g...t047r012p...P...h93b10115<Seattle>", "",
       std::nullopt,
       "KSEA 161453Z 19012KT 3SM -RA BR OVC012 08/07 A2987 RMK AO2 SLP118 P0012 T00830072", "",
       SourceKind::Metar},
      {"US: automatic station without wind or temperatures",
       fields("...", "...", "...", "..", "10163"), "", "Boston", t - 36min,
       "_12161454c...s...g...t...r...p...P...h..b10163<Boston>", "", std::nullopt,
       "KBOS 161454Z AUTO /////KT P6SM CLR ///// A3001 RMK AO2", "", SourceKind::Metar},
      {"Germany: CAVOK, Q altimeter, trend", fields("240", "009", "054", "54", "10210"), "",
       "Frankfurt", t - 40min, "_12161450c240s009g...t054r...p...P...h54b10210<Frankfurt>", "",
       std::nullopt, "EDDF 161450Z 24008KT CAVOK 12/03 Q1021 NOSIG", "", SourceKind::Metar},
      {"Spain: variable wind, dew point below zero", fields("...", "003", "064", "28", "10240"),
       "4028.00N/00334.00W_", "Madrid", t - 30min,
       "@161500z4028.00N/00334.00W_.../003g...t064r...p...P...h28b10240<Madrid>", "", std::nullopt,
       "LEMD 161500Z VRB03KT 9999 FEW040 18/M01 Q1024 NOSIG", "", SourceKind::Metar},
      {"Argentina: north wind is 360", fields("360", "012", "075", "69", "10150"),
       "3254.00S/06047.00W_", "Rosario", t - 30min,
       "@161500z3254.00S/06047.00W_360/012g...t075r...p...P...h69b10150<Rosario>", "",
       std::nullopt, "SAAR 161500Z 36010KT 9999 SCT030 24/18 Q1015", "", SourceKind::Metar},
      {"Chile: calm, prefix and trailing =", fields("000", "000", "072", "33", "10170"), "",
       "Santiago", t - 30min, "_12161500c000s000g...t072r...p...P...h33b10170<Santiago>", "",
       std::nullopt, "METAR SCEL 161500Z 00000KT 9999 SKC 22/05 Q1017 NOSIG=", "",
       SourceKind::Metar},
      {"Brazil: a speed without a direction", fields("000", "006", "068", "94", "10130"), "",
       "S\xE3o Paulo", t - 30min, "_12161500c000s006g...t068r...p...P...h94b10130<S\xE3o Paulo>",
       "", std::nullopt, "SBGR 161500Z ///05KT 4000 BR 20/19 Q1013", "", SourceKind::Metar},
      {"Russia: metres per second", fields("270", "011", "023", "79", "10190"), "",
       "Moscow", t - 30min, "_12161500c270s011g...t023r...p...P...h79b10190<Moscow>", "",
       std::nullopt, "UUEE 161500Z 27005MPS 9999 OVC008 M05/M08 Q1019 R06L/290050 NOSIG", "",
       SourceKind::Metar},
      {"China: metres per second with gust and variation",
       fields("320", "009", "027", "30", "10320", "022"), "", "Beijing", t - 30min,
       "_12161500c320s009g022t027r...p...P...h30b10320<Beijing>", "", std::nullopt,
       "ZBAA 161500Z 32004G10MPS 290V360 CAVOK M03/M18 Q1032 NOSIG", "", SourceKind::Metar},
      {"Open-Meteo: every value null", fields("...", "...", "...", "..", "....."), "", "Rosario",
       t - 15min, "_12161515c...s...g...t...r...p...P...h..b.....<Rosario>", "", std::nullopt,
       R"({"current_units":{"time":"iso8601","temperature_2m":"\u00b0C",)"
       R"("relative_humidity_2m":"%","pressure_msl":"hPa","wind_speed_10m":"km/h",)"
       R"("wind_direction_10m":"\u00b0","wind_gusts_10m":"km/h"},"current":{)"
       R"("time":"2024-12-16T15:15","temperature_2m":null,"relative_humidity_2m":null,)"
       R"("pressure_msl":null,"wind_speed_10m":null,"wind_direction_10m":null,)"
       R"("wind_gusts_10m":null}})",
       "", SourceKind::OpenMeteo},
      {"Open-Meteo in knots and Fahrenheit, north as 360",
       fields("360", "012", "050", "80", "10083", "017"), "", "Ushuaia", t - 30min,
       "_12161500c360s012g017t050r...p...P...h80b10083<Ushuaia>", "", std::nullopt,
       R"({"current_units":{"time":"iso8601","temperature_2m":"\u00b0F",)"
       R"("relative_humidity_2m":"%","pressure_msl":"hPa","wind_speed_10m":"kn",)"
       R"("wind_direction_10m":"\u00b0","wind_gusts_10m":"kn"},"current":{)"
       R"("time":"2024-12-16T15:00","temperature_2m":50.2,"relative_humidity_2m":80,)"
       R"("pressure_msl":1008.3,"wind_speed_10m":10.4,"wind_direction_10m":360,)"
       R"("wind_gusts_10m":15}})",
       "", SourceKind::OpenMeteo},

      // The saved answers in data/answers/.
      {"sample answer saar.metar", fields("020", "014", "075", "61", "10120"),
       "3254.00S/06047.00W_", "Rosario", t - 30min,
       "@161500z3254.00S/06047.00W_020/014g...t075r...p...P...h61b10120<Rosario>", "",
       std::nullopt, "", "saar.metar", SourceKind::Metar},
      {"sample answer KORD.TXT (an NWS station file)",
       fields("040", "014", "027", "85", "10146", "025", "003"), "", "Chicago", t - 39min,
       "_12161451c040s014g025t027r003p...P...h85b10146<Chicago>", "", std::nullopt, "",
       "KORD.TXT", SourceKind::Metar},
      {"sample answer rosario.json", fields("023", "009", "076", "62", "10146", "018"), "",
       "Rosario", t - 15min, "_12161515c023s009g018t076r...p...P...h62b10146<Rosario>", "",
       std::nullopt, "", "rosario.json", SourceKind::OpenMeteo},
      {"a city with characters APRS reserves and a control character",
       fields("022", "008", "057", "45", "10149"), kRosarioPosition, "Villa|Gesell~Sur\x01Norte", t,
       "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Villa Gesell Sur>", ""},
  };
  // The static vector is built once and lives until the program ends, so callers may keep the
  // reference or pointers to its rows.
  return kFrames;
}

// Here the position is given as decimal degrees, latitude first, with south and west negative, and
// the frame begins with "/" and always carries a position. The position comes before the readings
// in these rows, the reverse of the other table. To work out a row, multiply the fraction of a
// degree by 60: -32.95 is 32 degrees and 57.00 minutes south, "3257.00S", and -60.66 is 60 degrees
// and 39.60 minutes west, "06039.60W".
const std::vector<ExpectedDirectFrame>& expectedDirectFrames() {
  const auto t = sampleUtc();
  // The edge rows fix when to round and when to choose the hemisphere. Minutes are rounded to
  // hundredths before degrees and minutes are split for good: 32.9999166666667 has 59.995 minutes,
  // which must become "3300.00N" and never "3260.00N", while 32.999915 has 59.9949 and stays
  // "3259.99N". The hemisphere follows the rounded value, so -0.00001 degrees, or 0.0006 minutes,
  // is "0000.00N" and not south. The carry may reach exactly 90 or 180 degrees, which are valid.
  static const std::vector<ExpectedDirectFrame> kFrames = {
      {"south and west", "-32.95,-60.66", fields("022", "008", "057", "45", "10140"), "Rosario", t,
       "/161530z3257.00S/06039.60W_022/008g...t057r...p...P...h45b10140<Rosario>"},
      {"north and east, with gust and rain", "55.7558,37.6173",
       fields("270", "011", "023", "79", "10190", "022", "012"), "Moscow", t - 30min,
       "/161500z5545.35N/03737.04E_270/011g022t023r012p...P...h79b10190<Moscow>"},
      {"zero", "0,0", fields("000", "000", "080", "99", "10100"), "Null", t,
       "/161530z0000.00N/00000.00E_000/000g...t080r...p...P...h99b10100<Null>"},
      {"a hair south and west of zero is zero", "-0.00001,-0.00001",
       fields("000", "000", "080", "99", "10100"), "Null", t,
       "/161530z0000.00N/00000.00E_000/000g...t080r...p...P...h99b10100<Null>"},
      // 0.135' is held a hair below 0.135 in binary.
      {"half a hundredth of a minute rounds away from zero", "-0.00225,0.00225",
       fields("000", "000", "080", "99", "10100"), "Null", t,
       "/161530z0000.14S/00000.14E_000/000g...t080r...p...P...h99b10100<Null>"},
      {"89.99 north, 179.99 east; saturated air below zero", "89.99,179.99",
       fields("360", "003", "-04", "00", "09987"), "Norte", t,
       "/161530z8959.40N/17959.40E_360/003g...t-04r...p...P...h00b09987<Norte>"},
      {"89.99 south, 179.99 west", "-89.99,-179.99", fields("180", "040", "-99", "05", "09500", "055"),
       "Sur", t, "/161530z8959.40S/17959.40W_180/040g055t-99r...p...P...h05b09500<Sur>"},
      {"north pole on the date line", "90,180", fields("045", "010", "-40", "80", "10000"), "Polo", t,
       "/161530z9000.00N/18000.00E_045/010g...t-40r...p...P...h80b10000<Polo>"},
      {"south pole on the date line", "-90,-180", fields("045", "010", "-40", "80", "10000"), "Polo", t,
       "/161530z9000.00S/18000.00W_045/010g...t-40r...p...P...h80b10000<Polo>"},
      {"59.995 minutes carry into the next degree", "32.9999166666667,-60.9999166666667",
       fields("022", "008", "057", "45", "10140"), "Rosario", t,
       "/161530z3300.00N/06100.00W_022/008g...t057r...p...P...h45b10140<Rosario>"},
      {"59.9949 minutes stay in their degree", "32.999915,-60.999915",
       fields("022", "008", "057", "45", "10140"), "Rosario", t,
       "/161530z3259.99N/06059.99W_022/008g...t057r...p...P...h45b10140<Rosario>"},
      {"59.995 minutes carry up to 90 and 180", "-89.9999166666667,179.9999166666667",
       fields("022", "008", "057", "45", "10140"), "Borde", t,
       "/161530z9000.00S/18000.00E_022/008g...t057r...p...P...h45b10140<Borde>"},
      {"no readings: dots of each width, first minute of a month", "-34.6,-58.38",
       fields("...", "...", "...", "..", "....."), "Buenos Aires", sys_days{2025y / 1 / 1} + 0h + 0min,
       "/010000z3436.00S/05822.80W_.../...g...t...r...p...P...h..b.....<Buenos Aires>"},
  };
  // As with the other table, later calls return the same rows without building them again.
  return kFrames;
}

}  // namespace cirrolink
