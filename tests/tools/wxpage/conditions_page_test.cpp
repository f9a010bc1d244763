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

std::string withoutLineFeeds(std::string text) {
  std::erase(text, '\n');
  return text;
}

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
  EXPECT_EQ(o->sensacion_termica, r.sensacion + "\xB0" "C");
  EXPECT_EQ(o->presion, r.presion);

  // A long page puts the anchor near the end of the 300 lines read.
  options = {};
  options.forecastLines = 285;
  const std::string page = renderConditionsPage(r, options);
  LineReader lines(page);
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
  EXPECT_EQ(citySlug("  \xC1vila (Espa\xF1" "a) "), "avila-espana");
}

// The site's METAR and Open-Meteo answers for a catalogue city carry its
// page's readings, so every page belongs to a city of the catalogue.
TEST(BundledPages, EachIsACityOfTheBundledCatalogue) {
  const auto catalogue = kData / "wx_web.txt";
  std::set<std::string> slugs;
  for (const PageReadings& page : bundledCityReadings()) {
    EXPECT_NE(FindCityAddress(catalogue, page.country, page.city).address, "") << page.city;
    EXPECT_TRUE(slugs.insert(citySlug(page.city)).second) << "slug used twice: " << page.city;
  }
}

TEST(BundledPages, SamplePagesInDataAreUpToDate) {
  for (const SamplePage& sample : samplePages()) {
    EXPECT_EQ(readFileBytes(kData / "pages" / sample.fileName),
              renderConditionsPage(sample.readings, sample.options))
        << sample.fileName << " differs: rerun cirrolink-wxpage-samples data/pages";
  }
}

}  // namespace
}  // namespace cirrolink
