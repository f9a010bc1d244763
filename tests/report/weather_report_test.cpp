/*
 * Runs MakeReport on page texts and on typed measurements, with the clock held at sampleUtc(), and
 * checks the ending, the frame, the panel texts and the stored values. The page tests change
 * fields of one good observation, and most read the frame back through fieldsOf; the measured
 * tests mostly start from metarLike(). A recurring rule is that an impossible wind, temperature,
 * humidity or pressure is dropped by itself: its box stays empty, its frame field holds dots, and
 * the other readings still go out.
 */
#include "report/weather_report.h"

#include <gtest/gtest.h>

#include "report/numbers.h"
#include "tests/report/expected_frames.h"
#include "weather/page_source.h"

namespace cirrolink {
namespace {

using Ending = WeatherReport::Ending;
using namespace std::chrono_literals;

// The degree sign is the single byte 0xB0. The literal is split because C is also a hex digit and
// would otherwise be taken into the escape.
const std::string kC = "\xB0" "C";

// A page observation whose readings are all usable, so that a test which changes one field can put
// any difference down to that field.
WeatherObservation rosario() {
  WeatherObservation o;
  o.viento = "Del NORTE NORESTE a 14 km/h";
  o.temperatura = "14" + kC;
  o.humedad = "45%";
  o.visibilidad = "10 km";
  o.presion = "1014,9 milibares";
  o.cielo = "Parcialmente nublado";
  o.sensacion_termica = "13" + kC;
  return o;
}

// Without a position the frame's fields stand at fixed places:
// _MMDDHHMMcDDDsSSSgGGGtTTTrRRRp...P...hHHbBBBBB<city>
FrameReadings fieldsOf(const std::string& frame) {
  // A report that ends without a frame has an empty frame text and gives empty fields here. That
  // is why such cases expect "" and not "...". 46 is the length up to the end of the pressure,
  // just before the city's "<".
  if (frame.size() < 46) return {};
  // The pieces follow the member order of FrameReadings, not their order in the frame: gust and
  // rain come last although they stand before humidity.
  return {frame.substr(10, 3), frame.substr(14, 3), frame.substr(22, 3), frame.substr(38, 2),
          frame.substr(41, 5), frame.substr(18, 3), frame.substr(26, 3)};
}

// The position must stay empty, because fieldsOf cuts at the offsets of the positionless layout.
WeatherReport pageReport(const WeatherObservation& o, const DisplayUnits& units = {}) {
  return MakeReport(MeasurementsFromPage(o), ReportRequest{"Rosario", "", units}, sampleUtc());
}

TEST(PageReport, WorkedExample) {
  const WeatherReport r = MakeReport(MeasurementsFromPage(rosario()),
                                     {"Rosario", "3500.00S/05800.00W_", {}}, sampleUtc());
  ASSERT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
  // 14 km/h / 1.609 = 8.70 gives 008, 14 °C = 57.2 °F gives 057, and 1014,9 is sent in tenths as
  // 10149. Gust and rain are not on the page and stay dots.
  EXPECT_EQ(r.frame, "@161530z3500.00S/05800.00W_022/008g...t057r...p...P...h45b10149<Rosario>");
  EXPECT_EQ(r.panel, (PanelTexts{"14", "14", "45", "1014,9", "10"}));
  EXPECT_EQ(r.stored, (StoredReadings{14, 8, "14", 57, "10", 6}));
  EXPECT_EQ(r.wind, (WindBoxes{"022", "NNE"}));
  // Each line is a caption and the page's own text, joined by a colon without a space.
  EXPECT_EQ(r.conditions[0], "Viento:Del NORTE NORESTE a 14 km/h");
  EXPECT_EQ(r.conditions[6], "Sensaci\xF3n T\xE9rmica:13" + kC);
}

TEST(PageReport, WindSpeedIsTheFirstFigureInKilometresPerHourTruncatedToMiles) {
  struct Case {
    std::string viento;
    double kmh, mi;
    std::string speed;
    // Nothing means an empty box, which differs from "0": a wind text without a figure shows "0",
    // a dropped speed shows nothing.
    std::optional<std::string> box;
  };
  // The figure ends at the decimal comma, so 14,5 counts as 14. A later gust figure is ignored,
  // but after an "Á" the search starts behind that letter and finds 25. Truncation shows at 25 /
  // 1.609 = 15.5, which gives 015, and at 463 / 1.609 = 287.8, which gives 287.
  const Case cases[] = {
      {"Variable", 0, 0, "...", "0"},  // no figure: shown as 0, sent as no reading
      {"Del NORTE a 14 km/h", 14, 8, "008", "14"},  // 8.70: truncated, not rounded
      {"Del SUR a 161 km/h", 161, 100, "100", "161"},
      {"Del SUR a 14,5 km/h", 14, 8, "008", "14"},
      {"Del SUR a 14 km/h, r\xE1" "fagas 30", 14, 8, "008", "14"},
      {"Del SUR a 10 km/h, M\xC1XIMA 25", 25, 15, "015", "25"},  // after the first "Á"
      {"Del SUR a 463 km/h", 463, 287, "287", "463"},  // 250 kt: the fastest wind sent
      {"Del SUR a 464 km/h", 0, 0, "...", std::nullopt},  // no wind blows so: dropped
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.viento = c.viento;
    const WeatherReport r = pageReport(o);
    EXPECT_EQ(r.stored.windKmh, c.kmh) << c.viento;
    EXPECT_EQ(r.stored.windMph, c.mi) << c.viento;
    EXPECT_EQ(fieldsOf(r.frame).speed, c.speed) << c.viento;
    EXPECT_EQ(r.panel.windSpeed, c.box) << c.viento;
    EXPECT_EQ(fieldsOf(r.frame).gust, "...") << c.viento;  // the page gives no gust
  }
}

TEST(PageReport, WindDirectionCalmVariableAndTheCompassTable) {
  struct Case {
    std::string viento;
    Ending ending;
    std::string direction, speed;  // frame fields, when there is a frame
    WindBoxes boxes;
  };
  // In the frame north is 360, because 000 stands for an unknown direction or calm; the panel box
  // still shows north as 000. The phrase must match a compass row exactly apart from case, so a
  // doubled space makes the direction unknown but keeps the speed. "N/D" and a text that cannot be
  // cut end the report without a frame.
  const Case cases[] = {
      {"Del NORTE NORESTE a 14 km/h", Ending::Frame, "022", "008", {"022", "NNE"}},
      {"Del Norte a 5 km/h", Ending::Frame, "360", "003", {"000", "N"}},  // APRS north
      {"Del OESTE NOROESTE a 31 km/h", Ending::Frame, "292", "019", {"292", "WNW"}},
      {"Del NORTE  NORESTE a 9 km/h", Ending::Frame, "000", "005", {}},  // no row: unknown
      {"Variable a 5 km/h", Ending::Frame, "...", "003", {}},
      {"Calma", Ending::Frame, "000", "000", {}},
      {"calma", Ending::Frame, "000", "000", {}},
      {"CALMA 0 km/h", Ending::Frame, "000", "000", {}},
      {"N/D", Ending::WindNotAvailable, "", "", {}},
      {"n/d km/h", Ending::WindNotAvailable, "", "", {}},
      {"Del", Ending::Fault, "", "", {}},  // no phrase can be cut
      {"Del NORTE 14 KM/H", Ending::Fault, "", "", {}},
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.viento = c.viento;
    const WeatherReport r = pageReport(o);
    EXPECT_EQ(r.ending, c.ending) << c.viento;
    EXPECT_EQ(fieldsOf(r.frame).direction, c.direction) << c.viento;
    EXPECT_EQ(fieldsOf(r.frame).speed, c.speed) << c.viento;
    EXPECT_EQ(r.wind, c.boxes) << c.viento;
    // The panel shows the readings in every case, also without a frame.
    EXPECT_TRUE(r.panel.windSpeed && r.panel.visibility) << c.viento;
  }
  // The text "Calma" has no figure, yet the box must show a zero speed and not stay empty.
  WeatherObservation calm = rosario();
  calm.viento = "Calma";
  EXPECT_EQ(pageReport(calm).panel.windSpeed, "0");
}

TEST(PageReport, TemperatureKeepsThePageTextInCelsiusAndRoundsFahrenheit) {
  struct Case {
    std::string temperatura;
    std::string gC;
    double gF;
    std::string frame;
    bool shown = true;  // false: no such temperature, the box stays empty
  };
  // Fahrenheit is rounded to the nearest degree: 37 °C = 98.6 gives 99, and -18 °C = -0.4 gives
  // 000 without a sign. -74 °C = -101.2 needs four characters where the field has three, so the
  // frame gets dots while the box keeps "-74". A text without a number stores 32, the equivalent
  // of 0 °C, but is sent as dots. In the last row both unit marks are removed from the text,
  // giving "23", while 36 comes from the leading 2 (35.6).
  const Case cases[] = {
      {"14" + kC, "14", 57, "057"},        {"37" + kC, "37", 99, "099"},
      {"-20" + kC, "-20", -4, "-04"},      {"-18" + kC, "-18", 0, "000"},
      {"14,5" + kC, "14,5", 58, "058"},    {kC, "", 32, "..."},
      {"N/D" + kC, "N/D", 32, "..."},
      {"-73" + kC, "-73", -99, "-99"},     {"-74" + kC, "-74", -101, "..."},
      {"538" + kC, "", 0, "...", false},   {"2" + kC + "3" + kC, "23", 36, "036"},
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.temperatura = c.temperatura;
    const WeatherReport r = pageReport(o);
    EXPECT_EQ(r.stored.temperatureCelsius, c.gC) << c.temperatura;
    EXPECT_EQ(r.stored.temperatureFahrenheit, c.gF) << c.temperatura;
    EXPECT_EQ(fieldsOf(r.frame).temperature, c.frame) << c.temperatura;
    EXPECT_EQ(r.panel.temperature, c.shown ? std::optional(c.gC) : std::nullopt) << c.temperatura;
  }
}

TEST(PageReport, HumidityPressureAndVisibility) {
  struct Case {
    std::string humedad, presion, visibilidad;
    std::optional<std::string> text7;  // nothing: no such humidity, the box stays empty
    std::string humidity;
    std::optional<std::string> text6;
    std::string pressure, visKm;
    double visMi;
  };
  // Humidity 100 is sent as "00", so a reading that rounds to 0 must go out as ".." or it would be
  // read as saturated air. 62,5 rounds up to 63. Pressure is sent in tenths, padded to five
  // digits: 998,7 gives 09987, and 10000 would need six, so it is dropped. The pressure box keeps
  // the page's text, leading space included. Visibility is rounded to whole kilometres with at
  // least two digits, so 0,4 km and an empty text both show "00".
  const Case cases[] = {
      {"5%", "1014.9 milibares", "9.6 km", "05", "05", "1014.9", "10149", "10", 6},
      {"100%", "1014 milibares", "9,6 km", "100", "00", "1014", "10140", "10", 6},
      {"62,5%", " 998,7 milibares", "0,4 km", "63", "63", " 998,7", "09987", "00", 0},
      {"N/D", "N/D", "", "00", "..", "N/D", ".....", "00", 0},
      {"0%", "1014,9 milibares", "10 km", "00", "..", "1014,9", "10149", "10", 6},
      {"0,4 %", "1014,9 milibares", "10 km", "00", "..", "1014,9", "10149", "10", 6},
      {"101%", "1014,9 Milibares", "1609 km", std::nullopt, "..", "1014,9 Milibares", "10149",
       "1609", 1000},
      {"45%", "10000 milibares", "10 km", "45", "45", std::nullopt, ".....", "10", 6},
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.humedad = c.humedad;
    o.presion = c.presion;
    o.visibilidad = c.visibilidad;
    const WeatherReport r = pageReport(o);
    EXPECT_EQ(r.panel.humidity, c.text7) << c.humedad;
    EXPECT_EQ(fieldsOf(r.frame).humidity, c.humidity) << c.humedad;
    EXPECT_EQ(r.panel.pressure, c.text6) << c.presion;
    EXPECT_EQ(fieldsOf(r.frame).pressure, c.pressure) << c.presion;
    EXPECT_EQ(r.stored.visibilityKm, c.visKm) << c.visibilidad;
    EXPECT_EQ(r.stored.visibilityMiles, c.visMi) << c.visibilidad;
    EXPECT_EQ(r.panel.visibility, c.visKm) << c.visibilidad;
  }
}

TEST(PageReport, TextBoxesShowTheUnitOfTheirButtonsCaption) {
  WeatherObservation o = rosario();
  o.temperatura = "-20" + kC;
  // The second unit of every row is chosen before the report is made, so the panel must come out
  // converted without a click: 14 km/h as 8, -20 °C as -4, 10 km as 6.
  const DisplayUnits second{Unit::MilesPerHour, Unit::Fahrenheit, Unit::StatuteMiles};
  const WeatherReport r = pageReport(o, second);
  EXPECT_EQ(r.panel.windSpeed, "8");
  EXPECT_EQ(r.panel.temperature, "-4");
  EXPECT_EQ(r.panel.visibility, "6");
}

TEST(PageReport, FiguresTooLargeToScaleByAThousandStillConvertToMiles) {
  // 1e306 km is finite, but 1e306 * 1000 is not: the miles must not become
  // an infinity that the mile boxes would show as "inf". (A wind that
  // strong is no wind at all: its box stays empty.)
  WeatherObservation o = rosario();
  o.viento = "Del SUR a 1" + std::string(306, '0') + " km/h";
  o.visibilidad = "1" + std::string(306, '0') + " km";
  DisplayUnits miles;
  miles.windSpeed = Unit::MilesPerHour;
  miles.visibility = Unit::StatuteMiles;
  const WeatherReport r = pageReport(o, miles);
  ASSERT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
  // Doubles of this size lie about 1e290 apart, so the tolerance allows for rounding in the last
  // places and no more.
  EXPECT_NEAR(r.stored.visibilityMiles, 1e306 / 1.609, 1e292);
  // 1e306 / 1.609 is about 6.2e305, which has 306 digits when written in full. An infinity or an
  // exponent form would be far shorter.
  EXPECT_EQ(r.panel.visibility->size(), 306u);
  EXPECT_EQ(r.panel.windSpeed, std::nullopt);
  EXPECT_EQ(fieldsOf(r.frame).speed, "...");
}

TEST(PageReport, AnArithmeticFaultKeepsTheBoxesAlreadySet) {
  // A temperature or wind too large to convert is no temperature or wind at
  // all: dropped, and the rest of the frame goes out.
  WeatherObservation o = rosario();
  o.temperatura = "1" + std::string(308, '0') + kC;  // finite, but times 9 overflows
  const WeatherReport r = pageReport(o);
  EXPECT_EQ(r.ending, Ending::Frame);
  EXPECT_EQ(fieldsOf(r.frame).temperature, "...");
  EXPECT_EQ(r.panel, (PanelTexts{"14", std::nullopt, "45", "1014,9", "10"}));

  o = rosario();
  // 400 nines exceed the largest double, about 1.8e308, so this figure fails when it is read,
  // whereas the temperature above fails only when it is multiplied.
  o.viento = "Del SUR a " + std::string(400, '9') + " km/h";
  const WeatherReport wind = pageReport(o);
  EXPECT_EQ(wind.ending, Ending::Frame);
  EXPECT_EQ(fieldsOf(wind.frame).speed, "...");
  EXPECT_EQ(wind.panel.windSpeed, std::nullopt);

  // The visibility has no such bounds: a figure too large still ends the
  // report where it stands.
  o = rosario();
  o.visibilidad = std::string(400, '9');
  const WeatherReport visibility = pageReport(o);
  EXPECT_EQ(visibility.ending, Ending::Fault);
  // The pressure box is filled before the visibility is converted, so it survives the fault.
  // Converting the visibility first would change what the panel shows after a fault.
  EXPECT_EQ(visibility.panel.pressure, "1014,9");
  EXPECT_EQ(visibility.panel.visibility, std::nullopt);
}

TEST(PageReport, TwoUnitClicksBringBackWhatWasShown) {
  WeatherObservation o = rosario();
  // A half degree shows whether the click restores the stored text: -2,5 °C is 27.5 °F, and
  // converting a whole Fahrenheit figure back could not give "-2,5" again.
  o.temperatura = "-2,5" + kC;
  const WeatherReport r = pageReport(o);
  for (UnitRow row : {UnitRow::WindSpeed, UnitRow::Temperature, UnitRow::Visibility}) {
    const Unit first = unitPair(row).first;
    const std::string shown = row == UnitRow::WindSpeed     ? *r.panel.windSpeed
                              : row == UnitRow::Temperature ? *r.panel.temperature
                                                            : *r.panel.visibility;
    // The report was made with the default units, which are the first of each pair, so `first` is
    // the unit the boxes show now.
    const auto once = clickUnitButton(row, first, shown, r.stored);
    ASSERT_TRUE(once);
    const auto twice = clickUnitButton(row, once->unit, once->text, r.stored);
    EXPECT_EQ(twice, (UnitClick{first, shown}));
  }
}

TEST(MeasuredReport, GivesEveryExpectedFrameOfMeasurements) {
  for (const ExpectedFrame& e : expectedFrames()) {
    // Only rows that carry measurements can be checked here.
    if (!e.measurements) continue;
    const WeatherReport r = MakeReport(*e.measurements, {e.city, e.uissPosition, {}}, sampleUtc());
    EXPECT_EQ(r.ending, Ending::Frame) << e.what << ": " << r.whyNoFrame;
    EXPECT_EQ(r.frame, e.frame) << e.what;
  }
}

// An observation 20 minutes old, well inside the two-hour limit, with each reading in a unit other
// than the panel's default. Humidity is left unset on purpose, to show how a missing reading is
// displayed.
Measurements metarLike() {
  Measurements m;
  m.observedAt = sampleUtc() - 20min;
  m.wind = {WindMeasurement::Kind::FromDirection, 200, Reading{15, Unit::Knots, {}}, std::nullopt};
  m.temperature = Reading{80, Unit::Fahrenheit, {}};
  m.pressure = Reading{29.92, Unit::InchesOfMercury, {}};
  m.visibility = Reading{10, Unit::StatuteMiles, {}};
  return m;
}

TEST(MeasuredReport, ThePanelShowsEveryUnitInItsOwnAndLeavesMissingReadingsEmpty) {
  const WeatherReport r = MakeReport(metarLike(), {"Rosario", "", {}}, sampleUtc());
  ASSERT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
  // 15 kt = 27.8 km/h = 17.3 mph; 80 °F = 26.7 °C; 29.92 inHg = 1013.2 hPa;
  // 10 mi = 16.1 km. No humidity given: its box stays empty.
  EXPECT_EQ(r.panel, (PanelTexts{"28", "27", std::nullopt, "1013", "16"}));
  // Each stored value is converted from the reading as given, not from its rounded partner: going
  // back from 27 °C would give 80.6 and so 81 °F, not the 80 that was measured.
  EXPECT_EQ(r.stored, (StoredReadings{28, 17, "27", 80, "16", 10}));
  // The label is the nearest of sixteen compass points, 22.5 degrees apart: 200 / 22.5 = 8.9, and
  // the ninth point after north is SSW at 202.5.
  EXPECT_EQ(r.wind, (WindBoxes{"200", "SSW"}));

  const DisplayUnits second{Unit::MilesPerHour, Unit::Fahrenheit, Unit::StatuteMiles};
  const WeatherReport inMiles = MakeReport(metarLike(), {"Rosario", "", second}, sampleUtc());
  EXPECT_EQ(inMiles.panel, (PanelTexts{"17", "80", std::nullopt, "1013", "10"}));

  // No observation time is set either, and the report must still end in a frame: the age limit
  // applies only when the time is known.
  Measurements nothing;
  nothing.wind.kind = WindMeasurement::Kind::Missing;
  const WeatherReport empty = MakeReport(nothing, {"Rosario", "", {}}, sampleUtc());
  EXPECT_EQ(empty.ending, Ending::Frame);
  EXPECT_EQ(empty.panel, PanelTexts{});
  EXPECT_EQ(empty.wind, WindBoxes{});
}

TEST(MeasuredReport, AnObservationTooOldOrAheadOfTheClockIsShownButNotSent) {
  struct Case {
    std::chrono::minutes age;  // below zero: ahead of the clock
    Ending ending;
    std::string message;
  };
  // Both limits are inclusive: 120 minutes old and 10 minutes ahead are still sent, one minute
  // more is not. Hours run on past a day, as in "50 h 00 min", and minutes are padded to two
  // digits.
  const Case cases[] = {
      {0min, Ending::Frame, ""},
      {120min, Ending::Frame, ""},
      {121min, Ending::TooOld, "The observation for Rosario is 2 h 01 min old: no frame sent"},
      {3h + 5min, Ending::TooOld, "The observation for Rosario is 3 h 05 min old: no frame sent"},
      {50h, Ending::TooOld, "The observation for Rosario is 50 h 00 min old: no frame sent"},
      {-10min, Ending::Frame, ""},
      {-11min, Ending::TooOld,
       "The observation for Rosario is 0 h 11 min ahead of the clock: no frame sent"},
      {-(7h + 30min), Ending::TooOld,
       "The observation for Rosario is 7 h 30 min ahead of the clock: no frame sent"},
  };
  for (const Case& c : cases) {
    Measurements m = metarLike();
    m.observedAt = sampleUtc() - c.age;
    const WeatherReport r = MakeReport(m, {"Rosario", "", {}}, sampleUtc());
    EXPECT_EQ(r.ending, c.ending) << c.age.count();
    EXPECT_EQ(r.whyNoFrame, c.message);
    // The frame must be empty whenever the ending is not Frame, so that a caller looking only at
    // the text has nothing to send.
    EXPECT_EQ(r.frame.empty(), c.ending != Ending::Frame);
    EXPECT_EQ(r.panel.temperature, "27");  // shown either way
    EXPECT_EQ(r.wind.compassLabel, "SSW");
  }
}

// Another source's visibility as it gave it, where the page's is whole.
TEST(MeasuredReport, VisibilityShowsTenthsBelowTenKilometres) {
  struct Case {
    Reading visibility;
    std::string km;
    double miles;
  };
  // Miles are whole and rounded from the given reading: 2400 m is 1.49 mi and gives 1, while 1.5
  // mi gives 2, though both show "2.4" km. From ten kilometres the tenths disappear, so 10 mi =
  // 16.09 km shows "16". Zero shows as "0", without a decimal.
  const Case cases[] = {
      {{2400, Unit::Metres, {}}, "2.4", 1},   {{400, Unit::Metres, {}}, "0.4", 0},
      {{6500, Unit::Metres, {}}, "6.5", 4},   {{10000, Unit::Metres, {}}, "10", 6},
      {{1.5, Unit::StatuteMiles, {}}, "2.4", 2}, {{10, Unit::StatuteMiles, {}}, "16", 10},
      {{0, Unit::Metres, {}}, "0", 0},
  };
  for (const Case& c : cases) {
    Measurements m = metarLike();
    m.visibility = c.visibility;
    const WeatherReport r = MakeReport(m, {"Rosario", "", {}}, sampleUtc());
    EXPECT_EQ(r.panel.visibility, c.km) << c.km;
    EXPECT_EQ(r.stored.visibilityMiles, c.miles) << c.km;
  }
}

TEST(MeasuredReport, WindKindsBecomeTheirFrameFields) {
  using Kind = WindMeasurement::Kind;
  const Reading knots{10, Unit::Knots, {}};
  struct Case {
    WindMeasurement wind;
    std::string direction, speed;
  };
  // Speeds given in knots are rounded, not truncated like the page's: 10 kt = 11.5 mph gives 012.
  // Directions are truncated, so 359.9 stays 359 and does not turn into 360, and an exact 0
  // becomes 360 for north. A variable wind sends dots for the direction, an unknown one sends 000,
  // and calm sends 000 for both fields.
  const Case cases[] = {
      {{Kind::FromDirection, 0, knots, std::nullopt}, "360", "012"},
      {{Kind::FromDirection, 360, knots, std::nullopt}, "360", "012"},
      {{Kind::FromDirection, 359.9, knots, std::nullopt}, "359", "012"},
      {{Kind::FromDirection, 90, std::nullopt, std::nullopt}, "090", "..."},
      {{Kind::Calm, std::nullopt, std::nullopt, std::nullopt}, "000", "000"},
      {{Kind::Variable, std::nullopt, knots, std::nullopt}, "...", "012"},
      {{Kind::UnknownDirection, std::nullopt, knots, std::nullopt}, "000", "012"},
      {{Kind::Missing, std::nullopt, std::nullopt, std::nullopt}, "...", "..."},
  };
  for (const Case& c : cases) {
    Measurements m;
    m.wind = c.wind;
    const WeatherReport r = MakeReport(m, {"x", "", {}}, sampleUtc());
    // Without a frame, fieldsOf would return empty fields and the checks below would fail without
    // showing why.
    ASSERT_EQ(r.ending, Ending::Frame);
    EXPECT_EQ(fieldsOf(r.frame).direction, c.direction) << c.direction << "/" << c.speed;
    EXPECT_EQ(fieldsOf(r.frame).speed, c.speed) << c.direction << "/" << c.speed;
  }
}

}  // namespace
}  // namespace cirrolink
