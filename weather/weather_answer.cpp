/*
 * Dispatches an answer on its address's kind: a page is recoded, its anchor line located and an
 * observation extracted from that line, while METAR and Open-Meteo answers go straight to their
 * own readers, which take neither declaredUtf8 nor iconImageBase. On the page path, the first step
 * that fails supplies the failure text.
 */
#include "weather/weather_answer.h"

#include "text/cp1252.h"
#include "weather/extraction.h"
#include "weather/metar_source.h"
#include "weather/open_meteo_source.h"
#include "weather/page_source.h"
#include "weather/scratch_page.h"

namespace cirrolink {
namespace {

SourceResult readPage(std::string_view answer, bool declaredUtf8, std::string_view iconImageBase) {
  const AnchorLine anchor = findAnchorLineInPage(PageText(answer, declaredUtf8), iconImageBase);
  if (!anchor.line) return {std::nullopt, anchor.failure};
  const Extraction extraction = ExtractObservation(*anchor.line, iconImageBase);
  // Finding the anchor line does not guarantee an observation, so this second check must precede
  // the dereference below.
  if (!extraction.observation) return {std::nullopt, extraction.failure};
  return {MeasurementsFromPage(*extraction.observation), {}};
}

}  // namespace

std::string PageText(std::string_view answer, bool declaredUtf8) {
  return declaredUtf8 ? utf8ToCp1252(answer) : std::string(answer);
}

SourceResult ReadWeatherAnswer(const SourceAddress& address, std::string_view answer,
                               bool declaredUtf8, std::string_view iconImageBase,
                               std::chrono::system_clock::time_point now) {
  switch (address.kind) {
    case SourceKind::Page: return readPage(answer, declaredUtf8, iconImageBase);
    case SourceKind::Metar: return MeasurementsFromMetar(answer, address.station, now);
    case SourceKind::OpenMeteo: return MeasurementsFromOpenMeteo(answer);
  }
  // Reached only when kind holds none of the three values above.
  return {std::nullopt, "no weather source reads this answer"};
}

}  // namespace cirrolink
