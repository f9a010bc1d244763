#include "station/core/weather_cycle.h"

#include <chrono>
#include <system_error>

#include "station/core/online_parts.h"
#include "report/conditions_list.h"
#include "weather/catalogue.h"
#include "weather/scratch_page.h"
#include "weather/weather_answer.h"
#include "weather/weather_host.h"

namespace cirrolink {
namespace {

// A service's answer as the sources read it. A refusal (HTTP 400 and the
// like) still arrives as an answer: Open-Meteo says why in it.
std::string_view answerText(const FetchResult& answer) {
  return {answer.body.constData(), static_cast<std::size_t>(answer.body.size())};
}

// What is shown as the site being asked: the weather site's base address
// for a page, else the scheme and host of the address itself.
std::string siteShown(SourceKind kind, const std::string& address, const std::string& siteBase) {
  if (kind == SourceKind::Page) return siteBase;
  return std::string(AddressOrigin(address));
}

}  // namespace

WeatherCycle::WeatherCycle(CycleSettings settings, OnlineParts& online, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      fetch_(online.pageFetcher(settings_.requestTimeoutMs, settings_.pageLimit)) {}

WeatherCycle::~WeatherCycle() = default;

std::filesystem::path WeatherCycle::scratchFile() const { return settings_.dataDir / kScratchPageName; }

bool WeatherCycle::start(const CycleRequest& request) {
  if (running_) return false;
  running_ = true;
  request_ = request;
  result_ = CycleResult{};
  result_.city = request.city;
  result_.country = request.country;
  CycleStart start{request.city, request.country, conditionsCaption(request.city, request.country), {}, {}};
  const CityAddress found =
      FindCityAddress(settings_.dataDir / kCatalogueFileName, request_.country, request_.city);
  if (found.error) {
    emit started(start);
    fail(false, *found.error);
    return true;
  }
  address_ = RedirectToHost(found.address, settings_.weatherHost);
  source_ = ClassifyAddress(address_);
  start.address = address_;
  // No address is no request: say why instead of what a request would.
  if (const auto problem = cityAddressProblem(found, request_.country, request_.city)) {
    emit started(start);
    fail(false, *problem);
    return true;
  }
  result_.source = source_.kind;
  start.site = siteShown(source_.kind, address_, settings_.siteBase);
  emit started(start);
  // The page is asked for twice and only the second answer is kept: the
  // first request opens the address the second one reads, as the page's
  // site expects. Every other source takes one request a cycle.
  ask(source_.kind == SourceKind::Page ? 2 : 1);
  return true;
}

// `left` counts the requests still to make, this one included; only the
// answer to the last is read.
void WeatherCycle::ask(int left) {
  fetch_->start(address_, left == 1, [this, left](const FetchResult& result) { answer(left, result); });
}

void WeatherCycle::answer(int left, const FetchResult& result) {
  if (result.status != FetchResult::Status::Ok) {
    fail(result.status == FetchResult::Status::TimedOut, result.error);
    return;
  }
  if (left > 1) {
    // The page's scratch file is emptied before the answer it will hold is
    // asked for; the next request keeps the same time limit, so a site that
    // stops answering does not hold the station up.
    if (std::string problem; !createScratchPage(scratchFile(), &problem)) {
      fail(false, scratchFile().string() + " " + problem);
      return;
    }
    ask(left - 1);
    return;
  }
  SourceResult read = readAnswer(result);
  // A site's error page (404, 500 ...) fails in the source for want of an
  // observation; the reason says what the site answered.
  if (!read.measurements && !result.httpError.empty()) {
    read.failure += " (" + result.httpError + ")";
  }
  report(read);
}

SourceResult WeatherCycle::readAnswer(const FetchResult& result) {
  const bool page = source_.kind == SourceKind::Page;
  // The page is kept in meteo.txt, where it can be looked at, until it has
  // given an observation; it is read from memory.
  if (std::string problem;
      page && !storeScratchPage(scratchFile(), PageText(answerText(result), result.declaredUtf8), &problem)) {
    return {std::nullopt, scratchFile().string() + " " + problem};
  }
  SourceResult read = ReadWeatherAnswer(source_, answerText(result), result.declaredUtf8,
                                        settings_.iconImageBase, std::chrono::system_clock::now());
  std::error_code removeError;
  if (page && read.measurements && !std::filesystem::remove(scratchFile(), removeError)) {
    return {std::nullopt, "cannot delete " + scratchFile().string() + ": " + removeError.message()};
  }
  return read;
}

void WeatherCycle::report(const SourceResult& source) {
  if (!source.measurements) {
    fail(false, source.failure);
    return;
  }
  result_.measurements = source.measurements;
  const ReportRequest asked{request_.city, request_.uissPosition, request_.units};
  result_.report = MakeReport(*source.measurements, asked, std::chrono::system_clock::now());
  const WeatherReport& made = *result_.report;
  switch (made.ending) {
    case WeatherReport::Ending::Fault:
      fail(false, made.whyNoFrame);
      return;
    case WeatherReport::Ending::WindNotAvailable:
      // No wind reading: no frame this time, and no failure.
      end(CycleResult::Outcome::NoWind, "", made.whyNoFrame);
      return;
    case WeatherReport::Ending::TooOld:
      end(CycleResult::Outcome::TooOld, made.whyNoFrame, made.whyNoFrame);
      return;
    case WeatherReport::Ending::Frame:
      break;
  }
  result_.frame = made.frame;
  end(CycleResult::Outcome::Frame, made.frame, "");
}

void WeatherCycle::fail(bool timedOut, const std::string& reason) {
  if (timedOut) {
    end(CycleResult::Outcome::TimedOut, "Inetrnet timeout!", reason);
  } else {
    end(CycleResult::Outcome::NoInfo, "There isn't info for " + request_.city + "!", reason);
  }
}

void WeatherCycle::end(CycleResult::Outcome outcome, std::string shown, std::string reason) {
  running_ = false;
  result_.outcome = outcome;
  result_.shown = std::move(shown);
  result_.reason = std::move(reason);
  result_.at = std::chrono::system_clock::now();
  emit finished(result_);
}

void WeatherCycle::abandon() {
  fetch_->cancel();
  running_ = false;
}

}  // namespace cirrolink
