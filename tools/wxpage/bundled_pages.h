#pragma once
// Realistic readings for every city of the bundled catalogue (the local
// weather site serves them), and the sample pages kept in data/pages/.

#include <string>
#include <string_view>
#include <vector>

#include "tools/wxpage/conditions_page.h"

namespace cirrolink {

// Cities of data/wx_web.txt whose page the site serves at
// "/tiempo/" + citySlug(city) + ".html"; its METAR and Open-Meteo answers
// for them carry the same readings.
const std::vector<PageReadings>& bundledCityReadings();

// The bundled city whose slug is `slug`, or nothing.
const PageReadings* findBundledCity(std::string_view slug);

struct SamplePage {
  std::string fileName;  // under data/pages/
  PageReadings readings;
  PageOptions options;
};

// The sample pages: the catalogue's Rosario, decimal commas, a wind text over
// several lines, "N/D", "Variable" and "Calma" winds, a missing humidity,
// and the same page with bare line feeds and in UTF-8.
std::vector<SamplePage> samplePages();

}  // namespace cirrolink
