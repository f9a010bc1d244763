#pragma once
// Ends the program once a window has been painted for the first time,
// printing "shown" at that moment: the finish line of the start-up
// benchmark, for the station and for the bare window it is compared with.
// Header only, so that the bare window needs nothing of the station.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace cirrolink {

class ExitWhenShown : public QObject {
 public:
  explicit ExitWhenShown(QWidget& window) : window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Queued: the paint this event starts, and its flush to the screen,
      // come first.
      QTimer::singleShot(0, this, [] {
        std::puts("shown");
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  bool painted_ = false;
};

}  // namespace cirrolink
