#pragma once
// SIGTERM, SIGINT and SIGHUP delivered as Qt signals on the event loop's
// thread: the handler only writes a byte to a pipe, which is all a signal
// handler may safely do; the loop reads it and acts.
//
// The signals are held (blocked) from the first line of main() and let
// through once the handlers are in place, so that one sent at the very
// start is neither lost nor fatal; every thread the program starts inherits
// the held mask, so the signals always reach the main thread.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace cirrolink {

// Holds the three signals until releaseStopSignals() or a UnixSignals.
void holdStopSignals();
// Lets them through with their default actions (the window, --once).
void releaseStopSignals();

class UnixSignals : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers, then lets the held signals through.
  explicit UnixSignals(QObject* parent = nullptr);
  // From here on the program is ending: a second SIGTERM or SIGINT, or a
  // late SIGHUP, is absorbed rather than killing it half way through.
  ~UnixSignals() override;

 signals:
  void terminate();  // SIGTERM or SIGINT: end cleanly
  void hangUp();     // SIGHUP: read the settings again

 private:
  void readSignal();

  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace cirrolink
