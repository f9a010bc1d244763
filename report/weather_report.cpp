#include "report/weather_report.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "report/aprs_fields.h"
#include "report/numbers.h"
#include "weather/units.h"
#include "report/weather_frame.h"
#include "weather/compass_points.h"
#include "weather/conditions_list.h"

namespace cirrolink {
namespace {

using Kind = WindMeasurement::Kind;

// Builds one report; each step stops at the first arithmetic fault, so that
// the boxes after it stay empty as the station has always left them.
class ReportBuilder {
 public:
  ReportBuilder(const Measurements& m, const ReportRequest& request)
      : m_(m), request_(request), page_(m.page.has_value()) {}

  WeatherReport build(std::chrono::system_clock::time_point now) {
    report_.conditions = conditionsLines(m_.texts);
    if (!windSpeed() || !temperature() || !humidity() || !pressure() || !visibility()) {
      return std::move(report_);
    }
    if (m_.wind.kind == Kind::NotAvailable) {
      report_.ending = WeatherReport::Ending::WindNotAvailable;
      report_.whyNoFrame = "the wind is reported as not available";
      return std::move(report_);
    }
    if (page_ && !m_.page->unreadableWind.empty()) {
      report_.whyNoFrame = m_.page->unreadableWind;
      return std::move(report_);
    }
    windDirection();
    gustAndRain();
    if (m_.observedAt && now - *m_.observedAt > kOldestObservationSent) {
      report_.ending = WeatherReport::Ending::TooOld;
      report_.whyNoFrame = tooOld(now - *m_.observedAt);
      return std::move(report_);
    }
    report_.ending = WeatherReport::Ending::Frame;
    report_.readings = frame_;
    report_.frameTime = m_.observedAt.value_or(now);
    report_.city = request_.city;
    report_.frame = ComposeWeatherFrame(frame_, request_.balizaWx, request_.city, report_.frameTime);
    return std::move(report_);
  }

 private:
  bool fault(const char* reading) {
    report_.ending = WeatherReport::Ending::Fault;
    report_.whyNoFrame = std::string("arithmetic fault: the ") + reading + " figure is too large";
    return false;
  }

  std::string shown(UnitRow row, const std::string& caption) const {
    return shownInUnit(row, caption, report_.stored);
  }

  // Calm is no wind at all, whatever the speed says.
  bool isCalm() const { return m_.wind.kind == Kind::Calm; }

  bool windSpeed() {
    StoredReadings& s = report_.stored;
    std::optional<Reading> speed = m_.wind.speed;
    if (isCalm()) speed = Reading{0, Unit::KilometresPerHour, {}};
    const std::optional<double> kmh = speed ? kilometresPerHour(*speed) : std::nullopt;
    if (page_) {
      // The page's speed is whole km/h, its miles truncated; no figure shows 0.
      s.windKmh = kmh.value_or(0);
      if (!std::isfinite(s.windKmh)) return fault("wind speed");
      s.windMph = pageMilesTruncated(s.windKmh);
      if (kmh) frame_.speed = aprsWindSpeedField(s.windMph);
    } else if (kmh) {
      const double mph = *milesPerHour(*speed);
      if (!std::isfinite(*kmh) || !std::isfinite(mph)) return fault("wind speed");
      s.windKmh = std::round(*kmh);
      s.windMph = std::round(mph);
      frame_.speed = aprsWindSpeedField(mph);
    }
    if (page_ || kmh) report_.panel.windSpeed = shown(UnitRow::WindSpeed, request_.units.windSpeed);
    return true;
  }

  // Sent only, never shown; the page gives neither.
  void gustAndRain() {
    if (m_.wind.gust) {
      if (const auto mph = milesPerHour(*m_.wind.gust)) frame_.gust = aprsGustField(*mph);
    }
    if (m_.rainLastHour) {
      if (const auto rain = hundredthsOfInch(*m_.rainLastHour)) {
        frame_.rainLastHour = aprsRainLastHourField(*rain);
      }
    }
  }

  bool temperature() {
    StoredReadings& s = report_.stored;
    const std::optional<double> f = m_.temperature ? fahrenheit(*m_.temperature) : std::nullopt;
    if (f) {
      if (!std::isfinite(*f)) return fault("temperature");
      const std::string& written = m_.temperature->written;
      s.temperatureCelsius = written.empty() ? plainNumber(*celsius(*m_.temperature)) : written;
      s.temperatureFahrenheit = std::round(*f);
      frame_.temperature = aprsTemperatureField(*f);
    } else if (page_) {
      // No figure: the page's text in degrees Celsius, 0 °C in Fahrenheit.
      s.temperatureCelsius = m_.page->temperatureWithoutFigure;
      s.temperatureFahrenheit = 32;
    }
    if (f || page_) {
      report_.panel.temperature = shown(UnitRow::Temperature, request_.units.temperature);
    }
    return true;
  }

  bool humidity() {
    std::optional<double> percent;
    if (m_.humidity && m_.humidity->unit == Unit::Percent) percent = m_.humidity->value;
    if (percent && !std::isfinite(*percent)) return fault("humidity");
    frame_.humidity = aprsHumidityField(percent);
    if (percent || page_) report_.panel.humidity = FormatDigits(percent.value_or(0), 2);
    return true;
  }

  bool pressure() {
    const std::optional<double> hpa = m_.pressure ? hectopascals(*m_.pressure) : std::nullopt;
    if (hpa) {
      const std::string& written = m_.pressure->written;
      report_.panel.pressure = written.empty() ? plainNumber(*hpa) : written;
      const double tenths = *hpa * 10.0;
      if (!std::isfinite(tenths)) return fault("pressure");
      frame_.pressure = aprsPressureField(tenths);
    } else if (page_) {
      report_.panel.pressure = m_.page->pressureWithoutFigure;
    }
    return true;
  }

  // Shown only, never sent.
  bool visibility() {
    StoredReadings& s = report_.stored;
    const std::optional<double> given = m_.visibility ? kilometres(*m_.visibility) : std::nullopt;
    if (!given && !page_) return true;
    const double km = given.value_or(0);  // the page shows a text without a figure as 0
    if (!std::isfinite(km)) return fault("visibility");
    s.visibilityKm = FormatDigits(km, 2);
    s.visibilityMiles = page_ ? pageMilesTruncated(std::round(km)) : std::round(milesFromKilometres(km));
    report_.panel.visibility = shown(UnitRow::Visibility, request_.units.visibility);
    return true;
  }

  // APRS: "000" is an unknown direction, "..." none at all; calm is 000/000.
  void windDirection() {
    const WindMeasurement& w = m_.wind;
    const bool known = w.kind == Kind::FromDirection && w.degrees && std::isfinite(*w.degrees);
    if (known) {
      report_.wind = {FormatDigits(wholeDegrees(*w.degrees), 3),
                      std::string(compassPointForDegrees(*w.degrees).label)};
    }
    if (isCalm()) {
      frame_.direction = "000";
    } else if (known) {
      frame_.direction = aprsWindDirectionField(*w.degrees);
    } else if (w.kind == Kind::FromDirection || w.kind == Kind::UnknownDirection) {
      frame_.direction = "000";
    } else {
      frame_.direction = aprsNoReading(AprsField::WindDirection);  // variable or missing
    }
  }

  std::string tooOld(std::chrono::system_clock::duration age) const {
    using namespace std::chrono;
    const auto minutes = duration_cast<std::chrono::minutes>(age).count();
    char text[64];
    std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return "The observation for " + request_.city + " is " + text + " old: no frame sent";
  }

  const Measurements& m_;
  const ReportRequest& request_;
  const bool page_;
  WeatherReport report_;
  FrameReadings frame_{aprsNoReading(AprsField::WindDirection), aprsNoReading(AprsField::WindSpeed),
                       aprsNoReading(AprsField::Temperature), aprsNoReading(AprsField::Humidity),
                       aprsNoReading(AprsField::Pressure)};
};

}  // namespace

WeatherReport MakeReport(const Measurements& measurements, const ReportRequest& request,
                         std::chrono::system_clock::time_point now) {
  return ReportBuilder(measurements, request).build(now);
}

}  // namespace cirrolink
