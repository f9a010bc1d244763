/*
 * Checks how the page's wind text becomes a compass direction: a phrase is cut out up to a
 * lower-case "a", upper-cased and looked up in kCompassPoints. Resolved means only that a phrase
 * could be cut; when no row matches, the direction is 000 and the box texts are empty. MakeReport
 * adapts some of these results, so they are not always what the frame carries: north is 000 here
 * but 360 there.
 */
#include "report/wind_direction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace cirrolink {
namespace {

std::string degreesOfRow(std::size_t row) {
  // Integer arithmetic drops the half degree: row 13 gives 2925 / 10 = 292. The last row, 15,
  // gives 337, so three digits and the terminator fit in text.
  const int degrees = static_cast<int>(row * 225 / 10);
  char text[4];
  std::snprintf(text, sizeof text, "%03d", degrees);
  return text;
}

WindDirection resolve(const std::string& viento) {
  WeatherObservation o;
  o.viento = viento;
  return ResolveWindDirection(o);
}

TEST(WindDirection, EveryRowOfTheTableIsFoundByItsPhrase) {
  std::set<std::string_view> phrases;
  for (std::size_t i = 0; i < kCompassPoints.size(); ++i) {
    const CompassPoint& point = kCompassPoints[i];
    phrases.insert(point.phrase);
    // Sixteen points at 22.5 degree steps, fraction dropped.
    EXPECT_EQ(point.degrees, degreesOfRow(i)) << point.phrase;
    const WindDirection w = resolve("Del " + std::string(point.phrase) + " a 14 km/h");
    EXPECT_EQ(w.status, WindDirection::Status::Resolved) << point.phrase;
    EXPECT_EQ(w.direction, point.degrees) << point.phrase;
    EXPECT_EQ(w.text4, point.degrees) << point.phrase;
    EXPECT_EQ(w.label16, point.label) << point.phrase;
  }
  // A phrase used by two rows would make the set smaller than the table.
  EXPECT_EQ(phrases.size(), kCompassPoints.size());
  // The loop takes phrases and labels from the table itself, so one row is also pinned to literal
  // values.
  EXPECT_EQ(kCompassPoints[13].phrase, "OESTE NOROESTE");
  EXPECT_EQ(kCompassPoints[13].label, "WNW");
}

TEST(WindDirection, PhraseIsCutUpperCasedAndComparedWhole) {
  struct Case {
    std::string viento;
    std::string direction, text4, label16;
  };
  // Spaces around the phrase are trimmed, but those inside it count, so a doubled one matches no
  // row. Upper-casing serves only the lookup: the end of the phrase is sought in the original
  // case.
  const Case cases[] = {
      {"Del NORTE NORESTE a 14 km/h", "022", "022", "NNE"},
      {"Del Norte a 5 km/h", "000", "000", "N"},
      {"Del ESTE a 10 km/h", "090", "090", "E"},
      {"Del SUR a 20 km/h", "180", "180", "S"},
      {"Del   SUR   a 20 km/h", "180", "180", "S"},
      {"Del OESTE NOROESTE          a 31 km/h", "292", "292", "WNW"},
      {"Del NORTE  NORESTE a 9 km/h", "000", "", ""},  // two inner spaces
      {"Variable a 5 km/h", "000", "", ""},
      {"Variable", "000", "", ""},
      {"Del a 5 km/h", "000", "", ""},          // "a" first: empty phrase
      {"Del NORDESTE A 5 KM/H ah", "000", "", ""},  // capital A does not end it
      {"Del sudeste a 5 km/h", "135", "135", "SE"},
  };
  for (const Case& c : cases) {
    const WindDirection w = resolve(c.viento);
    EXPECT_EQ(w.status, WindDirection::Status::Resolved) << c.viento;
    EXPECT_EQ(w.direction, c.direction) << c.viento;
    EXPECT_EQ(w.text4, c.text4) << c.viento;
    EXPECT_EQ(w.label16, c.label16) << c.viento;
  }
}

TEST(WindDirection, NotAvailableAndUnreadableWindTexts) {
  struct Case {
    std::string viento;
    WindDirection::Status status;
  };
  // "Calma" is unreadable at this level, although MakeReport turns the same text into a calm
  // frame. N/D is a known absence and not a failure, so it leaves the failure text empty.
  const Case cases[] = {
      {"N/D", WindDirection::Status::NotAvailable},
      {"n/d", WindDirection::Status::NotAvailable},
      {"N/D km/h", WindDirection::Status::NotAvailable},
      {"Calma", WindDirection::Status::Unreadable},  // empty middle: no "a"
      {"Del", WindDirection::Status::Unreadable},
      {"", WindDirection::Status::Unreadable},
      {"Del NORTE 14 KM/H", WindDirection::Status::Unreadable},
  };
  for (const Case& c : cases) {
    const WindDirection w = resolve(c.viento);
    EXPECT_EQ(w.status, c.status) << c.viento;
    EXPECT_EQ(w.direction, "") << c.viento;
    EXPECT_EQ(w.failure.empty(), c.status != WindDirection::Status::Unreadable) << c.viento;
  }
}

}  // namespace
}  // namespace cirrolink
