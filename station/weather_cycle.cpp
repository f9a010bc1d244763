#include "station/weather_cycle.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <system_error>

#include "net/page_fetch.h"
#include "text/cp1252.h"
#include "text/line_reader.h"
#include "weather/catalogue.h"
#include "weather/conditions_list.h"
#include "weather/extraction.h"
#include "weather/metar_source.h"
#include "weather/open_meteo_source.h"
#include "weather/page_source.h"
#include "weather/scratch_page.h"

namespace cirrolink {
namespace {

// A service's answer as the sources read it. A refusal (HTTP 400 and the
// like) still arrives as an answer: Open-Meteo says why in it.
std::string_view answerText(const FetchResult& answer) {
  return {answer.body.constData(), static_cast<std::size_t>(answer.body.size())};
}

// What the window shows as the site being asked: the weather site's base
// address for a page, else the scheme and host of the address itself.
std::string siteShown(SourceKind kind, const std::string& address, const std::string& siteBase) {
  if (kind == SourceKind::Page) return siteBase;
  return std::string(AddressOrigin(address));
}

}  // namespace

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
  address_ = RedirectToHost(found.address, settings_.weatherHost);
  source_ = ClassifyAddress(address_);
  display_.showPageAddress(address_);
  // No address is no request: say why instead of what a request would.
  if (const auto problem = cityAddressProblem(found, request_.country, request_.city)) {
    fail(false, *problem);
    return true;
  }
  display_.clearConditions();
  display_.showFrame("");
  display_.showSiteAddress(siteShown(source_.kind, address_, settings_.siteBase));
  reader_ = readerFor(source_.kind);
  if (!reader_.read) {
    fail(false, "no weather source reads " + address_);
    return true;
  }
  ask(reader_.requests);
  return true;
}

WeatherCycle::SourceReader WeatherCycle::readerFor(SourceKind kind) {
  // The page is asked for twice and only the second answer is kept, as the
  // station has always done; every other source takes one request a cycle.
  const std::pair<SourceKind, SourceReader> readers[] = {
      {SourceKind::Page, {2, [this](const FetchResult& answer) { return readPage(answer); }}},
      {SourceKind::Metar,
       {1,
        [this](const FetchResult& answer) {
          return MeasurementsFromMetar(answerText(answer), source_.station,
                                       std::chrono::system_clock::now());
        }}},
      {SourceKind::OpenMeteo,
       {1, [](const FetchResult& answer) { return MeasurementsFromOpenMeteo(answerText(answer)); }}},
  };
  for (const auto& [readerKind, reader] : readers) {
    if (readerKind == kind) return reader;
  }
  return {};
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
    // stops answering does not hold the window locked.
    if (std::string problem; !createScratchPage(scratchFile(), &problem)) {
      fail(false, scratchFile().string() + " " + problem);
      return;
    }
    ask(left - 1);
    return;
  }
  SourceResult read = reader_.read(result);
  // A site's error page (404, 500 ...) fails in the source for want of an
  // observation; the reason says what the site answered.
  if (!read.measurements && !result.httpError.empty()) {
    read.failure += " (" + result.httpError + ")";
  }
  report(read);
}

SourceResult WeatherCycle::readPage(const FetchResult& result) {
  const std::string_view raw(result.body.constData(), static_cast<std::size_t>(result.body.size()));
  // The program's text is Windows-1252; a page sent as UTF-8 is brought to
  // it so that the extraction sees the site's characters one byte each.
  const std::string page = result.declaredUtf8 ? utf8ToCp1252(raw) : std::string(raw);
  if (std::string problem; !storeScratchPage(scratchFile(), page, &problem)) {
    return {std::nullopt, scratchFile().string() + " " + problem};
  }
  const AnchorLine anchor = findAnchorLine(scratchFile(), settings_.iconImageBase);
  if (!anchor.line) return {std::nullopt, anchor.failure};
  const Extraction extraction = ExtractObservation(*anchor.line, settings_.iconImageBase);
  if (!extraction.observation) return {std::nullopt, extraction.failure};
  std::error_code removeError;
  if (!std::filesystem::remove(scratchFile(), removeError)) {
    return {std::nullopt, "cannot delete " + scratchFile().string() + ": " + removeError.message()};
  }
  return {MeasurementsFromPage(*extraction.observation), ""};
}

void WeatherCycle::report(const SourceResult& source) {
  if (!source.measurements) {
    fail(false, source.failure);
    return;
  }
  const ReportRequest asked{request_.city, request_.balizaWx, request_.units};
  const WeatherReport made =
      MakeReport(*source.measurements, asked, std::chrono::system_clock::now());
  display_.showConditions(made.conditions);
  display_.enableGetData();
  display_.showReadings(made.panel, made.stored);
  switch (made.ending) {
    case WeatherReport::Ending::Fault:
      fail(false, made.whyNoFrame);
      return;
    case WeatherReport::Ending::WindNotAvailable:
      // No wind reading: no frame this time, and no failure.
      end({CycleOutcome::Ending::NoWind, "", made.whyNoFrame});
      return;
    case WeatherReport::Ending::TooOld:
      // The panel shows the old observation; the frame label says its age.
      display_.showWindDirection(made.wind);
      display_.showFrame(made.whyNoFrame);
      display_.enableForceTx(false);
      end({CycleOutcome::Ending::TooOld, made.whyNoFrame, made.whyNoFrame});
      return;
    case WeatherReport::Ending::Frame:
      break;
  }
  display_.showWindDirection(made.wind);
  display_.showFrame(made.frame);
  display_.showReadingsCaption(request_.city + " weather data");
  display_.enableForceTx(true);
  if (request_.beaconing == 1) display_.armTransmission();
  end({CycleOutcome::Ending::Frame, made.frame, ""});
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
