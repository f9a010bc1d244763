#include "weather/metar_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/ascii_case.h"
#include "weather/metar_tokens.h"

namespace cirrolink {
namespace {

constexpr std::size_t kMaxWeatherGroups = 3;  // WMO allows three present weather groups
constexpr std::size_t kMaxCloudLayers = 6;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }


bool allChar(std::string_view text, char c) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [c](char x) { return x == c; });
}




// CCCC: "a four-letter ICAO location indicator" (letters and digits are met
// in practice, the first always a letter).
bool isStation(std::string_view t) {
  return t.size() == 4 && isLetter(t[0]) &&
         std::all_of(t.begin(), t.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// YYGGggZ: day of the month, hour and minute of the observation, UTC.
bool readTime(std::string_view t, MetarReport& r) {
  if (t.size() != 7 || t[6] != 'Z' || !allDigits(t.substr(0, 6))) return false;
  const int day = digitsValue(t.substr(0, 2));
  const int hour = digitsValue(t.substr(2, 2));
  const int minute = digitsValue(t.substr(4, 2));
  if (day < 1 || day > 31 || hour > 23 || minute > 59) return false;
  r.day = day;
  r.hour = hour;
  r.minute = minute;
  return true;
}

// Report modifiers: automatic station, corrected (COR, CCA..CCZ), retarded.
bool readModifier(std::string_view t, MetarReport& r) {
  if (t == "AUTO") {
    r.automatic = true;
    return true;
  }
  if (t == "COR" || (t.size() == 3 && t.starts_with("CC") && isLetter(t[2]))) {
    r.corrected = true;
    return true;
  }
  return t == "RTD" || t == "AMD";
}

// A speed of two or three digits, "P" before it meaning "more than"
// (P49MPS, P99KT); "//" for not measured.
std::optional<int> readSpeed(std::string_view text, bool& ok) {
  ok = true;
  if (allChar(text, '/') && (text.size() == 2 || text.size() == 3)) return std::nullopt;
  if (text.starts_with("P")) text.remove_prefix(1);
  if ((text.size() == 2 || text.size() == 3) && allDigits(text)) return digitsValue(text);
  ok = false;
  return std::nullopt;
}

// dddff(f)Gfmfm(fm)KT|MPS|KMH: mean direction in degrees true, mean speed,
// gust; "VRB" for a variable direction, "00000" for calm, "/////" when the
// wind was not measured.
bool readWind(std::string_view t, MetarReport& r) {
  static constexpr std::array<std::pair<std::string_view, Unit>, 3> kUnits{{
      {"KT", Unit::Knots}, {"MPS", Unit::MetresPerSecond}, {"KMH", Unit::KilometresPerHour}}};
  Unit unit = Unit::Knots;
  std::string_view body;
  for (const auto& [suffix, u] : kUnits) {
    if (t.ends_with(suffix)) {
      unit = u;
      body = t.substr(0, t.size() - suffix.size());
      break;
    }
  }
  if (body.size() < 5) return false;
  const std::string_view direction = body.substr(0, 3);
  std::string_view speedText = body.substr(3);
  std::string_view gustText;
  if (const auto g = speedText.find('G'); g != std::string_view::npos) {
    gustText = speedText.substr(g + 1);
    speedText = speedText.substr(0, g);
  }
  bool ok = false;
  MetarWind wind;
  wind.unit = unit;
  wind.speed = readSpeed(speedText, ok);
  if (!ok) return false;
  if (!gustText.empty()) {
    wind.gust = readSpeed(gustText, ok);
    if (!ok) return false;
  }
  if (direction == "VRB") {
    wind.kind = MetarWind::Kind::Variable;
  } else if (direction == "///") {
    wind.kind = wind.speed ? MetarWind::Kind::UnknownDirection : MetarWind::Kind::Missing;
  } else if (allDigits(direction) && digitsValue(direction) > 360) {
    // "99999KT" and the like: a garbled group, no wind reading at all.
    wind = MetarWind{};
  } else if (allDigits(direction)) {
    wind.kind = MetarWind::Kind::FromDirection;
    wind.degrees = digitsValue(direction);
  } else {
    return false;
  }
  // "Calm shall be reported as 00000": no wind, whatever the direction says.
  if (wind.speed && *wind.speed == 0 && wind.kind != MetarWind::Kind::Missing) {
    wind.kind = MetarWind::Kind::Calm;
    wind.degrees.reset();
  }
  if (!r.hasWindGroup) {
    r.hasWindGroup = true;
    r.wind = wind;
  }
  return true;
}

// dndndnVdxdxdx: the extreme directions of a varying wind.
bool readWindVariation(std::string_view t, MetarReport& r) {
  if (t.size() != 7 || t[3] != 'V' || !allDigits(t.substr(0, 3)) || !allDigits(t.substr(4))) {
    return false;
  }
  if (!r.wind.variesFrom) {
    r.wind.variesFrom = digitsValue(t.substr(0, 3));
    r.wind.variesTo = digitsValue(t.substr(4));
  }
  return true;
}

// A statute-mile figure: whole ("10"), fraction ("1/2") or nothing.
std::optional<double> milesFigure(std::string_view text) {
  if (allDigits(text) && text.size() <= 3) return digitsValue(text);
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto numerator = text.substr(0, slash);
  const auto denominator = text.substr(slash + 1);
  if (!allDigits(numerator) || !allDigits(denominator) || numerator.size() > 2 ||
      denominator.size() > 2) {
    return std::nullopt;
  }
  const int below = digitsValue(denominator);
  if (below == 0) return std::nullopt;
  return static_cast<double>(digitsValue(numerator)) / below;
}

// VVVV in metres ("9999" is 10 km or more), optionally with "NDV" or the
// direction of the minimum; or in statute miles with fractions, "M" for
// less than and "P" for more than (M1/4SM, 1 1/2SM, P6SM). Only the first
// (prevailing) visibility counts; `next` is the token after, for "1 1/2SM".
bool readVisibility(std::string_view t, std::string_view next, MetarReport& r,
                    bool& usedNext) {
  usedNext = false;
  std::optional<Reading> visibility;
  if (t.size() >= 4 && allDigits(t.substr(0, 4))) {
    const std::string_view rest = t.substr(4);
    static constexpr std::array<std::string_view, 10> kTails{
        "", "NDV", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    if (std::find(kTails.begin(), kTails.end(), rest) == kTails.end()) return false;
    const int metres = digitsValue(t.substr(0, 4));
    visibility = Reading{metres == 9999 ? 10000.0 : metres, Unit::Metres, {}};
  } else if (t == "////" || t == "////NDV") {
    return true;  // not measured
  } else if (t.ends_with("SM")) {
    std::string_view figure = t.substr(0, t.size() - 2);
    if (figure.starts_with("M") || figure.starts_with("P")) figure.remove_prefix(1);
    const auto miles = milesFigure(figure);
    if (!miles) return false;
    visibility = Reading{*miles, Unit::StatuteMiles, {}};
  } else if (allDigits(t) && t.size() <= 2 && next.ends_with("SM") &&
             next.find('/') != std::string_view::npos) {
    const auto whole = milesFigure(t);
    const auto fraction = milesFigure(next.substr(0, next.size() - 2));
    if (!whole || !fraction) return false;
    usedNext = true;
    visibility = Reading{*whole + *fraction, Unit::StatuteMiles, {}};
  } else {
    return false;
  }
  if (!r.visibility) r.visibility = visibility;
  return true;
}

// RDRDR/VRVRVRVR...: runway visual range; read and left aside.
bool readRunwayVisualRange(std::string_view t) {
  return t.size() >= 6 && t[0] == 'R' && isDigit(t[1]) && isDigit(t[2]) &&
         t.find('/') != std::string_view::npos;
}

// w'w': intensity or proximity (-, +, VC), then descriptors and phenomena,
// each two letters, as in "-SHRA", "+TSRA", "VCFG", "BR".
bool readPresentWeather(std::string_view t, MetarReport& r) {
  static constexpr std::array<std::string_view, 30> kCodes{
      "MI", "BC", "PR", "DR", "BL", "SH", "TS", "FZ",                          // descriptors
      "DZ", "RA", "SN", "SG", "IC", "PL", "GR", "GS", "UP",                    // precipitation
      "BR", "FG", "FU", "VA", "DU", "SA", "HZ", "PY",                          // obscuration
      "PO", "SQ", "FC", "SS", "DS"};                                           // other
  std::string_view codes = t;
  if (codes.starts_with("-") || codes.starts_with("+")) codes.remove_prefix(1);
  if (codes.starts_with("VC")) codes.remove_prefix(2);
  if (codes.empty() || codes.size() % 2 != 0 || codes.size() > 8) return false;
  for (std::size_t i = 0; i < codes.size(); i += 2) {
    if (std::find(kCodes.begin(), kCodes.end(), codes.substr(i, 2)) == kCodes.end()) return false;
  }
  if (r.weather.size() < kMaxWeatherGroups) r.weather.emplace_back(t);
  return true;
}

// NsNsNshshshs(CC): cover and base in hundreds of feet, CB or TCU; VVhshshs
// for an obscured sky; SKC, CLR, NSC, NCD for no cloud to report.
bool readCloud(std::string_view t, MetarReport& r) {
  if (t == "SKC" || t == "CLR" || t == "NSC" || t == "NCD") {
    r.skyClear = true;
    return true;
  }
  std::string_view cover;
  for (std::string_view c : {"FEW", "SCT", "BKN", "OVC", "VV"}) {
    if (t.starts_with(c)) {
      cover = c;
      break;
    }
  }
  if (cover.empty()) return false;
  const std::string_view height = t.substr(cover.size(), 3);
  if (height.size() != 3 || !(allDigits(height) || height == "///")) return false;
  const std::string_view type = t.substr(cover.size() + 3);
  if (!(type.empty() || type == "CB" || type == "TCU" || type == "///")) return false;
  if (r.clouds.size() < kMaxCloudLayers) {
    CloudLayer layer{std::string(cover), std::nullopt, type == "///" ? "" : std::string(type)};
    if (allDigits(height)) layer.baseHundredsOfFeet = digitsValue(height);
    r.clouds.push_back(std::move(layer));
  }
  return true;
}

// A whole temperature: two digits, "M" before them for below zero; "//"
// when not measured.
std::optional<int> wholeDegrees(std::string_view text, bool& ok) {
  ok = true;
  if (text.empty() || text == "//" || text == "///") return std::nullopt;
  const bool negative = text.starts_with("M");
  if (negative) text.remove_prefix(1);
  if (text.size() != 2 || !allDigits(text)) {
    ok = false;
    return std::nullopt;
  }
  const int value = digitsValue(text);
  return negative ? -value : value;
}

// T'T'/T'dT'd: air temperature and dew point in whole degrees Celsius.
bool readTemperatures(std::string_view t, MetarReport& r) {
  if (t == "/////") return true;  // neither measured
  const auto slash = t.find('/');
  if (slash == std::string_view::npos || t.size() > 7 || allChar(t, '/')) return false;
  bool ok = false;
  const auto temperature = wholeDegrees(t.substr(0, slash), ok);
  if (!ok) return false;
  const auto dewPoint = wholeDegrees(t.substr(slash + 1), ok);
  if (!ok) return false;
  if (!r.temperatureC && !r.dewPointC) {
    r.temperatureC = temperature;
    r.dewPointC = dewPoint;
  }
  return true;
}

// QPhPhPhPh: QNH in whole hectopascals; APHPHPHPH: altimeter setting in
// hundredths of an inch of mercury. Figures no station could read are
// taken as garbled.
bool readAltimeter(std::string_view t, MetarReport& r) {
  if (t.size() != 5 || (t[0] != 'Q' && t[0] != 'A')) return false;
  const std::string_view figure = t.substr(1);
  if (figure == "////") return true;
  if (!allDigits(figure)) return false;
  const int value = digitsValue(figure);
  if (t[0] == 'Q') {
    if (value >= 850 && value <= 1090 && !r.qnhHectopascals) r.qnhHectopascals = value;
  } else {
    if (value >= 2500 && value <= 3250 && !r.altimeterInches) r.altimeterInches = value / 100.0;
  }
  return true;
}

// Remark TsnTnTnTnsnTdTdTd: temperature and dew point in tenths of a degree
// Celsius, sign 1 for below zero.
std::optional<double> tenthsDegrees(std::string_view text) {
  if (text.size() != 4 || (text[0] != '0' && text[0] != '1') || !allDigits(text)) return std::nullopt;
  const double value = digitsValue(text.substr(1)) / 10.0;
  return text[0] == '1' ? -value : value;
}

void readRemark(std::string_view t, MetarReport& r) {
  if (t.size() == 9 && t[0] == 'T' && !r.temperatureTenthsC) {
    const auto temperature = tenthsDegrees(t.substr(1, 4));
    const auto dewPoint = tenthsDegrees(t.substr(5, 4));
    if (temperature && dewPoint) {
      r.temperatureTenthsC = temperature;
      r.dewPointTenthsC = dewPoint;
    }
  } else if (t.size() == 5 && t[0] == 'T' && !r.temperatureTenthsC) {
    r.temperatureTenthsC = tenthsDegrees(t.substr(1));
  } else if (t.size() == 5 && t[0] == 'P' && allDigits(t.substr(1)) &&
             !r.precipitationLastHourInches) {
    // Prrrr: precipitation of the last hour in hundredths of an inch.
    r.precipitationLastHourInches = digitsValue(t.substr(1)) / 100.0;
  }
}

// NOSIG, BECMG, TEMPO, FMhhmm(mm), PROBnn: what follows is a forecast.
bool isTrend(std::string_view t) {
  if (t == "NOSIG" || t == "BECMG" || t == "TEMPO") return true;
  if (t.size() >= 6 && t.starts_with("FM") && allDigits(t.substr(2))) return true;
  return t.size() == 6 && t.starts_with("PROB") && allDigits(t.substr(4));
}

// Reads the body's groups in any order; the first group of each kind wins.
// Returns how many groups were read.
int readBody(const Tokens& tokens, std::size_t from, std::size_t to, MetarReport& r) {
  int read = 0;
  for (std::size_t i = from; i < to; ++i) {
    const std::string_view t = tokens[i];
    const std::string_view next = i + 1 < to ? tokens[i + 1] : std::string_view{};
    bool usedNext = false;
    if (readModifier(t, r)) continue;
    if (readWind(t, r) || readWindVariation(t, r) || readVisibility(t, next, r, usedNext) ||
        t == "CAVOK" || readRunwayVisualRange(t) || readPresentWeather(t, r) ||
        readCloud(t, r) || readTemperatures(t, r) || readAltimeter(t, r)) {
      if (t == "CAVOK") r.cavok = true;
      ++read;
      if (usedNext) ++i;
    }
  }
  return read;
}


}  // namespace

MetarDecoding DecodeMetar(std::string_view reportText) {
  MetarDecoding decoding;
  const std::string upper = asciiUpper(reportText.substr(0, reportText.find('=')));
  const Tokens tokens = splitTokens(upper);

  std::size_t i = 0;
  while (i < tokens.size() && (isReportType(tokens[i]) || tokens[i] == "COR")) ++i;
  if (i == tokens.size()) {
    decoding.failure = "the METAR report is empty";
    return decoding;
  }
  if (!isStation(tokens[i])) {
    decoding.failure = "the METAR report has no station";
    return decoding;
  }
  MetarReport report;
  report.station = std::string(tokens[i]);
  decoding.station = report.station;
  ++i;
  if (i == tokens.size() || !readTime(tokens[i], report)) {
    decoding.failure = "the METAR report of " + report.station + " has no observation time";
    return decoding;
  }
  ++i;
  if (i < tokens.size() && tokens[i] == "NIL") {
    decoding.failure = report.station + " sent a NIL report: no observation";
    return decoding;
  }

  const auto remarks = std::find(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end(),
                                 std::string_view("RMK"));
  const auto bodyEnd = std::find_if(tokens.begin() + static_cast<std::ptrdiff_t>(i), remarks,
                                    isTrend);
  const int groups =
      readBody(tokens, i, static_cast<std::size_t>(bodyEnd - tokens.begin()), report);
  for (auto remark = remarks; remark != tokens.end(); ++remark) readRemark(*remark, report);

  if (groups == 0) {
    decoding.failure = "the METAR report of " + report.station + " holds no observation";
    return decoding;
  }
  decoding.report = std::move(report);
  return decoding;
}

}  // namespace cirrolink
