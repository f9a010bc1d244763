#include "station/window/window_screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

#include "station/window/form1.h"

namespace cirrolink {

int runScreenshot(Form1& form, const QString& file, int afterMs) {
  // Only the cycle started here: not the start-up delay's as well.
  form.skipStartupCycle();
  QObject::connect(&form, &Form1::cycleEnded, &form, [&form, file, afterMs] {
    QTimer::singleShot(afterMs, &form, [&form, file] {
      const bool saved = form.grab().save(file, "PNG");
      if (saved) {
        std::printf("cirrolink: window picture saved to %s\n", file.toUtf8().constData());
      } else {
        std::fprintf(stderr, "cirrolink: cannot save the window picture to %s\n", file.toUtf8().constData());
      }
      std::fflush(stdout);
      QCoreApplication::exit(saved ? 0 : 1);
    });
  });
  form.show();
  // Once the window is up, as the operator would.
  QTimer::singleShot(afterMs, &form, [&form] { form.Command2_Click(); });
  return QCoreApplication::exec();
}

}  // namespace cirrolink
