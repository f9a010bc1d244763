#include "station/unix_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace cirrolink {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : kStopSignals) sigaddset(&set, number);
  return set;
}

}  // namespace

void holdStopSignals() {
  const sigset_t set = stopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void releaseStopSignals() {
  const sigset_t set = stopSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

UnixSignals::UnixSignals(QObject* parent) : QObject(parent) {
  // Held here too, should the caller not have held them yet: the waiting
  // thread must be the only one they can reach.
  holdStopSignals();
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_) != 0) return;
  // Never blocks the waiting thread, even once the loop has stopped reading.
  ::fcntl(ends_[0], F_SETFL, O_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(ends_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &UnixSignals::readSignal);
  waiter_ = std::thread([this] { waitForSignals(); });
}

UnixSignals::~UnixSignals() {
  if (waiter_.joinable()) {
    ending_ = true;
    // Woken by a signal of its own, it sees the program ending and stops.
    pthread_kill(waiter_.native_handle(), SIGHUP);
    waiter_.join();
  }
  notifier_.reset();
  for (const int end : ends_) {
    if (end >= 0) ::close(end);
  }
}

void UnixSignals::waitForSignals() {
  const sigset_t set = stopSignals();
  for (;;) {
    const int number = sigwaitinfo(&set, nullptr);
    if (ending_) return;
    if (number < 0) continue;  // interrupted
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(ends_[0], &byte, 1);
  }
}

void UnixSignals::readSignal() {
  char byte = 0;
  if (::read(ends_[1], &byte, 1) != 1) return;
  if (byte == SIGHUP) emit hangUp();
  else emit terminate();
}

}  // namespace cirrolink
