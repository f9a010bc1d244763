#include "station/weather_cycle.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <system_error>

#include "report/weather_frame.h"
#include "report/wind_direction.h"
#include "net/page_fetch.h"
#include "text/cp1252.h"
#include "text/line_reader.h"
#include "weather/catalogue.h"
#include "weather/conditions_list.h"
#include "weather/extraction.h"
#include "weather/scratch_page.h"

namespace cirrolink {

WeatherCycle::WeatherCycle(CycleSettings settings, CycleDisplay& display, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      display_(display),
      client_(new QNetworkAccessManager(this)),
      fetch_(std::make_unique<PageFetch>(*client_, settings_.requestTimeoutMs, settings_.pageLimit)) {
  // The HTTP client has the name the window's code gives it.
  client_->setObjectName(QStringLiteral("Inet1"));
}

WeatherCycle::~WeatherCycle() = default;

std::filesystem::path WeatherCycle::scratchFile() const {
  return settings_.dataDir / kScratchPageName;
}

bool WeatherCycle::start(const CycleRequest& request) {
  if (running_) return false;
  running_ = true;
  request_ = request;
  display_.lockWindow();
  display_.clearReadings();
  // From here on every failure goes through fail().
  display_.showConditionsCaption(conditionsCaption(request_.city, request_.country));
  const CityAddress found = FindCityAddress(settings_.dataDir / kCatalogueFileName,
                                            request_.country, request_.city);
  if (found.error) {
    fail(false, *found.error);
    return true;
  }
  address_ = found.address;
  display_.showPageAddress(address_);
  display_.clearConditions();
  display_.showFrame("");
  display_.showSiteAddress(settings_.siteBase);
  // The page is asked for twice and only the second answer is kept, as the
  // station has always done; the first answer is read and dropped.
  fetch_->start(address_, false, [this](const FetchResult& result) { firstAnswer(result); });
  return true;
}

void WeatherCycle::firstAnswer(const FetchResult& result) {
  if (result.status != FetchResult::Status::Ok) {
    fail(result.status == FetchResult::Status::TimedOut, result.error);
    return;
  }
  // The second request keeps the same time limit: a site that stops
  // answering must not hold the window locked.
  if (!writeFileBytes(scratchFile(), "")) {
    fail(false, "cannot create " + scratchFile().string());
    return;
  }
  fetch_->start(address_, true, [this](const FetchResult& result) { secondAnswer(result); });
}

void WeatherCycle::secondAnswer(const FetchResult& result) {
  if (result.status != FetchResult::Status::Ok) {
    fail(result.status == FetchResult::Status::TimedOut, result.error);
    return;
  }
  const std::string_view raw(result.body.constData(), static_cast<std::size_t>(result.body.size()));
  // The program's text is Windows-1252; a page sent as UTF-8 is brought to
  // it so that the extraction sees the site's characters one byte each.
  const std::string page = result.declaredUtf8 ? utf8ToCp1252(raw) : std::string(raw);
  if (!storeScratchPage(scratchFile(), page)) {
    fail(false, "cannot write " + scratchFile().string());
    return;
  }
  // A site's error page fails here for want of the observation; the reason
  // says what the site answered.
  auto failOnPage = [&](const std::string& why) {
    fail(false, result.httpError.empty() ? why : why + " (" + result.httpError + ")");
  };
  const AnchorLine anchor = findAnchorLine(scratchFile(), settings_.iconImageBase);
  if (!anchor.line) {
    failOnPage(anchor.failure);
    return;
  }
  const Extraction extraction = ExtractObservation(*anchor.line, settings_.iconImageBase);
  if (!extraction.observation) {
    failOnPage(extraction.failure);
    return;
  }
  display_.showConditions(conditionsLines(*extraction.observation));
  std::error_code removeError;
  if (!std::filesystem::remove(scratchFile(), removeError)) {
    fail(false, "cannot delete " + scratchFile().string() + ": " + removeError.message());
    return;
  }
  display_.enableGetData();
  report(*extraction.observation);
}

void WeatherCycle::report(const WeatherObservation& observation) {
  const ConvertedReadings converted = ConvertReadings(observation, request_.units);
  display_.showReadings(converted);
  if (converted.fault) {
    fail(false, *converted.fault);
    return;
  }
  const WindDirection wind = ResolveWindDirection(observation);
  switch (wind.status) {
    case WindDirection::Status::NotAvailable:
      // The page has no wind reading: no frame this time, and no failure.
      end({CycleOutcome::Ending::NoWind, "", "the wind is reported as not available"});
      return;
    case WindDirection::Status::Unreadable:
      fail(false, wind.failure);
      return;
    case WindDirection::Status::Resolved:
      break;
  }
  display_.showWindDirection(wind.text4, wind.label16);
  FrameReadings frame = converted.frame;
  frame.direction = wind.direction;
  const std::string text =
      ComposeWeatherFrame(frame, request_.balizaWx, request_.city, std::chrono::system_clock::now());
  display_.showFrame(text);
  display_.showReadingsCaption(request_.city + " weather data");
  display_.enableForceTx(true);
  if (request_.beaconing == 1) display_.armTransmission();
  end({CycleOutcome::Ending::Frame, text, ""});
}

void WeatherCycle::fail(bool timedOut, const std::string& reason) {
  CycleOutcome outcome;
  outcome.reason = reason;
  if (timedOut) {
    outcome.ending = CycleOutcome::Ending::TimedOut;
    outcome.shown = "Inetrnet timeout!";
  } else {
    outcome.ending = CycleOutcome::Ending::NoInfo;
    outcome.shown = "There isn't info for " + request_.city + "!";
    display_.clearConditions();
  }
  display_.showFrame(outcome.shown);
  display_.enableForceTx(false);
  end(std::move(outcome));
}

void WeatherCycle::end(CycleOutcome outcome) {
  display_.unlockWindow();
  running_ = false;
  emit finished(outcome);
}

void WeatherCycle::abandon() {
  fetch_->cancel();
  running_ = false;
}

}  // namespace cirrolink
