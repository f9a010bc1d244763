#include "link/aprs_is_client.h"

#include "link/aprs_is.h"
#include "link/socket_errors.h"

namespace cirrolink {
namespace {

std::string minutesText(std::chrono::milliseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  if (seconds % 60 != 0) return std::to_string(seconds) + " s";
  const auto minutes = seconds / 60;
  return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

}  // namespace

AprsIsClient::AprsIsClient(AprsIsSettings settings, QObject* parent)
    : FrameLink(parent), settings_(std::move(settings)), nextRetry_(settings_.firstRetry) {
  loginTimer_.setSingleShot(true);
  loginTimer_.setInterval(settings_.loginTimeout);
  connect(&loginTimer_, &QTimer::timeout, this, [this] {
    dropped(state_ == State::kLoggingIn ? "no login answer from the server"
                                        : "no connection to the server in time");
  });
  retryTimer_.setSingleShot(true);
  connect(&retryTimer_, &QTimer::timeout, this, [this] {
    if (state_ == State::kIdle) logIn();
  });

  connect(&socket_, &QTcpSocket::connected, this, [this] {
    state_ = State::kLoggingIn;
    socket_.write(QByteArray::fromStdString(
        aprsIsLoginLine(callSign_, loginPasscode(callSign_, settings_.passcode), settings_.version)));
  });
  connect(&socket_, &QTcpSocket::readyRead, this, &AprsIsClient::readLines);
  connect(&socket_, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
    if (!writing_) return;
    unwritten_ -= written;
    if (unwritten_ > 0) return;
    writing_ = false;
    lastSent_ = settings_.now();
    finish(true, {});
  });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    dropped(socketFailure(socket_, error));
  });
}

void AprsIsClient::send(const OutgoingFrame& frame) {
  // A frame already handed to the socket goes out; the newer one waits for
  // no one and is not sent.
  if (writing_) {
    emit finished(LinkResult{false, "the last frame is still being sent", frame.number});
    return;
  }
  if (pending_) finish(false, "replaced by a newer frame");
  if (lastSent_) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(settings_.now() - *lastSent_);
    if (since < settings_.minimumInterval) {
      emit finished(LinkResult{false, "held back: at most one frame every " +
                                          minutesText(settings_.minimumInterval) + ", the last went " +
                                          minutesText(std::chrono::duration_cast<std::chrono::seconds>(since)) +
                                          " ago",
                                 frame.number});
      return;
    }
  }
  pending_ = frame;
  // Another call sign needs a login of its own.
  if (state_ != State::kIdle && frame.callSign != callSign_) {
    socket_.abort();
    state_ = State::kIdle;
  }
  if (state_ == State::kLoggedIn) writePending();
  else if (state_ == State::kIdle) logIn();
  // Otherwise the login under way takes the frame when it is verified.
}

void AprsIsClient::close() {
  loginTimer_.stop();
  retryTimer_.stop();
  closeGracefully(socket_);
}

void AprsIsClient::logIn() {
  retryTimer_.stop();
  if (pending_) callSign_ = pending_->callSign;
  if (callSign_.empty()) return;
  state_ = State::kConnecting;
  received_.clear();
  loginTimer_.start();
  socket_.connectToHost(QString::fromStdString(settings_.server.host),
                        static_cast<quint16>(std::stoi(settings_.server.port)));
}

void AprsIsClient::readLines() {
  received_ += socket_.readAll();
  // The server's lines end with CR LF; we read them only to learn the
  // login verdict, and answer none of them.
  for (qsizetype end; (end = received_.indexOf('\n')) >= 0;) {
    QByteArray line = received_.left(end);
    received_.remove(0, end + 1);
    if (line.endsWith('\r')) line.chop(1);
    if (state_ != State::kLoggingIn) continue;
    LoginAnswer answer = readLoginAnswer(line.toStdString(), callSign_);
    // A CWOP id logs in with -1 and is never verified; the CWOP servers
    // take its weather all the same.
    if (answer == LoginAnswer::kUnverified && isCwopLogin()) answer = LoginAnswer::kVerified;
    switch (answer) {
      case LoginAnswer::kVerified:
        loginTimer_.stop();
        state_ = State::kLoggedIn;
        reconnecting_ = false;
        loggedInAt_ = settings_.now();
        writePending();
        break;
      case LoginAnswer::kUnverified:
        // The server would drop every packet: say so and do not try again
        // until the next frame (a wrong passcode stays wrong).
        loginTimer_.stop();
        socket_.abort();
        state_ = State::kIdle;
        reconnecting_ = false;
        finish(false, "login not verified");
        return;
      case LoginAnswer::kNone:
        break;
    }
  }
  // A server that never ends a line must not fill our memory.
  if (received_.size() > 64 * 1024) received_.clear();
}

void AprsIsClient::writePending() {
  if (!pending_ || writing_) return;
  const QByteArray line = QByteArray::fromStdString(aprsIsPacketLine(callSign_, pending_->info));
  writing_ = true;
  unwritten_ = line.size();
  if (socket_.write(line) != line.size()) dropped(socket_.errorString().toStdString());
}

void AprsIsClient::dropped(const std::string& reason) {
  const bool wasLoggedIn = state_ == State::kLoggedIn;
  loginTimer_.stop();
  socket_.abort();
  state_ = State::kIdle;
  writing_ = false;
  finish(false, reason);
  // A connection that worked is made again, each pause twice the last;
  // one that never got in waits for the next frame. Only a connection that
  // stayed up longer than the longest pause starts the pauses afresh, so a
  // server that drops us right after each login is not asked every few
  // seconds for ever.
  if (wasLoggedIn && settings_.now() - loggedInAt_ >= settings_.longestRetry) nextRetry_ = settings_.firstRetry;
  if (wasLoggedIn || reconnecting_) {
    reconnecting_ = true;
    retryTimer_.start(nextRetry_);
    nextRetry_ = std::min(nextRetry_ * 2, settings_.longestRetry);
  }
}

bool AprsIsClient::isCwopLogin() const {
  return isCwopId(callSign_) && loginPasscode(callSign_, settings_.passcode) == -1;
}

void AprsIsClient::finish(bool sent, std::string reason) {
  if (!pending_) return;
  const std::uint64_t number = pending_->number;
  pending_.reset();
  emit finished(LinkResult{sent, std::move(reason), number});
}

}  // namespace cirrolink
