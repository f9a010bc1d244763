/*
 * Turns the station's signals into log lines until a Unix signal ends the event loop. A cycle that
 * makes a frame while beaconing is on is set aside under the frame's number and printed when
 * frameDone brings that number back with the links' results; other cycles are printed at once.
 * Problems go to standard error through ProblemLog, which compares the station's present notes
 * with those of its last call. The handlers share the local variables of runService() and are
 * connected before the schedule starts.
 */
#include "station/service_run.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdio>
#include <optional>

#include "station/core/station.h"
#include "station/once_run.h"
#include "station/terminal_line.h"
#include "station/unix_signals.h"
#include "text/utc_time.h"

namespace cirrolink {

std::string serviceLine(const CycleResult& result, bool beaconing, const FrameOutcome* links) {
  std::string line = isoUtc(std::chrono::floor<std::chrono::seconds>(result.at)) + " " + result.city + ": " + onceReport(result).line;
  if (result.outcome != CycleResult::Outcome::Frame) {
    // The brackets are left out when the reason is the text already shown, or empty.
    if (!result.reason.empty() && result.reason != result.shown) line += " (" + result.reason + ")";
    return line;
  }
  if (!beaconing) return line + " | not sent: beaconing is off";
  if (!links || links->links.empty()) return line + " | not sent: no link is on";
  for (const LinkOutcome& link : links->links) {
    line += " | " + link.link + ": " + linkResultText(link.result);
  }
  return line;
}

std::string problemOver(const StationNote& note) {
  if (note.kind == NoteKind::HistoryNotKept) return "History kept again";
  return "Over: " + note.text;
}

// Endings come first, then news. A note that keeps its kind but changes its text from "A" to "B"
// gives the line "B" and no "Over: A", since the first loop looks at the kind alone; an unchanged
// note gives nothing.
std::vector<std::string> ProblemLog::update(const std::vector<StationNote>& now) {
  const auto hasKind = [](const std::vector<StationNote>& notes, NoteKind kind) {
    return std::any_of(notes.begin(), notes.end(), [&](const StationNote& n) { return n.kind == kind; });
  };
  std::vector<std::string> lines;
  for (const StationNote& note : said_) {
    if (!hasKind(now, note.kind)) lines.push_back(problemOver(note));
  }
  for (const StationNote& note : now) {
    const bool saidSo = std::any_of(said_.begin(), said_.end(),
                                    [&](const StationNote& n) { return n.kind == note.kind && n.text == note.text; });
    if (!saidSo) lines.push_back(note.text);
  }
  said_ = now;
  return lines;
}

int runService(Station& station, UnixSignals& unixSignals) {
  ProblemLog problems;
  const auto sayProblems = [&] {
    for (const std::string& line : problems.update(station.notes())) printLine(stderr, "cirrolink: " + line);
  };
  sayProblems();
  QObject::connect(&station, &Station::statusChanged, &station, sayProblems);

  // A cycle's line waits for its own frame's last link to answer, however
  // many frames come meanwhile: one line per cycle, each with its links.
  std::map<std::uint64_t, CycleResult> waiting;
  QObject::connect(&station, &Station::cycleEnded, &station, [&](const CycleResult& result) {
    // The frame's number has to be taken here, before the send: it is the key by which frameDone
    // finds this result again.
    if (result.outcome == CycleResult::Outcome::Frame && station.beaconing()) {
      // The station sends the frame right after this signal.
      waiting[station.dispatch().nextFrameNumber()] = result;
      return;
    }
    printLine(stdout, serviceLine(result, station.beaconing(), nullptr));
  });
  QObject::connect(&station, &Station::frameDone, &station, [&](const FrameOutcome& outcome) {
    const auto found = waiting.find(outcome.number);
    // A frame that no waiting cycle made has no line to print.
    if (found == waiting.end()) return;
    printLine(stdout, serviceLine(found->second, true, &outcome));
    waiting.erase(found);
  });

  bool stopping = false;
  QObject::connect(&unixSignals, &UnixSignals::terminate, &station, [&] {
    // A second stop while the first one runs changes nothing.
    if (stopping) return;
    stopping = true;
    printLine(stderr, "cirrolink: stopping");
    station.stop();
    // This status is what exec() returns, and so the result of runService().
    QCoreApplication::exit(0);
  });
  QObject::connect(&unixSignals, &UnixSignals::hangUp, &station, [&] {
    if (stopping) return;
    printLine(stderr, "cirrolink: reading Cirro.ini and Links.ini again");
    station.reload();
  });
  station.startSchedule();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
