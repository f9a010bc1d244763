#include "station/once_run.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "station/form1.h"
#include "station/link_dispatch.h"
#include "text/cp1252.h"

namespace cirrolink {
namespace {

void printLine(std::FILE* stream, const std::string& cp1252Text) {
  const std::string text = cp1252ToUtf8(cp1252Text);
  std::fprintf(stream, "%s\n", text.c_str());
  std::fflush(stream);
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

int runOnce(Form1& form) {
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
  int exitCode = 1;
  bool cycleDone = false;
  bool linksFailed = false;  // a link may answer before the cycle has ended
  LinkDispatch& links = form.links();
  auto leaveWhenDone = [&] {
    if (!cycleDone || form.handOverArmed() || links.busy()) return;
    QTimer::singleShot(0, &form, [&] { QCoreApplication::exit(exitCode); });
  };
  QObject::connect(&form, &Form1::handedOver, &form, [&] {
    printLine(stderr, "cirrolink: the frame went to UISS");
    leaveWhenDone();
  });
  QObject::connect(&links, &LinkDispatch::frameDone, &form, [&](bool allSent) {
    for (const std::string& line : links.statusLines()) printLine(stderr, "cirrolink: " + line);
    linksFailed = linksFailed || !allSent;
    if (linksFailed) exitCode = 1;
    leaveWhenDone();
  });
  QObject::connect(&form, &Form1::cycleEnded, &form, [&](const CycleOutcome& outcome) {
    const OnceReport report = onceReport(outcome);
    exitCode = linksFailed ? 1 : report.exitCode;
    printLine(stdout, report.line);
    if (!report.detail.empty()) printLine(stderr, "cirrolink: " + report.detail);
    cycleDone = true;
    // A cycle that ends at once (a city missing from the catalogue) ends
    // before the event loop runs; the exit waits for the loop.
    leaveWhenDone();
  });
  form.RunWeatherCycle();
  return QCoreApplication::exec();
}

}  // namespace cirrolink
