#include "station/core/settings_file.h"

#include "text/cp1252.h"
#include "text/line_reader.h"
#include "text/trim.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <functional>

namespace cirrolink {
namespace {

constexpr std::size_t kValueLimit = 100;
constexpr std::string_view kTitleLine = "Cirrolink Station 1.0";

// One row per key, in the order every line is tested against them.
// `skip` is the count of characters after the key that are not part of the
// value: the blank that the writer puts after "Enabled=".
struct Key {
  std::string_view name;
  std::size_t skip;
  // Applies the value; false when it cannot be applied.
  std::function<bool(StationSettings&, const std::string&)> apply;
};

bool assign(std::string StationSettings::*field, StationSettings& s, const std::string& v) {
  s.*field = v;
  return true;
}

bool assignUnit(UnitRow row, StationSettings& s, const std::string& v) {
  s.units.set(row, unitOfSymbol(row, v));
  return true;
}

const Key kKeys[] = {
    {"Path=", 0, [](StationSettings& s, const std::string& v) { return assign(&StationSettings::path, s, v); }},
    {"Every=", 0, [](StationSettings& s, const std::string& v) { return assign(&StationSettings::every, s, v); }},
    {"City=", 0, [](StationSettings& s, const std::string& v) { return assign(&StationSettings::city, s, v); }},
    {"Country=", 0, [](StationSettings& s, const std::string& v) { return assign(&StationSettings::country, s, v); }},
    {"Enabled=", 1,
     [](StationSettings& s, const std::string& v) {
       const auto value = readEnabledValue(v);
       if (value) s.beaconing = *value;
       return value.has_value();
     }},
    {"UPath=", 0, [](StationSettings& s, const std::string& v) { return assign(&StationSettings::unproto, s, cp1252ToUpper(v)); }},
    {"Unit1=", 0, [](StationSettings& s, const std::string& v) { return assignUnit(UnitRow::Temperature, s, v); }},
    {"Unit2=", 0, [](StationSettings& s, const std::string& v) { return assignUnit(UnitRow::WindSpeed, s, v); }},
    {"Unit3=", 0, [](StationSettings& s, const std::string& v) { return assignUnit(UnitRow::Visibility, s, v); }},
};

}  // namespace

std::optional<Beaconing> readEnabledValue(std::string_view value) {
  // Blanks around the number are allowed; inside it only a sign, digits and
  // one decimal point.
  value = trimSpaces(value);
  std::size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  double number = 0;
  double scale = 0;  // 0 before the point, then 0.1, 0.01, ...
  bool digits = false;
  for (; i < value.size(); ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (scale == 0) {
        number = number * 10 + (c - '0');
      } else {
        number += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == '.' && scale == 0) {
      scale = 0.1;
    } else {
      return std::nullopt;
    }
    if (number > 1e6) return std::nullopt;
  }
  if (!digits) return std::nullopt;
  // Halves go to the even neighbour, as the check box's own conversion does.
  const double whole = std::nearbyint(negative ? -number : number);
  if (whole == 0 || whole == 1 || whole == 2) return static_cast<Beaconing>(static_cast<int>(whole));
  return std::nullopt;
}

SettingsLoad applySettingsFile(const std::optional<std::string>& fileBytes,
                               StationSettings current) {
  SettingsLoad load{std::move(current), false, {}};
  if (!fileBytes) return load;
  LineReader lines(*fileBytes);
  while (auto line = lines.next()) {
    const bool unprotoLine = line->find("UPath=") != std::string::npos;
    for (const Key& key : kKeys) {
      // "UPath=" holds "Path=": such a line is the unproto path's alone.
      if (key.name == "Path=" && unprotoLine) continue;
      const std::size_t at = line->find(key.name);
      if (at == std::string::npos) continue;
      const std::size_t start = std::min(line->size(), at + key.name.size() + key.skip);
      if (!key.apply(load.settings, line->substr(start, kValueLimit))) {
        load.stoppedAt = *line;
        return load;
      }
    }
  }
  load.complete = true;
  return load;
}

std::optional<std::string> settingsFileProtection(const std::filesystem::path& path,
                                                  const FileBytes& read) {
  const std::string name = path.filename().string();
  if (!read.bytes) {
    if (read.missing) return std::nullopt;
    return name + " " + read.problem;
  }
  // The mode says what the owner meant, whoever runs the program (even the
  // superuser, whom access() would let write anything).
  struct stat info {};
  const bool noWriteBits = ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
  const bool cannotWrite = ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
  if (noWriteBits || cannotWrite) return name + " is read-only";
  return std::nullopt;
}

std::string composeSettingsFile(const StationSettings& s) {
  return joinCrLf({
      std::string(kTitleLine),
      "",
      "Path=" + s.path,
      "Every=" + s.every,
      "City=" + s.city,
      "Country=" + s.country,
      "Enabled= " + std::to_string(static_cast<int>(s.beaconing)),
      "UPath=" + s.unproto,
      "Unit1=" + std::string(panelSymbol(s.units.temperature)),
      "Unit2=" + std::string(panelSymbol(s.units.windSpeed)),
      "Unit3=" + std::string(panelSymbol(s.units.visibility)),
  });
}

}  // namespace cirrolink
