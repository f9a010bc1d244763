#pragma once
// One weather cycle: find the city's address, fetch what its source needs
// (the page twice, the second answer is the one used), let the source turn
// the answer into measurements and make the report from them. Asynchronous:
// start() returns at once and the event loop goes on while the requests
// wait; `started` and `finished` give the faces one value each.

#include <QObject>

#include <filesystem>
#include <memory>
#include <string>

#include "report/readings.h"
#include "station/core/cycle_result.h"


namespace cirrolink {

class OnlineParts;
class PageFetcher;
struct FetchResult;

// The station's values a cycle reads, taken when it starts.
struct CycleRequest {
  std::string city;
  std::string country;
  DisplayUnits units;    // how the panel shows the readings
  std::string uissPosition;  // the station's position and symbol, from UISS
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
  // The requests go through `online`'s fetcher.
  WeatherCycle(CycleSettings settings, OnlineParts& online, QObject* parent = nullptr);
  ~WeatherCycle() override;

  bool isRunning() const { return running_; }

  // Starts a cycle; false (and nothing done) while one runs. A cycle that
  // cannot ask anyone (a city missing from the catalogue) ends inside.
  bool start(const CycleRequest& request);

  // Drops a running cycle without a word (the program ends).
  void abandon();

  const CycleSettings& settings() const { return settings_; }

 signals:
  void started(const cirrolink::CycleStart& start);
  void finished(const cirrolink::CycleResult& result);

 private:
  void ask(int left);
  void answer(int left, const FetchResult& result);
  SourceResult readAnswer(const FetchResult& result);
  void report(const SourceResult& source);
  void fail(bool timedOut, const std::string& reason);
  void end(CycleResult::Outcome outcome, std::string shown, std::string reason);
  std::filesystem::path scratchFile() const;

  CycleSettings settings_;
  std::unique_ptr<PageFetcher> fetch_;
  CycleRequest request_;
  std::string address_;
  SourceAddress source_;
  CycleResult result_;
  bool running_ = false;
};

}  // namespace cirrolink
