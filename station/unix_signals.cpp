/*
 * Carries each signal's number as one byte through a socket pair, from the handler to a notifier
 * that wakes the event loop.
 */
#include "station/unix_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace cirrolink {
namespace {

// Global because a signal handler receives no object pointer.
int pipeEnds[2] = {-1, -1};

void onSignal(int number) {
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

UnixSignals::UnixSignals(QObject* parent) : QObject(parent) {
  // Without a pair no handler is installed, so the signals keep their previous dispositions.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &UnixSignals::readSignal);
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

UnixSignals::~UnixSignals() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
}

void UnixSignals::readSignal() {
  char byte = 0;
  // One byte per activation; any still queued make the notifier fire again.
  if (::read(pipeEnds[1], &byte, 1) != 1) return;
  if (byte == SIGHUP) emit hangUp();
  else emit terminate();
}

}  // namespace cirrolink
