/*
 * Checks the text of each APRS weather field at the edges of its range. One table pairs formatters
 * with a value and the expected text, and a second one covers the dots sent for a missing reading.
 * A field must keep its width whatever the value, since a receiver finds the fields by their
 * position.
 */
#include "report/aprs_fields.h"

#include <gtest/gtest.h>

#include <limits>

namespace cirrolink {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// aprsHumidityField accepts nullopt as well, so this wrapper gives it the plain double signature
// that Case::format holds.
std::string humidity(double percent) { return aprsHumidityField(percent); }

TEST(AprsFields, KeepTheirWidthOrSendDots) {
  struct Case {
    const char* field;
    std::string (*format)(double);
    double value;
    std::string text;
  };
  // Rows come in pairs around each limit. Speed rounds before the width is checked: 999.4 gives
  // "999", but 999.5 would be 1000 and gives dots. A minus sign takes one column, so -99 is the
  // lowest temperature. Humidity writes 100 as "00", so 99.5 becomes "00" while 0.4, which rounds
  // to zero, must become dots. Direction drops its fraction instead of rounding, 22.5 giving
  // "022", and wraps negative angles, -90 giving "270".
  const Case cases[] = {
      {"speed", aprsWindSpeedField, 0, "000"},
      {"speed", aprsWindSpeedField, 8, "008"},
      {"speed", aprsWindSpeedField, 999, "999"},
      {"speed", aprsWindSpeedField, 999.4, "999"},
      {"speed", aprsWindSpeedField, 999.5, "..."},
      {"speed", aprsWindSpeedField, 1000, "..."},
      {"speed", aprsWindSpeedField, kInf, "..."},
      {"temperature", aprsTemperatureField, 57.2, "057"},
      {"temperature", aprsTemperatureField, -4, "-04"},
      {"temperature", aprsTemperatureField, -0.4, "000"},
      {"temperature", aprsTemperatureField, -9.5, "-10"},
      {"temperature", aprsTemperatureField, -99, "-99"},
      {"temperature", aprsTemperatureField, -99.5, "..."},
      {"temperature", aprsTemperatureField, 999, "999"},
      {"temperature", aprsTemperatureField, 1000, "..."},
      {"humidity", humidity, 0, ".."},
      {"humidity", humidity, 0.4, ".."},
      {"humidity", humidity, 0.5, "01"},
      {"humidity", humidity, 5, "05"},
      {"humidity", humidity, 45.5, "46"},
      {"humidity", humidity, 99.4, "99"},
      {"humidity", humidity, 99.5, "00"},
      {"humidity", humidity, 100, "00"},
      {"humidity", humidity, 100.6, ".."},
      {"humidity", humidity, -1, ".."},
      {"pressure", aprsPressureField, 10149, "10149"},
      {"pressure", aprsPressureField, 9987, "09987"},
      {"pressure", aprsPressureField, 0, "00000"},
      {"pressure", aprsPressureField, 99999, "99999"},
      {"pressure", aprsPressureField, 100000, "....."},
      {"pressure", aprsPressureField, -1, "....."},
      {"direction", aprsWindDirectionField, 0, "360"},  // "000" would say unknown
      {"direction", aprsWindDirectionField, 360, "360"},
      {"direction", aprsWindDirectionField, 22.5, "022"},
      {"direction", aprsWindDirectionField, 359.9, "359"},
      {"direction", aprsWindDirectionField, 1, "001"},
      {"direction", aprsWindDirectionField, -90, "270"},
      {"direction", aprsWindDirectionField, kInf, "..."},
      {"gust", aprsGustField, 28.77, "029"},
      {"gust", aprsGustField, 1000, "..."},
      {"rain", aprsRainLastHourField, 0, "000"},
      {"rain", aprsRainLastHourField, 12, "012"},
      {"rain", aprsRainLastHourField, 999.5, "..."},
      {"rain", aprsRainLastHourField, -1, "..."},
  };
  for (const Case& c : cases) {
    // All rows share this one check, so the field name and value in the message tell which row
    // failed.
    EXPECT_EQ(c.format(c.value), c.text) << c.field << " " << c.value;
  }
  // No humidity figure on the page: "00" would claim saturated air.
  EXPECT_EQ(aprsHumidityField(std::nullopt), "..");

  // No reading: dots of each field's width.
  const std::pair<AprsField, std::string> dots[] = {
      {AprsField::WindDirection, "..."},   {AprsField::WindSpeed, "..."},
      {AprsField::Gust, "..."},            {AprsField::Temperature, "..."},
      {AprsField::RainLastHour, "..."},    {AprsField::RainLast24Hours, "..."},
      {AprsField::RainSinceMidnight, "..."}, {AprsField::Humidity, ".."},
      {AprsField::Pressure, "....."},
  };
  for (const auto& [field, text] : dots) EXPECT_EQ(aprsNoReading(field), text) << text;
}

}  // namespace
}  // namespace cirrolink
