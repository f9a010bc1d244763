#pragma once
// Every unit a source may give a reading in, brought to the units the frame
// carries (mph, degrees Fahrenheit, tenths of hPa, hundredths of an inch)
// and to those the panel and the conditions texts show (km/h, degrees
// Celsius, hPa, km) and the history keeps (mm of rain). Nothing is rounded here. A reading in a unit of another quantity gives nothing.

#include <optional>

#include "weather/measurements.h"

namespace cirrolink {

std::optional<double> milesPerHour(const Reading& speed);
std::optional<double> knots(const Reading& speed);
std::optional<double> kilometresPerHour(const Reading& speed);
std::optional<double> fahrenheit(const Reading& temperature);
std::optional<double> celsius(const Reading& temperature);
std::optional<double> hectopascals(const Reading& pressure);
std::optional<double> hundredthsOfInch(const Reading& rain);
std::optional<double> millimetres(const Reading& rain);
std::optional<double> kilometres(const Reading& distance);
std::optional<double> percent(const Reading& share);

// A wind direction in whole degrees, 0..359, the fraction dropped as the
// compass table drops it (22.5 is 22).
double wholeDegrees(double degrees);

// The page's own conversion: kilometres (or km/h) to miles by the exact
// decimal 1.609, the fraction dropped, so that a page's frames match what
// operators and the APRS maps already hold from earlier runs.
double pageMilesTruncated(double kilometres);

// Kilometres to miles as the panel shows a distance or speed from any other
// source: by 1.609344, not rounded.
double milesFromKilometres(double kilometres);

}  // namespace cirrolink
