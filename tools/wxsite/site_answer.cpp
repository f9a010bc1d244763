#include "tools/wxsite/site_answer.h"

#include <array>
#include <utility>

#include "tools/wxpage/bundled_pages.h"
#include "tools/wxpage/conditions_page.h"

namespace cirrolink {
namespace {

constexpr std::array<std::pair<SiteFault, std::string_view>, 7> kFaultNames{{
    {SiteFault::Slow, "slow"},
    {SiteFault::NoAnswer, "timeout"},
    {SiteFault::HttpError, "error"},
    {SiteFault::EmptyPage, "empty"},
    {SiteFault::BareLineFeeds, "lf"},
    {SiteFault::NoWind, "nd"},
    {SiteFault::Utf8, "utf8"},
}};

constexpr std::string_view kPagePrefix = "/tiempo/";
constexpr std::string_view kPageSuffix = ".html";

SiteAnswer plain(int status, std::string body) {
  return {status, "text/plain; charset=us-ascii", std::move(body), 0, false};
}

std::string indexPage() {
  std::string html = "<HTML><HEAD><TITLE>Cirrolink local weather site</TITLE></HEAD><BODY>\r\n<UL>\r\n";
  for (const PageReadings& city : bundledCityReadings()) {
    const std::string slug = citySlug(city.city);
    html += "<LI><A HREF=\"/tiempo/" + slug + ".html\">" + city.city + " (" + city.country + ")</A>\r\n";
  }
  html += "</UL>\r\n<P>Faults: put one of";
  for (const auto& [fault, name] : kFaultNames) html += " /" + std::string(name);
  html += " before /tiempo/.</P>\r\n</BODY></HTML>\r\n";
  return html;
}

}  // namespace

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

SiteAnswer answerFor(std::string_view target, const SiteOptions& options) {
  std::string_view path = target.substr(0, target.find('?'));
  if (path == "/" || path == "/index.html") return {200, "text/html; charset=windows-1252", indexPage(), 0, false};

  SiteFault fault = options.fault;
  if (!path.starts_with(kPagePrefix)) {
    // "/<fault>/tiempo/<city>.html"
    const std::size_t slash = path.find('/', 1);
    const auto named = slash == std::string_view::npos ? std::nullopt
                                                       : siteFaultNamed(path.substr(1, slash - 1));
    if (!named) return plain(404, "Not Found\r\n");
    fault = *named;
    path.remove_prefix(slash);
  }
  if (!path.starts_with(kPagePrefix) || !path.ends_with(kPageSuffix)) return plain(404, "Not Found\r\n");
  const std::string_view slug =
      path.substr(kPagePrefix.size(), path.size() - kPagePrefix.size() - kPageSuffix.size());
  const PageReadings* city = findBundledCity(slug);
  if (!city) return plain(404, "Not Found\r\n");

  PageReadings readings = *city;
  PageOptions page;
  page.imageServer = options.imageServer;
  SiteAnswer answer;
  switch (fault) {
    case SiteFault::None:
      break;
    case SiteFault::Slow:
      answer.delayMs = options.slowMs;
      break;
    case SiteFault::NoAnswer:
      answer.noAnswer = true;
      return answer;
    case SiteFault::HttpError:
      return plain(500, "Internal Server Error\r\n");
    case SiteFault::EmptyPage:
      return answer;
    case SiteFault::BareLineFeeds:
      page.lineEnds = PageLineEnds::BareLf;
      break;
    case SiteFault::NoWind:
      readings.viento = "N/D";
      break;
    case SiteFault::Utf8:
      page.encoding = PageEncoding::Utf8;
      answer.contentType = "text/html; charset=utf-8";
      break;
  }
  answer.body = renderConditionsPage(readings, page);
  return answer;
}

}  // namespace cirrolink
