#include "report/weather_report.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "report/aprs_fields.h"
#include "report/conditions_list.h"
#include "report/conditions_texts.h"
#include "report/numbers.h"
#include "report/plausibility.h"
#include "report/weather_frame.h"
#include "text/message_text.h"
#include "weather/compass_points.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

using Kind = WindMeasurement::Kind;

// "3 h 05 min"
std::string hoursAndMinutes(std::chrono::system_clock::duration span) {
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
  char text[64];
  std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

// Builds one report from the readings that passed judgement. A visibility
// too large to convert (it has no physical bounds to judge it by) stops it,
// and the boxes after it stay empty: the panel shows how far the cycle got.
class ReportBuilder {
 public:
  ReportBuilder(const Measurements& m, const ReportRequest& request)
      : judged_(JudgeMeasurements(m)), m_(judged_.readings), request_(request),
        page_(m.page.has_value()) {}

  WeatherReport build(std::chrono::system_clock::time_point now) {
    // The page's texts are its own; the other sources' are worded here.
    report_.conditions = conditionsLines(page_ ? m_.texts : conditionsTexts(m_));
    report_.implausible = judged_.implausible;
    windSpeed();
    temperature();
    humidity();
    pressure();
    if (!visibility()) return std::move(report_);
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
    if (const auto why = untimely(now)) {
      report_.ending = WeatherReport::Ending::TooOld;
      report_.whyNoFrame = *why;
      return std::move(report_);
    }
    report_.ending = WeatherReport::Ending::Frame;
    report_.readings = frame_;
    report_.frameTime = m_.observedAt.value_or(now);
    report_.city = request_.city;
    report_.frame = ComposeWeatherFrame(frame_, request_.uissPosition, request_.city, report_.frameTime);
    return std::move(report_);
  }

 private:
  bool fault(const char* reading) {
    report_.ending = WeatherReport::Ending::Fault;
    report_.whyNoFrame = std::string("arithmetic fault: the ") + reading + " figure is too large";
    return false;
  }

  std::string shown(UnitRow row) const { return shownInUnit(row, request_.units.of(row), report_.stored); }

  // The page shows a box without a figure its own way; a figure dropped as
  // implausible leaves the box empty, whatever the source.
  bool pageShows(Quantity quantity) const { return page_ && !judged_.wasDropped(quantity); }

  // Calm is no wind at all, whatever the speed says.
  bool isCalm() const { return m_.wind.kind == Kind::Calm; }

  void windSpeed() {
    StoredReadings& s = report_.stored;
    std::optional<Reading> speed = m_.wind.speed;
    if (isCalm()) speed = Reading{0, Unit::KilometresPerHour, {}};
    const std::optional<double> kmh = speed ? kilometresPerHour(*speed) : std::nullopt;
    if (page_) {
      // The page's speed is whole km/h, its miles truncated; no figure shows 0.
      s.windKmh = kmh.value_or(0);
      s.windMph = pageMilesTruncated(s.windKmh);
      if (kmh) frame_.speed = aprsWindSpeedField(s.windMph);
    } else if (kmh) {
      const double mph = *milesPerHour(*speed);
      s.windKmh = std::round(*kmh);
      s.windMph = std::round(mph);
      frame_.speed = aprsWindSpeedField(mph);
    }
    if (kmh || pageShows(Quantity::WindSpeed)) {
      report_.panel.windSpeed = shown(UnitRow::WindSpeed);
    }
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

  void temperature() {
    StoredReadings& s = report_.stored;
    const std::optional<double> f = m_.temperature ? fahrenheit(*m_.temperature) : std::nullopt;
    if (f) {
      const std::string& written = m_.temperature->written;
      s.temperatureCelsius = written.empty() ? plainNumber(*celsius(*m_.temperature)) : written;
      s.temperatureFahrenheit = std::round(*f);
      frame_.temperature = aprsTemperatureField(*f);
    } else if (pageShows(Quantity::Temperature)) {
      // No figure: the page's text in degrees Celsius, 0 °C in Fahrenheit.
      s.temperatureCelsius = m_.page->temperatureWithoutFigure;
      s.temperatureFahrenheit = 32;
    }
    if (f || pageShows(Quantity::Temperature)) {
      report_.panel.temperature = shown(UnitRow::Temperature);
    }
  }

  void humidity() {
    const std::optional<double> given = m_.humidity ? percent(*m_.humidity) : std::nullopt;
    frame_.humidity = aprsHumidityField(given);
    if (given || pageShows(Quantity::Humidity)) {
      report_.panel.humidity = FormatDigits(given.value_or(0), 2);
    }
  }

  void pressure() {
    const std::optional<double> hpa = m_.pressure ? hectopascals(*m_.pressure) : std::nullopt;
    if (hpa) {
      const std::string& written = m_.pressure->written;
      report_.panel.pressure = written.empty() ? plainNumber(*hpa) : written;
      frame_.pressure = aprsPressureField(*hpa * 10.0);
    } else if (pageShows(Quantity::Pressure)) {
      report_.panel.pressure = m_.page->pressureWithoutFigure;
    }
  }

  // Shown only, never sent. The page's kilometres are whole, its miles
  // truncated; another source's are shown as it gave them, "2.4" for 2400 m
  // and whole from 10 km on.
  bool visibility() {
    StoredReadings& s = report_.stored;
    const std::optional<double> given = m_.visibility ? kilometres(*m_.visibility) : std::nullopt;
    if (!given && !page_) return true;
    const double km = given.value_or(0);  // the page shows a text without a figure as 0
    if (!std::isfinite(km)) return fault("visibility");
    if (page_) {
      s.visibilityKm = FormatDigits(km, 2);
      s.visibilityMiles = pageMilesTruncated(std::round(km));
    } else {
      s.visibilityKm = kilometresFigure(km, '.', 10.0);
      if (s.visibilityKm.empty()) return true;  // a figure no box can show
      s.visibilityMiles = std::round(milesFromKilometres(km));
    }
    report_.panel.visibility = shown(UnitRow::Visibility);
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

  // Why the observation's time is not one to send, or nothing.
  std::optional<std::string> untimely(std::chrono::system_clock::time_point now) const {
    if (!m_.observedAt) return std::nullopt;
    const auto age = now - *m_.observedAt;
    const std::string observation = "The observation for " + cutForMessage(request_.city) + " is ";
    if (age > kOldestObservationSent) {
      return observation + hoursAndMinutes(age) + " old: no frame sent";
    }
    if (-age > kLatestObservationAhead) {
      return observation + hoursAndMinutes(-age) + " ahead of the clock: no frame sent";
    }
    return std::nullopt;
  }

  const JudgedMeasurements judged_;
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
