#pragma once
// One weather cycle: find the city's address, fetch what its source needs
// (the page twice, the second answer is the one used), let the source turn
// the answer into measurements, make the report from them, show it and,
// when beaconing, arm the hand-over to UISS. Asynchronous: start() returns
// at once and the event loop goes on (the labels blink) while the requests
// wait.
//
// Widget-free: everything the operator sees goes through CycleDisplay, so
// the window and a console run share this one cycle.

#include <QObject>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "report/readings.h"
#include "report/weather_report.h"
#include "weather/measurements.h"
#include "weather/source_address.h"
#include "weather/weather_host.h"

class QNetworkAccessManager;

namespace cirrolink {

class PageFetch;

// The window's values a cycle reads; taken when it starts, as the controls
// that hold them are locked while it runs.
struct CycleRequest {
  std::string city;     // text of Combo1
  std::string country;  // text of Combo2
  int beaconing = 0;    // value of Check1
  UnitCaptions units;   // captions of the three unit buttons
  std::string balizaWx; // the station's position and symbol
};

// What a cycle shows, in the order it shows it.
class CycleDisplay {
 public:
  virtual ~CycleDisplay() = default;
  // Disable the pickers, the interval, "Enabled" and "&Get Data"; show the
  // "Getting data from:" labels and start their blinking.
  virtual void lockWindow() = 0;
  // Empty the readings boxes, Frame9's caption and the compass label.
  virtual void clearReadings() = 0;
  virtual void showConditionsCaption(const std::string& caption) = 0;
  virtual void showPageAddress(const std::string& address) = 0;
  virtual void clearConditions() = 0;
  // The frame, or the failure message (Label4).
  virtual void showFrame(const std::string& text) = 0;
  virtual void showSiteAddress(const std::string& address) = 0;
  virtual void showConditions(const std::array<std::string, 7>& lines) = 0;
  virtual void enableGetData() = 0;
  // The boxes that have a reading, and the readings the unit buttons switch.
  virtual void showReadings(const PanelTexts& panel, const StoredReadings& stored) = 0;
  virtual void showWindDirection(const WindBoxes& wind) = 0;
  virtual void showReadingsCaption(const std::string& caption) = 0;
  virtual void enableForceTx(bool enabled) = 0;
  // Beaconing: set UISS's destination and arm the transmission.
  virtual void armTransmission() = 0;
  // The end steps: enable everything the lock disabled, hide the labels and
  // stop their blinking.
  virtual void unlockWindow() = 0;
};

struct CycleOutcome {
  // TooOld: the observation is older than a frame may be; `shown` says how old.
  enum class Ending { Frame, NoWind, TimedOut, NoInfo, TooOld };
  Ending ending = Ending::NoInfo;
  std::string shown;   // what Label4 shows: the frame, empty, or the message
  std::string reason;  // for a failure, what went wrong (not shown in Label4)
};

struct CycleSettings {
  std::filesystem::path dataDir;
  std::string siteBase;
  std::string iconImageBase;  // image server + the fixed icon path
  int requestTimeoutMs = 60000;
  qint64 pageLimit = 4 * 1024 * 1024;
  std::string weatherHost = {};  // stands in for every catalogue address's host; empty: none
};

class WeatherCycle : public QObject {
  Q_OBJECT
 public:
  WeatherCycle(CycleSettings settings, CycleDisplay& display, QObject* parent = nullptr);
  ~WeatherCycle() override;

  bool isRunning() const { return running_; }

  // Starts a cycle; false (and nothing done) while one runs.
  bool start(const CycleRequest& request);

  // Drops a running cycle without showing anything more (the program ends).
  void abandon();

  const CycleSettings& settings() const { return settings_; }

 signals:
  void finished(const cirrolink::CycleOutcome& outcome);

 private:
  void ask(int left);
  void answer(int left, const struct FetchResult& result);
  SourceResult readAnswer(const struct FetchResult& result);
  void report(const SourceResult& source);
  void fail(bool timedOut, const std::string& reason);
  void end(CycleOutcome outcome);
  std::filesystem::path scratchFile() const;

  CycleSettings settings_;
  CycleDisplay& display_;
  QNetworkAccessManager* client_;
  std::unique_ptr<PageFetch> fetch_;
  CycleRequest request_;
  std::string address_;
  SourceAddress source_;
  bool running_ = false;
};

}  // namespace cirrolink
