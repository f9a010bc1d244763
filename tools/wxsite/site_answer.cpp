/*
 * Maps a request's target and the current time to a complete answer, imitating a conditions page
 * site, two METAR services and Open-Meteo, with faults on demand. answerFor finds the route,
 * taking a fault from the path's first segment if the path alone matches no route. Faults that
 * replace the whole answer are settled first; the others go to the route's function, which applies
 * those that mean something to it. Readings come from the same place data for both METAR routes.
 */
#include "tools/wxsite/site_answer.h"

#include <array>
#include <utility>

#include "text/cp1252.h"
#include "text/web_address.h"
#include "tools/wxpage/bundled_pages.h"
#include "tools/wxpage/conditions_page.h"
#include "tools/wxsite/catalogue_places.h"
#include "tools/wxsite/metar_answer.h"
#include "tools/wxsite/open_meteo_answer.h"
#include "tools/wxsite/place_weather.h"

namespace cirrolink {
namespace {

// These names are read from paths, listed on the index page and returned by siteFaultName.
// SiteFault::None has no row, so both lookups treat "none" apart.
constexpr std::array<std::pair<SiteFault, std::string_view>, 9> kFaultNames{{
    {SiteFault::Slow, "slow"},
    {SiteFault::NoAnswer, "timeout"},
    {SiteFault::HttpError, "error"},
    {SiteFault::EmptyPage, "empty"},
    {SiteFault::BareLineFeeds, "lf"},
    {SiteFault::NoWind, "nd"},
    {SiteFault::Utf8, "utf8"},
    {SiteFault::Nil, "nil"},
    {SiteFault::Stale, "stale"},
}};

// What a path asks for, by the paths the real services use.
enum class Route { None, Page, MetarReports, StationFile, Forecast };

constexpr std::string_view kPagePrefix = "/tiempo/";
constexpr std::string_view kPageSuffix = ".html";
constexpr std::string_view kMetarPath = "/api/data/metar";
constexpr std::string_view kStationFilePrefix = "/data/observations/metar/stations/";
constexpr std::string_view kStationFileSuffix = ".TXT";
constexpr std::string_view kForecastPath = "/v1/forecast";

constexpr std::string_view kPageType = "text/html; charset=windows-1252";
constexpr std::string_view kReportType = "text/plain";
constexpr std::string_view kJsonType = "application/json; charset=utf-8";

// The observation is made a few minutes before it is asked for.
constexpr auto kReportAge = std::chrono::minutes(3);
constexpr auto kStaleAge = std::chrono::hours(3);

// Pages and station files carry a name in the path and match by prefix; the other two take their
// input from the query and must match exactly.
Route routeOf(std::string_view path) {
  if (path.starts_with(kPagePrefix)) return Route::Page;
  if (path == kMetarPath) return Route::MetarReports;
  if (path.starts_with(kStationFilePrefix)) return Route::StationFile;
  if (path == kForecastPath) return Route::Forecast;
  return Route::None;
}

// Needed for the empty answer, which has the right type for its route although that route's
// function never runs.
std::string_view contentTypeOf(Route route) {
  switch (route) {
    case Route::MetarReports:
    case Route::StationFile:
      return kReportType;
    case Route::Forecast:
      return kJsonType;
    default:
      return kPageType;
  }
}

SiteAnswer plain(int status, std::string body) {
  return {status, "text/plain; charset=us-ascii", std::move(body), 0, false};
}

SiteAnswer notFound() { return plain(404, "Not Found\r\n"); }

// Built from the bundled cities and the fault table, so a new entry in either appears here by
// itself.
std::string indexPage() {
  std::string html = "<HTML><HEAD><TITLE>Cirrolink local weather site</TITLE></HEAD><BODY>\r\n<UL>\r\n";
  for (const PageReadings& city : bundledCityReadings()) {
    const std::string slug = citySlug(city.city);
    html += "<LI><A HREF=\"/tiempo/" + slug + ".html\">" + city.city + " (" + city.country + ")</A>\r\n";
  }
  html += "</UL>\r\n<P>METAR for every catalogue city: /api/data/metar?ids=SAAR&amp;format=raw, "
          "/data/observations/metar/stations/SAAR.TXT; Open-Meteo: /v1/forecast?latitude=..&amp;longitude=..&amp;"
          "current=...</P>\r\n<P>Faults: put one of";
  for (const auto& [fault, name] : kFaultNames) html += " /" + std::string(name);
  html += " before the path.</P>\r\n</BODY></HTML>\r\n";
  return html;
}

SiteAnswer pageAnswer(std::string_view path, SiteFault fault, const SiteOptions& options) {
  if (!path.ends_with(kPageSuffix)) return notFound();
  // The prefix ends in a slash and the suffix has none, so the two cannot overlap and the length
  // cannot fall below 0. "/tiempo/x.html" leaves "x".
  const std::string_view slug =
      path.substr(kPagePrefix.size(), path.size() - kPagePrefix.size() - kPageSuffix.size());
  const PageReadings* city = findBundledCity(slug);
  if (!city) return notFound();

  // A copy, because a fault may change the wind text and the bundled readings are shared by later
  // requests.
  PageReadings readings = *city;
  PageOptions page;
  page.imageServer = options.imageServer;
  SiteAnswer answer;
  // A page carries no observation time and no NIL form: those faults leave it whole.
  if (fault == SiteFault::BareLineFeeds) page.lineEnds = PageLineEnds::BareLf;
  // The page gets its own text for a missing reading, the same one readPageWind takes as missing.
  if (fault == SiteFault::NoWind) readings.viento = "N/D";
  if (fault == SiteFault::Utf8) {
    page.encoding = PageEncoding::Utf8;
    answer.contentType = "text/html; charset=utf-8";
  }
  answer.body = renderConditionsPage(readings, page);
  return answer;
}

// One station's report as the fault shapes it.
std::string stationReport(const CataloguePlace& place, SiteFault fault, SiteClock::time_point now) {
  // Asked at 14:59:40, the report is dated 14:56, or 11:56 when stale. Only the time changes, not
  // the readings.
  auto observedAt = std::chrono::floor<std::chrono::minutes>(now) - kReportAge;
  if (fault == SiteFault::Stale) observedAt -= kStaleAge;
  if (fault == SiteFault::Nil) return nilReport(place.station, observedAt);
  PlaceWeather weather = weatherForPlace(place);
  // Marking the wind as missing is enough: windGroup then writes "/////KT" whatever the speed and
  // gust say.
  if (fault == SiteFault::NoWind) weather.wind = PlaceWeather::Wind::Missing;
  return metarReport(place.station, weather, observedAt);
}

// The Aviation Weather Center's data service: one line per station it
// knows among ids=, nothing at all when it knows none.
SiteAnswer metarReportsAnswer(std::string_view target, SiteFault fault, SiteClock::time_point now) {
  const std::string_view query = SplitWebAddress(target).query;
  const auto ids = QueryValue(query, "ids");
  if (!ids || ids->empty()) return plain(400, "Bad Request: ids= names the stations\n");
  // The format may be left out, and its case does not matter; a value other than raw is refused
  // rather than answered in the wrong format.
  if (const auto format = QueryValue(query, "format"); format && cp1252ToUpper(*format) != "RAW") {
    return plain(400, "Bad Request: the local weather site sends format=raw only\n");
  }
  SiteAnswer answer{200, std::string(kReportType), "", 0, false};
  std::string_view list = *ids;
  while (!list.empty()) {
    // Either a comma or a space ends a name, so "SAAR, SABE" also yields an empty piece between
    // the two.
    const std::size_t end = list.find_first_of(", ");
    const std::string station = cp1252ToUpper(std::string(list.substr(0, end)));
    // Unknown stations are passed over without an error, and the reports follow the order of the
    // request. With no known station the answer is 200 with an empty body.
    if (const CataloguePlace* place = placeWithStation(station)) answer.body += stationReport(*place, fault, now) + "\n";
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
  }
  return answer;
}

// The NWS station file: the time line, then the report; 404 for a station
// it has no file for.
SiteAnswer stationFileAnswer(std::string_view path, SiteFault fault, SiteClock::time_point now) {
  if (!path.ends_with(kStationFileSuffix)) return notFound();
  const std::string_view station =
      path.substr(kStationFilePrefix.size(), path.size() - kStationFilePrefix.size() - kStationFileSuffix.size());
  // The name is looked up as the path spells it, without the upper-casing that ids= gets.
  const CataloguePlace* place = placeWithStation(station);
  if (!place) return notFound();
  // The same steps as in stationReport; keep the two alike, or the file's time line and the
  // report's own time will differ.
  auto observedAt = std::chrono::floor<std::chrono::minutes>(now) - kReportAge;
  if (fault == SiteFault::Stale) observedAt -= kStaleAge;
  return {200, std::string(kReportType), nwsStationFile(stationReport(*place, fault, now), observedAt), 0, false};
}

SiteAnswer forecastAnswer(std::string_view target, SiteFault fault, SiteClock::time_point now) {
  // For a forecast, Nil empties all current values and NoWind just those of the wind. Stale moves
  // the clock back three hours, which alters current.time alone.
  const OpenMeteoForm form = fault == SiteFault::Nil      ? OpenMeteoForm::NoReadings
                             : fault == SiteFault::NoWind ? OpenMeteoForm::NoWind
                                                          : OpenMeteoForm::Normal;
  const OpenMeteoAnswer json =
      openMeteoAnswer(target, fault == SiteFault::Stale ? now - kStaleAge : now, form);
  return {json.status, std::string(kJsonType), json.json, 0, false};
}

}  // namespace

// The match is exact, case included. Nothing is returned for an unknown name, which is different
// from SiteFault::None, the result for "none".
std::optional<SiteFault> siteFaultNamed(std::string_view name) {
  if (name == "none") return SiteFault::None;
  for (const auto& [fault, faultName] : kFaultNames) {
    if (faultName == name) return fault;
  }
  return std::nullopt;
}

std::string_view siteFaultName(SiteFault fault) {
  for (const auto& [f, name] : kFaultNames) {
    if (f == fault) return name;
  }
  return "none";
}

SiteAnswer answerFor(std::string_view target, const SiteOptions& options, std::chrono::system_clock::time_point now) {
  std::string_view path = SplitWebAddress(target).path;
  // The index page comes before any fault, so it stays reachable when the site runs with one set
  // in the options.
  if (path == "/" || path == "/index.html") return {200, std::string(kPageType), indexPage(), 0, false};

  SiteFault fault = options.fault;
  Route route = routeOf(path);
  if (route == Route::None) {
    // "/<fault>/tiempo/<city>.html", "/<fault>/api/data/metar?..."
    const std::size_t slash = path.find('/', 1);
    // For "/slow/tiempo/x.html" the second slash is at 5, so the name is "slow" and the path left
    // over is "/tiempo/x.html".
    const auto named = slash == std::string_view::npos ? std::nullopt : siteFaultNamed(path.substr(1, slash - 1));
    if (!named) return notFound();
    // The path's fault replaces the one in the options, so "/none/..." gives a normal answer even
    // when the site is set to fail.
    fault = *named;
    path.remove_prefix(slash);
    route = routeOf(path);
    if (route == Route::None) return notFound();
  }

  SiteAnswer answer;
  // These faults do not depend on the route's content, so a request for an unknown city or station
  // gets them too, not a 404.
  switch (fault) {
    case SiteFault::NoAnswer:
      answer.noAnswer = true;
      return answer;
    case SiteFault::HttpError:
      return plain(500, "Internal Server Error\r\n");
    case SiteFault::EmptyPage:
      answer.contentType = contentTypeOf(route);
      return answer;
    default:
      break;
  }
  switch (route) {
    case Route::Page:
      answer = pageAnswer(path, fault, options);
      break;
    case Route::MetarReports:
      // The target still carries a fault prefix here, which does no harm: this function and
      // forecastAnswer read only its query.
      answer = metarReportsAnswer(target, fault, now);
      break;
    case Route::StationFile:
      answer = stationFileAnswer(path, fault, now);
      break;
    case Route::Forecast:
      answer = forecastAnswer(target, fault, now);
      break;
    case Route::None:
      return notFound();
  }
  // The delay is only noted in the answer, with no waiting here, and it applies to error answers
  // from the route as well.
  if (fault == SiteFault::Slow) answer.delayMs = options.slowMs;
  return answer;
}

}  // namespace cirrolink
