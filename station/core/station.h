#pragma once
// The station with no window. It composes parts with one job each: the
// settings store (Cirro.ini), the catalogue the pickers walk, the beacon
// schedule, the weather cycle, the frame dispatch over every link, the
// history, and the notes they give the operator. The window, --once and
// --service each drive one Station; none of them holds station logic, and
// nothing here reads a widget.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/readings.h"
#include "station/core/beacon_schedule.h"
#include "station/core/cycle_result.h"
#include "station/core/frame_dispatch.h"
#include "station/core/history_recorder.h"
#include "station/core/history_row.h"
#include "station/core/city_catalogue.h"
#include "station/core/settings_file.h"
#include "station/core/settings_store.h"
#include "station/core/station_notes.h"
#include "station/core/station_setup.h"
#include "uiss/discovery.h"
#include "weather/catalogue.h"

namespace cirrolink {

class History;
class WeatherCycle;

// Said when no UISS answers at start-up.
inline constexpr std::string_view kUissMissingNote = "UISS not found \x97 Links\x85 to send by TNC or APRS-IS";

class Station : public QObject {
  Q_OBJECT
 public:
  explicit Station(StationSetup setup, QObject* parent = nullptr);
  ~Station() override;

  // Start-up: the catalogue's countries, Cirro.ini and the city list: all
  // that the window's first picture needs. No cycle runs here.
  void load();
  // The rest of start-up, which the first picture does not need: the links
  // (Links.ini), UISS discovery through the registry, and what they tell
  // the operator. The window runs it once it is on screen.
  void connectLinks();
  // The start-up delay: the first cycle comes when it ends (beaconing on).
  void startSchedule();
  // Stops the start-up delay, for runs that start their own one cycle.
  void skipStartupCycle();
  // Ends at once: no timer fires again, a running cycle is dropped and a
  // frame waiting for its hand-over does not go.
  void stop();

  // Starts a weather cycle; `then` runs when it has ended, or at once when
  // a cycle is already running (the new one is skipped).
  void runCycle(std::function<void()> then = {});
  // Sends the frame on show again, on every link; nothing without one.
  void forceTx();

  // What the operator changed. Each takes the value as the operator left it.
  void setCity(std::string city) { settings_.city = std::move(city); }
  // A picked country shows its first city; gives the country's cities.
  const CityList& pickCountry(std::string country);
  void setInterval(std::string every) { settings_.every = std::move(every); }
  // The operator is done with the interval: it is tidied (either decimal
  // mark read, a point kept), then the settings are saved.
  const std::string& commitInterval();
  void setUnproto(std::string path) { settings_.unproto = std::move(path); }
  // The operator is done with the unproto path: it is kept in capitals.
  const std::string& commitUnproto();
  void setUnits(const DisplayUnits& units);
  void setSavePath(std::string path) { settings_.path = std::move(path); }
  // Beaconing switched: on runs a cycle and starts the minute count.
  void setBeaconing(Beaconing beaconing);
  // Rereads Cirro.ini and Links.ini (a service told to reload).
  void reload();

  // The schedule's two timer events, public so that tests can raise them.
  void startupDelayElapsed();
  void minuteElapsed();

  // Replaces Cirro.ini with the settings; false (and noted) when it could
  // not be written, or when the file is one that must not be replaced
  // unasked and nothing changed.
  bool saveSettings();

  const StationSettings& settings() const { return settings_; }
  const DisplayUnits& units() const { return settings_.units; }
  const CountryList& countries() const { return catalogue_.countries(); }
  const CityList& cities() const { return catalogue_.cities(); }
  const UissDiscovery& uiss() const { return uiss_; }
  // Where the picked city lies, from the table shipped with the catalogue.
  std::optional<GeoPosition> cityPosition() const;
  // UISS's position for the hand-over's frames, when UISS gave one.
  const std::string& uissPosition() const { return uissPosition_; }
  std::int64_t minutes() const { return schedule_.minutes(); }
  bool beaconing() const { return settings_.beaconing == Beaconing::On; }
  bool cycleRunning() const;
  bool firstRun() const { return store_.firstRun(); }
  // A frame waits for the pause before it goes to UISS.
  bool handOverArmed() const;
  // The frame on show, which Force Tx sends again; empty without one.
  const std::string& shownFrame() const { return shownFrames_.uiss; }
  // The report on show in every form the links take.
  const StationFrames& shownFrames() const { return shownFrames_; }
  FrameDispatch& dispatch();
  // The history of the cycles, opened at its first use.
  History& history();
  // The registry and the history files, as the setup gives them.
  FileParts& files();

  // What to tell the operator: the notes, then what was wrong in the
  // links file (said until it is saved).
  std::vector<StationNote> notes() const;
  // The notes' words alone, as --once and the service print them.
  std::vector<std::string> problems() const;
  // Each link's last result, for the status place after the notes.
  std::vector<std::string> linkLines() const;

  std::filesystem::path dataFile(std::string_view name) const { return setup_.dataDir / name; }
  const StationSetup& setup() const { return setup_; }

 signals:
  void cycleStarted(const cirrolink::CycleStart& start);
  void cycleEnded(const cirrolink::CycleResult& result);
  // Every link has answered for a frame.
  void frameDone(const cirrolink::FrameOutcome& outcome);
  // The minute count shown in the window's title changed.
  void titleChanged(const std::string& title);
  void statusChanged();
  // A cycle's history row was written, or its links' results were.
  void historyRowWritten(const cirrolink::HistoryRow& row);
  // The operator switched a unit.
  void unitsChanged();

 private:
  // A new station's values, in the country of the system's locale.
  StationSettings newStation() const;
  UissDiscovery discoverUiss();
  void noteUissPosition();
  void applyScheduleStep(const ScheduleStep& step);
  void cycleFinished(const CycleResult& result);
  std::uint64_t send();
  void notePosition();
  WeatherCycle& cycle();
  // The network parts, as the setup gives them.
  OnlineParts& online();
  QTimer* makeTimer(const char* name, int intervalMs);

  StationSetup setup_;
  StationNotes notes_;
  SettingsStore store_;
  CityCatalogue catalogue_;
  HistoryRecorder* recorder_;
  StationSettings settings_;
  bool recovered_ = false;  // start-up has used its one recovery
  BeaconSchedule schedule_;
  QTimer* minuteTimer_;
  QTimer* startupTimer_;
  WeatherCycle* cycle_ = nullptr;
  FrameDispatch* dispatch_ = nullptr;
  std::function<void()> afterCycle_;
  UissDiscovery uiss_;
  std::string uissPosition_;
  StationFrames shownFrames_;  // the report on show, in every form
  bool stopped_ = false;
};

}  // namespace cirrolink
