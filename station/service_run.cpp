/*
 * Runs the station unattended and keeps a text log of it. runService() connects to the station's
 * signals, starts the schedule and stays in the event loop until a signal ends it. serviceLine()
 * words a cycle's entry; for a frame being beaconed that entry is held back until the links have
 * answered.
 */
#include "station/service_run.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>

#include "station/core/station.h"
#include "station/once_run.h"
#include "station/terminal_line.h"
#include "station/unix_signals.h"
#include "text/utc_time.h"

namespace cirrolink {

std::string serviceLine(const CycleResult& result, bool beaconing, const FrameOutcome* links) {
  std::string line = isoUtc(std::chrono::floor<std::chrono::seconds>(result.at)) + " " + result.city + ": " + onceReport(result).line;
  if (result.outcome != CycleResult::Outcome::Frame) {
    // The reason is added when it says more than the text already shown.
    if (!result.reason.empty() && result.reason != result.shown) line += " (" + result.reason + ")";
    return line;
  }
  if (!beaconing) return line + " | not sent: beaconing is off";
  if (!links || links->links.empty()) return line + " | not sent: no link is on";
  for (const LinkOutcome& link : links->links) {
    // A link with no result yet reads "sending"; one that failed gives its reason.
    line += " | " + link.link + ": " + (!link.result ? "sending" : link.result->sent ? "sent" : link.result->reason);
  }
  return line;
}

int runService(Station& station) {
  // Each problem is said once, when it first appears.
  std::set<std::string> said;
  const auto sayProblems = [&] {
    for (const std::string& problem : station.problems()) {
      if (said.insert(problem).second) printLine(stderr, "cirrolink: " + problem);
    }
  };
  // Start-up problems came before the connection below, so they are said here; `said` keeps
  // statusChanged from repeating them.
  sayProblems();
  QObject::connect(&station, &Station::statusChanged, &station, sayProblems);

  // A cycle's line waits for its frame's last link to answer.
  std::optional<CycleResult> waiting;
  QObject::connect(&station, &Station::cycleEnded, &station, [&](const CycleResult& result) {
    if (result.outcome == CycleResult::Outcome::Frame && station.beaconing()) {
      waiting = result;
      return;
    }
    printLine(stdout, serviceLine(result, station.beaconing(), nullptr));
  });
  QObject::connect(&station, &Station::frameDone, &station, [&](const FrameOutcome& outcome) {
    // With beaconing off the cycle's line is already printed, so nothing waits here.
    if (!waiting) return;
    printLine(stdout, serviceLine(*waiting, true, &outcome));
    waiting.reset();
  });

  UnixSignals unixSignals;
  QObject::connect(&unixSignals, &UnixSignals::terminate, &station, [&] {
    printLine(stderr, "cirrolink: stopping");
    station.stop();
    QCoreApplication::exit(0);
  });
  QObject::connect(&unixSignals, &UnixSignals::hangUp, &station, [&] {
    printLine(stderr, "cirrolink: reading Cirro.ini and Links.ini again");
    station.reload();
  });
  // Started last, once the handlers are connected, so no cycle can end unheard.
  station.startSchedule();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
