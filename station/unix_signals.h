#pragma once
// SIGTERM, SIGINT and SIGHUP delivered as Qt signals on the event loop's
// thread: the handler only writes a byte to a pipe, which is all a signal
// handler may safely do; the loop reads it and acts.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace cirrolink {

class UnixSignals : public QObject {
  Q_OBJECT
 public:
  explicit UnixSignals(QObject* parent = nullptr);
  ~UnixSignals() override;

 signals:
  void terminate();  // SIGTERM or SIGINT: end cleanly
  void hangUp();     // SIGHUP: read the settings again

 private:
  void readSignal();

  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace cirrolink
