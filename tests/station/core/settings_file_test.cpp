/*
 * Checks the text form of the station's settings both ways: composeSettingsFile turns settings
 * into CRLF lines, and applySettingsFile lays a file's text over a set of starting values. The
 * reading cases start from designValues(), so a key that is absent or not recognised shows up as
 * an unchanged design value. A load also says whether it ran to the end: a missing file or a
 * beaconing value that cannot be applied leaves it incomplete, and what was applied before the
 * stop stays in place.
 */
#include "station/core/settings_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace cirrolink {
namespace {

// The window's values at start, as the controls hold them without a file.
StationSettings designValues() {
  StationSettings s;
  s.city = "Combo1";
  s.country = "Uruguay";
  s.beaconing = Beaconing::On;
  s.units = {Unit::KilometresPerHour, Unit::Celsius, Unit::Kilometres};
  return s;
}

std::string crlf(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(SettingsFile, WritesTheElevenLinesWithCrLfAndTheDegreeSignAsOneByte) {
  StationSettings s = designValues();
  s.path = "C:\\wx\\save.txt";
  s.every = "10";
  s.city = "Rosario";
  s.country = "Argentina";
  s.unproto = "WIDE2-2";
  s.units.temperature = Unit::Fahrenheit;
  // The degree literal is split because a hex escape takes in every hex digit after it: "\xB0F"
  // would be read as one escape, not as the byte B0 and an F.
  EXPECT_EQ(composeSettingsFile(s),
            "Cirrolink Station 1.0\r\n"
            "\r\n"
            "Path=C:\\wx\\save.txt\r\n"
            "Every=10\r\n"
            "City=Rosario\r\n"
            "Country=Argentina\r\n"
            "Enabled= 1\r\n"
            "UPath=WIDE2-2\r\n"
            "Unit1=\xB0" "F\r\n"
            "Unit2=km/h\r\n"
            "Unit3=km\r\n");
}

// City, country, beaconing and all three units differ from the design values, so a field lost in
// writing or reading keeps the design value and fails the comparison.
TEST(SettingsFile, WhatIsSavedIsReadBackWhole) {
  StationSettings s;
  s.path = "/home/op/wx.txt";
  s.every = "15";
  s.city = "Ciudad de M\xE9xico";
  s.country = "M\xE9xico";
  s.beaconing = Beaconing::Off;
  s.unproto = "ARISS";
  s.units = {Unit::MilesPerHour, Unit::Fahrenheit, Unit::StatuteMiles};
  const SettingsLoad load = applySettingsFile(composeSettingsFile(s), designValues());
  EXPECT_TRUE(load.complete);
  EXPECT_EQ(load.settings, s);
}

TEST(SettingsFile, AppliesEachKeyAsItsRuleSays) {
  const std::string longValue(150, 'x');
  struct Case {
    const char* what;
    std::string file;
    std::function<void(StationSettings&)> expect;  // changes against the design values
  };
  // An empty change function means that the file must leave the design values as they are.
  const Case cases[] = {
      {"empty file", "", [](StationSettings&) {}},
      {"title line only", crlf({"Cirrolink Station 1.0"}), [](StationSettings&) {}},
      {"key after other text", crlf({"  Every=5"}), [](StationSettings& s) { s.every = "5"; }},
      {"key in other letter case", crlf({"every=5"}), [](StationSettings&) {}},
      {"value cut to 100", "City=" + longValue + "\r\n",
       [&](StationSettings& s) { s.city = std::string(100, 'x'); }},
      {"UPath is not Path, and is upper-cased", crlf({"UPath=wide1-1"}),
       [](StationSettings& s) { s.unproto = "WIDE1-1"; }},
      {"last occurrence wins", crlf({"Every=5", "Every=7"}), [](StationSettings& s) { s.every = "7"; }},
      {"several keys on one line", crlf({"Every=5 City=X"}),
       [](StationSettings& s) {
         // Each key is looked for on its own and its value runs to the line's end, so Every takes
         // "5 City=X" while City takes "X" from the same line.
         s.every = "5 City=X";
         s.city = "X";
       }},
      {"character after Enabled= skipped whatever it is", crlf({"Enabled=x0"}),
       [](StationSettings& s) { s.beaconing = Beaconing::Off; }},
      {"third state", crlf({"Enabled= 2"}), [](StationSettings& s) { s.beaconing = Beaconing::Undetermined; }},
      {"rounded to a whole number", crlf({"Enabled= 0.4"}),
       [](StationSettings& s) { s.beaconing = Beaconing::Off; }},
      {"bare LF is no line end", "Every=5\nCity=X\r\n", [](StationSettings& s) {
         // The LF stays inside the value of Every, which runs on to the CRLF.
         s.every = "5\nCity=X";
         s.city = "X";
       }},
      // Any symbol but the first unit's counts as the second unit.
      {"units as their buttons write them", crlf({"Unit1=\xB0" "F", "Unit2=mi/h", "Unit3=leagues"}),
       [](StationSettings& s) { s.units = {Unit::MilesPerHour, Unit::Fahrenheit, Unit::StatuteMiles}; }},
      {"first units", crlf({"Unit1=\xB0" "C", "Unit2=km/h", "Unit3=km"}), [](StationSettings&) {}},
  };
  for (const Case& c : cases) {
    StationSettings expected = designValues();
    c.expect(expected);
    const SettingsLoad load = applySettingsFile(c.file, designValues());
    EXPECT_TRUE(load.complete) << c.what;
    EXPECT_EQ(load.settings, expected) << c.what;
  }
}

// One character after "Enabled=" is skipped before reading, so "Enabled=1" has no value left, and
// 2.6 rounds to 3, which is no state.
TEST(SettingsFile, StopsAtABeaconingValueThatCannotBeApplied) {
  for (const char* line : {"Enabled=1", "Enabled= ", "Enabled= yes", "Enabled= 3", "Enabled= -1",
                           "Enabled= 1x", "Enabled= 2.6"}) {
    const std::string file = crlf({"Path=p", "Every=5", "Country=Chile Enabled= 0", line,
                                   "UPath=wide", "Unit1=\xB0" "F"});
    // Path, Every and Country come before the stop and are kept; UPath and Unit1 come after it and
    // stay at the design values. Beaconing is Off through the "Enabled= 0" inside the country's
    // line.
    StationSettings expected = designValues();
    expected.path = "p";
    expected.every = "5";
    expected.country = "Chile Enabled= 0";
    expected.beaconing = Beaconing::Off;
    const SettingsLoad load = applySettingsFile(file, designValues());
    EXPECT_FALSE(load.complete) << line;
    EXPECT_EQ(load.stoppedAt, line);
    EXPECT_EQ(load.settings, expected) << line;
  }
}

TEST(SettingsFile, AMissingFileAppliesNothingAndIsNotComplete) {
  const SettingsLoad load = applySettingsFile(std::nullopt, designValues());
  EXPECT_FALSE(load.complete);
  EXPECT_EQ(load.settings, designValues());
}

TEST(SettingsFile, BeaconingValueReading) {
  constexpr auto kOff = Beaconing::Off, kOn = Beaconing::On, kNeither = Beaconing::Undetermined;
  // Halves go to the even number: 0.5 becomes 0 (Off) and 1.5 becomes 2 (Undetermined).
  const std::pair<const char*, std::optional<Beaconing>> cases[] = {
      {"0", kOff}, {"1", kOn}, {"2", kNeither}, {" 1 ", kOn}, {"+1", kOn}, {"1.0", kOn}, {"0.5", kOff},
      {"1.5", kNeither}, {"-0.4", kOff}, {"", std::nullopt}, {".", std::nullopt}, {"1,0", std::nullopt},
      {"0x1", std::nullopt}, {"inf", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(readEnabledValue(text), value) << text;
}

}  // namespace
}  // namespace cirrolink
