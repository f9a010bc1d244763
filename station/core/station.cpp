#include "station/core/station.h"

#include <QLocale>

#include <cmath>

#include "report/aprs_position.h"
#include "report/frame_forms.h"
#include "station/core/first_run.h"
#include "station/core/history.h"
#include "station/core/weather_cycle.h"
#include "text/cp1252.h"
#include "weather/site_addresses.h"

namespace cirrolink {

Station::Station(StationSetup setup, QObject* parent)
    : QObject(parent),
      setup_(std::move(setup)),
      store_(setup_.dataDir / kSettingsFileName, notes_),
      catalogue_(setup_.dataDir, notes_) {
  // Each face's composition in main() hands the station its parts, as
  // every test does; a station without them is a fault in the program.
  if (!setup_.online || !setup_.files) qFatal("a station was made without its network and file parts");
  notes_.changed = [this] { emit statusChanged(); };
  recorder_ = new HistoryRecorder(files(), dataFile(kHistoryFileName), notes_, this);
  connect(recorder_, &HistoryRecorder::rowWritten, this, &Station::historyRowWritten);
  connect(this, &Station::frameDone, recorder_, &HistoryRecorder::linksDone);
  minuteTimer_ = makeTimer("minuteTimer", 60000);
  startupTimer_ = makeTimer("startupTimer", 30000);
  connect(minuteTimer_, &QTimer::timeout, this, &Station::minuteElapsed);
  connect(startupTimer_, &QTimer::timeout, this, &Station::startupDelayElapsed);
}

Station::~Station() { stop(); }

QTimer* Station::makeTimer(const char* name, int intervalMs) {
  auto* timer = new QTimer(this);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(std::max(1, static_cast<int>(std::lround(intervalMs * setup_.timerScale))));
  return timer;
}

WeatherCycle& Station::cycle() {
  if (!cycle_) {
    // Made at first use: the window is on screen long before the first
    // cycle, and the network stack costs time and memory to set up.
    CycleSettings settings;
    settings.dataDir = setup_.dataDir;
    settings.siteBase = setup_.siteBase;
    settings.iconImageBase = iconImageBase(setup_.iconServer);
    settings.weatherHost = setup_.weatherHost;
    settings.requestTimeoutMs = setup_.requestTimeoutMs;
    cycle_ = new WeatherCycle(std::move(settings), online(), this);
    connect(cycle_, &WeatherCycle::started, this, &Station::cycleStarted);
    connect(cycle_, &WeatherCycle::finished, this, &Station::cycleFinished);
  }
  return *cycle_;
}

OnlineParts& Station::online() { return *setup_.online; }

FileParts& Station::files() { return *setup_.files; }

History& Station::history() { return recorder_->history(); }

FrameDispatch& Station::dispatch() {
  if (!dispatch_) {
    LinkTiming timing;
    const auto scaled = [this](int ms) {
      return std::chrono::milliseconds(std::max(1, static_cast<int>(std::lround(ms * setup_.timerScale))));
    };
    timing.uiss.pause = scaled(kUissPauseMs);
    timing.uiss.takeWait = std::chrono::milliseconds(setup_.uissWaitMs);
    dispatch_ =
        new FrameDispatch(dataFile(kLinksFileName), setup_.links, timing, files().userRegistry(), online(), this);
    connect(dispatch_, &FrameDispatch::statusChanged, this, &Station::statusChanged);
    connect(dispatch_, &FrameDispatch::frameDone, this, &Station::frameDone);
  }
  return *dispatch_;
}

bool Station::cycleRunning() const { return cycle_ && cycle_->isRunning(); }

bool Station::handOverArmed() const { return dispatch_ && dispatch_->handOverArmed(); }

std::vector<StationNote> Station::notes() const {
  std::vector<StationNote> notes = notes_.all();
  if (dispatch_) {
    for (const std::string& problem : dispatch_->fileProblems()) notes.push_back({NoteKind::LinksFile, problem, {}});
  }
  return notes;
}

std::vector<std::string> Station::problems() const {
  std::vector<std::string> problems;
  for (const StationNote& note : notes()) problems.push_back(note.text);
  return problems;
}

std::vector<std::string> Station::linkLines() const {
  return dispatch_ ? dispatch_->statusLines() : std::vector<std::string>();
}

// ---------------------------------------------------------------- start-up

void Station::load() {
  const CountryList& countries = catalogue_.loadCountries();
  if (countries.shownCountry) settings_.country = *countries.shownCountry;

  // The one recovery point: the first failure from the settings on sends
  // start-up back once; the city list (and, in connectLinks, the UISS
  // step) then runs again from its beginning.
  const SettingsStore::Loaded loaded = store_.load(settings_, newStation());
  settings_ = loaded.settings;
  recovered_ = !loaded.complete;
  if (catalogue_.showCountry(settings_.country).error && !recovered_) {
    recovered_ = true;
    catalogue_.showCountry(settings_.country);
  }
  // A new station starts on its country's first city, its capital; that is
  // no change the operator made to a file that must be kept.
  if (settings_.city.empty() && !cities().cities.empty()) {
    settings_.city = cities().cities.front();
    store_.choseUnasked(settings_);
  }
  // Beaconing starts on; a file (or a new station) that turns it off stops
  // the minute count as a click would.
  if (settings_.beaconing != Beaconing::On) applyScheduleStep(schedule_.beaconingChanged(settings_.beaconing));
}

void Station::connectLinks() {
  dispatch();
  uiss_ = discoverUiss();
  if (uiss_.failed && !recovered_) {
    recovered_ = true;
    uiss_ = discoverUiss();
  }
  // Frames go to UISS where there is one.
  dispatch().setUissPresent(!uiss_.absent);
  noteUissPosition();
  notePosition();
}

StationSettings Station::newStation() const {
  StationSettings start = newStationSettings();
  const std::vector<std::string>& countries = catalogue_.countries().countries;
  const std::string locale = setup_.locale.value_or(QLocale::system().name().toStdString());
  start.country = catalogueCountryOfLocale(locale, countries).value_or(countries.empty() ? std::string() : countries.front());
  return start;
}

UissDiscovery Station::discoverUiss() {
  UissDiscovery found = DiscoverUiss(files().userRegistry());
  if (found.problem.empty()) uissPosition_ = found.uissPosition;
  return found;
}

void Station::noteUissPosition() {
  // An operator who sends without UISS needs no word about it.
  if (!dispatch().settings().uiss) return;
  if (uiss_.absent) {
    notes_.add(NoteKind::UissMissing, std::string(kUissMissingNote), uiss_.problem);
    return;
  }
  if (!uiss_.registryProblem.empty() && uiss_.problem.find(uiss_.registryProblem) == std::string::npos) {
    notes_.add(NoteKind::Uiss, std::string(notePrefix(NoteKind::Uiss)) + uiss_.registryProblem);
  }
  // Either way the frames go out without a position; the operator learns why.
  if (!uiss_.problem.empty()) {
    notes_.add(NoteKind::Uiss, std::string(notePrefix(NoteKind::Uiss)) + uiss_.problem);
  } else if (const auto notice = unusablePositionNotice(uissPosition_)) {
    notes_.add(NoteKind::UissPosition, *notice);
  }
}

void Station::reload() {
  settings_ = store_.reload(settings_, newStation());
  applyScheduleStep(schedule_.restart());
  catalogue_.showCountry(settings_.country);
  dispatch().reload();
  notePosition();
}

void Station::notePosition() {
  // Reports without a position are weather without a place: maps and CWOP
  // pass them by.
  const LinkSettings& links = dispatch().settings();
  const bool unplaced = (links.kiss || links.aprsIs) && !links.position;
  notes_.set(NoteKind::NoStationPosition, unplaced ? std::optional<std::string>(
                                              "maps and CWOP will not place the KISS and APRS-IS reports "
                                              "(Links\x85 to set the station's position)")
                                        : std::nullopt);
}

// ---------------------------------------------------------------- settings

std::optional<GeoPosition> Station::cityPosition() const {
  return catalogue_.positionOf(settings_.country, settings_.city);
}

void Station::setUnits(const DisplayUnits& units) {
  settings_.units = units;
  emit unitsChanged();
}

const CityList& Station::pickCountry(std::string country) {
  settings_.country = std::move(country);
  const CityList& cities = catalogue_.showCountry(settings_.country);
  settings_.city = cities.cities.empty() ? std::string() : cities.cities.front();
  return cities;
}

const std::string& Station::commitInterval() {
  settings_.every = tidyInterval(settings_.every);
  saveSettings();
  return settings_.every;
}

const std::string& Station::commitUnproto() {
  settings_.unproto = cp1252ToUpper(settings_.unproto);
  return settings_.unproto;
}

bool Station::saveSettings() { return store_.save(settings_); }

// ---------------------------------------------------------------- schedule

void Station::applyScheduleStep(const ScheduleStep& step) {
  if (step.minuteTimerOn) {
    // An interval timer that is already on keeps its count.
    if (!*step.minuteTimerOn) minuteTimer_->stop();
    else if (!minuteTimer_->isActive()) minuteTimer_->start();
  }
  if (step.title) emit titleChanged(*step.title);
}

void Station::startSchedule() {
  if (!stopped_) startupTimer_->start();
}

void Station::skipStartupCycle() { startupTimer_->stop(); }

void Station::setBeaconing(Beaconing beaconing) {
  settings_.beaconing = beaconing;
  const ScheduleStep step = schedule_.beaconingChanged(beaconing);
  if (step.runCycle) {
    // The minute count starts when the cycle has ended.
    runCycle([this, step] { applyScheduleStep(step); });
  } else {
    applyScheduleStep(step);
  }
}

void Station::startupDelayElapsed() {
  startupTimer_->stop();
  const ScheduleStep step = schedule_.startupDelayElapsed(settings_.beaconing);
  applyScheduleStep(step);
  if (step.runCycle) runCycle();
}

void Station::minuteElapsed() {
  const ScheduleStep step = schedule_.minuteElapsed(readInterval(settings_.every), settings_.beaconing);
  applyScheduleStep(step);
  if (step.runCycle) runCycle();
}

void Station::stop() {
  stopped_ = true;
  minuteTimer_->stop();
  startupTimer_->stop();
  if (cycle_) cycle_->abandon();
  // A frame waiting for its pause does not go out; connections end
  // properly.
  if (dispatch_) {
    dispatch_->close();
    delete dispatch_;
    dispatch_ = nullptr;
  }
}

// ---------------------------------------------------------------- cycle and frames

void Station::runCycle(std::function<void()> then) {
  if (cycleRunning() || stopped_) {
    // Two cycles never run at once: a start that falls due meanwhile is
    // skipped, and what was to follow it happens now.
    if (then) then();
    return;
  }
  afterCycle_ = std::move(then);
  CycleRequest request{settings_.city, settings_.country, units(), uissPosition_};
  shownFrames_ = {};
  cycle().start(request);
}

void Station::cycleFinished(const CycleResult& result) {
  // A reading no surface can give is dropped from the frame; the operator
  // hears of it once, until a cycle without one.
  std::optional<std::string> dropped;
  if (result.report && !result.report->implausible.empty()) {
    std::string joined;
    for (const std::string& one : result.report->implausible) joined += (joined.empty() ? "" : "; ") + one;
    dropped = joined;
  }
  notes_.set(NoteKind::ReadingsDropped, dropped);
  shownFrames_ = {};
  if (result.outcome == CycleResult::Outcome::Frame) {
    shownFrames_ = {result.frame, directFrame(*result.report, dispatch().settings().position),
                    weatherPart(*result.report)};
  }
  std::function<void()> then = std::move(afterCycle_);
  afterCycle_ = nullptr;
  emit cycleEnded(result);
  std::optional<std::uint64_t> sent;
  if (result.outcome == CycleResult::Outcome::Frame && beaconing()) sent = send();
  recorder_->recordCycle(result, sent, dispatch_ ? dispatch_->lastOutcome() : std::nullopt);
  if (then) then();
}

void Station::forceTx() {
  if (!shownFrames_.uiss.empty()) send();
}

std::uint64_t Station::send() {
  // AX.25 addresses are capitals; the box is upper-cased only when the
  // operator leaves it.
  return dispatch().send(shownFrames_, cp1252ToUpper(settings_.unproto), uiss_.callSign);
}

}  // namespace cirrolink
