#include "station/once_run.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <set>

#include "station/core/history.h"
#include "station/core/settings_file.h"
#include "station/core/station.h"
#include "station/terminal_line.h"

namespace cirrolink {
namespace {

// What --once says of each link's answer, and the exit status it gives.
int reportLinks(const FrameOutcome& outcome) {
  int code = 0;
  for (const LinkOutcome& link : outcome.links) {
    const LinkResult& result = *link.result;
    if (link.kind == LinkKind::Uiss) {
      if (result.sent) {
        printLine(stderr, "cirrolink: the frame went to UISS and UISS took it");
      } else if (result.unconfirmed) {
        printLine(stderr, "cirrolink: " + result.reason);
        if (code == 0) code = kOnceNotTaken;
      } else {
        printLine(stderr, "cirrolink: the frame did not reach UISS: " + result.reason);
        if (code == 0) code = 1;
      }
      continue;
    }
    printLine(stderr, "cirrolink: " + link.link + ": " + linkResultText(result));
    if (!result.sent && code == 0) code = 1;
  }
  return code;
}

// Each link that is given another form of the report than UISS's (a
// Complete Weather Report, wxnow.txt's weather part) has it printed first,
// named by the link: the last line stays UISS's form, as scripts read it.
void printOtherForms(Station& station) {
  const StationFrames& frames = station.shownFrames();
  for (const FrameLink* link : station.dispatch().links()) {
    const std::string& given = frames.in(link->form());
    if (given != frames.uiss) printLine(stdout, link->name() + ": " + given);
  }
}

}  // namespace

OnceReport onceReport(const CycleResult& result) {
  switch (result.outcome) {
    case CycleResult::Outcome::Frame:
      return {0, result.shown, ""};
    case CycleResult::Outcome::NoWind:
      // The window shows nothing in this case; a script needs a word.
      return {1, "No frame: " + result.reason, ""};
    case CycleResult::Outcome::TimedOut:
    case CycleResult::Outcome::NoInfo:
    case CycleResult::Outcome::TooOld:
      break;
  }
  return {1, result.shown, result.reason};
}

int runOnce(Station& station) {
  // Start-up problems (no UISS, no catalogue) explain a frame without a
  // position or a missing city; they stop nothing.
  std::set<std::string> said;
  for (const StationNote& note : station.notes()) {
    if (note.kind != NoteKind::NewStation) printLine(stderr, "cirrolink: " + note.text);
    said.insert(note.text);
  }
  if (station.firstRun()) {
    printLine(stderr, "cirrolink: no settings file (" + station.dataFile(kSettingsFileName).string() +
                          ") was found: a new station's settings, beaconing off: nothing is sent");
  }
  // One cycle only: the start-up delay would start another one.
  station.skipStartupCycle();

  // The run ends when the cycle and every link are done with the frame; it
  // succeeds only when each of them took it.
  int code = 1;
  bool sending = false;
  // The run ends once its row is in the history, or the history said why
  // it is not: a row lost fails the run as a link that failed does.
  auto leave = [&](int status) {
    QTimer::singleShot(0, &station, [&station, &said, status] {
      station.history().settle([&station, &said, status](const std::optional<std::string>& problem) {
        for (const std::string& line : station.problems()) {
          if (said.insert(line).second) printLine(stderr, "cirrolink: " + line);
        }
        QCoreApplication::exit(problem && status == 0 ? 1 : status);
      });
    });
  };
  QObject::connect(&station, &Station::frameDone, &station, [&](const FrameOutcome& outcome) {
    if (!sending) return;
    if (outcome.links.empty()) {
      // Beaconing on and nowhere to send: a script must not take the frame
      // on standard output for one that went out.
      printLine(stderr, "cirrolink: beaconing is on, but no link is on (UISS off and no KISS or APRS-IS in "
                        "Links.ini or on the command line): the frame was not sent");
      leave(kOnceNoLink);
      return;
    }
    const int linkCode = reportLinks(outcome);
    leave(linkCode ? linkCode : code);
  });
  QObject::connect(&station, &Station::cycleEnded, &station, [&](const CycleResult& result) {
    const OnceReport report = onceReport(result);
    code = report.exitCode;
    if (result.outcome == CycleResult::Outcome::Frame && station.beaconing()) printOtherForms(station);
    printLine(stdout, report.line);
    if (!report.detail.empty()) printLine(stderr, "cirrolink: " + report.detail);
    if (result.report) {
      for (const std::string& note : result.report->implausible) printLine(stderr, "cirrolink: " + note);
    }
    if (result.outcome != CycleResult::Outcome::Frame) {
      leave(code);
      return;
    }
    // A frame printed is not a frame sent: say so, or a script that named
    // its links would take the silence for success.
    if (!station.beaconing()) {
      printLine(stderr, "cirrolink: beaconing is off (Enabled= in " + std::string(kSettingsFileName) + "): the frame was not sent");
      leave(code);
      return;
    }
    // The station sends the frame right after this signal.
    sending = true;
  });
  station.runCycle();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
