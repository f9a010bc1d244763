#pragma once
// One METAR or SPECI report (WMO FM 15, as real reports write it) decoded
// group by group into plain values, in the units the report uses. Nothing
// here converts or judges a reading: that is the METAR source's job.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "weather/measurements.h"

namespace cirrolink {

struct MetarWind {
  enum class Kind { Missing, Calm, Variable, FromDirection, UnknownDirection };
  Kind kind = Kind::Missing;
  std::optional<int> degrees;
  std::optional<int> speed;
  std::optional<int> gust;
  Unit unit = Unit::Knots;  // Knots, MetresPerSecond or KilometresPerHour
  // "dddVddd": the extremes between which the direction varied.
  std::optional<int> variesFrom;
  std::optional<int> variesTo;
};

struct MetarReport {
  std::string station;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool automatic = false;
  bool corrected = false;

  bool hasWindGroup = false;  // false: the report has no wind group at all
  MetarWind wind;
  std::optional<Reading> visibility;  // Metres or StatuteMiles
  bool cavok = false;
  bool skyClear = false;              // SKC, CLR, NSC or NCD
  std::vector<std::string> weather;   // present weather groups as written: "-SHRA", "BR"
  std::vector<CloudLayer> clouds;
  std::optional<int> temperatureC;
  std::optional<int> dewPointC;
  std::optional<int> qnhHectopascals;        // Qnnnn
  std::optional<double> altimeterInches;     // Annnn
  // From the remarks (US practice).
  std::optional<double> temperatureTenthsC;  // TsnnnSnnn
  std::optional<double> dewPointTenthsC;
  std::optional<double> precipitationLastHourInches;  // Pnnnn
};

struct MetarDecoding {
  std::optional<MetarReport> report;
  std::string station;  // as far as it was read, also on failure
  std::string failure;
};

// Decodes one report; a NIL report, or one without a station or time, or
// one in which no group could be read, is a failure with the reason.
MetarDecoding DecodeMetar(std::string_view reportText);

}  // namespace cirrolink
