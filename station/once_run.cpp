#include "station/once_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include "station/form1.h"
#include "station/link_dispatch.h"
#include "text/cp1252.h"
#include "uiss/module1.h"
#include "uiss/uiss_channel.h"

namespace cirrolink {
namespace {

void printLine(std::FILE* stream, const std::string& cp1252Text) {
  const std::string text = cp1252ToUtf8(cp1252Text);
  std::fprintf(stream, "%s\n", text.c_str());
  std::fflush(stream);
}

constexpr int kTakenCheckMs = 50;

bool uissTookCommand() {
  const auto command = RegGetString(kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue);
  // A slot that cannot be read proves nothing: only a slot seen holding
  // something else counts as taken.
  return command && *command != uiss::kTxDataCommand;
}

}  // namespace

OnceReport onceReport(const CycleOutcome& outcome) {
  switch (outcome.ending) {
    case CycleOutcome::Ending::Frame:
      return {0, outcome.shown, ""};
    case CycleOutcome::Ending::NoWind:
      // The window shows nothing in this case; a script needs a word.
      return {1, "No frame: " + outcome.reason, ""};
    case CycleOutcome::Ending::TimedOut:
    case CycleOutcome::Ending::NoInfo:
    case CycleOutcome::Ending::TooOld:
      break;
  }
  return {1, outcome.shown, outcome.reason};
}

int runOnce(Form1& form, int uissWaitMs) {
  // Start-up problems (no UISS, no catalogue) explain a frame without a
  // position or a missing city; they stop nothing.
  const QString notes = form.statusNote();
  if (!notes.isEmpty()) {
    for (const QString& note : notes.split(QLatin1Char('\n'))) {
      std::fprintf(stderr, "cirrolink: %s\n", note.toUtf8().constData());
    }
  }
  // One cycle only: the start-up delay would start another one.
  form.skipStartupCycle();

  // The run ends when the cycle, the UISS hand-over and every link are done
  // with the frame; it succeeds only when each of them took it.
  int cycleCode = 1;
  int failedCode = 0;        // the first failure of UISS or a link, which may come before the cycle ends
  bool cycleDone = false;
  bool uissTaking = false;   // handed over; UISS has not taken it yet
  LinkDispatch& links = form.links();
  auto fail = [&](int code) {
    if (failedCode == 0) failedCode = code;
  };
  auto leaveWhenDone = [&] {
    if (!cycleDone || form.handOverArmed() || uissTaking || links.busy()) return;
    QTimer::singleShot(0, &form, [&] { QCoreApplication::exit(failedCode ? failedCode : cycleCode); });
  };
  // UISS takes a command by emptying the slot; leaving before it has done
  // so would let the next run's command replace this frame unsent.
  QTimer takenCheck;
  takenCheck.setInterval(kTakenCheckMs);
  QElapsedTimer waited;
  QObject::connect(&takenCheck, &QTimer::timeout, &form, [&] {
    if (uissTookCommand()) {
      printLine(stderr, "cirrolink: the frame went to UISS and UISS took it");
    } else if (waited.elapsed() >= uissWaitMs) {
      fail(kOnceNotTaken);
      printLine(stderr, "cirrolink: the frame is in UISS's command slot, but UISS did not take it within " +
                            std::to_string(uissWaitMs) + " ms");
    } else {
      return;
    }
    takenCheck.stop();
    uissTaking = false;
    leaveWhenDone();
  });
  QObject::connect(&form, &Form1::handedOver, &form, [&] {
    uissTaking = true;
    waited.start();
    takenCheck.start();
  });
  QObject::connect(&form, &Form1::handOverFailed, &form, [&](const QString& reason) {
    fail(1);
    std::fprintf(stderr, "cirrolink: the frame did not reach UISS: %s\n", reason.toUtf8().constData());
    std::fflush(stderr);
    leaveWhenDone();
  });
  QObject::connect(&links, &LinkDispatch::frameDone, &form, [&](bool allSent) {
    for (const std::string& line : links.statusLines()) printLine(stderr, "cirrolink: " + line);
    if (!allSent) fail(1);
    leaveWhenDone();
  });
  QObject::connect(&form, &Form1::cycleEnded, &form, [&](const CycleOutcome& outcome) {
    const OnceReport report = onceReport(outcome);
    cycleCode = report.exitCode;
    printLine(stdout, report.line);
    if (!report.detail.empty()) printLine(stderr, "cirrolink: " + report.detail);
    // A frame printed is not a frame sent: say so, or a script that named
    // its links would take the silence for success.
    if (outcome.ending == CycleOutcome::Ending::Frame && !form.beaconing()) {
      printLine(stderr, "cirrolink: beaconing is off (Enabled= in Cirro.ini): the frame was not sent");
    }
    cycleDone = true;
    // A cycle that ends at once (a city missing from the catalogue) ends
    // before the event loop runs; the exit waits for the loop.
    leaveWhenDone();
  });
  form.RunWeatherCycle();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
