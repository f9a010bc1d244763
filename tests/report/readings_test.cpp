#include "report/readings.h"

#include "report/numbers.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

const std::string kC = "\xB0" "C";
const std::string kF = "\xB0" "F";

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

TEST(ConvertReadings, WorkedExample) {
  const ConvertedReadings r = ConvertReadings(rosario(), UnitCaptions{});
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.frame, (FrameReadings{"", "008", "057", "45", "10149"}));
  EXPECT_EQ(r.panel, (PanelTexts{"14", "14", "45", "1014,9", "10"}));
  EXPECT_EQ(r.stored, (StoredReadings{14, 8, "14", 57, "10", 6}));
}

TEST(ConvertReadings, WindSpeedIsTheFirstFigureInKilometresPerHourTruncatedToMiles) {
  struct Case {
    std::string viento;
    double kmh, mi;
    std::string speed;
  };
  const Case cases[] = {
      {"Variable", 0, 0, "000"},
      {"Del NORTE a 14 km/h", 14, 8, "008"},  // 8.70: truncated, not rounded
      {"Del SUR a 161 km/h", 161, 100, "100"},
      {"Del SUR a 14,5 km/h", 14, 8, "008"},
      {"Del SUR a 14 km/h, r\xE1" "fagas 30", 14, 8, "008"},
      {"Del SUR a 10 km/h, M\xC1XIMA 25", 25, 15, "015"},  // after the first "Á"
      {"Del SUR a 1607 km/h", 1607, 998, "998"},
      {"Del SUR a 1609 km/h", 1609, 1000, "..."},  // too wide for the frame
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.viento = c.viento;
    const ConvertedReadings r = ConvertReadings(o, UnitCaptions{});
    EXPECT_EQ(r.stored.vel_en_kmh, c.kmh) << c.viento;
    EXPECT_EQ(r.stored.vel_en_mi, c.mi) << c.viento;
    EXPECT_EQ(r.frame.speed, c.speed) << c.viento;
    EXPECT_EQ(r.panel.text3, plainNumber(c.kmh)) << c.viento;
  }
}

TEST(ConvertReadings, TemperatureKeepsThePageTextInCelsiusAndRoundsFahrenheit) {
  struct Case {
    std::string temperatura;
    std::string gC;
    double gF;
    std::string frame;
  };
  const Case cases[] = {
      {"14" + kC, "14", 57, "057"},        {"37" + kC, "37", 99, "099"},
      {"-20" + kC, "-20", -4, "-04"},      {"-18" + kC, "-18", 0, "000"},
      {"14,5" + kC, "14,5", 58, "058"},    {kC, "", 32, "032"},
      {"-73" + kC, "-73", -99, "-99"},     {"-74" + kC, "-74", -101, "..."},
      {"538" + kC, "538", 1000, "..."},    {"2" + kC + "3" + kC, "23", 36, "036"},
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.temperatura = c.temperatura;
    const ConvertedReadings r = ConvertReadings(o, UnitCaptions{});
    EXPECT_EQ(r.stored.temp_en_gC, c.gC) << c.temperatura;
    EXPECT_EQ(r.stored.temp_en_gF, c.gF) << c.temperatura;
    EXPECT_EQ(r.frame.temperature, c.frame) << c.temperatura;
    EXPECT_EQ(r.panel.text5, c.gC) << c.temperatura;
  }
}

TEST(ConvertReadings, HumidityPressureAndVisibility) {
  struct Case {
    std::string humedad, presion, visibilidad;
    std::string text7, humidity, text6, pressure, visKm;
    double visMi;
  };
  const Case cases[] = {
      {"5%", "1014.9 milibares", "9.6 km", "05", "05", "1014.9", "10149", "10", 6},
      {"100%", "1014 milibares", "9,6 km", "100", "00", "1014", "10140", "10", 6},
      {"62,5%", " 998,7 milibares", "0,4 km", "63", "63", " 998,7", "09987", "00", 0},
      {"N/D", "N/D", "", "00", "..", "N/D", "00000", "00", 0},
      {"0%", "1014,9 milibares", "10 km", "00", "..", "1014,9", "10149", "10", 6},
      {"0,4 %", "1014,9 milibares", "10 km", "00", "..", "1014,9", "10149", "10", 6},
      {"101%", "1014,9 Milibares", "1609 km", "101", "..", "1014,9 Milibares", "10149", "1609",
       1000},
      {"45%", "10000 milibares", "10 km", "45", "45", "10000", ".....", "10", 6},
  };
  for (const Case& c : cases) {
    WeatherObservation o = rosario();
    o.humedad = c.humedad;
    o.presion = c.presion;
    o.visibilidad = c.visibilidad;
    const ConvertedReadings r = ConvertReadings(o, UnitCaptions{});
    EXPECT_EQ(r.panel.text7, c.text7) << c.humedad;
    EXPECT_EQ(r.frame.humidity, c.humidity) << c.humedad;
    EXPECT_EQ(r.panel.text6, c.text6) << c.presion;
    EXPECT_EQ(r.frame.pressure, c.pressure) << c.presion;
    EXPECT_EQ(r.stored.vis_en_km, c.visKm) << c.visibilidad;
    EXPECT_EQ(r.stored.vis_en_mi, c.visMi) << c.visibilidad;
    EXPECT_EQ(r.panel.text8, c.visKm) << c.visibilidad;
  }
}

TEST(ConvertReadings, TextBoxesShowTheUnitOfTheirButtonsCaption) {
  WeatherObservation o = rosario();
  o.temperatura = "-20" + kC;
  UnitCaptions second;
  second.windSpeed = "mi/h";
  second.temperature = kF;
  second.visibility = "mi";
  const ConvertedReadings r = ConvertReadings(o, second);
  EXPECT_EQ(r.panel.text3, "8");
  EXPECT_EQ(r.panel.text5, "-4");
  EXPECT_EQ(r.panel.text8, "6");

  // A caption that is neither unit (an odd settings file) counts as the second.
  UnitCaptions odd;
  odd.temperature = "C";
  EXPECT_EQ(ConvertReadings(o, odd).panel.text5, "-4");
}

TEST(ConvertReadings, FiguresTooLargeToScaleByAThousandStillConvertToMiles) {
  // 1e306 km is finite, but 1e306 * 1000 is not: the miles must not become
  // an infinity that the mile boxes would show as "inf".
  WeatherObservation o = rosario();
  o.viento = "Del SUR a 1" + std::string(306, '0') + " km/h";
  o.visibilidad = "1" + std::string(306, '0') + " km";
  UnitCaptions miles;
  miles.windSpeed = "mi/h";
  miles.visibility = "mi";
  const ConvertedReadings r = ConvertReadings(o, miles);
  ASSERT_FALSE(r.fault) << *r.fault;
  EXPECT_NEAR(r.stored.vel_en_mi, 1e306 / 1.609, 1e292);
  EXPECT_NEAR(r.stored.vis_en_mi, 1e306 / 1.609, 1e292);
  EXPECT_EQ(r.panel.text3, plainNumber(r.stored.vel_en_mi));
  EXPECT_EQ(r.panel.text3->size(), 306u);
  EXPECT_EQ(r.panel.text8->size(), 306u);
  EXPECT_EQ(r.frame.speed, "...");
}

TEST(ConvertReadings, AnArithmeticFaultKeepsTheBoxesAlreadySet) {
  WeatherObservation o = rosario();
  o.temperatura = "1" + std::string(308, '0') + kC;  // finite, but times 9 overflows
  const ConvertedReadings r = ConvertReadings(o, UnitCaptions{});
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.panel, (PanelTexts{"14", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

  o = rosario();
  o.viento = "Del SUR a " + std::string(400, '9') + " km/h";
  const ConvertedReadings wind = ConvertReadings(o, UnitCaptions{});
  EXPECT_TRUE(wind.fault);
  EXPECT_EQ(wind.panel, PanelTexts{});

  o = rosario();
  o.visibilidad = std::string(400, '9');
  const ConvertedReadings visibility = ConvertReadings(o, UnitCaptions{});
  EXPECT_TRUE(visibility.fault);
  EXPECT_EQ(visibility.panel.text6, "1014,9");
  EXPECT_EQ(visibility.panel.text8, std::nullopt);
}

TEST(UnitButtons, SwitchBetweenTheStoredValuesOfTheirRow) {
  const StoredReadings s{14, 8, "14", 57, "10", 6};
  struct Case {
    UnitRow row;
    std::string caption, textBox;
    std::optional<UnitClick> result;
  };
  const Case cases[] = {
      {UnitRow::WindSpeed, "km/h", "14", UnitClick{"mi/h", "8"}},
      {UnitRow::WindSpeed, "mi/h", "8", UnitClick{"km/h", "14"}},
      {UnitRow::Temperature, kC, "14", UnitClick{kF, "57"}},
      {UnitRow::Temperature, kF, "57", UnitClick{kC, "14"}},
      {UnitRow::Temperature, "Kelvin", "57", UnitClick{kC, "14"}},
      {UnitRow::Visibility, "km", "10", UnitClick{"mi", "6"}},
      {UnitRow::Visibility, "mi", "6", UnitClick{"km", "10"}},
      {UnitRow::WindSpeed, "km/h", "", std::nullopt},  // before the first cycle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clickUnitButton(c.row, c.caption, c.textBox, s), c.result) << c.caption;
  }
}

TEST(UnitButtons, TwoClicksBringBackWhatWasShown) {
  WeatherObservation o = rosario();
  o.temperatura = "-2,5" + kC;
  const ConvertedReadings r = ConvertReadings(o, UnitCaptions{});
  for (UnitRow row : {UnitRow::WindSpeed, UnitRow::Temperature, UnitRow::Visibility}) {
    const std::string caption(unitPair(row).first);
    const std::string shown = row == UnitRow::WindSpeed     ? *r.panel.text3
                              : row == UnitRow::Temperature ? *r.panel.text5
                                                            : *r.panel.text8;
    const auto once = clickUnitButton(row, caption, shown, r.stored);
    ASSERT_TRUE(once);
    const auto twice = clickUnitButton(row, once->caption, once->text, r.stored);
    EXPECT_EQ(twice, (UnitClick{caption, shown}));
  }
}

}  // namespace
}  // namespace cirrolink
