#include "station/window/window_screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

#include "station/window/form1.h"
#include "station/window/history_window.h"

namespace cirrolink {
namespace {

// `afterMs` from now, saves the widget's picture and ends the program.
void saveAndExit(QWidget& widget, const QString& file, int afterMs) {
  QTimer::singleShot(afterMs, &widget, [&widget, file] {
    const bool saved = widget.grab().save(file, "PNG");
    if (saved) {
      std::printf("cirrolink: window picture saved to %s\n", file.toUtf8().constData());
    } else {
      std::fprintf(stderr, "cirrolink: cannot save the window picture to %s\n", file.toUtf8().constData());
    }
    std::fflush(stdout);
    QCoreApplication::exit(saved ? 0 : 1);
  });
}

}  // namespace

int runScreenshot(Form1& form, const QString& file, int afterMs) {
  // Only the cycle started here: not the start-up delay's as well.
  form.skipStartupCycle();
  QObject::connect(&form, &Form1::cycleEnded, &form, [&form, file, afterMs] { saveAndExit(form, file, afterMs); });
  form.show();
  // Once the window is up, as the operator would.
  QTimer::singleShot(afterMs, &form, [&form] { form.Command2_Click(); });
  return QCoreApplication::exec();
}

int runHistoryScreenshot(Form1& form, const QString& file, int afterMs) {
  // The history as it stands: no cycle adds to it.
  form.skipStartupCycle();
  HistoryWindow* history =
      showHistoryWindow(form.station(), form.config().chooseSaveFile, form.config().makeHistoryPlot, &form);
  QObject::connect(history, &HistoryWindow::loaded, history,
                   [history, file, afterMs] { saveAndExit(*history, file, afterMs); });
  return QCoreApplication::exec();
}

}  // namespace cirrolink
