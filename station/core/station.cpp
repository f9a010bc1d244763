#include "station/core/station.h"

#include <QLocale>

#include <cmath>

#include "report/aprs_position.h"
#include "report/frame_forms.h"
#include "report/numbers.h"
#include "station/core/first_run.h"
#include "station/core/weather_cycle.h"
#include "text/cp1252.h"
#include "text/number_reading.h"
#include "text/regular_file.h"
#include "uiss/module1.h"
#include "weather/city_positions.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

constexpr std::string_view kSettingsHeldNote = ": settings are not saved until you change one";

// The interval as the box shows it once left: the operator may type
// either decimal mark; the box (and Cirro.ini) then hold it with a point.
std::string tidiedInterval(std::string_view typed) { return normaliseInterval(readInterval(typed)); }

// Leaving the interval box tidies what it shows; that alone is no change
// the operator made.
StationSettings intervalNormalised(StationSettings settings) {
  settings.every = tidiedInterval(settings.every);
  return settings;
}

// The settings a station has before Cirro.ini is read: the window's
// design values, units included.
StationSettings designSettings() {
  StationSettings settings;
  const UnitCaptions units;
  settings.temperatureUnit = units.temperature;
  settings.windSpeedUnit = units.windSpeed;
  settings.visibilityUnit = units.visibility;
  return settings;
}

}  // namespace

Station::Station(StationSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), settings_(designSettings()) {
  // Each face's composition in main() hands the station its parts, as
  // every test does; a station without them is a fault in the program.
  if (!setup_.online || !setup_.files) qFatal("a station was made without its network and file parts");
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

void Station::note(NoteKind kind, std::string text, std::string detail) {
  notes_.add(kind, std::move(text), std::move(detail));
  emit statusChanged();
}

void Station::setNote(NoteKind kind, const std::optional<std::string>& problem) {
  notes_.set(kind, problem);
  emit statusChanged();
}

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
  countries_ = LoadCountryList(dataFile(kCatalogueFileName));
  if (countries_.shownCountry) settings_.country = *countries_.shownCountry;
  setNote(NoteKind::Catalogue, countries_.error);

  // The one recovery point: the first failure from the settings on sends
  // start-up back once; the city list (and, in connectLinks, the UISS
  // step) then runs again from its beginning.
  recovered_ = !loadSettings();
  cities_ = LoadCityList(dataFile(kCatalogueFileName), settings_.country);
  if (cities_.error && !recovered_) {
    recovered_ = true;
    cities_ = LoadCityList(dataFile(kCatalogueFileName), settings_.country);
  }
  // A new station starts on its country's first city, its capital; that is
  // no change the operator made to a file that must be kept.
  if (settings_.city.empty() && !cities_.cities.empty()) {
    settings_.city = cities_.cities.front();
    if (settingsHeld_) settingsHeld_->city = settings_.city;
  }
  setNote(NoteKind::Catalogue, cities_.error);
  // Beaconing starts on; a file (or a new station) that turns it off stops
  // the minute count as a click would.
  if (settings_.enabled != 1) applyScheduleStep(schedule_.beaconingChanged(settings_.enabled));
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

bool Station::loadSettings() {
  const std::filesystem::path file = dataFile(kSettingsFileName);
  const FileBytes read = readRegularFile(file);
  SettingsLoad load = applySettingsFile(read.bytes, settings_);
  firstRun_ = !read.bytes && read.missing;
  if (load.settings.city.empty()) {
    // No file, or one that names no city: a new station's quiet values,
    // the locale's country, and the file's own lines over them.
    StationSettings start = newStationSettings();
    const std::string locale = setup_.locale.value_or(QLocale::system().name().toStdString());
    start.country = catalogueCountryOfLocale(locale, countries_.countries)
                        .value_or(countries_.countries.empty() ? std::string() : countries_.countries.front());
    load = applySettingsFile(read.bytes, start);
  }
  settings_ = load.settings;
  if (firstRun_) {
    note(NoteKind::NewStation, std::string(kNewStationNote),
         "There is no Cirro.ini yet, so the station shows your country's capital and sends nothing. "
         "Pick your own city, set the call sign and the links (right-click, Links\x85) and check "
         "Enabled to start beaconing.");
  }
  settingsHeld_.reset();
  if (const auto protection = settingsFileProtection(file, read)) {
    settingsHeld_ = intervalNormalised(settings_);
    note(NoteKind::SettingsHeld, *protection + std::string(kSettingsHeldNote));
  }
  return load.complete;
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
    note(NoteKind::UissMissing, std::string(kUissMissingNote), uiss_.problem);
    return;
  }
  if (!uiss_.registryProblem.empty() && uiss_.problem.find(uiss_.registryProblem) == std::string::npos) {
    note(NoteKind::Uiss, std::string(notePrefix(NoteKind::Uiss)) + uiss_.registryProblem);
  }
  // Either way the frames go out without a position; the operator learns why.
  if (!uiss_.problem.empty()) {
    note(NoteKind::Uiss, std::string(notePrefix(NoteKind::Uiss)) + uiss_.problem);
  } else if (const auto notice = unusablePositionNotice(uissPosition_)) {
    note(NoteKind::UissPosition, *notice);
  }
}

void Station::reload() {
  // A Cirro.ini removed under a running station is no new station: the
  // settings in force go on, and are written again at the next change.
  const std::filesystem::path file = dataFile(kSettingsFileName);
  std::error_code error;
  const bool removed = !firstRun_ && !std::filesystem::exists(file, error) && !error;
  setNote(NoteKind::SettingsRemoved, removed ? std::optional<std::string>("the settings in force are kept")
                                            : std::nullopt);
  if (!removed) loadSettings();
  applyScheduleStep(schedule_.restart());
  cities_ = LoadCityList(dataFile(kCatalogueFileName), settings_.country);
  setNote(NoteKind::Catalogue, cities_.error);
  dispatch().reload();
  notePosition();
}

void Station::notePosition() {
  // Reports without a position are weather without a place: maps and CWOP
  // pass them by.
  const LinkSettings& links = dispatch().settings();
  const bool unplaced = (links.kiss || links.aprsIs) && !links.position;
  setNote(NoteKind::NoStationPosition, unplaced ? std::optional<std::string>(
                                              "maps and CWOP will not place the KISS and APRS-IS reports "
                                              "(Links\x85 to set the station's position)")
                                        : std::nullopt);
}

// ---------------------------------------------------------------- settings

std::optional<GeoPosition> Station::cityPosition() const {
  return FindCityPosition(dataFile(kCityPositionsFileName), settings_.country, settings_.city);
}

UnitCaptions Station::units() const {
  UnitCaptions units;
  units.temperature = settings_.temperatureUnit;
  units.windSpeed = settings_.windSpeedUnit;
  units.visibility = settings_.visibilityUnit;
  return units;
}

void Station::setUnits(const UnitCaptions& units) {
  settings_.temperatureUnit = units.temperature;
  settings_.windSpeedUnit = units.windSpeed;
  settings_.visibilityUnit = units.visibility;
  emit unitsChanged();
}

const CityList& Station::pickCountry(std::string country) {
  settings_.country = std::move(country);
  cities_ = LoadCityList(dataFile(kCatalogueFileName), settings_.country);
  settings_.city = cities_.cities.empty() ? std::string() : cities_.cities.front();
  setNote(NoteKind::Catalogue, cities_.error);
  return cities_;
}

const std::string& Station::leaveInterval() {
  settings_.every = tidiedInterval(settings_.every);
  saveSettings();
  return settings_.every;
}

const std::string& Station::leaveUnproto() {
  settings_.unproto = cp1252ToUpper(settings_.unproto);
  return settings_.unproto;
}

bool Station::saveSettings() {
  // The operator's own file is replaced only for a change the operator made.
  if (settingsHeld_ && intervalNormalised(settings_) == *settingsHeld_) return false;
  settingsHeld_.reset();
  notes_.remove(NoteKind::SettingsHeld);
  const std::filesystem::path file = dataFile(kSettingsFileName);
  removeReplaceLeftovers(file, startedAt_);
  std::string error;
  const bool saved = replaceFileBytes(file, composeSettingsFile(settings_), &error);
  setNote(NoteKind::SettingsNotSaved, saved ? std::nullopt : std::optional(error));
  return saved;
}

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

void Station::setBeaconing(int value) {
  settings_.enabled = value;
  const ScheduleStep step = schedule_.beaconingChanged(value);
  if (step.runCycle) {
    // The minute count starts when the cycle has ended.
    runCycle([this, step] { applyScheduleStep(step); });
  } else {
    applyScheduleStep(step);
  }
}

void Station::startupDelayElapsed() {
  startupTimer_->stop();
  const ScheduleStep step = schedule_.startupDelayElapsed(settings_.enabled);
  applyScheduleStep(step);
  if (step.runCycle) runCycle();
}

void Station::minuteElapsed() {
  const ScheduleStep step = schedule_.minuteElapsed(readInterval(settings_.every), settings_.enabled);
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
  setNote(NoteKind::ReadingsDropped, dropped);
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
  recordCycle(result, sent);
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
