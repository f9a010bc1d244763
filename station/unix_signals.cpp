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

int pipeEnds[2] = {-1, -1};

void onSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  // Non-blocking: a burst of signals that fills the pipe drops bytes rather
  // than hanging the handler.
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
  errno = saved;
}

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
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) == 0) {
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UnixSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kStopSignals) sigaction(number, &action, nullptr);
  }
  releaseStopSignals();
}

UnixSignals::~UnixSignals() {
  for (const int number : kStopSignals) std::signal(number, SIG_IGN);
}

void UnixSignals::readSignal() {
  char byte = 0;
  if (::read(pipeEnds[1], &byte, 1) != 1) return;
  if (byte == SIGHUP) emit hangUp();
  else emit terminate();
}

}  // namespace cirrolink
