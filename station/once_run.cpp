#include "station/once_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include "station/form1.h"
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
  if (auto* startupDelay = form.findChild<QTimer*>(QStringLiteral("Timer2"))) startupDelay->stop();

  int exitCode = 1;
  auto leave = [&] { QCoreApplication::exit(exitCode); };
  // UISS takes a command by emptying the slot; leaving before it has done
  // so would let the next run's command replace this frame unsent.
  QTimer takenCheck;
  takenCheck.setInterval(kTakenCheckMs);
  QElapsedTimer waited;
  QObject::connect(&takenCheck, &QTimer::timeout, &form, [&] {
    if (uissTookCommand()) {
      takenCheck.stop();
      printLine(stderr, "cirrolink: the frame went to UISS and UISS took it");
      leave();
    } else if (waited.elapsed() >= uissWaitMs) {
      takenCheck.stop();
      exitCode = kOnceNotTaken;
      printLine(stderr, "cirrolink: the frame is in UISS's command slot, but UISS did not take it within " +
                            std::to_string(uissWaitMs) + " ms");
      leave();
    }
  });
  QObject::connect(&form, &Form1::handedOver, &form, [&] {
    waited.start();
    takenCheck.start();
  });
  QObject::connect(&form, &Form1::handOverFailed, &form, [&](const QString& reason) {
    exitCode = 1;
    std::fprintf(stderr, "cirrolink: the frame did not reach UISS: %s\n", reason.toUtf8().constData());
    std::fflush(stderr);
    leave();
  });
  QObject::connect(&form, &Form1::cycleEnded, &form, [&](const CycleOutcome& outcome) {
    const OnceReport report = onceReport(outcome);
    exitCode = report.exitCode;
    printLine(stdout, report.line);
    if (!report.detail.empty()) printLine(stderr, "cirrolink: " + report.detail);
    // With beaconing the hand-over ends the run. A cycle that ends at once
    // (a city missing from the catalogue) ends before the event loop runs,
    // so the exit waits for the loop.
    if (!form.handOverArmed()) QTimer::singleShot(0, &form, leave);
  });
  form.RunWeatherCycle();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
