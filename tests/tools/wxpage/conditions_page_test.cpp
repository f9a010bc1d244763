/*
 * Renders weather pages and feeds them to the same extraction that reads real ones, so that page
 * layout and parser cannot drift apart unnoticed. readBack() is the link: it finds the anchor line
 * by the icon image address and extracts an observation, which is compared with the readings the
 * page was made from. The remaining tests tie the bundled readings to the city catalogue through
 * citySlug() and compare the sample files on disk with fresh renderings.
 */
#include "tools/wxpage/conditions_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "text/cp1252.h"
#include "text/line_reader.h"
#include "tools/wxpage/bundled_pages.h"
#include "weather/catalogue.h"
#include "weather/extraction.h"
#include "weather/scratch_page.h"

namespace cirrolink {
namespace {

const std::filesystem::path kData = std::filesystem::path(CIRROLINK_SOURCE_DIR) / "data";

// Wind readings may hold line feeds that are gone once the page has been read back, so the
// expected text has to lose them too.
std::string withoutLineFeeds(std::string text) {
  std::erase(text, '\n');
  return text;
}

// The added CR LF gives the last line an end. A page without an anchor line yields nullopt, which
// the callers' checks report as a failure.
std::optional<WeatherObservation> readBack(const std::string& page) {
  const AnchorLine anchor = findAnchorLineInText(page + "\r\n", iconImageBase());
  if (!anchor.line) return std::nullopt;
  return ExtractObservation(*anchor.line, iconImageBase()).observation;
}

TEST(ConditionsPage, EveryBundledCityReadsBackThroughTheExtraction) {
  for (const PageReadings& r : bundledCityReadings()) {
    for (PageLineEnds ends : {PageLineEnds::CrLf, PageLineEnds::BareLf}) {
      PageOptions options;
      options.lineEnds = ends;
      const auto o = readBack(renderConditionsPage(r, options));
      ASSERT_TRUE(o) << r.city;
      EXPECT_EQ(o->viento, withoutLineFeeds(r.viento)) << r.city;
      // The literal is split because C is a hexadecimal digit: "\xB0C" would be read as one
      // escape.
      EXPECT_EQ(o->temperatura, r.temperatura + "\xB0" "C") << r.city;
      EXPECT_EQ(o->sensacion_termica, r.sensacion + "\xB0" "C") << r.city;
      EXPECT_EQ(o->humedad, r.humedad) << r.city;
      EXPECT_EQ(o->visibilidad, r.visibilidad) << r.city;
      EXPECT_EQ(o->presion, r.presion) << r.city;
      EXPECT_EQ(o->cielo, r.cielo) << r.city;
    }
  }
}

TEST(ConditionsPage, KeepsItsLayoutWhenSentAsUtf8OrLong) {
  PageReadings r = *findBundledCity("medellin");
  PageOptions options;
  options.encoding = PageEncoding::Utf8;
  auto o = readBack(renderConditionsPage(r, options));
  ASSERT_TRUE(o);
  // Read as Windows-1252, the accented sky text shows its UTF-8 bytes.
  EXPECT_EQ(o->cielo, cp1252ToUtf8("Tormenta el\xE9" "ctrica"));
  // Unlike the accented letter in the sky text, the degree sign still comes back as the single
  // byte B0.
  EXPECT_EQ(o->sensacion_termica, r.sensacion + "\xB0" "C");
  EXPECT_EQ(o->presion, r.presion);

  // A long page puts the anchor near the end of the 300 lines read.
  options = {};
  options.forecastLines = 285;
  const std::string page = renderConditionsPage(r, options);
  LineReader lines(page);
  // Stays 0 when no line holds the icon address, which then fails the check against 290. The count
  // is taken after next(), so it includes the line just read.
  std::size_t anchorLine = 0;
  while (auto line = lines.next()) {
    if (line->find(iconImageBase()) != std::string::npos) anchorLine = lines.lineCount();
  }
  EXPECT_GT(anchorLine, 290u);
  EXPECT_LE(anchorLine, kAnchorLineLimit);
  EXPECT_TRUE(readBack(page));
}

TEST(ConditionsPage, SlugsAreLowerCaseAsciiWithDashes) {
  EXPECT_EQ(citySlug("San Carlos de Bariloche"), "san-carlos-de-bariloche");
  EXPECT_EQ(citySlug("Bogot\xE1"), "bogota");
  EXPECT_EQ(citySlug("A Coru\xF1" "a"), "a-coruna");
  // The outer spaces vanish, the space and parenthesis between the words become one dash, and the
  // closing parenthesis leaves no dash at the end.
  EXPECT_EQ(citySlug("  \xC1vila (Espa\xF1" "a) "), "avila-espana");
}

TEST(BundledPages, CoverExactlyTheCitiesOfTheBundledCatalogue) {
  const auto catalogue = kData / "wx_web.txt";
  std::set<std::string> listed;
  for (const std::string& country : LoadCountryList(catalogue).countries) {
    for (const std::string& city : LoadCityList(catalogue, country).cities) {
      const std::string slug = citySlug(city);
      const PageReadings* readings = findBundledCity(slug);
      ASSERT_TRUE(readings) << city;
      EXPECT_EQ(readings->city, city);
      EXPECT_EQ(readings->country, country);
      EXPECT_EQ(FindCityAddress(catalogue, country, city).address,
                "http://127.0.0.1:8737/tiempo/" + slug + ".html");
      // insert() reports false for a slug already present, which would mean two cities sharing one
      // page address.
      EXPECT_TRUE(listed.insert(slug).second) << "slug used twice: " << slug;
    }
  }
  // The loop proves that each listed city has readings; with unique slugs, equal counts then prove
  // that no readings are left without a city.
  EXPECT_EQ(listed.size(), bundledCityReadings().size());
}

TEST(BundledPages, SamplePagesInDataAreUpToDate) {
  // The comparison is byte for byte, so a change to the renderer or the readings calls for new
  // sample files.
  for (const SamplePage& sample : samplePages()) {
    EXPECT_EQ(readFileBytes(kData / "pages" / sample.fileName),
              renderConditionsPage(sample.readings, sample.options))
        << sample.fileName << " differs: rerun cirrolink-wxpage-samples data/pages";
  }
}

}  // namespace
}  // namespace cirrolink
