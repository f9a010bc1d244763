#include "link/aprs_is_client.h"

#include <QNetworkProxy>

#include "link/aprs_is.h"
#include "link/socket_errors.h"

namespace cirrolink {
namespace {

constexpr std::string_view kFullFeed = "the server sends a full feed: use a filtered port such as 14580";
// APRS-IS lines are at most 512 bytes; the login answer is far shorter.
constexpr std::size_t kLineLimit = 512;
// What Qt keeps of the server's bytes before we read them.
constexpr qint64 kSocketBufferLimit = 16 * 1024;

std::string minutesText(std::chrono::milliseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  if (seconds % 60 != 0) return std::to_string(seconds) + " s";
  const auto minutes = seconds / 60;
  return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

}  // namespace

AprsIsClient::AprsIsClient(AprsIsSettings settings, QObject* parent)
    : FrameLink(parent), settings_(std::move(settings)), nextRetry_(settings_.firstRetry) {
  line_.reserve(kLineLimit);
  // APRS-IS is no HTTP: a proxy meant for the web never carries it.
  socket_.setProxy(QNetworkProxy::NoProxy);
  socket_.setReadBufferSize(kSocketBufferLimit);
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
    windowStart_ = settings_.now();
    windowBytes_ = 0;
    socket_.write(QByteArray::fromStdString(
        aprsIsLoginLine(callSign_, loginPasscode(callSign_, settings_.passcode), settings_.version)));
  });
  connect(&socket_, &QTcpSocket::readyRead, this, &AprsIsClient::readServer);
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
  // A connection that has been quiet for a window since clears the mark.
  if (fullFeed_ && state_ == State::kLoggedIn) floods(0);
  if (fullFeed_) {
    emit finished(LinkResult{false, std::string(kFullFeed), frame.number});
    return;
  }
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
  line_.clear();
  skippingLine_ = false;
  loginTimer_.start();
  socket_.connectToHost(QString::fromStdString(settings_.server.host),
                        static_cast<quint16>(std::stoi(settings_.server.port)));
}

void AprsIsClient::readServer() {
  // Read in place, a chunk at a time: after the login nothing the server
  // sends is used, only counted, so a busy server costs no allocation.
  char chunk[4096];
  for (qint64 n; (n = socket_.read(chunk, sizeof chunk)) > 0;) {
    if (floods(n)) {
      // Tried again after a pause, as after a drop, even when the flood
      // came before the login answer.
      fullFeed_ = true;
      reconnecting_ = true;
      dropped(std::string(kFullFeed));
      return;
    }
    if (state_ == State::kLoggingIn && !readLoginLines({chunk, static_cast<std::size_t>(n)})) return;
  }
}

bool AprsIsClient::floods(qint64 bytes) {
  windowBytes_ += static_cast<std::uint64_t>(bytes);
  const auto now = settings_.now();
  const auto elapsed = now - windowStart_;
  if (elapsed < settings_.floodWindow) return false;
  const double seconds = std::chrono::duration<double>(elapsed).count();
  if (static_cast<double>(windowBytes_) > static_cast<double>(settings_.floodBytesPerSecond) * seconds) return true;
  fullFeed_ = false;
  windowStart_ = now;
  windowBytes_ = 0;
  return false;
}

bool AprsIsClient::readLoginLines(std::string_view bytes) {
  // The server's lines end with CR LF; we read them only to learn the
  // login verdict, and answer none of them.
  while (!bytes.empty() && state_ == State::kLoggingIn) {
    const auto end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (piece.size() > kLineLimit - line_.size()) skippingLine_ = true;
    if (!skippingLine_) line_.append(piece);
    if (end == std::string_view::npos) break;  // the line goes on in the next chunk
    const bool goOn = skippingLine_ || readLoginLine(line_);
    line_.clear();
    skippingLine_ = false;
    if (!goOn) return false;
  }
  return true;
}

bool AprsIsClient::readLoginLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  LoginAnswer answer = readLoginAnswer(line, callSign_);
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
      return true;
    case LoginAnswer::kUnverified:
      // The server would drop every packet: say so and do not try again
      // until the next frame (a wrong passcode stays wrong).
      loginTimer_.stop();
      socket_.abort();
      state_ = State::kIdle;
      reconnecting_ = false;
      finish(false, "login not verified");
      return false;
    case LoginAnswer::kNone:
      break;
  }
  return true;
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
