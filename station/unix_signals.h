#pragma once
// SIGTERM, SIGINT and SIGHUP delivered as Qt signals on the event loop's
// thread.
//
// The signals are held (blocked) from the first line of main(), before any
// thread is started, so every thread inherits the held mask. The window
// and --once let them through again at once, to their default actions. The
// service keeps them held in every thread it ever starts, and one thread
// of its own waits for them and hands each to the event loop through a
// socket: a signal sent at the very start waits for it, and none can reach
// a thread where it would end the program half way through.

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <memory>
#include <thread>

namespace cirrolink {

// Holds the three signals in the calling thread and the threads it starts.
void holdStopSignals();
// Lets them through with their default actions (the window, --once).
void releaseStopSignals();

class UnixSignals : public QObject {
  Q_OBJECT
 public:
  // Starts waiting for the held signals; one sent before is taken now.
  explicit UnixSignals(QObject* parent = nullptr);
  // From here on the program is ending: a second SIGTERM or SIGINT, or a
  // late SIGHUP, stays held and comes to nothing.
  ~UnixSignals() override;

 signals:
  void terminate();  // SIGTERM or SIGINT: end cleanly
  void hangUp();     // SIGHUP: read the settings again

 private:
  void waitForSignals();
  void readSignal();

  int ends_[2] = {-1, -1};  // the waiting thread writes to 0, the loop reads 1
  std::unique_ptr<QSocketNotifier> notifier_;
  std::atomic<bool> ending_ = false;
  std::thread waiter_;
};

}  // namespace cirrolink
